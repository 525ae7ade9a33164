/*
 * Moves a content object behind a clipped viewport according to one number, position_, which is 0
 * at the start and MaxPosition at the end. The position is driven by a drag, a timed glide or a
 * decaying flick, one at a time in Update, and the changes pass through SetPosition, which places
 * the content and tells the listeners. Drag events arrive from the base class's Update.
 */
#include "platform/toolkit/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time/Time.h"
#include "platform/core/time/Tween.h"
#include "platform/core/draw/ClipRect.h"

namespace engine {

void ScrollArea::Awake() {
  GameObject* o = gameObject();
  // Behind everything inside it, so the items get their taps first.
  if (auto* box = o->GetComponent<BoxCollider>()) {
    box->SetSize(viewport_);
    box->SetCenter({0, 0, 1});
  } else {
    o->AddComponent<BoxCollider>(viewport_, Vec3{0, 0, 1});
  }
  if (!o->GetComponent<ClipRect>()) o->AddComponent<ClipRect>(viewport_);
  // Content set before Awake is kept.
  if (!content_) content_ = GameObject::Create("Content", o);
  PlaceContent();
}

void ScrollArea::SetViewport(Vec2 size) {
  viewport_ = size;
  if (auto* box = collider()) box->SetSize(size);
  if (auto* clip = gameObject()->GetComponent<ClipRect>()) clip->SetSize(size);
  SetPosition(std::clamp(position_, 0.0f, MaxPosition()));
  // Needed even when the position stays the same, because the content's place also depends on half
  // the viewport.
  PlaceContent();
}

void ScrollArea::SetContent(GameObject* content) {
  content_ = content;
  if (content && content->parent() != gameObject()) content->SetParent(gameObject(), false);
  PlaceContent();
}

void ScrollArea::SetContentLength(float length) {
  contentLength_ = std::max(0.0f, length);
  // A shorter content must not leave the view past its end.
  if (!dragging() && !springing_ && movement_ != Movement::Unrestricted && position_ > MaxPosition())
    SetPosition(MaxPosition());
}

// Content of 1000 in a view of 400 scrolls up to 600; shorter content doesn't scroll.
float ScrollArea::MaxPosition() const { return std::max(0.0f, contentLength_ - ViewLength()); }

float ScrollArea::NormalizedPosition() const {
  float m = MaxPosition();
  return m <= 0 ? 0 : position_ / m;
}

void ScrollArea::ScrollTo(float position, float duration) {
  // Any flick still running would otherwise carry on from the new place.
  velocity_ = 0;
  float to = movement_ == Movement::Unrestricted ? position : std::clamp(position, 0.0f, MaxPosition());
  if (duration <= 0) {
    springing_ = false;
    SetPosition(to);
  } else {
    StartGlide(to, duration);
  }
}

void ScrollArea::SetNormalizedPosition(float v, float duration) {
  ScrollTo(std::clamp(v, 0.0f, 1.0f) * MaxPosition(), duration);
}

void ScrollArea::StartGlide(float to, float duration) {
  springing_ = true;
  springFrom_ = position_;
  springTo_ = to;
  springT_ = 0;
  springDur_ = duration;
}

void ScrollArea::SetPosition(float p) {
  if (p == position_) return;
  position_ = p;
  PlaceContent();
  // Runs over a copy, so a listener may add another without upsetting the loop.
  for (auto& fn : std::vector(listeners_)) fn(position_);
}

void ScrollArea::PlaceContent() {
  GameObject* c = content_.get();
  if (!c) return;
  Vec3 lp = c->localPosition();
  // At position 0 the content's origin lies on the viewport's top edge; in a view 400 high,
  // position 50 lifts it from 200 to 250.
  Vec3 want = axis_ == Axis::Vertical ? Vec3{0, viewport_.y / 2 + position_, lp.z}
                                      : Vec3{-viewport_.x / 2 - position_, 0, lp.z};
  if (!(want == lp)) c->SetLocalPosition(want);
}

// Past an end the content moves less and less the further it is pulled.
float ScrollArea::Elastic(float raw) const {
  float max = MaxPosition();
  if (movement_ == Movement::Unrestricted) return raw;
  if (movement_ == Movement::Clamped) return std::clamp(raw, 0.0f, max);
  float view = std::max(ViewLength(), 1.0f);
  // In a view of 400, a pull of 400 past the end shows as about 142, and no pull reaches the full
  // 400.
  auto rubber = [view](float over) { return (1 - 1 / (over * 0.55f / view + 1)) * view; };
  if (raw < 0) return -rubber(-raw);
  if (raw > max) return max + rubber(raw - max);
  return raw;
}

void ScrollArea::OnBeginDrag(const DragEvent& e) {
  springing_ = false;
  velocity_ = 0;
  // Caught while stretched past an end: start from the pull that gives this
  // stretch, so the content does not jump under the finger.
  dragStartPos_ = position_;
  float max = MaxPosition(), view = std::max(ViewLength(), 1.0f);
  auto unrubber = [view](float r) {
    // Inverts the rubber formula, turning that 142 back into 400. The cap keeps the division
    // finite near a full view's stretch.
    float f = std::min(r / view, 0.99f);
    return (1 / (1 - f) - 1) * view / 0.55f;
  };
  if (movement_ == Movement::Elastic) {
    if (position_ < 0) dragStartPos_ = -unrubber(-position_);
    if (position_ > max) dragStartPos_ = max + unrubber(position_ - max);
  }
  // From where the drag began, so passing the dead zone makes no jump.
  dragStartPointer_ = Along(e.position);
}

void ScrollArea::OnDrag(const DragEvent& e) {
  // Measured from the start of the drag, not summed from deltas, since the stretch depends on the
  // whole pull.
  SetPosition(Elastic(dragStartPos_ + (Along(e.position) - dragStartPointer_)));
}

void ScrollArea::OnEndDrag(const DragEvent&) {
  float max = MaxPosition();
  // Inside the range with inertia on, velocity_ is left alone and Update carries on with the
  // flick.
  if (movement_ != Movement::Unrestricted && (position_ < 0 || position_ > max)) {
    velocity_ = 0;
    StartGlide(std::clamp(position_, 0.0f, max), springTime_);
  } else if (!inertia_) {
    velocity_ = 0;
  }
}

void ScrollArea::Update() {
  float before = position_;
  // Runs after the old position is saved, because the drag handler moves position_ in here and the
  // speed is the difference. A release also happens here, so the glide or flick starts in the same
  // frame.
  DragSurface::Update();
  // Unscaled time keeps scrolling alive while game time is slowed or stopped.
  float dt = Time::unscaledDeltaTime();
  if (dragging()) {
    // Smoothed speed of the finger, for the flick on release.
    if (dt > 0) velocity_ = Lerp(velocity_, (position_ - before) / dt, std::min(1.0f, dt * 10));
  } else if (springing_) {
    springT_ += dt;
    float f = springDur_ <= 0 ? 1 : std::min(1.0f, springT_ / springDur_);
    // The last step sets the exact target, free of rounding from the interpolation.
    SetPosition(f >= 1 ? springTo_ : Lerp(springFrom_, springTo_, Evaluate(Ease::QuadOut, f)));
    if (f >= 1) springing_ = false;
  } else if (velocity_ != 0) {
    // deceleration_ is the share of speed left after a second, whatever the frame rate: 0.25
    // leaves half after half a second.
    velocity_ *= std::pow(deceleration_, dt);
    // Decay alone never reaches zero, so slow remains are cut off.
    if (std::fabs(velocity_) < 1) velocity_ = 0;
    float next = position_ + velocity_ * dt;
    float max = MaxPosition();
    if (movement_ != Movement::Unrestricted && (next < 0 || next > max)) {
      velocity_ = 0;
      if (movement_ == Movement::Clamped) SetPosition(std::clamp(next, 0.0f, max));
      else {
        // The flick overshoots by one damped step, then glides back to the end it crossed.
        SetPosition(Elastic(next));
        StartGlide(std::clamp(next, 0.0f, max), springTime_);
      }
    } else {
      SetPosition(next);
    }
  }
  // A layout on the content decides the length every frame, replacing one set by hand.
  if (auto* c = content_.get())
    if (auto* layout = c->GetComponent<LayoutGroup>()) SetContentLength(layout->Extent());
}

}  // namespace engine

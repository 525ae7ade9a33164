#pragma once
// A scroll area: a viewport box (its collider, which also clips what is
// inside) and a content object that moves along one axis. Dragging past the
// dead zone scrolls; past the ends the content follows with a rubber band
// and springs back on release; a flick carries on with momentum that
// decays. Scroll motion runs on unscaled time, so it works while the game
// is paused.
//
// The position is how far the content has scrolled, 0 at the start (the
// top of a vertical area, the left of a horizontal one) up to MaxPosition().
// The content's origin sits at the viewport's top centre (vertical) or left
// middle (horizontal); lay items out from there (ListLayout, GridLayout).
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/toolkit/DragSurface.h"
#include "platform/toolkit/Layout.h"

namespace engine {

class ScrollArea : public DragSurface {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };

  ScrollArea() = default;
  ScrollArea(Vec2 viewport, Axis axis = Axis::Vertical) : viewport_(viewport), axis_(axis) {}

  Axis axis() const { return axis_; }
  Vec2 viewport() const { return viewport_; }
  void SetViewport(Vec2 size);
  float ViewLength() const { return axis_ == Axis::Vertical ? viewport_.y : viewport_.x; }

  // Made as a child named "Content" unless set.
  GameObject* content() const { return content_.get(); }
  void SetContent(GameObject* content);

  // Taken from a layout on the content each frame when there is one.
  float contentLength() const { return contentLength_; }
  void SetContentLength(float length);
  float MaxPosition() const;

  float position() const { return position_; }
  // 0 at the start, 1 at the end; 0 when everything fits.
  float NormalizedPosition() const;
  // Jumps (duration 0) or glides there; stops any drag motion. Clamped.
  void ScrollTo(float position, float duration = 0);
  void SetNormalizedPosition(float v, float duration = 0);

  Movement movement() const { return movement_; }
  void SetMovement(Movement m) { movement_ = m; }
  // Seconds the spring back from beyond an end takes.
  float springTime() const { return springTime_; }
  void SetSpringTime(float s) { springTime_ = s; }
  // Fraction of the flick speed left after one second.
  void SetDecelerationRate(float r) { deceleration_ = r; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }

  float velocity() const { return velocity_; }
  bool springing() const { return springing_; }
  // Moving by drag, momentum or spring.
  bool moving() const { return dragging() || springing_ || velocity_ != 0; }

  // Called with the position whenever it changes.
  void AddOnValueChanged(std::function<void(float)> fn) { listeners_.push_back(std::move(fn)); }

  void Awake() override;
  void Update() override;
  void OnBeginDrag(const DragEvent& e) override;
  void OnDrag(const DragEvent& e) override;
  void OnEndDrag(const DragEvent& e) override;

 private:
  float Along(Vec2 p) const { return axis_ == Axis::Vertical ? p.y : -p.x; }
  float Elastic(float raw) const;
  void SetPosition(float p);
  void PlaceContent();
  void StartGlide(float to, float duration);

  Vec2 viewport_{400, 600};
  Axis axis_ = Axis::Vertical;
  ObjectRef content_;
  float contentLength_ = 0;
  float position_ = 0;
  Movement movement_ = Movement::Elastic;
  float springTime_ = 0.3f;
  float deceleration_ = 0.135f;
  bool inertia_ = true;
  float velocity_ = 0;
  float dragStartPos_ = 0, dragStartPointer_ = 0;
  bool springing_ = false;
  float springFrom_ = 0, springTo_ = 0, springT_ = 0, springDur_ = 0;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine

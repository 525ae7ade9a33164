/*
 * Follows one pointer press at a time through two flags: tracking_ from an accepted press until
 * release, dragging_ once the threshold is passed. Update drives the whole cycle, and End closes
 * it on release or when the component is disabled. Each event goes to the virtual method first,
 * then to the callback.
 */
#include "platform/toolkit/DragSurface.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "platform/toolkit/Clickable.h"

namespace engine {

namespace {
Vec2 Pointer() {
  Vec3 p = Input::PointerPosition();
  return {p.x, p.y};
}
}  // namespace

void DragSurface::Awake() {
  if (!gameObject()->GetComponent<BoxCollider>()) gameObject()->AddComponent<BoxCollider>();
}

BoxCollider* DragSurface::collider() const { return gameObject()->GetComponent<BoxCollider>(); }

bool DragSurface::Owns(const BoxCollider* picked) const {
  if (!picked) return false;
  for (const GameObject* o = picked->gameObject(); o; o = o->parent())
    if (o == gameObject()) return true;
  return false;
}

void DragSurface::Update() {
  if (Input::GetPointerDown() && !tracking_ && Input::UIEnabled()) {
    Vec2 p = Pointer();
    BoxCollider* box = collider();
    if (box && box->enabled() && box->Contains(p) && Owns(Input::Pick(p))) {
      tracking_ = true;
      dragging_ = false;
      press_ = last_ = p;
    }
  }
  if (!tracking_) return;
  Vec2 p = Pointer();
  if (!dragging_ && std::hypot(p.x - press_.x, p.y - press_.y) > threshold_) {
    dragging_ = true;
    Clickable::CancelPress();
    // last_ is still the press point here, so the first delta holds the whole way moved: a press
    // at x 0 noticed at x 12 gives 12.
    DragEvent e{press_, p, {p.x - last_.x, p.y - last_.y}};
    last_ = p;
    OnBeginDrag(e);
    if (onBeginDrag) onBeginDrag(e);
  }
  // After a begin in this same frame p equals last_, so no empty drag event follows it.
  if (dragging_ && !(p == last_)) {
    DragEvent e{press_, p, {p.x - last_.x, p.y - last_.y}};
    last_ = p;
    OnDrag(e);
    if (onDrag) onDrag(e);
  }
  if (Input::GetPointerUp() || !Input::GetPointer()) End(p);
}

void DragSurface::End(Vec2 at) {
  bool wasDragging = dragging_;
  // Cleared before the handlers run, so one that disables this component doesn't cause a second
  // end event.
  tracking_ = dragging_ = false;
  if (!wasDragging) return;
  DragEvent e{press_, at, {at.x - last_.x, at.y - last_.y}};
  OnEndDrag(e);
  if (onEndDrag) onEndDrag(e);
}

void DragSurface::OnDisable() {
  // Switched off mid-drag: the drag still ends, where the pointer last was.
  if (tracking_) End(last_);
}

}  // namespace engine

#pragma once
// Turns pointer presses on its collider box into begin-drag, drag and
// end-drag events. A press counts when it lands in the box and the topmost
// collider there is this one or one inside this object (so a drag may start
// on a button in a list). The drag begins once the pointer has moved past
// the threshold; that cancels the press of the button below.
#include <functional>

#include "platform/core/input/BoxCollider.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

struct DragEvent {
  Vec2 pressPosition;  // world, where the pointer went down
  Vec2 position;       // world, now
  Vec2 delta;          // world, since the last event
};

class DragSurface : public Component {
 public:
  DragSurface() = default;

  // Distance in world units the pointer moves before a drag begins.
  float dragThreshold() const { return threshold_; }
  void SetDragThreshold(float units) { threshold_ = units; }

  // Callbacks beside the virtual slots; both run.
  std::function<void(const DragEvent&)> onBeginDrag, onDrag, onEndDrag;

  bool tracking() const { return tracking_; }
  bool dragging() const { return dragging_; }

  virtual void OnBeginDrag(const DragEvent&) {}
  virtual void OnDrag(const DragEvent&) {}
  virtual void OnEndDrag(const DragEvent&) {}

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 protected:
  BoxCollider* collider() const;

 private:
  bool Owns(const BoxCollider* picked) const;
  void End(Vec2 at);

  float threshold_ = 10;
  bool tracking_ = false, dragging_ = false;
  Vec2 press_, last_;
};

}  // namespace engine

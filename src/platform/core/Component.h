#pragma once
// Behaviour attached to a GameObject. The engine calls, in this order:
// Awake when added, OnEnable whenever the component becomes active and
// enabled, Start once before its first Update, Update and LateUpdate each
// frame, OnDisable whenever it stops being active and enabled, and OnDestroy
// when its object is destroyed (at the end of the frame).
#include <cstddef>
#include <memory>

#include "platform/core/time/Routine.h"

namespace engine {

class GameObject;
class Camera;
class DrawList;
struct MessageTable;

namespace detail {
struct LifeToken {
  bool alive = true;
};
class World;
}  // namespace detail

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that does not override these is found out the first time they
  // run, and the frame stops calling them.
  virtual void Update() { quiet_.update = true; }
  virtual void LateUpdate() { quiet_.lateUpdate = true; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Pointer callbacks on the components of the picked collider's object.
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnClick() {}

  // The application went to the background (true) or came back (false), and
  // the application is about to end.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Drawing components add their commands here (camera-relative design space).
  virtual void Render(DrawList& /*list*/, const Camera& /*camera*/) { quiet_.render = true; }

  // Named messages this class answers (see Messages.h / WX_MESSAGES).
  virtual const MessageTable* Messages() const { return nullptr; }

  GameObject* gameObject() const { return go_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsDestroyed() const { return !life_->alive; }
  // Seen to draw nothing (no Render of its own).
  bool QuietRender() const { return quiet_.render; }

  // Routines stop when this component is disabled, its object switched off or
  // destroyed. Starting one on an inactive component logs and does nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  const std::shared_ptr<detail::LifeToken>& lifeToken() const { return life_; }

 private:
  friend class GameObject;
  friend class detail::World;

  GameObject* go_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered, OnDisable owed
  std::size_t slot_ = 0;        // index in the world's update list
  struct Quiet {
    bool update = false, lateUpdate = false, render = false;
  } quiet_;  // the base class's empty callbacks, once seen to run
  std::shared_ptr<detail::LifeToken> life_ = std::make_shared<detail::LifeToken>();
};

}  // namespace engine

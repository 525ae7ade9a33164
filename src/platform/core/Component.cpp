/*
 * Switches components on and off and ties their routines to them: StartRoutine registers the
 * component as owner, which is what StopAllRoutines stops by.
 */
#include "platform/core/Component.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

// The token is shared and may outlive the component, so whoever holds it can still read that the
// component is gone.
Component::~Component() { life_->alive = false; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  detail::World::TreeChanged();
  detail::World::MarkDirty();
  if (go_) detail::World::RefreshComponent(this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && go_ && go_->activeInHierarchy() && life_->alive;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!isActiveAndEnabled()) {
    spdlog::warn("StartRoutine: {} is inactive; the routine does not run", go_ ? go_->name() : "?");
    return {};
  }
  return Routines::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }

void Component::StopAllRoutines() { Routines::StopOwner(this); }

}  // namespace engine

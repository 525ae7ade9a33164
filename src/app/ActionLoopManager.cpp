/*
 * Starts packages as routines, and passes Await packages through a shared queue that one flag on
 * the manager keeps to a single running routine. The end of each Await routine clears the flag and
 * starts the next.
 */
#include "app/ActionLoopManager.h"

#include "platform/base/Log.h"

bool ActionLoopManager::RegistAction(ActionPackage package) {
  ActionLoopManager* m = mInstance.get();
  if (!m) {
    spdlog::warn("ActionLoopManager: no manager has started; the action is dropped");
    return false;
  }
  if (package.mActionStartType == ActionStartType::Await) {
    actionQueue.push_back(std::move(package));
    m->NextAction();
  } else {
    m->StartAction(std::move(package));
  }
  return true;
}

void ActionLoopManager::StartAction(ActionPackage package) { StartRoutine(StartAction_Coroutine(std::move(package))); }

engine::Routine ActionLoopManager::StartAction_Coroutine(ActionPackage package) {
  // The package is a by-value parameter and so lives in the coroutine frame, which keeps mObjs
  // valid while the delegate's routine is suspended.
  if (package.mActionLoopDelegate) co_await package.mActionLoopDelegate(package.mObjs);
  if (package.mActionStartType == ActionStartType::Await) {
    isReservationExcute = false;
    NextAction();
  }
}

void ActionLoopManager::NextAction() {
  std::lock_guard<std::recursive_mutex> lock(thisLock);
  if (actionQueue.empty()) {
    isReservationExcute = false;
    return;
  }
  if (isReservationExcute) return;
  isReservationExcute = true;
  ActionPackage next = std::move(actionQueue.front());
  // The entry leaves the queue before its routine starts, so a nested NextAction cannot meet the
  // moved-from package.
  actionQueue.pop_front();
  StartAction(std::move(next));
}

void ActionLoopManager::Init() {
  actionQueue.clear();
  if (!mInstance) mInstance = this;
}

void ActionLoopManager::Reset() {
  actionQueue.clear();
  mInstance = {};
}

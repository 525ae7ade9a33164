/*
 * Keeps a list of running actions and a list of subscribers, and calls the subscribers when ending
 * an action leaves the first list empty.
 */
#include "app/ActionEventManager.h"

#include <algorithm>

#include "platform/base/Log.h"

void ActionEventManager::Add_AllEndActionEvent(Callback callback) { subscribers_.push_back(std::move(callback)); }

void ActionEventManager::Remove_AllEndActionEvent(const Callback& callback) {
  // Like a delegate: the last subscription of that method goes.
  for (auto it = subscribers_.rbegin(); it != subscribers_.rend(); ++it) {
    if (it->SameAs(callback)) {
      // A reverse iterator's base lies one element further on, so the step by next is what makes
      // erase hit the match itself.
      subscribers_.erase(std::next(it).base());
      return;
    }
  }
}

void ActionEventManager::End_Action(ActionType actionType) {
  auto it = std::find(actionList.begin(), actionList.end(), actionType);
  // Only one entry goes, so an action type started twice must end twice.
  if (it != actionList.end()) actionList.erase(it);
  spdlog::debug("actionList.Count = {}", actionList.size());
  if (actionList.empty()) OnAllEndAction();
}

void ActionEventManager::OnAllEndAction() {
  spdlog::debug("OnAllEndAction ()");
  auto snapshot = subscribers_;  // a handler may unsubscribe itself
  for (auto& s : snapshot)
    if (s.fn) s.fn();
}

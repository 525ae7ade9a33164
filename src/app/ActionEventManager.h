#pragma once
// Counts the stage's running actions and raises AllEndActionEvent when the
// last one has ended. On the stage scene's object "ActionEventManager".
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class ActionEventManager : public engine::Component {
 public:
  enum class ActionType { None = 0, MagicJubbetShoot = 1 };

  // A subscriber: equal to another when it names the same method of the same object.
  struct Callback {
    const void* target = nullptr;
    std::string method;
    std::function<void()> fn;
    bool SameAs(const Callback& o) const { return target == o.target && method == o.method; }
  };

  std::vector<ActionType> actionList;

  void Managed_Start() { actionList.clear(); }
  void Add_AllEndActionEvent(Callback callback);
  void Remove_AllEndActionEvent(const Callback& callback);
  void Start_Action(ActionType actionType) { actionList.push_back(actionType); }
  void End_Action(ActionType actionType);
  void OnAllEndAction();
  std::size_t SubscriberCount() const { return subscribers_.size(); }

 private:
  std::vector<Callback> subscribers_;
};

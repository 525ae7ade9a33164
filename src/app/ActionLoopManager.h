#pragma once
// Runs routines handed over as packages: Now packages at once, Await packages
// strictly one after another in the order they were registered.
#include <any>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/time/Routine.h"

class ActionLoopManager : public engine::Component {
 public:
  enum class ActionStartType { Now = 0, Await = 1 };
  using ActionLoopDelegate = std::function<engine::Routine(std::vector<std::any>& objs)>;

  struct ActionPackage {
    ActionPackage(ActionStartType type, ActionLoopDelegate fn, std::vector<std::any> objs)
        : mActionStartType(type), mActionLoopDelegate(std::move(fn)), mObjs(std::move(objs)) {}
    ActionStartType mActionStartType;
    ActionLoopDelegate mActionLoopDelegate;
    std::vector<std::any> mObjs;
  };

  static inline std::deque<ActionPackage> actionQueue;
  bool isReservationExcute = false;

  // False (with a log line) when no manager has started: the package is not kept.
  static bool RegistAction(ActionPackage package);
  void StartAction(ActionPackage package);
  void NextAction();
  void Init();
  void Start() override { Init(); }

  static ActionLoopManager* Instance() { return mInstance.get(); }
  static void Reset();

 private:
  engine::Routine StartAction_Coroutine(ActionPackage package);
  static inline engine::ComponentRef<ActionLoopManager> mInstance;
  std::recursive_mutex thisLock;
};

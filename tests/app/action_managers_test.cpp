/*
 * Exercises two frame-driven helpers: a manager that counts running actions and raises its
 * callbacks when an end leaves the list empty, and a loop that plays coroutine packages either
 * queued or at once. Both live as components on game objects, so results are read from callbacks,
 * captured log text and the shared Events() list that the coroutines append to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameFixture.h"
#include "app/ActionEventManager.h"
#include "platform/core/LogCapture.h"

using frame_test::Events;
using frame_test::FrameTest;
using Shoot = ActionEventManager::ActionType;
using Strings = std::vector<std::string>;

TEST_F(FrameTest, AllEndActionEventRaisesWhenTheLastActionEnds) {
  auto* m = engine::GameObject::Create("ActionEventManager")->AddComponent<ActionEventManager>();
  int raised = 0;
  int self = 0;
  ActionEventManager::Callback cb{&self, "OnAllEnd", [&raised] { ++raised; }};
  m->Add_AllEndActionEvent(cb);
  m->Managed_Start();
  engine::test::LogCapture log;
  m->Start_Action(Shoot::MagicJubbetShoot);
  // The same type started twice makes two entries, so the first end leaves one and must not raise.
  m->Start_Action(Shoot::MagicJubbetShoot);
  m->End_Action(Shoot::MagicJubbetShoot);
  EXPECT_TRUE(log.Contains("actionList.Count = 1"));
  EXPECT_EQ(raised, 0);
  m->End_Action(Shoot::MagicJubbetShoot);
  EXPECT_EQ(raised, 1);
  m->End_Action(Shoot::MagicJubbetShoot);  // an empty list ends too
  EXPECT_TRUE(log.Contains("actionList.Count = 0"));
  EXPECT_EQ(raised, 2);

  // Removal matches the method and object, not the callable.
  m->Remove_AllEndActionEvent({&raised, "OnAllEnd", nullptr});
  // &raised is a different address from &self, so a matching method name alone removes nothing.
  EXPECT_EQ(m->SubscriberCount(), 1u);
  m->Remove_AllEndActionEvent({&self, "OnAllEnd", nullptr});
  EXPECT_EQ(m->SubscriberCount(), 0u);
}

namespace {
// Takes the name by value so that the coroutine keeps its own copy across the wait.
engine::Routine Work(std::string name, float seconds) {
  Events().push_back(name + " begins");
  co_await engine::WaitSeconds{seconds};
  Events().push_back(name + " ends");
}

ActionLoopManager::ActionPackage Package(ActionLoopManager::ActionStartType type, std::string name, float s) {
  return {type, [s](std::vector<std::any>& objs) { return Work(std::any_cast<std::string>(objs.at(0)), s); },
          {std::any(std::move(name))}};
}
}  // namespace

TEST_F(FrameTest, AwaitedPackagesRunOneAfterAnotherAndNowPackagesAtOnce) {
  using T = ActionLoopManager::ActionStartType;
  // No ActionLoopManager component exists yet, so the package is refused and "early" never appears
  // in the events below.
  EXPECT_FALSE(ActionLoopManager::RegistAction(Package(T::Now, "early", 0.1f)));
  engine::GameObject::Create("ActionLoopManager")->AddComponent<ActionLoopManager>();
  engine.Step();
  for (const char* n : {"1", "2", "3"}) ActionLoopManager::RegistAction(Package(T::Await, n, 0.1f));
  ActionLoopManager::RegistAction(Package(T::Now, "now", 0.05f));
  engine.Step(30);
  // "now" waits 0.05 s and so finishes inside the 0.1 s of "1", while "2" has to wait for "1
  // ends".
  EXPECT_EQ(Events(), (Strings{"1 begins", "now begins", "now ends", "1 ends", "2 begins", "2 ends", "3 begins",
                               "3 ends"}));
}

// A long session enters the same scenes again and again: what a stage and
// the map make when entered must go when they are left, or the window's
// memory grows with every visit.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/MessageBroker.h"
#include "platform/core/Routine.h"
#include "platform/core/Tween.h"
#include "platform/core/World.h"
#include "platform/render/RuntimeImages.h"
#include "platform/stores/TempDataDir.h"
#include "worldmap/MapGame.h"

namespace {

struct Held {
  int objects, routines, tweens;
  std::size_t subscriptions, images;
  bool operator==(const Held&) const = default;
};

Held Now() {
  return {engine::detail::World::ObjectCount(), engine::Routines::RunningCount(), engine::Tween::RunningCount(),
          engine::MessageBroker::HeldSubscriptions(), engine::RuntimeImages::Count()};
}

std::string Show(const Held& h) {
  return std::to_string(h.objects) + " objects, " + std::to_string(h.routines) + " routines, " +
         std::to_string(h.tweens) + " tweens, " + std::to_string(h.subscriptions) + " subscriptions, " +
         std::to_string(h.images) + " images";
}

TEST(SceneReturn, AStageLeftForTheMapAndEnteredAgainLeavesNothingBehind) {
  TempDataDir dir;
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilInStage()) << "a new player starts in stage 1";
  std::vector<Held> onTheMap;
  for (int visit = 0; visit < 3; ++visit) {
    if (visit > 0) {
      game.TapNode(1);
      game.eng().Step(20);
      game.Tap(engine::GameObject::Find("BT_Play"));
      ASSERT_TRUE(game.StepUntilInStage()) << "visit " << visit;
    }
    game.QuitCurrentStage();
    ASSERT_TRUE(game.StepUntilMapSettled()) << "visit " << visit;
    game.FinishQueue();
    game.eng().RunSeconds(3);
    onTheMap.push_back(Now());
  }
  // The first return may make what the map keeps for good; later ones add nothing.
  EXPECT_EQ(onTheMap[2], onTheMap[1]) << Show(onTheMap[1]) << " then " << Show(onTheMap[2]);
}

}  // namespace

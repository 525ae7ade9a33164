// A long session enters the same scenes again and again: what a stage and
// the map make when entered must go when they are left, or the window's
// memory grows with every visit. The same holds for the popups over the map
// and for what the renderer keeps of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/prefs/WX_PreferenceManager.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/time/Routine.h"
#include "platform/core/time/Tween.h"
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

namespace {

// The renderer's textures along with the objects: a popup's texts and slices
// must go, or come back the same, each time it is opened and closed.
struct HeldWithTextures {
  Held held;
  engine::RenderBackend::Held textures;
  bool operator==(const HeldWithTextures&) const = default;
};

std::string Show(const HeldWithTextures& h) {
  return Show(h.held) + "; " + std::to_string(h.textures.rasters) + " rasters, " +
         std::to_string(h.textures.texts) + " texts, " + std::to_string(h.textures.slices) + " slices, " +
         std::to_string(h.textures.bytes) + " bytes";
}

TEST(SceneReturn, PopupsOverTheMapOpenedAndClosedAgainLeaveNoTexturesOrObjectsBehind) {
  TempDataDir dir;
  MapGame game(dir.Path());
  auto owned = engine::BackendRenderer::Create({});
  ASSERT_NE(owned, nullptr);
  const engine::BackendRenderer* renderer = owned.get();
  engine::Engine::SetRenderer(std::move(owned));
  ASSERT_TRUE(game.StepUntilInStage());
  game.QuitCurrentStage();  // a life spent: the lives timer counts down on the map and in its shop
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  ASSERT_LT(WX_PreferenceManager::GetHeartCount(), WX_PreferenceManager::GetMaxHeartCount());
  const struct {
    const char* button;
    const char* popup;
  } popups[] = {{"BT_HeartTab", "Popup_BuyLives"}, {"BT_CoinTab", "Popup_BuyCoins"}, {"BT_GemTab", "Popup_BuyJewels"}};
  std::vector<HeldWithTextures> closed;
  for (int round = 0; round < 4; ++round) {
    for (const auto& p : popups) {
      SCOPED_TRACE(p.popup);
      game.Tap(engine::GameObject::Find(p.button));
      game.eng().RunSeconds(1.5f);
      auto* shown = engine::GameObject::Find(p.popup);
      ASSERT_NE(shown, nullptr);
      ASSERT_TRUE(shown->FindChild("Switch")->activeSelf());
      game.eng().Key("Escape");
      game.eng().RunSeconds(1.5f);
      ASSERT_FALSE(shown->FindChild("Switch")->activeSelf());
    }
    closed.push_back({Now(), renderer->Backend().HeldNow()});
  }
  // The first round makes what the map keeps of them; later ones add nothing.
  EXPECT_EQ(closed[3], closed[1]) << Show(closed[1]) << " then " << Show(closed[3]);
}

}  // namespace

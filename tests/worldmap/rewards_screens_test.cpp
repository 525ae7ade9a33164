// The rewards as a logged-in player meets them on the map, rendered headless
// into the build folder ("reward_shots"): the wheel the entry queue opens,
// the wheel mid-spin and at its prize, the calendar handing out the day, the
// message center with its notes and the lucky draw's reveal. Every sprite
// they draw must exist.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/prefs/UserDataManager.h"
#include "economy/rewards/DailyBonus.h"
#include "economy/rewards/LuckyJubbet.h"
#include "economy/rewards/MagicSpin.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/draw/Renderer.h"
#include "platform/core/LogCapture.h"
#include "platform/stores/TempDataDir.h"
#include "social/SocialFixture.h"
#include "social/WX_Popup_MessageCenter.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_WorldMap.h"

namespace {

namespace fs = std::filesystem;

TEST(RewardScreens, TheWheelTheCalendarAndTheLuckyDrawRenderWithAllTheirArt) {
  TempDataDir dir;
  {
    MapGame first(dir.Path(), 1, social_test::RepoProfile());
    first.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(5);
    UserDataManager::Instance().Save();
  }
  MapGame game(dir.Path(), 1, social_test::RepoProfile());
  engine::test::LogCapture log;
  const fs::path out = fs::current_path() / "reward_shots";
  fs::create_directories(out);
  // Drawn only for the pictures: the wheel's turns would cost a draw a frame.
  auto shot = [&](const std::string& name) {
    engine::Engine::SetRenderer(engine::BackendRenderer::Create({}));
    engine::Engine::MarkDirty();
    game.eng().Step();
    const fs::path file = out / (name + ".png");
    ASSERT_TRUE(engine::Engine::SaveScreenshot(file)) << name;
    EXPECT_GT(fs::file_size(file), 20000u) << name;
    engine::Engine::SetRenderer(std::make_unique<engine::NullRenderer>());
  };
  ASSERT_TRUE(game.StepUntilMapSettled());
  WX_WorldMap* map = MapGame::Map();
  Popup_MagicSpin* wheel = map->mPopup_MagicSpin.get();
  ASSERT_TRUE(wheel->IsShown()) << "the queue opens the wheel for the day's free spin";
  game.eng().RunSeconds(0.3f);
  shot("wheel");
  game.Tap(wheel->Btn_spin_free.get());
  game.eng().RunSeconds(1.5f);
  shot("wheel_spinning");
  game.eng().StepUntil([&] { return Popup_MagicSpin::FSMState == Popup_MagicSpin::FSMStateType::Spin &&
                                    wheel->ShowPos->children().size() > 0; },
                       600);
  game.eng().RunSeconds(0.3f);
  shot("wheel_prize");
  game.eng().StepUntil([] { return Popup_MagicSpin::FSMState == Popup_MagicSpin::FSMStateType::Idle; }, 300);
  game.Tap(wheel->Main->FindChild("BT_Close"));

  Popup_DailyBonus* calendar = map->mPopup_DailyBonus.get();
  ASSERT_TRUE(calendar->IsShown()) << "the calendar follows with the day's bonus";
  game.eng().RunSeconds(1.4f);
  shot("calendar");
  game.FinishQueue();
  calendar->ShowPopup_Force();
  game.eng().RunSeconds(0.5f);
  shot("calendar_view");
  calendar->ClosePopup();

  game.Tap(engine::GameObject::Find("BT_messageCenter"));
  game.eng().RunSeconds(0.5f);
  shot("message_center_notes");
  engine::GameObject::Find(WX_Popup_MessageCenter::ObjectName)->GetComponent<WX_Popup_MessageCenter>()->ClosePopup();

  Popup_LuckyJubbet_A* lucky = map->mPopup_LuckyJubbet_A.get();
  lucky->ShowPopup_Lucky();
  game.eng().RunSeconds(0.6f);
  shot("lucky_draw");
  game.Tap(lucky->btn_Jubbet[2].get());
  game.eng().RunSeconds(0.3f);
  shot("lucky_draw_first_card");
  game.eng().RunSeconds(1.0f);
  shot("lucky_draw_reveal");

  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("missing sprite"), std::string::npos) << line;
}

}  // namespace

// The social popups rendered headless into the build folder
// ("social_shots"): the map logged in, the message center with every kind of
// row, the lives and keys pickers and the bonus-moves picker. Every sprite
// they draw must exist.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GamePlayDatasLink.h"
#include "app/UserDataManager.h"
#include "app/records/WOBBLIX.h"
#include "platform/core/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/stores/TempDataDir.h"
#include "social/SocialFixture.h"
#include "social/WX_FriendPicker.h"
#include "social/WX_Popup_MessageCenter.h"
#include "worldmap/MapGame.h"

namespace {

namespace fs = std::filesystem;

template <class T>
T* Find(const char* name) {
  auto* go = engine::GameObject::Find(name);
  return go ? go->GetComponent<T>() : nullptr;
}

TEST(SocialScreens, TheMessageCenterAndThePickersRenderWithAllTheirArt) {
  TempDataDir dir;
  {
    MapGame game(dir.Path(), 1, social_test::RepoProfile());
    game.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(5);
    UserDataManager::Instance().Save();
  }
  MapGame game(dir.Path(), 1, social_test::RepoProfile());
  auto renderer = engine::BackendRenderer::Create({});
  ASSERT_TRUE(renderer);
  engine::Engine::SetRenderer(std::move(renderer));
  engine::test::LogCapture log;
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  const fs::path out = fs::current_path() / "social_shots";
  fs::create_directories(out);
  auto shot = [&](const std::string& name) {
    engine::Engine::MarkDirty();
    game.eng().Step();
    const fs::path file = out / (name + ".png");
    ASSERT_TRUE(engine::Engine::SaveScreenshot(file)) << name;
    EXPECT_GT(fs::file_size(file), 20000u) << name;
  };
  shot("map");

  // One message of every kind, and a daily-bonus note.
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  ASSERT_NE(tree, nullptr);
  auto& list = tree->MESSAGEINFO.emplace().MESSAGEs.emplace();
  for (const char* type : {"normal", "coin", "request", "key_request", "booster_request", "response", "booster_respond",
                           "DailyBonus_3"}) {
    WX_MESSAGE m;
    m.type = type;
    m.senduid = "200001";
    m.fb_name = std::string(type).rfind("Daily", 0) == 0 ? "Your daily bonus: 300 coins!" : "Ann Marlow";
    m.fb_fname = std::string(type).rfind("Daily", 0) == 0 ? "coin" : "Ann";
    list.push_back(m);
  }
  auto* center = Find<WX_Popup_MessageCenter>(WX_Popup_MessageCenter::ObjectName);
  ASSERT_NE(center, nullptr);
  game.Tap(engine::GameObject::Find("BT_messageCenter"));
  game.eng().RunSeconds(0.5f);
  ASSERT_TRUE(center->IsOn());
  shot("message_center");
  center->ClosePopup();

  auto* lives = Find<WX_Popup_AskLives>(WX_Popup_AskLives::ObjectName);
  lives->ShowPopup();
  game.eng().RunSeconds(1.0f);
  ASSERT_TRUE(lives->IsOpen());
  shot("ask_lives");
  lives->ClosePopup();

  auto* keys = Find<WX_Popup_AskKeys>(WX_Popup_AskKeys::ObjectName);
  keys->ShowPopup();
  game.eng().RunSeconds(1.0f);
  keys->Click_WobblixFirendsTap();
  game.eng().RunSeconds(1.0f);
  shot("ask_keys_playing");
  keys->ClosePopup();

  auto* moves = Find<WX_Popup_AskBonusMoves>(WX_Popup_AskBonusMoves::ObjectName);
  moves->ShowPopup();
  game.eng().RunSeconds(1.0f);
  shot("ask_bonus_moves");
  moves->ClosePopup();

  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("missing sprite"), std::string::npos) << line;
}

}  // namespace

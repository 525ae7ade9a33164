// The screen parts of the whole game: the camera fitted to windows of other
// shapes, the top groups of the map and the stage kept clear of a notch, the strip panel kept at x = 0 and the board's first layer put back
// at each layout, and the title's buttons apart in every window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/Depth_1_Controller.h"
#include "app/scenes/Lock_Position.h"
#include "app/scenes/OrientationManager.h"
#include "app/scenes/ScreenComponents.h"
#include "app/progress/SyncManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/DrawnExtent.h"
#include "platform/core/input/Input.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneManager.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/Screen.h"
#include "social/SocialFixture.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_Stage_X.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// The screen a test sets, back to the headless one at its end.
struct ScreenAs {
  ScreenAs(int w, int h) { engine::Screen::SetSize(w, h); }
  ~ScreenAs() { engine::Screen::Reset(); }
};

// Where the object stands on the design screen.
Vec2 OnScreen(GameObject* go) {
  if (!go) return {-9999, -9999};
  return engine::Camera::Main()->WorldToDesign(go->position());
}

void ExpectAt(const char* name, Vec2 at) {
  GameObject* go = GameObject::Find(name);
  ASSERT_NE(go, nullptr) << name;
  const Vec2 p = OnScreen(go);
  EXPECT_NEAR(p.x, at.x, 0.01f) << name;
  EXPECT_NEAR(p.y, at.y, 0.01f) << name;
}

// From the map into the stage through its node and Play.
bool EnterStage(MapGame& game, int stage) {
  game.TapNode(stage);
  game.eng().RunSeconds(0.5f);
  auto* play = MapGame::Popup()->Normal_Panel->FindChild("BT_Play");
  if (!play) return false;
  game.Tap(play);
  if (!game.StepUntilInStage()) return false;
  game.WaitForBoard();
  return true;
}

bool SwitchedOn(const char* popup) {
  GameObject* go = GameObject::Find(popup);
  GameObject* sw = go ? go->FindChild("Switch") : nullptr;
  return sw && sw->activeInHierarchy();
}

// Where a collider takes taps.
engine::test::Extent TapArea(const engine::BoxCollider* c) {
  const engine::Vec3 p = c->gameObject()->position(), s = c->gameObject()->lossyScale();
  const Vec2 half{c->size().x * s.x / 2, c->size().y * s.y / 2};
  const Vec2 at{p.x + c->center().x * s.x, p.y + c->center().y * s.y};
  return {at.x - half.x, at.y - half.y, at.x + half.x, at.y + half.y};
}

class ScreenLayoutTest : public ::testing::Test {
 protected:
  TempDataDir dir;
};

TEST_F(ScreenLayoutTest, WindowsOfOtherShapesShowTheWholeDesignScreenWithTheTopGroupsAtTheTop) {
  MapGame::MakeReturningPlayer(dir.Path(), 5);
  struct Shape {
    int w, h;
  };
  // Wide, short and tall: the design screen is letterboxed into each.
  for (const Shape s : {Shape{1280, 800}, Shape{640, 600}, Shape{540, 1200}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    ScreenAs screen(s.w, s.h);
    MapGame game(dir.Path());
    GameObject* cam = GameObject::Find("SpriteCamera");
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(cam->GetComponent<MultipleScreenCamera>(), nullptr);
    ASSERT_NE(cam->GetComponent<exRenderQueueManager>(), nullptr);
    auto* forced = cam->GetComponent<SpriteCameraSetting>();
    ASSERT_NE(forced, nullptr);
    EXPECT_EQ(forced->forcedWidth, s.w);
    EXPECT_EQ(forced->forcedHeight, s.h);
    EXPECT_FLOAT_EQ(cam->GetComponent<engine::Camera>()->orthographicSize(), 480.0f);
    ASSERT_TRUE(game.StepUntilMapSettled());
    EXPECT_FLOAT_EQ(engine::Camera::Main()->orthographicSize(), 480.0f);
    ASSERT_NE(GameObject::Find("UI_Top_Anchor")->GetComponent<SafeAreaAnchor>(), nullptr);
    ExpectAt("UI_Top_Anchor", {0, 432});

    ASSERT_TRUE(EnterStage(game, 5));
    ASSERT_NE(GameObject::Find("Top_Port")->GetComponent<SafeAreaAnchor>(), nullptr);
    ExpectAt("Top_Port", {0, 400});
  }
}

TEST_F(ScreenLayoutTest, ANotchOverTheDesignScreenMovesTheTopGroupsDownAndOneOverABarDoesNot) {
  MapGame::MakeReturningPlayer(dir.Path(), 5);
  struct Notch {
    int w, h;
    float cut;   // pixels the notch takes off the top
    float down;  // design pixels the top groups move down
  };
  // Twice the design size, 88 px cut off: 44 design pixels; a tall phone
  // whose notch lies over the bar above the design screen.
  for (const Notch n : {Notch{1280, 1920, 88, 44}, Notch{1125, 2436, 132, 0}}) {
    SCOPED_TRACE(std::to_string(n.w) + "x" + std::to_string(n.h));
    ScreenAs screen(n.w, n.h);
    engine::Screen::SetSafeArea({0, 0, float(n.w), n.h - n.cut});
    MapGame game(dir.Path());
    ASSERT_TRUE(game.StepUntilMapSettled());
    ExpectAt("UI_Top_Anchor", {0, 432 - n.down});
    ASSERT_TRUE(EnterStage(game, 5));
    ExpectAt("Top_Port", {0, 400 - n.down});
  }
}

TEST_F(ScreenLayoutTest, TheStripPanelReturnsToTheMiddleHalfASecondAfterALayout) {
  MapGame::MakeReturningPlayer(dir.Path(), 5);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  GameObject* panel = GameObject::Find("Panel_Stage");
  ASSERT_NE(panel->GetComponent<Lock_Position>(), nullptr);
  // The layout pass the map's start runs, its message three physics steps
  // on; the panel, pushed aside after the message, comes back half a second
  // after it.
  OrientationManager::Instance()->ChangeOrientation();
  game.eng().RunSeconds(0.1f);
  const engine::Vec3 at = panel->position();
  panel->SetPosition({37, at.y, at.z});
  game.eng().RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(panel->position().x, 37);
  game.eng().RunSeconds(0.2f);
  EXPECT_FLOAT_EQ(panel->position().x, 0);
  EXPECT_FLOAT_EQ(panel->position().y, at.y);
}

TEST_F(ScreenLayoutTest, TheBoardsFirstLayerIsPutBackAtEachLayoutOfTheStage) {
  MapGame::MakeReturningPlayer(dir.Path(), 5);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  ASSERT_TRUE(EnterStage(game, 5));
  GameObject* layer = GameObject::Find("Depth_0_1");
  ASSERT_NE(layer->GetComponent<Depth_1_Controller>(), nullptr);
  layer->SetLocalPosition({12, -30, 0});
  layer->SetLocalScale({0.5f, 0.5f, 1});
  OrientationManager::Instance()->ChangeOrientation();
  game.eng().RunSeconds(0.1f);
  EXPECT_EQ(layer->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(layer->localScale(), (engine::Vec3{1, 1, 1}));
}

TEST_F(ScreenLayoutTest, TheTitlesButtonsStandApartAndEachTakesItsOwnTapInEveryWindow) {
  MapGame::MakeReturningPlayer(dir.Path(), 5);
  // The title stands while a version answer's popup is up: this one stays.
  std::ofstream(dir.Path() / "settings.json")
      << nlohmann::json{{"protocol", {{"local_version", {{"version_check", "0"}, {"force_update", "1"}}}}}}.dump();
  struct Shape {
    int w, h;
    float notch;  // pixels cut off the top
  };
  for (const bool social : {false, true}) {
    for (const Shape s : {Shape{640, 960, 0}, Shape{1280, 800, 0}, Shape{640, 600, 0}, Shape{1280, 1920, 88}}) {
      SCOPED_TRACE(std::string(social ? "logged in " : "guest ") + std::to_string(s.w) + "x" + std::to_string(s.h));
      ScreenAs screen(s.w, s.h);
      engine::Screen::SetSafeArea({0, 0, float(s.w), s.h - s.notch});
      engine::test::LogCapture log;
      MapGame game(dir.Path(), 1, social ? social_test::RepoProfile() : std::filesystem::path{});
      game.eng().RunSeconds(1);
      ASSERT_EQ(WX_SceneManager::CurrentSceneName, "Loader");
      ASSERT_TRUE(SwitchedOn("PopupRestrictedUpdate"));
      // The popup set aside, its switch left on so that the title stays.
      GameObject* update = GameObject::Find("PopupRestrictedUpdate")->FindChild("Switch");
      update->GetComponent<engine::BoxCollider>()->SetEnabled(false);
      update->FindChild("Main")->SetActive(false);

      std::vector<engine::BoxCollider*> buttons;
      std::vector<std::string> names;
      for (engine::BoxCollider* c : GameObject::FindObjectsOfType<engine::BoxCollider>())
        if (c->gameObject()->scene() == engine::SceneManager::SceneRoot("Loader")->scene()) {
          buttons.push_back(c);
          names.push_back(c->gameObject()->name());
        }
      std::sort(names.begin(), names.end());
      EXPECT_EQ(names, social ? (std::vector<std::string>{"BT_Play", "BT_Setting"})
                              : (std::vector<std::string>{"BT_Facebook", "BT_Guest", "BT_Setting"}));
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::test::Extent a = TapArea(buttons[i]);
        EXPECT_TRUE(a.Inside({-320, -480, 320, 480})) << buttons[i]->gameObject()->name() << " off the screen";
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
          EXPECT_FALSE(a.Overlaps(TapArea(buttons[j])))
              << buttons[i]->gameObject()->name() << " and " << buttons[j]->gameObject()->name();
        // Its centre and a point just inside each edge are its own.
        const float cx = (a.x0 + a.x1) / 2, cy = (a.y0 + a.y1) / 2;
        for (const Vec2 p : {Vec2{cx, cy}, {a.x0 + 2, cy}, {a.x1 - 2, cy}, {cx, a.y0 + 2}, {cx, a.y1 - 2}}) {
          engine::BoxCollider* hit = engine::Input::Pick(p);
          EXPECT_EQ(hit, buttons[i]) << buttons[i]->gameObject()->name() << " at " << p.x << "," << p.y << " gives "
                                     << (hit ? hit->gameObject()->name() : "nothing");
        }
      }

      // Each tap does its own button's work and nobody else's; the one that
      // enters the game comes last.
      game.Tap(GameObject::Find("BT_Setting"));
      game.eng().RunSeconds(0.5f);
      EXPECT_TRUE(SwitchedOn("Popup_Setting")) << "the settings popup opens";
      game.Tap(GameObject::Find("Popup_Setting")->FindChild("BT_Close"));
      game.eng().RunSeconds(0.5f);
      EXPECT_FALSE(SwitchedOn("Popup_Setting"));
      EXPECT_FALSE(log.Contains("CallFBLogin") || log.Contains("Click_Button()"));
      if (!social) {
        game.Tap(GameObject::Find("BT_Facebook"));
        EXPECT_TRUE(log.Contains("CallFBLogin")) << "the connect button asks the social client";
        EXPECT_FALSE(SwitchedOn("Popup_Setting"));
      }
      game.eng().RunSeconds(0.5f);
      EXPECT_EQ(WX_SceneManager::CurrentSceneName, "Loader") << "no tap so far enters the game";
      game.Tap(GameObject::Find(social ? "BT_Play" : "BT_Guest"));
      if (social) {
        EXPECT_TRUE(log.Contains("Facebook Login Mode"));
      }
      EXPECT_TRUE(game.eng().StepUntil([] { return WX_SceneManager::CurrentSceneName == "WorldMap"; }, 300))
          << "on to the map";
    }
  }
}

}  // namespace

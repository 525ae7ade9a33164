/*
 * Checks how screens adapt to window shape, notches and orientation, together with the singleton
 * and transform helpers the scenes use. The pure calculations are tested with plain numbers; the
 * components run in a stepped engine, where corrections and layout messages arrive in later
 * frames. The title test boots the whole start-up once per window and reads its results through a
 * probe's static fields. Screen, orientation, scene name and singleton state are static, so tests
 * set or reset them before relying on them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "app/scenes/ScreenComponents.h"
#include "app/Singleton.h"
#include "app/scenes/TransformExtensions.h"
#include "platform/core/LogCapture.h"
#include "platform/toolkit/Screen.h"

using frame_test::Events;
using frame_test::FrameTest;
using frame_test::RecordingController;
using Strings = std::vector<std::string>;

// The inset is what the safe area leaves free at the top of the screen, less the part lying above
// the canvas, never below 0, scaled from pixels to canvas units and truncated.
TEST(SafeArea, TopInsetInLayoutUnits) {
  struct Case {
    int screenH;
    engine::PixelRect safe;
    float canvasTop, canvasPixels, canvas;
    int expected;
  };
  // First row: 2436 - (102 + 2202) = 132 px, and 132 * 1334 / 2436 = 72.3, so 72. Third row: 0.9
  // and 958.9 become 0 and 958, which leaves 2; adding them before truncating would leave 1. Last
  // row: 500 px are cut, 374.25 of them over the bar, and 125.75 * 960 / 1687.5 = 71.5, so 71.
  const std::vector<Case> cases = {
      // A notched phone, the canvas over all of it: 132 px cut off the top.
      {2436, {0, 102, 1125, 2202}, 0, 2436, 1334, 72},
      {2436, {0, 0, 1125, 2436}, 0, 2436, 1334, 0},  // full screen
      {960, {0, 0.9f, 640, 958.9f}, 0, 960, 960, 2},  // y and height are each truncated first
      // The design screen letterboxed into that phone: the notch lies over
      // the bar above it, or reaches 125.75 px into it.
      {2436, {0, 102, 1125, 2202}, 374.25f, 1687.5f, 960, 0},
      {2436, {0, 0, 1125, 1936}, 374.25f, 1687.5f, 960, 71},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SafeAreaAnchor::TopInsetUnits(c.screenH, c.safe, c.canvasTop, c.canvasPixels, c.canvas), c.expected);
}

// The window is twice the 640 by 960 design, so 88 px become 44 units, taken from the anchor's own
// -50. The first correction is already there when AddComponent returns, before a frame has run.
TEST_F(FrameTest, SafeAreaAnchorFollowsTheSafeAreaAndPutsMovedAnchorsBack) {
  // A screen of the design's shape at twice its size, 88 px under a notch.
  engine::Screen::SetSize(1280, 1920);
  engine::Screen::SetSafeArea({0, 0, 1280, 1832});
  auto* go = engine::GameObject::Create("TopGroup");
  auto* anchor = go->AddComponent<engine::ScreenAnchor>(engine::Anchor::UpperCenter, engine::Vec2{0, -50});
  go->AddComponent<SafeAreaAnchor>();
  EXPECT_EQ(anchor->offset().y, -50 - 44);
  // Stands for other code moving the anchor. The next frame returns it to -94, worked out from the
  // offset it had at the start and not from the 10, so corrections don't add up.
  anchor->SetOffset({0, 10});
  engine.Step();
  EXPECT_EQ(anchor->offset().y, -50 - 44);
  engine::Screen::SetSafeArea({0, 0, 1280, 1920});
  engine.Step();
  EXPECT_EQ(anchor->offset().y, -50);
  engine::Screen::Reset();
}

// Looks at the title at the end of its first frame, before the map replaces it.
class TitleLayoutProbe : public engine::Component {
 public:
  // Static, because the probe is created inside a start-up callback and the test holds no pointer
  // to it.
  static inline float orthographicSize = 0;
  static inline int forcedWidth = 0;
  static inline bool safeAreaAnchor = false, renderQueue = false;
  static inline std::optional<engine::Vec2> settingButton;
  void LateUpdate() override {
    if (done_) return;
    done_ = true;
    if (auto* cam = engine::GameObject::Find("SpriteCamera")) {
      orthographicSize = cam->GetComponent<engine::Camera>()->orthographicSize();
      if (auto* forced = cam->GetComponent<SpriteCameraSetting>()) forcedWidth = forced->forcedWidth;
      renderQueue = cam->GetComponent<exRenderQueueManager>() && cam->GetComponent<MultipleScreenCamera>();
    }
    if (auto* b = engine::GameObject::Find("BT_Setting_Anchor")) {
      safeAreaAnchor = b->GetComponent<SafeAreaAnchor>();
      // Design coordinates let one expected position serve windows of different sizes.
      settingButton = engine::Camera::Main()->WorldToDesign(b->position());
    }
  }

 private:
  bool done_ = false;
};

// The camera's half height stays 480, half of the 960 design height, and the button stays at (268,
// 428) whatever the window's shape. On the 1280 by 1920 window 88 px of notch move it 44 units
// down. On the 1125 by 2436 phone the design picture is 1687.5 px tall with bars of 374.25 px, so
// a 132 px notch ends inside the bar and moves nothing.
TEST(TitleScreen, FitsItsCameraToTheWindowAndKeepsItsCornerButtonClearOfANotch) {
  struct Screen {
    int w, h;
    float cut;   // pixels a notch takes off the top
    float down;  // design pixels the button moves down for it
  };
  // Wide, short, tall; then a notch over the design screen at twice its
  // size, and one over the bar above it on a tall phone.
  const Screen screens[] = {{1280, 800, 0, 0}, {640, 600, 0, 0}, {540, 1200, 0, 0}, {1280, 1920, 88, 44},
                            {1125, 2436, 132, 0}};
  for (const Screen& s : screens) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    // Every window gets a fresh engine and a full start-up. The screen size and safe area must be
    // set before Start, since the probe takes its readings during that call.
    frame_test::ResetFrame();
    TempDataDir dir;
    engine::test::HeadlessEngine engine;
    frame_test::RegisterTestScenes();
    WX_StartUp::Install();
    WX_StartUp::AddPersistentObject(
        [](engine::GameObject* root) { engine::GameObject::Create("Probe", root)->AddComponent<TitleLayoutProbe>(); });
    // Cleared so that a title without the button fails the assertion below instead of passing on
    // the previous window's value.
    TitleLayoutProbe::settingButton.reset();
    engine::Screen::SetSize(s.w, s.h);
    engine::Screen::SetSafeArea({0, 0, float(s.w), s.h - s.cut});
    engine.Start();
    EXPECT_FLOAT_EQ(TitleLayoutProbe::orthographicSize, 480.0f);
    EXPECT_EQ(TitleLayoutProbe::forcedWidth, s.w);
    EXPECT_TRUE(TitleLayoutProbe::renderQueue);
    EXPECT_TRUE(TitleLayoutProbe::safeAreaAnchor);
    ASSERT_TRUE(TitleLayoutProbe::settingButton);
    EXPECT_NEAR(TitleLayoutProbe::settingButton->x, 268, 0.01f);
    EXPECT_NEAR(TitleLayoutProbe::settingButton->y, 428 - s.down, 0.01f);
    engine::Screen::Reset();
  }
  frame_test::ResetFrame();
}

// The size is half the design width times height over width, with half the design height as its
// floor. For 720 by 1280 that is 320 * 1280 / 720 = 568.9; for 768 by 1024 it would be 426.7 and
// is raised to 480.
TEST(Cameras, OrthographicSizeFitsTheScreenButNeverBelowTheDesign) {
  EXPECT_NEAR(MultipleScreenCamera::OrthographicSize(720, 1280, 640, 960), 568.9f, 0.05f);
  EXPECT_FLOAT_EQ(MultipleScreenCamera::OrthographicSize(768, 1024, 640, 960), 480.0f);
  EXPECT_FLOAT_EQ(MultipleScreenCamera::OrthographicSize(640, 960, 640, 960), 480.0f);
}

// ChangeOrientation works in two parts: the camera size changes within the call, while the layout
// message waits for fixed steps. The root is chosen by comparing its name with CurrentSceneName
// when the message goes out.
TEST_F(FrameTest, LayoutMessageReachesTheCurrentSceneRootThreeFixedStepsLater) {
  auto* root = engine::GameObject::Create("WorldMap");
  root->AddComponent<RecordingController>("WorldMap");
  int& tutorial = frame_test::AppFakes().layouts;
  engine.Step();
  WX_SceneManager::CurrentSceneName = "WorldMap";
  auto* camGo = engine::GameObject::Create("Camera");
  auto* cam = camGo->AddComponent<engine::Camera>();
  // A size the manager would not choose, so the later 480 can come from ChangeOrientation alone.
  cam->SetOrthographicSize(300);
  auto* om = OrientationManager::Instance();
  om->mSpriteCamera = cam;
  engine.Step(6);
  // Made and enabled: two layout passes.
  EXPECT_EQ(Events(), (Strings{"WorldMap layout", "WorldMap layout"}));
  Events().clear();
  tutorial = 0;
  om->ChangeOrientation();
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 480.0f);
  EXPECT_FLOAT_EQ(om->GetScreenExtentsHeight(), 960.0f);
  EXPECT_TRUE(Events().empty());
  engine.Step(1);  // under one fixed step
  EXPECT_TRUE(Events().empty());
  // Five frames after the call in all, enough for three fixed steps; the log was still empty after
  // the first.
  engine.Step(4);
  EXPECT_EQ(Events(), Strings{"WorldMap layout"});
  EXPECT_EQ(tutorial, 1);

  // Another scene name: no root gets it, the tutorial still does.
  WX_SceneManager::CurrentSceneName = "Elsewhere";
  Events().clear();
  om->ChangeOrientation();
  engine.Step(6);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(tutorial, 2);
}

// Portrait and both landscape directions are held as they are; upside-down portrait falls back to
// AutoRotation. The change flag is cleared in all four cases, even where no direction is held.
TEST(Orientation, FixedOrientationHoldsOnlyPortraitAndLandscape) {
  using O = OrientationManager::ScreenOrientation;
  struct Case {
    O device, held;
  };
  for (const Case c : {Case{O::Portrait, O::Portrait}, Case{O::LandscapeLeft, O::LandscapeLeft},
                       Case{O::LandscapeRight, O::LandscapeRight}, Case{O::PortraitUpsideDown, O::AutoRotation}}) {
    OrientationManager::Reset();
    OrientationManager::IsChange = true;
    OrientationManager::DeviceOrientation = c.device;
    OrientationManager::FixedOrientation();
    EXPECT_EQ(OrientationManager::ScreenOrientationSetting, c.held);
    EXPECT_FALSE(OrientationManager::IsChange);
  }
  OrientationManager::Reset();
  EXPECT_TRUE(OrientationManager::IsPortrait());
}

namespace {
class Manager : public Singleton<Manager> {};
}  // namespace

TEST_F(FrameTest, SingletonFindsOrCreatesOneInstance) {
  // Forgets an instance cached by an earlier test, whose engine objects are gone while the static
  // lives on.
  Singleton<Manager>::Reset();
  Manager* made = Manager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "(Singleton) " + Manager::TypeName());
  EXPECT_NE(Manager::TypeName().find("Manager"), std::string::npos);
  EXPECT_EQ(Manager::Instance(), made);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<Manager>().size(), 1u);

  // A destroyed instance counts as gone: the next use resolves again.
  engine::GameObject::Destroy(made->gameObject());
  // Runs a frame so the destruction is complete before the replacement is made. Instance must then
  // find the object already in the scene rather than create another.
  engine.Step();
  auto* inScene = engine::GameObject::Create("InScene")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), inScene);
  Singleton<Manager>::Reset();
}

// The duplicate is reported at the first lookup only, as the second call returns the remembered
// instance without searching again. The extra object is left alive, so removing it is up to
// whoever made it.
TEST_F(FrameTest, SingletonWithTwoInstancesLogsOnceAndKeepsTheFirst) {
  Singleton<Manager>::Reset();
  engine::test::LogCapture log;
  auto* first = engine::GameObject::Create("First")->AddComponent<Manager>();
  auto* second = engine::GameObject::Create("Second")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(Manager::Instance(), first);
  int errors = 0;
  for (auto& l : log.Lines())
    if (l.find("[Singleton] Something went really wrong  - there should never be more than 1 singleton!") !=
        std::string::npos)
      ++errors;
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(second->IsDestroyed());
  Singleton<Manager>::Reset();
}

// Each setter is checked on a vector whose other axes hold distinct values, so an axis overwritten
// by mistake shows. The search part uses a tree where T holds Child and the inactive Hidden, and
// Child holds Deep.
TEST_F(FrameTest, TransformExtensionsChangeOnlyTheirAxesAndSearchChildren) {
  auto* t = engine::GameObject::Create("T");
  t->SetLocalPosition({1, 2, 5});
  TransformExtensions::SetLocalPosXY(t, 3, 4);
  EXPECT_EQ(t->localPosition(), (engine::Vec3{3, 4, 5}));
  TransformExtensions::AddLocalPosX(t, 2);
  EXPECT_EQ(t->localPosition(), (engine::Vec3{5, 4, 5}));
  TransformExtensions::SetlocalScaleY(t, 2);
  EXPECT_EQ(t->localScale(), (engine::Vec3{1, 2, 1}));

  auto* child = engine::GameObject::Create("Child", t);
  auto* hidden = engine::GameObject::Create("Hidden", t);
  auto* deep = engine::GameObject::Create("Deep", child);
  child->SetTag("Gem");
  deep->SetTag("Gem");
  hidden->SetTag("Gem");
  hidden->SetActive(false);
  t->SetTag("Gem");
  // This one sets the world position, unlike the local setters above. Child's y reads 4 because it
  // sits at its parent's origin.
  TransformExtensions::SetPosX(child, 40);
  EXPECT_FLOAT_EQ(child->position().x, 40);
  EXPECT_FLOAT_EQ(child->position().y, 4);

  // The search by name starts with the object itself, reaches grandchildren and skips inactive
  // objects.
  EXPECT_EQ(TransformExtensions::FindInAllChildren(t, "T"), t);
  EXPECT_EQ(TransformExtensions::FindInAllChildren(t, "Deep"), deep);
  EXPECT_EQ(TransformExtensions::FindInAllChildren(t, "Hidden"), nullptr);
  // Unlike the name search, the tag search leaves out the object it starts from: T carries "Gem"
  // too but is not returned. Parents come before their children in the list.
  EXPECT_EQ(TransformExtensions::FindChildByTag(t, "Gem"), child);
  EXPECT_EQ(TransformExtensions::FindChildrenByTag(t, "Gem"), (std::vector<engine::GameObject*>{child, deep}));
  engine::test::LogCapture log;
  EXPECT_EQ(TransformExtensions::FindChildByTag(t, "Ruby"), nullptr);
  EXPECT_TRUE(log.Contains("Tag Ruby not found in any children of T"));

  // With false as the last argument inactive objects keep their tag, so Hidden stays "Gem".
  TransformExtensions::SetTagOnAll(t, "Plain", false);
  EXPECT_EQ(deep->tag(), "Plain");
  EXPECT_EQ(hidden->tag(), "Gem");
}

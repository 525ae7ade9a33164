/*
 * Tests small components that dress the scenes: text refresh, version labels, position resets
 * after layout changes, and the pressed look of buttons. Most tests build a few objects by hand,
 * step the engine and read positions, sprite names or texts back. A TextMesh keeps its text apart
 * from the text it was last built with, and several checks rest on that difference. The button
 * tests send pointer events, which take effect in the next stepped frame. The last test boots the
 * real title and looks at it through a probe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameFixture.h"
#include "app/ui/ButtonPressedLook.h"
#include "app/scenes/Depth_1_Controller.h"
#include "app/ui/GamePlay.h"
#include "app/scenes/Lock_Position.h"
#include "app/start/VersionLabels.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

using engine::GameObject;
using engine::TextMesh;
using engine::Vec3;
using frame_test::FrameTest;
using frame_test::RegisterTestScenes;

namespace {

TextMesh* Text(const std::string& name, GameObject* parent, const std::string& text) {
  return GameObject::Create(name, parent)->AddComponent<TextMesh>(text);
}

class SceneComponents : public FrameTest {
 protected:
  // Puts back the static version text that one of the tests overwrites, so tests that run later
  // don't see "2.3.4".
  ~SceneComponents() override { TextVersion::Reset(); }
};

}  // namespace

// The refresh walks down through all levels and includes inactive objects, but leaves out the
// object it is given. For that one the build count stays the same and the built text stays "title"
// while its text is "title!".
TEST_F(SceneComponents, RefreshRebuildsEveryTextBelowTheObjectButNotItself) {
  GameObject* popup = GameObject::Create("Popup");
  auto* own = popup->AddComponent<TextMesh>("title");
  TextMesh* first = Text("First", popup, "a");
  GameObject* panel = GameObject::Create("Panel", popup);
  TextMesh* deep = Text("Deep", panel, "b");
  TextMesh* hidden = Text("Hidden", popup, "c");
  hidden->gameObject()->SetActive(false);
  engine.Step();

  // Texts changed while switched off or before the frame ends are drawn stale
  // until something rebuilds them.
  for (TextMesh* t : {own, first, deep, hidden}) t->SetText(t->text() + "!");
  const int ownBuilds = own->buildCount();
  GamePlay::RefreshAllSceneText(popup);
  EXPECT_EQ(own->buildCount(), ownBuilds);
  EXPECT_EQ(own->builtText(), "title");
  for (TextMesh* t : {first, deep, hidden}) EXPECT_EQ(t->builtText(), t->text()) << t->gameObject()->name();

  // Leaves and nothing at all are fine.
  const int leafBuilds = deep->buildCount();
  // A leaf has nothing below it, so its own count must not move; null is accepted and does
  // nothing.
  GamePlay::RefreshAllSceneText(deep->gameObject());
  GamePlay::RefreshAllSceneText(nullptr);
  EXPECT_EQ(deep->buildCount(), leafBuilds);
}

// The labels are empty when created and get their text during the first step. AppVersion writes to
// the TextMesh it is pointed at, whereas TextVersion writes to the one on its own object.
TEST_F(SceneComponents, VersionLabelsWriteTheirVersionsAtTheFirstFrame) {
  GameObject* app = GameObject::Create("AppVersion");
  auto* version = app->AddComponent<AppVersion>();
  version->VersionText = Text("VersionText", app, "");
  GameObject* build = GameObject::Create("TextVersion");
  auto* label = build->AddComponent<engine::TextMesh>("");
  build->AddComponent<TextVersion>();
  TextVersion::ApplicationVersion = "2.3.4";
  // Without their text the components only log.
  GameObject::Create("Bare")->AddComponent<AppVersion>();
  GameObject::Create("BareBuild")->AddComponent<TextVersion>();
  engine.Step();
  EXPECT_EQ(version->VersionText->builtText(), "v 1.8.2.0");
  EXPECT_EQ(label->text(), "2.3.4");
}

// The component brings its object to world x 0 and keeps y and z. Board starts at 30 + 50 = 80;
// Loose has the same component, but its parent Map has no parent, so it stays at 50. Every layout
// message restarts the half-second wait, so a burst of messages ends in one move.
TEST_F(SceneComponents, LockPositionMovesHalfASecondAfterTheLastLayoutMessage) {
  GameObject* map = GameObject::Create("Map");
  GameObject* strip = GameObject::Create("Strip", map);
  strip->SetLocalPosition({30, 0, 0});
  GameObject* board = GameObject::Create("Board", strip);
  board->SetLocalPosition({50, 7, 2});
  auto* lock = board->AddComponent<Lock_Position>();
  GameObject* loose = GameObject::Create("Loose", map);
  loose->SetLocalPosition({50, 7, 2});
  loose->AddComponent<Lock_Position>();

  // Switched on: moved half a second later; only an object with a grandparent.
  engine.RunSeconds(0.55f);
  EXPECT_EQ(board->position(), (Vec3{0, 7, 2}));
  EXPECT_EQ(loose->position(), (Vec3{50, 7, 2}));

  // Back to world x 80, so that a further move can be seen.
  board->SetLocalPosition({50, 7, 2});
  EXPECT_TRUE(engine::SendMessage(board, "BroadcastMessage_ChangeOrientation"));
  engine.RunSeconds(0.3f);
  lock->BroadcastMessage_ChangeOrientation();
  engine.RunSeconds(0.4f);  // 0.7 s after the first message, 0.4 s after the second
  EXPECT_EQ(board->position().x, 80);
  // Now 0.55 s after the second message, past the half second.
  engine.RunSeconds(0.15f);
  EXPECT_EQ(board->position(), (Vec3{0, 7, 2}));
  // One move only: nothing is left running to move it again.
  board->SetLocalPosition({50, 7, 2});
  engine.RunSeconds(1);
  EXPECT_EQ(board->position().x, 80);
}

TEST_F(SceneComponents, DepthLayerGoesBackToTheOriginAtDesignScale) {
  GameObject* layer = GameObject::Create("Depth_1");
  layer->SetLocalPosition({12, -40, 3});
  layer->SetLocalScale({1.68f, 1.68f, 1.68f});
  // No frame is stepped afterwards: the message resets position and scale before SendMessage
  // returns.
  EXPECT_TRUE(engine::SendMessage(layer->AddComponent<Depth_1_Controller>()->gameObject(),
                                  "BroadcastMessage_ChangeOrientation"));
  EXPECT_EQ(layer->localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(layer->localScale(), (Vec3{1, 1, 1}));
}

// Pressing changes only the look; the button acts on release. The label hangs below the button and
// moves with the face by the 6 units given to Apply, then returns to its exact resting place.
TEST_F(SceneComponents, HeldButtonShowsItsPressedArtAndStillEntersOnRelease) {
  RegisterTestScenes();
  WX_SceneManager* m = MakeSceneManager();
  engine.Step();
  // Waits out the manager's own first move, so that a later change of state or cover can only come
  // from the button.
  ASSERT_TRUE(engine.StepUntil([m] { return !m->IsLoading(); }));
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::None;

  GameObject* guest = WX_StartUp::MakeButton(nullptr, "BT_Guest", "ui/Button_Long", "PLAY AS GUEST", 24, {280, 88});
  guest->SetLocalPosition({0, -325, -1});
  auto* clickable = ButtonPressedLook::Apply(guest, "ui/Button_Long", 6);
  guest->AddComponent<BT_Guest>();
  auto* sprite = guest->GetComponent<engine::Sprite>();
  GameObject* label = guest->children().front();
  const Vec3 rest = label->localPosition();
  const Vec3 down{rest.x, rest.y - 6, rest.z};
  // Switched off here so that the last check, which finds the cover on, proves that the release
  // started a move.
  m->HideLoading_Force();

  engine.PointerDown({0, -325});
  engine.Step();
  EXPECT_TRUE(clickable->pressed());
  EXPECT_EQ(sprite->FullName(), "ui/Button_Long_Pressed");
  EXPECT_EQ(label->localPosition(), down);
  engine.Step();  // held: the face stays down, once
  EXPECT_EQ(label->localPosition(), down);
  EXPECT_EQ(SyncManager::CurrentGameState, SyncManager::DefCurrentGameState::None);

  engine.PointerUp({0, -325});
  engine.Step();
  EXPECT_EQ(sprite->FullName(), "ui/Button_Long");
  EXPECT_EQ(label->localPosition(), rest);
  EXPECT_EQ(SyncManager::CurrentGameState, SyncManager::DefCurrentGameState::Guest);
  EXPECT_TRUE(m->UI_Loading->activeSelf());
}

// Being switched off has to undo the press at once, since a disabled button gets no more frames in
// which to notice a release. The icon drops from 4 to 0 while held and is back at 4 straight after
// SetActive(false). The pointer is never lifted, yet switching the button on again must not press
// it.
TEST_F(SceneComponents, ButtonSwitchedOffWhileHeldComesBackUp) {
  engine.Step();
  GameObject* setting = WX_StartUp::MakeButton(nullptr, "BT_Setting", "ui/Button_Round", "", 0, {80, 80});
  GameObject* icon = GameObject::Create("Img", setting);
  icon->SetLocalPosition({0, 4, -0.1f});
  ButtonPressedLook::Apply(setting, "ui/Button_Round", 4);
  auto* sprite = setting->GetComponent<engine::Sprite>();
  engine.PointerDown({0, 0});
  engine.Step();
  ASSERT_EQ(icon->localPosition().y, 0);
  setting->SetActive(false);
  EXPECT_EQ(sprite->FullName(), "ui/Button_Round");
  EXPECT_EQ(icon->localPosition().y, 4);
  setting->SetActive(true);
  engine.Step();
  EXPECT_EQ(icon->localPosition().y, 4);
}

// Looks at the title at the end of its first frame, before the map replaces it.
class TitleProbe : public engine::Component {
 public:
  // Findings are added in a fixed order, and a missing object adds nothing, so an absent label or
  // button shows up as a shorter list in the comparison.
  static inline std::vector<std::string> seen;
  void LateUpdate() override {
    if (done_) return;
    done_ = true;
    if (auto* t = GameObject::Find("VersionText")) seen.push_back(t->GetComponent<TextMesh>()->builtText());
    if (auto* t = GameObject::Find("TextVersion")) seen.push_back(t->GetComponent<engine::TextMesh>()->text());
    // (The social button is switched off in guest play.)
    for (const char* name : {"BT_Guest", "BT_Setting"}) {
      GameObject* b = GameObject::Find(name);
      if (b && b->GetComponent<engine::Clickable>() && b->GetComponent<ButtonPressedLook>())
        seen.push_back(std::string(name) + " pressable");
    }
  }

 private:
  bool done_ = false;
};

// The probe has to be registered before Start, because the title is looked at during that call and
// is later replaced. Both buttons must carry a Clickable and the pressed look to be listed.
TEST_F(SceneComponents, TitleCarriesBothVersionsAndPressableButtons) {
  RegisterTestScenes();
  WX_StartUp::Install();
  WX_StartUp::AddPersistentObject([](GameObject* root) { GameObject::Create("Probe", root)->AddComponent<TitleProbe>(); });
  TitleProbe::seen.clear();
  engine.Start();
  EXPECT_EQ(TitleProbe::seen, (std::vector<std::string>{"v " + StaticSet::AppVer4Digit, TextVersion::ApplicationVersion,
                                                        "BT_Guest pressable", "BT_Setting pressable"}));
}

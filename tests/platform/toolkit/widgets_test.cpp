// Sprites, labels, screen anchors and clickable items in a headless scene.
#include <algorithm>

#include "ToolkitFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/SceneManager.h"
#include "platform/toolkit/ToolkitDemo.h"
#include "platform/toolkit/Clickable.h"
#include "platform/core/draw/ClipRect.h"
#include "platform/toolkit/ScreenAnchor.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/Sprite.h"
#include "platform/core/Engine.h"
#include "platform/toolkit/TextMesh.h"
#include "platform/toolkit/ui/Button.h"

using namespace engine;

namespace {

class WidgetsTest : public toolkit_test::ToolkitTest {};

const DrawCommand* FindSprite(const std::vector<DrawCommand>& cmds, const std::string& name) {
  auto it = std::find_if(cmds.begin(), cmds.end(), [&](const DrawCommand& c) { return c.sprite == name; });
  return it == cmds.end() ? nullptr : &*it;
}

// A popup-like scene: a sliced panel, an anchored title and a button on it.
struct PopupScene {
  Sprite* panel;
  TextMesh* title;
  ui::Button* button;
  int clicks = 0;

  PopupScene() {
    GameObject* p = GameObject::Create("Panel");
    p->SetLocalPosition({0, 0, 10});
    panel = p->AddComponent<Sprite>("ui/Popup_Panel", Vec2{400, 300});
    panel->SetBorders({40, 40, 40, 40});
    GameObject* t = GameObject::Create("Title");
    t->AddComponent<ScreenAnchor>(Anchor::UpperCenter, Vec2{0, -60});
    title = t->AddComponent<TextMesh>("Hello", 32);
    GameObject* b = GameObject::Create("BT_OK", p);
    b->SetLocalPosition({0, -80, -1});
    b->AddComponent<Sprite>("ui/Button_Long", Vec2{240, 88});
    button = b->AddComponent<ui::Button>();
    button->SetPressedSprite("ui/Button_Long_Pressed");
    button->AddListener([this] { ++clicks; });
  }
};

TEST_F(WidgetsTest, SlicedPanelAndAnchoredLabelDraw) {
  PopupScene s;
  const auto& cmds = LastDraw();
  const DrawCommand* panel = FindSprite(cmds, "ui/Popup_Panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->kind, DrawCommand::Kind::Sliced);
  EXPECT_EQ(panel->size, (Vec2{400, 300}));
  EXPECT_EQ(panel->borderL, 40);
  EXPECT_EQ(panel->borderB, 40);
  auto text = std::find_if(cmds.begin(), cmds.end(), [](const DrawCommand& c) { return c.text == "Hello"; });
  ASSERT_NE(text, cmds.end());
  EXPECT_FLOAT_EQ(text->center.y, 480 - 60);
  EXPECT_FLOAT_EQ(text->center.x, 0);
}

// A left-aligned label draws from its left edge: anchored on that side it
// starts at its object (the corner labels), centred it straddles it.
TEST_F(WidgetsTest, AlignedLabelsSitByTheirAnchor) {
  struct Case {
    const char* text;
    TextAlign align;
    Anchor anchor;
    float at, drawnAt;
  };
  const float w = 5 * 14 * 0.6f;  // the test renderer's width of five letters at 14
  const Case cases[] = {{"L.1.0", TextAlign::Left, Anchor::MiddleLeft, -300, -300},
                        {"R.1.0", TextAlign::Right, Anchor::MiddleRight, 300, 300},
                        {"C.1.0", TextAlign::Left, Anchor::MiddleCenter, 0, -w / 2},
                        {"D.1.0", TextAlign::Center, Anchor::MiddleLeft, 0, w / 2}};
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create(c.text);
    o->SetLocalPosition({c.at, -460, 0});
    auto* t = o->AddComponent<TextMesh>(c.text, 14);
    t->SetAlign(c.align);
    t->SetAnchor(c.anchor);
  }
  const auto& cmds = LastDraw();
  for (const Case& c : cases) {
    auto d = std::find_if(cmds.begin(), cmds.end(), [&](const DrawCommand& k) { return k.text == c.text; });
    ASSERT_NE(d, cmds.end()) << c.text;
    EXPECT_EQ(d->align, c.align) << c.text;
    EXPECT_FLOAT_EQ(d->center.x, c.drawnAt) << c.text;
    EXPECT_FLOAT_EQ(d->center.y, -460) << c.text;
  }
}

TEST_F(WidgetsTest, ClickReachesOnlyTheTopmostEnabledItemUnderThePointer) {
  PopupScene s;
  Frames(1);
  // Pressed look while held, released look after.
  Press({0, -80});
  EXPECT_EQ(s.button->targetSprite()->spriteName(), "Button_Long_Pressed");
  Release({0, -80});
  EXPECT_EQ(s.button->targetSprite()->spriteName(), "Button_Long");
  EXPECT_EQ(s.clicks, 1);

  Tap({0, 200});  // beside the button
  Press({0, -80});
  Release({0, 200});  // let go elsewhere
  EXPECT_EQ(s.clicks, 1);

  // A second item in front of the button takes the press.
  GameObject* cover = GameObject::Create("Cover");
  cover->SetLocalPosition({0, -80, -5});
  cover->AddComponent<BoxCollider>(Vec2{300, 120});
  auto* top = cover->AddComponent<Clickable>();
  int topClicks = 0;
  top->AddListener([&] { ++topClicks; });
  Tap({0, -80});
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(s.clicks, 1);

  GameObject::Destroy(cover);
  s.button->SetInteractable(false);
  Tap({0, -80});
  EXPECT_EQ(s.clicks, 1);
  s.button->SetInteractable(true);
  Tap({0, -80});
  EXPECT_EQ(s.clicks, 2);
}

class Receiver : public Component {
 public:
  int got = 0;
  void Hit() { ++got; }
  WX_MESSAGES(Receiver, {"Hit", &Receiver::Hit})
};

TEST_F(WidgetsTest, ClickSendsTheMethodToATargetWiredAtRunTime) {
  GameObject* target = GameObject::Create("TutorialChecker");
  auto* r = target->AddComponent<Receiver>();
  GameObject* b = GameObject::Create("Button");
  b->AddComponent<BoxCollider>(Vec2{100, 100});
  auto* c = b->AddComponent<Clickable>();
  c->SetMessageTarget(GameObject::Find("TutorialChecker"), "Hit");
  Tap({0, 0});
  EXPECT_EQ(r->got, 1);
}

TEST_F(WidgetsTest, ButtonStreamSubscriptionEndsWithItsOwner) {
  GameObject* b = GameObject::Create("Button");
  b->AddComponent<BoxCollider>(Vec2{100, 100});
  auto* button = b->AddComponent<ui::Button>();
  GameObject* ownerObj = GameObject::Create("Owner");
  auto* owner = ownerObj->AddComponent<Receiver>();
  int heard = 0;
  button->Subscribe([&] { ++heard; }, owner);
  Tap({0, 0});
  GameObject::Destroy(ownerObj);
  Frames(1);
  Tap({0, 0});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(button->clickCount(), 2);
}

TEST_F(WidgetsTest, LowerCentreAnchorPutsTheImageAboveItsPosition) {
  GameObject* piece = GameObject::Create("Jubbet");
  piece->SetLocalPosition({88, 176, 0});
  GameObject* img = GameObject::Create("Img_Jubbet", piece);
  img->SetLocalPosition({0, -39, -1});
  img->AddComponent<Sprite>("pieces/Jubbet_Red", Vec2{80, 84}, Anchor::LowerCenter);
  piece->SetLocalScale({1, 0.5f, 1});  // squashed from its feet
  const DrawCommand* d = FindSprite(LastDraw(), "pieces/Jubbet_Red");
  ASSERT_TRUE(d);
  EXPECT_FLOAT_EQ(d->center.x, 88);
  EXPECT_FLOAT_EQ(d->center.y, 176 + (-39 + 42) * 0.5f);
  EXPECT_FLOAT_EQ(d->size.y, 42);
  EXPECT_FLOAT_EQ(d->z, -1);
}

TEST_F(WidgetsTest, ScreenAnchorFollowsEdgesOffsetAndSafeArea) {
  struct Case {
    Anchor side;
    Vec2 offset;
    Vec2 expect;
  };
  const Case cases[] = {
      {Anchor::UpperLeft, {0, 0}, {-320, 480}},
      {Anchor::LowerRight, {-10, 20}, {310, -460}},
      {Anchor::MiddleCenter, {0, 320}, {0, 320}},
      {Anchor::MiddleLeft, {5, 0}, {-315, 0}},
  };
  GameObject* o = GameObject::Create("Anchored");
  auto* a = o->AddComponent<ScreenAnchor>();
  for (const Case& c : cases) {
    a->SetSide(c.side);
    a->SetOffset(c.offset);
    EXPECT_NEAR(o->position().x, c.expect.x, 1e-3) << int(c.side);
    EXPECT_NEAR(o->position().y, c.expect.y, 1e-3) << int(c.side);
  }
  // A tall phone: 1125x2436 letterboxes the design screen with 374 px bars
  // above and below, so a 132 px notch stays inside the bar.
  Screen::SetSize(1125, 2436);
  Screen::SetSafeArea({0, 102, 1125, 2202});
  a->SetSide(Anchor::UpperCenter);
  a->SetOffset({0, 0});
  a->SetUseSafeArea(true);
  EXPECT_NEAR(o->position().y, 480, 1e-3);
  // 1125x2000 leaves bars of 156.25 px; a 200 px inset cuts 43.75 px (25 design px) off.
  Screen::SetSize(1125, 2000);
  Screen::SetSafeArea({0, 0, 1125, 1800});
  a->Apply();
  EXPECT_NEAR(o->position().y, 480 - 43.75f * 640 / 1125, 1e-2);
  a->SetUseSafeArea(false);
  EXPECT_NEAR(o->position().y, 480, 1e-3);
}

TEST_F(WidgetsTest, TextMeshShowsNewTextOnlyAfterARebuild) {
  GameObject* root = GameObject::Create("Popup");
  auto* own = root->AddComponent<TextMesh>("root");
  GameObject* a = GameObject::Create("A", root);
  auto* ta = a->AddComponent<TextMesh>("one");
  GameObject* hidden = GameObject::Create("Hidden", a);
  auto* th = hidden->AddComponent<TextMesh>("two");
  hidden->SetActive(false);
  Frames(1);

  ta->SetText("uno");
  th->SetText("dos");
  EXPECT_TRUE(ta->dirty());
  EXPECT_EQ(ta->builtText(), "one");
  int ownBuilds = own->buildCount();
  EXPECT_EQ(TextMesh::RebuildAllUnder(root), 2);  // the root itself is left out
  EXPECT_EQ(ta->builtText(), "uno");
  EXPECT_EQ(th->builtText(), "dos");  // inactive labels too
  EXPECT_EQ(own->buildCount(), ownBuilds);

  // A label nobody commits catches up before the next draw.
  ta->SetText("eins");
  const auto& cmds = LastDraw();
  EXPECT_TRUE(std::any_of(cmds.begin(), cmds.end(), [](const DrawCommand& c) { return c.text == "eins"; }));
}

// A name cut to a row's room: one line, whole characters, "…" at the end,
// never wider than the room; one that fits is left as it is.
TEST_F(WidgetsTest, FittedTextIsOneLineCutToTheRoomWithAnEllipsis) {
  auto* label = GameObject::Create("Name")->AddComponent<TextMesh>("", 10);
  auto width = [](const std::string& t) { return Engine::GetRenderer().MeasureText(t, "", 10, 0).x; };
  struct Case {
    std::string text;
    float room;
    std::string shown;
  };
  // The headless renderer measures 6 units a byte at size 10; "…" is three bytes.
  const Case cases[] = {
      {"Ann", 60, "Ann"},
      {"Ann\nMarlow", 600, "Ann Marlow"},
      {"Maximiliana Wolkenstein", 80, "Maximilian\u2026"},
      {"Robin Quill", 54, "Robin\u2026"},  // no space before the cut
      {"\u738B\u5C0F\u660E\u738B", 55, "\u738B\u5C0F\u2026"},
      {"Bo", 1, "B\u2026"},  // at least one character, even when none fits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    label->SetTextFitted(c.text, c.room);
    EXPECT_EQ(label->text(), c.shown);
    if (c.room > 1) {
      EXPECT_LE(width(label->text()), c.room);
    }
  }
  EXPECT_EQ(label->Fitted("Wolkenstein", 31), "Wo\u2026");
}

TEST_F(WidgetsTest, DemoSceneCountsClicks) {
  RegisterToolkitDemo();
  ASSERT_TRUE(SceneManager::LoadNow("ToolkitDemo"));
  Frames(2);
  GameObject* label = GameObject::Find("BT_Count")->FindChild("Label");
  Vec3 at = GameObject::Find("BT_Count")->position();
  Tap({at.x, at.y});
  Tap({at.x, at.y});
  EXPECT_EQ(label->GetComponent<TextMesh>()->text(), "Clicks: 2");
}

}  // namespace

// Clips cut what their object and everything under it draws, nested ones
// intersect, and a clip that moves or switches off is followed next frame.
TEST_F(WidgetsTest, ClipsCutTheirTreeOnly) {
  GameObject* outer = GameObject::Create("Outer");
  outer->AddComponent<ClipRect>(Vec2{200, 200});
  outer->AddComponent<Sprite>("t/outer", Vec2{10, 10});
  GameObject::Create("A", outer)->AddComponent<Sprite>("t/a", Vec2{10, 10});
  GameObject* inner = GameObject::Create("Inner", outer);
  auto* innerClip = inner->AddComponent<ClipRect>(Vec2{100, 100}, Vec2{50, 0});
  inner->AddComponent<Sprite>("t/inner", Vec2{10, 10});
  GameObject::Create("B", inner)->AddComponent<Sprite>("t/b", Vec2{10, 10});
  GameObject::Create("C", outer)->AddComponent<Sprite>("t/c", Vec2{10, 10});
  GameObject* free = GameObject::Create("Free");
  GameObject::Create("D", free)->AddComponent<Sprite>("t/d", Vec2{10, 10});

  const Rect outerBox{{0, 0}, {200, 200}}, both{{50, 0}, {100, 100}};
  auto clipOf = [&](const std::string& name) {
    const DrawCommand* c = FindSprite(LastDraw(), name);
    EXPECT_TRUE(c) << name;
    return c ? c->clip : std::optional<Rect>{Rect{{-1, -1}, {-1, -1}}};
  };
  EXPECT_EQ(clipOf("t/outer"), outerBox);
  EXPECT_EQ(clipOf("t/a"), outerBox);
  EXPECT_EQ(clipOf("t/inner"), both);
  EXPECT_EQ(clipOf("t/b"), both);
  EXPECT_EQ(clipOf("t/c"), outerBox) << "a sibling of the inner clip after its child";
  EXPECT_EQ(clipOf("t/d"), std::nullopt);

  outer->SetLocalPosition({120, 0, 0});
  EXPECT_EQ(clipOf("t/a"), (Rect{{120, 0}, {200, 200}}));
  EXPECT_EQ(clipOf("t/b"), (Rect{{170, 0}, {100, 100}}));
  innerClip->SetEnabled(false);
  EXPECT_EQ(clipOf("t/b"), (Rect{{120, 0}, {200, 200}}));
}

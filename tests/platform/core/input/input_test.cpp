/*
 * Checks which object lies under the pointer and what it is told about presses, releases and
 * clicks. Pointer and key events queued on the headless engine take effect in its next frame,
 * where picking chooses a collider by depth, tree order and clipping, and the callbacks of the
 * object hit write to a shared log. Tests that compare that log must clear it first, since it
 * outlives each test. Input scripts take the same path: text is parsed into events with frame
 * numbers, which are then installed and arrive as their frames run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/draw/ClipRect.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/input/Input.h"
#include "platform/core/input/InputScript.h"

using namespace engine;

namespace {

// Shared by the tests of this file and written by the button callbacks in the order they are
// called.
std::vector<std::string> gLog;

// Logs each pointer callback as the object's name and the event, so one list shows both who was
// told and in what order.
struct Button : Component {
  void OnPointerDown() override { gLog.push_back(gameObject()->name() + " down"); }
  void OnPointerUp() override { gLog.push_back(gameObject()->name() + " up"); }
  void OnClick() override { gLog.push_back(gameObject()->name() + " click"); }
};

// The size is the full width and height around the object's position: {100, 100} reaches 50 units
// each way. Without a parent the object becomes a root.
GameObject* MakeButton(const char* name, Vec3 pos, Vec2 size = {100, 100}, GameObject* parent = nullptr) {
  GameObject* o = GameObject::Create(name, parent);
  o->SetLocalPosition(pos);
  o->AddComponent<BoxCollider>(size);
  o->AddComponent<Button>();
  return o;
}

TEST(Pick, NearestDepthWinsAndLaterInTreeBreaksTies) {
  test::HeadlessEngine eng;
  GameObject* back = MakeButton("Back", {0, 0, 0});
  GameObject* frontA = MakeButton("FrontA", {0, 0, -5});
  GameObject* frontB = MakeButton("FrontB", {20, 0, -5});
  // This and the inert button below are nearer than both front ones, so either would win the picks
  // if an inactive object or an unclickable collider counted.
  GameObject* hidden = MakeButton("Hidden", {0, 0, -50});
  hidden->SetActive(false);
  GameObject* inert = MakeButton("Inert", {0, 0, -40});
  inert->GetComponent<BoxCollider>()->SetClickable(false);
  // At z -4000 it lies behind the camera at z -1000, so its smaller z must not make it the
  // nearest.
  GameObject* tooFar = MakeButton("TooFar", {0, 0, -4000});
  (void)back;
  (void)frontA;
  (void)tooFar;
  // FrontA covers x -50 to 50 and FrontB -30 to 70, both at z -5. At x 10 they tie, and the later
  // one in the tree wins.
  EXPECT_EQ(Input::Pick({10, 10})->gameObject(), frontB);
  // x -45 is left of FrontB's edge at -30, so only FrontA and the farther Back are hit.
  EXPECT_EQ(Input::Pick({-45, 0})->gameObject(), frontA);
  // The built-in camera stands at z -1000: FrontA is 995 away.
  EXPECT_EQ(Input::Pick({-45, 0}, 900), nullptr);
  EXPECT_EQ(Input::Pick({300, 300}), nullptr);
  // The box follows parent scale and the collider's own centre.
  GameObject* parent = GameObject::Create("Big");
  parent->SetLocalScale({4, 4, 1});
  GameObject* child = MakeButton("Child", {100, 0, -10}, {20, 20}, parent);
  child->GetComponent<BoxCollider>()->SetCenter({5, 0, 0});
  // The child sits at 100 * 4 = 400, its centre is shifted by 5 * 4 = 20, and its half width is 10
  // * 4 = 40. The right edge is therefore at 460: 459 hits and 461 misses.
  EXPECT_EQ(Input::Pick({400 + 20 + 39, 0})->gameObject(), child);
  EXPECT_EQ(Input::Pick({400 + 20 + 41, 0}), nullptr);
}

// Picking goes through the colliders there are, not the tree: the tie still
// goes by tree order, not by which collider was made last, and a collider
// gone, switched off or on its way out is never picked.
TEST(Pick, TreeOrderNotCreationOrderBreaksTies) {
  test::HeadlessEngine eng;
  eng.Start();
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  // Made before the others but placed under the second root, so it comes last in the tree and
  // should win the tie at z -5.
  GameObject* late = MakeButton("InSecond", {0, 0, -5}, {100, 100}, second);
  GameObject* early = MakeButton("InFirst", {0, 0, -5}, {100, 100}, first);
  // Its local z of 0 under a parent at -5 gives world z -5, so it ties with its parent, and the
  // child comes later in the tree.
  GameObject* deep = MakeButton("UnderInFirst", {0, 0, 0}, {100, 100}, early);
  EXPECT_EQ(Input::Pick({0, 0})->gameObject(), late);
  GameObject::Destroy(late);
  EXPECT_EQ(Input::Pick({0, 0})->gameObject(), deep) << "a destroyed object's collider counts as gone at once";
  eng.Step();
  // Only the collider goes off; the object stays active, and the pick falls through to its parent.
  deep->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Input::Pick({0, 0})->gameObject(), early);
  first->SetActive(false);
  EXPECT_EQ(Input::Pick({0, 0}), nullptr);
  first->SetActive(true);
  // These lie behind at z 50, so they are found only once the nearer colliders are gone.
  for (int i = 0; i < 5; ++i) MakeButton("Far", {0, 0, 50});
  // Takes its child with it, so two colliders leave together while the ones added after them stay.
  GameObject::Destroy(early);
  eng.Step();
  EXPECT_EQ(Input::Pick({0, 0})->gameObject()->name(), "Far") << "the colliders left after a destroy are all found";
}

// A list's rows scrolled out of its clip keep their colliders but are not
// there to be touched: the button that shows at that point takes the tap, and
// a row half out of view answers only on its shown half.
std::string PickedAt(Vec2 p) {
  BoxCollider* c = Input::Pick(p);
  // A miss becomes an empty string, so hits and misses can be compared in the same way.
  return c ? c->gameObject()->name() : "";
}

TEST(Pick, NothingOutsideItsClipIsPicked) {
  test::HeadlessEngine eng;
  eng.Start();
  GameObject* list = GameObject::Create("List");
  // The clip is centred on the list, so it shows x and y from -100 to 100.
  list->AddComponent<ClipRect>(Vec2{200, 200});
  GameObject* content = GameObject::Create("Content", list);
  GameObject* send = MakeButton("Send", {0, 300, -5});
  // At z -10 it is nearer than Send at -5 and covers the same spot, so it would take the tap if
  // the clip were not looked at.
  GameObject* below = MakeButton("RowBelow", {0, 300, -10}, {100, 100}, content);
  // Spans y 50 to 150 while the clip ends at 100: a tap at 80 lands on it and one at 120 does not.
  GameObject* edge = MakeButton("RowAtEdge", {0, 100, -10}, {100, 100}, content);
  (void)below;
  EXPECT_EQ(PickedAt({0, 300}), send->name());
  EXPECT_EQ(PickedAt({0, 80}), edge->name());
  EXPECT_EQ(PickedAt({0, 120}), "");
  // Nested clips cut each other: an inner clip reaching past the outer one
  // does not let its rows be touched there.
  GameObject* inner = GameObject::Create("Inner", content);
  inner->AddComponent<ClipRect>(Vec2{600, 600});
  // Spans x 30 to 130. A point at 120 is inside the inner clip, which reaches 300, but outside the
  // outer one, which ends at 100.
  GameObject* deep = MakeButton("DeepRow", {80, 0, -10}, {100, 100}, inner);
  EXPECT_EQ(PickedAt({90, 0}), deep->name());
  EXPECT_EQ(PickedAt({120, 0}), "");
  // Scrolled into view, the row answers.
  content->SetLocalPosition({0, -300, 0});
  // The content moved down by 300, which brings RowBelow from y 300 to 0 and takes RowAtEdge from
  // 100 to -200, out of the clip.
  EXPECT_EQ(PickedAt({0, 0}), below->name());
  EXPECT_EQ(PickedAt({0, -200}), "");
  list->GetComponent<ClipRect>()->SetEnabled(false);
  EXPECT_EQ(PickedAt({0, -200}), edge->name()) << "a switched-off clip cuts nothing";
}

// Runs each case in a fresh engine, pressing in one frame and releasing in the next. A release
// goes to the object that was pressed, wherever the pointer is by then, and the click follows only
// if both ends hit the same object.
TEST(Pointer, ClickNeedsDownAndUpOnTheSameObject) {
  struct Case {
    const char* what;
    Vec2 down, up;
    bool ui;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"tap", {0, 0}, {5, 5}, true, {"A down", "A up", "A click"}},
      {"dragged off onto B", {0, 0}, {200, 0}, true, {"A down", "A up"}},
      {"dragged off into nothing", {0, 0}, {400, 400}, true, {"A down", "A up"}},
      {"down on nothing", {400, 400}, {0, 0}, true, {}},
      {"interface input off", {0, 0}, {0, 0}, false, {}},
  };
  for (const Case& c : cases) {
    test::HeadlessEngine eng;
    eng.Start();
    MakeButton("A", {0, 0, 0});
    // B covers x 150 to 250, clear of A's -50 to 50, so a drag to x 200 ends on B alone.
    MakeButton("B", {200, 0, 0});
    Input::SetUIEnabled(c.ui);
    gLog.clear();
    eng.PointerDown(c.down);
    eng.Step();
    // Holds for all cases, including a press on nothing and interface input switched off: the
    // pointer's own state does not depend on whether an object is told.
    EXPECT_TRUE(Input::GetPointerDown() && Input::GetPointer()) << c.what;
    eng.PointerMove(c.up);
    eng.PointerUp(c.up);
    eng.Step();
    EXPECT_TRUE(Input::GetPointerUp() && !Input::GetPointer()) << c.what;
    EXPECT_EQ(gLog, c.expected) << c.what;
  }
}

// A popup's button that closes the popup on its click: a press and release
// within one frame must leave the press with the button, so whatever the
// popup covered (a board taking taps in its Update) never gets it.
struct Closer : Component {
  // Must be set before the first click, as the handler uses it without a null check.
  GameObject* popup = nullptr;
  void OnClick() override { popup->SetActive(false); }
};

TEST(Pointer, APressTakenByAButtonStaysItsOwnThoughItsPopupClosesInThatFrame) {
  test::HeadlessEngine eng;
  eng.Start();
  // Reaches 200 units each way and lies behind the Close button, so it is what the popup covers at
  // the centre.
  MakeButton("Board", {0, 0, 0}, {400, 400});
  GameObject* popup = GameObject::Create("Popup");
  GameObject* close = MakeButton("Close", {0, 0, -10}, {100, 100}, popup);
  close->AddComponent<Closer>()->popup = popup;
  eng.TapSameFrame({0, 0});
  EXPECT_FALSE(popup->activeSelf()) << "the click was delivered";
  EXPECT_TRUE(Input::GetPointerDown());
  // The pressed object is remembered from the press itself. Picking again at the same point would
  // give the board, as the next check shows.
  EXPECT_EQ(Input::PointerDownObject(), close);
  EXPECT_EQ(PickedAt({0, 0}), "Board") << "what lies there now";
  eng.Step();
  EXPECT_EQ(Input::PointerDownObject(), nullptr) << "only in the frame it went down";
  eng.TapSameFrame({0, 0});
  EXPECT_EQ(Input::PointerDownObject()->name(), "Board");
  eng.TapSameFrame({300, 300});
  EXPECT_EQ(Input::PointerDownObject(), nullptr) << "down on nothing";
}

TEST(Pointer, PositionIsInWorldUnitsThroughTheCamera) {
  test::HeadlessEngine eng;
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetLocalPosition({1000, 0, -100});
  camObj->AddComponent<Camera>()->SetOrthographicSize(960);  // zoomed out twice
  eng.PointerDown({100, -50});
  eng.Step();
  // One design unit is two world units at this zoom, so the point is 1000 + 100 * 2 = 1200 and -50
  // * 2 = -100, on the plane z 0.
  EXPECT_TRUE(Near(Input::PointerPosition(), {1200, -100, 0}));
  EXPECT_EQ(Camera::Main()->WorldToDesign({1200, -100, 0}), (Vec2{100, -50}));
}

TEST(Keys, KeyDownLastsOneFrame) {
  test::HeadlessEngine eng;
  eng.Start();
  eng.Key("Escape");
  eng.Step();
  EXPECT_TRUE(Input::GetKeyDown("Escape"));
  EXPECT_FALSE(Input::GetKeyDown("Z"));
  eng.Step();
  EXPECT_FALSE(Input::GetKeyDown("Escape"));
}

TEST(InputScriptFormat, ParsesEventsAndNamesTheBadLine) {
  std::vector<ScriptedEvent> ev;
  std::string err;
  ASSERT_TRUE(InputScript::Parse("# a tap\n12 down 0 -100\n13 move 10 -100  # drag\n\n14 up 10.5 -100\n"
                                 "20 key Escape\n21 text  Zoë Brontë \n",
                                 ev, err))
      << err;
  // Five lines give six events, because a key line makes both a key down and a key up. The comment
  // and the blank line give none.
  ASSERT_EQ(ev.size(), 6u);
  EXPECT_EQ(ev[5].event.type, InputEvent::Type::Text);
  // Blanks around the typed text are dropped, while the one between the words is kept.
  EXPECT_EQ(ev[5].event.key, "Zoë Brontë");
  EXPECT_EQ(ev[0].frame, 12);
  EXPECT_EQ(ev[0].event.type, InputEvent::Type::PointerDown);
  EXPECT_EQ(ev[2].event.position, (Vec2{10.5f, -100}));
  EXPECT_EQ(ev[3].event.key, "Escape");
  EXPECT_EQ(ev[4].event.type, InputEvent::Type::KeyUp);

  // Each bad script is paired with a part of the message it must produce, so the rest of the
  // wording may change freely.
  const std::pair<const char*, const char*> bad[] = {
      {"x down 0 0", "line 1"}, {"3 tap 0 0", "unknown event"}, {"1 down 0\n", "needs x and y"},
      {"0 key Escape", "frames start at 1"}, {"5 key", "needs a key name"}, {"5 up 1 2 3", "unexpected"},
      {"5 text  ", "needs the text typed"},
  };
  for (auto [text, why] : bad) {
    EXPECT_FALSE(InputScript::Parse(text, ev, err)) << text;
    EXPECT_NE(err.find(why), std::string::npos) << text << " -> " << err;
  }
}

TEST(InputScriptFormat, EventsArriveInTheirFrame) {
  test::HeadlessEngine eng;
  std::vector<ScriptedEvent> ev;
  std::string err;
  ASSERT_TRUE(InputScript::Parse("1 down 0 0\n3 up 0 0\n", ev, err));
  InputScript::Install(ev);
  // Made before Start, because Start already runs frame 1, in which the press arrives.
  MakeButton("A", {0, 0, 0});
  gLog.clear();
  eng.Start();  // frame 1
  EXPECT_EQ(gLog, (std::vector<std::string>{"A down"}));
  eng.Step();  // frame 2
  // No event is due in frame 2, so the log still holds only the press.
  EXPECT_EQ(gLog.size(), 1u);
  eng.Step();  // frame 3
  EXPECT_EQ(gLog, (std::vector<std::string>{"A down", "A up", "A click"}));
}

}  // namespace

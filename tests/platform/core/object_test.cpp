/*
 * Checks the object tree and its components: the order of callbacks, lookups, world transforms,
 * and what is drawn. Components write their callbacks to a shared log while the headless engine
 * steps frames, and the tests compare the log with the expected order. Switching things on or off
 * takes effect at once, but destroying only hides an object from lookups until the frame ends and
 * it is freed. Drawing is checked through the renderer's last command list and its count of
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/LogCapture.h"
#include "platform/toolkit/Sprite.h"

using namespace engine;

namespace {

// Lives across tests, so each test that reads it clears it first or just before the step it
// measures.
std::vector<std::string> gLog;

// Writes each callback it gets as its id, a colon and the callback's name, in the order the engine
// calls them.
struct Recorder : Component {
  std::string id;
  explicit Recorder(std::string i) : id(std::move(i)) {}
  void Awake() override { gLog.push_back(id + ":Awake"); }
  void OnEnable() override { gLog.push_back(id + ":OnEnable"); }
  void Start() override { gLog.push_back(id + ":Start"); }
  void Update() override { gLog.push_back(id + ":Update"); }
  void LateUpdate() override { gLog.push_back(id + ":LateUpdate"); }
  void OnDisable() override { gLog.push_back(id + ":OnDisable"); }
  void OnDestroy() override { gLog.push_back(id + ":OnDestroy"); }
};

struct Marker : Component {};

using V = std::vector<std::string>;

// One story told in rows: each acts on the objects as the row before left them, so rows can't be
// reordered or run alone.
TEST(Lifecycle, CallbacksOverCreateDeactivateReactivateDestroy) {
  test::HeadlessEngine eng;
  eng.Start();
  GameObject* parent = nullptr;
  GameObject* hidden = nullptr;
  Recorder* rec = nullptr;
  struct Row {
    const char* what;
    std::function<void()> act;
    V expected;
  };
  // Starts come before all updates, and all updates before all late updates, which gives the mixed
  // order of c and h. In the frame that removes c, it gets no update any more, only OnDisable and
  // OnDestroy after h has run.
  std::vector<Row> rows = {
      {"create", [&] {
         parent = GameObject::Create("P");
         rec = GameObject::Create("C", parent)->AddComponent<Recorder>("c");
       }, {"c:Awake", "c:OnEnable"}},
      {"first frame", [&] { eng.Step(); }, {"c:Start", "c:Update", "c:LateUpdate"}},
      {"parent off", [&] { parent->SetActive(false); }, {"c:OnDisable"}},
      {"frame while off", [&] { eng.Step(); }, {}},
      {"parent on", [&] { parent->SetActive(true); }, {"c:OnEnable"}},
      {"frame, no second Start", [&] { eng.Step(); }, {"c:Update", "c:LateUpdate"}},
      {"component disabled", [&] { rec->SetEnabled(false); }, {"c:OnDisable"}},
      {"disabled: no frame calls", [&] { eng.Step(); }, {}},
      {"component enabled", [&] { rec->SetEnabled(true); }, {"c:OnEnable"}},
      {"added to inactive object: Awake only", [&] {
         hidden = GameObject::Create("H");
         // Switched off before the component is added; otherwise OnEnable would follow Awake at
         // once.
         hidden->SetActive(false);
         hidden->AddComponent<Recorder>("h");
       }, {"h:Awake"}},
      {"activated: OnEnable, Start waits for a frame", [&] { hidden->SetActive(true); }, {"h:OnEnable"}},
      {"both run", [&] { eng.Step(); },
       {"h:Start", "c:Update", "h:Update", "c:LateUpdate", "h:LateUpdate"}},
      {"destroy is deferred", [&] { GameObject::Destroy(parent); }, {}},
      {"takes effect at frame end", [&] { eng.Step(); },
       {"h:Update", "h:LateUpdate", "c:OnDisable", "c:OnDestroy"}},
  };
  gLog.clear();
  for (auto& r : rows) {
    // Cleared for each row, so a late callback shows up in the row where it really came.
    gLog.clear();
    r.act();
    EXPECT_EQ(gLog, r.expected) << r.what;
  }
}

TEST(Lifecycle, DestroyedObjectsAreGoneForLookupsAtOnceAndFreedAtFrameEnd) {
  test::HeadlessEngine eng;
  eng.Start();
  GameObject* a = GameObject::Create("A");
  GameObject* child = GameObject::Create("Kid", a);
  auto* m = child->AddComponent<Marker>();
  // Both kinds of reference read as empty from the moment of the destroy, while a raw pointer may
  // be used only until the frame ends.
  ObjectRef ref = child;
  ComponentRef<Marker> cref = m;
  // Only the parent is named; the child and its component go with it, as the lookups below show.
  GameObject::Destroy(a);
  EXPECT_TRUE(a->IsDestroyed());  // raw pointer still valid this frame
  EXPECT_EQ(GameObject::Find("Kid"), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), nullptr);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  eng.Step();
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(Lifecycle, ExceptionInUpdateIsLoggedAndOtherComponentsRun) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  struct Counter : Component {
    int n = 0;
    void Update() override { ++n; }
  };
  test::HeadlessEngine eng;
  test::LogCapture log;
  // Made before the counter, so its exception comes first in each frame and would stop the counter
  // if it were passed on.
  GameObject::Create("T")->AddComponent<Thrower>();
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  eng.Step(3);
  EXPECT_EQ(c->n, 3);
  EXPECT_TRUE(log.Contains("boom"));
}

TEST(Transform, WorldPositionThroughScaledRotatedParents) {
  test::HeadlessEngine eng;
  GameObject* p = GameObject::Create("P");
  p->SetLocalPosition({100, 50, -1});
  p->SetLocalScale({2, 2, 1});
  p->SetLocalRotationZ(90);
  GameObject* c = GameObject::Create("C", p);
  c->SetLocalPosition({10, 0, -2});
  // The local x of 10 is scaled to 20 and turned by 90 degrees into y, giving 50 + 20 = 70 while x
  // stays 100. The depths add up: -1 - 2 = -3.
  EXPECT_TRUE(Near(c->position(), {100, 70, -3}));
  EXPECT_TRUE(Near(c->lossyScale(), {2, 2, 1}));
  // Sets the world position, so the parent's move, turn and scale have to be undone to find the
  // local one.
  c->SetPosition({0, 0, 0});
  EXPECT_TRUE(Near(c->position(), {0, 0, 0}));
  EXPECT_TRUE(Near(p->InverseTransformPoint(p->TransformPoint({3, 4, 5})), {3, 4, 5}));
}

TEST(Transform, SetParentKeepsWorldOrLocalValues) {
  test::HeadlessEngine eng;
  GameObject* p = GameObject::Create("P");
  p->SetLocalPosition({100, 0, 0});
  p->SetLocalScale({2, 2, 2});
  GameObject* a = GameObject::Create("A");
  a->SetLocalPosition({50, 50, 0});
  a->SetParent(p, true);
  // Keeping the world position means new local values: under a parent at x 100 with scale 2, the
  // local position is (-25, 25, 0) and the local scale 0.5.
  EXPECT_TRUE(Near(a->position(), {50, 50, 0}));
  EXPECT_TRUE(Near(a->lossyScale(), {1, 1, 1}));
  GameObject* b = GameObject::Create("B");
  b->SetLocalPosition({10, 0, 0});
  b->SetParent(p, false);
  EXPECT_TRUE(Near(b->localPosition(), {10, 0, 0}));
  // Local values are kept instead, so the object jumps to 100 + 2 * 10 = 120.
  EXPECT_TRUE(Near(b->position(), {120, 0, 0}));
  // No cycles.
  p->SetParent(b);
  // b is already a child of p, so the request is ignored and p stays a root.
  EXPECT_EQ(p->parent(), nullptr);
}

// World transforms are kept between changes: asked again after any change
// above an object (a move, a scale, a turn, a new parent, none), they follow.
TEST(Transform, KeptWorldValuesFollowEveryChangeAbove) {
  test::HeadlessEngine eng;
  GameObject* g = GameObject::Create("G");
  GameObject* p = GameObject::Create("P", g);
  GameObject* c = GameObject::Create("C", p);
  c->SetLocalPosition({10, 0, -1});
  // Each check also reads the world value, so it is held again when the next change comes; without
  // these reads a stale value could go unnoticed.
  EXPECT_TRUE(Near(c->position(), {10, 0, -1}));
  g->SetLocalPosition({0, 100, 0});
  EXPECT_TRUE(Near(c->position(), {10, 100, -1}));
  p->SetLocalScale({3, 3, 1});
  EXPECT_TRUE(Near(c->position(), {30, 100, -1}));
  EXPECT_TRUE(Near(c->lossyScale(), {3, 3, 1}));
  g->SetLocalRotationZ(90);
  // The offset (30, 0) turns into (0, 30) around the grandparent, which stands at y 100, so y
  // becomes 130.
  EXPECT_TRUE(Near(c->position(), {0, 130, -1}));
  EXPECT_NEAR(c->rotationZ(), 90, 1e-4);
  GameObject* other = GameObject::Create("O");
  other->SetLocalPosition({-5, -5, 0});
  p->SetParent(other, false);  // keeps its local values under the new parent
  // The turn of the old grandparent is gone; the scale of 3 stays with p: -5 + 3 * 10 = 25.
  EXPECT_TRUE(Near(c->position(), {25, -5, -1}));
  EXPECT_NEAR(c->rotationZ(), 0, 1e-4);
  p->SetParent(nullptr, false);
  EXPECT_TRUE(Near(c->position(), {30, 0, -1}));
  GameObject* late = GameObject::Create("L", c);  // made under a kept parent
  late->SetLocalPosition({1, 0, 0});
  // Its parent stands at x 30 with a world scale of 3, so a local x of 1 gives 33.
  EXPECT_TRUE(Near(late->position(), {33, 0, -1}));
}

// Base callbacks that a class does not override stop being called; those it
// overrides keep running every frame.
TEST(Lifecycle, OnlyTheCallbacksAClassHasRunEachFrame) {
  test::HeadlessEngine eng;
  gLog.clear();
  struct LateOnly : Component {
    int late = 0;
    void LateUpdate() override { ++late; }
  };
  auto* l = GameObject::Create("L")->AddComponent<LateOnly>();
  auto* r = GameObject::Create("R")->AddComponent<Recorder>("r");
  eng.Start();
  eng.Step(3);
  // Start runs a frame of its own, so with the three steps there are four calls.
  EXPECT_EQ(l->late, 4);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "r:Update"), 4);
  // Off and on again without a frame between: the next frame must still update it once, not twice.
  r->SetEnabled(false);
  r->SetEnabled(true);
  eng.Step(1);
  EXPECT_EQ(l->late, 5);
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "r:Update"), 5);
  gLog.clear();
}

// The list of components that are on follows each switch: whatever order
// they are switched on and off in, and across destroys (which close up the
// world's list), updates run once each in the order the components were added.
TEST(Lifecycle, UpdatesKeepTheOrderAddedAcrossSwitchesAndDestroys) {
  test::HeadlessEngine eng;
  eng.Start();
  std::vector<GameObject*> objs;
  std::vector<Recorder*> recs;
  for (const char* id : {"a", "b", "c", "d", "e"}) {
    objs.push_back(GameObject::Create(id));
    recs.push_back(objs.back()->AddComponent<Recorder>(id));
  }
  // Runs one frame and returns the ids that got an Update, in the order they got it.
  auto updates = [&] {
    gLog.clear();
    eng.Step();
    V out;
    // The suffix ":Update" is 7 characters long, and its colon keeps LateUpdate entries out.
    for (const auto& l : gLog)
      if (l.size() > 7 && l.substr(l.size() - 7) == ":Update") out.push_back(l.substr(0, l.size() - 7));
    return out;
  };
  // The first frame is run only to get the Start calls done; its result is not used.
  updates();
  // One is switched off through its object and the next through its component, as both must take
  // it off the list and put it back in its place.
  objs[3]->SetActive(false);
  recs[1]->SetEnabled(false);
  EXPECT_EQ(updates(), (V{"a", "c", "e"}));
  recs[1]->SetEnabled(true);  // back on before d, though switched on after it went off
  objs[3]->SetActive(true);
  objs[0]->SetActive(false);
  EXPECT_EQ(updates(), (V{"b", "c", "d", "e"}));
  // The object leaves at the end of the frame run on the next line, so the list closes up before
  // the switches that follow.
  GameObject::Destroy(objs[2]);
  updates();
  objs[0]->SetActive(true);
  objs.push_back(GameObject::Create("f"));
  objs.back()->AddComponent<Recorder>("f");
  // a comes first although it was switched on last, and f, just added, comes at the end.
  EXPECT_EQ(updates(), (V{"a", "b", "d", "e", "f"}));
  gLog.clear();
}

TEST(Tree, FindsByNameAndTypeOverActiveObjectsOnly) {
  test::HeadlessEngine eng;
  GameObject* root = GameObject::Create("Root");
  GameObject* off = GameObject::Create("Off", root);
  GameObject* deep = GameObject::Create("Deep", off);
  deep->AddComponent<Marker>();
  // Deep itself stays switched on and is inactive only through its parent, which is enough to hide
  // it from the searches by name and by type.
  off->SetActive(false);
  EXPECT_EQ(GameObject::Find("Root"), root);
  EXPECT_EQ(GameObject::Find("Deep"), nullptr);
  EXPECT_EQ(root->FindChild("Deep"), deep);  // descendants, inactive included
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  // Passing true takes inactive objects in, unlike the same call above.
  EXPECT_NE(root->GetComponentInChildren<Marker>(true), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), nullptr);
  off->SetActive(true);
  EXPECT_EQ(GameObject::FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_FALSE(deep->activeSelf() && !deep->activeInHierarchy());
}

TEST(Render, DrawsSpritesInDesignSpaceAndRedrawsOnlyOnChange) {
  test::HeadlessEngine eng;
  GameObject* o = GameObject::Create("S");
  o->SetLocalPosition({30, -40, -2});
  o->SetLocalScale({-1, 1, 1});
  auto* s = o->AddComponent<Sprite>("jubbets/red", Vec2{80, 60});
  s->SetZOffset(-1);
  eng.Step();
  ASSERT_EQ(eng.renderer().Last().size(), 1u);
  // Refers into the renderer's list, so it is read before another frame is drawn.
  const DrawCommand& d = eng.renderer().Last()[0];
  EXPECT_EQ(d.sprite, "jubbets/red");
  EXPECT_EQ(d.center, (Vec2{30, -40}));
  EXPECT_EQ(d.size, (Vec2{80, 60}));
  // The object's z of -2 and the sprite's own offset of -1 add up.
  EXPECT_FLOAT_EQ(d.z, -3);
  // The negative x scale shows only as a flip; the size above stays positive at 80.
  EXPECT_TRUE(d.flipX);
  int frames = eng.renderer().frames;
  eng.Step(5);
  EXPECT_EQ(eng.renderer().frames, frames) << "idle frames must not redraw";
  s->SetAlpha(0.5f);
  eng.Step();
  EXPECT_EQ(eng.renderer().frames, frames + 1);
  // 0.5 * 255 is 127.5, which is rounded up to 128.
  EXPECT_EQ(eng.renderer().Last()[0].color.a, 128);
}

// The draw walk's order is kept between frames and made again after a
// change to the tree: each change shows in the very next frame drawn.
TEST(Render, EveryChangeToTheTreeShowsInTheNextFramesDrawing) {
  test::HeadlessEngine eng;
  // Collects the enabled sprites straight from the tree, the reference for what the kept order
  // should have drawn.
  auto walked = [] {
    V out;
    GameObject::VisitLoaded([&](GameObject* o) {
      for (auto& c : o->components())
        if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->enabled()) out.push_back(s->FullName());
      return true;
    });
    return out;
  };
  // The sprites of the last list drawn, in drawing order. All of them lie at the same depth, so
  // only the tree decides that order.
  auto drawn = [&] {
    V out;
    for (const DrawCommand& d : eng.renderer().Last()) out.push_back(d.sprite);
    return out;
  };
  GameObject *a = GameObject::Create("A"), *b = GameObject::Create("B"), *c = GameObject::Create("C");
  GameObject* a1 = GameObject::Create("A1", a);
  auto* sa = a->AddComponent<Sprite>("t/a", Vec2{10, 10});
  b->AddComponent<Sprite>("t/b", Vec2{10, 10});
  c->AddComponent<Sprite>("t/c", Vec2{10, 10});
  a1->AddComponent<Sprite>("t/a1", Vec2{10, 10});
  // The changes build on each other, so each one is tried on a tree whose order was kept from the
  // frame before.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"made", [] {}},
      {"switched off", [&] { b->SetActive(false); }},
      {"switched on", [&] { b->SetActive(true); }},
      {"moved under another", [&] { c->SetParent(a); }},
      {"reordered", [&] { a1->SetAsLastSibling(); }},
      {"component off", [&] { sa->SetEnabled(false); }},
      {"component on", [&] { sa->SetEnabled(true); }},
      {"component added", [&] { b->AddComponent<Sprite>("t/b2", Vec2{10, 10}); }},
      {"destroyed", [&] { GameObject::Destroy(a1); }},
      {"kept across loads", [&] { GameObject::DontDestroyOnLoad(c); }},
      {"made at the end", [] { GameObject::Create("D")->AddComponent<Sprite>("t/d", Vec2{10, 10}); }},
      {"only moved", [&] { b->SetLocalPosition({5, 5, 0}); }},
  };
  // One frame per change: an order not made again would still show the tree as it was and differ
  // from the fresh walk.
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    eng.Step();
    EXPECT_EQ(drawn(), walked());
  }
  // Spelled out so that the two lists can't agree on a wrong order. b draws both its sprites in
  // the order added, a1 is gone, and c, kept across loads, comes after all the others, even d,
  // which was made later.
  EXPECT_EQ(drawn(), (V{"t/a", "t/b", "t/b2", "t/d", "t/c"}));
}

}  // namespace

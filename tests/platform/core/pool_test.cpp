/*
 * Spawns, alters, returns and respawns pooled objects, and checks that a reused instance cannot be
 * told from one its template has just built. The register helpers supply the templates, and they
 * run after the test's HeadlessEngine has been built. Identity is checked by comparing pointers,
 * reuse by a count of template runs, and what waits in the pool by AvailableCount. The later tests
 * cover damaged instances, scene changes and names or objects the pool does not know.
 */
#include <gtest/gtest.h>

#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/Pool.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Sprite.h"

using namespace engine;

namespace {

// Counts runs of the Jubbet template across the whole program, so a test that reads it must zero
// it first.
int gMade = 0;

void RegisterJubbet() {
  Templates::Register("Jubbet", [](GameObject* parent) {
    ++gMade;
    GameObject* o = GameObject::Create("Jubbet", parent);
    // Deliberately not (1, 1, 1), so that a reset to the template's scale differs from a reset to
    // plain ones.
    o->SetLocalScale({0.5f, 0.5f, 1});
    o->AddComponent<Sprite>("jubbets/red");
    GameObject::Create("Face", o);
    return o;
  });
}

TEST(Pool, ReturnedInstancesComeBackResetUnderTheirNewParent) {
  test::HeadlessEngine eng;
  eng.Start();
  RegisterJubbet();
  gMade = 0;
  GameObject* layer = GameObject::Create("PieceLayer");
  GameObject* a = Pool::Spawn("Jubbet", layer);
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(Pool::IsSpawned(a));
  EXPECT_EQ(a->parent(), layer);
  a->SetLocalPosition({88, 176, -0.1f});
  a->SetLocalScale({2, 2, 2});
  // No frame is stepped before the return, so this one-second tween is still running when Despawn
  // has to end it.
  Tween::MoveLocalTo(a, {0, 500, 0}, 1.0f);

  Pool::Despawn(a);
  EXPECT_FALSE(Pool::IsSpawned(a));
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_FALSE(Tween::IsTweening(a)) << "a reused piece must not carry old tweens";
  EXPECT_EQ(Pool::AvailableCount("Jubbet"), 1);

  GameObject* other = GameObject::Create("EffectLayer");
  GameObject* b = Pool::Spawn("Jubbet", other);
  EXPECT_EQ(b, a);
  // The count stays at 1 because the second Spawn took the parked instance and did not run the
  // template.
  EXPECT_EQ(gMade, 1);
  EXPECT_TRUE(b->activeInHierarchy());
  EXPECT_EQ(b->parent(), other);
  EXPECT_EQ(b->localPosition(), (Vec3{0, 0, 0}));
  EXPECT_EQ(b->localScale(), (Vec3{0.5f, 0.5f, 1}));
  // With b still out the pool is empty, so this Spawn has to run the template a second time.
  GameObject* c = Pool::Spawn("Jubbet", other);
  EXPECT_NE(c, b);
  EXPECT_EQ(gMade, 2);
}

// A piece as its template makes it: a tinted body, a pick box, a face that is
// on and a glow that waits switched off.
void RegisterPiece() {
  Templates::Register("Piece", [](GameObject* parent) {
    GameObject* o = GameObject::Create("Piece", parent);
    o->SetTag("Jubbet");
    // The tint is not white, so both a lost tint and a leftover alpha show up after reuse.
    o->AddComponent<Sprite>("jubbets/red")->SetColor({250, 200, 100, 255});
    o->AddComponent<BoxCollider>(Vec2{80, 80});
    GameObject::Create("Face", o);
    GameObject::Create("Glow", o)->SetActive(false);
    return o;
  });
}

TEST(Pool, ATakenAgainInstanceIsLikeAFreshCopyWhateverItsLastUserChanged) {
  test::HeadlessEngine eng;
  eng.Start();
  RegisterPiece();
  RegisterJubbet();
  GameObject* a = Pool::Spawn("Piece");
  // Face and Glow are looked up before the changes, and the same pointers are checked after reuse,
  // so the children must be restored in place and not rebuilt.
  GameObject* face = a->FindChild("Face");
  GameObject* glow = a->FindChild("Glow");
  // What the goal-piece flight and the effects do to their copy.
  a->SetName("FlyingGoal");
  a->SetTag("Untagged");
  a->GetComponent<Sprite>()->SetAlpha(0);
  a->GetComponent<BoxCollider>()->SetEnabled(false);
  a->GetComponent<BoxCollider>()->SetSize({1, 1});
  face->SetActive(false);
  face->SetLocalScale({3, 3, 1});
  glow->SetActive(true);
  // Held by ObjectRef, which tests false once its object is destroyed.
  ObjectRef spark = GameObject::Create("Spark", a);
  GameObject* hung = Pool::Spawn("Jubbet", a);
  Pool::Despawn(a);

  GameObject* b = Pool::Spawn("Piece");
  ASSERT_EQ(b, a) << "reused, not made again";
  EXPECT_EQ(b->name(), "Piece");
  EXPECT_EQ(b->tag(), "Jubbet");
  EXPECT_EQ(b->GetComponent<Sprite>()->color(), (Color{250, 200, 100, 255}));
  auto* box = b->GetComponent<BoxCollider>();
  EXPECT_TRUE(box->enabled());
  EXPECT_EQ(box->size(), (Vec2{80, 80}));
  EXPECT_TRUE(face->activeInHierarchy());
  EXPECT_EQ(face->localScale(), Vec3::One());
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_FALSE(spark) << "what the last user added is not part of a fresh copy";
  EXPECT_FALSE(Pool::IsSpawned(hung)) << "a pooled object hung under it goes back to its own pool";
  // Just Face and Glow remain: Spark was destroyed and the hung Jubbet has left.
  EXPECT_EQ(b->children().size(), 2u);
}

TEST(Pool, AnInstanceMissingAPartIsReplacedByANewOne) {
  test::HeadlessEngine eng;
  eng.Start();
  RegisterPiece();
  GameObject* a = Pool::Spawn("Piece");
  GameObject::Destroy(a->FindChild("Face"));
  Pool::Despawn(a);
  eng.Step();
  GameObject* b = Pool::Spawn("Piece");
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->FindChild("Face"), nullptr);
  // Zero shows that the damaged instance was dropped and does not wait beside its replacement.
  EXPECT_EQ(Pool::AvailableCount("Piece"), 0);
}

TEST(Pool, ParkedInstancesOutliveSceneLoads) {
  test::HeadlessEngine eng;
  SceneManager::Register("GamePlay", [](Scene&) {});
  SceneManager::Register("WorldMap", [](Scene&) {});
  SceneManager::LoadNow("GamePlay");
  RegisterJubbet();
  // Both instances start under the same scene root. The parked one survives the load because
  // Despawn takes it out before the scene goes, while the other is destroyed with its parent.
  GameObject* parked = Pool::Spawn("Jubbet", SceneManager::SceneRoot("GamePlay"));
  GameObject* onBoard = Pool::Spawn("Jubbet", SceneManager::SceneRoot("GamePlay"));
  ObjectRef boardRef = onBoard;
  Pool::Despawn(parked);
  SceneManager::LoadScene("WorldMap");
  eng.Step();
  EXPECT_FALSE(boardRef);
  EXPECT_FALSE(Pool::IsSpawned(onBoard)) << "a destroyed instance is no longer out";
  EXPECT_EQ(Pool::AvailableCount("Jubbet"), 1);
  EXPECT_EQ(Pool::Spawn("Jubbet"), parked);
  // Spawned without a parent, the instance joins the scene that is active now, not the one it was
  // first made in.
  EXPECT_EQ(parked->scene()->name(), "WorldMap");
}

TEST(Pool, UnknownNamesAndForeignObjectsAreLogged) {
  test::HeadlessEngine eng;
  test::LogCapture log;
  EXPECT_EQ(Pool::Spawn("NoSuchTemplate"), nullptr);
  EXPECT_EQ(Templates::Instantiate("Tutorial/Tutorial999_1"), nullptr);
  EXPECT_TRUE(log.Contains("NoSuchTemplate"));
  EXPECT_TRUE(log.Contains("Tutorial/Tutorial999_1"));
  GameObject* plain = GameObject::Create("Plain");
  Pool::Despawn(plain);
  // A refused object stays switched on, whereas a pooled one is switched off when it is returned.
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_TRUE(log.Contains("Plain"));
}

}  // namespace

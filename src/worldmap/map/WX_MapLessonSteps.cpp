/*
 * Supplies the map's tutorial steps as templates that are built on demand. Register ties each
 * stage and step number to a factory, and Build makes the layer and the checker under the map's
 * root. The two steps of stage 2 work as a pair: the first brings the node's collider forward and
 * the second puts it back.
 */
#include "worldmap/map/WX_MapLessonSteps.h"

#include "economy/popups/PopupKit.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/Templates.h"
#include "stage/lessons/TutorialChecker.h"
#include "worldmap/map/WX_ChapterMover.h"

namespace {
using engine::GameObject;

// In front of the stage node's own depth, and back.
constexpr float kNodeForwardZ = -500;
constexpr float kNodeRestZ = 0;

// Changes only the depth and keeps the collider's x and y. Without the node or its collider on the
// map it does nothing.
void NodeColliderZ(float z) {
  GameObject* node = GameObject::Find("Stage_2");
  if (auto* c = node ? node->GetComponent<engine::BoxCollider>() : nullptr) {
    const engine::Vec3 centre = c->center();
    c->SetCenter({centre.x, centre.y, z});
  }
}

// Stages 4, 13 and 21 share this layout, so an edit here shows in all three.
LessonStepLayout BoostStep() {
  LessonStepLayout s;
  s.text = "Pick a boost before you play: it helps from the very first move!";
  s.object = "Normal_Panel";
  s.objectSize = {520, 150};
  s.objectOffset = {0, -150};
  return s;
}
}  // namespace

void OrientationTutorial002_1::OnOrientation() {
  if (auto* mover = GameObject::FindObjectOfType<WX_ChapterMover>()) mover->MoveHome();
  // The collider stays at this depth until the second step's OnOrientation returns it to rest.
  NodeColliderZ(kNodeForwardZ);
}

engine::Routine OrientationTutorial002_1::SetPosCoroutine() {
  for (int i = 0; i < 10; ++i) {
    if (GameObject* node = GameObject::Find("Stage_2"))
      if (GameObject* m = MaskGO.get()) {
        const engine::Vec3 p = node->position();
        m->SetPosition({p.x, p.y, m->position().z});
      }
    co_await engine::WaitFrame{};
  }
}

void OrientationTutorial002_2::OnOrientation() {
  NodeColliderZ(kNodeRestZ);
  if (GameObject* g = mGo.get()) g->SetLocalScale({1, 1, 1});
}

void OrientationTutorial004_1::OnOrientation() {
  if (GameObject* g = mGo.get()) g->SetLocalScale({1, 1, 1});
}

// Smaller z is nearer: under the same root, -70 puts the layer in front of the special shop at -62
// but behind the login result boxes at -85 and the quit popup at -90.
void WX_MapLessonSteps::Build(GameObject* root) {
  // Over the map's popups, which its steps point into.
  PopupKit::Obj(root, TutorialChecker::MapLayer, {0, 0, -70});
  TutorialChecker::Create(PopupKit::Obj(root, "MapLessons"));
}

void WX_MapLessonSteps::Register() {
  using engine::Templates;
  Templates::Register(TutorialChecker::TemplatePath(2, 1), [](GameObject* parent) {
    LessonStepLayout s;
    s.text = "A new level is open! Tap level 2.";
    s.object = "Stage_2";
    s.objectSize = {110, 110};
    GameObject* root = TutorialSteps::MakeStep<OrientationTutorial002_1>(parent, "Tutorial002_1", s);
    root->AddComponent<Tutorial002_1>();
    return root;
  });
  Templates::Register(TutorialChecker::TemplatePath(2, 2), [](GameObject* parent) {
    LessonStepLayout s;
    s.text = "Tap PLAY to start!";
    s.object = "BT_Play";
    s.objectSize = {300, 116};
    return TutorialSteps::MakeStep<OrientationTutorial002_2>(parent, "Tutorial002_2", s);
  });
  // The stage is captured by value because the factory can run long after this loop has ended.
  for (int stage : {4, 13, 21})
    Templates::Register(TutorialChecker::TemplatePath(stage, 1), [stage](GameObject* parent) {
      // Drops the path's first nine characters and names the step by the rest, so a prefix of
      // another length needs another number here.
      const std::string name = TutorialChecker::TemplatePath(stage, 1).substr(9);
      return TutorialSteps::MakeStep<OrientationTutorial004_1>(parent, name.c_str(), BoostStep());
    });
}

/*
 * Builds and edits the tree of scene objects, and keeps the shared static state that drives their
 * components. Transform setters write local values and mark the cached world values stale down the
 * tree; getters work them out again on demand. Changes of activity or parent go through
 * RefreshActive to RefreshComponent, which calls OnEnable and OnDisable and keeps the list the
 * update passes are made from. Destroying has two steps: a tree is marked and queued at once, and
 * ProcessDestroys later runs its last callbacks, unlinks it and frees it.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/time/Routine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"

namespace engine {

using detail::World;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Counter-clockwise, with depth left alone: (1, 0) turned by 90 degrees becomes (0, 1).
Vec3 RotateZ(Vec3 p, float degrees) {
  if (degrees == 0) return p;
  float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// Dividing by a zero scale gives 0 rather than infinity or NaN, so a flattened axis stays finite
// when a transform is inverted.
float SafeDiv(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

// Components are freed with the object, but children_ holds plain pointers, so DeleteTree has to
// free the children itself.
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto* o = new GameObject();
  ++World::objects_;
  o->name_ = std::move(name);
  if (parent) {
    o->parent_ = parent;
    o->scene_ = parent->scene_;
    o->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(o);
    // A child made under a doomed parent is marked dead from the start. It needs no queue entry,
    // as deleting the parent's tree reaches it.
    if (parent->destroyQueued_) {
      o->destroyQueued_ = true;
      o->life_->alive = false;
    }
  } else {
    Scene* s = SceneManager::TargetScene();
    o->scene_ = s;
    s->mutableRoots().push_back(o);
  }
  World::TreeChanged();
  World::MarkDirty();
  return o;
}

void GameObject::Destroy(GameObject* obj) {
  if (!obj || obj->destroyQueued_) return;
  World::QueueDestroy(obj);
}

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  VisitLoaded([&](GameObject* o) {
    if (o->name_ == name) {
      found = o;
      return false;
    }
    return true;
  });
  return found;
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
  if (!obj || obj->scene_ == SceneManager::KeptScene()) return;
  // A child leaves its parent (keeping its place on screen) rather than
  // taking the parent's whole scene tree along.
  if (obj->parent_) obj->SetParent(nullptr, true);
  World::MakeRoot(obj, SceneManager::KeptScene());
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::TreeChanged();
  World::MarkDirty();
  // activeSelf_ is only this object's own switch. Under an inactive parent the effective state
  // stays off, so no callbacks run here.
  World::RefreshActive(this);
}

void GameObject::SetAsLastSibling() {
  std::vector<GameObject*>* list = parent_ ? &parent_->children_ : scene_ ? &scene_->mutableRoots() : nullptr;
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), this);
  if (it == list->end() || it + 1 == list->end()) return;
  // Moves this object to the end and keeps the order of the others: B in [A, B, C, D] gives [A, C,
  // D, B].
  std::rotate(it, it + 1, list->end());
  World::TreeChanged();
  World::MarkDirty();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so parenting an object to itself is refused too. A
  // cycle would make the walks up and down the tree endless.
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      spdlog::error("SetParent: {} cannot go under its own descendant {}", name_, parent->name_);
      return;
    }
  // Read before the tree changes, since unlinking makes the cached world values stale and they
  // would then be worked out without the old parent.
  Vec3 wp = position(), ws = lossyScale();
  float wr = rotationZ();
  if (parent) {
    World::Detach(this);
    parent_ = parent;
    // Detach marks the world values stale only for an object that had a parent; this covers a
    // former root.
    WorldChanged();
    parent->children_.push_back(this);
    World::TreeChanged();
    World::SetSceneOnTree(this, parent->scene_);
    if (parent->destroyQueued_ && !destroyQueued_) {
      // Goes with the parent at the end of the frame.
      VisitTree([](GameObject* o) {
        o->destroyQueued_ = true;
        o->life_->alive = false;
        for (auto& c : o->components_) c->life_->alive = false;
        return true;
      });
    }
  } else {
    World::MakeRoot(this, scene_);
  }
  if (destroyQueued_ && !(parent_ && parent_->destroyQueued_)) World::QueueDestroy(this);
  if (worldPositionStays) {
    SetPosition(wp);
    // World values are turned into local ones against the new parent: world rotation 90 under a
    // parent at 30 becomes 60, and world scale 2 under a parent scaled 4 becomes 0.5.
    localRotZ_ = wr - (parent_ ? parent_->rotationZ() : 0.0f);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    localScale_ = {SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), SafeDiv(ws.z, ps.z)};
  }
  WorldChanged();
  World::MarkDirty();
  World::RefreshActive(this);
}

// Each child's whole subtree is searched before the next child, so a match deep under the first
// child wins over a direct second child.
GameObject* GameObject::FindChild(std::string_view name) const {
  for (GameObject* c : children_) {
    if (c->name_ == name) return c;
    if (GameObject* d = c->FindChild(name)) return d;
  }
  return nullptr;
}

void GameObject::Moved() {
  WorldChanged();
  World::MarkDirty();
}

void GameObject::WorldChanged() {
  // Stopping here relies on CacheWorld refreshing parents before children, so nothing fresh sits
  // below a stale object. Repeated moves between two reads walk the subtree only once.
  if (worldStale_) return;
  worldStale_ = true;
  for (GameObject* c : children_) c->WorldChanged();
}

// The same arithmetic as walking up the parents each time, done once.
void GameObject::CacheWorld() const {
  if (!worldStale_) return;
  if (parent_) {
    // The parent is brought up to date first, which is what allows its cached scale and rotation
    // to be read directly below.
    parent_->CacheWorld();
    worldPos_ = parent_->TransformPoint(localPos_);
    worldScale_ = engine::Scale(parent_->worldScale_, localScale_);
    worldRotZ_ = parent_->worldRotZ_ + localRotZ_;
  } else {
    worldPos_ = localPos_;
    worldScale_ = localScale_;
    worldRotZ_ = localRotZ_;
  }
  worldStale_ = false;
}

void GameObject::SetLocalPosition(Vec3 p) {
  localPos_ = p;
  Moved();
}

Vec3 GameObject::position() const {
  CacheWorld();
  return worldPos_;
}

void GameObject::SetPosition(Vec3 world) {
  localPos_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Moved();
}

void GameObject::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Moved();
}

Vec3 GameObject::lossyScale() const {
  CacheWorld();
  return worldScale_;
}

void GameObject::SetLocalRotationZ(float degrees) {
  localRotZ_ = degrees;
  Moved();
}

float GameObject::rotationZ() const {
  CacheWorld();
  return worldRotZ_;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  Vec3 p = local;
  // Each level scales, then rotates, then moves, from this object outwards. Local (1, 0) in a root
  // at (10, 0) with scale 2 and rotation 90 goes to (2, 0), (0, 2) and then (10, 2).
  for (const GameObject* o = this; o; o = o->parent_) p = RotateZ(engine::Scale(p, o->localScale_), o->localRotZ_) + o->localPos_;
  return p;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  // Undoes TransformPoint from the outermost ancestor inwards, with the steps reversed: (10, 2) in
  // the same root goes to (0, 2), (2, 0) and back to (1, 0). An axis scaled to 0 comes back as 0.
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = RotateZ(p - localPos_, -localRotZ_);
  return {SafeDiv(p.x, localScale_.x), SafeDiv(p.y, localScale_.y), SafeDiv(p.z, localScale_.z)};
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->go_ = this;
  if (destroyQueued_) raw->life_->alive = false;
  components_.push_back(std::move(c));
  World::TreeChanged();
  World::Register(raw);
  World::MarkDirty();
  // Awake runs even on an inactive object. The owner and slot are set by now, and OnEnable can
  // only follow from the refresh after it.
  World::Safe("Awake", [&] { raw->Awake(); });
  World::RefreshComponent(raw);
}

void GameObject::VisitTree(const std::function<bool(GameObject*)>& fn, bool includeInactive) const {
  // Iterative so that deep trees and early exits stay cheap.
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    // Skipping an object also skips everything below it, because its children are never pushed.
    if (!includeInactive && !o->activeInHierarchy_) continue;
    if (!fn(const_cast<GameObject*>(o))) return;
    // Pushed in reverse so the first child is popped first: A and its whole subtree come before
    // its sibling B.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

std::vector<Scene*> GameObject::LoadedScenes() { return SceneManager::AllScenes(); }

const std::vector<GameObject*>& GameObject::RootsOf(Scene* s) { return s->rootObjects(); }

// ---------------------------------------------------------------- World

namespace detail {

// Indexed by each component's slot_, in the order added. A deleted component leaves a null until
// ProcessDestroys compacts the list.
std::vector<Component*> World::comps_;
std::vector<ComponentRef<Component>> World::toStart_;
// Components whose enabledCalled_ is set, sorted by slot_. To be relied on only while onStale_ is
// false.
std::vector<Component*> World::on_;
bool World::onStale_ = true;
// Goes up for each object freed. Where it differs from compacted_, comps_ may have holes.
std::uint64_t World::deletions_ = 0;
std::uint64_t World::compacted_ = 0;
// A version number for the set of switched-on components; a pass rebuilds its list when its madeAt
// differs.
std::uint64_t World::onChanges_ = 0;
World::Pass World::updates_, World::lateUpdates_;
std::vector<GameObject*> World::destroyQueue_;
bool World::dirty_ = true;
std::uint64_t World::treeChanges_ = 0;
int World::objects_ = 0;

void World::LogCallbackError(const char* what, const char* message) {
  spdlog::error("Exception in {}: {}", what, message);
}

void World::Register(Component* c) {
  c->slot_ = comps_.size();
  comps_.push_back(c);
}

// Only components switched on since the last frame can be due a Start (most
// waiting ones sit in switched-off trees); they start in the order they were
// added, and those switched on by a Start wait for the next frame.
void World::RunStarts() {
  if (toStart_.empty()) return;
  std::vector<ComponentRef<Component>> due;
  due.swap(toStart_);
  std::vector<Component*> cs;
  for (auto& ref : due)
    if (Component* c = ref.get(); c && !c->started_) cs.push_back(c);
  std::sort(cs.begin(), cs.end(), [](const Component* a, const Component* b) { return a->slot_ < b->slot_; });
  // A component switched off and on again before its Start is listed twice. Sorting by slot has
  // put the copies side by side, so unique drops them.
  cs.erase(std::unique(cs.begin(), cs.end()), cs.end());
  // Held as refs again because one Start may destroy a component still waiting in this loop.
  std::vector<ComponentRef<Component>> keep(cs.begin(), cs.end());
  for (auto& ref : keep) {
    Component* c = ref.get();
    // One that is off by now is dropped here, but with started_ still false RefreshComponent
    // queues it again when it is next switched on.
    if (c && !c->started_ && c->isActiveAndEnabled()) {
      c->started_ = true;
      Safe("Start", [&] { c->Start(); });
    }
  }
}

// The components that are on, in the order they were added: most of a
// stage's components sit in switched-off trees (parked pieces, closed
// panels), and the per-frame passes need not look at them.
const std::vector<Component*>& World::OnComponents() {
  if (onStale_) {
    on_.clear();
    for (Component* c : comps_)
      if (c && c->enabledCalled_) on_.push_back(c);
    onStale_ = false;
  }
  return on_;
}

// Followed switch by switch (most frames switch a few pieces on or off among
// thousands of components), in the order they were added; compaction keeps
// that order.
std::vector<Component*>::iterator World::OnPlace(const Component* c) {
  // Finds c's place or the place where it belongs: with slots 2, 5 and 9 in the list, slot 7 lands
  // before 9.
  return std::lower_bound(on_.begin(), on_.end(), c->slot_,
                          [](const Component* a, std::size_t slot) { return a->slot_ < slot; });
}

void World::SwitchedOn(Component* c) {
  ++onChanges_;
  // A stale list needs no insert, since the rebuild finds c by the enabledCalled_ flag that
  // RefreshComponent has already set.
  if (!onStale_) on_.insert(OnPlace(c), c);
}

void World::SwitchedOff(Component* c) {
  ++onChanges_;
  if (onStale_) return;
  auto it = OnPlace(c);
  if (it != on_.end() && *it == c) on_.erase(it);
  else onStale_ = true;
}

template <class F>
void World::EachStartedOn(const char* what, Pass& pass, bool Component::Quiet::*quiet, F call) {
  // A copy, since callbacks switch components on and off, made again only
  // when some were switched (most frames switch none) and without those
  // whose class leaves this callback empty.
  if (pass.madeAt != onChanges_) {
    pass.list.clear();
    for (Component* c : OnComponents())
      if (!(c->quiet_.*quiet)) pass.list.push_back(c);
    pass.madeAt = onChanges_;
  }
  // The list holds plain pointers, so once any object is freed the rest of it must not be read,
  // and the pass ends for this frame.
  const std::uint64_t deletions = deletions_;
  for (Component* c : pass.list) {
    if (deletions != deletions_) return;  // a scene was torn down under us
    // A component switched off earlier in this pass is still in the copy and is skipped here; one
    // switched on during it waits for the next pass.
    if (!c->started_ || !c->isActiveAndEnabled()) continue;
    Safe(what, [&] { call(c); });
    if (c->quiet_.*quiet) ++onChanges_;  // left out from now on
  }
}

void World::RunUpdates() {
  EachStartedOn("Update", updates_, &Component::Quiet::update, [](Component* c) { c->Update(); });
}

void World::RunLateUpdates() {
  EachStartedOn("LateUpdate", lateUpdates_, &Component::Quiet::lateUpdate, [](Component* c) { c->LateUpdate(); });
}

void World::RefreshComponent(Component* c) {
  // Compares the wanted state with the one last announced, so repeated calls do nothing and
  // OnEnable and OnDisable alternate.
  bool on = c->isActiveAndEnabled();
  if (on && !c->enabledCalled_) {
    c->enabledCalled_ = true;
    SwitchedOn(c);
    if (!c->started_) toStart_.emplace_back(c);
    Safe("OnEnable", [&] { c->OnEnable(); });
  } else if (!on && c->enabledCalled_) {
    c->enabledCalled_ = false;
    SwitchedOff(c);
    Safe("OnDisable", [&] { c->OnDisable(); });
    Routines::StopOwner(c);
  }
}

void World::RefreshActive(GameObject* o) {
  bool now = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
  // Children depend on this object only through this flag, so if it is unchanged the whole subtree
  // can be left alone.
  if (now == o->activeInHierarchy_) return;
  o->activeInHierarchy_ = now;
  TreeChanged();
  // Components and children are copied before the loops, because callbacks may add to the real
  // lists. A component added that way is refreshed by its own Attach.
  std::vector<Component*> cs;
  for (auto& c : o->components_) cs.push_back(c.get());
  for (Component* c : cs) RefreshComponent(c);
  auto kids = o->children_;
  for (GameObject* k : kids) RefreshActive(k);
}

void World::QueueDestroy(GameObject* o) {
  o->VisitTree([](GameObject* d) {
    d->destroyQueued_ = true;
    d->life_->alive = false;
    for (auto& c : d->components_) c->life_->alive = false;
    return true;
  });
  destroyQueue_.push_back(o);
  TreeChanged();
  MarkDirty();
}

// Only unlinks: scene_ keeps its old value, and the caller must link the object elsewhere or
// delete it.
void World::Detach(GameObject* o) {
  TreeChanged();
  if (o->parent_) {
    auto& sib = o->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    o->parent_ = nullptr;
    o->WorldChanged();
  } else if (o->scene_) {
    auto& roots = o->scene_->mutableRoots();
    roots.erase(std::remove(roots.begin(), roots.end(), o), roots.end());
  }
}

void World::SetSceneOnTree(GameObject* o, Scene* s) {
  o->VisitTree([s](GameObject* d) {
    d->scene_ = s;
    return true;
  });
}

void World::MakeRoot(GameObject* o, Scene* s) {
  // Must come before the scene changes, since a root is removed from the list of the scene it
  // still names.
  Detach(o);
  SetSceneOnTree(o, s);
  s->mutableRoots().push_back(o);
  TreeChanged();
  RefreshActive(o);
}

void World::DeleteTree(GameObject* o) {
  for (GameObject* k : o->children_) DeleteTree(k);
  for (auto& c : o->components_) {
    // The slot is emptied rather than erased, so the slot_ of every other component stays right
    // until compaction.
    if (c->slot_ < comps_.size() && comps_[c->slot_] == c.get()) comps_[c->slot_] = nullptr;
    if (c->enabledCalled_) SwitchedOff(c.get());
  }
  --objects_;
  ++deletions_;
  TreeChanged();
  delete o;
}

void World::ProcessDestroys() {
  // Callbacks may queue further objects, which are handled in another round. The limit stops
  // callbacks that keep queueing from looping forever.
  for (int guard = 0; guard < 64 && !destroyQueue_.empty(); ++guard) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* o : queue) {
      // Children queued on their own go with their queued ancestor.
      bool underQueued = false;
      for (GameObject* p = o->parent_; p; p = p->parent_)
        if (p->destroyQueued_) underQueued = true;
      if (underQueued) continue;
      std::vector<GameObject*> tree;
      o->VisitTree([&](GameObject* d) {
        tree.push_back(d);
        return true;
      });
      // The whole tree gets OnDisable before the first OnDestroy, and nothing in it is freed until
      // DeleteTree, so callbacks can still reach its other objects.
      for (GameObject* d : tree) {
        for (auto& c : d->components_) {
          if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            SwitchedOff(c.get());
            Safe("OnDisable", [&] { c->OnDisable(); });
          }
          Routines::StopOwner(c.get());
        }
      }
      for (GameObject* d : tree)
        for (auto& c : d->components_) {
          Safe("OnDestroy", [&] { c->OnDestroy(); });
          Routines::StopOwner(c.get());
        }
      if (o->scene_ && o->scene_->root() == o) SceneManager::ForgetRoot(o->scene_);
      Detach(o);
      DeleteTree(o);
    }
  }
  if (!destroyQueue_.empty()) spdlog::error("Destroy: objects still queued after 64 rounds");
  if (deletions_ == compacted_) return;
  compacted_ = deletions_;
  // Compact the update list.
  std::size_t w = 0;
  // Closes the gaps in place: [A, null, B, null, C] becomes [A, B, C] with slots 0, 1 and 2. Order
  // is kept, so on_ remains sorted.
  for (std::size_t r = 0; r < comps_.size(); ++r) {
    if (!comps_[r]) continue;
    comps_[r]->slot_ = w;
    comps_[w++] = comps_[r];
  }
  comps_.resize(w);
}

void World::DestroyAll() {
  for (Scene* s : SceneManager::AllScenes()) {
    auto roots = s->rootObjects();
    for (GameObject* r : roots) GameObject::Destroy(r);
  }
  ProcessDestroys();
  comps_.clear();
  toStart_.clear();
  on_.clear();
  onStale_ = true;
  // Makes the update passes drop their cached lists, which still point to freed components.
  ++onChanges_;
  TreeChanged();
  destroyQueue_.clear();
  dirty_ = true;
}

}  // namespace detail
}  // namespace engine

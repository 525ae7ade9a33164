#include "platform/core/Pool.h"

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/Tween.h"
#include "platform/core/World.h"

namespace engine {

namespace {
struct Entry {
  ObjectRef obj;
  std::string pool;
  bool out = false;
  Vec3 pos, scale;
  float rot = 0;
};
struct State {
  std::unordered_map<GameObject*, Entry> entries;
  std::map<std::string, std::vector<GameObject*>, std::less<>> free;
  ObjectRef root;
};
State& S() {
  static State s;
  return s;
}

// The entry of a live pooled object; stale ones (destroyed objects whose
// address came back) are dropped.
Entry* EntryOf(GameObject* o) {
  auto it = S().entries.find(o);
  if (it == S().entries.end()) return nullptr;
  if (it->second.obj.get() != o) {
    S().entries.erase(it);
    return nullptr;
  }
  return &it->second;
}

GameObject* Root() {
  if (!S().root) {
    GameObject* r = GameObject::Create("Pool");
    GameObject::DontDestroyOnLoad(r);
    r->SetActive(false);
    S().root = r;
  }
  return S().root.get();
}
}  // namespace

GameObject* Pool::Spawn(std::string_view poolName, GameObject* parent) {
  GameObject* o = nullptr;
  Entry* e = nullptr;
  auto fit = S().free.find(poolName);
  if (fit != S().free.end()) {
    auto& list = fit->second;
    while (!list.empty() && !o) {
      GameObject* cand = list.back();
      list.pop_back();
      Entry* ce = EntryOf(cand);
      if (ce && !ce->out) {
        o = cand;
        e = ce;
      }
    }
  }
  if (!o) {
    o = Templates::Instantiate(poolName, nullptr);
    if (!o) return nullptr;
    Entry fresh;
    fresh.obj = o;
    fresh.pool = std::string(poolName);
    fresh.pos = o->localPosition();
    fresh.scale = o->localScale();
    fresh.rot = o->localRotationZ();
    e = &(S().entries[o] = fresh);
  }
  if (parent) o->SetParent(parent, false);
  else detail::World::MakeRoot(o, SceneManager::TargetScene());
  o->SetLocalPosition(e->pos);
  o->SetLocalScale(e->scale);
  o->SetLocalRotationZ(e->rot);
  e->out = true;
  o->SetActive(true);
  return o;
}

void Pool::Despawn(GameObject* obj) {
  if (!obj) return;
  Entry* e = EntryOf(obj);
  if (!e || !e->out) {
    spdlog::warn("Pool: {} is not out of a pool; left as it is", obj->name());
    return;
  }
  e->out = false;
  // A reused object must not be moved by the tweens of its last use.
  obj->VisitTree([](GameObject* d) {
    Tween::StopAll(d);
    return true;
  });
  obj->SetActive(false);
  obj->SetParent(Root(), false);
  S().free[e->pool].push_back(obj);
}

bool Pool::IsSpawned(GameObject* obj) {
  Entry* e = obj ? EntryOf(obj) : nullptr;
  return e && e->out;
}

int Pool::AvailableCount(std::string_view poolName) {
  auto it = S().free.find(poolName);
  if (it == S().free.end()) return 0;
  int n = 0;
  for (GameObject* o : it->second) {
    Entry* e = EntryOf(o);
    n += (e && !e->out) ? 1 : 0;
  }
  return n;
}

void Pool::Reset() { S() = State{}; }

}  // namespace engine

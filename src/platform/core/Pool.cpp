#include "platform/core/Pool.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/core/draw/Tinted.h"
#include "platform/core/time/Tween.h"
#include "platform/core/World.h"

namespace engine {

namespace {
// What a fresh instance looked like, component by component and object by
// object, so a reused one can be put back the way its template made it.
struct PartState {
  ComponentRef<Component> part;
  // The part as the kinds a reuse puts back, found once (alive while part is).
  Tinted* tinted = nullptr;
  BoxCollider* box = nullptr;
  bool enabled = true;
  Color color;
  Vec3 center;
  Vec2 size;
  bool clickable = true;
};
struct NodeState {
  ObjectRef obj;
  std::string name, tag;
  int layer = 0;
  bool active = true;
  Vec3 pos, scale;
  float rot = 0;
  std::vector<PartState> parts;
};

std::vector<NodeState> Capture(GameObject* root) {
  std::vector<NodeState> nodes;
  root->VisitTree([&](GameObject* o) {
    NodeState n{o, o->name(), o->tag(), o->layer(), o->activeSelf(), o->localPosition(), o->localScale(),
                o->localRotationZ(), {}};
    for (auto& c : o->components()) {
      PartState p{c.get(), dynamic_cast<Tinted*>(c.get()), dynamic_cast<BoxCollider*>(c.get()), c->enabled(), {}, {},
                  {}, true};
      if (p.tinted) p.color = p.tinted->color();
      if (p.box) p.center = p.box->center(), p.size = p.box->size(), p.clickable = p.box->clickable();
      n.parts.push_back(p);
    }
    nodes.push_back(std::move(n));
    return true;
  });
  return nodes;
}

// False when a part of the fresh copy is gone (destroyed by its last user):
// such an instance cannot be made fresh again.
bool Intact(const std::vector<NodeState>& nodes) {
  for (const NodeState& n : nodes) {
    if (!n.obj || n.obj->components().size() < n.parts.size()) return false;
    for (const PartState& p : n.parts)
      if (!p.part) return false;
  }
  return true;
}

void Restore(const std::vector<NodeState>& nodes) {
  for (const NodeState& n : nodes) {
    GameObject* o = n.obj.get();
    if (o->name() != n.name) o->SetName(n.name);
    if (o->tag() != n.tag) o->SetTag(n.tag);
    o->SetLayer(n.layer);
    o->SetLocalPosition(n.pos);
    o->SetLocalScale(n.scale);
    o->SetLocalRotationZ(n.rot);
    for (const PartState& p : n.parts) {
      if (p.tinted) p.tinted->SetColor(p.color);
      if (p.box) {
        p.box->SetCenter(p.center);
        p.box->SetSize(p.size);
        p.box->SetClickable(p.clickable);
      }
      p.part->SetEnabled(p.enabled);
    }
  }
}

struct Entry {
  ObjectRef obj;
  std::string pool;
  bool out = false;
  std::vector<NodeState> fresh;  // fresh[0] is the instance itself
  std::vector<const GameObject*> members;  // fresh's objects, sorted
};

std::vector<const GameObject*> Members(const std::vector<NodeState>& nodes) {
  std::vector<const GameObject*> m;
  for (const NodeState& n : nodes) m.push_back(n.obj.get());
  std::sort(m.begin(), m.end());
  return m;
}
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

// Objects the last user hung under the instance are not part of a fresh copy:
// pooled ones go back to their pools, the rest are destroyed. Children are
// switched on or off as the template made them.
void Reclaim(const Entry& e) {
  std::vector<GameObject*> extra;
  for (const NodeState& n : e.fresh) {
    for (GameObject* child : n.obj->children())
      if (!std::binary_search(e.members.begin(), e.members.end(), child)) extra.push_back(child);
  }
  for (GameObject* x : extra) {
    if (Pool::IsSpawned(x)) {
      Pool::Despawn(x);
    } else {
      x->SetParent(Root(), false);  // out of sight until the destroy takes effect
      GameObject::Destroy(x);
    }
  }
  for (std::size_t i = 1; i < e.fresh.size(); ++i) e.fresh[i].obj->SetActive(e.fresh[i].active);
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
      if (!ce || ce->out) continue;
      if (!Intact(ce->fresh)) {
        GameObject::Destroy(cand);
        continue;
      }
      o = cand;
      e = ce;
    }
  }
  if (!o) {
    o = Templates::Instantiate(poolName, nullptr);
    if (!o) return nullptr;
    e = &(S().entries[o] = Entry{o, std::string(poolName), false, Capture(o), {}});
    e->members = Members(e->fresh);
  } else {
    Reclaim(*e);
  }
  if (parent) o->SetParent(parent, false);
  else detail::World::MakeRoot(o, SceneManager::TargetScene());
  Restore(e->fresh);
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

/*
 * Edits an object's transform one or two axes at a time, sets a drawn object's alpha, and searches
 * or marks an object's tree. The per-axis calls hand a small lambda to one of three helpers, which
 * read the whole vector, let the lambda change it and write it back. Searches by name or tag first
 * gather the active tree into a list and then compare its entries in order. The object pointers
 * are used without a null check, so callers must pass a live object.
 */
#include "app/scenes/TransformExtensions.h"

#include "platform/base/Log.h"
#include "platform/core/draw/Tinted.h"

using engine::Vec3;

namespace {
// The lambda must take the vector by reference, since its edit is what gets written back. Axes it
// leaves alone are written with the value just read.
template <class F>
void World(engine::GameObject* t, F f) {
  Vec3 p = t->position();
  f(p);
  t->SetPosition(p);
}
template <class F>
void Local(engine::GameObject* t, F f) {
  Vec3 p = t->localPosition();
  f(p);
  t->SetLocalPosition(p);
}
template <class F>
void LocalScale(engine::GameObject* t, F f) {
  Vec3 s = t->localScale();
  f(s);
  t->SetLocalScale(s);
}
}  // namespace

void TransformExtensions::SetPosX(GO* t, float x) { World(t, [&](Vec3& p) { p.x = x; }); }
void TransformExtensions::SetPosY(GO* t, float y) { World(t, [&](Vec3& p) { p.y = y; }); }
void TransformExtensions::SetPosZ(GO* t, float z) { World(t, [&](Vec3& p) { p.z = z; }); }
// The comma joins two assignments into one edit, so both axes go out in a single SetPosition.
void TransformExtensions::SetPosXY(GO* t, float x, float y) { World(t, [&](Vec3& p) { p.x = x, p.y = y; }); }
void TransformExtensions::SetPosYZ(GO* t, float y, float z) { World(t, [&](Vec3& p) { p.y = y, p.z = z; }); }
void TransformExtensions::SetPosXZ(GO* t, float x, float z) { World(t, [&](Vec3& p) { p.x = x, p.z = z; }); }

void TransformExtensions::SetLocalPosX(GO* t, float x) { Local(t, [&](Vec3& p) { p.x = x; }); }
void TransformExtensions::SetLocalPosY(GO* t, float y) { Local(t, [&](Vec3& p) { p.y = y; }); }
void TransformExtensions::SetLocalPosZ(GO* t, float z) { Local(t, [&](Vec3& p) { p.z = z; }); }
void TransformExtensions::SetLocalPosXY(GO* t, float x, float y) { Local(t, [&](Vec3& p) { p.x = x, p.y = y; }); }
void TransformExtensions::SetLocalPosYZ(GO* t, float y, float z) { Local(t, [&](Vec3& p) { p.y = y, p.z = z; }); }
void TransformExtensions::SetLocalPosXZ(GO* t, float x, float z) { Local(t, [&](Vec3& p) { p.x = x, p.z = z; }); }
// Adders build on the current local value: at x = 2, adding 3 gives 5, and a second call gives 8.
void TransformExtensions::AddLocalPosX(GO* t, float x) { Local(t, [&](Vec3& p) { p.x += x; }); }
void TransformExtensions::AddLocalPosY(GO* t, float y) { Local(t, [&](Vec3& p) { p.y += y; }); }
void TransformExtensions::AddLocalPosZ(GO* t, float z) { Local(t, [&](Vec3& p) { p.z += z; }); }
void TransformExtensions::AddLocalPosXY(GO* t, float x, float y) { Local(t, [&](Vec3& p) { p.x += x, p.y += y; }); }
void TransformExtensions::AddLocalPosYZ(GO* t, float y, float z) { Local(t, [&](Vec3& p) { p.y += y, p.z += z; }); }
void TransformExtensions::AddLocalPosXZ(GO* t, float x, float z) { Local(t, [&](Vec3& p) { p.x += x, p.z += z; }); }

void TransformExtensions::SetlocalScaleX(GO* t, float x) { LocalScale(t, [&](Vec3& s) { s.x = x; }); }
void TransformExtensions::SetlocalScaleY(GO* t, float y) { LocalScale(t, [&](Vec3& s) { s.y = y; }); }
void TransformExtensions::SetlocalScaleZ(GO* t, float z) { LocalScale(t, [&](Vec3& s) { s.z = z; }); }
void TransformExtensions::SetlocalScaleXY(GO* t, float x, float y) { LocalScale(t, [&](Vec3& s) { s.x = x, s.y = y; }); }
void TransformExtensions::SetlocalScaleYZ(GO* t, float y, float z) { LocalScale(t, [&](Vec3& s) { s.y = y, s.z = z; }); }
void TransformExtensions::SetlocalScaleXZ(GO* t, float x, float z) { LocalScale(t, [&](Vec3& s) { s.x = x, s.z = z; }); }

void TransformExtensions::SetlocalRotateZ(GO* t, float z) {
  spdlog::debug("SetlocalRotateZ {}", z);
  t->SetLocalRotationZ(z);
  // Read back from the object, so the log shows what it holds now, not the argument.
  spdlog::debug("localRotation z = {}", t->localRotationZ());
}

void TransformExtensions::SetAlpha(engine::Tinted* drawn, float alpha) { drawn->SetAlpha(alpha); }

namespace {
// Active descendants in listing order: the object first, then depth first.
void ActiveTree(engine::GameObject* t, std::vector<engine::GameObject*>& out) {
  // The starting object goes in even when inactive. An inactive child cuts off its whole branch,
  // so an active grandchild below it is not listed either.
  out.push_back(t);
  for (auto* c : t->children())
    if (c->activeSelf() && !c->IsDestroyed()) ActiveTree(c, out);
}
}  // namespace

engine::GameObject* TransformExtensions::FindInAllChildren(GO* parent, std::string_view part) {
  std::vector<GO*> all;
  ActiveTree(parent, all);
  for (auto* o : all)
    if (o->name() == part) return o;
  return nullptr;
}

std::vector<engine::GameObject*> TransformExtensions::FindChildrenByTag(GO* parent, std::string_view tag) {
  std::vector<GO*> all, out;
  ActiveTree(parent, all);
  // Slot 0 is the parent, which ActiveTree always puts in first.
  for (std::size_t i = 1; i < all.size(); ++i)
    if (all[i]->tag() == tag) out.push_back(all[i]);
  return out;
}

engine::GameObject* TransformExtensions::FindChildByTag(GO* parent, std::string_view tag) {
  // Front means first in depth-first order, not nearest: a tagged grandchild under the first child
  // wins over a tagged second child.
  auto found = FindChildrenByTag(parent, tag);
  if (!found.empty()) return found.front();
  spdlog::warn("Tag {} not found in any children of {}", tag, parent->name());
  return nullptr;
}

void TransformExtensions::SetLayerOnAll(GO* t, int layer, bool includeInactive) {
  // The walk is VisitTree's, not ActiveTree's, so includeInactive can reach objects that the
  // searches above skip.
  t->VisitTree([&](GO* o) {
    o->SetLayer(layer);
    return true;
  }, includeInactive);
}

void TransformExtensions::SetTagOnAll(GO* t, const std::string& tag, bool includeInactive) {
  t->VisitTree([&](GO* o) {
    o->SetTag(tag);
    return true;
  }, includeInactive);
}

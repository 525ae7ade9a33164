/*
 * Finds a message name in the tables of an object's components and calls the matching handlers,
 * for one object or a whole tree. Both senders go through DeliverTo and log an error if nothing
 * answered and a receiver was required.
 */
#include "platform/core/messages/Messages.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

const MessageTable::Entry* MessageTable::Lookup(std::string_view name) const {
  // A class's own entries come before its base's, so a name in both reaches the derived handler.
  for (const MessageTable* t = this; t; t = t->base)
    for (auto& e : t->entries)
      if (e.name == name) return &e;
  return nullptr;
}

namespace {
bool DeliverTo(GameObject* o, std::string_view method, const std::any& arg) {
  std::vector<Component*> cs;
  for (auto& c : o->components()) cs.push_back(c.get());
  bool any = false;
  for (Component* c : cs) {
    const MessageTable* t = c->Messages();
    const MessageTable::Entry* e = t ? t->Lookup(method) : nullptr;
    if (!e) continue;
    any = true;
    detail::World::Safe("message handler", [&] { e->call(c, arg); });
  }
  return any;
}
}  // namespace

bool SendMessage(GameObject* obj, std::string_view method, const std::any& arg, MessageOptions opt) {
  bool any = obj && !obj->IsDestroyed() && obj->activeInHierarchy() && DeliverTo(obj, method, arg);
  if (!any && opt == RequireReceiver)
    spdlog::error("SendMessage {} on {} has no receiver", method, obj ? obj->name() : "(none)");
  return any;
}

bool BroadcastMessage(GameObject* obj, std::string_view method, const std::any& arg, MessageOptions opt) {
  bool any = false;
  if (obj && !obj->IsDestroyed()) {
    // Listed before any delivery, so handlers may change the tree without disturbing the walk.
    std::vector<GameObject*> tree;
    obj->VisitTree([&](GameObject* o) {
      tree.push_back(o);
      return true;
    }, false);
    // DeliverTo stands left of the || because the other order would skip the remaining objects
    // after the first answer.
    for (GameObject* o : tree)
      if (!o->IsDestroyed() && o->activeInHierarchy()) any = DeliverTo(o, method, arg) || any;
  }
  if (!any && opt == RequireReceiver)
    spdlog::error("BroadcastMessage {} on {} has no receiver", method, obj ? obj->name() : "(none)");
  return any;
}

}  // namespace engine

#pragma once
// Engine internals shared by the core's .cpp files: the update list of
// components, the destroy queue and the activation rules.
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {
class Scene;
}

namespace engine::detail {

class World {
 public:
  static void Register(Component* c);
  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();

  // Fires OnEnable/OnDisable on o's subtree after a change that may have
  // switched its active-in-hierarchy state.
  static void RefreshActive(GameObject* o);
  static void RefreshComponent(Component* c);

  static void QueueDestroy(GameObject* o);
  // Deletes every queued object now (end of frame, scene loads).
  static void ProcessDestroys();
  // Destroys every object of every scene now (tests, shutdown).
  static void DestroyAll();

  // Makes o a root object of scene s (detaching it from its parent).
  static void MakeRoot(GameObject* o, Scene* s);

  // Counts changes to what the draw walk finds and in what order: objects
  // made, moved under another, reordered, switched, destroyed; components
  // added or switched. Not moves or looks.
  static void TreeChanged() { ++treeChanges_; }
  static std::uint64_t TreeChanges() { return treeChanges_; }

  static void MarkDirty() { dirty_ = true; }
  static bool Dirty() { return dirty_; }
  static void ClearDirty() { dirty_ = false; }
  static int ObjectCount() { return objects_; }

  // Calls fn, logging anything it throws with the callback's name.
  template <class F>
  static void Safe(const char* what, F&& fn);
  static void LogCallbackError(const char* what, const char* message);

 private:
  static void Detach(GameObject* o);
  static void DeleteTree(GameObject* o);
  static void SetSceneOnTree(GameObject* o, Scene* s);

  static std::vector<Component*> comps_;
  static std::vector<ComponentRef<Component>> toStart_;  // switched on, not yet started
  static const std::vector<Component*>& OnComponents();
  static std::vector<Component*>::iterator OnPlace(const Component* c);  // where c stands in on_, by slot
  static void SwitchedOn(Component* c);
  static void SwitchedOff(Component* c);
  // What a per-frame pass calls, as of the on list's onChanges_ madeAt.
  struct Pass {
    std::vector<Component*> list;
    std::uint64_t madeAt = ~std::uint64_t(0);
  };
  template <class F>
  static void EachStartedOn(const char* what, Pass& pass, bool Component::Quiet::*quiet, F call);
  static std::vector<Component*> on_;  // OnEnable delivered, in slot order; rebuilt when stale
  static bool onStale_;
  static std::uint64_t onChanges_;  // counts every change to on_, and each callback found empty
  static Pass updates_, lateUpdates_;
  static std::uint64_t deletions_, compacted_;
  static std::vector<GameObject*> destroyQueue_;
  static bool dirty_;
  static std::uint64_t treeChanges_;
  static int objects_;
  friend class engine::GameObject;
};

template <class F>
void World::Safe(const char* what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogCallbackError(what, e.what());
  } catch (...) {
    LogCallbackError(what, "unknown exception");
  }
}

}  // namespace engine::detail

#pragma once
// Named pools of template instances; the pool name is the template path.
// A returned instance is switched off and parked under a kept pool object; a
// spawned one comes out active, under the given parent, with the local
// position, scale and rotation it had when it was first made.
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Pool {
 public:
  // Null (and a log line) when the template is unknown.
  static GameObject* Spawn(std::string_view poolName, GameObject* parent = nullptr);
  // Objects that did not come from a pool, or are already back, are left as
  // they are (logged).
  static void Despawn(GameObject* obj);
  static bool IsSpawned(GameObject* obj);
  // Instances of this pool waiting to be reused.
  static int AvailableCount(std::string_view poolName);
  static void Reset();
};

}  // namespace engine

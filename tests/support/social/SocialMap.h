#pragma once
// The whole game on the map past its first stage, logged in with a profile
// (or a guest without one), the entry queue done: where the social flows
// start from.
#include <filesystem>
#include <memory>
#include <string>

#include "worldmap/MapGame.h"

namespace social_test {

std::unique_ptr<MapGame> SettledMap(const std::filesystem::path& dataDir, const std::filesystem::path& profile = {});

// No loading cover up, nothing waiting on the web client.
bool NothingWaits();

template <class T>
T* Find(const char* name) {
  auto* go = engine::GameObject::Find(name);
  return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace social_test

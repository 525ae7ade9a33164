/*
 * Keeps a map from path to factory and makes instances by running the factory with exceptions
 * caught. Instantiate therefore returns null, with a log line, for an unknown path, a factory that
 * throws and one that returns null.
 */
#include "platform/core/Templates.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {
std::map<std::string, Templates::Factory, std::less<>>& Registry() {
  static std::map<std::string, Templates::Factory, std::less<>> r;
  return r;
}
}  // namespace

void Templates::Register(std::string path, Factory factory) { Registry()[std::move(path)] = std::move(factory); }

bool Templates::Has(std::string_view path) { return Registry().count(path) > 0; }

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
  auto it = Registry().find(path);
  if (it == Registry().end()) {
    spdlog::error("Instantiate: no template \"{}\"", path);
    return nullptr;
  }
  GameObject* made = nullptr;
  // Copied, so a factory that registers its own path again does not replace the function while it
  // runs.
  auto factory = it->second;
  detail::World::Safe("template factory", [&] { made = factory(parent); });
  if (!made) spdlog::error("Instantiate: template \"{}\" made nothing", path);
  return made;
}

void Templates::Reset() { Registry().clear(); }

}  // namespace engine

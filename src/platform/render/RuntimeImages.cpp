#include "platform/render/RuntimeImages.h"

#include <map>

namespace engine {
namespace {
struct State {
  std::map<std::string, Pixels, std::less<>> images;  // by bare name
  std::uint64_t next = 1;
};
State& S() {
  static State s;
  return s;
}

std::string Bare(const std::string& sprite) {
  const std::string prefix = std::string(RuntimeImages::Collection) + "/";
  return sprite.compare(0, prefix.size(), prefix) == 0 ? sprite.substr(prefix.size()) : sprite;
}
}  // namespace

std::string RuntimeImages::Add(const std::string& base, Pixels pixels) {
  if (!pixels.Valid()) return {};
  std::string name = base + "_" + std::to_string(S().next++);
  S().images[name] = std::move(pixels);
  return std::string(Collection) + "/" + name;
}

const Pixels* RuntimeImages::Find(const std::string& sprite) {
  auto it = S().images.find(Bare(sprite));
  return it == S().images.end() ? nullptr : &it->second;
}

void RuntimeImages::Remove(const std::string& sprite) { S().images.erase(Bare(sprite)); }

std::size_t RuntimeImages::Count() { return S().images.size(); }

// The count goes on: a renderer may still hold what it drew by an old name.
void RuntimeImages::Reset() { S().images.clear(); }

}  // namespace engine

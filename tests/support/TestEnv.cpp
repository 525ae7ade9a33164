// Linked into every test program: tests never need a display or a sound
// card, whoever runs them (ctest, a debugger, the binary by hand), and never
// touch the player's own cache.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
struct TestEnv {
  TestEnv() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string dir = (std::filesystem::temp_directory_path() / "wobblix-test-cache-XXXXXX").string();
    if (mkdtemp(dir.data())) {
      cache = dir;
      setenv("XDG_CACHE_HOME", dir.c_str(), 1);
    }
  }
  ~TestEnv() {
    std::error_code ec;
    if (!cache.empty()) std::filesystem::remove_all(cache, ec);
  }
  std::filesystem::path cache;
} kTestEnv;
}  // namespace

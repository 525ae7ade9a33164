// Linked into every test program: tests never need a display or a sound
// card, whoever runs them (ctest, a debugger, the binary by hand).
#include <cstdlib>

namespace {
struct TestEnv {
  TestEnv() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
} const kTestEnv;
}  // namespace

// tool_bot: a seeded bot that plays stages through the pointer, as a player.
//   tool_bot --selftest [gtest args]
#include <cstring>
#include <vector>

#include "SelfTest.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--selftest") == 0) {
      std::vector<char*> rest{argv[0]};
      for (int k = 1; k < argc; ++k)
        if (k != i) rest.push_back(argv[k]);
      return bot::RunSelfTest(static_cast<int>(rest.size()), rest.data());
    }
  return 2;
}

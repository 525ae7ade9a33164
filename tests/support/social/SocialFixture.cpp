/*
 * Supplies social profiles, either the two kept in the source tree or one written into a test's
 * folder, and steps the engine until the pictures they lead to are decoded.
 */
#include <chrono>
#include <thread>

#include "platform/core/HeadlessEngine.h"
#include "social/WX_BufferManager.h"
#include "social/SocialFixture.h"

#include <fstream>

namespace social_test {

std::filesystem::path RepoProfile() {
  return std::filesystem::path(WOBBLIX_SOURCE_DIR) / "tests" / "support" / "social" / "friends.json";
}

std::filesystem::path Profile60() {
  return std::filesystem::path(WOBBLIX_SOURCE_DIR) / "tests" / "support" / "social" / "friends60.json";
}

std::filesystem::path WriteProfile(const std::filesystem::path& dir, int friends, const std::string& extra) {
  // The extra text goes in raw after the name, so it must be valid JSON members and begin with its
  // own comma.
  std::string text = "{\"id\": \"1000\", \"name\": \"Tess Player\"" + extra + ", \"friends\": [";
  for (int i = 1; i <= friends; ++i) {
    if (i > 1) text += ",";
    // Friend 5, for example, gets id 3005 and level 6.
    text += "{\"id\": \"" + std::to_string(3000 + i) + "\", \"name\": \"Friend " + std::to_string(i) +
            "\", \"level\": " + std::to_string(1 + i) + ", \"stars\": [3, 2]}";
  }
  text += "]}";
  const auto path = dir / "profile.json";
  std::ofstream(path) << text;
  return path;
}

void StepUntilPicturesDecoded(engine::test::HeadlessEngine& eng) {
  eng.Step(2);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Without a cache the loop is skipped. After ten seconds it gives up silently, so a caller that
  // needs the pictures has to check for them. The sleep leaves the decoding thread real time to
  // work.
  for (auto* cache = WX_BufferManager::FindInstance();
       cache && cache->Decoding() > 0 && std::chrono::steady_clock::now() < until;) {
    eng.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  eng.Step(2);
}

}  // namespace social_test

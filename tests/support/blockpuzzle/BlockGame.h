#pragma once
// The whole program into the block game for tests: launched as a player
// launches it (--block, --block-stage N) on a data folder that can be
// launched again, with helpers to tap board cells through the pointer, to
// let a settle finish and to play a stage to its end.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "blockpuzzle/records/BlockRecords.h"
#include "platform/core/HeadlessEngine.h"

namespace blockpuzzle {
class GamePlay;
class BlockWorldMap;
}  // namespace blockpuzzle

namespace block_test {

class BlockGame {
 public:
  // stage 0: the block map; stage N: block stage N, started from the map.
  // tweak, when given, changes our block data before the game reads it;
  // with a social profile the game starts logged in as its player.
  using Tweak = std::function<void(blockpuzzle::ZESTREL&)>;
  BlockGame(const std::filesystem::path& dataDir, int stage, const Tweak& tweak = {}, std::uint64_t seed = 1,
            const std::filesystem::path& socialProfile = {});
  ~BlockGame();
  BlockGame(const BlockGame&) = delete;
  BlockGame& operator=(const BlockGame&) = delete;

  engine::test::HeadlessEngine& eng() { return *eng_; }
  // The stage or map showing; null when none is.
  static blockpuzzle::GamePlay* Stage();
  static blockpuzzle::BlockWorldMap* Map();
  // Frames until the stage's start sequence has ended.
  bool WaitStarted(int maxFrames = 900);
  void TapCell(int x, int y);
  void TapObject(const char* name);
  bool Settle(int maxFrames = 900);
  // The group to tap for a greedy player: the largest group in the view
  // (the smallest with smallest = true); false when the view has none.
  static bool PickGroup(bool smallest, int& x, int& y);
  // Taps groups until the stage has ended; the number of taps.
  int PlayToEnd(bool smallest, int maxTaps = 200);

 private:
  std::unique_ptr<engine::test::HeadlessEngine> eng_;
};

}  // namespace block_test

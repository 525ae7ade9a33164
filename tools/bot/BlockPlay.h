#pragma once
// The block puzzle played as a player: each run launches the program with
// --block-stage N and taps groups through the pointer until the stage ends;
// a session walks the block map from --block, opening each open stage's
// popup and playing it, and checks the map again after a restart.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "StagePlayer.h"

namespace bot {

// How a block player picks a group: `casual` the largest of a few groups
// glanced at, `expert` the best of every group looking a few taps ahead,
// `random` any group at all.
struct BlockProfile {
  std::string name;
  int glance = 0;       // groups looked at (0: all)
  int depth = 1;        // taps looked ahead
  int nearPercent = 0;  // taps this close to the best (in per cent) are as good
};
const std::vector<BlockProfile>& BlockProfiles();
const BlockProfile* FindBlockProfile(const std::string& name);

// One block stage from launch to its end popup, in this process.
StageRun PlayBlockHere(const PlayOptions& options);
struct BlockSessionResult {
  int played = 0, cleared = 0;
  // The map's last stage is won: nothing was left to play.
  bool mapDone = false;
  std::vector<std::string> problems;
};
// Plays `stages` stages from the block map on dataDir (a fresh folder when
// empty), then launches again and checks the stars and the open stage. With
// a social profile (friends) it plays logged in and opens each stage's
// ranking popup; a guest's popup has no ranking to open.
BlockSessionResult RunBlockSession(int stages, std::uint64_t seed, const std::filesystem::path& dataDir,
                                   bool verbose, const std::filesystem::path& friends = {});

}  // namespace bot

/*
 * Turns parsed stages into lists of problem texts, where an empty result means nothing was found.
 * CheckStage judges one stage on its own: first the source values, then the finished record
 * through the game's own reader. CheckStageSet judges the stages together in the order given, and
 * leans on Features to see which kinds a stage is the first to use. Neither prints or stops at the
 * first problem, so a caller gets as many findings as possible from one run.
 */
#include "BlockCheck.h"

#include <algorithm>
#include <set>

#include "blockpuzzle/board/NetworkDataChecker.h"
#include "platform/base/Numbers.h"

namespace blockbuild {
namespace {

// Looks at a token's first character alone, so a block counts with or without a cover letter after
// it. Empty tokens are skipped before t[0] is read.
int Count(const StageSource& s, char kind) {
  int n = 0;
  for (const auto& row : s.rows)
    for (const auto& t : row) n += !t.empty() && t[0] == kind;
  return n;
}

// The cover is the second character, so one-letter tokens have none.
bool HasCover(const StageSource& s, char cover) {
  for (const auto& row : s.rows)
    for (const auto& t : row)
      if (t.size() == 2 && t[1] == cover) return true;
  return false;
}

}  // namespace

std::vector<std::string> Features(const StageSource& s) {
  std::vector<std::string> f;
  if (s.rows.size() > 9) f.push_back("tall");
  if (Count(s, 'X')) f.push_back("obstacle");
  if (HasCover(s, 'r')) f.push_back("cover");
  if (HasCover(s, 's')) f.push_back("sugar cover");
  if (Count(s, 'I')) f.push_back("ice");
  if (Count(s, 'U')) f.push_back("butter");
  if (Count(s, 'T')) f.push_back("stone");
  if (Count(s, 'O')) f.push_back("bomb");
  if (Count(s, 'M')) f.push_back("ingredient");
  if (Count(s, 'Q')) f.push_back("sugar");
  if (Count(s, '?')) f.push_back("random");
  if (s.drop) f.push_back("drop");
  if (s.share) f.push_back("share");
  return f;
}

std::vector<std::string> CheckStage(const StageSource& s) {
  std::vector<std::string> p;
  if (s.rows.size() < 9) p.push_back("board has " + std::to_string(s.rows.size()) + " rows, fewer than the view's 9");
  for (const auto& row : s.rows)
    for (const auto& t : row) {
      int c = 0, ty = 0;
      if (!TokenCodes(t, c, ty)) p.push_back("unknown cell \"" + t + "\"");
    }
  // Taken before the settings are checked, so it speaks of the row count and the cells alone. Bad
  // moves or stars do not keep the stage from the game's reader below.
  const bool boardReadable = p.empty();
  if (s.moves <= 0) p.push_back("moves must be above 0");
  // Strictly rising: 100, 100, 300 fails because the second star is no higher than the first.
  if (!(s.stars[0] > 0 && s.stars[0] < s.stars[1] && s.stars[1] < s.stars[2]))
    p.push_back("stars must rise from above 0");
  for (int r : s.rewards)
    if (r <= 0) p.push_back("rewards must be above 0");
  // A clear below the first star would leave the stage on the map starless
  // while the goals said it was done.
  if (s.score >= 0 && s.score < s.stars[0])
    p.push_back("score goal " + engine::FormatNumber(s.score) + " below the first star's " +
                std::to_string(s.stars[0]));
  for (const auto& d : s.drops) {
    if (ColourCode(d.colour).empty()) p.push_back("drop colour \"" + d.colour + "\" unknown");
    if (d.weight <= 0) p.push_back("drop weight of " + d.colour + " must be above 0");
  }
  if (s.drop && s.drops.empty()) p.push_back("drop stage without a drop table");
  if (Count(s, 'M') && !s.ingredients) p.push_back("ingredients on the board without an ingredient goal");
  if (!boardReadable) return p;

  // The game's own reader holds the rest: the limits of BlockStageLimits,
  // goals the board can give, and a first view with a group to tap.
  std::string why;
  if (!blockpuzzle::ReadStageLists(MakeStageRecord(s), why)) p.push_back("the game refuses it: " + why);
  return p;
}

std::map<int, std::vector<std::string>> CheckStageSet(const std::vector<StageSource>& stages) {
  std::map<int, std::vector<std::string>> p;
  if (static_cast<int>(stages.size()) < kMinStages)
    p[0].push_back(std::to_string(stages.size()) + " stages, fewer than " + std::to_string(kMinStages));
  // Grows from stage to stage, so the order of the list decides which stage is the first to show a
  // kind.
  std::set<std::string> seen;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const StageSource& s = stages[i];
    // The index starts at 0 and the numbers at 1. For stages 1, 2, 4 the third is reported as
    // "stage 4 where stage 3 belongs".
    if (s.number != static_cast<int>(i) + 1)
      p[s.number].push_back("stage " + std::to_string(s.number) + " where stage " + std::to_string(i + 1) +
                            " belongs");
    std::vector<std::string> fresh;
    for (const auto& f : Features(s))
      if (seen.insert(f).second) fresh.push_back(f);
    // The new kinds are already in seen by now, so a pair reported here is not reported again on
    // later stages.
    if (fresh.size() > 1) {
      std::string names;
      for (const auto& f : fresh) names += (names.empty() ? "" : ", ") + f;
      p[s.number].push_back("brings in " + names + " at once; each new kind needs a stage of its own");
    }
  }
  return p;
}

}  // namespace blockbuild

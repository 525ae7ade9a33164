/*
 * Searches the replayed runs of one stage for a move limit, a score goal and two star marks, and
 * prepares the asset folder such runs need. For a candidate limit and score, the search reads
 * every run's mark at that tap and counts the share that would have won, so no stage is replayed
 * per candidate. Candidates that break a hard limit are dropped, and the rest compete on one
 * penalty, lowest first. Shares are taken over all runs and again over the first half, so that a
 * choice must hold at both sample sizes.
 */
#include "BlockTune.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "app/records/RecordDocument.h"

namespace bot {

namespace fs = std::filesystem;

namespace {

// Rounds down to a multiple of 50: 1165 gives 1150, and 1150 stays.
int Floor50(double v) { return static_cast<int>(std::floor(v / 50.0)) * 50; }

// All runs of a profile on the stage in seed order, and their first half:
// the table's runs and the shorter run the targets are also checked at.
struct Sample {
  std::vector<const StageRun*> all, half;
};

// The half is rounded up, so 5 runs give 3 and a single run is its own half; it is empty only when
// there are no runs at all.
Sample Runs(const ProfileRuns& runs, const std::string& profile, int stage) {
  Sample s;
  s.all = Pick(runs, profile, stage, 0, 1 << 30);
  s.half.assign(s.all.begin(), s.all.begin() + static_cast<std::ptrdiff_t>((s.all.size() + 1) / 2));
  return s;
}

// `moves` counts from 1. A run that ended earlier answers with its last mark: after 12 turns,
// asking for 20 reads index 11, as its score no longer changes.
const TurnMark* At(const StageRun& r, int moves) {
  if (r.turns.empty()) return nullptr;
  return &r.turns[static_cast<std::size_t>(std::min<int>(moves, static_cast<int>(r.turns.size())) - 1)];
}

// The share of the runs that had every goal met and at least `score` after
// `moves` taps.
double Won(const std::vector<const StageRun*>& runs, int moves, double score) {
  if (runs.empty()) return 0;
  int n = 0;
  for (const StageRun* r : runs)
    if (const TurnMark* t = At(*r, moves); t && t->goalsMet && t->score >= score) ++n;
  return static_cast<double>(n) / static_cast<double>(runs.size());
}

// Scores worth trying as marks: each run's own score, where the share of winners steps, and the
// multiples of 50 around it. A score of 130 gives 100, 130 and 150; the set sorts them and drops
// duplicates, and zero or less is left out.
std::vector<int> Thresholds(const std::vector<const StageRun*>& runs, int moves) {
  std::set<int> out;
  for (const StageRun* r : runs)
    if (const TurnMark* t = At(*r, moves)) {
      const int v = static_cast<int>(t->score);
      for (int g : {v, Floor50(v), Floor50(v) + 50})
        if (g > 0) out.insert(g);
    }
  return {out.begin(), out.end()};
}

}  // namespace

// Stage 16, for example, aims at 0.88 - 0.0165 * 10 = 0.715.
double CasualTarget(int stage) {
  if (stage <= 5) return 0.95;
  return std::max(0.55, 0.88 - 0.0165 * (stage - 6));
}

// A cap of 1.0 can never be exceeded, so it puts no cap penalty on the first five stages.
double RandomCap(int stage) { return stage <= 5 ? 1.0 : stage <= 10 ? 0.3 : 0.15; }

BlockSuggestion SuggestBlock(int stage, const ProfileRuns& runs, int minMoves, bool drops) {
  const Sample e = Runs(runs, "expert", stage), c = Runs(runs, "casual", stage), r = Runs(runs, "random", stage);
  BlockSuggestion best;
  if (e.all.empty() || c.all.empty() || r.all.empty()) return best;
  const double target = CasualTarget(stage), cap = RandomCap(stage);
  // Hard window for the casual share, apart from the target, which only adds penalty.
  const double low = stage <= 5 ? 0.9 : stage >= 25 ? 0.4 : 0.0, high = stage >= 25 ? 0.75 : 1.0;
  double bestPenalty = 1e9;
  for (int m = minMoves; m <= kBlockTuneMoves; ++m) {
    // Moves that bind: the expert has groups left when they run out.
    const auto lasting = std::count_if(e.all.begin(), e.all.end(), [&](const StageRun* x) {
      return static_cast<int>(x->turns.size()) >= m;
    });
    // Of 10 expert runs at least 6 must reach tap m. Drop stages skip this test.
    if (!drops && static_cast<double>(lasting) < 0.6 * static_cast<double>(e.all.size())) continue;
    std::vector<const StageRun*> every = e.all;
    every.insert(every.end(), c.all.begin(), c.all.end());
    every.insert(every.end(), r.all.begin(), r.all.end());
    const std::vector<int> stars = Thresholds(e.all, m);
    // Goals may come from any profile's scores, star marks from the expert's alone.
    for (int goal : Thresholds(every, m)) {
      const double ew = Won(e.all, m, goal), ewHalf = Won(e.half, m, goal);
      if (ew < 0.9 || ewHalf < 0.9) continue;
      const double cw = Won(c.all, m, goal), cwHalf = Won(c.half, m, goal);
      if (cw < low || cwHalf < low || cw > high || cwHalf > high) continue;
      const double rw = Won(r.all, m, goal), rwHalf = Won(r.half, m, goal);
      // Lower is better. With target 0.6, cap 0.15, casual 0.7 and 0.65, random 0.2 and 0.15,
      // expert 0.95 and a goal of 1000, this is 0.2 + 0.05 + 0.2 + 0.06 = 0.51.
      double penalty = 2 * std::abs(cw - target) + std::abs(cwHalf - target) + 4 * std::max(0.0, rw - cap) +
                       2 * std::max(0.0, rwHalf - cap) + 2 * std::max(0.0, 0.95 - ew) + 0.3 * rw +
                       (goal % 50 ? 0.002 : 0.0);
      // What is added later is never negative, so a goal already behind cannot catch up. Ties keep
      // the earlier find, the one with fewer moves or the lower goal.
      if (penalty >= bestPenalty) continue;
      // Three stars for about three expert runs in ten; two stars halfway
      // to them, for at least two in three.
      int twoMax = 0;
      std::optional<std::pair<double, int>> three;
      for (int s : stars) {
        if (s <= goal) continue;
        const double all = Won(e.all, m, s), half = Won(e.half, m, s);
        if (all >= 0.65 && half >= 0.6) twoMax = std::max(twoMax, s);
        if (s > goal + 100 && all >= 0.15 && all <= 0.5 && half >= 0.1 && half <= 0.6) {
          const double miss = std::abs(all - 0.3) + 0.5 * std::abs(half - 0.3) + (s % 50 ? 0.01 : 0.0);
          if (!three || miss < three->first) three = {miss, s};
        }
      }
      if (!three || !twoMax) continue;
      // Goal 1000 and three stars at 1330 have their middle at 1165, so two stars go to 1150, or
      // to twoMax if that is lower.
      const int star3 = three->second, star2 = std::min(twoMax, Floor50((goal + star3) / 2.0));
      if (star2 <= goal || star2 >= star3) continue;
      // Three stars less than a fifth of their own score above the goal cost extra: 1000 and 1200
      // add 0.2 - 0.167 = 0.033.
      penalty += 0.5 * three->first + std::max(0.0, 0.2 - static_cast<double>(star3 - goal) / star3);
      if (penalty >= bestPenalty) continue;
      bestPenalty = penalty;
      best = {true, m, goal, star2, star3, 100 * rw, 100 * cw, 100 * ew, 100 * Won(e.all, m, star2),
              100 * Won(e.all, m, star3)};
    }
  }
  return best;
}

bool MakeBlockTuneAssets(const std::string& assets, const std::string& into, std::string& error) {
  std::error_code ec;
  // Whatever stood in `into` is lost. A file that could not be removed makes the copy below fail,
  // since that does not overwrite.
  fs::remove_all(into, ec);
  // A copy, not links: the game reads no asset from outside its folder.
  fs::copy(assets, into, fs::copy_options::recursive, ec);
  if (ec) {
    error = "cannot copy " + assets + " to " + into + ": " + ec.message();
    return false;
  }
  const fs::path file = fs::path(into) / "BlockInfo.xml";
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::optional<blockpuzzle::ZESTREL> tree = ParseRecordDocument<blockpuzzle::ZESTREL>(text.str());
  if (!tree || !tree->GAMEINFO) {
    error = "cannot read the block stages of " + assets;
    return false;
  }
  for (blockpuzzle::GAME& g : tree->GAMEINFO->GAMEs) g.moveCount = std::to_string(kBlockTuneMoves);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << WriteRecordDocument(*tree);
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace bot

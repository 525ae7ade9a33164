/*
 * Derives moves, goal counts and star points from recorded runs, and prepares the game data such
 * runs are played on. Suggest tries move counts from the shipped one up to kTuneMoves and stops at
 * the first where enough runs meet the goals; the turn marks give it a run's state after a given
 * move, so one long run serves for all those counts. The runs should come from data made by
 * MakeUnclearableAssets, since a run that ends in a clear has no later marks.
 */
#include "Tune.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace bot {

namespace fs = std::filesystem;

namespace {

int Round50(double v) { return static_cast<int>(std::floor(v / 50.0)) * 50; }

}  // namespace

// Stage 11 gives 0.93; from stage 119 on the floor of 0.5 holds.
double TargetWinRate(int stage) { return std::max(0.5, 0.97 - 0.004 * (stage - 1)); }

Suggestion Suggest(const StageInfo& stage, const std::vector<StageRun>& runs, double targetWinRate) {
  Suggestion s;
  s.stage = stage.number;
  s.moves = stage.moves;
  s.target = stage.target;
  for (int k = 0; k < 3; ++k) s.star[k] = stage.star[k];
  if (runs.empty()) return s;
  // Rounded up: 50 runs at 0.93 need 47. The rate must be above 0, because need - 1 serves as an
  // index below.
  const auto need = static_cast<std::size_t>(std::ceil(targetWinRate * static_cast<double>(runs.size())));
  const bool countable = stage.mission == "candies" || stage.mission == "ice creams";
  // The stage after m moves of a run; a run that failed early made no
  // progress after its last turn.
  auto at = [](const StageRun& r, int m) -> const TurnMark* {
    if (r.turns.empty()) return nullptr;
    return &r.turns[static_cast<std::size_t>(std::min<int>(m, static_cast<int>(r.turns.size())) - 1)];
  };
  for (int m = stage.moves; m <= kTuneMoves; ++m) {
    int target = stage.target;
    if (countable) {
      std::vector<int> got;
      for (const StageRun& r : runs)
        if (const TurnMark* t = at(r, m)) got.push_back(t->collected);
      std::sort(got.begin(), got.end(), std::greater<>());
      // With the counts falling, this is the highest count that need runs reach: counts of 9, 7
      // and 4 with a need of 2 give 7.
      int reachable = got.size() >= need ? got[need - 1] : 0;
      if (reachable < 1 && m < kTuneMoves) continue;
      target = std::clamp(reachable, 1, stage.target);
    }
    std::vector<double> scores;
    for (const StageRun& r : runs) {
      const TurnMark* t = at(r, m);
      if (t && (countable ? t->collected >= target : t->goalsMet)) scores.push_back(t->score);
    }
    if (scores.size() < need && m < kTuneMoves) continue;
    std::sort(scores.begin(), scores.end(), std::greater<>());
    s.moves = m;
    s.target = target;
    if (scores.empty()) return s;
    double clear = scores[std::min(need, scores.size()) - 1];
    // Rounded down, so the runs that scored at least clear still reach the star: 1234 becomes
    // 1200.
    s.star[0] = std::max(50, Round50(clear));
    const double first = s.star[0], one = stage.star[0] > 0 ? stage.star[0] : 1;
    s.star[1] = std::max(s.star[0] + 50, Round50(first * stage.star[1] / one));
    s.star[2] = std::max(s.star[1] + 50, Round50(first * stage.star[2] / one));
    std::size_t wins = 0;
    for (double v : scores) wins += v >= s.star[0];
    s.winRate = static_cast<double>(wins) / static_cast<double>(runs.size());
    return s;
  }
  return s;
}

bool MakeUnclearableAssets(const std::string& assets, const std::string& into, int moves, std::string& error) {
  std::error_code ec;
  // Whatever stands at into is deleted first.
  fs::remove_all(into, ec);
  fs::create_directories(into, ec);
  for (const auto& e : fs::directory_iterator(assets, ec)) {
    // A link here would let save_file below write through to the source folder's own game data.
    if (e.path().filename() == "GameInfo.xml") continue;
    // A relative target would be looked up from the link's own folder.
    fs::create_symlink(fs::absolute(e.path()), fs::path(into) / e.path().filename(), ec);
    if (ec) {
      error = "cannot link " + e.path().string() + ": " + ec.message();
      return false;
    }
  }
  pugi::xml_document doc;
  if (!doc.load_file((fs::path(assets) / "GameInfo.xml").c_str())) {
    error = "cannot read the game data in " + assets;
    return false;
  }
  for (pugi::xml_node g : doc.child("QUENLOR").child("GAMEINFO").children("GAME")) {
    g.attribute("moves").set_value(std::to_string(moves).c_str());
    for (const char* a : {"star_point_1", "star_point_2", "star_point_3"}) g.attribute(a).set_value("999999999");
  }
  if (!doc.save_file((fs::path(into) / "GameInfo.xml").c_str())) {
    error = "cannot write the game data into " + into;
    return false;
  }
  return true;
}

}  // namespace bot

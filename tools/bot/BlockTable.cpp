#include "BlockTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "BlockPlay.h"
#include "app/records/RecordDocument.h"
#include "platform/base/Numbers.h"

namespace bot {

namespace fs = std::filesystem;
using blockpuzzle::GAME;

namespace {

int Field(const RecordText& t) { return t ? engine::ParseNumber<int>(*t).value_or(0) : 0; }
std::string Text(const RecordText& t) { return t.value_or(""); }

std::string Goal(const GAME& g) {
  std::vector<std::string> parts;
  if (Text(g.clearScore) != "0" && !Text(g.clearScore).empty()) parts.push_back("score " + Text(g.clearScore));
  if (int n = Field(g.collectMaterial)) parts.push_back(std::to_string(n) + (n == 1 ? " carrot" : " carrots"));
  if (int n = Field(g.pollutionRemoveGoal)) parts.push_back(std::to_string(n) + (n == 1 ? " sugar cube" : " sugar cubes"));
  if (int n = Field(g.removeCubePer)) parts.push_back(std::to_string(n) + " % cleared");
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out.empty() ? "-" : out;
}

std::string Board(const GAME& g) {
  return std::to_string(Rows(g)) + " rows" + (Drops(g) ? ", drops" : "");
}

template <class Pred>
double Share(const std::vector<const StageRun*>& runs, Pred pred) {
  if (runs.empty()) return 0;
  return 100.0 * static_cast<double>(std::count_if(runs.begin(), runs.end(), [&](const StageRun* r) { return pred(*r); })) /
         static_cast<double>(runs.size());
}

std::string Percent(double v) { return std::to_string(static_cast<int>(v + 0.5)) + " %"; }

bool Won(const StageRun& r) { return r.won; }
bool Two(const StageRun& r) { return r.won && r.stars >= 2; }
bool Three(const StageRun& r) { return r.won && r.stars >= 3; }

// Won, then for the casual and the expert 2 and 3 stars, as table cells.
std::string Cells(const std::vector<const StageRun*>& runs, bool stars) {
  if (runs.empty()) return stars ? " - | - | - |" : " - |";
  std::string out = " " + Percent(Share(runs, Won)) + " |";
  if (stars) out += " " + Percent(Share(runs, Two)) + " | " + Percent(Share(runs, Three)) + " |";
  return out;
}

constexpr const char* kColumns[] = {"random", "casual", "expert"};

}  // namespace

int Rows(const GAME& g) {
  const std::string map = Text(g.cube_map_image);
  return map.empty() ? 0 : static_cast<int>((std::count(map.begin(), map.end(), '^') + 1) / 9);
}

bool Drops(const GAME& g) { return Text(g.isDrop) == "1"; }

std::vector<GAME> ReadBlockStages(std::string& error) {
  const char* env = std::getenv("WOBBLIX_ASSETS");
  const fs::path file = fs::path(env && *env ? env : "assets") / "BlockInfo.xml";
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::optional<blockpuzzle::ZESTREL> tree =
      in ? ParseRecordDocument<blockpuzzle::ZESTREL>(text.str()) : std::nullopt;
  if (!tree || !tree->GAMEINFO || tree->GAMEINFO->GAMEs.empty()) {
    error = "cannot read the block stages of " + file.string();
    return {};
  }
  return tree->GAMEINFO->GAMEs;
}

std::vector<int> BlockCheckStages(const std::vector<GAME>& stages) {
  const auto first = [&](auto pred) {
    for (std::size_t i = 0; i < stages.size(); ++i)
      if (pred(stages[i])) return static_cast<int>(i) + 1;
    return 0;
  };
  std::vector<int> out;
  for (int n : {first([](const GAME& g) { return Rows(g) > 9; }), first(Drops),
                first([](const GAME& g) { return Field(g.collectMaterial) > 0; }),
                first([](const GAME& g) { return Field(g.pollutionRemoveGoal) > 0; }),
                first([](const GAME& g) { return Field(g.removeCubePer) > 0; })})
    if (n && std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  std::sort(out.begin(), out.end());
  return out;
}

std::string BlockCheckRows(const std::vector<int>& checkStages, const BlockResults& results) {
  std::ostringstream o;
  o << kCheckHeading << "\n\n"
    << "Seeds " << kCheckSeed << " to " << kCheckSeed + kCheckRuns - 1
    << " of each profile, played again in CI by `tool_bot --block --check-table assets/BLOCK_STAGES.md`, which "
       "fails when a row differs; `--rewrite` with it writes these rows alone anew.\n\n"
    << "| stage | profile | won | 2 stars | 3 stars | mean score |\n"
    << "|---:|---|---:|---:|---:|---:|\n";
  for (int stage : checkStages)
    for (const char* profile : kColumns) {
      const auto runs = Pick(results, profile, stage, kCheckSeed, kCheckRuns);
      double score = 0;
      for (const StageRun* r : runs) score += r->score;
      o << "| " << stage << " | " << profile << " |" << Cells(runs, true) << " "
        << (runs.empty() ? std::string("-") : std::to_string(std::llround(score / static_cast<double>(runs.size()))))
        << " |\n";
    }
  return o.str();
}

std::string BlockTable(const std::vector<GAME>& stages, const BlockResults& results, int runs, std::uint64_t seed) {
  std::ostringstream o;
  o << "# Block stages\n\n"
    << "How often the bot's three players clear each block stage, and with how many stars, over " << runs
    << " runs a stage (seeds " << seed << " to " << seed + static_cast<std::uint64_t>(runs) - 1
    << "). `random` taps any group at all, the floor a stage must stand above; `casual` taps the largest of three "
       "groups it glances at; `expert` weighs every group two taps ahead on a copy of the board, taking any tap "
       "within a tenth of the best. Every stage asks for its first star's score besides its other goals. Made by "
       "`scripts/block-stage-table.sh`; do not edit by hand.\n\n"
    << "The stages aim at (`tool_bot --block --tune --all --runs 20` suggests each stage's moves and marks): the "
       "random player wins at most 40 % of any stage from 6 on and 20 % on average over stages 11 on; the casual "
       "player at least 90 % of stages 1 to 5, falling to 40 to 75 % from stage 25 on, neighbours at most 20 points "
       "apart; the expert at least 90 % of every stage, with two stars in at least 40 % of its runs and three in "
       "10 to 60 %.\n\n"
    << "| stage | board | goal | moves | stars | random won | casual won | casual 2 stars | casual 3 stars | "
       "expert won | expert 2 stars | expert 3 stars |\n"
    << "|---:|---|---|---:|---|---:|---:|---:|---:|---:|---:|---:|\n";
  for (std::size_t i = 0; i < stages.size(); ++i) {
    const GAME& g = stages[i];
    const int n = static_cast<int>(i) + 1;
    o << "| " << n << " | " << Board(g) << " | " << Goal(g) << " | " << Text(g.moveCount) << " | "
      << Text(g.star_point_1) << " / " << Text(g.star_point_2) << " / " << Text(g.star_point_3) << " |";
    for (const char* profile : kColumns)
      o << Cells(Pick(results, profile, n, seed, runs), std::string(profile) != "random");
    o << "\n";
  }

  o << "\n## By stage range\n\n"
    << "Means of the stages' shares.\n\n"
    << "| stages | random won | casual won | expert won | expert 2 stars | expert 3 stars |\n"
    << "|---|---:|---:|---:|---:|---:|\n";
  const int last = static_cast<int>(stages.size());
  for (auto [from, to] : {std::pair{1, 5}, {6, 10}, {11, 24}, {25, last}, {11, last}}) {
    if (from > to) continue;
    const auto mean = [&](const char* profile, bool (*pred)(const StageRun&)) {
      double sum = 0;
      for (int n = from; n <= to; ++n) sum += Share(Pick(results, profile, n, seed, runs), pred);
      return Percent(sum / (to - from + 1));
    };
    o << "| " << from << " to " << to << " | " << mean("random", Won) << " | " << mean("casual", Won) << " | "
      << mean("expert", Won) << " | " << mean("expert", Two) << " | " << mean("expert", Three) << " |\n";
  }
  o << "\n" << BlockCheckRows(BlockCheckStages(stages), results);
  return o.str();
}

}  // namespace bot

#include "StageTable.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bot {

namespace {

int Int(const pugi::xml_node& n, const char* name) { return n.attribute(name).as_int(0); }

std::string Mission(const std::string& code) {
  if (code == "3") return "candies";
  if (code == "5") return "ice creams";
  if (code == "9") return "chocolates";
  return "score";
}

std::string Fixed(double v, int digits) {
  char b[32];
  std::snprintf(b, sizeof b, "%.*f", digits, v);
  return b;
}

struct Summary {
  int runs = 0, wins = 0;
  double movesLeft = 0, score = 0;
  double WinRate() const { return runs ? 100.0 * wins / runs : 0; }
};

Summary Summarise(const std::vector<StageRun>& runs) {
  Summary s;
  for (const StageRun& r : runs) {
    ++s.runs;
    s.score += r.score;
    if (r.won) {
      ++s.wins;
      s.movesLeft += r.movesLeft;
    }
  }
  if (s.wins) s.movesLeft /= s.wins;
  if (s.runs) s.score /= s.runs;
  return s;
}

}  // namespace

bool ReadStages(const std::string& gameInfoFile, std::vector<StageInfo>& out, std::string& error) {
  pugi::xml_document doc;
  pugi::xml_parse_result ok = doc.load_file(gameInfoFile.c_str());
  if (!ok) {
    error = gameInfoFile + ": " + ok.description();
    return false;
  }
  for (pugi::xml_node g : doc.child("QUENLOR").child("GAMEINFO").children("GAME")) {
    StageInfo s;
    s.number = Int(g, "gid");
    s.area = Int(g, "area_id");
    s.moves = Int(g, "moves");
    s.mission = Mission(g.attribute("mission").as_string());
    if (s.mission == "candies") s.target = Int(g, "target_break_blocks");
    else if (s.mission == "ice creams") s.target = Int(g, "target_drop_blocks");
    else if (s.mission == "chocolates") s.target = Int(g, "target_tile_blocks");
    for (int k = 0; k < 3; ++k) s.star[k] = Int(g, ("star_point_" + std::to_string(k + 1)).c_str());
    if (s.number > 0) out.push_back(s);
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.number < b.number; });
  if (out.empty()) {
    error = gameInfoFile + ": no stage records";
    return false;
  }
  return true;
}

const StageInfo* FindStage(const std::vector<StageInfo>& stages, int number) {
  for (const auto& s : stages)
    if (s.number == number) return &s;
  return nullptr;
}

RunTotals Totals(const std::map<int, std::vector<StageRun>>& results) {
  RunTotals t;
  for (const auto& [stage, runs] : results)
    for (const StageRun& r : runs) {
      ++t.runs;
      t.moves += r.moves;
      t.cpuSeconds += r.cpuSeconds;
      t.playCpuSeconds += r.playCpuSeconds;
      t.longestTurn = std::max(t.longestTurn, r.longestTurnSeconds);
    }
  return t;
}

std::string Table(const std::vector<StageInfo>& stages, const std::map<int, std::vector<StageRun>>& results,
                  int runsPerStage, unsigned long long seed, int budget) {
  std::ostringstream o;
  o << "# Stages as the bot plays them\n\n"
    << "Written by `tool_bot --all --runs " << runsPerStage << " --seed " << seed << " --budget " << budget
    << " --table assets/STAGES.md` (see `tools/bot/`): every stage played " << runsPerStage
    << " times from seeds " << seed << " to " << seed + static_cast<unsigned long long>(runsPerStage) - 1
    << ", each line the longest the bot finds within " << budget
    << " search nodes, drawn with the pointer. Moves left are the means of the won runs; the score is "
       "the mean of all runs, after the end parade of a won stage.\n\n";

  o << "## Chapters\n\n| Chapter | Stages | Won | Mean moves left |\n|---|---|---|---|\n";
  std::map<int, std::vector<StageRun>> byChapter;
  std::map<int, int> stageCount;
  for (const StageInfo& s : stages) {
    auto it = results.find(s.number);
    if (it == results.end()) continue;
    ++stageCount[s.area];
    auto& c = byChapter[s.area];
    c.insert(c.end(), it->second.begin(), it->second.end());
  }
  for (const auto& [chapter, runs] : byChapter) {
    Summary s = Summarise(runs);
    o << "| " << chapter << " | " << stageCount[chapter] << " | " << Fixed(s.WinRate(), 0) << "% | "
      << (s.wins ? Fixed(s.movesLeft, 1) : "-") << " |\n";
  }

  o << "\n## Stages\n\n"
    << "| Stage | Mission | Moves | Won | Moves left | Mean score | Star points | Score / 1st star |\n"
    << "|---|---|---|---|---|---|---|---|\n";
  for (const StageInfo& s : stages) {
    auto it = results.find(s.number);
    if (it == results.end()) continue;
    Summary m = Summarise(it->second);
    std::string mission = s.mission + (s.target ? " " + std::to_string(s.target) : "");
    o << "| " << s.number << " | " << mission << " | " << s.moves << " | " << Fixed(m.WinRate(), 0) << "% | "
      << (m.wins ? Fixed(m.movesLeft, 1) : "-") << " | " << Fixed(m.score, 0) << " | " << s.star[0] << " / "
      << s.star[1] << " / " << s.star[2] << " | " << (s.star[0] ? Fixed(m.score / s.star[0], 2) : "-") << " |\n";
  }
  return o.str();
}

bool WriteTable(const std::string& file, const std::vector<StageInfo>& stages,
                const std::map<int, std::vector<StageRun>>& results, int runsPerStage, unsigned long long seed,
                int budget, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << Table(stages, results, runsPerStage, seed, budget);
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace bot

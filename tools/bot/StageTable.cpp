/*
 * Reads the stage records, plans the runs a results table needs, and turns finished runs into
 * Markdown. TablePlan lists the runs; the caller plays them and files them in a ProfileRuns by
 * profile and stage; Table then gathers a row's runs with Pick, reduces them with Summarise and
 * prints them with Cells. The CI rows take the same path through CheckRows, but with fixed seeds
 * of their own. They close the table, because ReadCheckStages and ReplaceCheckRows treat
 * everything from kCheckHeading to the end of the text as theirs.
 */
#include "StageTable.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace bot {

namespace {

// A missing attribute reads as 0, which the callers take for "not given".
int Int(const pugi::xml_node& n, const char* name) { return n.attribute(name).as_int(0); }

// Every other code, and a record without one, counts as a score stage, which has no target.
std::string Mission(const std::string& code) {
  if (code == "3") return "candies";
  if (code == "5") return "ice creams";
  if (code == "9") return "chocolates";
  return "score";
}

std::string Fixed(double v, int digits) {
  char b[32];
  // A text longer than 31 characters is cut by snprintf, not written past the buffer.
  std::snprintf(b, sizeof b, "%.*f", digits, v);
  return b;
}

// Counts of runs, then two fields that hold sums while Summarise loops and means when it returns.
struct Summary {
  int runs = 0, wins = 0, two = 0, three = 0;
  double movesLeft = 0, score = 0;
};

// The two means have different bases: score is over all runs, movesLeft over the won ones. A run
// won with 3 stars, 6 moves left and 9000 points plus a lost one with 3000 give wins, two and
// three of 1, movesLeft 6 and score 6000.
Summary Summarise(const std::vector<const StageRun*>& runs) {
  Summary s;
  for (const StageRun* r : runs) {
    ++s.runs;
    s.score += r->score;
    if (!r->won) continue;
    ++s.wins;
    // A run with three stars counts in both columns, so two is never below three.
    s.two += r->stars >= 2;
    s.three += r->stars >= 3;
    s.movesLeft += r->movesLeft;
  }
  if (s.wins) s.movesLeft /= s.wins;
  if (s.runs) s.score /= s.runs;
  return s;
}

// "| Won | 2 stars | 3 stars | Moves left |", and the mean score with `score`.
std::string Cells(const Summary& s, bool score) {
  std::ostringstream o;
  // Shares are of all runs, so 3 wins in 4 runs print as 75%. With no runs they print as 0%, and
  // without a win the moves left become a dash, as there is no mean to show.
  for (int n : {s.wins, s.two, s.three}) o << "| " << Fixed(s.runs ? 100.0 * n / s.runs : 0, 0) << "% ";
  o << "| " << (s.wins ? Fixed(s.movesLeft, 1) : "-") << " |";
  if (score) o << " " << Fixed(s.score, 0) << " |";
  return o.str();
}


std::string ProfileText(const Profile& p) {
  std::string out = "`" + p.name + "`: ";
  if (p.goodEnough > 0)
    out += "the first line of " + std::to_string(p.goodEnough) + " found within " + std::to_string(p.nodeBudget) +
           " search nodes (else the longest)";
  else
    out += "the longest line found within " + std::to_string(p.nodeBudget) + " search nodes";
  if (p.shorterPercent > 0)
    out += ", lifted early (three pieces or more) in " + std::to_string(p.shorterPercent) + "% of lines";
  return out;
}

}  // namespace

std::vector<const StageRun*> Pick(const ProfileRuns& results, const std::string& profile, int stage,
                                  unsigned long long seed, int runs) {
  // The pointers lead into results, so they hold only while its run lists stay unchanged. An
  // unknown profile or a stage without runs gives an empty list.
  std::vector<const StageRun*> out;
  auto p = results.find(profile);
  if (p == results.end()) return out;
  auto it = p->second.find(stage);
  if (it == p->second.end()) return out;
  for (const StageRun& r : it->second)
    if (r.seed >= seed && r.seed < seed + static_cast<unsigned long long>(runs)) out.push_back(&r);
  // Runs come back as they end; the same runs give the same sums in any order.
  std::sort(out.begin(), out.end(), [](const StageRun* a, const StageRun* b) { return a->seed < b->seed; });
  return out;
}

bool ReadStages(const std::string& gameInfoFile, std::vector<StageInfo>& out, std::string& error) {
  pugi::xml_document doc;
  pugi::xml_parse_result ok = doc.load_file(gameInfoFile.c_str());
  if (!ok) {
    error = gameInfoFile + ": " + ok.description();
    return false;
  }
  // pugixml answers a missing child with an empty node, so a file of another shape simply gives no
  // records here and ends in the error below.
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
    // A record whose gid is missing or 0 is dropped. Records are appended, so out should arrive
    // empty: the check for no records looks at the whole vector.
    if (s.number > 0) out.push_back(s);
  }
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.number < b.number; });
  if (out.empty()) {
    error = gameInfoFile + ": no stage records";
    return false;
  }
  return true;
}

// The pointer leads into stages and lasts no longer than that vector's elements; null when no
// stage has the number.
const StageInfo* FindStage(const std::vector<StageInfo>& stages, int number) {
  for (const auto& s : stages)
    if (s.number == number) return &s;
  return nullptr;
}

RunTotals Totals(const ProfileRuns& results) {
  RunTotals t;
  for (const auto& [profile, stages] : results)
    for (const auto& [stage, runs] : stages)
      for (const StageRun& r : runs) {
        ++t.runs;
        t.moves += r.moves;
        t.cpuSeconds += r.cpuSeconds;
        t.playCpuSeconds += r.playCpuSeconds;
        // The one field that is a maximum over the runs and not a sum.
        t.longestTurn = std::max(t.longestTurn, r.longestTurnSeconds);
      }
  return t;
}

std::vector<int> CheckStages(const std::vector<StageInfo>& stages) {
  std::vector<int> out;
  // "First" means first in the order of stages, so a caller that passes a selection gets the first
  // of that selection. A mission that none of them has adds nothing, which leaves at most three
  // numbers.
  for (const char* mission : {"candies", "ice creams", "chocolates"})
    for (const StageInfo& s : stages)
      if (s.mission == mission) {
        out.push_back(s.number);
        break;
      }
  std::sort(out.begin(), out.end());
  return out;
}

PlayOptions RunOptions(const Profile& profile, int stage, unsigned long long seed) {
  // Fields not set here keep their defaults: no move limit, no boosters, not a block stage.
  PlayOptions o;
  o.stage = stage;
  o.seed = seed;
  o.profile = profile.name;
  o.nodeBudget = profile.nodeBudget;
  o.goodEnough = profile.goodEnough;
  o.shorterPercent = profile.shorterPercent;
  return o;
}

std::vector<PlayOptions> TablePlan(const std::vector<StageInfo>& stages, const TableRun& run) {
  std::vector<PlayOptions> plan;
  const std::vector<int> check = CheckStages(stages);
  for (const Profile& p : Profiles())
    for (const StageInfo& s : stages) {
      for (int k = 0; k < run.runsPerStage; ++k)
        plan.push_back(RunOptions(p, s.number, run.seed + static_cast<unsigned long long>(k)));
      if (std::find(check.begin(), check.end(), s.number) == check.end()) continue;
      for (int k = 0; k < kCheckRuns; ++k) {
        const unsigned long long seed = kCheckSeed + static_cast<unsigned long long>(k);
        // Only check seeds outside the run's own range are added; a seed planned twice would count
        // twice in Pick. With seed 3 and 4 runs the range is 3 to 6, so of the check seeds 1 to 5
        // only 1 and 2 are added.
        if (seed < run.seed || seed >= run.seed + static_cast<unsigned long long>(run.runsPerStage))
          plan.push_back(RunOptions(p, s.number, seed));
      }
    }
  return plan;
}

std::string CheckRows(const std::vector<int>& checkStages, const ProfileRuns& results) {
  std::ostringstream o;
  // This text is compared with the table file character for character, so a change to its wording
  // or number format makes an existing table differ even when the play is the same.
  o << kCheckHeading << "\n\n"
    << "Seeds " << kCheckSeed << " to " << kCheckSeed + kCheckRuns - 1
    << " of each profile, played again in CI by `tool_bot --check-table assets/STAGES.md`, which fails when a row "
       "differs; `--check-table assets/STAGES.md --rewrite` writes these rows alone anew.\n\n"
    << "| Stage | Profile | Won | 2 stars | 3 stars | Moves left | Mean score |\n"
    << "|---|---|---|---|---|---|---|\n";
  for (int stage : checkStages)
    for (const Profile& p : Profiles())
      o << "| " << stage << " | " << p.name << " "
        << Cells(Summarise(Pick(results, p.name, stage, kCheckSeed, kCheckRuns)), true) << "\n";
  return o.str();
}

std::string Table(const std::vector<StageInfo>& stages, const ProfileRuns& results, const TableRun& run) {
  // The last seed is inclusive: seed 1 with 50 runs ends at 50.
  const unsigned long long last = run.seed + static_cast<unsigned long long>(run.runsPerStage) - 1;
  std::ostringstream o;
  o << "# Stages as the bot plays them\n\n"
    << "Regenerated by one command, from the repository root: `scripts/stage-table.sh` (a release build of "
       "`tool_bot`, then `tool_bot --all --runs "
    << run.runsPerStage << " --seed " << run.seed << " --jobs 6 --table assets/STAGES.md`).\n\n"
    << "Every stage played " << run.runsPerStage << " times by each profile, from seeds " << run.seed << " to "
    << last << ", every line drawn with the pointer. Profiles:\n\n";
  for (const Profile& p : Profiles()) o << "- " << ProfileText(p) << ".\n";
  o << "\nBoth weigh a line by its length, a piece under an ice cream counting for more the lower the ice cream stands; "
       "with an ice cream on the board the casual profile's first line is one worth six pieces and a piece under the "
       "lowest ice cream.\n";
  o << "\nWon, 2 stars and 3 stars are shares of all runs (the stars the game keeps for a won stage); moves left "
       "are the means of the won runs; the score is the mean of all runs, after the end parade of a won stage.\n\n";

  o << "## Chapters\n\n| Chapter | Stages | Profile | Won | 2 stars | 3 stars | Moves left |\n"
    << "|---|---|---|---|---|---|---|\n";
  // Ordered by chapter number, as the map sorts its keys; within a chapter the stages keep the
  // order they came in.
  std::map<int, std::vector<int>> chapters;
  for (const StageInfo& s : stages) chapters[s.area].push_back(s.number);
  for (const auto& [chapter, numbers] : chapters)
    for (const Profile& p : Profiles()) {
      // The runs of all the chapter's stages are pooled before they are summed up, so the means
      // weigh each run alike and are not means of stage means.
      std::vector<const StageRun*> runs;
      for (int n : numbers) {
        auto some = Pick(results, p.name, n, run.seed, run.runsPerStage);
        runs.insert(runs.end(), some.begin(), some.end());
      }
      if (runs.empty()) continue;
      o << "| " << chapter << " | " << numbers.size() << " | " << p.name << " " << Cells(Summarise(runs), false)
        << "\n";
    }

  o << "\n## Stages\n\n"
    << "| Stage | Mission | Moves | Star points | Profile | Won | 2 stars | 3 stars | Moves left | Mean score | "
       "Score / 1st star |\n"
    << "|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const StageInfo& s : stages)
    for (const Profile& p : Profiles()) {
      auto runs = Pick(results, p.name, s.number, run.seed, run.runsPerStage);
      if (runs.empty()) continue;
      Summary m = Summarise(runs);
      o << "| " << s.number << " | " << s.mission;
      if (s.target) o << " " << s.target;
      o << " | " << s.moves << " | " << s.star[0] << " / " << s.star[1]
        << " / " << s.star[2] << " | " << p.name << " " << Cells(m, true) << " "
        << (s.star[0] ? Fixed(m.score / s.star[0], 2) : "-") << " |\n";
    }
  // Has to stay the last thing written, since a rewrite of the check rows drops all text that
  // follows their heading.
  o << "\n" << CheckRows(CheckStages(stages), results);
  return o.str();
}

bool WriteTable(const std::string& file, const std::vector<StageInfo>& stages, const ProfileRuns& results,
                const TableRun& run, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << Table(stages, results, run);
  // A file that could not be opened leaves the stream failed and the write without effect, so this
  // one test covers both.
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

std::vector<int> ReadCheckStages(const std::string& tableText, std::string& rows, std::string& error) {
  const std::size_t at = tableText.find(kCheckHeading);
  if (at == std::string::npos) {
    error = std::string("the table has no \"") + kCheckHeading + "\" section";
    return {};
  }
  rows = tableText.substr(at);
  std::vector<int> stages;
  std::istringstream in(rows);
  for (std::string line; std::getline(in, line);) {
    int n = 0;
    // The column titles and the dashes under them hold no number after the first bar, so sscanf
    // returns 0 and they are passed over.
    if (std::sscanf(line.c_str(), "| %d |", &n) != 1) continue;
    // A stage has one row per profile but is listed once. The order of first appearance is kept,
    // so that CheckRows can write the rows in the order the file has them.
    if (std::find(stages.begin(), stages.end(), n) == stages.end()) stages.push_back(n);
  }
  if (stages.empty()) error = std::string("the \"") + kCheckHeading + "\" section has no rows";
  return stages;
}

std::string ReplaceCheckRows(const std::string& tableText, const std::string& rows) {
  const std::size_t at = tableText.find(kCheckHeading);
  // A text without the section gets the rows appended after a line break.
  return (at == std::string::npos ? tableText + "\n" : tableText.substr(0, at)) + rows;
}

}  // namespace bot

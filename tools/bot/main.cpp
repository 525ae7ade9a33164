// tool_bot: a seeded bot that plays the shipped stages through the pointer,
// as a player would. Run from the repository root.
//   tool_bot --selftest [gtest args]               the bot's own checks
//   tool_bot --all --moves 3 --seed 1               a few moves of every stage
//   tool_bot --stages 1,2,5 --seed 1                whole stages
//   tool_bot --cover --seed 1                       whole stages, each mission and piece kind once
//   tool_bot --profile casual --stages 1-10         as a casual player (default: expert)
//   tool_bot --all --runs 50 --jobs 6 --table assets/STAGES.md
//                                                   every profile's long run and its table
//   tool_bot --check-table assets/STAGES.md         the table's CI rows played again
//   tool_bot --all --runs 50 --tune                 moves and star points to match
//                                                   each stage's target win rate
//   tool_bot --session 10 [--data-dir DIR]          one program run through title,
//                                                   map and ten stages, as a player
//   tool_bot --session 10 --lobby                   the same in the list lobby
// Exits 1 when any run broke an expectation (one line each on stderr).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <unistd.h>
#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Cover.h"
#include "Profile.h"
#include "SelfTest.h"
#include "SessionPlayer.h"
#include "BlockPlay.h"
#include "BlockTable.h"
#include "BlockTune.h"
#include "StagePlayer.h"
#include "StageTable.h"
#include "Tune.h"
#include "app/prefs/WX_DateTime.h"

namespace {

// Expands a list in the order given, repeats included: "1,5-7" gives 1, 5, 6, 7. Callers test
// error and not the result, because a range that runs backwards, like "7-5", adds nothing and
// raises no error.
std::vector<int> ParseList(const std::string& text, std::string& error) {
  std::vector<int> out;
  std::size_t at = 0;
  // The <= lets a list that ends in a comma, or an empty one, reach stoi with an empty item, which
  // is then reported as bad.
  while (at <= text.size()) {
    std::size_t comma = text.find(',', at);
    std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    std::size_t dash = part.find('-');
    try {
      std::size_t used = 0;
      int a = std::stoi(part, &used), b = a;
      // A dash at the very start is a minus sign and already part of the number stoi read, so it
      // opens no range.
      if (dash != std::string::npos && dash > 0) b = std::stoi(part.substr(dash + 1));
      else if (used != part.size()) throw std::invalid_argument(part);
      for (int n = a; n <= b; ++n) out.push_back(n);
    } catch (...) {
      // stoi throws for text without a number and for one too large for an int; both end here, and
      // the numbers gathered so far are dropped.
      error = "bad stage list item \"" + part + "\"";
      return {};
    }
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return out;
}

// The score after every turn, with what the stage's goal counts ("*" once
// every goal but the score is met).
void PrintTurns(const bot::StageRun& r) {
  std::printf("  turns:");
  // One item per turn, as score/count: " 1200/3*" is 1200 points and 3 collected with the other
  // goals met.
  for (const auto& t : r.turns) std::printf(" %.0f/%d%s", t.score, t.collected, t.goalsMet ? "*" : "");
  std::printf("\n");
}

// A table's CI rows as this build plays them: written into the file with
// rewrite, else compared with the rows it holds. 0 when they match or were
// written, 1 when they differ, 2 when the file cannot be written. `script`
// regenerates the whole table, `again` the rows alone.
int CheckRows(const std::string& file, const std::string& tableText, const std::string& tableRows,
              const std::string& now, bool rewrite, const char* script, const std::string& again) {
  if (rewrite) {
    // Truncating loses nothing, since the caller read the whole file into tableText before the
    // runs were played.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bot::ReplaceCheckRows(tableText, now);
    if (!out) {
      std::fprintf(stderr, "tool_bot: cannot write %s\n", file.c_str());
      return 2;
    }
  } else if (now != tableRows) {
    std::fprintf(stderr,
                 "tool_bot: the CI rows of %s differ from this build's play. When the change of play is meant, "
                 "regenerate the table (%s) or these rows alone (%s --rewrite).\nIn the table:\n%s\nPlayed "
                 "now:\n%s",
                 file.c_str(), script, again.c_str(), tableRows.c_str(), now.c_str());
    return 1;
  }
  return 0;
}

// The stages of a table's CI rows, with the file's text and those rows;
// empty after a message when it has none.
std::vector<int> ReadCheckTable(const std::string& file, std::string& tableText, std::string& rows) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as empty text, so it is reported as a table without the
  // section.
  tableText.assign(std::istreambuf_iterator<char>(in), {});
  std::string error;
  std::vector<int> stages = bot::ReadCheckStages(tableText, rows, error);
  if (stages.empty()) std::fprintf(stderr, "tool_bot: %s: %s\n", file.c_str(), error.c_str());
  return stages;
}

}  // namespace

// The block puzzle's runs: stages through --block-stage N, their table and
// its CI rows, or a session on its map.
struct BlockRun {
  // main fills this with designated initializers, which C++ wants in the order of declaration: a
  // field moved here has to move there too.
  bool all = false;
  std::string stageList;
  int runs = 1;
  unsigned long long seed = 1;
  int jobs = 1;
  int session = 0;
  std::string dataDir, table, checkTable, profile, friends;
  bool rewrite = false, quiet = false, turns = false, tune = false;
};

// Returns the program's exit code: 0 when all went well, 1 for problems in the runs or differing
// CI rows, 2 for arguments or files that cannot be used. The steps are: pick the stages, pick the
// profiles and seeds, play the plan, then print or write what was asked for.
int RunBlock(const BlockRun& b) {
  // A session picks its own stages, so it is dealt with before the stage options are looked at.
  if (b.session > 0) {
    const bot::BlockSessionResult r = bot::RunBlockSession(b.session, b.seed, b.dataDir, !b.quiet, b.friends);
    for (const std::string& p : r.problems) std::fprintf(stderr, "%s\n", p.c_str());
    std::printf("block session: %d stages played, %d won, %zu problems\n", r.played, r.cleared, r.problems.size());
    return r.problems.empty() ? 0 : 1;
  }
  std::string error;
  const std::vector<blockpuzzle::GAME> stages = bot::ReadBlockStages(error);
  const int count = static_cast<int>(stages.size());
  if (count == 0) {
    std::fprintf(stderr, "tool_bot: %s\n", error.c_str());
    return 2;
  }
  std::vector<int> wanted;
  std::string tableText, checkRows;
  if (!b.checkTable.empty()) {
    // The table decides which stages are replayed; --all and --stages have no say once
    // --check-table is given.
    wanted = ReadCheckTable(b.checkTable, tableText, checkRows);
    if (wanted.empty()) return 2;
  } else if (b.all || !b.table.empty()) {
    for (int n = 1; n <= count; ++n) wanted.push_back(n);
  } else if (!b.stageList.empty()) {
    wanted = ParseList(b.stageList, error);
    if (!error.empty()) {
      std::fprintf(stderr, "tool_bot: %s\n", error.c_str());
      return 2;
    }
  }
  // Checked for every source of the list, the table file included, as these numbers become indexes
  // into stages further down.
  for (int n : wanted)
    if (n < 1 || n > count) {
      std::fprintf(stderr, "tool_bot: there is no block stage %d (1 to %d)\n", n, count);
      return 2;
    }
  if (wanted.empty()) {
    std::fprintf(stderr, "tool_bot: --block wants --all, --stages, --table, --check-table or --session\n");
    return 2;
  }
  std::string tuneAssets;
  if (b.tune) {
    if (!b.table.empty() || !b.checkTable.empty()) {
      std::fprintf(stderr, "tool_bot: --tune plays stages with moves to spare: no --table or --check-table with it\n");
      return 2;
    }
    // Children find the game's assets through the environment.
    tuneAssets = (std::filesystem::temp_directory_path() / ("wobblix-blocktune-" + std::to_string(getpid()))).string();
    // A variable that is set but empty counts as unset, and the folder in the working directory is
    // used.
    const char* env = std::getenv("WOBBLIX_ASSETS");
    if (!bot::MakeBlockTuneAssets(env && *env ? env : "assets", tuneAssets, error)) {
      std::fprintf(stderr, "tool_bot: %s\n", error.c_str());
      return 2;
    }
    // Has to come before PlayMany, because a child takes over the environment as it is when the
    // child starts.
    setenv("WOBBLIX_ASSETS", tuneAssets.c_str(), 1);
  }
  std::vector<std::string> profiles;
  if (!b.table.empty() || !b.checkTable.empty() || b.tune) {
    // A table has a row for each profile and SuggestBlock gets the results of them all, so
    // --profile is not looked at here.
    for (const bot::BlockProfile& p : bot::BlockProfiles()) profiles.push_back(p.name);
  } else if (bot::FindBlockProfile(b.profile)) {
    profiles.push_back(b.profile);
  } else {
    std::fprintf(stderr, "tool_bot: no block profile \"%s\"\n", b.profile.c_str());
    return 2;
  }
  // The seeds of each stage: the run's, and for a table the CI rows' too.
  std::vector<unsigned long long> seeds;
  // The CI rows are tied to fixed seeds, so --seed and --runs do not count for a check: it plays
  // seeds 1 to 5.
  const unsigned long long first = b.checkTable.empty() ? b.seed : bot::kCheckSeed;
  const int runs = b.checkTable.empty() ? b.runs : bot::kCheckRuns;
  for (int k = 0; k < runs; ++k) seeds.push_back(first + static_cast<unsigned long long>(k));
  const std::vector<int> checkStages = bot::BlockCheckStages(stages);
  std::vector<bot::PlayOptions> plan;
  for (const std::string& p : profiles)
    for (int n : wanted) {
      // Starts as a copy of the run's seeds and grows only for a check stage of a table. With
      // --seed 10 --runs 3 such a stage plays 10, 11 and 12 and then 1 to 5; with --seed 1 --runs
      // 50 nothing is added, as a seed already in the list is played once.
      std::vector<unsigned long long> these = seeds;
      if (!b.table.empty() && std::find(checkStages.begin(), checkStages.end(), n) != checkStages.end())
        for (int k = 0; k < bot::kCheckRuns; ++k)
          if (const unsigned long long s = bot::kCheckSeed + static_cast<unsigned long long>(k);
              std::find(these.begin(), these.end(), s) == these.end())
            these.push_back(s);
      for (unsigned long long s : these) {
        bot::PlayOptions o;
        // Without this flag the number in stage would be played as a stage of the main game.
        o.block = true;
        o.profile = p;
        o.stage = n;
        o.seed = s;
        plan.push_back(o);
      }
    }
  bot::BlockResults results;
  int problems = 0, won = 0, taps = 0;
  // Called once per run as it ends, so with several jobs the order of calls is not the order of
  // the plan. The results are therefore filed by profile and stage and not by position.
  bot::StagePlayer::PlayMany(plan, b.jobs, [&](const bot::StageRun& r) {
    for (const auto& p : r.problems) std::fprintf(stderr, "%s\n", p.c_str());
    problems += static_cast<int>(r.problems.size());
    // A run that never took input and gave no reason still has to fail the program, so it is
    // counted as a problem here.
    if (!r.opened && r.problems.empty()) {
      std::fprintf(stderr, "block stage %d seed %llu: the run never started\n", r.stage,
                   static_cast<unsigned long long>(r.seed));
      ++problems;
    }
    won += r.won ? 1 : 0;
    taps += r.moves;
    if (!b.quiet)
      std::printf("block stage %3d seed %llu %s: %s, %d stars, %d taps, %d left, score %.0f\n", r.stage,
                  static_cast<unsigned long long>(r.seed), r.profile.c_str(), r.won ? "won" : "lost", r.stars, r.moves,
                  r.movesLeft, r.score);
    if (b.turns) PrintTurns(r);
    // Output to a pipe or file is held back in blocks; the flush shows each run as it ends.
    std::fflush(stdout);
    results[r.profile][r.stage].push_back(r);
  });
  std::printf("%zu block runs, %d won, %d taps, %d problems\n", plan.size(), won, taps, problems);
  if (b.tune) {
    std::error_code ec;
    std::filesystem::remove_all(tuneAssets, ec);
    for (int n : wanted) {
      // Stage numbers start at 1 and the vector at 0; the range check above keeps the index
      // inside.
      const blockpuzzle::GAME& g = stages[static_cast<std::size_t>(n - 1)];
      const int rows = bot::Rows(g);
      // The third argument is 8 for up to nine rows and four more than the rows beyond that: 9
      // rows give 8, 10 rows give 14.
      const bot::BlockSuggestion s = bot::SuggestBlock(n, results, rows > 9 ? rows + 4 : 8, bot::Drops(g));
      // A stage without a suggestion is reported and skipped; it does not change the exit code.
      if (!s.found) {
        std::printf("stage %d: no moves give the targets\n", n);
        continue;
      }
      std::printf("stage %d moves %d goal score %d stars %d %d %d  # random %.0f %%, casual %.0f %% (target %.0f %%), "
                  "expert %.0f %%, 2 stars %.0f %%, 3 stars %.0f %%\n",
                  n, s.moves, s.goal, s.goal, s.star2, s.star3, s.random, s.casual, 100 * bot::CasualTarget(n),
                  s.expert, s.expert2, s.expert3);
    }
  }
  if (!b.table.empty()) {
    std::ofstream out(b.table, std::ios::binary | std::ios::trunc);
    out << bot::BlockTable(stages, results, b.runs, b.seed);
    if (!out) {
      std::fprintf(stderr, "tool_bot: cannot write %s\n", b.table.c_str());
      return 2;
    }
  }
  // A differing or unwritable table decides the exit code ahead of the problem count. When the
  // rows match, or were rewritten, the problems still decide it below.
  if (!b.checkTable.empty())
    if (const int rc = CheckRows(b.checkTable, tableText, checkRows, bot::BlockCheckRows(wanted, results), b.rewrite,
                                 "scripts/block-stage-table.sh", "tool_bot --block --check-table " + b.checkTable))
      return rc;
  return problems ? 1 : 0;
}

int main(int argc, char** argv) {
  // Looked for before the option parser runs, so the flag may stand anywhere and the test
  // framework's own arguments never reach a parser that does not know them.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--selftest") == 0) {
      std::vector<char*> rest{argv[0]};
      for (int k = 1; k < argc; ++k)
        if (k != i) rest.push_back(argv[k]);
      // Ended by a null as main's own: the test flags' parser moves past it.
      rest.push_back(nullptr);
      // The closing null is in the vector but not in the count, as with argc.
      return bot::RunSelfTest(static_cast<int>(rest.size() - 1), rest.data());
    }

  CLI::App app{"The Wobblix bot: plays stages through the pointer"};
  bool all = false, cover = false;
  std::string stageList, table, checkTable, gameInfo = "assets/GameInfo.xml";
  int moves = 0, runs = 1, budget = 3000, jobs = 1;
  unsigned long long seed = 1;
  bool quiet = false, tune = false, turns = false, boosters = false, rewrite = false;
  int session = 0;
  std::string dataDir, profileName = "expert";
  app.add_flag("--all", all, "Every stage of the game data");
  app.add_flag("--cover", cover, "The first stage of each mission and of each piece kind a board starts with");
  app.add_option("--stages", stageList, "Stages to play, like 1,2,5 or 11-20");
  app.add_option("--moves", moves, "Stop each run after this many lines (default: play to the end)")
      ->check(CLI::Range(0, 100000));
  app.add_option("--seed", seed, "Seed of the first run; run k uses seed + k");
  app.add_option("--runs", runs, "Runs per stage")->check(CLI::Range(1, 100000));
  app.add_option("--profile", profileName,
                 "The kind of player: " + bot::ProfileNames() + "; with --block expert, casual or random");
  // Kept so that count() can tell a budget that was typed from the default value, both here for
  // the profile's own budget and later for the table's ban on --budget.
  auto* budgetOption =
      app.add_option("--budget", budget, "Search nodes per line (default: the profile's)")->check(CLI::Range(1, 10000000));
  app.add_option("--jobs", jobs, "Runs played at once")->check(CLI::Range(1, 64));
  app.add_option("--table", table, "Play every profile and write the table of results to this Markdown file");
  app.add_option("--check-table", checkTable, "Play the table's CI rows again; exit 1 when a row differs");
  app.add_flag("--rewrite", rewrite, "With --check-table: write the CI rows anew instead of comparing");
  app.add_option("--game-info", gameInfo, "The game data the stages are read from");
  app.add_flag("--quiet", quiet, "Only problems and the summary");
  bool frameTimes = false;
  app.add_flag("--frame-times", frameTimes, "With --session: the wall time of the game's frames at the end");
  app.add_flag("--turns", turns, "Print the score after every turn of every run");
  app.add_flag("--boosters", boosters, "Use the hammer, the wand and the swap once at the start of each run (of each stage in a session)");
  app.add_flag("--tune", tune,
               "Play stages that cannot be cleared (with --block: with moves to spare) and suggest moves and star "
               "points");
  app.add_option("--session", session, "Play this many stages in one run of the game, from the title")
      ->check(CLI::Range(1, 10000));
  app.add_option("--data-dir", dataDir, "The session's player data (default: a fresh folder)");
  bool lobby = false;
  app.add_flag("--lobby", lobby, "With --session: the list lobby in the map's place (the game's --scene Lobby)");
  std::string clock, gateKeys = "buy", friends;
  app.add_option("--friends", friends, "Social profile: the session plays logged in with its friends")
      ->check(CLI::ExistingFile);
  app.add_option("--clock", clock, "Start of the session's game clock, UTC (YYYY-MM-DDTHH:MM:SS)");
  app.add_option("--gate-keys", gateKeys, "At a gate short of keys: buy them, or wait (leave and come back later)")
      ->check(CLI::IsMember({"buy", "wait"}));
  bool block = false;
  app.add_flag("--block", block,
               "The block puzzle: its stages (with --all, --stages, --runs, --table), or with --session its map");
  // On a bad option, and on --help, this macro prints its text and returns from main.
  CLI11_PARSE(app, argc, argv);
  // Branches off before the profile is looked up, since block profiles have their own names and
  // RunBlock checks them. Options not passed on here, such as --moves, --budget, --boosters and
  // --cover, have no effect with --block.
  if (block)
    return RunBlock({.all = all, .stageList = stageList, .runs = runs, .seed = seed, .jobs = jobs,
                     .session = session, .dataDir = dataDir, .table = table, .checkTable = checkTable,
                     .profile = profileName, .friends = friends, .rewrite = rewrite, .quiet = quiet, .turns = turns,
                     .tune = tune});
  const bot::Profile* profile = bot::FindProfile(profileName);
  if (!profile) {
    std::fprintf(stderr, "tool_bot: no profile \"%s\" (%s)\n", profileName.c_str(), bot::ProfileNames().c_str());
    return 2;
  }
  // Now budget holds the number of nodes to use in either case, so from here on its value no
  // longer tells whether the user gave it.
  if (!budgetOption->count()) budget = profile->nodeBudget;

  // A session ends inside this block: the stage list, table and tuning options below are not
  // reached.
  if (session > 0) {
    bot::SessionOptions so;
    so.stages = session;
    so.seed = seed;
    so.profile = profile->name;
    so.nodeBudget = budget;
    so.goodEnough = profile->goodEnough;
    so.shorterPercent = profile->shorterPercent;
    so.dataDir = dataDir;
    so.boosters = boosters;
    so.friends = friends;
    so.lobby = lobby;
    // The parser lets only "buy" and "wait" through, so whatever is not "wait" is "buy".
    so.gateKeys = gateKeys == "wait" ? bot::SessionOptions::GateKeys::Wait : bot::SessionOptions::GateKeys::Buy;
    if (!clock.empty()) {
      // Parsed before the player is made, so a mistyped time ends the program before the game is
      // launched.
      const auto start = WX_DateTime::Parse(clock);
      if (!start) {
        std::fprintf(stderr, "tool_bot: --clock wants a UTC time like 2026-01-05T12:00:00 (got \"%s\")\n", clock.c_str());
        return 2;
      }
      so.clockStart = start->ToTimePoint();
    }
    // Set before the launch, so that it is in force from the first frame.
    bot::FrameTimes::All().on = frameTimes;
    bot::SessionPlayer player(so);
    // Run is left out when the launch fails, but Close is called either way, and the result is
    // read after it; a failed launch still prints its summary.
    if (player.Launch()) player.Run(!quiet);
    player.Close();
    const bot::SessionResult& r = player.Result();
    std::printf("session: %d stages played, %d won, %d gates opened, %d interstitials, %d free-life videos, "
                "%d jewel packs bought, ",
                r.played, r.won, r.gatesOpened, r.interstitials, r.videos, r.packsBought);
    if (lobby) std::printf("%d daily bonuses, %d lobby boosts bought, ", r.bonuses, r.lobbyBoosts);
    std::printf("%zu problems%s\n", r.problems.size(), r.waitingAtGate ? ", waiting at a gate" : "");
    if (frameTimes) std::printf("frames: %s\n", bot::FrameTimes::All().Summary().c_str());
    return r.problems.empty() ? 0 : 1;
  }

  std::vector<bot::StageInfo> stages;
  std::string error;
  // Read from the game data as it is, before --tune points the children to another folder, so
  // Suggest starts from these moves, targets and star points.
  if (!bot::ReadStages(gameInfo, stages, error)) {
    std::fprintf(stderr, "tool_bot: %s\n", error.c_str());
    return 2;
  }
  std::vector<int> wanted;
  std::string tableText, checkRows;
  // The sources of the stage list go by rank: a check table first, then --cover, --all and
  // --stages. When several are given, the first of these wins and the others are ignored.
  if (!checkTable.empty()) {
    wanted = ReadCheckTable(checkTable, tableText, checkRows);
    if (wanted.empty()) return 2;
  } else if (cover) {
    for (const bot::CoverStage& c : bot::CoverStages(gameInfo, stages, error)) {
      std::string kinds;
      for (const std::string& k : c.kinds) kinds += (kinds.empty() ? "" : ", ") + k;
      // Says why each stage was picked; printed even with --quiet.
      std::printf("stage %d: %s\n", c.stage, kinds.c_str());
      wanted.push_back(c.stage);
    }
    if (wanted.empty()) {
      std::fprintf(stderr, "tool_bot: %s\n", error.c_str());
      return 2;
    }
  } else if (all) {
    for (const auto& s : stages) wanted.push_back(s.number);
  } else if (!stageList.empty()) {
    wanted = ParseList(stageList, error);
    if (!error.empty()) {
      std::fprintf(stderr, "tool_bot: %s\n", error.c_str());
      return 2;
    }
  } else {
    std::fprintf(stderr, "tool_bot: name the stages (--all, --cover or --stages), or --selftest\n");
    return 2;
  }
  // Copies of the wanted stages in the order they were asked for. A table covers just these, so
  // --stages with --table writes a table of that selection, and its check rows come from the
  // selection as well.
  std::vector<bot::StageInfo> chosen;
  for (int n : wanted) {
    const bot::StageInfo* s = bot::FindStage(stages, n);
    if (!s) {
      std::fprintf(stderr, "tool_bot: no stage %d in %s\n", n, gameInfo.c_str());
      return 2;
    }
    chosen.push_back(*s);
  }
  // The budget is tested by count(), as its value has been filled in from the profile by now.
  // --tune is refused because its stages cannot be cleared, which would fill the table with lost
  // runs.
  if ((!table.empty() || !checkTable.empty()) && (budgetOption->count() || moves > 0 || boosters || tune)) {
    std::fprintf(stderr, "tool_bot: the table is played by the profiles as they are: no --budget, --moves, "
                         "--boosters or --tune with it\n");
    return 2;
  }

  std::string tuneAssets;
  if (tune) {
    // Children find the game's assets through the environment.
    tuneAssets = (std::filesystem::temp_directory_path() / ("wobblix-bot-tune-" + std::to_string(getpid()))).string();
    const char* env = std::getenv("WOBBLIX_ASSETS");
    if (!bot::MakeUnclearableAssets(env && *env ? env : "assets", tuneAssets, bot::kTuneMoves, error)) {
      std::fprintf(stderr, "tool_bot: %s\n", error.c_str());
      return 2;
    }
    // Done before PlayMany starts the children, which inherit it.
    setenv("WOBBLIX_ASSETS", tuneAssets.c_str(), 1);
    // Replaces any --moves: Suggest looks at turns up to this number, so shorter runs would leave
    // it without marks for the later ones.
    moves = bot::kTuneMoves;
  }

  std::vector<bot::PlayOptions> plan;
  const bot::TableRun tableRun{runs, seed};
  if (!table.empty()) {
    // The plan covers every profile and adds the check seeds that the run's own seeds leave out.
    plan = bot::TablePlan(chosen, tableRun);
  } else if (!checkTable.empty()) {
    // Same seeds and settings as the rows in the table were played with, whatever --seed, --runs
    // and --profile say; otherwise the comparison would mean nothing.
    for (const bot::Profile& p : bot::Profiles())
      for (int n : wanted)
        for (int k = 0; k < bot::kCheckRuns; ++k)
          plan.push_back(bot::RunOptions(p, n, bot::kCheckSeed + static_cast<unsigned long long>(k)));
  } else {
    for (int n : wanted)
      for (int k = 0; k < runs; ++k) {
        bot::PlayOptions o = bot::RunOptions(*profile, n, seed + static_cast<unsigned long long>(k));
        // Set after RunOptions, which puts in the profile's own budget; a typed --budget has to
        // win over it.
        o.nodeBudget = budget;
        o.maxMoves = moves;
        o.boosters = boosters;
        plan.push_back(o);
      }
  }

  bot::ProfileRuns results;
  int problems = 0, notes = 0;
  bot::StagePlayer::PlayMany(plan, jobs, [&](const bot::StageRun& r) {
    for (const auto& p : r.problems) std::fprintf(stderr, "%s\n", p.c_str());
    for (const auto& n : r.notes) std::fprintf(stderr, "note: %s\n", n.c_str());
    notes += static_cast<int>(r.notes.size());
    problems += static_cast<int>(r.problems.size());
    // Catches a run that came back without having taken input and without a reason; uncounted, it
    // would let the program exit with 0.
    if (!r.opened && r.problems.empty()) {
      std::fprintf(stderr, "stage %d seed %llu: the run never started\n", r.stage,
                   static_cast<unsigned long long>(r.seed));
      ++problems;
    }
    // "stopped" is a run cut short before the stage was decided, for example by --moves; it is
    // neither won nor lost.
    if (!quiet)
      std::printf("stage %3d seed %llu %s: %s, %d stars, %d moves, %d left, score %.0f, %.1f s simulated, %.2f s CPU\n",
                  r.stage, static_cast<unsigned long long>(r.seed), r.profile.c_str(),
                  r.won ? "won" : r.ended ? "lost" : "stopped", r.stars, r.moves, r.movesLeft, r.score, r.simulatedSeconds, r.cpuSeconds);
    if (turns) PrintTurns(r);
    std::fflush(stdout);
    // The run is copied, as the callback only holds a reference to it. The tables and Suggest read
    // from here once all runs are in.
    results[r.profile][r.stage].push_back(r);
  });

  // Counts the runs that came back, not the ones planned. The rate leaves start-up out: 120 moves
  // in 2 s of play are 60 per second, even when the processes took 5 s in all. No play time prints
  // as 0 and avoids a division by zero.
  bot::RunTotals totals = bot::Totals(results);
  std::printf("%d runs, %d moves, %.0f moves per CPU second of play (%.1f s CPU in all), longest turn %.1f s, %d problems, %d notes\n",
              totals.runs, totals.moves, totals.playCpuSeconds > 0 ? totals.moves / totals.playCpuSeconds : 0.0,
              totals.cpuSeconds, totals.longestTurn, problems, notes);
  if (tune) {
    std::error_code ec;
    // Removes the links themselves and not what they point to, so the real assets stay. The
    // children are done by now and no longer need the folder.
    std::filesystem::remove_all(tuneAssets, ec);
    for (int n : wanted) {
      // Not null: each wanted number was found in the same list above.
      const bot::StageInfo* info = bot::FindStage(stages, n);
      const double target = bot::TargetWinRate(n);
      // A stage without results gets an empty list here, for which Suggest hands back the shipped
      // values with a win rate of 0.
      bot::Suggestion g = bot::Suggest(*info, results[profile->name][n], target);
      std::printf("stage %d moves %d target %d stars %d %d %d  # win %.0f%% for %.0f%%\n", n, g.moves, g.target,
                  g.star[0], g.star[1], g.star[2], 100 * g.winRate, 100 * target);
    }
    // Nothing is left to write, since --tune together with a table was refused above.
    return problems ? 1 : 0;
  }
  if (!table.empty()) {
    // Gets the same chosen stages and tableRun as the plan did; with other values its rows would
    // look for seeds that were not played.
    if (!bot::WriteTable(table, chosen, results, tableRun, error)) {
      std::fprintf(stderr, "tool_bot: %s\n", error.c_str());
      return 2;
    }
  }
  // wanted keeps the order of the file's rows, so the new text lines up with the old and differs
  // only where the play or the format does. A non-zero result goes out at once; a match still
  // leaves the problems to decide.
  if (!checkTable.empty())
    if (const int rc = CheckRows(checkTable, tableText, checkRows, bot::CheckRows(wanted, results), rewrite,
                                 "scripts/stage-table.sh", "tool_bot --check-table " + checkTable))
      return rc;
  return problems ? 1 : 0;
}

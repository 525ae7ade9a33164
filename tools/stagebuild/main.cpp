// Builds our stages into the game data and checks them.
//   tool_stagebuild            rebuild assets/GameInfo.xml from tools/stages/
//   tool_stagebuild --check    check every stage and that GameInfo.xml is current
//   tool_stagebuild --expect FILE   check a file of broken stages, each marked
//                              "# expect: <text>" with the problem it must report
// Run from the repository root. Exits 1 with one line per problem.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "LessonCheck.h"
#include "StageCheck.h"
#include "StageRecords.h"
#include "StageTool.h"
#include "app/records/RecordDocument.h"

namespace fs = std::filesystem;
using namespace stagebuild;
using namespace stagetool;

namespace {

// Copies the stages in chapter order, so the result doesn't depend on the chapters staying alive.
std::vector<StageSource> AllStages(const std::vector<ChapterSource>& chapters) {
  std::vector<StageSource> all;
  for (const auto& c : chapters) all.insert(all.end(), c.stages.begin(), c.stages.end());
  return all;
}

// The lesson problems of a stage, when its board decodes.
std::vector<std::string> LessonProblems(const StageSource& s, const WOBBLIX& records) {
  // Filled by DecodeBoard but not passed on: a board that can't be decoded yields an empty list
  // here.
  std::string error;
  auto board = DecodeBoard(MakeStageRecord(s), error);
  return board ? CheckLesson(s, *board, records) : std::vector<std::string>{};
}

// Prints each problem in the parser's "file:line:" form and returns how many there were, which
// main adds to the parse errors.
int CheckAll(const std::vector<ChapterSource>& chapters, const WOBBLIX& records) {
  int bad = 0;
  const std::vector<StageSource> all = AllStages(chapters);
  // Takes the whole set at once, as these checks compare stages with each other; the findings are
  // then picked up by stage number in the loop.
  auto between = CheckStageSet(all);
  for (const auto& s : all) {
    auto problems = CheckStage(s);
    for (auto& p : between[s.number]) problems.push_back(std::move(p));
    for (auto& p : LessonProblems(s, records)) problems.push_back(std::move(p));
    for (const auto& p : problems) {
      std::printf("%s:%d: stage %d: %s\n", s.file.c_str(), s.line, s.number, p.c_str());
      ++bad;
    }
  }
  return bad;
}

// The file of broken stages: every stage must report each of its expected
// problems, and a stage without expectations must report none.
int RunExpect(const fs::path& file, const WOBBLIX* lessonRecords) {
  auto text = ReadFile(file);
  if (!text) {
    std::printf("%s: cannot read\n", file.string().c_str());
    return 1;
  }
  auto expected = ReadExpectations(*text);
  std::vector<std::string> parseExpected;  // problems the parser must find
  // A stage with a parse error is missing from chapter.stages and could not be matched in the loop
  // below. Its "parse: " expectations are therefore moved out and compared with the error list:
  // "parse: moves given twice" becomes "moves given twice", the prefix being 7 characters.
  for (auto& [n, wants] : expected)
    std::erase_if(wants, [&](const std::string& e) {
      if (e.rfind("parse: ", 0) != 0) return false;
      parseExpected.push_back(e.substr(7));
      return true;
    });
  std::vector<std::string> errors;
  const ChapterSource chapter = ParseChapter(*text, file.filename().string(), errors);
  int failures = 0;
  for (const auto& want : parseExpected) {
    bool found = false;
    // Searches inside the message, since each error starts with its file and line.
    for (const auto& e : errors) found |= e.find(want) != std::string::npos;
    if (!found) {
      std::printf("expected a parse error '%s', got none\n", want.c_str());
      ++failures;
    }
  }
  if (parseExpected.empty())
    for (const auto& e : errors) {
      std::printf("unexpected parse error %s\n", e.c_str());
      ++failures;
    }
  auto between = CheckStageSet(chapter.stages);
  for (const auto& s : chapter.stages) {
    auto problems = CheckStage(s);
    for (auto& p : between[s.number]) problems.push_back(std::move(p));
    if (lessonRecords)
      for (auto& p : LessonProblems(s, *lessonRecords)) problems.push_back(std::move(p));
    // By now the parse expectations are gone from the lists, so these are matched against the
    // stage's own problems alone.
    failures += MatchExpected("stage " + std::to_string(s.number), expected[s.number], problems);
  }
  if (failures == 0) std::printf("%s: every problem found as expected\n", file.string().c_str());
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds the stages of tools/stages into assets/GameInfo.xml and checks them."};
  bool check = false;
  std::string sources = "tools/stages";
  std::string records = "tools/stages/records.xml";
  std::string out = "assets/GameInfo.xml";
  std::string expect;
  app.add_flag("--check", check, "check the stages and that the game data is up to date; writes nothing");
  app.add_option("--sources", sources, "folder of the chapter files");
  app.add_option("--records", records, "the game data's other records (items, prices, options ...)");
  app.add_option("--out", out, "the game data file to write or compare");
  app.add_option("--expect", expect, "check a file of broken stages against their '# expect:' lines");
  bool lessons = false;
  app.add_flag("--lessons", lessons, "with --expect: also check the stages against their lessons");
  // The macro returns from main by itself on bad arguments and on --help.
  CLI11_PARSE(app, argc, argv);

  auto base = ReadFile(records);
  if (!base) {
    std::printf("%s: cannot read\n", records.c_str());
    return 1;
  }
  // The checks read this tree as loaded; ApplyStages changes it later, once they have all passed.
  auto tree = ParseGameInfo(*base);
  if (!tree) {
    std::printf("%s: not a game-data document\n", records.c_str());
    return 1;
  }
  // Leaves before the chapter folder is read, so --sources, --out and --check have no effect here.
  // The pointer stays valid because tree lives until main returns.
  if (!expect.empty()) return RunExpect(expect, lessons ? &*tree : nullptr);

  ParseResult parsed = ParseSources(sources);
  for (const auto& e : parsed.errors) std::printf("%s\n", e.c_str());
  // Stages that parsed are checked even when others did not, so one run shows both kinds of
  // problem.
  const int bad = CheckAll(parsed.chapters, *tree) + static_cast<int>(parsed.errors.size());
  // Stops before anything is built, so a single problem leaves the output file untouched.
  if (bad) {
    std::printf("%d problem%s\n", bad, bad == 1 ? "" : "s");
    return 1;
  }
  ApplyStages(*tree, parsed.chapters);
  const std::string built = WriteRecordDocument(*tree);
  int stages = 0;
  for (const auto& c : parsed.chapters) stages += static_cast<int>(c.stages.size());

  // A false result ends the run with exit code 1 before either success line is printed.
  if (!WriteOrCompare(out, built, check, "tool_stagebuild")) return 1;
  if (check)
    std::printf("%d stages in %zu chapters are fine; %d board shapes\n", stages, parsed.chapters.size(),
                CountShapes(AllStages(parsed.chapters)));
  else
    std::printf("wrote %d stages in %zu chapters to %s\n", stages, parsed.chapters.size(), out.c_str());
  return 0;
}

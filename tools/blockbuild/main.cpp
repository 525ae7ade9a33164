// Builds our block stages into the block game data and checks them.
//   tool_blockbuild            rebuild assets/BlockInfo.xml from tools/blockstages/
//   tool_blockbuild --check    check every stage and that BlockInfo.xml is current
//   tool_blockbuild --expect FILE   check a file of broken stages, each marked
//                              "# expect: <text>" with the problem it must report
// Run from the repository root. Exits 1 with one line per problem.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "BlockCheck.h"
#include "BlockSource.h"
#include "StageTool.h"
#include "app/records/RecordDocument.h"

namespace fs = std::filesystem;
using namespace blockbuild;
using namespace stagetool;

namespace {

// Every problem of every stage, one line each; the count.
int Report(const std::vector<StageSource>& stages, std::map<int, std::vector<std::string>>& found) {
  // Problems between stages go in first, so they stand ahead of a stage's own in its list.
  auto between = CheckStageSet(stages);
  for (auto& [n, list] : between) found[n].insert(found[n].end(), list.begin(), list.end());
  for (const auto& s : stages)
    for (auto& problem : CheckStage(s)) found[s.number].push_back(problem);
  int bad = 0;
  // Counts whatever the caller had already put in found as well. RunExpect fills it with parse
  // errors beforehand; main passes an empty map and adds its parse errors to the count itself.
  for (const auto& [n, list] : found) bad += static_cast<int>(list.size());
  return bad;
}

// With a number used twice, the first stage that has it is named. A stage dropped for a parse
// error is not in the list and gets its number without file and line.
std::string Where(const std::vector<StageSource>& stages, int number) {
  for (const auto& s : stages)
    if (s.number == number) return s.file + ":" + std::to_string(s.line) + ": stage " + std::to_string(number);
  return number ? "stage " + std::to_string(number) : "stages";
}

int RunExpect(const fs::path& file) {
  auto text = ReadFile(file);
  if (!text) {
    std::printf("%s: cannot read\n", file.string().c_str());
    return 1;
  }
  auto expected = ReadExpectations(*text);
  ParseResult parsed = ParseText(*text, file.filename().string());
  std::map<int, std::vector<std::string>> found;
  // Parse errors count as findings too, so a broken file can expect them like any other problem.
  for (const auto& e : parsed.errors) found[e.stage].push_back(e.text);
  // The checks across stages run here as well, so a file with fewer than kMinStages stages has a
  // problem under 0.
  Report(parsed.stages, found);
  int failures = 0;
  // The union of both sides: a problem expected but not found and one found but not expected both
  // reach MatchExpected, with an empty list for the side that lacks the number.
  std::set<int> numbers;
  for (const auto& [n, l] : expected) numbers.insert(n);
  for (const auto& [n, l] : found) numbers.insert(n);
  for (int n : numbers) failures += MatchExpected(Where(parsed.stages, n), expected[n], found[n]);
  if (!failures) std::printf("%s: every problem found as expected\n", file.string().c_str());
  return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds the block stages of tools/blockstages into assets/BlockInfo.xml and checks them."};
  bool check = false;
  std::string sources = "tools/blockstages";
  std::string records = "tools/blockstages/records.xml";
  std::string out = "assets/BlockInfo.xml";
  std::string expect;
  app.add_flag("--check", check, "check the stages and that the block game data is up to date; writes nothing");
  app.add_option("--sources", sources, "folder of the stage files");
  app.add_option("--records", records, "the block game data's other records (balances, items)");
  app.add_option("--out", out, "the block game data file to write or compare");
  app.add_option("--expect", expect, "check a file of broken stages against their '# expect:' lines");
  CLI11_PARSE(app, argc, argv);

  // This mode stands alone: the records, the stage folder and the output file are not touched.
  if (!expect.empty()) return RunExpect(expect);

  // The output starts from this document, which brings the records that are not stages.
  auto base = ReadFile(records);
  std::optional<blockpuzzle::ZESTREL> tree = base ? ParseRecordDocument<blockpuzzle::ZESTREL>(*base) : std::nullopt;
  if (!tree) {
    std::printf("%s: not a block game data document\n", records.c_str());
    return 1;
  }
  ParseResult parsed = ParseSources(sources);
  // These texts already begin with file and line, so they are printed without Where and counted
  // separately below.
  for (const auto& e : parsed.errors) std::printf("%s\n", e.text.c_str());
  std::map<int, std::vector<std::string>> found;
  const int bad = Report(parsed.stages, found) + static_cast<int>(parsed.errors.size());
  for (const auto& [n, list] : found)
    for (const auto& problem : list) std::printf("%s: %s\n", Where(parsed.stages, n).c_str(), problem.c_str());
  // Leaves before anything is built, so one problem in one stage keeps the output file as it was.
  if (bad) {
    std::printf("%d problem%s\n", bad, bad == 1 ? "" : "s");
    return 1;
  }
  // Starts an empty list of stages in place of one the records file may hold, so the stages come
  // from the sources alone.
  tree->GAMEINFO.emplace();
  for (const auto& s : parsed.stages) tree->GAMEINFO->GAMEs.push_back(MakeStageRecord(s));
  const std::string built = WriteRecordDocument(*tree);
  // With --check a difference from the file on disk ends in exit code 1, like a problem in a
  // stage.
  if (!WriteOrCompare(out, built, check, "tool_blockbuild")) return 1;
  if (check)
    std::printf("%zu block stages are fine\n", parsed.stages.size());
  else
    std::printf("wrote %zu block stages to %s\n", parsed.stages.size(), out.c_str());
  return 0;
}

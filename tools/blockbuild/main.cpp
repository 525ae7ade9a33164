// Builds our block stages into the block game data and checks them.
//   tool_blockbuild            rebuild assets/BlockInfo.xml from tools/blockstages/
//   tool_blockbuild --check    check every stage and that BlockInfo.xml is current
//   tool_blockbuild --expect FILE   check a file of broken stages, each marked
//                              "# expect: <text>" with the problem it must report
// Run from the repository root. Exits 1 with one line per problem.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "BlockCheck.h"
#include "BlockSource.h"
#include "app/records/RecordDocument.h"

namespace fs = std::filesystem;
using namespace blockbuild;

namespace {

std::optional<std::string> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every problem of every stage, one line each; the count.
int Report(const std::vector<StageSource>& stages, std::map<int, std::vector<std::string>>& found) {
  auto between = CheckStageSet(stages);
  for (auto& [n, list] : between) found[n].insert(found[n].end(), list.begin(), list.end());
  for (const auto& s : stages)
    for (auto& problem : CheckStage(s)) found[s.number].push_back(problem);
  int bad = 0;
  for (const auto& [n, list] : found) bad += static_cast<int>(list.size());
  return bad;
}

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
  std::map<int, std::vector<std::string>> expected;
  std::vector<std::string> pending;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) {
    if (const auto at = line.find("# expect: "); at != std::string::npos) pending.push_back(line.substr(at + 10));
    else if (line.rfind("stage ", 0) == 0) {
      const int n = std::atoi(line.c_str() + 6);
      for (auto& e : pending) expected[n].push_back(e);
      pending.clear();
    }
  }
  for (auto& e : pending) expected[0].push_back(e);  // after the last stage: the set's own problems
  ParseResult parsed = ParseText(*text, file.filename().string());
  std::map<int, std::vector<std::string>> found;
  for (const auto& e : parsed.errors) found[e.stage].push_back(e.text);
  Report(parsed.stages, found);
  int failures = 0;
  std::set<int> numbers;
  for (const auto& [n, l] : expected) numbers.insert(n);
  for (const auto& [n, l] : found) numbers.insert(n);
  for (int n : numbers) {
    const auto& wants = expected[n];
    const auto& got = found[n];
    for (const auto& want : wants) {
      bool hit = false;
      for (const auto& g : got) hit |= g.find(want) != std::string::npos;
      if (!hit) {
        std::printf("%s: expected '%s', not reported\n", Where(parsed.stages, n).c_str(), want.c_str());
        ++failures;
      }
    }
    for (const auto& g : got) {
      bool wanted = false;
      for (const auto& want : wants) wanted |= g.find(want) != std::string::npos;
      if (!wanted) {
        std::printf("%s: unexpected problem '%s'\n", Where(parsed.stages, n).c_str(), g.c_str());
        ++failures;
      }
    }
  }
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

  if (!expect.empty()) return RunExpect(expect);

  auto base = ReadFile(records);
  std::optional<blockpuzzle::ZESTREL> tree = base ? ParseRecordDocument<blockpuzzle::ZESTREL>(*base) : std::nullopt;
  if (!tree) {
    std::printf("%s: not a block game data document\n", records.c_str());
    return 1;
  }
  ParseResult parsed = ParseSources(sources);
  for (const auto& e : parsed.errors) std::printf("%s\n", e.text.c_str());
  std::map<int, std::vector<std::string>> found;
  const int bad = Report(parsed.stages, found) + static_cast<int>(parsed.errors.size());
  for (const auto& [n, list] : found)
    for (const auto& problem : list) std::printf("%s: %s\n", Where(parsed.stages, n).c_str(), problem.c_str());
  if (bad) {
    std::printf("%d problem%s\n", bad, bad == 1 ? "" : "s");
    return 1;
  }
  tree->GAMEINFO.emplace();
  for (const auto& s : parsed.stages) tree->GAMEINFO->GAMEs.push_back(MakeStageRecord(s));
  const std::string built = WriteRecordDocument(*tree);
  if (check) {
    if (ReadFile(out) != built) {
      std::printf("%s is out of date: run tool_blockbuild from the repository root\n", out.c_str());
      return 1;
    }
    std::printf("%zu block stages are fine\n", parsed.stages.size());
    return 0;
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << built;
  if (!file.flush()) {
    std::printf("%s: cannot write\n", out.c_str());
    return 1;
  }
  std::printf("wrote %zu block stages to %s\n", parsed.stages.size(), out.c_str());
  return 0;
}

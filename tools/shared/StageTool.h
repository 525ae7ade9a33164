#pragma once
// What the two stage-building tools share: reading a file, the "# expect:"
// lines of a file of broken stages and their check against what the tool
// found, and writing the built game data or comparing it with the file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace stagetool {

inline std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The "# expect: <text>" lines of a file of broken stages, each under the
// "stage N" line that follows it; those after the last stage under 0.
inline std::map<int, std::vector<std::string>> ReadExpectations(const std::string& text) {
  std::map<int, std::vector<std::string>> expected;
  std::vector<std::string> pending;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (const auto at = line.find("# expect: "); at != std::string::npos) {
      pending.push_back(line.substr(at + 10));
    } else if (line.rfind("stage ", 0) == 0) {
      auto& list = expected[std::atoi(line.c_str() + 6)];
      list.insert(list.end(), pending.begin(), pending.end());
      pending.clear();
    }
  }
  if (!pending.empty()) {
    auto& list = expected[0];
    list.insert(list.end(), pending.begin(), pending.end());
  }
  return expected;
}

// Prints each wanted text that no problem contains and each problem that no
// wanted text matches, after `where`; the number printed.
inline int MatchExpected(const std::string& where, const std::vector<std::string>& wants,
                         const std::vector<std::string>& problems) {
  int failures = 0;
  for (const auto& want : wants) {
    bool found = false;
    for (const auto& p : problems) found |= p.find(want) != std::string::npos;
    if (!found) {
      std::printf("%s: expected '%s', not reported\n", where.c_str(), want.c_str());
      ++failures;
    }
  }
  for (const auto& p : problems) {
    bool wanted = false;
    for (const auto& want : wants) wanted |= p.find(want) != std::string::npos;
    if (!wanted) {
      std::printf("%s: unexpected problem '%s'\n", where.c_str(), p.c_str());
      ++failures;
    }
  }
  return failures;
}

// With `check`, whether `out` already holds `built`; else writes it. Prints
// why not; the caller prints the success.
inline bool WriteOrCompare(const std::string& out, const std::string& built, bool check, const char* tool) {
  if (check) {
    if (ReadFile(out) == built) return true;
    std::printf("%s is out of date: run %s from the repository root\n", out.c_str(), tool);
    return false;
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << built;
  if (file.flush()) return true;
  std::printf("%s: cannot write\n", out.c_str());
  return false;
}

}  // namespace stagetool

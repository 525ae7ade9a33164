/*
 * Reads the text form of the stages into StageSource values and turns those into the records the
 * game reads. ParseSources hands each file to ParseText, whose Parser goes line by line and
 * collects errors instead of stopping; a stage with an error is left out of the result.
 * MakeStageRecord does the second half, writing numbers as text and lists as joined strings.
 * TokenCodes and ColourCode hold the vocabulary that the parser, the checks and the record writer
 * share.
 */
#include "BlockSource.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "blockpuzzle/records/BlockCellText.h"
#include "platform/base/Numbers.h"

namespace blockbuild {
namespace {

// Everything from '#' on is dropped; without one, find gives npos and substr keeps the whole line.
// Blank and comment lines give an empty list, and a trailing carriage return goes as white space.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::optional<int> Int(const std::string& w) { return engine::ParseNumber<int>(w); }

const std::map<std::string, std::string>& Colours() {
  static const std::map<std::string, std::string> m = {{"blue", "1"}, {"green", "2"}, {"red", "3"},  {"yellow", "4"},
                                                       {"pink", "16"}, {"sky", "17"}, {"sugar", "12"}};
  return m;
}

std::string Join(const std::vector<std::string>& parts, char sep) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) out += sep;
    out += parts[i];
  }
  return out;
}

// Reads one stage at a time into stage_. open_ says a stage has begun, bad_ that it had an error,
// inBoard_ that rows may follow. The result is held by reference and must outlive the parser.
class Parser {
 public:
  Parser(const std::string& file, ParseResult& out) : file_(file), out_(out) {}

  void Run(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      ++lineNo_;
      const auto w = Words(raw);
      if (w.empty()) continue;
      int colour = 0, type = 0;
      // Inside a board, a known token as the first word makes the line a row, so no setting may be
      // named like a cell token. The other cells are not looked up here; CheckStage reports
      // unknown ones.
      if (inBoard_ && TokenCodes(w[0], colour, type)) {
        if (w.size() == 9) stage_.rows.push_back(w);
        else Error("a board row has " + std::to_string(w.size()) + " cells, not 9");
        continue;
      }
      // The first line that is not a row closes the board, and it is then read as a setting.
      inBoard_ = false;
      Setting(w);
    }
    Finish();
  }

 private:
  // The entry goes under the number read so far, which is still 0 when the "stage" line itself is
  // wrong.
  void Error(const std::string& message) {
    out_.errors.push_back({open_ ? stage_.number : 0, file_ + ":" + std::to_string(lineNo_) + ": " + message});
    bad_ = true;
  }

  void Finish() {
    if (open_ && !bad_) out_.stages.push_back(stage_);
    open_ = false;
  }

  // count leaves out the key: "stars 100 200 300" is four words for a count of 3. On false, out
  // may be partly filled, so callers use it on true alone.
  bool Numbers(const std::vector<std::string>& w, std::size_t count, std::vector<int>& out) {
    if (w.size() != count + 1) {
      Error("\"" + w[0] + "\" takes " + std::to_string(count) + " number" + (count == 1 ? "" : "s"));
      return false;
    }
    for (std::size_t i = 1; i < w.size(); ++i) {
      auto n = Int(w[i]);
      if (!n) {
        Error("\"" + w[i] + "\" is not a whole number");
        return false;
      }
      out.push_back(*n);
    }
    return true;
  }

  void Setting(const std::vector<std::string>& w) {
    const std::string& key = w[0];
    std::vector<int> n;
    if (key == "stage") {
      // The stage before must be stored while stage_ and bad_ still describe it, so this comes
      // ahead of the reset.
      Finish();
      stage_ = StageSource{};
      stage_.file = file_;
      stage_.line = lineNo_;
      bad_ = false;
      open_ = true;
      if (Numbers(w, 1, n)) stage_.number = n[0];
      return;
    }
    if (!open_) return Error("\"" + key + "\" before the first stage");
    if (key == "moves") {
      if (Numbers(w, 1, n)) stage_.moves = n[0];
    } else if (key == "stars") {
      if (Numbers(w, 3, n)) stage_.stars = {n[0], n[1], n[2]};
    } else if (key == "rewards") {
      if (Numbers(w, 3, n)) stage_.rewards = {n[0], n[1], n[2]};
    } else if (key == "goal") {
      Goal(w);
    } else if (key == "drop") {
      // Set even for a bare "drop", which lets CheckStage report a drop stage without a table.
      stage_.drop = true;
      // The key plus whole pairs is an odd number of words: "drop blue 70 red 30" has five.
      if (w.size() % 2 != 1) return Error("\"drop\" takes pairs of a colour and a weight");
      for (std::size_t i = 1; i + 1 < w.size(); i += 2) {
        auto weight = Int(w[i + 1]);
        if (!weight) return Error("\"" + w[i + 1] + "\" is not a whole number");
        stage_.drops.push_back({w[i], *weight});
      }
    } else if (key == "board") {
      inBoard_ = true;
    } else {
      Error("unknown setting \"" + key + "\"");
    }
  }

  void Goal(const std::vector<std::string>& w) {
    if (w.size() != 3) return Error("\"goal\" takes a kind and a number");
    auto n = Int(w[2]);
    if (!n) return Error("\"" + w[2] + "\" is not a whole number");
    if (w[1] == "score") stage_.score = *n;
    else if (w[1] == "ingredients") stage_.ingredients = *n;
    else if (w[1] == "share") stage_.share = *n;
    else if (w[1] == "sugar") stage_.sugar = *n;
    else Error("unknown goal \"" + w[1] + "\" (score, ingredients, share, sugar)");
  }

  std::string file_;
  ParseResult& out_;
  StageSource stage_;
  int lineNo_ = 0;
  bool open_ = false, bad_ = false, inBoard_ = false;
};

}  // namespace

ParseResult ParseText(const std::string& text, const std::string& file) {
  ParseResult out;
  Parser(file, out).Run(text);
  return out;
}

ParseResult ParseSources(const std::filesystem::path& dir) {
  ParseResult all;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  if (ec) all.errors.push_back({0, dir.string() + ": cannot read the folder"});
  // A folder is listed in no fixed order, while CheckStageSet compares each stage with its
  // position. Names sort as text, so "10.txt" comes before "2.txt".
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ParseResult one = ParseText(text.str(), f.filename().string());
    all.stages.insert(all.stages.end(), one.stages.begin(), one.stages.end());
    all.errors.insert(all.errors.end(), one.errors.begin(), one.errors.end());
  }
  return all;
}

bool TokenCodes(const std::string& token, int& colour, int& type) {
  return blockpuzzle::BlockCellCodes(token, colour, type);
}

std::string ColourCode(const std::string& word) {
  auto it = Colours().find(word);
  return it == Colours().end() ? std::string{} : it->second;
}

// CheckStage also calls this for stages with bad settings, so nothing here may rely on them being
// right. An unknown drop colour becomes an empty entry in the list.
blockpuzzle::GAME MakeStageRecord(const StageSource& s) {
  blockpuzzle::GAME g;
  const std::string n = std::to_string(s.number);
  g.gid = n;
  g.game_level = n;
  std::vector<std::string> colours, types;
  blockpuzzle::BlockRowsToLists(s.rows, colours, types);
  g.cube_map_image = Join(colours, '^');
  g.cube_map_type = Join(types, '^');
  // std::to_string would write a double score of 5000 as "5000.000000".
  auto number = [](double v) { return engine::FormatNumber(v); };
  g.clearScore = number(s.score);
  g.collectMaterial = std::to_string(s.ingredients);
  g.removeCubePer = std::to_string(s.share);
  g.pollutionRemoveGoal = std::to_string(s.sugar);
  g.star_point_1 = std::to_string(s.stars[0]);
  g.star_point_2 = std::to_string(s.stars[1]);
  g.star_point_3 = std::to_string(s.stars[2]);
  g.star_reward_1 = std::to_string(s.rewards[0]);
  g.star_reward_2 = std::to_string(s.rewards[1]);
  g.star_reward_3 = std::to_string(s.rewards[2]);
  g.isDrop = s.drop ? "1" : "0";
  g.moveCount = std::to_string(s.moves);
  // Two parallel lists, matched by position: blue 70 and red 30 become "1,3" and "70,30". Without
  // drops both fields keep their defaults.
  if (s.drop) {
    std::vector<std::string> codes, weights;
    for (const auto& d : s.drops) {
      codes.push_back(ColourCode(d.colour));
      weights.push_back(std::to_string(d.weight));
    }
    g.cubeImage = Join(codes, ',');
    g.imagePer = Join(weights, ',');
  }
  return g;
}

}  // namespace blockbuild

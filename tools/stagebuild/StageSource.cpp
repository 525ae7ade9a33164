/*
 * Turns chapter texts into stage and chapter values and gathers problems as text instead of
 * stopping at the first. ParseSources picks the files of a folder and hands each to ParseChapter,
 * then checks the numbering across chapters, which one file alone can't show. Within a text, each
 * line loses its comment, is split into words and is taken either as a grid row or by its first
 * word. A stage collects in the parser's state until the next stage line or the end of the text
 * closes it.
 */
#include "StageSource.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace stagebuild {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The whole word must be the number: "12a", "+5" and values too large for int give nullopt. "-3"
// passes, so callers that need a range check it themselves.
std::optional<int> Number(const std::string& w) {
  int v = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc{} || p != w.data() + w.size()) return std::nullopt;
  return v;
}

const std::map<std::string, int>& ColourBits() {
  static const std::map<std::string, int> bits = {{"red", 0},    {"yellow", 1}, {"orange", 2}, {"green", 3},
                                                  {"purple", 4}, {"blue", 5},   {"black", 6}};
  return bits;
}

// In "00 1# # note" the first "#" follows the "1" and is skipped; the second stands alone, so "00
// 1# " is left. "#note" without a blank is not a comment.
std::string StripComment(const std::string& line) {
  auto hash = line.find('#');
  // "#" is also a cell code (half cheese); only a "#" that starts a word
  // followed by a blank or the end of the line starts a comment.
  while (hash != std::string::npos) {
    const bool wordStart = hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t';
    const bool wordEnd = hash + 1 >= line.size() || line[hash + 1] == ' ' || line[hash + 1] == '\t';
    if (wordStart && wordEnd) return line.substr(0, hash);
    hash = line.find('#', hash + 1);
  }
  return line;
}

// Holds the state of one pass over one text. Run doesn't reset the line count or the open stage,
// so each text needs a new Parser.
class Parser {
 public:
  Parser(const std::string& file, std::vector<std::string>& errors) : file_(file), errors_(errors) {}

  ChapterSource Run(const std::string& text) {
    ChapterSource chapter;
    chapter.file = file_;
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      // Counted before blank and comment lines are skipped, so messages give the line as an editor
      // shows it.
      ++lineNo_;
      const auto w = Words(StripComment(raw));
      if (w.empty()) continue;
      // An open grid comes before the keywords: after "board" or "background" the next nine
      // non-blank lines are rows, whatever their first word is.
      if (rowsLeft_ > 0) {
        Row(w);
        continue;
      }
      const std::string& key = w[0];
      if (key == "chapter") {
        if (w.size() != 2 || !Number(w[1])) Error("chapter needs one number");
        else chapter.number = *Number(w[1]);
      } else if (key == "keys" && !current_) {
        // Keys are read before the first stage; inside a stage the word reaches Setting and is
        // reported as unknown. 10 20 30 passes, 10 10 30 does not, since each count must exceed
        // the one before.
        int k[3] = {0, 0, 0};
        if (chapter.keys[0] != 0) Error("keys given twice");
        else if (Ints(w, 3, k) && !(0 < k[0] && k[0] < k[1] && k[1] < k[2] && k[2] <= 30))
          Error("keys need rising star counts from 1 to 30");
        else
          for (int i = 0; i < 3; ++i) chapter.keys[i] = k[i];
      } else if (key == "stage") {
        // Closes the previous stage first, because Finish still needs its seen_ and bad_, which
        // are reset below for the new one.
        Finish(chapter);
        current_.emplace();
        bad_ = false;
        seen_.clear();
        current_->file = file_;
        current_->line = lineNo_;
        // Defaults for settings a stage may leave out. The board gets none, as Finish insists on
        // it.
        current_->rewards = {10, 20, 30};
        current_->background.fill("00");
        if (w.size() != 2 || !Number(w[1]) || *Number(w[1]) <= 0) Error("stage needs a positive number");
        else current_->number = *Number(w[1]);
      } else if (!current_) {
        Error("'" + key + "' before the first stage");
      } else {
        Setting(w);
      }
    }
    // Must come before Finish: the error sets bad_, which keeps the stage with the cut-off grid
    // out of the chapter. With 4 rows left it reports 5 of 9.
    if (rowsLeft_ > 0) Error("grid ends after " + std::to_string(kHeight - rowsLeft_) + " of 9 rows");
    Finish(chapter);
    return chapter;
  }

 private:
  // Besides recording the message it marks the open stage as bad, so Finish drops it; parsing goes
  // on to find further problems.
  void Error(const std::string& msg) {
    errors_.push_back(file_ + ":" + std::to_string(lineNo_) + ": " + msg);
    bad_ = true;
  }

  // w[0] is the keyword, hence count + 1 words. On a bad word the numbers before it are already in
  // `out`; for a stage setting that does no harm, since the error drops the stage.
  bool Ints(const std::vector<std::string>& w, std::size_t count, int* out) {
    if (w.size() != count + 1) {
      Error(w[0] + " needs " + std::to_string(count) + " number" + (count > 1 ? "s" : ""));
      return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
      auto n = Number(w[i + 1]);
      if (!n) {
        Error(w[0] + ": '" + w[i + 1] + "' is not a number");
        return false;
      }
      out[i] = *n;
    }
    return true;
  }

  // Needs an open stage. The keyword goes into seen_ before its values are read, so a malformed
  // setting is not reported as missing too.
  void Setting(const std::vector<std::string>& w) {
    const std::string& key = w[0];
    if (!seen_.insert(key).second) Error(key + " given twice");
    StageSource& s = *current_;
    if (key == "moves") {
      Ints(w, 1, &s.moves);
    } else if (key == "stars") {
      Ints(w, 3, s.stars.data());
    } else if (key == "rewards") {
      Ints(w, 3, s.rewards.data());
    } else if (key == "bomb") {
      Ints(w, 1, &s.bombLimit);
    } else if (key == "pool") {
      Ints(w, 1, &s.pool);
    } else if (key == "colours") {
      if (w.size() < 2) Error("colours needs colour names");
      for (std::size_t i = 1; i < w.size(); ++i) {
        auto it = ColourBits().find(w[i]);
        // Each name adds its bit: "colours red green" gives 1 | 8 = 9.
        if (it == ColourBits().end()) Error("unknown colour '" + w[i] + "'");
        else s.pool |= 1 << it->second;
      }
    } else if (key == "mission") {
      static const std::map<std::string, Mission> kinds = {{"score", Mission::Score},
                                                           {"candies", Mission::Candies},
                                                           {"icecream", Mission::IceCream},
                                                           {"chocolate", Mission::Chocolate}};
      // A missing kind is treated like an unknown one, so both end in the same message and w[1] is
      // not read when absent.
      auto it = w.size() >= 2 ? kinds.find(w[1]) : kinds.end();
      if (it == kinds.end()) {
        Error("mission is score, candies N, icecream N or chocolate N");
        return;
      }
      s.mission = it->second;
      if (s.mission == Mission::Score) {
        if (w.size() != 2) Error("a score mission takes no count");
      } else if (w.size() != 3 || !Number(w[2])) {
        Error("mission " + w[1] + " needs a count");
      } else {
        s.target = *Number(w[2]);
      }
    } else if (key == "board" || key == "background") {
      if (w.size() != 1) Error(key + " stands alone on its line; the rows follow");
      // Points into the open stage. The rows are used up before another stage line can be
      // recognised, so the pointer isn't followed after that stage is gone.
      grid_ = key == "board" ? &s.board : &s.background;
      rowsLeft_ = kHeight;
    } else {
      Error("unknown setting '" + key + "'");
    }
  }

  void Row(const std::vector<std::string>& w) {
    // rowsLeft_ runs from 9 to 1, so y runs from 8 to 0: the first row fills cells 56 to 62, the
    // last one 0 to 6.
    const int y = rowsLeft_ - 1;  // first row read is the top one
    // Counted down before the width check, so a row of the wrong length still uses up its place
    // and the lines after the grid are read as settings again.
    --rowsLeft_;
    if (w.size() != static_cast<std::size_t>(kWidth)) {
      Error("a grid row holds 7 codes, this one " + std::to_string(w.size()));
      return;
    }
    for (int x = 0; x < kWidth; ++x) {
      if (w[x].size() != 2) {
        Error("cell code '" + w[x] + "' is not two characters");
        continue;
      }
      (*grid_)[CellIndex(x, y)] = w[x];
    }
  }

  // Does nothing when no stage is open. The checks for missing settings come before bad_ is
  // tested, since they can set it; their messages carry the line where the stage was closed, not
  // where it began.
  void Finish(ChapterSource& chapter) {
    if (!current_) return;
    if (!seen_.count("board")) Error("stage " + std::to_string(current_->number) + " has no board");
    for (const char* need : {"moves", "stars", "mission"})
      if (!seen_.count(need)) Error("stage " + std::to_string(current_->number) + " has no " + need);
    if (!seen_.count("colours") && !seen_.count("pool"))
      Error("stage " + std::to_string(current_->number) + " has no colours");
    if (!bad_) chapter.stages.push_back(*current_);
    current_.reset();
  }

  std::string file_;
  // The caller's list, which must outlive the parser.
  std::vector<std::string>& errors_;
  int lineNo_ = 0;
  std::optional<StageSource> current_;
  std::set<std::string> seen_;
  bool bad_ = false;
  CellGrid* grid_ = nullptr;
  int rowsLeft_ = 0;
};

}  // namespace

int CellIndex(int x, int y) { return x + kWidth * y; }

// No separator is needed, as the parser lets through two-character codes alone: a parsed grid
// gives 63 * 2 = 126 characters.
std::string JoinCodes(const CellGrid& grid) {
  std::string out;
  for (const auto& c : grid) out += c;
  return out;
}

const char* MissionCode(Mission m) {
  switch (m) {
    case Mission::Candies: return "3";
    case Mission::IceCream: return "5";
    case Mission::Chocolate: return "9";
    case Mission::Score: break;
  }
  return "1";
}

ChapterSource ParseChapter(const std::string& text, const std::string& file, std::vector<std::string>& errors) {
  return Parser(file, errors).Run(text);
}

ParseResult ParseSources(const std::filesystem::path& dir) {
  ParseResult result;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec))
    if (std::regex_match(e.path().filename().string(), std::regex(R"(chapter\d+\.txt)"))) files.push_back(e.path());
  if (ec) {
    result.errors.push_back(dir.string() + ": cannot read the folder");
    return result;
  }
  // Directory order is unspecified; sorting keeps the messages in the same order from run to run.
  // Names sort as text, with chapter10 before chapter2, so the chapters are sorted again by number
  // below.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string name = f.filename().string();
    ChapterSource c = ParseChapter(text.str(), name, result.errors);
    // 0 is the value a chapter keeps when no valid number was read.
    if (c.number == 0) result.errors.push_back(name + ": no 'chapter N' line");
    if (c.keys[0] == 0) result.errors.push_back(name + ": no 'keys' line with the stars of the gate's three keys");
    result.chapters.push_back(std::move(c));
  }
  std::sort(result.chapters.begin(), result.chapters.end(),
            [](const ChapterSource& a, const ChapterSource& b) { return a.number < b.number; });

  // Readers find stage n both at list position n - 1 and by its number, so
  // the numbering must have no gap; a chapter holds stages 10c - 9 .. 10c.
  int expected = 1;
  for (std::size_t i = 0; i < result.chapters.size(); ++i) {
    const ChapterSource& c = result.chapters[i];
    if (c.number != static_cast<int>(i) + 1)
      result.errors.push_back(c.file + ": chapter " + std::to_string(c.number) + " where chapter " +
                              std::to_string(i + 1) + " belongs");
    for (const StageSource& s : c.stages) {
      // Stage 10 gives 9 / 10 + 1 = chapter 1, stage 11 gives 10 / 10 + 1 = chapter 2. A stage the
      // parser left out shows up here as a gap as well.
      if (s.number != expected)
        result.errors.push_back(s.file + ":" + std::to_string(s.line) + ": stage " + std::to_string(s.number) +
                                " where stage " + std::to_string(expected) + " belongs");
      else if ((s.number - 1) / 10 + 1 != c.number)
        result.errors.push_back(s.file + ":" + std::to_string(s.line) + ": stage " + std::to_string(s.number) +
                                " is not part of chapter " + std::to_string(c.number));
      // Continues from the number found, so one gap gives one message: after 1, 2, 4 the next
      // expected is 5.
      expected = s.number + 1;
    }
    if (c.stages.size() != 10)
      result.errors.push_back(c.file + ": chapter " + std::to_string(c.number) + " has " +
                              std::to_string(c.stages.size()) + " stages, not 10");
  }
  // Without chapters the loop above finds nothing to report, so an empty folder would pass as
  // correct.
  if (result.chapters.empty()) result.errors.push_back(dir.string() + ": no chapterNN.txt files");
  return result;
}

}  // namespace stagebuild

#include "worldmap/friends/WX_RankingRules.h"

#include <utility>

#include "app/records/RecordValue.h"

namespace WX_RankingRules {

int DummyNumber(std::string_view uid) {
  for (int i = 0; i < 3; ++i)
    if (uid == kDummies[i]) return i + 1;
  return 0;
}

bool IsDummy(std::string_view uid) { return DummyNumber(uid) != 0; }

std::string DummyName(std::string_view uid) {
  static constexpr const char* kNames[3] = {"Pip", "Momo", "Tiko"};
  const int n = DummyNumber(uid);
  return n ? kNames[n - 1] : "";
}

std::vector<int> BoardRanks(const std::vector<LevelStars>& friends) {
  std::vector<int> ranks;
  // The high starting values make the first friend below them open rank 1.
  int prevLevel = 99999, prevStars = 99999, rank = 0, count = 0;
  for (const auto& f : friends) {
    ++count;
    // Levels and stars (10, 20), (10, 20), (9, 25) give 1, 1, 3: the third falls in level, so it
    // takes its count. A rise in both values opens no new rank, hence the best-first input.
    if (f.level < prevLevel || f.stars < prevStars) {
      rank = count;
      prevLevel = f.level;
      prevStars = f.stars;
    }
    ranks.push_back(rank);
  }
  return ranks;
}

std::array<int, 3> DummyScores(int stage) {
  // Adding 3 keeps a negative stage in range: -1 gives -1, then 2, then the default scores.
  switch (((stage % 3) + 3) % 3) {
    case 0: return {7200, 7100, 7000};
    case 1: return {5500, 5300, 5000};
    default: return {6800, 6500, 6000};
  }
}

void SortByScore(std::vector<WX_RANK>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (ParseLenient(rows[i].best_score) < ParseLenient(rows[j].best_score)) std::swap(rows[i], rows[j]);
}

std::vector<WX_RANK> StageList(const std::vector<WX_RANK>& rows, int stage) {
  std::vector<WX_RANK> list;
  for (const auto& r : rows) {
    WX_RANK e;
    e.uid = r.uid;
    e.best_score = std::to_string(ParseLenient(r.best_score));
    list.push_back(std::move(e));
  }
  const auto scores = DummyScores(stage);
  for (int i = 0; i < 3; ++i) {
    WX_RANK e;
    e.uid = kDummies[i];
    e.best_score = std::to_string(scores[i]);
    list.push_back(std::move(e));
  }
  SortByScore(list);
  for (std::size_t i = 0; i < list.size(); ++i) list[i].rank = std::to_string(i + 1);
  return list;
}

std::string ShortName(const std::string& name) {
  // Counted in UTF-8 characters: a cut inside one would leave a broken letter.
  std::size_t at = 0;
  int chars = 0;
  while (at < name.size() && chars < 6) {
    // Steps over a lead byte; the continuation bytes that follow it belong to the same character.
    ++at;
    while (at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80) ++at;
    ++chars;
  }
  if (at >= name.size()) return name;
  // "Robin Quill" reads "Robin.", not "Robin .".
  std::string cut = name.substr(0, at);
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut + ".";
}

}  // namespace WX_RankingRules

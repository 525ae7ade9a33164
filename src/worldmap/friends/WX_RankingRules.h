#pragma once
// How the map's friend board and the stage popup's ranking list order people.
// The board: a competition ranking of the friends in their stored order (the
// server sends them best first) by stage level, then stars: equal neighbours
// share a rank, the next one takes its place count (1, 1, 3). The list: the
// stage's rows and three stand-in players whose scores go by the stage, by
// best score, each place its own rank.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/records/StageRecords.h"

namespace WX_RankingRules {

inline constexpr const char* kDummies[3] = {"AI_1", "AI_2", "AI_3"};
bool IsDummy(std::string_view uid);
// The stand-in's fixed name and face (1 to 3).
std::string DummyName(std::string_view uid);
int DummyNumber(std::string_view uid);

struct LevelStars {
  int level = 0;
  int stars = 0;
};
// The rank of each friend in order.
std::vector<int> BoardRanks(const std::vector<LevelStars>& friends);

// The stand-ins' scores on a stage with a ranking (by stage mod 3), and
// their scores where the stage has none.
std::array<int, 3> DummyScores(int stage);
inline constexpr std::array<int, 3> kNoRankingScores = {6800, 6500, 6000};

// The list to show: new rows holding only uid and best_score, the stage's
// rows in stored order then the stand-ins, sorted highest first by an
// exchange sort (the order ties end in is that sort's); rank is the place.
std::vector<WX_RANK> StageList(const std::vector<WX_RANK>& rows, int stage);
// The exchange sort alone, by best_score read as a whole number.
void SortByScore(std::vector<WX_RANK>& rows);

// At most six characters of a first name, then "."; characters, not bytes.
std::string ShortName(const std::string& name);

}  // namespace WX_RankingRules

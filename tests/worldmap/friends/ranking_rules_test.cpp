// The order of the map's friend board and of the stage popup's ranking list,
// ties included.
#include <gtest/gtest.h>

#include "worldmap/friends/WX_RankingRules.h"

namespace R = WX_RankingRules;

namespace {
// Every row starts with rank 9, a value no expected list contains, so a rank that StageList leaves
// untouched shows up as a mismatch.
WX_RANK Row(const std::string& uid, const std::string& score) {
  WX_RANK r;
  r.uid = uid;
  r.best_score = score;
  r.star_point = "3";
  r.rank = "9";
  return r;
}

// Joins uid, score and rank into one string per row, so a single vector comparison checks order,
// scores and ranks together. All three fields must hold a value, because they are dereferenced
// unchecked.
std::vector<std::string> Uids(const std::vector<WX_RANK>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(*r.uid + " " + *r.best_score + " " + *r.rank);
  return out;
}
}  // namespace

TEST(RankingRules, FriendBoardSharesRanksBetweenEqualNeighbours) {
  struct Case {
    std::vector<R::LevelStars> friends;
    std::vector<int> ranks;
  };
  // Each pair is level, then stars. A new rank is the row's position, not the previous rank plus
  // one: after two rows tied at 1, the third gets 3.
  const Case cases[] = {
      {{{40, 90}, {40, 90}, {38, 120}}, {1, 1, 3}},
      {{{40, 90}, {38, 120}, {38, 120}, {38, 120}, {30, 10}}, {1, 2, 2, 2, 5}},
      // A higher level than the one before but fewer stars starts a rank too.
      {{{20, 50}, {25, 40}, {25, 40}}, {1, 2, 2}},
      {{{5, 9}, {5, 9}, {5, 9}}, {1, 1, 1}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(R::BoardRanks(c.friends), c.ranks);
}

TEST(RankingRules, StageListMergesTheStandInsAndSortsWithTies) {
  struct Case {
    const char* what;
    int stage;
    std::vector<WX_RANK> rows;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"stage 10 (mod 3 = 1), the player tied with AI_2",
       10,
       {Row("p1", "5400"), Row("me", "5300")},
       {"AI_1 5500 1", "p1 5400 2", "me 5300 3", "AI_2 5300 4", "AI_3 5000 5"}},
      {"stage 5 (mod 3 = 2), two rows tied at 6000",
       5,
       {Row("a", "6000"), Row("b", "6000")},
       {"AI_1 6800 1", "AI_2 6500 2", "a 6000 3", "b 6000 4", "AI_3 6000 5"}},
      {"stage 9 (mod 3 = 0), a row above every stand-in and one without a score",
       9,
       {Row("x", "9000"), Row("y", "")},
       {"x 9000 1", "AI_1 7200 2", "AI_2 7100 3", "AI_3 7000 4", "y 0 5"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Uids(R::StageList(c.rows, c.stage)), c.shown) << c.what;
}

TEST(RankingRules, TheExchangeSortsOwnOrderOfTies) {
  // A 5, B 5, C 7: C swaps with A first, then B stays ahead of A.
  std::vector<WX_RANK> rows = {Row("A", "5"), Row("B", "5"), Row("C", "7")};
  // A stable sort would give C, A, B and fail here.
  R::SortByScore(rows);
  EXPECT_EQ(*rows[0].uid, "C");
  EXPECT_EQ(*rows[1].uid, "B");
  EXPECT_EQ(*rows[2].uid, "A");
}

TEST(RankingRules, ShortNamesAndStandIns) {
  EXPECT_EQ(R::ShortName("Annie"), "Annie");
  EXPECT_EQ(R::ShortName("Joanna"), "Joanna");
  // Joanna, with exactly six letters, stays whole; the seventh letter brings the cut and the dot.
  EXPECT_EQ(R::ShortName("Margaret"), "Margar.");
  EXPECT_EQ(R::ShortName("Robin Quill"), "Robin.");
  EXPECT_EQ(R::ShortName("Zoëlinda"), "Zoëlin.") << "six letters, not six bytes";
  // Stage 3 gives the same scores as stage 9 above, both being multiples of 3.
  EXPECT_EQ(R::DummyScores(3), (std::array<int, 3>{7200, 7100, 7000}));
  EXPECT_TRUE(R::IsDummy("AI_2"));
  EXPECT_FALSE(R::IsDummy("AI_01"));
  EXPECT_NE(R::DummyName("AI_1"), R::DummyName("AI_3"));
}

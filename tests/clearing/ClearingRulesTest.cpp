// The clearing rules that need no engine: scores, bursts, start-point turns,
// what a cell becomes after its pass, and the ball thresholds.
#include <gtest/gtest.h>

#include "board/WX_GamePlayDatas.h"
#include "clearing/WX_ClearingRules.h"
#include "clearing/WX_ScoreChain.h"

using R = WX_ClearingRules;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using JM = WX_DefType::JUBBET_MAGIC;
using TC = WX_DefType::TARGET_CHOCOLATE;
using DT = WX_DefType::DESTROY_TYPE;
using Mode = DestroyExTypeDef;

// The first three pieces bring 600 together, pieces 4 to 6 bring 250 each and pieces 7 to 9 bring
// 300 each. Seven pieces are thus 600 + 750 + 300 = 1650.
TEST(ClearingScore, LinesOfThreeToFifteenFollowTheChainAndTheDoublePointFactor) {
  // Every third piece of a chain is worth 50 more.
  const int expected[] = {600, 850, 1100, 1350, 1650, 1950, 2250, 2600, 2950, 3300, 3700, 4100, 4500};
  for (int n = 3; n <= 15; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(R::LineScore(n, 1), expected[n - 3]);
    EXPECT_EQ(R::LineScore(n, 2), 2 * expected[n - 3]);

    // The total is built up piece by piece and must agree with the direct formula. A new chain per
    // length is needed because Score keeps adding up.
    WX_ScoreChain chain;
    chain.DoublePoint = 2;
    chain.StartAddScore();
    for (int k = 0; k < n; ++k) chain.AddScore();
    chain.EndAddScore();
    EXPECT_EQ(chain.Score, 2 * expected[n - 3]);
    // Ending the chain puts the count back to 0, so the next line starts at the low piece value
    // again, while Score stays.
    EXPECT_EQ(chain.ChainCount(), 0);
  }
}

TEST(ClearingScore, FlatAwardsAreDoubledAndLeaveTheChainAlone) {
  WX_ScoreChain chain;
  chain.DoublePoint = 2;
  // One chained piece first, so that the count has a value the flat awards could disturb; it must
  // still be 1 at the end.
  chain.AddScore();
  // Each call returns what it awarded, with the factor included: 200 * 2 = 400.
  EXPECT_EQ(chain.AddScore_MagicJubbet(), 400);
  EXPECT_EQ(chain.AddScore50_Jubbet(), 100);
  EXPECT_EQ(chain.AddScore200_Jubbet(), 400);
  EXPECT_EQ(chain.AddScore1000_Jubbet(), 2000);
  EXPECT_EQ(chain.ChainCount(), 1);
}

TEST(ClearingScore, CellScoreByTypeDestroyKindAndMode) {
  struct Case {
    JT type;
    JM magic;
    DT destroy;
    Mode mode;
    TC under;
    R::CellScore expected;
  };
  // Under a magic clear, a piece with magic of its own is worth 200 and a plain or iced one 50,
  // while targets and mould give nothing. The mode matters as well: a shielded target counts in
  // the chain normally but not under the hammer. An empty cell scores nothing under the hammer if
  // chocolate lies there, yet counts in the chain if none does.
  const Case cases[] = {
      {JT::NORMAL, JM::NORMAL, DT::NORMAL, Mode::Normal, TC::NORMAL, R::CellScore::Chain},
      {JT::NORMAL, JM::HORIZONTAL, DT::MAGICJUBBET, Mode::Normal, TC::NORMAL, R::CellScore::Magic200},
      {JT::NORMAL, JM::NORMAL, DT::MAGICJUBBET, Mode::Normal, TC::NORMAL, R::CellScore::Beam50},
      {JT::ICE, JM::NORMAL, DT::MAGICJUBBET, Mode::Normal, TC::NORMAL, R::CellScore::Beam50},
      {JT::TARGET, JM::NORMAL, DT::MAGICJUBBET, Mode::Normal, TC::NORMAL, R::CellScore::None},
      {JT::MOLD_2, JM::NORMAL, DT::MAGICJUBBET, Mode::Normal, TC::NORMAL, R::CellScore::None},
      {JT::ICE, JM::NORMAL, DT::NORMAL, Mode::Normal, TC::NORMAL, R::CellScore::None},
      {JT::SPIDER_WEB, JM::NORMAL, DT::NORMAL, Mode::MagicWand, TC::NORMAL, R::CellScore::None},
      {JT::GHOST, JM::NORMAL, DT::NORMAL, Mode::Normal, TC::NORMAL, R::CellScore::None},
      {JT::TARGET_SHIELD_2, JM::NORMAL, DT::NORMAL, Mode::Normal, TC::NORMAL, R::CellScore::Chain},
      {JT::TARGET_SHIELD_2, JM::NORMAL, DT::NORMAL, Mode::MagicHammer, TC::NORMAL, R::CellScore::None},
      {JT::CHEESE, JM::NORMAL, DT::NORMAL, Mode::MagicHammer, TC::NORMAL, R::CellScore::None},
      {JT::EMPTY_2, JM::NORMAL, DT::NORMAL, Mode::MagicHammer, TC::CHOCOLATE_2, R::CellScore::None},
      {JT::EMPTY_2, JM::NORMAL, DT::NORMAL, Mode::MagicHammer, TC::NORMAL, R::CellScore::Chain},
      {JT::SNOW_BOMB, JM::NORMAL, DT::NORMAL, Mode::Normal, TC::NORMAL, R::CellScore::Chain},
  };
  for (const Case& c : cases) {
    // The rule reads a lone cell and needs no board, so the layer under the piece has to be passed
    // in.
    WX_Data_Jubbet cell;
    cell.SetJubbetType(c.type);
    cell.JubbetMagicType = c.magic;
    cell.DestroyType = c.destroy;
    EXPECT_EQ(R::ScoreOf(cell, c.mode, c.under), c.expected) << static_cast<int>(c.type);
  }
}

TEST(ClearingBurst, OnlyPlainPiecesAreHiddenWhenReached) {
  struct Case {
    JT type;
    Mode mode;
    TC under;
    R::CellBurst expected;
  };
  // Ice melts and a target gives candy, while shields, webs, cheese and mould show no burst when
  // reached. For an empty cell with chocolate the mode decides: no burst under the hammer, a piece
  // burst otherwise.
  const Case cases[] = {
      {JT::NORMAL, Mode::Normal, TC::NORMAL, R::CellBurst::Piece},
      {JT::BACTERIA, Mode::Normal, TC::NORMAL, R::CellBurst::Piece},
      {JT::ICE, Mode::MagicHammer, TC::NORMAL, R::CellBurst::MeltIce},
      {JT::TARGET, Mode::Normal, TC::NORMAL, R::CellBurst::Candy},
      {JT::TARGET_SHIELD_1, Mode::Normal, TC::NORMAL, R::CellBurst::None},
      {JT::SPIDER_WEB, Mode::Normal, TC::NORMAL, R::CellBurst::None},
      {JT::CHEESE, Mode::Normal, TC::NORMAL, R::CellBurst::None},
      {JT::MOLD_3, Mode::Normal, TC::NORMAL, R::CellBurst::None},
      {JT::EMPTY_2, Mode::MagicHammer, TC::CHOCOLATE_1, R::CellBurst::None},
      {JT::EMPTY_2, Mode::Normal, TC::CHOCOLATE_1, R::CellBurst::Piece},
  };
  for (const Case& c : cases)
    EXPECT_EQ(R::BurstOf(c.type, c.mode, c.under), c.expected) << static_cast<int>(c.type);
}

// The first argument is the magic of the start point, the second the one that reaches it. The turn
// needs two equal straight directions; a cross on either side, or no magic, leaves the start point
// as it is.
TEST(ClearingRules, StartPointsReachedAlongTheirOwnDirectionFireAcross) {
  EXPECT_EQ(R::TurnStartPoint(JM::HORIZONTAL, JM::HORIZONTAL), JM::VERTICAL);
  EXPECT_EQ(R::TurnStartPoint(JM::VERTICAL, JM::VERTICAL), JM::HORIZONTAL);
  EXPECT_EQ(R::TurnStartPoint(JM::HORIZONTAL, JM::VERTICAL), JM::HORIZONTAL);
  EXPECT_EQ(R::TurnStartPoint(JM::HORIZONTAL, JM::CROSS), JM::HORIZONTAL);
  EXPECT_EQ(R::TurnStartPoint(JM::CROSS, JM::HORIZONTAL), JM::CROSS);
  EXPECT_EQ(R::TurnStartPoint(JM::HORIZONTAL, JM::NORMAL), JM::HORIZONTAL);
  EXPECT_EQ(R::TurnStartPoint(JM::NORMAL, JM::VERTICAL), JM::NORMAL);
}

TEST(ClearingRules, WhatACellBecomesAfterItsPass) {
  EXPECT_EQ(R::AfterPassOf(JT::ICE), R::AfterPass::MeltIce);
  EXPECT_EQ(R::AfterPassOf(JT::SPIDER_WEB), R::AfterPass::TearWeb);
  // A butterfly marked as destroyed turns into a plain piece, while an ordinary BUTTERFLY is among
  // the types that stay.
  EXPECT_EQ(R::AfterPassOf(JT::BUTTERFLY_DESTROY), R::AfterPass::Plain);
  // These types outlive the pass as they are. Resetting one of them here would remove it from the
  // board after a single hit.
  for (JT kept : {JT::SNOW_BOMB, JT::GHOST, JT::MOLD_1, JT::TARGET, JT::TARGET_SHIELD_3, JT::BUTTERFLY, JT::CHEESE})
    EXPECT_EQ(R::AfterPassOf(kept), R::AfterPass::Keep) << static_cast<int>(kept);
  for (JT gone : {JT::NORMAL, JT::TIME_NORMAL, JT::CHAMELEON, JT::RAINBOW, JT::BACTERIA, JT::EMPTY_2})
    EXPECT_EQ(R::AfterPassOf(gone), R::AfterPass::Reset) << static_cast<int>(gone);
}

TEST(ClearingRules, BallsAreEarnedAtSevenTwelveFifteenAndEveryThreeAfter) {
  // The level is the number of balls earned so far and picks the next threshold. EarnsBall only
  // answers, so the caller has to raise the level after each yes.
  int level = 0;
  std::vector<int> earnedAt;
  for (int n = 1; n <= 21; ++n)
    if (R::EarnsBall(level, n)) {
      ++level;
      earnedAt.push_back(n);
    }
  EXPECT_EQ(earnedAt, (std::vector<int>{7, 12, 15, 18, 21}));
  // A level of -1 earns nothing, even at the first threshold of 7.
  EXPECT_FALSE(R::EarnsBall(-1, 7));
}

TEST(ClearingRules, BallTargetsArePlainColouredPiecesWithoutMagic) {
  struct Case {
    JT type;
    JC colour;
    JM magic;
    bool eligible;
  };
  // Being of type NORMAL is not enough: black and rainbow pieces are left out by colour, and a
  // piece that already has magic is left out too. Ice, chameleons and time pieces fail by type
  // although they are red.
  const Case cases[] = {
      {JT::NORMAL, JC::RED, JM::NORMAL, true},    {JT::NORMAL, JC::BLUE, JM::NORMAL, true},
      {JT::NORMAL, JC::BLACK, JM::NORMAL, false}, {JT::NORMAL, JC::RAINBOW, JM::NORMAL, false},
      {JT::NORMAL, JC::RED, JM::VERTICAL, false}, {JT::ICE, JC::RED, JM::NORMAL, false},
      {JT::CHAMELEON, JC::RED, JM::NORMAL, false}, {JT::TIME_NORMAL, JC::RED, JM::NORMAL, false},
  };
  for (const Case& c : cases) {
    WX_Data_Jubbet cell;
    cell.SetJubbetType(c.type);
    cell.JubbetColor = c.colour;
    cell.JubbetMagicType = c.magic;
    EXPECT_EQ(R::IsBallTarget(cell), c.eligible) << static_cast<int>(c.type) << "/" << static_cast<int>(c.colour);
  }
}

TEST(ClearingRules, NeighboursRunRightLeftUpDownInsideTheGrid) {
  auto pos = [](std::vector<Data_JubbetPos> v) {
    std::vector<std::pair<int, int>> out;
    for (auto p : v) out.emplace_back(p.PosX, p.PosY);
    return out;
  };
  // The order is part of the rule, so a change of it would show here even if the same four cells
  // came back.
  EXPECT_EQ(pos(R::Neighbours4(3, 4)), (std::vector<std::pair<int, int>>{{4, 4}, {2, 4}, {3, 5}, {3, 3}}));
  // At the top left corner the left and upper neighbours are outside the grid and are dropped, not
  // clamped; right and down remain in their order.
  EXPECT_EQ(pos(R::Neighbours4(0, 8)), (std::vector<std::pair<int, int>>{{1, 8}, {0, 7}}));
}

TEST(ClearingRules, ExplosionLooks) {
  EXPECT_EQ(R::ExplosionState(JC::PURPLE, JT::NORMAL), "Purple");
  // The colour decides before the type, so a rainbow-coloured target looks like a rainbow. The
  // type steps in when there is no colour, as the next check shows.
  EXPECT_EQ(R::ExplosionState(JC::RAINBOW, JT::TARGET), "Rainbow");
  EXPECT_EQ(R::ExplosionState(JC::NONE, JT::RAINBOW), "Rainbow");
  EXPECT_EQ(R::ExplosionState(JC::NONE, JT::CHEESE), "");
}

// The creatures that stay on their cell: time bomb, rotator, snowman.
#include <gtest/gtest.h>

#include "CreatureBoard.h"
#include "board/WX_NetworkDataChecker.h"
#include "board/WX_RotatorManager.h"
#include "platform/core/LogCapture.h"

namespace {

using namespace creature_test;

// ---- time bomb ---------------------------------------------------------------

TEST(TimeBomb, GrowsFourLevelsThenStrikesItsNeighboursAndStartsOver) {
  // The neighbours the cloud at (3, 4) will meet: ice at (2, 4), a webbed piece at (4, 4), a candy
  // at (3, 3) and, set on the next line, a magic piece at (3, 5). The rest of the ring is plain,
  // and (4, 5) stands for it below.
  CreatureBoard b({{3, 4, "f0"}, {2, 4, "21"}, {4, 4, "82"}, {3, 3, "TT"}});
  b.Cell(3, 5).JubbetMagicType = JM::HORIZONTAL;
  WX_GamePlay_TimeBombManager& t = b.o().mTimeBomb;
  // A fresh cloud has level 1 and gains one each phase, so phase 4 leaves it at 5. Reaching 5 does
  // not strike yet; the phase that starts at 5 does, which is why a fifth run follows this loop.
  for (int phase = 1; phase <= 4; ++phase) {
    t.IsCheck = false;
    ASSERT_TRUE(b.Run(t.CheckTimeBomb()));
    EXPECT_EQ(b.Cell(3, 4).JubbetLevel, phase + 1);
    EXPECT_EQ(b.Type(4, 5), JT::NORMAL) << "no strike in phase " << phase;
  }
  t.IsCheck = false;
  ASSERT_TRUE(b.Run(t.CheckTimeBomb()));
  EXPECT_EQ(b.Type(4, 5), JT::EMPTY_2) << "a plain neighbour is blown away";
  EXPECT_EQ(b.Type(2, 4), JT::NORMAL) << "ice melts, its piece stays";
  EXPECT_EQ(b.Type(4, 4), JT::SPIDER_WEB) << "a webbed piece is left alone";
  EXPECT_EQ(b.Type(3, 3), JT::TARGET) << "so is a candy";
  // Of the struck cells only the magic one takes this path; a second call would mean that plain
  // pieces were sent to the clearing engine as well.
  EXPECT_EQ(b.destroyCalls, 1) << "the magic piece went to the clearing engine";
  EXPECT_EQ(b.Type(3, 5), JT::EMPTY_2) << "and the phase waited for its clear";
  EXPECT_FALSE(t.isLoopForAllDestroyJubbet);
  EXPECT_EQ(b.Cell(3, 4).JubbetLevel, 1);
  t.IsCheck = false;
  ASSERT_TRUE(b.Run(t.CheckTimeBomb()));
  EXPECT_EQ(b.Cell(3, 4).JubbetLevel, 2) << "the next phase grows it again";
}

// In the corner five of the eight neighbours would have a coordinate of -1, so the strike has to
// stop at the board's edge and reach just (1, 0), (0, 1) and (1, 1).
TEST(TimeBomb, ACornerCloudStrikesItsThreeNeighboursAndTheTimePiecesCount) {
  CreatureBoard b({{0, 0, "f0"}, {1, 0, "61"}});
  // Starting at level 5 skips the four growing phases, so the first run is already the strike.
  b.Cell(0, 0).JubbetLevel = 5;
  ASSERT_TRUE(b.Run(b.o().mTimeBomb.CheckTimeBomb()));
  EXPECT_EQ(b.Type(1, 0), JT::EMPTY_2);
  EXPECT_EQ(b.Type(0, 1), JT::EMPTY_2);
  EXPECT_EQ(b.Type(1, 1), JT::EMPTY_2);
  EXPECT_EQ(b.fake.Count("time piece 1 0"), 1) << "the time-piece rule runs on a struck time piece";
}

// ---- rotator -----------------------------------------------------------------

struct RingCase {
  const char* name;
  int x, y;
  std::vector<Code> holes;
  std::vector<std::pair<Data_JubbetPos, Data_JubbetPos>> moves;  // where a piece goes
};

// With y pointing up, clockwise from the upper left is (2, 5), (3, 5), (4, 5), (4, 4), (4, 3), (3,
// 3), (2, 3), (2, 4) around a rotator at (3, 4). A cell that cannot take part closes up: with a
// hole at (2, 4), the piece at (2, 3) goes straight to (2, 5).
TEST(Rotator, TurnsItsRingOneStepClockwiseSkippingHolesAndTheBoardsEdge) {
  const RingCase cases[] = {
      {"a full ring", 3, 4, {},
       {{{2, 5}, {3, 5}}, {{3, 5}, {4, 5}}, {{4, 5}, {4, 4}}, {{4, 3}, {3, 3}}, {{2, 4}, {2, 5}}}},
      {"a hole at the left", 3, 4, {{2, 4, "XA"}}, {{{2, 3}, {2, 5}}}},
      {"on the left edge", 0, 4, {}, {{{0, 3}, {0, 5}}, {{0, 5}, {1, 5}}}},
      {"in a corner", 0, 0, {}, {{{0, 1}, {1, 1}}, {{1, 1}, {1, 0}}, {{1, 0}, {0, 1}}}},
  };
  for (const RingCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Code> codes = c.holes;
    codes.push_back({c.x, c.y, "h0"});
    CreatureBoard b(codes);
    std::vector<std::pair<WX_Jubbet*, Data_JubbetPos>> views;
    // The views are taken before the turn because Rotate changes which view a cell points to;
    // afterwards the starting cells would give the wrong ones.
    for (auto& [from, to] : c.moves) views.push_back({b.Cell(from.PosX, from.PosY).JubbetClass, to});
    WX_RotatorManager::Rotate(c.x, c.y);
    for (auto& [view, to] : views) {
      // Cell and view refer to each other, so both directions are checked: the cell must hold the
      // view, and the view must know its new position.
      EXPECT_EQ(b.Cell(to.PosX, to.PosY).JubbetClass, view) << "to " << to.PosX << "," << to.PosY;
      EXPECT_EQ(view->PosX, to.PosX);
      EXPECT_EQ(view->PosY, to.PosY);
    }
    for (const Code& h : c.holes) EXPECT_EQ(b.Type(h.x, h.y), JT::EMPTY_1) << "holes stay";
    EXPECT_EQ(b.Type(c.x, c.y), JT::ROTATOR);
  }
}

// The gap made at (3, 5) is carried on to (4, 5), while the piece from (2, 5) fills (3, 5). Unlike
// a hole, an empty cell keeps its place in the ring's order.
TEST(Rotator, AnEmptyCellOnTheRingMovesLikeAPieceAndTheTurnRefillsIt) {
  CreatureBoard b({{3, 4, "h0"}});
  WX_BoardStage::ClearCell(3, 5);
  WX_RotatorManager::Rotate(3, 4);
  EXPECT_EQ(b.Type(4, 5), JT::EMPTY_2);
  EXPECT_EQ(b.Type(3, 5), JT::NORMAL);
  ASSERT_TRUE(b.Turn());
  EXPECT_TRUE(board_test::BoardPlay::BoardFull());
}

TEST(Rotator, AStageWithARotatorOnTheEdgeIsRefusedAtLoad) {
  // The stage data is static and outlives a test, so it is reset here and again at the end.
  BoardFixture::ResetAll();
  // Each emplace returns the value it made, so the chain builds the nested containers from the
  // outside in, ending with an empty stage list to push into.
  D::GAMEINFOs.emplace().GAMEINFO.emplace().GAMEs.emplace();
  // The first stage's rotator stands at (1, 1), the second's at (0, 0).
  const std::string inside = std::string(16, '0') + "h0";
  for (auto [level, code] : {std::pair{"1", inside}, std::pair{"2", std::string("h0")}}) {
    WX_GAME g = BoardFixture::Stage(code);
    g.game_level = level;
    D::GAMEINFOs->GAMEINFO->GAMEs->push_back(g);
  }
  engine::test::LogCapture log;
  D::GameStageNum = 1;
  EXPECT_TRUE(WX_NetworkDataChecker::DistributeNetworkDatas());
  EXPECT_EQ(D::JubbetTile[1][1].JubbetType(), JT::ROTATOR);
  // The same capture covers both loads, but the expected line names (0, 0), which is the second
  // stage's rotator.
  D::GameStageNum = 2;
  EXPECT_FALSE(WX_NetworkDataChecker::DistributeNetworkDatas());
  EXPECT_TRUE(log.Contains("rotator at (0, 0)"));
  BoardFixture::ResetAll();
}

// ---- snowman -----------------------------------------------------------------

TEST(Snowman, PunchedTurnsMakeItAngryAndTheThirdCastsABlizzard) {
  // The snowman's count starts at 1, goes to 2 and 3 in the two punched turns, and the next
  // punched turn casts and sets it back to 1. Its neighbours cover what the blizzard freezes and
  // what it passes over.
  CreatureBoard b({{3, 4, "d0"}, {4, 4, "61"}, {2, 4, "82"}, {3, 5, "k0"}});
  SnowBombManager& s = b.o().mSnowBomb;
  WX_Jubbet* man = b.Cell(3, 4).JubbetClass;
  const int timePieces = D::TimeJubbet_Current_JubbetCount;
  for (int turn = 1; turn <= 2; ++turn) {
    s.CheckSnowBomb(3, 3);
    s.CheckSnowBomb(2, 3);  // a cell not beside it
    s.CheckSnowBomb(3, 3);  // twice beside it in one turn counts once
    ASSERT_TRUE(b.Run(s.AddCountSnowBomb()));
    // Ends the turn for the punch mark; without it the next turn's punch would not be told apart
    // from this one's.
    s.ResetIsChange();
    EXPECT_EQ(man->SnowBombCount, turn + 1);
    EXPECT_EQ(b.Type(3, 3), JT::NORMAL);
  }
  ASSERT_TRUE(b.Run(s.AddCountSnowBomb()));
  EXPECT_EQ(man->SnowBombCount, 3) << "a turn without a punch changes nothing";
  s.CheckSnowBomb(3, 3);
  ASSERT_TRUE(b.Run(s.AddCountSnowBomb()));
  EXPECT_EQ(man->SnowBombCount, 1) << "the blizzard starts it over";
  EXPECT_EQ(b.Type(3, 3), JT::ICE) << "plain pieces freeze";
  EXPECT_EQ(b.Type(4, 4), JT::ICE) << "time pieces freeze";
  EXPECT_EQ(D::TimeJubbet_Current_JubbetCount, timePieces - 1) << "and stop counting as time pieces";
  EXPECT_EQ(b.Type(2, 4), JT::SPIDER_WEB) << "webs stay";
  EXPECT_EQ(b.Type(3, 5), JT::RAINBOW) << "rainbows stay";
  EXPECT_EQ(b.fake.Count("effect 3 4"), 1);
}

TEST(Snowman, ABeamPunchesOnlyTheSnowmanItRunsOver) {
  CreatureBoard b({{3, 4, "d0"}});
  SnowBombManager& s = b.o().mSnowBomb;
  // The destroy type of the cleared cell selects the rule: a cell cleared by a beam does not reach
  // its neighbours, so the snowman has to be the checked cell itself.
  b.Cell(3, 3).DestroyType = WX_DefType::DESTROY_TYPE::MAGICJUBBET;
  s.CheckSnowBomb(3, 3);
  EXPECT_FALSE(b.Cell(3, 4).JubbetClass->isChangeSnowBomb) << "a beam beside it does not";
  b.Cell(3, 4).DestroyType = WX_DefType::DESTROY_TYPE::MAGICJUBBET;
  s.CheckSnowBomb(3, 4);
  EXPECT_TRUE(b.Cell(3, 4).JubbetClass->isChangeSnowBomb);
}

TEST(Snowman, AnEleventhSnowmanCountsItsPunchesLikeTheFirstTen) {
  std::vector<Code> codes;
  // Four to a row in every second column and row, so no two touch: k = 10 gives x = (10 % 4) * 2 =
  // 4 and y = 1 + (10 / 4) * 2 = 5.
  for (int k = 0; k < 11; ++k) codes.push_back({(k % 4) * 2, 1 + (k / 4) * 2, "d0"});
  CreatureBoard b(codes);
  SnowBombManager& s = b.o().mSnowBomb;
  ASSERT_EQ(s.SnowBombList.size(), 11u);
  s.CheckSnowBomb(5, 5);  // beside the eleventh, at (4, 5)
  ASSERT_TRUE(b.Run(s.AddCountSnowBomb()));
  EXPECT_EQ(b.Cell(4, 5).JubbetClass->SnowBombCount, 2);
}

}  // namespace

// Start points of a drawn line, the guide trace, and the magic balls of long
// lines with their landing.
#include <gtest/gtest.h>

#include "board/WX_GamePlayDatas.h"
#include "clearing/ClearingStage.h"
#include "clearing/WX_ClearingNeighbours.h"
#include "platform/base/Random.h"

using clearing_test::ClearingStage;
using JM = WX_DefType::JUBBET_MAGIC;

namespace {
// A line along the bottom rows, n pieces long.
std::vector<std::pair<int, int>> Snake(int n) {
  std::vector<std::pair<int, int>> cells;
  for (int i = 0; i < n; ++i) {
    const int y = i / 7;
    cells.emplace_back(y % 2 == 0 ? i % 7 : 6 - i % 7, y);
  }
  return cells;
}

// Draws the line piece by piece, as the line input reports it.
void Grow(ClearingStage& s, int n) {
  auto cells = Snake(n);
  for (int k = 1; k <= n; ++k) s.magic->CheckMagicJubbet(*s.Line({cells.begin(), cells.begin() + k}));
}
}  // namespace

TEST(MagicStartPoints, TheLineOwnMagicFiresFromItsLastCell) {
  struct Case {
    std::vector<const char*> tokens;
    JM expected;
  };
  const Case cases[] = {
      {{"R", "R", "R"}, JM::NORMAL},   {{"Rh", "R", "R"}, JM::HORIZONTAL}, {{"R", "Rv", "R"}, JM::VERTICAL},
      {{"Rh", "Rh", "R"}, JM::CROSS},  {{"Rh", "R", "Rv"}, JM::CROSS},     {{"R", "Rx", "R"}, JM::CROSS},
  };
  for (const Case& c : cases) {
    ClearingStage s;
    for (int i = 0; i < 3; ++i) s.Set(i, 0, c.tokens[static_cast<std::size_t>(i)]);
    s.magic->CheckLines(*s.Line({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(s.magic->CheckMagicJubbetStartPoint(s.At(2, 0)), c.expected) << static_cast<int>(c.expected);
    EXPECT_EQ(s.magic->CheckMagicJubbetStartPoint(s.At(0, 0)), JM::NORMAL);
  }
}

TEST(MagicStartPoints, GuideTraceRegistersCrossedMagicPiecesAcrossTheBeam) {
  ClearingStage s;
  s.Set(0, 0, "Rh");
  s.Set(4, 0, "Bh");  // on the predicted row: fires along its column
  s.Set(4, 6, "Gv");  // on that column: fires along its row
  s.magic->CheckLines(*s.Line({{0, 0}}));
  EXPECT_EQ(s.magic->CheckMagicJubbetStartPoint(s.At(0, 0)), JM::HORIZONTAL);
  EXPECT_EQ(s.magic->CheckMagicJubbetStartPoint(s.At(4, 0)), JM::VERTICAL);
  EXPECT_EQ(s.magic->CheckMagicJubbetStartPoint(s.At(4, 6)), JM::HORIZONTAL);
  // Row 0, column 4 and row 6, each cell marked once.
  EXPECT_EQ(s.magic->guideLineList.size(), 7u + 8u + 6u);
  s.magic->ResetGuideLine();
  EXPECT_TRUE(s.magic->guideLineList.empty());
  EXPECT_EQ(s.magic->magicStartPointList.size(), 3u);
}

TEST(MagicStartPoints, RebuildFromTheBoardUsesEachPieceOwnStripes) {
  ClearingStage s;
  s.Set(1, 1, "Rx");
  s.Set(2, 2, "Iv");
  s.Set(3, 3, "Qh");  // time pieces do not fire
  s.magic->SetStartPoint();
  EXPECT_EQ(s.magic->CheckMagicJubbetStartPoint(s.At(1, 1)), JM::CROSS);
  EXPECT_EQ(s.magic->CheckMagicJubbetStartPoint(s.At(2, 2)), JM::VERTICAL);
  EXPECT_EQ(s.magic->CheckMagicJubbetStartPoint(s.At(3, 3)), JM::NORMAL);
}

TEST(MagicBalls, LinesEarnBallsAtSevenAndTwelveAndLoseThemWhenCutBack) {
  ClearingStage s;
  WX_GamePlayDatas::GameStageNum = 5;
  WX_GamePlayDatas::MAGIC_JUBBET_LEVEL = 5;
  s.magic->Managed_Start();
  auto cells = Snake(12);
  std::vector<int> counts;
  for (int n = 1; n <= 12; ++n) {
    auto line = s.Line({cells.begin(), cells.begin() + n});
    s.magic->CheckMagicJubbet(*line);
    counts.push_back(s.magic->GetMagicJubbetPosListCount());
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(s.magic->magicJubbetPosList[0].PosX, cells[6].first);
  // Cut back to 11: the twelfth piece's ball goes; on to 12 again it returns.
  s.magic->DeleteMagicJubet(s.At(cells[11].first, cells[11].second));
  EXPECT_EQ(s.magic->GetMagicJubbetPosListCount(), 1);
  s.magic->CheckMagicJubbet(*s.Line(cells));
  EXPECT_EQ(s.magic->GetMagicJubbetPosListCount(), 2);
}

TEST(MagicBalls, NoBallBeforeTheFirstMagicStage) {
  ClearingStage s;
  WX_GamePlayDatas::GameStageNum = 4;
  WX_GamePlayDatas::MAGIC_JUBBET_LEVEL = 5;
  s.magic->Managed_Start();
  Grow(s, 7);
  EXPECT_EQ(s.magic->GetMagicJubbetPosListCount(), 0);
}

TEST(MagicBalls, BallsLandOnlyOnEligiblePiecesAndWaitWhenThereAreNone) {
  engine::Random::Seed(7);
  ClearingStage s;
  WX_GamePlayDatas::GameStageNum = 1;
  WX_GamePlayDatas::MAGIC_JUBBET_LEVEL = 1;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) s.Set(x, y, (x + y) % 3 == 0 ? "K" : (x + y) % 3 == 1 ? "I" : "Rv");
  s.Set(2, 5, "G");
  s.Set(6, 1, "B");
  s.magic->Managed_Start();
  Grow(s, 12);
  s.magic->CheckMagicJubbet(*s.Line(Snake(12)));  // no second hit at the same length
  ASSERT_EQ(s.magic->GetMagicJubbetPosListCount(), 2);
  s.magic->ExcuteMagicJubbet();
  EXPECT_EQ(s.magic->GetMagicJubbetPosListCount(), 0);
  for (auto [x, y] : {std::pair{2, 5}, std::pair{6, 1}}) {
    const JM m = s.At(x, y).JubbetMagicType;
    EXPECT_TRUE(m == JM::HORIZONTAL || m == JM::VERTICAL) << x << "," << y;
  }
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y)
      if (s.At(x, y).JubbetColor == WX_DefType::JUBBET_COLOR::BLACK || s.Type(x, y) == WX_DefType::JUBBET_TYPE::ICE) {
        EXPECT_EQ(s.At(x, y).JubbetMagicType, JM::NORMAL) << x << "," << y;
      }

  // Nothing eligible is left: the next ball waits where it was earned.
  Grow(s, 7);
  s.magic->ExcuteMagicJubbet();
  EXPECT_EQ(s.magic->GetMagicJubbetPosListCount(), 1);
}

TEST(MagicBalls, TutorialBallTakesItsLessonCellWhileItCanAndAnyOtherAfter) {
  ClearingStage s;
  WX_GamePlayDatas::GameStageNum = 2;
  WX_GamePlayDatas::MAGIC_JUBBET_LEVEL = 2;
  s.lessons.state = WX_ClearingTutorial::Tutorial002_11;
  s.magic->Managed_Start();
  Grow(s, 12);
  auto landing = s.magic->ExcuteMagicJubbet_Coroutine();
  s.stage->GetComponent<WX_Jubbet_Destroyer>()->StartRoutine(std::move(landing));
  // The first ball makes (1, 4) magic; the second cannot take it again and
  // lands elsewhere instead of drawing (1, 4) for ever.
  EXPECT_NE(s.At(1, 4).JubbetMagicType, JM::NORMAL);
  int magic = 0;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) magic += s.At(x, y).JubbetMagicType != JM::NORMAL;
  EXPECT_EQ(magic, 2);
  EXPECT_EQ(s.magic->GetMagicJubbetPosListCount(), 0);
}

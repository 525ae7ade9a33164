// The blockers in the whole stage scene: boards from cell codes, lines drawn
// through the real board, beams from magic pieces, the hammer and the wand
// through the real clearing engine, then the turn with its blocker phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/WX_BoardStage.h"
#include "obstacles/WX_ObstacleManagers.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/WX_ClearingRules.h"
#include "clearing/WX_Jubbet_Destroyer.h"
#include "obstacles/creatures/TimeJubbetManager.h"
#include "obstacles/creatures/WX_GamePlay_BacteriaManager.h"
#include "platform/core/GameObject.h"
#include "stage/StageScene.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/slides/Slide_BombExplode.h"

namespace stage_test {
namespace {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using TC = WX_DefType::TARGET_CHOCOLATE;
using Cells = std::vector<std::pair<int, int>>;

// One move: a drawn line, or the hammer or the wand on cells.
struct Move {
  enum Kind { Line, Hammer, Wand } kind = Line;
  Cells cells;
};

// The striped board with these bottom rows (the lowest last).
std::vector<std::string> Bottom(std::vector<std::string> rows) {
  std::vector<std::string> board = StripedBoard(rows.back());
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) board[board.size() - rows.size() + i] = rows[i];
  return board;
}

int CountType(JT type) { return static_cast<int>(D::PositionsOf(type).size()); }

int CountColour(JC colour) {
  int n = 0;
  for (const auto& column : D::JubbetTile)
    for (const WX_Data_Jubbet& cell : column) n += cell.JubbetType() == JT::NORMAL && cell.JubbetColor == colour;
  return n;
}

// One stage scene at a time (the engine is one per process).
class Blockers {
 public:
  WX_ObstacleManagers& Obstacles() { return *s.gamePlay->mObstacles; }
  WX_Jubbet_Mover& Mover() { return *s.gamePlay->mBoard->mMover; }

  void Enter(StagePlan plan) {
    s.SetStages({plan});
    ASSERT_TRUE(s.Enter(1));
  }
  void Enter(std::vector<std::string> rows) {
    StagePlan plan;
    plan.rows = std::move(rows);
    plan.p1 = 100000;
    Enter(plan);
  }

  void Play(const Move& m) {
    if (m.kind == Move::Line) {
      ASSERT_TRUE(s.Line(m.cells));
    } else {
      // The boosters mark their turn before they clear.
      Mover().IsItemUseForActiveItem = true;
      auto list = WX_Jubbet_Destroyer::MakeList();
      for (auto [x, y] : m.cells) list->push_back(&D::JubbetTile[x][y]);
      WX_Jubbet_Destroyer* d = s.gamePlay->mWX_Jubbet_Destroyer;
      if (m.kind == Move::Hammer) d->Destroy_Jubbet_ForHammer(list);
      else d->Destroy_Jubbet_ForWand(list);
    }
    ASSERT_TRUE(s.RunUntilSettled());
  }

  StageScene s;
};

// Each case on a fresh stage.
template <class C>
void RunCases(const std::vector<C>& cases) {
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    Blockers t;
    t.Enter(Bottom(c.rows));
    t.Play(c.move);
    c.check(t);
  }
}

const Move kRedLine{Move::Line, {{0, 0}, {1, 0}, {2, 0}}};

// A case of a table: the board's bottom rows, the move, what must hold after.
struct Case {
  const char* name;
  std::vector<std::string> rows;
  Move move;
  std::function<void(Blockers&)> check;
};

// ---- cheese -------------------------------------------------------------------

TEST(CheeseTest, BitesFromLinesBeamsHammerAndWand) {
  const std::vector<Case> cases = {
      {"a line beside a whole cheese leaves half", {"01 01 01 m0 05 06 02"}, kRedLine,
       [](Blockers&) {
         EXPECT_EQ(D::JubbetTile[3][0].JubbetType(), JT::CHEESE);
         EXPECT_EQ(D::JubbetTile[3][0].JubbetLevel, 2);
       }},
      {"two pieces of one line beside it take it away with 200",
       {"05 m0 01 06 02 03 04", "01 01 01 04 05 06 02"},
       {Move::Line, {{0, 0}, {1, 0}, {2, 0}, {2, 1}}},
       [](Blockers& t) {
         EXPECT_EQ(CountType(JT::CHEESE), 0);
         EXPECT_EQ(t.s.Score().CurrentScore(), WX_ClearingRules::LineScore(4, 1) + 200);
       }},
      {"a half cheese from its code needs one bite", {"01 01 01 #0 05 06 02"}, kRedLine,
       [](Blockers&) { EXPECT_EQ(CountType(JT::CHEESE), 0); }},
      {"a beam bites the cheese it stops at", {"01 01 $1 04 m0 06 02"}, kRedLine,
       [](Blockers&) {
         EXPECT_EQ(D::JubbetTile[4][0].JubbetType(), JT::CHEESE);
         EXPECT_EQ(D::JubbetTile[4][0].JubbetLevel, 2);
       }},
      {"the hammer takes a whole cheese at once", {"01 01 01 m0 05 06 02"}, {Move::Hammer, {{3, 0}}},
       [](Blockers& t) {
         EXPECT_EQ(CountType(JT::CHEESE), 0);
         EXPECT_EQ(t.s.Score().CurrentScore(), 200);
       }},
      {"the hammer beside a cheese leaves it whole", {"01 01 01 m0 05 06 02"}, {Move::Hammer, {{2, 0}}},
       [](Blockers&) { EXPECT_EQ(D::JubbetTile[3][0].JubbetLevel, 1); }},
      {"the wand's piece bites like a line's", {"01 01 01 m0 05 06 02"}, {Move::Wand, {{2, 0}}},
       [](Blockers&) { EXPECT_EQ(D::JubbetTile[3][0].JubbetLevel, 2); }},
  };
  RunCases(cases);
}

// ---- snow blocks and snow-ice ----------------------------------------------------

bool Thawed(int x, int y) {
  const WX_Data_Jubbet& cell = D::JubbetTile[x][y];
  const int colour = static_cast<int>(cell.JubbetColor);
  return cell.JubbetType() == JT::NORMAL && colour >= 1 && colour <= 6 && cell.AllowTouch && cell.AllowMove;
}

TEST(SnowTest, FreedByLinesBesideThemAndBeamsOverThem) {
  const std::vector<Case> cases = {
      {"a line between two snow blocks frees both", {"o0 01 01 01 o0 06 02"}, {Move::Line, {{1, 0}, {2, 0}, {3, 0}}},
       [](Blockers&) {
         EXPECT_TRUE(Thawed(0, 0));
         EXPECT_TRUE(Thawed(4, 0));
       }},
      {"a snow-ice piece keeps its colour; a snow block beside the same piece goes too",
       {"05 o0 04 06 02 03 04", "01 01 01 73 05 06 02"}, {Move::Line, {{0, 0}, {1, 0}, {2, 0}}},
       [](Blockers&) {
         EXPECT_TRUE(Thawed(3, 0));
         EXPECT_EQ(D::JubbetTile[3][0].JubbetColor, JC::ORANGE);
         EXPECT_FALSE(D::JubbetTile[3][0].JubbetClass->SnowIce->activeSelf());
         EXPECT_EQ(CountType(JT::SNOW), 0);
       }},
      {"a beam frees the snow block it passes and goes on", {"01 01 $1 o0 05 73 02"}, kRedLine,
       [](Blockers&) {
         EXPECT_TRUE(Thawed(3, 0));
         EXPECT_TRUE(Thawed(5, 0));
       }},
      {"the hammer frees nothing beside it", {"01 01 01 o0 73 06 02"}, {Move::Hammer, {{2, 0}}},
       [](Blockers&) {
         EXPECT_EQ(D::JubbetTile[3][0].JubbetType(), JT::SNOW);
         EXPECT_EQ(D::JubbetTile[4][0].JubbetType(), JT::SNOWICE);
       }},
      {"the wand's piece frees like a line's", {"01 01 01 o0 05 06 02"}, {Move::Wand, {{2, 0}}},
       [](Blockers&) { EXPECT_TRUE(Thawed(3, 0)); }},
  };
  RunCases(cases);
}

// ---- ink pots ------------------------------------------------------------------------

TEST(InkTest, APotSetOffThrowsOnceAtTheTurnsEnd) {
  const std::vector<Case> cases = {
      {"a line beside a pot turns one piece black", {"01 01 01 n0 05 06 02"}, kRedLine,
       [](Blockers& t) {
         EXPECT_EQ(CountColour(JC::BLACK), 1);
         EXPECT_FALSE(D::JubbetTile[3][0].IsInkAciton);
         EXPECT_FALSE(t.Obstacles().mInk.IsCheck);
       }},
      {"two pots beside one line throw at two pieces", {"n0 01 01 01 n0 06 02"}, {Move::Line, {{1, 0}, {2, 0}, {3, 0}}},
       [](Blockers&) { EXPECT_EQ(CountColour(JC::BLACK), 2); }},
      {"a pot beside the line and on its beam throws once", {"01 01 $1 n0 05 06 02"}, kRedLine,
       [](Blockers&) { EXPECT_EQ(CountColour(JC::BLACK), 1); }},
      {"a beam sets off a pot further on", {"01 01 $1 04 05 n0 02"}, kRedLine,
       [](Blockers&) { EXPECT_EQ(CountColour(JC::BLACK), 1); }},
      {"the hammer beside a pot sets off nothing", {"01 01 01 n0 05 06 02"}, {Move::Hammer, {{2, 0}}},
       [](Blockers&) { EXPECT_EQ(CountColour(JC::BLACK), 0); }},
      {"the hammer on a pot takes it away unthrown", {"01 01 01 n0 05 06 02"}, {Move::Hammer, {{3, 0}}},
       [](Blockers&) {
         EXPECT_EQ(CountType(JT::INK), 0);
         EXPECT_EQ(CountColour(JC::BLACK), 0);
       }},
      {"a wand turn still ends with the ink", {"01 01 01 n0 05 06 02"}, {Move::Wand, {{2, 0}}},
       [](Blockers&) { EXPECT_EQ(CountColour(JC::BLACK), 1); }},
  };
  RunCases(cases);
}

// ---- candy dishes ----------------------------------------------------------------------

TEST(CandyDishTest, ADishSetOffThrowsACandyAtAPlainPiece) {
  const std::vector<Case> cases = {
      {"a line beside a dish makes one candy", {"01 01 01 l0 05 06 02"}, kRedLine,
       [](Blockers& t) {
         EXPECT_EQ(CountType(JT::TARGET), 1);
         const Data_JubbetPos candy = D::PositionsOf(JT::TARGET).front();
         const WX_Data_Jubbet& cell = D::JubbetTile[candy.PosX][candy.PosY];
         EXPECT_FALSE(cell.AllowTouch);
         EXPECT_TRUE(cell.AllowMove);
         EXPECT_FALSE(t.Obstacles().mPumpkin.IsCheck);
       }},
      {"two dishes make two candies", {"l0 01 01 01 l0 06 02"}, {Move::Line, {{1, 0}, {2, 0}, {3, 0}}},
       [](Blockers&) { EXPECT_EQ(CountType(JT::TARGET), 2); }},
      {"a dish beside the line and on its beam throws once", {"01 01 $1 l0 05 06 02"}, kRedLine,
       [](Blockers&) { EXPECT_EQ(CountType(JT::TARGET), 1); }},
      {"the hammer beside a dish sets off nothing", {"01 01 01 l0 05 06 02"}, {Move::Hammer, {{2, 0}}},
       [](Blockers&) { EXPECT_EQ(CountType(JT::TARGET), 0); }},
      {"a wand turn still ends with the candy", {"01 01 01 l0 05 06 02"}, {Move::Wand, {{2, 0}}},
       [](Blockers&) { EXPECT_EQ(CountType(JT::TARGET), 1); }},
  };
  RunCases(cases);
}

TEST(CandyDishTest, StripedPiecesAreNeverTargets) {
  Blockers t;
  // Every plain piece but one carries a stripe.
  std::vector<std::string> rows(9, "$2 $3 $4 $5 $6 $2 $3");
  rows[8] = "01 01 01 l0 $5 $6 $2";
  t.Enter(rows);
  t.Play(kRedLine);
  ASSERT_EQ(CountType(JT::TARGET), 1);
  const Data_JubbetPos candy = D::PositionsOf(JT::TARGET).front();
  EXPECT_EQ(D::JubbetTile[candy.PosX][candy.PosY].JubbetMagicType, WX_DefType::JUBBET_MAGIC::NORMAL);
}

// ---- bacteria and dishes ------------------------------------------------------------------

bool BesideAny(Data_JubbetPos at, JT type) {
  for (const Data_JubbetPos& n : D::Neighbours4(at.PosX, at.PosY))
    if (D::JubbetTile[n.PosX][n.PosY].JubbetType() == type) return true;
  return false;
}

TEST(BacteriaTest, SpreadOnlyWhenNoneWasClearedAndTheDishBreeds) {
  const std::vector<Case> cases = {
      {"no bacterium cleared: one plain piece beside one becomes one", {"01 01 01 05 06 i0 02"}, kRedLine,
       [](Blockers&) {
         ASSERT_EQ(CountType(JT::BACTERIA), 2);
         EXPECT_EQ(D::BacteriaJubbetCount, 2);
         for (const Data_JubbetPos& b : D::PositionsOf(JT::BACTERIA)) EXPECT_TRUE(BesideAny(b, JT::BACTERIA));
       }},
      {"a line clears the bacterium beside it with 200 and none spreads", {"01 01 01 i0 06 i0 02"}, kRedLine,
       [](Blockers& t) {
         EXPECT_EQ(CountType(JT::BACTERIA), 1);
         EXPECT_EQ(D::BacteriaJubbetCount, 1);
         EXPECT_EQ(t.s.Score().CurrentScore(), WX_ClearingRules::LineScore(3, 1) + 200);
       }},
      {"a beam clears a bacterium, counts it off, and none spreads",
       {"05 06 02 03 04 05 i0", "01 01 $1 04 i0 06 02"}, kRedLine,
       [](Blockers&) {
         EXPECT_EQ(CountType(JT::BACTERIA), 1);
         EXPECT_EQ(D::BacteriaJubbetCount, 1);
       }},
      {"a booster turn spreads nothing", {"01 01 01 05 06 i0 02"}, {Move::Wand, {{0, 0}}},
       [](Blockers&) { EXPECT_EQ(CountType(JT::BACTERIA), 1); }},
      {"the hammer on a bacterium counts it off", {"01 01 01 05 06 i0 02"}, {Move::Hammer, {{5, 0}}},
       [](Blockers&) {
         EXPECT_EQ(CountType(JT::BACTERIA), 0);
         EXPECT_EQ(D::BacteriaJubbetCount, 0);
       }},
      {"no bacterium on the board: the dish breeds one beside it", {"01 01 01 05 06 j0 02"}, kRedLine,
       [](Blockers&) {
         ASSERT_EQ(CountType(JT::BACTERIA), 1);
         EXPECT_TRUE(BesideAny(D::PositionsOf(JT::BACTERIA).front(), JT::BACTERIADISH));
       }},
      {"a bacterium walled in: the dish breeds instead", {"05 06 02 XA XA XA 05", "01 01 01 XA i0 XA j0"}, kRedLine,
       [](Blockers&) {
         ASSERT_EQ(CountType(JT::BACTERIA), 2);
         EXPECT_EQ(D::JubbetTile[6][1].JubbetType(), JT::BACTERIA);
       }},
      {"one spread and the dish rests", {"01 01 01 05 i0 06 j0"}, kRedLine,
       [](Blockers&) { EXPECT_EQ(CountType(JT::BACTERIA), 2); }},
  };
  RunCases(cases);
}

// ---- chocolate ---------------------------------------------------------------------------------

std::string ChocolateObject(int x, int y) {
  const engine::GameObject* go = D::ExternalTile[x][y].JubbetGameObject;
  return go && go->activeSelf() ? go->name() : "";
}

TEST(ChocolateTest, EachHitTakesOneLayerAndThePictureFollows) {
  const std::vector<Case> cases = {
      {"a line over level 3 leaves level 2", {"!1 01 01 04 05 06 02"}, kRedLine,
       [](Blockers&) {
         EXPECT_EQ(D::ExternalTile[0][0].TargetChocolate, TC::CHOCOLATE_2);
         EXPECT_EQ(ChocolateObject(0, 0), "Chocolate_2");
       }},
      {"a line over level 1 takes it and the goal counts it", {"11 01 01 04 05 06 02"}, kRedLine,
       [](Blockers& t) {
         EXPECT_EQ(D::ExternalTile[0][0].TargetChocolate, TC::NORMAL);
         EXPECT_EQ(ChocolateObject(0, 0), "");
         EXPECT_EQ(t.s.Clear().CurrentQuotaCount, 1);
       }},
      {"a beam over an empty cell with level 2 leaves level 1", {"01 01 $1 9- 05 06 02"}, kRedLine,
       [](Blockers&) {
         EXPECT_EQ(D::ExternalTile[3][0].TargetChocolate, TC::CHOCOLATE_1);
         EXPECT_EQ(ChocolateObject(3, 0), "Chocolate");
       }},
      {"the hammer takes all three layers", {"!1 01 01 04 05 06 02"}, {Move::Hammer, {{0, 0}}},
       [](Blockers&) {
         EXPECT_EQ(D::ExternalTile[0][0].TargetChocolate, TC::NORMAL);
         EXPECT_EQ(ChocolateObject(0, 0), "");
       }},
      {"a cheese on chocolate keeps it from the line beside", {"01 01 01 1m 05 06 02"}, kRedLine,
       [](Blockers&) { EXPECT_EQ(D::ExternalTile[3][0].TargetChocolate, TC::CHOCOLATE_1); }},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    Blockers t;
    StagePlan plan;
    plan.rows = Bottom(c.rows);
    plan.mission = "9";
    plan.target = 1;
    plan.p1 = 100000;
    t.Enter(plan);
    t.Play(c.move);
    c.check(t);
  }
}

// ---- chameleons -----------------------------------------------------------------------------------

TEST(ChameleonTest, OrdinaryTurnsRecolourEveryChameleonBoosterTurnsDoNot) {
  struct Turn {
    const char* name;
    std::string pool;
    Move move;
    bool recoloured;
  };
  const std::vector<Turn> turns = {
      {"a line's turn", "63", kRedLine, true},
      {"a one-colour pool keeps the colour and still runs", "2", kRedLine, true},
      {"a wand turn", "63", {Move::Wand, {{0, 0}}}, false},
  };
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.name);
    Blockers t;
    StagePlan plan;
    plan.rows = Bottom({"01 01 01 32 05 06 02"});
    plan.pool = turn.pool;
    plan.p1 = 100000;
    t.Enter(plan);
    std::vector<std::string> phases;
    t.Mover().OnPhase = [&phases](std::string_view p) { phases.emplace_back(p); };
    t.Play(turn.move);
    EXPECT_EQ(std::count(phases.begin(), phases.end(), "chameleon"), turn.recoloured ? 1 : 0);
    const auto chameleons = D::PositionsOf(JT::CHAMELEON);
    ASSERT_EQ(chameleons.size(), 1u);
    const JC colour = D::JubbetTile[chameleons[0].PosX][chameleons[0].PosY].JubbetColor;
    if (turn.pool == "2" || !turn.recoloured) {
      EXPECT_EQ(colour, JC::YELLOW);
    }
    EXPECT_EQ(D::ChameleonJubbetCount, 1);
  }
}

// ---- time pieces ------------------------------------------------------------------------------------

bool Locked(const std::string& name) {
  const auto& l = WX_JubbetTouchManager::touchIDList;
  return std::find(l.begin(), l.end(), name) != l.end();
}

// Two time pieces high on the board, a countdown of 2, three red lines to draw.
StagePlan TimeStage(int moves = 20) {
  StagePlan plan;
  plan.rows = Bottom({"62 03 04 05 06 63 03", "01 01 01 04 05 06 02", "01 01 01 03 04 05 06",
                      "01 01 01 04 05 06 02"});
  plan.bomb = 2;
  plan.moves = moves;
  plan.p1 = 100000;
  return plan;
}

TEST(TimePiecesTest, TheCountdownRunsOutTheyExplodeAndTheBombSlideOpensHalfASecondLater) {
  Blockers t;
  t.Enter(TimeStage());
  ASSERT_EQ(D::TimeJubbet_Current_JubbetCount, 2);
  Slide_BombExplode& slide = *t.s.gamePlay->mSlides.bombExplode;
  t.Play(kRedLine);
  EXPECT_EQ(D::TimeJubbet_Current_ScoreCount, 1);
  const Data_JubbetPos piece = D::PositionsOf(JT::TIME_NORMAL).front();
  EXPECT_EQ(D::JubbetTile[piece.PosX][piece.PosY].JubbetClass->TimeJubbet_Count->text(), "1");

  ASSERT_TRUE(t.s.Line({{0, 0}, {1, 0}, {2, 0}}));
  t.s.eng.StepUntil([&t] { return t.Mover().AllowUseItem && t.Mover().IsMove(); }, 1800);
  EXPECT_EQ(D::TimeJubbet_Current_ScoreCount, 0);
  EXPECT_TRUE(t.Mover().isGameFail);
  EXPECT_TRUE(Locked(TimeJubbetManager::kLockName));
  EXPECT_FALSE(slide.IsOpen());
  t.s.eng.RunSeconds(0.45f);
  EXPECT_FALSE(slide.IsOpen());
  t.s.eng.RunSeconds(0.1f);
  EXPECT_TRUE(slide.IsOpen());
  EXPECT_FALSE(Locked(TimeJubbetManager::kLockName));
  // The pieces stay on the board; the slide waits for the player.
  EXPECT_EQ(CountType(JT::TIME_NORMAL), 2);
  EXPECT_FALSE(t.s.Clear().isAlreadyFail);

  // Five more turns for jewels, and play goes on.
  slide.Click_Plus5Times();
  EXPECT_FALSE(slide.IsOpen());
  EXPECT_EQ(D::TimeJubbet_Current_ScoreCount, 5);
  const Data_JubbetPos later = D::PositionsOf(JT::TIME_NORMAL).front();
  EXPECT_EQ(D::JubbetTile[later.PosX][later.PosY].JubbetClass->TimeJubbet_Count->text(), "5");
  t.s.eng.RunSeconds(1);
  EXPECT_EQ(WX_JubbetTouchManager::touchIDList, std::vector<std::string>{});
  EXPECT_TRUE(t.s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(t.s.RunUntilSettled());
  EXPECT_EQ(D::TimeJubbet_Current_ScoreCount, 4);
}

TEST(TimePiecesTest, GivingUpOnTheBombSlideEndsTheStage) {
  Blockers t;
  StagePlan plan = TimeStage();
  plan.bomb = 1;
  t.Enter(plan);
  t.Play(kRedLine);
  Slide_BombExplode& slide = *t.s.gamePlay->mSlides.bombExplode;
  t.s.eng.RunSeconds(1);
  ASSERT_TRUE(slide.IsOpen());
  slide.Close_ForGameOver();
  t.s.eng.StepUntil([] { return D::Is_Success_GamePlay != 0; }, 600);
  EXPECT_EQ(D::Is_Success_GamePlay, -3);
}

TEST(TimePiecesTest, NoExplosionWhenTheTurnWinsOrUsesTheLastMoveOrWasTheHammers) {
  struct Ending {
    const char* name;
    int moves;
    int points;
    Move second;
    int countdown;
  };
  const std::vector<Ending> endings = {
      {"the goals are met", 20, 1200, kRedLine, 0},
      {"the last move", 2, 100000, kRedLine, 0},
      {"a hammer turn does not count down", 20, 100000, {Move::Hammer, {{4, 0}}}, 1},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    Blockers t;
    StagePlan plan = TimeStage(e.moves);
    plan.p1 = e.points;
    t.Enter(plan);
    t.Play(kRedLine);
    t.Play(e.second);
    t.s.eng.RunSeconds(1);
    EXPECT_EQ(D::TimeJubbet_Current_ScoreCount, e.countdown);
    EXPECT_FALSE(t.s.gamePlay->mSlides.bombExplode->IsOpen());
    EXPECT_FALSE(Locked(TimeJubbetManager::kLockName));
  }
}

TEST(TimePiecesTest, ClearingTheLastTimePieceStopsTheCountdown) {
  Blockers t;
  StagePlan plan = TimeStage();
  plan.rows = Bottom({"01 61 01 04 05 06 02"});
  t.Enter(plan);
  t.Play({Move::Line, {{0, 0}, {1, 0}, {2, 0}}});
  EXPECT_EQ(D::TimeJubbet_Current_JubbetCount, 0);
  EXPECT_EQ(D::TimeJubbet_Current_ScoreCount, 2);
}

// ---- ice-cream exits ----------------------------------------------------------------------------------

TEST(IceCreamTest, ExitsSitOnTheLowestUsableRowAndDeliverWhatReachesThem) {
  Blockers t;
  StagePlan plan;
  // The bottom row is all holes; row 1 has a hole and a warp entrance.
  plan.rows = Bottom({"02 03 TD 05 06 02 03", "01 01 01 XA 05 06 04", "XA XA XA XA XA XA XA"});
  plan.bgRows = {"00 00 00 00 00 00 40", "00 00 00 00 00 00 00"};
  plan.mission = "5";
  plan.target = 3;
  plan.p1 = 0;
  t.Enter(plan);
  std::vector<int> exits;
  for (int x = 0; x < D::kColumns; ++x) {
    EXPECT_FALSE(D::ExternalTile[x][0].IsBringDownPoint);
    if (D::ExternalTile[x][1].IsBringDownPoint) exits.push_back(x);
  }
  EXPECT_EQ(exits, (std::vector<int>{0, 1, 2, 4, 5}));
  EXPECT_EQ(t.Obstacles().mBringDown.BringDownPointCanvas->children().size(), 5u);

  // The ice cream above the red line falls onto an exit and is delivered.
  t.Play({Move::Line, {{0, 1}, {1, 1}, {2, 1}}});
  EXPECT_EQ(t.s.Clear().CurrentBringTargetCount, 1);
  EXPECT_EQ(D::BringDownCount, CountType(JT::BRING));
}

// ---- one turn, several blockers --------------------------------------------------------------------------

TEST(BlockerPhasesTest, OneTurnRunsThePhasesInTheirOrder) {
  Blockers t;
  t.Enter(Bottom({"03 04 32 06 02 03 i0", "l0 01 01 01 n0 j0 02"}));
  std::vector<std::string> phases;
  t.Mover().OnPhase = [&phases](std::string_view p) {
    if (p == "pumpkin" || p == "bacteria" || p == "bacteriafactory" || p == "ink" || p == "chameleon" || p == "end")
      phases.emplace_back(p);
  };
  t.Play({Move::Line, {{1, 0}, {2, 0}, {3, 0}}});
  EXPECT_EQ(phases, (std::vector<std::string>{"pumpkin", "bacteria", "bacteriafactory", "ink", "chameleon", "end"}));
}

}  // namespace
}  // namespace stage_test

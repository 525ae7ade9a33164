// Creatures in the real stage scene: the clearing engine, the turn routine
// and the obstacle managers as the game joins them.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet_Mover.h"
#include "obstacles/WX_ObstacleManagers.h"
#include "stage/StageScene.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"

namespace {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JM = WX_DefType::JUBBET_MAGIC;
using stage_test::StagePlan;
using stage_test::StageScene;

// Rows top first; the bottom row holds the line.
StagePlan Plan(std::vector<std::string> rows) {
  StagePlan plan;
  plan.rows = std::move(rows);
  plan.moves = 20;
  // Out of reach, so the stage plays on.
  plan.p1 = 1000000;
  plan.p2 = 2000000;
  plan.p3 = 3000000;
  return plan;
}

const std::vector<std::string> kEveryCreature = {
    "^0 03 04 05 06 02 03",  // a spider, top left
    "04 05 p0 02 03 04 05",  // a ninja
    "06 02 03 04 05 06 02",  //
    "03 04 05 f0 02 03 04",  // a cloud
    "05 06 02 03 04 h0 06",  // a rotator
    "02 03 04 05 06 02 03",  //
    "04 q0 06 02 (3 04 05",  // a ghost and a butterfly
    "06 02 03 04 05 06 02",  //
    "01 01 01 )4 03 04 05",  // the line, and a 2-turn cannon
};

std::vector<std::string> CreaturePhases(const std::vector<std::string>& phases) {
  static const std::vector<std::string> kCreatures = {"spider", "ninja", "cannon", "timebomb",
                                                      "rotator", "ghost", "butterfly"};
  std::vector<std::string> out;
  for (const std::string& p : phases)
    if (std::find(kCreatures.begin(), kCreatures.end(), p) != kCreatures.end()) out.push_back(p);
  return out;
}

TEST(CreatureScene, EveryCreatureActsOnceATurnInTheFixedOrderAndEveryTurnEnds) {
  StageScene s;
  s.SetStages({Plan(kEveryCreature)});
  ASSERT_TRUE(s.Enter(1));
  std::vector<std::string> phases;
  s.gamePlay->mBoard->mMover->OnPhase = [&](std::string_view p) { phases.emplace_back(p); };
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled(30));
  EXPECT_EQ(CreaturePhases(phases), (std::vector<std::string>{"spider", "ninja", "cannon", "timebomb", "rotator",
                                                              "ghost", "butterfly"}));
  EXPECT_EQ(D::GetTypeOfJubbetTiles(JT::SPIDER).size(), 1u);
  EXPECT_EQ(D::GetTypeOfJubbetTiles(JT::SPIDER_WEB).size(), 1u) << "the spider moved and left a web";
  EXPECT_EQ(D::GetTypeOfJubbetTiles(JT::GHOST).size(), 1u);
  EXPECT_NE(D::JubbetTile[1][2].JubbetType(), JT::GHOST) << "the ghost walked";
  EXPECT_EQ(D::JubbetTile[3][5].JubbetLevel, 2) << "the cloud grew";
  EXPECT_EQ(s.gamePlay->mObstacles->mCannon.CurrentTurn2, CannonManager::TurnType::Turn_2);

  // The second turn: the 2-turn cannon fires through a magic piece, whose
  // line the real clearing engine clears before the turn ends.
  phases.clear();
  for (int y = 1; y < D::kRows; ++y)
    if (D::JubbetTile[3][y].JubbetType() == JT::NORMAL) {
      D::JubbetTile[3][y].JubbetMagicType = JM::HORIZONTAL;
      break;
    }
  s.gamePlay->mBoard->mMover->MoveJubbet();
  ASSERT_TRUE(s.RunUntilSettled(30)) << "the cannon's turn ends";
  EXPECT_EQ(s.gamePlay->mObstacles->mCannon.CurrentTurn2, CannonManager::TurnType::Turn_1);
  EXPECT_TRUE(s.gamePlay->mObstacles->mCannon.isLogicComplete);
  EXPECT_EQ(CreaturePhases(phases).size(), 7u);
}

// A ninja at (1, 2) walled in by holes, with one cell under it.
std::vector<std::string> NinjaBoard(const std::string& under) {
  return {"02 03 04 05 06 02 03", "04 05 06 02 03 04 05", "06 02 03 04 05 06 02",
          "03 04 05 06 02 03 04", "05 06 02 03 04 05 06", "XA XA XA XA XA XA XA",
          "XA p0 XA 05 06 02 03", "XA " + under + " XA 02 03 04 05", "01 01 01 04 05 06 02"};
}

TEST(CreatureScene, ANinjasHitOnAMagicPieceFiresItsLineThroughTheClearingEngine) {
  StageScene s;
  s.SetStages({Plan(NinjaBoard("02"))});
  ASSERT_TRUE(s.Enter(1));
  // The ninja's one target: a horizontal magic piece under it.
  D::JubbetTile[1][1].JubbetMagicType = JM::HORIZONTAL;
  const double before = s.Score().CurrentScore();
  s.gamePlay->mBoard->mMover->MoveJubbet();
  ASSERT_TRUE(s.RunUntilSettled(30));
  EXPECT_GT(s.Score().CurrentScore(), before) << "its row was cleared and scored";
  EXPECT_FALSE(s.gamePlay->mObstacles->mNinja.isLoopForAllDestroyJubbet);
}

namespace {
// The cannon beams on the board's effect layer that are flying.
int BeamsFlying() {
  int n = 0;
  if (auto* canvas = engine::GameObject::Find("JubbetEffectTextCanvas"))
    for (auto* c : canvas->children()) n += c->activeInHierarchy() && c->name().starts_with("Effect_Horizontal");
  return n;
}
}  // namespace

TEST(CreatureScene, ATwoTurnCannonsRayIsHitOnlyOnceItsBeamHasRun) {
  StageScene s;
  s.SetStages({Plan(stage_test::StripedBoard("01 01 01 )4 03 04 05"))});
  ASSERT_TRUE(s.Enter(1));
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled(30));
  ASSERT_EQ(s.gamePlay->mObstacles->mCannon.CurrentTurn2, CannonManager::TurnType::Turn_2);
  s.gamePlay->mBoard->mMover->MoveJubbet();
  auto rayHit = [] {
    for (int y = 1; y < D::kRows; ++y)
      if (D::JubbetTile[3][y].JubbetType() != JT::NORMAL) return true;
    return false;
  };
  int frame = 0, beamAt = -1, hitAt = -1;
  for (; frame < 600 && hitAt < 0; ++frame) {
    s.eng.Step();
    if (beamAt < 0 && BeamsFlying() > 0) beamAt = frame;
    if (rayHit()) hitAt = frame;
  }
  ASSERT_GE(beamAt, 0);
  ASSERT_GE(hitAt, 0);
  // The beam runs the column in 0.3 s; the top cell goes when it gets there.
  EXPECT_GE(hitAt - beamAt, 15);
  ASSERT_TRUE(s.RunUntilSettled(30));
  EXPECT_EQ(s.gamePlay->mObstacles->mCannon.CurrentTurn2, CannonManager::TurnType::Turn_1);
}

TEST(CreatureScene, ANinjasHitOnAnIceCreamTakesItOffTheBoardsCount) {
  StageScene s;
  s.SetStages({Plan(NinjaBoard("TD"))});
  ASSERT_TRUE(s.Enter(1));
  const int iceCreams = D::BringDownCount;
  ASSERT_EQ(D::GetTypeOfJubbetTiles(JT::BRING).size(), 1u);
  s.gamePlay->mBoard->mMover->MoveJubbet();
  ASSERT_TRUE(s.RunUntilSettled(30));
  EXPECT_TRUE(D::GetTypeOfJubbetTiles(JT::BRING).empty()) << "the shuriken took the ice cream";
  EXPECT_EQ(D::BringDownCount, iceCreams - 1);
}

}  // namespace

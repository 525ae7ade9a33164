#pragma once
// A headless stage board for scripted play: the board of WX_BoardStage built
// from rows of cell codes and joined to fakes of its neighbours (a clearing
// engine that empties the committed cells one by one and hands the turn back,
// a move counter and goal counters, no lessons and no boosters) and to the
// real obstacle managers; and a recorder of the turn's phases.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/BoardFixture.h"
#include "board/WX_BoardNeighbours.h"
#include "board/WX_BoardStage.h"
#include "board/WX_UndoManager.h"
#include "obstacles/WX_ObstacleManagers.h"
#include "platform/core/HeadlessEngine.h"

namespace board_test {

// The neighbours of the board; each hook may be replaced by a test.
class FakeNeighbours : public WX_BoardClearing,
                       public WX_BoardStageFlow,
                       public WX_BoardLessons,
                       public WX_BoardBoosters,
                       public WX_ObstacleStage,
                       public WX_CreatureClearing {
 public:
  int moves = 20;
  WX_UndoGoalCounts goals;
  bool parade = false;
  int turnsEnded = 0;
  std::function<void(JubbetList)> destroy;  // the one-by-one clear by default
  std::function<engine::Routine()> magicConversion;
  std::function<bool()> gameClear;
  std::function<void()> clearProcess, failProcess, failProcessNoMatch;
  int tutorialState = 0;
  std::function<void()> nextTutorial;

  void Destroy_Jubbets(JubbetList list) override { destroy(std::move(list)); }
  DestroyEx DestroyExType() const override { return DestroyEx::Normal; }
  void SetDestroyExTypeNormal() override {}
  void CheckMagicJubbet(const WX_BoardClearing::CellList&) override {}
  void CheckLines(const WX_BoardClearing::CellList&) override {}
  void DeleteMagicJubet(const WX_Data_Jubbet&) override {}
  void ResetGuideLine() override {}
  void ClearMagicStartPointList() override {}
  engine::Routine ExcuteMagicJubbet_Coroutine() override {
    if (magicConversion) co_await magicConversion();
  }

  bool UseMoves() override {
    if (moves <= 0) return false;
    --moves;
    return true;
  }
  int GetCurrentMoves() const override { return moves; }
  void GiveBackMove() override { ++moves; }
  bool CheckGameClear() override { return gameClear && gameClear(); }
  void ExcuteClearProcess() override { Call(clearProcess); }
  void ExcuteFailProcess() override { Call(failProcess); }
  void ExcuteFailProcess_NoMatch() override { Call(failProcessNoMatch); }
  bool IsParadeJubbet() const override { return parade; }
  bool ClearTargetBring() const override { return false; }
  double ClearTargetBringCount() const override { return 0; }
  WX_UndoGoalCounts GoalCounts() const override { return goals; }
  void SetGoalCounts(const WX_UndoGoalCounts& counts) override { goals = counts; }
  void Add1_CurrentBringTargetCount() override { ++goals.CurrentBringTargetCount; }
  void CheckCurrentQuota() override {}
  void ThrowJubbet_Bring(int, int) override {}
  void ShowBombSlide() override { ++bombSlides; }
  int bombSlides = 0;

  int CurrentTutorialState() const override { return tutorialState; }
  void SetTutorialState(int state) override { tutorialState = state; }
  void FirstOrNextShowTutorial() override { nextTutorial ? nextTutorial() : void(++tutorialState); }

  bool IsBoosterActive(Booster) const override { return false; }
  bool WandAllowItemTouch() const override { return false; }
  void BoosterTouchJubbet(Booster, int, int) override {}
  void ShowItemPer() override { ++turnsEnded; }

  // The creatures' clears go the way of a line; effects are only noted.
  std::vector<std::string> creatureCalls;
  void Destroy_Jubbets(Cells cells) override { Destroy_Jubbets(std::make_shared<Cells>(std::move(cells))); }
  void Destroy_ForCannon(Cells cells) override {
    creatureCalls.push_back("cannon clear");
    Destroy_Jubbets(std::move(cells));
  }
  void SetStartPoint() override { creatureCalls.push_back("start points"); }
  void ResetJubbetData(int x, int y) override { WX_BoardStage::ClearCell(x, y); }
  int AddScore200_Jubbet(int x, int y) override {
    Note("score", x, y);
    return 200;
  }
  void CheckTimeJubbet(int x, int y) override { Note("time piece", x, y); }
  void ShootBeam(int x, int y, WX_DefType::CANNON_SHOOT_TYPE) override { Note("beam", x, y); }
  void PlayExplosion(int x, int y, WX_DefType::JUBBET_COLOR) override { Note("explosion", x, y); }
  void PlayEffect(Effect, int x, int y) override { Note("effect", x, y); }
  int Count(std::string_view what) const {
    int n = 0;
    for (const std::string& c : creatureCalls) n += c.rfind(what, 0) == 0;
    return n;
  }

 private:
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
  void Note(const char* what, int x, int y) {
    creatureCalls.push_back(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y));
  }
};

class BoardPlay {
 public:
  // Rows as BoardFixture::FromRows (top row first; missing rows are "XA").
  explicit BoardPlay(const std::vector<std::string>& rows, const std::vector<std::string>& bgRows = {},
                     engine::EngineOptions options = {});
  ~BoardPlay();

  // The design-space point of a cell's centre.
  static engine::Vec2 CellPoint(int x, int y);
  // Press on the first cell, move through the others a frame each, release.
  void Drag(const std::vector<std::pair<int, int>>& cells);
  // Steps until no turn runs and input is open (or `maxFrames`).
  bool RunUntilIdle(int maxFrames = 1200);
  // Every playing cell holds a piece and nothing is moving.
  static bool BoardFull();

  WX_Data_Jubbet& Cell(int x, int y);

  engine::test::HeadlessEngine engine;
  WX_BoardStage* stage = nullptr;
  FakeNeighbours fake;
  std::unique_ptr<WX_ObstacleManagers> obstacles;
  int& moves = fake.moves;
  int destroyCalls = 0;
  int& turnsEnded = fake.turnsEnded;
  WX_UndoGoalCounts& goals = fake.goals;
  bool& parade = fake.parade;
  std::vector<std::string> phases;
};

}  // namespace board_test

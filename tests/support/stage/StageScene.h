#pragma once
// A headless "GamePlay" scene for stage-flow tests: the whole stage scene
// (board, clearing engine, managers, slides) over a guest player with a
// temporary data folder and a game-data tree of stage records built by the
// test. Answers travel by object name as in the game.
#include <string>
#include <utility>
#include <vector>

#include "app/records/WOBBLIX.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/stores/TempDataDir.h"
#include "stage/slides/SlideHooks.h"

class WX_GamePlay;
class WX_GameClearManager;
class WX_GameMoveManager;
class WX_GameScoreManager;

namespace stage_test {

WX_ITEM Item(const char* iid, const char* price, const char* unlock = "0", const char* left = "0");

// A stage record: rows of seven cell codes, top row first (missing rows on
// top are outside the board), the mission and its target, moves and the
// star points and rewards.
struct StagePlan {
  int level = 1;
  std::vector<std::string> rows;
  std::string mission = "1";
  int target = 0;
  int moves = 20;
  int p1 = 600, p2 = 1200, p3 = 2000;
  int r1 = 10, r2 = 20, r3 = 30;
  std::vector<std::string> bgRows;
  // The time pieces' countdown, and the colour mask of the pool.
  int bomb = 0;
  std::string pool = "63";
};
WX_GAME StageRecord(const StagePlan& plan);

// A full board whose rows never line up on their own, with this bottom row.
std::vector<std::string> StripedBoard(const std::string& bottomRow);

// Every static of the game back to its start.
void ResetGame();

class StageScene {
 public:
  explicit StageScene(engine::EngineOptions options = {});
  ~StageScene();
  StageScene(const StageScene&) = delete;
  StageScene& operator=(const StageScene&) = delete;

  // The lessons of every lesson stage stored as played (the scene starts so:
  // a stage test plays its board, not a lesson), or cleared.
  static void LessonsPlayed(bool played);

  // The tree: these stages at their levels (gaps filled with copies of the
  // first), a few items, options.
  void SetStages(const std::vector<StagePlan>& stages, int magicLevel = 1);

  // The scene manager's entry into the stage, then frames until the board is
  // the player's (or `maxSeconds`).
  bool Enter(int stage, float maxSeconds = 10);
  // A line drawn through the cells and released; false when it was refused.
  bool Line(const std::vector<std::pair<int, int>>& cells);
  // The design-space point of a cell's piece (for pointer input).
  static engine::Vec2 CellPoint(int x, int y);
  // Frames until no turn is playing out and no piece moves.
  bool RunUntilSettled(float maxSeconds = 30);

  WX_GameClearManager& Clear();
  WX_GameMoveManager& Moves();
  WX_GameScoreManager& Score();

  engine::test::HeadlessEngine eng;
  TempDataDir data;
  WX_GamePlay* gamePlay = nullptr;
  // Scene moves asked of the scene manager by name.
  std::vector<std::string> sceneMoves;

 private:
  // The real game end; scene moves recorded, not made.
  struct Exits : SlideExits {
    std::vector<std::string>* moves = nullptr;
    void GameEndRequest(const std::string& gid, const std::string& result, const std::string& score,
                        const std::string& key) override {
      WX_SlideExits{}.GameEndRequest(gid, result, score, key);
    }
    void MoveToScene(const std::string& scene) override { moves->push_back(scene); }
  } exits_;
};

}  // namespace stage_test

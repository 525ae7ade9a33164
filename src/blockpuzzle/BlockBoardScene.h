#pragma once
// A testing aid until the block stage scene exists: "--scene BlockBoard"
// (with "--stage N" for block stage N, 1 by default) shows the block board
// alone, its stage flow stood in for by a class that does the least the
// board asks and says so at debug level.
#include <string>

#include "blockpuzzle/BlockBoardLinks.h"
#include "platform/core/Component.h"

namespace engine {
class Scene;
class TextMesh;
}  // namespace engine

namespace blockpuzzle {

class BlockBoard;
class BlockPercentChecker;

// Moves as the record gives them, the blocks each action took, the
// ingredient and sugar counts; a clear or a game over ends the stage by
// holding "GameOver".
class BlockBoardStandIns : public BlockMovesLink,
                           public BlockScoreLink,
                           public BlockGoalsLink,
                           public BlockGoalPanelLink {
 public:
  BlockPercentChecker* percent = nullptr;
  bool unlimited = false;
  int moves = 0;
  int gathered = 0;  // blocks of the action in progress
  std::vector<std::string> tags;
  int popped = 0;  // blocks of the finished actions
  int actions = 0;
  BlockClearGoals goals;
  int material = 0, sugar = 0;
  int ends = 0;
  std::string result;

  void SetUnlimited(bool isUnlimited) override { unlimited = isUnlimited; }
  void ResetMoves(int n) override { moves = n; }
  bool CheckMoves() const override { return moves > 0; }
  bool UseMoves() override;
  int GetCurrentMoves() const override { return moves; }

  void AddScoreThread(const std::string& counterStr) override;
  void AddScoreThreadComplete(const std::string& counterStr) override;

  BlockClearGoals& Goals() override { return goals; }
  void AddCollectMaterial(int count) override { material += count; }
  void AddCollectSugar(int count) override { sugar += count; }
  bool CheckGameClear() override;
  void GameClear() override { End("clear"); }
  void GameOver() override { End("over"); }
  bool CheckPercentForMiss() override;

  bool ShowsRemoveCube() const override { return false; }
  void SetGuage(int per) override;
  void SetSugarGuage() override;

 private:
  void End(const char* how);
};

class BlockBoardScene : public engine::Component {
 public:
  static constexpr const char* kSceneName = "BlockBoard";
  static void Build(engine::Scene& scene);

  BlockBoard* mBoard = nullptr;
  BlockBoardStandIns mFlow;
  engine::TextMesh* mStatus = nullptr;
  int stageNum = 1;
  bool started = false;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace blockpuzzle

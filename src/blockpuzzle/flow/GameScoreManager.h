#pragma once
// The block stage's score: an action's blocks are gathered under the tags
// of their sources and scored once, n x n x 10, when the last source ends.
// The same count feeds the champagne gauge and the destroy goal. The bar
// under the score shows three star markers and lights three lamps.
#include <string>
#include <vector>

#include "blockpuzzle/board/BlockBoardLinks.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class Sprite;
class TextMesh;
}  // namespace engine

namespace blockpuzzle {

class ChampaginPointChecker;
class BlockPercentChecker;
struct GAME;

// The stage record at position stage - 1 of the block data's stage list.
const GAME* StageRecordAt(int stageNum);

class GameScoreManager : public engine::Component, public BlockScoreLink {
 public:
  static constexpr float kBarWidth = 150;
  static constexpr const char* kLampOn = "blockui/Ui_starIngame";
  static constexpr const char* kLampOff = "blockui/Ui_starIngame_empty";

  ChampaginPointChecker* mChampaginPointChecker = nullptr;
  engine::TextMesh* Label_Score = nullptr;
  double currentScore = 0;
  BlockGoalsLink* mGameClearManager = nullptr;
  BlockPercentChecker* mBlockPercentChecker = nullptr;
  engine::Sprite* Img_ScoreGauge = nullptr;
  engine::Sprite* Img_Star_1 = nullptr;
  engine::Sprite* Img_Star_2 = nullptr;
  engine::Sprite* Img_Star_3 = nullptr;
  engine::GameObject* Img_IngameUIBox_1 = nullptr;
  engine::GameObject* Img_IngameUIBox_2 = nullptr;
  engine::GameObject* Img_IngameUIBox_3 = nullptr;
  int startPoint_1 = 0, startPoint_2 = 0, startPoint_3 = 0;
  bool isStar_1 = false, isStar_2 = false, isStar_3 = false;
  int addScoreCount = 0;
  std::vector<std::string> addScoreCountStr;

  void Start() override;
  void AddScoreThread(const std::string& counterStr) override;
  void AddScoreThreadComplete(const std::string& counterStr) override;
  void AddScore(int destroyBlockCount);
  void ResetScore();
  void SetScoreGauge(float percent);
  void SetEnableStarFromScore();
  void SetStarPosition();
  void RemoveScoreCountStr(const std::string& counterStr);

  // The score as whole-number text.
  std::string ScoreText() const;

 private:
  void Lamps(int lit);
};

}  // namespace blockpuzzle

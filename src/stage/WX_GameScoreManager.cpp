/*
 * Turns changes of the score chain into what the player sees: a change rewrites both labels and
 * updates both gauges, and a chain's end has the clear manager check the flowers. Awake hooks
 * these callbacks up, so it must run before points are added.
 */
#include "stage/WX_GameScoreManager.h"

#include "app/WX_Utils.h"
#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "protocol/GuestAnswers.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_ScoreBox.h"
#include "stage/WX_StageRules.h"

void WX_GameScoreManager::Awake() {
  mChain.OnScoreChanged = [this] { ScoreChanged(); };
  mChain.OnChainEnded = [this] {
    if (mGameClearManager) mGameClearManager->CheckScoreFlower();
  };
}

void WX_GameScoreManager::RefreshLabel() {
  // The cast drops the decimals that to_string would print for a double: 12500 becomes 12,500.
  const std::string text = WX_Utils::AddComma(std::to_string(static_cast<long long>(CurrentScore())));
  if (auto* l = Label_Score_Count.get()) l->SetText(text);
  if (auto* l = Label_Score_Count_Land.get()) l->SetText(text);
}

void WX_GameScoreManager::ScoreChanged() {
  RefreshLabel();
  if (mWX_ScoreBox) mWX_ScoreBox->SetFlowerGauge();
  if (mWX_ScoreBox_Land) mWX_ScoreBox_Land->SetFlowerGauge();
}

void WX_GameScoreManager::SetCurrentScore(double score) {
  mChain.Score = static_cast<int>(score);
  ScoreChanged();
}

// Writes the chain's score directly, so labels and gauges are not refreshed here. Without a stage
// record the star points become 0.
void WX_GameScoreManager::Managed_Start() {
  mChain.Score = 0;
  const WX_GAME* stage = ProtocolTree::StageRecord(
      WX_GamePlayDatas::GAMEINFOs ? &*WX_GamePlayDatas::GAMEINFOs : nullptr, WX_GamePlayDatas::GameStageNum);
  startPoint_1 = stage ? ParseLenient(stage->star_point_1) : 0;
  startPoint_2 = stage ? ParseLenient(stage->star_point_2) : 0;
  startPoint_3 = stage ? ParseLenient(stage->star_point_3) : 0;
}

void WX_GameScoreManager::ResetScore() {
  mChain.Score = 0;
  // The gauges keep their fill until the next score change.
  RefreshLabel();
}

int WX_GameScoreManager::GetFlowrCountOfScore() const {
  return WX_StageRules::StarsOfScore(CurrentScore(), startPoint_1, startPoint_2, startPoint_3);
}

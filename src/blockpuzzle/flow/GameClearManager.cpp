/*
 * Judges a block stage's goals, draws the goal panel, and takes the play through its clear or its
 * game over. The collect counters are shared state: the add methods raise them, the checks compare
 * them with the goals, and the panel reads them back for its text. A clear goes out as a request
 * and carries on in Protocol_GameEnd_Response, while a game over stays local and picks one of two
 * failed panels. The `ended` state gates both ends, so Reset or ContinueAfterMoves has to set it
 * back to None before the stage can end again.
 */
#include "blockpuzzle/flow/GameClearManager.h"

#include <cmath>

#include "app/records/RecordValue.h"
#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/records/BlockAnswerRecords.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockChecker.h"
#include "blockpuzzle/board/GameViewer.h"
#include "blockpuzzle/records/BlockGuestAnswers.h"
#include "blockpuzzle/flow/BlockItems.h"
#include "blockpuzzle/board/BlockPercentChecker.h"
#include "blockpuzzle/records/BlockProtocol.h"
#include "blockpuzzle/records/BlockStars.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/flow/GameMoveManager.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/flow/GameScoreManager.h"
#include "blockpuzzle/records/ZRPreferenceManager.h"
#include "blockpuzzle/ZRSoundManager.h"
#include "economy/lives/HeartManager.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/toolkit/TextMesh.h"

namespace blockpuzzle {

namespace {
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

// ---- goal panel

void GamePlay_Img_Goals::CheckGoals() {
  // One goal is shown even when the record sets several: cleared share wins over ingredients, and
  // ingredients over sugar. With removeCubePer 60 and collectMaterial 5 just the share gauge
  // appears; with none of the three above 0 the star does.
  const GAME* g = StageRecordAt(GamePlayDatas::GameStageNum);
  if (!g) return;
  if (ParseLenient<int>(g->removeCubePer) > 0) SetGoals(DefGoalType::RemoveCube);
  else if (ParseLenient<int>(g->collectMaterial) > 0) SetGoals(DefGoalType::CollectMat);
  else if (ParseLenient<int>(g->pollutionRemoveGoal) > 0) SetGoals(DefGoalType::CollectSugar);
  else SetGoals(DefGoalType::GetA1Star);
}

// Apart from the apple this only switches parts on, so it relies on the others being off
// beforehand, as BuildScene leaves them.
void GamePlay_Img_Goals::SetGoals(DefGoalType type) {
  goalType = type;
  switch (type) {
    case DefGoalType::GetA1Star:
      Show(Img_Star, true);
      if (Label_Info) {
        Label_Info->gameObject()->SetActive(true);
        Label_Info->SetText("Get a 1 star");
      }
      break;
    case DefGoalType::RemoveCube:
      if (Label_GoalCount) Label_GoalCount->gameObject()->SetActive(true);
      for (engine::GameObject* part : {Img_GuageBack, Img_GuagePoint, Img_Guage, Mask_Guage}) Show(part, true);
      SetGuage(0);
      break;
    case DefGoalType::CollectMat:
      // The board's ingredient is a carrot on every stage, so the panel
      // shows the carrot on every stage; the apple stays hidden.
      Show(Img_Carrot, true);
      Show(Img_Apple, false);
      if (Label_Info) Label_Info->gameObject()->SetActive(true);
      SetMatGuage();
      break;
    case DefGoalType::CollectSugar:
      Show(Img_IceBlock, true);
      if (Label_Info) Label_Info->gameObject()->SetActive(true);
      SetSugarGuage();
      break;
    case DefGoalType::None: break;
  }
}

void GamePlay_Img_Goals::SetMatGuage() {
  const GAME* g = StageRecordAt(GamePlayDatas::GameStageNum);
  if (!Label_Info || !g || !mGameClearManager) return;
  Label_Info->SetText(std::to_string(mGameClearManager->CurrentCollectMaterial) + " / " + g->collectMaterial.value_or(""));
}

void GamePlay_Img_Goals::SetSugarGuage() {
  const GAME* g = StageRecordAt(GamePlayDatas::GameStageNum);
  // Label_Info also carries the star and ingredient texts, so the goalType test keeps a sugar
  // update from writing over them.
  if (!Label_Info || !g || !mGameClearManager || goalType != DefGoalType::CollectSugar) return;
  Label_Info->SetText(std::to_string(mGameClearManager->CurrentCollectSugar) + " / " +
                      g->pollutionRemoveGoal.value_or(""));
}

void GamePlay_Img_Goals::SetGuage(int per) {
  // Both parts turn 0.7 degrees per percent, 70 degrees over the whole gauge. The mask goes from
  // 35 at 0% through 0 at 50% to -35 at 100%, the pointer from 70 through 35 to 0.
  if (Mask_Guage) Mask_Guage->SetLocalRotationZ(35.0f - 0.7f * float(per));
  if (Img_GuagePoint) Img_GuagePoint->SetLocalRotationZ(70.0f - 0.7f * float(per));
  if (Label_GoalCount) Label_GoalCount->SetText(std::to_string(per) + "%");
}

void GamePlay_Img_Goals::ResetGoals() {
  if (goalType == DefGoalType::RemoveCube) SetGuage(0);
  else if (goalType == DefGoalType::CollectMat) SetMatGuage();
  else if (goalType == DefGoalType::CollectSugar) SetSugarGuage();
}

// ---- goals

bool GameClearManager::CheckScoreForClear() const {
  // A goal that is switched off counts as met, here and in the three checks below. Reaching the
  // target exactly is enough, but a score goal without a score manager is not met.
  return !goals.ClearScoreSwitch || (mGameScoreManager && goals.ClearScore <= mGameScoreManager->currentScore);
}
bool GameClearManager::CheckMaterialForClear() const {
  return !goals.ClearMaterialSwitch || CurrentCollectMaterial >= goals.CollectMaterial;
}
bool GameClearManager::CheckPercentForClear() const {
  if (!goals.ClearDestroySwitch || !mBlockPercentChecker) return true;
  // The comparison is between shares, not percentages: RemoveCubePer 80 asks for 0.8 or more.
  return mBlockPercentChecker->CalcDestroyPercent() >= float(mBlockPercentChecker->RemoveCubePer) / 100.0f;
}
bool GameClearManager::CheckSugarForClear() const {
  return !goals.ClearSugarSwitch || CurrentCollectSugar >= goals.CollectSugar;
}

// A stage with no goal switched on passes at once, since each part then answers true.
bool GameClearManager::CheckGameClear() {
  return CheckScoreForClear() && CheckMaterialForClear() && CheckSugarForClear() && CheckPercentForClear();
}

bool GameClearManager::CheckPercentForMiss() {
  if (!goals.ClearDestroySwitch || !mBlockPercentChecker) return true;
  // The counterpart of the clear check: with RemoveCubePer 75 at most 0.25 may be missed, and a
  // larger share answers false.
  return mBlockPercentChecker->CalcMissPercent() <= 1.0f - float(mBlockPercentChecker->RemoveCubePer) / 100.0f;
}

void GameClearManager::AddCollectMaterial(int count) {
  CurrentCollectMaterial += count;
  if (mGamePlay_Img_Goals) mGamePlay_Img_Goals->SetMatGuage();
}

void GameClearManager::Reset() {
  // The counters go to zero before ResetGoals, which writes them into the panel's text.
  CurrentCollectMaterial = CurrentCollectSugar = 0;
  ended = End::None;
  if (mGamePlay_Img_Goals) mGamePlay_Img_Goals->ResetGoals();
}

// ---- the ends

void GameClearManager::GameClear() {
  if (ended != End::None) return;
  ended = End::Clear;
  ZRSoundManager::PlaySound_GameClear();
  const std::string score = mGameScoreManager ? mGameScoreManager->ScoreText() : "0";
  spdlog::info("block stage {} cleared with {}", GamePlayDatas::GameStageNum, score);
  // Nothing is stored yet: stars, reward, life and popups wait for the answer.
  Protocol_GameEnd::Request(std::to_string(GamePlayDatas::GameStageNum), "success", score, GamePlayDatas::Session_Key);
}

void GameClearManager::Protocol_GameEnd_Response(const std::any& arg) {
  // The pointer form of any_cast gives null for another type instead of throwing.
  const auto* rec = std::any_cast<ZESTREL_GameEnd>(&arg);
  if (!rec || rec->result != "success") return;
  const int level = ParseLenient<int>(rec->game_level);
  // The last cleared stage never goes down: replaying stage 3 with 10 stored keeps 10.
  if (ZRPreferenceManager::GetLastClearStageNum() < level) ZRPreferenceManager::SetLastClearStageNum(level);
  const double score = mGameScoreManager ? mGameScoreManager->currentScore : 0;
  const int stars = BlockStars::For(goals.star_point_1, goals.star_point_2, goals.star_point_3, score);
  // Stars only rise: a poorer replay keeps the best.
  const int stage = GamePlayDatas::GameStageNum;
  if (stars > ZRPreferenceManager::GetStarCount(stage)) ZRPreferenceManager::SetStarCount(stage, stars);
  // The reward came with the answer: the balance it left.
  if (rec->coin && GamePlayDatas::GAMEINFOs) GamePlayDatas::GAMEINFOs->coin = rec->coin;
  if (mUI_Coin) mUI_Coin->ResetCount();
  if (!mHeartManager) mHeartManager = BlockHearts(gameObject());
  // The life spent on the start comes back, never above the maximum: the
  // refill may have given it back during the play.
  mHeartManager->AddHeartsUpToMax(1);
  mHeartManager->ViewHeartCount();
  engine::PlayerPrefs::Save();
  StartRoutine(ShowUI_GameClearResult());
}

engine::Routine GameClearManager::ShowUI_GameClearResult() {
  if (mGamePlay_PopUp_GameResult) mGamePlay_PopUp_GameResult->ShowPopup();
  co_await engine::WaitSeconds{2.0f};
  if (mGamePlay_PopUp_GameResult) mGamePlay_PopUp_GameResult->ClosePopup();
  if (mGamePlay_PopUp_LevelClear) mGamePlay_PopUp_LevelClear->ShowPopup();
}

void GameClearManager::GameOver() {
  if (ended != End::None) return;
  ended = End::Over;
  ZRSoundManager::PlaySound_GameFail();
  spdlog::info("block stage {}: game over", GamePlayDatas::GameStageNum);
  // This hold outlives the failed panels; ContinueAfterMoves or GameReplay takes it off again.
  BlockTouchManager::AddTouch("GameOver");
  // More moves help only a stage whose moves ran out on a board that can go
  // on: a group in the view, or rows below it to walk down to. Any other
  // board would take the purchase and still have nothing to tap.
  const bool outOfMoves = goals.ClearMoveSwitch && mGameMoveManager && mGameMoveManager->currentMoves <= 0;
  // StartPosY other than 0 means rows remain below the view. With 0 moves left, no group in view
  // and StartPosY 2 the offer can still be made; at StartPosY 0 the plain panel comes instead.
  const bool canGoOn = mParts && (mParts->checker->Check2UpMatchBlock() || mParts->viewer->StartPosY != 0);
  if (outOfMoves && canGoOn && mGamePlay_ItemManager &&
      mGamePlay_ItemManager->PlusMoveType == GamePlay_ItemManager::DefPlusMoveType::NotUse) {
    if (mPopUp_GameFailed_02) mPopUp_GameFailed_02->ShowPopUp();
    // No timer runs for the offer: the panel stays until the player buys or declines.
    return;
  }
  if (mPopUp_GameFailed_01) mPopUp_GameFailed_01->ShowPopUp();
  StartRoutine(Close_mPopUp_GameFailed_01());
}

engine::Routine GameClearManager::Close_mPopUp_GameFailed_01() {
  co_await engine::WaitSeconds{2.0f};
  if (mPopUp_GameFailed_01) mPopUp_GameFailed_01->ClosePopUp();
  ShowLevelFailed();
}

void GameClearManager::ShowLevelFailed() {
  if (mGamePlay_PopUp_LevelFailed) mGamePlay_PopUp_LevelFailed->ShowPopup();
}

// The hold and the Over state are cleared before the board settles. Settling may end the stage
// again, and with `ended` still Over that second end would be dropped; a hold removed afterwards
// would be the new game over's own.
void GameClearManager::ContinueAfterMoves() {
  BlockTouchManager::RemoveTouch("GameOver");
  if (ended == End::Over) ended = End::None;
  // Bought on a view whose last group went with the last move: it walks
  // down, or the stage ends, as after any move.
  if (mParts) SettleIfNoGroup(*mParts);
}

void GameClearManager::SetVisible_UI_GameClearCondition(bool isView) {
  if (!mGamePlay_PopUp_GameStart) return;
  if (isView) mGamePlay_PopUp_GameStart->ShowPopup();
  else mGamePlay_PopUp_GameStart->ClosePopup();
}

}  // namespace blockpuzzle

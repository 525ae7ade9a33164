/*
 * Holds a stage's goals, counts progress towards them and takes the stage from its last move to
 * the map. ApplyStageSettings sets the goals, the Add1 and Check methods move the counters and the
 * panel, and the two latches isAlreadyClear and isAlreadyFail let each ending start once. A win
 * runs through ExcuteClearProcess, the optional parade and GameClear, which sends the game-end
 * request; the answer reaches ApplyGameEnd, which updates level, coins, stars and lives and then
 * shows the result slide. A loss ends in GameOverSteps.
 */
#include "stage/WX_GameClearManager.h"

#include <climits>


#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetDragManager.h"
#include "obstacles/creatures/ButterFlyManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/WX_Jubbet_Destroyer.h"
#include "clearing/WX_MagicBallLauncher.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Time.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Animator.h"
#include "protocol/InfoRequests.h"
#include "protocol/PlayRequests.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/WX_StageLog.h"
#include "stage/slides/SlideHooks.h"
#include "stage/slides/Slide_NoMoreMoves.h"
#include "stage/slides/WX_Slide_GameFailed.h"
#include "stage/slides/WX_Slide_LevelComp.h"
#include "platform/base/Numbers.h"

namespace {
using D = WX_GamePlayDatas;
namespace R = WX_StageRules;

bool Guest() { return SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Guest; }

// An unset reference is passed over, so a scene may lack some of the icons.
void Show(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
void Write(const engine::ComponentRef<engine::TextMesh>& l, const std::string& text) {
  if (auto* t = l.get()) t->SetText(text);
}
}  // namespace

// ---- set-up -----------------------------------------------------------------

void WX_GameClearManager::Managed_Start() {
  // The scene is reused and its entry switches every root child back on:
  // the last visit's finale must not stay over the new board.
  Show(Jubbet_Finale, false);
  // Every visit starts with a new log, since later steps write the result reason and the moves
  // used into it.
  WX_StageLog::Renew();
  ClearScore = ClearTargetBreakCount = ClearTargetBringCount = ClearQuotaCount = 0;
  ClearScoreSwitch = ClearTargetBreak = ClearTargetBring = ClearQuota = false;
}

// Clears the latches and the progress counters but leaves the goals, which come from
// ApplyStageSettings.
void WX_GameClearManager::Reset() {
  IsParadeJubbet = isAlreadyClear = isAlreadyFail = false;
  CurrentBreakTargetCount = CurrentBringTargetCount = CurrentQuotaCount = 0;
}

void WX_GameClearManager::ApplyStageSettings(const WX_StageSettings& s) {
  // The score goal is switched on for every mission, so a stage with a break, bring or quota goal
  // has a ClearScore as well.
  ClearScoreSwitch = true;
  ClearScore = s.ClearScore;
  star_point_1 = s.star_point_1;
  star_point_2 = s.star_point_2;
  star_point_3 = s.star_point_3;
  star_reward_1 = s.star_reward_1;
  star_reward_2 = s.star_reward_2;
  star_reward_3 = s.star_reward_3;
  // All three are cleared before the switch turns at most one on; otherwise the goal of the stage
  // before would still count.
  ClearTargetBreak = ClearTargetBring = ClearQuota = false;
  switch (s.mission) {
    case WX_StageSettings::Mission::TargetBreak:
      ClearTargetBreak = true;
      ClearTargetBreakCount = s.MissionTarget;
      SetCount_TargetBreak();
      break;
    case WX_StageSettings::Mission::Quota:
      ClearQuota = true;
      ClearQuotaCount = s.MissionTarget;
      SetCount_Quota();
      break;
    case WX_StageSettings::Mission::TargetBring:
      ClearTargetBring = true;
      ClearTargetBringCount = s.MissionTarget;
      SetCount_TargetBring();
      break;
    case WX_StageSettings::Mission::Score: SetScoreMode(); break;
  }
}

// ---- goal panel -------------------------------------------------------------

void WX_GameClearManager::ShowGoalIcons(bool flower, bool candy, bool ice, bool choco) {
  // Each icon has a _Land twin, and both are switched together so that the two panels agree.
  Show(Goal_Flower, flower);
  Show(Goal_Flower_Land, flower);
  Show(Goal_Candy, candy);
  Show(Goal_Candy_Land, candy);
  Show(Goal_Icecream, ice);
  Show(Goal_Icecream_Land, ice);
  Show(Goal_Chocolate, choco);
  Show(Goal_Chocolate_Land, choco);
}

void WX_GameClearManager::SetProgressLabel(const std::string& text) {
  Write(Label_Break_Count, text);
  Write(Label_Break_Count_Land, text);
}

void WX_GameClearManager::SetGoalLabels(const std::string& progress, const std::string& goal) {
  SetProgressLabel(progress);
  Write(Label_Slash, "/");
  Write(Label_Slash_Land, "/");
  Write(Label_Purpose_Count, goal);
  Write(Label_Purpose_Count_Land, goal);
}

// A stage with only a score goal shows "0/1" beside the flower; CheckScoreFlower turns it into
// "1/1".
void WX_GameClearManager::SetScoreMode() {
  ShowGoalIcons(true, false, false, false);
  SetGoalLabels("0", "1");
}

void WX_GameClearManager::SetCount_TargetBreak() {
  ShowGoalIcons(false, true, false, false);
  SetGoalLabels("0", R::WholeNumber(ClearTargetBreakCount));
}

void WX_GameClearManager::SetCount_TargetBring() {
  ShowGoalIcons(false, false, true, false);
  SetGoalLabels("0", R::WholeNumber(ClearTargetBringCount));
}

void WX_GameClearManager::SetCount_Quota() {
  ShowGoalIcons(false, false, false, true);
  SetGoalLabels("0", R::WholeNumber(ClearQuotaCount));
}

// Counts cells whose TargetChocolate level is 1 to 3; a cell counts once whatever its level.
int WX_GameClearManager::ChocolateCells() const {
  int n = 0;
  for (const auto& column : D::ExternalTile)
    for (const WX_Data_Jubbet& cell : column)
      if (const int level = static_cast<int>(cell.TargetChocolate); level >= 1 && level <= 3) ++n;
  return n;
}

// Takes the quota from the board itself in place of the number in the stage settings, so it has to
// run once the board's cells are filled in.
void WX_GameClearManager::CheckClearConditionCount() {
  if (!ClearQuota || ClearTargetBreak) return;
  ClearQuotaCount = ChocolateCells();
  SetCount_Quota();
}

// Progress is what has gone from the board: with a quota of 12 and 9 cells left, it is 3.
// ClearQuotaCount must therefore have been set from the same board before.
void WX_GameClearManager::CheckCurrentQuota() {
  if (!ClearQuota || ClearTargetBreak) return;
  CurrentQuotaCount = static_cast<int>(ClearQuotaCount) - ChocolateCells();
  SetProgressLabel(R::CappedProgress(CurrentQuotaCount, ClearQuotaCount));
}

// The counter itself goes on past the goal; only the label text is made by CappedProgress.
void WX_GameClearManager::Add1_CurrentBreakTargetCount() {
  ++CurrentBreakTargetCount;
  SetProgressLabel(R::CappedProgress(CurrentBreakTargetCount, ClearTargetBreakCount));
}

void WX_GameClearManager::Add1_CurrentBringTargetCount() {
  ++CurrentBringTargetCount;
  SetProgressLabel(R::CappedProgress(CurrentBringTargetCount, ClearTargetBringCount));
}

void WX_GameClearManager::Add1_CurrentQuotaCount() {
  ++CurrentQuotaCount;
  SetProgressLabel(R::CappedProgress(CurrentQuotaCount, ClearQuotaCount));
}

// Applies to stages with no other mission, because the label shows that mission's count elsewhere.
void WX_GameClearManager::CheckScoreFlower() {
  if (ClearTargetBreak || ClearTargetBring || ClearQuota) return;
  if (mGameScoreManager && mGameScoreManager->CurrentScore() >= ClearScore) SetProgressLabel("1");
}

void WX_GameClearManager::Refresh_Labels() {
  if (ClearTargetBreak) SetProgressLabel(std::to_string(CurrentBreakTargetCount));
  if (ClearTargetBring) SetProgressLabel(std::to_string(CurrentBringTargetCount));
  if (ClearQuota) SetProgressLabel(std::to_string(CurrentQuotaCount));
}

// ---- judging ----------------------------------------------------------------

R::Goals WX_GameClearManager::GoalState() const {
  // Copies goals and counters into a plain record, so that the judging rules work without this
  // component. A new goal has to be copied here too, or JudgeClear will not know of it.
  R::Goals g;
  g.ClearScoreSwitch = ClearScoreSwitch;
  g.ClearScore = ClearScore;
  g.ClearTargetBreak = ClearTargetBreak;
  g.ClearTargetBreakCount = ClearTargetBreakCount;
  g.ClearTargetBring = ClearTargetBring;
  g.ClearTargetBringCount = ClearTargetBringCount;
  g.ClearQuota = ClearQuota;
  g.ClearQuotaCount = ClearQuotaCount;
  g.CurrentBreakTargetCount = CurrentBreakTargetCount;
  g.CurrentBringTargetCount = CurrentBringTargetCount;
  g.CurrentQuotaCount = CurrentQuotaCount;
  return g;
}

// Without a score manager the score counts as 0. The log's result_reason is passed along with the
// goals.
bool WX_GameClearManager::CheckGameClear() {
  const double score = mGameScoreManager ? mGameScoreManager->CurrentScore() : 0;
  return R::JudgeClear(GoalState(), score, WX_StageLog::Get().result_reason);
}

// Records each goal on its own, so a lost stage can still show which of its goals were met. Flags
// are only set to 1 here, never cleared.
void WX_GameClearManager::MarkReachedGoals() {
  const double score = mGameScoreManager ? mGameScoreManager->CurrentScore() : 0;
  if (ClearScoreSwitch && score >= ClearScore) D::Is_Success_ClearTypeSCORE = 1;
  if (ClearTargetBreak && CurrentBreakTargetCount >= ClearTargetBreakCount) D::Is_Success_ClearTypeTGTBRK = 1;
  if (ClearTargetBring && CurrentBringTargetCount >= ClearTargetBringCount) D::Is_Success_ClearTypeTGTDRP = 1;
  if (ClearQuota && CurrentQuotaCount >= ClearQuotaCount) D::Is_Success_ClearTypeQUOTA = 1;
}

// The goals are marked and the "GameOver" touch entry is added before a slide opens. outOfMoves
// picks between the no-more-moves slide and the failed slide.
void WX_GameClearManager::GameOverSteps(bool outOfMoves) {
  D::Is_Success_GamePlay = 0;
  MarkReachedGoals();
  WX_JubbetTouchManager::AddTouch("GameOver");
  if (outOfMoves) {
    if (mSlide_NoMoreMoves) mSlide_NoMoreMoves->ShowPopup();
  } else {
    if (mWX_Slide_GameFailed) mWX_Slide_GameFailed->ShowPopup();
  }
  if (Guest()) WX_Protocol_Log::Request("m_stage_fail_nf");
}

// For a board with no match left while moves may remain. A stage already won, or won by its
// present state, is not failed.
void WX_GameClearManager::ExcuteFailProcess_NoMatch() {
  if (isAlreadyFail || isAlreadyClear || CheckGameClear()) return;
  isAlreadyFail = true;
  GameOverSteps(false);
}

// Does nothing while moves remain. A missing move manager counts as 0 moves.
void WX_GameClearManager::ExcuteFailProcess() {
  const int moves = mWX_GameMoveManager ? mWX_GameMoveManager->CurrentMoves : 0;
  if (moves > 0 || isAlreadyFail) return;
  isAlreadyFail = true;
  WX_StageLog::Get().result_reason = R::Reason::OutOfMoves;
  GameOverSteps(true);
}

// The latch comes first, because several events may report the same win and the game-end request
// must go out once.
void WX_GameClearManager::ExcuteClearProcess() {
  if (isAlreadyClear) return;
  isAlreadyClear = true;
  WX_StageLog::Get().use_move = D::MoveCount;
  const int moves = mWX_GameMoveManager ? mWX_GameMoveManager->CurrentMoves : 0;
  // The parade needs something to show: moves left to turn into magic, or a magic piece still on
  // the board. From MAGIC_JUBBET_LEVEL on, a win with neither goes straight to GameClear.
  if (D::GameStageNum >= D::MAGIC_JUBBET_LEVEL && (moves > 0 || CheckMagicJubbet())) {
    Play_ClearEndingParade();
    return;
  }
  IsParadeJubbet = true;
  GameClear();
}

namespace {
// Plain pieces on the board; with magicOnly, those of them that are magic.
int CountPlainPieces(bool magicOnly) {
  int n = 0;
  for (const auto& column : D::JubbetTile)
    for (const WX_Data_Jubbet& cell : column)
      if (cell.JubbetType() == WX_DefType::JUBBET_TYPE::NORMAL &&
          (!magicOnly || cell.JubbetMagicType != WX_DefType::JUBBET_MAGIC::NORMAL))
        ++n;
  return n;
}
}  // namespace

// Only plain pieces with a magic type count; a magic type on a cell of another kind does not.
bool WX_GameClearManager::CheckMagicJubbet() const { return CountPlainPieces(true) > 0; }

int WX_GameClearManager::CheckStarCount() const {
  const double score = mGameScoreManager ? mGameScoreManager->CurrentScore() : 0;
  return R::StarsOfScore(score, star_point_1, star_point_2, star_point_3);
}

int WX_GameClearManager::GetRewardCoin(int stars) const {
  return R::RewardCoin(stars, star_reward_1, star_reward_2, star_reward_3);
}

// ---- the end parade ---------------------------------------------------------

void WX_GameClearManager::Play_ClearEndingParade() { StartRoutine(Play_ClearEndingParade_Coroutine()); }

// Polls every 0.1 seconds until the mover reports that the magic pieces are gone. The first wait
// comes before the first look at the flag, and without a mover the routine ends after it.
engine::Routine WX_GameClearManager::WaitMagicCleared() {
  co_await engine::WaitSeconds{0.1f};
  while (mWX_Jubbet_Mover && !mWX_Jubbet_Mover->IsDestroyMagicJubbets) co_await engine::WaitSeconds{0.1f};
}

engine::Routine WX_GameClearManager::Play_ClearEndingParade_Coroutine() {
  if (mButterFlyManager) mButterFlyManager->ByeButterFlyForLastParade();
  WX_Joined(mDrag, "clear manager: line input").StopHintIfNoAction();
  IsParadeJubbet = true;
  // With an Animator the finale plays its clip; without one it grows from 0.3 to full size in 0.4
  // seconds.
  if (auto* finale = Jubbet_Finale.get()) {
    finale->SetActive(true);
    if (auto* anim = finale->GetComponent<engine::Animator>()) {
      anim->Play("ani_Finale");
    } else {
      finale->SetLocalScale({0.3f, 0.3f, 1});
      engine::Tween::ScaleTo(finale, {1, 1, 1}, 0.4f, engine::Ease::BackOut);
    }
  }
  co_await engine::WaitSeconds{ParadeIntroSeconds};
  Show(Jubbet_Finale, false);

  // Both facts are taken from the board before the sparkle, and anyMagic later decides whether
  // there is something to destroy.
  int n = CountPlainPieces(false);
  const bool anyMagic = CheckMagicJubbet();

  // Sparkle over every plain piece once, in random order.
  while (n > 0) {
    WX_Data_Jubbet* cell = nullptr;
    for (;;) {
      // Tries random cells until it hits a plain one not yet marked. Since n is the number of
      // plain pieces and each round marks one, this ends only if no piece was marked beforehand
      // and the board stays still meanwhile.
      cell = &D::JubbetTile[engine::Random::Range(0, D::kColumns)][engine::Random::Range(0, D::kRows)];
      if (cell->JubbetType() == WX_DefType::JUBBET_TYPE::NORMAL && !cell->isShowMagicJubbetParade) break;
    }
    cell->isShowMagicJubbetParade = true;
    --n;
    if (cell->JubbetClass) cell->JubbetClass->ShowHint();
    // k runs from 0 to 4, so the next sparkle follows at once or after 0.01 to 0.04 seconds.
    const int k = engine::Random::Range(0, 5);
    if (k > 0) co_await engine::WaitSeconds{k * 0.01f};
  }
  co_await engine::WaitSeconds{1.0f};

  // The rest of the parade runs at double speed. GameClear sets the scale back to 1, so it has to
  // be the end of this routine.
  engine::Time::SetTimeScale(2);
  if (anyMagic && mWX_Jubbet_Destroyer) mWX_Jubbet_Destroyer->Destroy_MagicJubbets();
  co_await WaitMagicCleared();

  // Each round takes a batch of the remaining moves, turns it into magic pieces and clears them
  // before the next. The check stands at the end, so one round runs even with 0 moves left.
  for (;;) {
    const int m = mWX_GameMoveManager ? mWX_GameMoveManager->CurrentMoves : 0;
    const R::ParadeStep step = R::ParadeBatch(m);
    if (mWX_GameMoveManager) {
      // The counter and the label are lowered before the balls fly, so the player sees the moves
      // being spent.
      mWX_GameMoveManager->CurrentMoves = step.movesLeft;
      mWX_GameMoveManager->SetLabels(std::to_string(step.movesLeft));
      for (auto* label : {mWX_GameMoveManager->Label_Moves_Count.get(), mWX_GameMoveManager->Label_Moves_Count_Land.get()})
        if (label)
          if (auto* anim = label->gameObject()->GetComponent<engine::Animator>()) anim->Play("Anim_MoveText");
    }
    if (mMagicBalls) mMagicBalls->ChangeMagicJubbetForParade(step.balls);
    co_await engine::WaitSeconds{1.0f};
    if (mWX_Jubbet_Destroyer) mWX_Jubbet_Destroyer->Destroy_MagicJubbets();
    co_await WaitMagicCleared();
    if (step.movesLeft == 0) break;
  }
  GameClear();
}

// ---- game end ---------------------------------------------------------------

void WX_GameClearManager::GameClear() {
  engine::Time::SetTimeScale(1);
  if (Guest()) WX_Protocol_Log::Request("m_stage_success_nf");
  if (auto* keybox = engine::GameObject::Find("KeyboxManager")) engine::SendMessage(keybox, "GetUnlockTime");
  if (std::to_string(UserDataManager::Instance().GameLevel()) == std::to_string(StaticSet::MaxLevel()))
    WX_StageResult::IsCommingSoon = true;
  const double score = mGameScoreManager ? mGameScoreManager->CurrentScore() : 0;
  // The cast drops the fraction; to_string on the double itself would give text such as
  // "1200.000000".
  const std::string scoreText = std::to_string(static_cast<long long>(score));
  // Set before the request: the guest answer reads the score back from here.
  D::LastGameScore = scoreText;
  WX_Protocol_GameEnd::Request(std::to_string(D::GameStageNum), "success", scoreText, D::Session_Key);
}

// Puts the score on the threshold of the wanted number of stars and then ends the stage as a
// normal win. Other numbers leave the score as it is, and outside the "GamePlay" scene nothing
// happens.
void WX_GameClearManager::GameClearStar(int stars) {
  if (WX_SceneManager::CurrentSceneName != "GamePlay") return;
  if (mGameScoreManager) {
    if (stars == 3) mGameScoreManager->SetCurrentScore(star_point_3);
    if (stars == 2) mGameScoreManager->SetCurrentScore(star_point_2);
    if (stars == 1) mGameScoreManager->SetCurrentScore(star_point_1);
  }
  GameClear();
}

// An answer of the wrong type changes no progress. The cover is lifted and the map opened, so that
// the player is not left on a finished board.
void WX_GameClearManager::WX_Protocol_GameEnd_Response(const std::any& answer) {
  const auto* end = std::any_cast<WOBBLIX_GameEnd>(&answer);
  if (!end) {
    spdlog::error("WX_GameClearManager: the game-end answer is not a game-end record; back to the map");
    if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
    SlideHooks::Move("WorldMap");
    return;
  }
  ApplyGameEnd(*end);
}

void WX_GameClearManager::CheckOpenBoosts(const std::string& level) {
  const auto& tree = D::GAMEINFOs;
  if (!tree || !tree->ITEMINFO || !tree->ITEMINFO->ITEMs) return;
  // Boosts open only when the answer takes the player one level up, from 7 to 8 for example. It
  // compares with the stored level, so it must run before that level is updated.
  if (level != std::to_string(engine::SatAdd(UserDataManager::Instance().GameLevel(), 1))) return;
  for (const auto& item : *tree->ITEMINFO->ITEMs) {
    if (!item.iid || (*item.iid != "1" && *item.iid != "2" && *item.iid != "3")) continue;
    // If several of the three boosts unlock at this level, the last one in the list is kept.
    if (item.unlock_level && *item.unlock_level == level) WX_StageResult::IsOpenBoosts = *item.iid;
  }
}

// The stored count only rises: a replay with fewer stars leaves the better result, and 0 stars are
// not stored.
void WX_GameClearManager::SetStarCount() {
  const int stars = CheckStarCount();
  if (stars <= 0) return;
  if (stars > WX_PreferenceManager::GetStarCount(D::GameStageNum))
    WX_PreferenceManager::SetStarCount(D::GameStageNum, stars);
}

void WX_GameClearManager::AddHeart_1() {
  WX_PreferenceManager::SetHeartCount(
      R::LifeAfterClear(WX_PreferenceManager::GetHeartCount(), WX_PreferenceManager::GetMaxHeartCount()));
}

void WX_GameClearManager::ApplyGameEnd(const WOBBLIX_GameEnd& a) {
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
  // The ranking list starts at 0 and stages at 1, so stage 1 is entry 0. The range is tested
  // first, because a stage beyond the list has no ranking to write to.
  if (SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Facebook && D::GAMEINFOs &&
      D::GAMEINFOs->GAMEINFO && D::GAMEINFOs->GAMEINFO->GAMEs && D::GameStageNum >= 1 &&
      D::GameStageNum <= static_cast<int>(D::GAMEINFOs->GAMEINFO->GAMEs->size()))
    R::RecordOwnRanking((*D::GAMEINFOs->GAMEINFO->GAMEs)[D::GameStageNum - 1].RANKINFO, D::MyFBID,
                        D::GAMEINFOs->uid.value_or(""),
                        mGameScoreManager ? static_cast<long long>(mGameScoreManager->CurrentScore()) : 0,
                        CheckStarCount());
  auto& user = UserDataManager::Instance();
  const std::string gameLevelText = a.game_level.value_or("");
  const auto gameLevel = ParseStrict<int>(a.game_level);
  // Compares with the old level and so must come before SetGameLevel below; afterwards a step from
  // 7 to 8 could no longer be seen. An unreadable level leaves both the flag and the stored level
  // alone.
  if (gameLevel && engine::SatAdd(user.GameLevel(), 1) == *gameLevel) WX_StageResult::IsClearStage = true;
  CheckOpenBoosts(gameLevelText);
  if (D::GAMEINFOs) D::GAMEINFOs->star_point = std::to_string(CheckStarCount());
  if (gameLevel) user.SetGameLevel(*gameLevel);
  if (D::GAMEINFOs && a.level_zone) D::GAMEINFOs->level_zone = a.level_zone;
  D::RewardCoins = a.reward_coin.value_or("0");
  const int coin = ParseLenient(a.coin), reward = ParseLenient(a.reward_coin), before = user.Coin();
  // The game's own answer (guest or local social play) leaves the reward out of the balance.
  const int after = SyncManager::PlaysOnDevice() ? engine::SatAdd(coin, reward) : coin;
  // Whatever the new balance holds beyond the old one and the reward is a gift. With 100 before, a
  // reward of 30 and an answer of 150, the gift is 20. In play on the device, an answer of 100
  // becomes 130 and the gift is 0. Negative or too large results count as 0.
  const long long gift = static_cast<long long>(after) - before - reward;
  WX_StageResult::GiftCoins = gift > 0 && gift <= INT_MAX ? static_cast<int>(gift) : 0;
  user.SetCoin(after);
  // The last cleared stage is only moved forward, so replaying an earlier stage does not set it
  // back.
  if (gameLevel && WX_PreferenceManager::GetLastClearStageNum() < *gameLevel)
    WX_PreferenceManager::SetLastClearStageNum(*gameLevel);
  SetStarCount();
  AddHeart_1();
  StartRoutine(ShowUI_GameClearResult());
  D::Is_Success_GamePlay = 1;
  // Saved last, so that the level, coins, stars and life changed above are all in place.
  if (SyncManager::PlaysOnDevice()) SyncManager::SaveDeviceGameData();
}

// The way to the map is the callback given to ShowPopup. Without a slide nobody would call it, so
// after the same wait it is called directly.
engine::Routine WX_GameClearManager::ShowUI_GameClearResult() {
  engine::Time::SetTimeScale(1);
  if (mWX_Slide_LevelComp) mWX_Slide_LevelComp->ShowPopup([this] { WX_Slide_LevelComp_CallBack(); });
  co_await engine::WaitSeconds{ResultSlideSeconds};
  if (mWX_Slide_LevelComp)
    mWX_Slide_LevelComp->ClosePopup();
  else
    WX_Slide_LevelComp_CallBack();
}

void WX_GameClearManager::WX_Slide_LevelComp_CallBack() { SlideHooks::Move("WorldMap"); }

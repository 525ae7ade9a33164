#pragma once
// The judge of a stage, on the object "GameClearManager": its goal and the
// goal panel, the clear test at the end of every turn with its reason codes,
// the two ways to fail (out of moves, a dead board), the clear with or
// without the end parade, the game-end request and what its answer does to
// the player's progress.
#include <any>
#include <functional>
#include <string>

#include "app/records/PlayAnswerRecords.h"
#include "board/WX_NetworkDataChecker.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/WX_StageRules.h"

class WX_JubbetDragManager;
class WX_GameMoveManager;
class ButterFlyManager;
class WX_GameScoreManager;
class WX_Jubbet_Mover;
class WX_Jubbet_Destroyer;
class WX_MagicBallLauncher;
class Slide_NoMoreMoves;
class WX_Slide_GameFailed;
class WX_Slide_LevelComp;

// What a stage's end leaves for the world map's entry queue.
struct WX_StageResult {
  static inline bool IsClearStage = false;
  static inline std::string IsOpenBoosts = "-1";
  static inline bool IsCommingSoon = false;
  // Coins the game end gave beyond the stars' reward (a boost's unlock, a
  // chapter's first clear), shown with the new boost.
  static inline int GiftCoins = 0;
  static void Reset() {
    IsClearStage = false;
    IsOpenBoosts = "-1";
    IsCommingSoon = false;
    GiftCoins = 0;
  }
};

class WX_GameClearManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "GameClearManager";
  static constexpr float ParadeIntroSeconds = 1.4f;
  static constexpr float ResultSlideSeconds = 4.0f;

  // Goals.
  bool ClearScoreSwitch = false;
  double ClearScore = 0;
  bool ClearTargetBreak = false;
  double ClearTargetBreakCount = 0;
  int CurrentBreakTargetCount = 0;
  bool ClearTargetBring = false;
  double ClearTargetBringCount = 0;
  int CurrentBringTargetCount = 0;
  bool ClearQuota = false;
  double ClearQuotaCount = 0;
  int CurrentQuotaCount = 0;
  int CurrentCollectSugar = 0;
  int star_point_1 = 0, star_point_2 = 0, star_point_3 = 0;
  int star_reward_1 = 0, star_reward_2 = 0, star_reward_3 = 0;

  bool isAlreadyClear = false;
  bool isAlreadyFail = false;
  bool IsParadeJubbet = false;

  // Goal panel: icons and labels, portrait and landscape.
  engine::ObjectRef Goal_Flower, Goal_Candy, Goal_Icecream, Goal_Chocolate;
  engine::ObjectRef Goal_Flower_Land, Goal_Candy_Land, Goal_Icecream_Land, Goal_Chocolate_Land;
  engine::ComponentRef<engine::TextMesh> Label_Break_Count, Label_Slash, Label_Purpose_Count;
  engine::ComponentRef<engine::TextMesh> Label_Break_Count_Land, Label_Slash_Land, Label_Purpose_Count_Land;
  engine::ObjectRef Jubbet_Finale;

  WX_GameMoveManager* mWX_GameMoveManager = nullptr;
  WX_GameScoreManager* mGameScoreManager = nullptr;
  WX_Jubbet_Mover* mWX_Jubbet_Mover = nullptr;
  WX_Jubbet_Destroyer* mWX_Jubbet_Destroyer = nullptr;
  WX_MagicBallLauncher* mMagicBalls = nullptr;
  Slide_NoMoreMoves* mSlide_NoMoreMoves = nullptr;
  WX_Slide_GameFailed* mWX_Slide_GameFailed = nullptr;
  WX_Slide_LevelComp* mWX_Slide_LevelComp = nullptr;

  // The butterflies leave before the parade.
  ButterFlyManager* mButterFlyManager = nullptr;
  // The line input, whose hint the parade stops.
  WX_JubbetDragManager* mDrag = nullptr;

  // A fresh end log and every goal off.
  void Managed_Start();
  // The start routine's reset of the one-shot flags and counters.
  void Reset();
  // The stage loader's goal, star points and rewards.
  void ApplyStageSettings(const WX_StageSettings& s);

  void SetScoreMode();
  void SetCount_TargetBreak();
  void SetCount_TargetBring();
  void SetCount_Quota();
  void CheckClearConditionCount();
  void CheckCurrentQuota();
  void Add1_CurrentBreakTargetCount();
  void Add1_CurrentBringTargetCount();
  void Add1_CurrentQuotaCount();
  void CheckScoreFlower();
  void Refresh_Labels();
  void AddCollectSugar(int n) { CurrentCollectSugar += n; }

  WX_StageRules::Goals GoalState() const;
  bool CheckGameClear();
  void ExcuteFailProcess_NoMatch();
  void ExcuteFailProcess();
  void ExcuteClearProcess();
  bool CheckMagicJubbet() const;
  int CheckStarCount() const;
  int GetRewardCoin(int stars) const;

  // The finishing half.
  void Play_ClearEndingParade();
  engine::Routine Play_ClearEndingParade_Coroutine();
  void GameClear();
  void GameClearStar(int stars);
  void WX_Protocol_GameEnd_Response(const std::any& answer);
  void ApplyGameEnd(const WOBBLIX_GameEnd& answer);
  void CheckOpenBoosts(const std::string& level);
  void SetStarCount();
  engine::Routine ShowUI_GameClearResult();
  void WX_Slide_LevelComp_CallBack();
  void AddHeart_1();

  WX_MESSAGES(WX_GameClearManager, {"WX_Protocol_GameEnd_Response", &WX_GameClearManager::WX_Protocol_GameEnd_Response},
              {"CheckCurrentQuota", &WX_GameClearManager::CheckCurrentQuota},
              {"Add1_CurrentBreakTargetCount", &WX_GameClearManager::Add1_CurrentBreakTargetCount},
              {"Add1_CurrentBringTargetCount", &WX_GameClearManager::Add1_CurrentBringTargetCount})

 private:
  void ShowGoalIcons(bool flower, bool candy, bool ice, bool choco);
  void SetProgressLabel(const std::string& text);
  void SetGoalLabels(const std::string& progress, const std::string& goal);
  void MarkReachedGoals();
  void GameOverSteps(bool outOfMoves);
  int ChocolateCells() const;
  engine::Routine WaitMagicCleared();
};

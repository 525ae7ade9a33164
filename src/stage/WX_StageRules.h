#pragma once
// The rules of one stage as plain functions: chapters, boost codes, the goal
// judgement with its reason codes, goal labels, stars and rewards, the
// gauge geometry and the end parade's batches. The managers only apply them.
#include <array>
#include <optional>
#include <string>

#include "app/records/StageRecords.h"

namespace WX_StageRules {

// Stages 1..10 are chapter 1, 11..20 chapter 2, and so on.
int ChapterOfStage(int stage);

// The four game-start codes from the bought flags: "1".."4" or "0".
std::array<std::string, 4> BoostCodes(bool b1, bool b2, bool b3, bool b4);

// Why a stage ended, as the end log carries it.
struct Reason {
  static constexpr int NotJudged = 100;
  static constexpr int AllGoals = -1;
  static constexpr int ScoreShort = 3;
  static constexpr int CandiesShort = 0;
  static constexpr int ChocolateShort = 5;
  static constexpr int IceCreamsShort = 1;
  static constexpr int OutOfMoves = 2;
  static constexpr int LeftByPause = 4;
};

// The goal switches, targets and progress of a stage.
struct Goals {
  bool ClearScoreSwitch = false;
  double ClearScore = 0;
  bool ClearTargetBreak = false;  // candies
  double ClearTargetBreakCount = 0;
  bool ClearTargetBring = false;  // ice creams
  double ClearTargetBringCount = 0;
  bool ClearQuota = false;  // chocolate
  double ClearQuotaCount = 0;
  int CurrentBreakTargetCount = 0;
  int CurrentBringTargetCount = 0;
  int CurrentQuotaCount = 0;
};

// True when every goal is reached. `reason` is written as the judgement
// goes, except when the score switch is off (a stage never loaded).
bool JudgeClear(const Goals& goals, double score, int& reason);

// A counted goal's progress label: never more than the goal.
std::string CappedProgress(int progress, double goal);
// A whole number as the goal labels write it.
std::string WholeNumber(double value);

// 3, 2, 1 or 0 stars by the three star points (each reached at >=).
int StarsOfScore(double score, int p1, int p2, int p3);
// Coins for 1, 2 or 3 stars; 0 otherwise.
int RewardCoin(int stars, int r1, int r2, int r3);

// One pass of the end parade: up to three moves become magic balls.
struct ParadeStep {
  int balls = 0;
  int movesLeft = 0;
};
ParadeStep ParadeBatch(int moves);

// One star gauge's geometry.
struct GaugeGeometry {
  float gauge_start, gauge_end;
  float flowerSpan;  // x from gauge_start to the third flower
  float flowerY;
  float maskEmptyX, maskFullX, maskY;
};
inline constexpr GaugeGeometry PortraitGauge{-227.8f, -80.0f, 147.8f, 24.5f, 0.0f, 153.0f, 0.466156f};
inline constexpr GaugeGeometry LandscapeGauge{-52.0f, 52.0f, 104.0f, -30.0f, 21.0f, 130.0f, 0.0f};

// A flower's x for star point p of a stage whose third point is p3. Without
// a usable third point every flower sits at the gauge's start.
float FlowerX(const GaugeGeometry& g, int p, int p3);
// The fill mask's x for a score; a third point of 0 or less keeps it empty.
float MaskX(const GaugeGeometry& g, double score, int p3);

// The guest life count after a clear: one more, never above the maximum
// (a count already above it is kept).
int LifeAfterClear(int lives, int maxLives);

// The player's rows of a stage's ranking after a cleared play in social play:
// a higher score and at least as many stars replace theirs. A player without
// a row gets one, before the first row that scored less, and every row is
// numbered again.
void RecordOwnRanking(std::optional<WX_RANKINFO>& info, const std::string& myId, const std::string& treeUid,
                      long long score, int stars);

}  // namespace WX_StageRules

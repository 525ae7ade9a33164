/*
 * Computes the stage's rules from the values passed in, without reading a manager or keeping
 * state. Results come back as return values, except that JudgeClear also writes its reason and
 * RecordOwnRanking edits the ranking in place. Ranking numbers are stored as text, so they are
 * parsed, with 0 as the fallback, before they are compared.
 */
#include "stage/WX_StageRules.h"

#include <algorithm>
#include <cmath>

#include "app/records/RecordValue.h"

namespace WX_StageRules {

int ChapterOfStage(int stage) {
  // Stage 10 closes chapter 1; a plain stage / 10 + 1 would put it in chapter 2.
  if (stage < 1) return 1;
  return (stage - 1) / 10 + 1;
}

std::array<std::string, 4> BoostCodes(bool b1, bool b2, bool b3, bool b4) {
  return {b1 ? "1" : "0", b2 ? "2" : "0", b3 ? "3" : "0", b4 ? "4" : "0"};
}

// The first goal missed decides the reason, in the order score, break, quota, bring: with both
// candies and ice creams short, it is CandiesShort.
bool JudgeClear(const Goals& g, double score, int& reason) {
  if (!g.ClearScoreSwitch) return false;
  if (score < g.ClearScore) {
    reason = Reason::ScoreShort;
    return false;
  }
  reason = Reason::AllGoals;
  if (g.ClearTargetBreak && g.CurrentBreakTargetCount < g.ClearTargetBreakCount) {
    reason = Reason::CandiesShort;
    return false;
  }
  if (g.ClearQuota && g.CurrentQuotaCount < g.ClearQuotaCount) {
    reason = Reason::ChocolateShort;
    return false;
  }
  if (g.ClearTargetBring && g.CurrentBringTargetCount < g.ClearTargetBringCount) {
    reason = Reason::IceCreamsShort;
    return false;
  }
  return true;
}

std::string WholeNumber(double value) { return std::to_string(static_cast<long long>(std::floor(value))); }

std::string CappedProgress(int progress, double goal) {
  // With a goal of 10, a progress of 12 is written "10" and 7 is written "7".
  if (progress > goal) return WholeNumber(goal);
  return std::to_string(progress);
}

int StarsOfScore(double score, int p1, int p2, int p3) {
  if (score >= p3) return 3;
  if (score >= p2) return 2;
  if (score >= p1) return 1;
  return 0;
}

int RewardCoin(int stars, int r1, int r2, int r3) {
  switch (stars) {
    case 1: return r1;
    case 2: return r2;
    case 3: return r3;
    default: return 0;
  }
}

ParadeStep ParadeBatch(int moves) {
  // Seven moves go in three passes: 3 balls with 4 left, 3 with 1 left, then 1 with 0 left. A
  // negative count gives no balls.
  if (moves > 2) return {3, moves - 3};
  return {std::max(moves, 0), 0};
}

float FlowerX(const GaugeGeometry& g, int p, int p3) {
  if (p3 <= 0) return g.gauge_start;
  // Dividing as double matters: as integers, 500 / 1000 would be 0. In portrait that half gives
  // -227.8 + 73.9 = -153.9.
  return g.gauge_start + static_cast<float>(static_cast<double>(p) / p3) * g.flowerSpan;
}

float MaskX(const GaugeGeometry& g, double score, int p3) {
  if (p3 <= 0) return g.maskEmptyX;
  const float r = static_cast<float>(score) / static_cast<float>(p3);
  if (r <= 0) return g.maskEmptyX;
  if (r >= 1) return g.maskFullX;
  // Between the clamped ends the mask moves linearly: in portrait, 500 of 1000 points gives x =
  // 76.5.
  return g.maskEmptyX + (g.maskFullX - g.maskEmptyX) * r;
}

int LifeAfterClear(int lives, int maxLives) {
  if (lives >= maxLives) return lives;
  return lives + 1;
}

void RecordOwnRanking(std::optional<WX_RANKINFO>& info, const std::string& myId, const std::string& treeUid,
                      long long score, int stars) {
  if (!info) info.emplace();
  auto& rows = info->RANKs;
  WX_RANK mine;
  mine.uid = treeUid;
  mine.star_point = std::to_string(stars);
  mine.best_score = std::to_string(score);
  if (!rows || rows->empty()) {
    rows.emplace(1, std::move(mine));
    return;
  }
  bool matched = false;
  for (auto& r : *rows) {
    if (r.uid != myId) continue;
    matched = true;
    // Score and stars are judged separately, so a lower score with more stars raises only the
    // stars.
    if (score > ParseTolerant<long long>(r.best_score, 0)) r.best_score = std::to_string(score);
    if (stars >= ParseTolerant(r.star_point, 0)) r.star_point = std::to_string(stars);
  }
  if (matched) return;
  // Relies on rows sorted from high to low. An equal score stays ahead: 500 added to 900, 500, 300
  // becomes third, and the 300 row moves to rank 4. When no row scored less, the new one goes
  // last.
  auto at = std::find_if(rows->begin(), rows->end(),
                         [&](const WX_RANK& r) { return ParseTolerant<long long>(r.best_score, 0) < score; });
  rows->insert(at, std::move(mine));
  for (std::size_t i = 0; i < rows->size(); ++i) (*rows)[i].rank = std::to_string(i + 1);
}

}  // namespace WX_StageRules

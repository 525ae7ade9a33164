/*
 * Gathers the blocks of an action, turns their number into points and shows the result as text,
 * bar and lamps. Sources register through AddScoreThread and sign off through
 * AddScoreThreadComplete; the last sign-off drives AddScore, which hands the new total to
 * SetScoreGauge and on to SetEnableStarFromScore. Start has to load the star points first, since
 * markers, bar and lamps are measured against them.
 */
#include "blockpuzzle/flow/GameScoreManager.h"

#include <algorithm>
#include <cmath>

#include "app/records/RecordValue.h"
#include "blockpuzzle/flow/BlockChampagne.h"
#include "blockpuzzle/records/BlockStars.h"
#include "blockpuzzle/board/BlockPercentChecker.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/ZRSoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

namespace blockpuzzle {

// Stage numbers count from 1, so stage 1 reads GAMEs[0]; null comes back for absent data or a
// number out of range. The pointer leads into GAMEINFOs and lasts only as long as that list.
const GAME* StageRecordAt(int stageNum) {
  const auto& tree = GamePlayDatas::GAMEINFOs;
  if (!tree || !tree->GAMEINFO || stageNum < 1 || stageNum > int(tree->GAMEINFO->GAMEs.size())) return nullptr;
  return &tree->GAMEINFO->GAMEs[stageNum - 1];
}

void GameScoreManager::Start() {
  if (const GAME* g = StageRecordAt(GamePlayDatas::GameStageNum)) {
    startPoint_1 = ParseLenient<int>(g->star_point_1);
    startPoint_2 = ParseLenient<int>(g->star_point_2);
    startPoint_3 = ParseLenient<int>(g->star_point_3);
  }
  SetStarPosition();
}

void GameScoreManager::SetStarPosition() {
  const int points[3] = {startPoint_1, startPoint_2, startPoint_3};
  engine::GameObject* marks[3] = {Img_IngameUIBox_1, Img_IngameUIBox_2, Img_IngameUIBox_3};
  for (int k = 0; k < 3; ++k) {
    if (!marks[k]) continue;
    // Maps 0..startPoint_3 onto -73..73: points 1000, 2000 and 4000 land at -36.5, 0 and 73. The
    // cast to double keeps an integer division from dropping the fraction.
    const float x = startPoint_3 != 0 ? float(double(points[k]) / startPoint_3 * 146.0 - 73.0) : -73.0f;
    const engine::Vec3 p = marks[k]->localPosition();
    marks[k]->SetLocalPosition({x, p.y, p.z});
  }
}

void GameScoreManager::AddScoreThread(const std::string& counterStr) {
  ++addScoreCount;
  addScoreCountStr.push_back(counterStr);
}

// Erases every equal entry, so one completion ends all additions under its tag while addScoreCount
// keeps them: A, A, B count 3, and once A and B have completed the score grows by 90.
void GameScoreManager::RemoveScoreCountStr(const std::string& counterStr) { std::erase(addScoreCountStr, counterStr); }

void GameScoreManager::AddScoreThreadComplete(const std::string& counterStr) {
  RemoveScoreCountStr(counterStr);
  if (!addScoreCountStr.empty()) return;
  const int n = addScoreCount;
  if (mChampaginPointChecker) mChampaginPointChecker->AddChampaginPoint(n);
  AddScore(n);
  if (mGameClearManager && mGameClearManager->Goals().ClearDestroySwitch && mBlockPercentChecker)
    mBlockPercentChecker->AddDestroyBlockCount(n);
  addScoreCount = 0;
  addScoreCountStr.clear();
}

void GameScoreManager::AddScore(int destroyBlockCount) {
  currentScore += double(destroyBlockCount) * destroyBlockCount * 10;
  if (!Label_Score) return;
  Label_Score->SetText(ScoreText());
  SetScoreGauge(startPoint_3 != 0 ? float(currentScore / startPoint_3) : 1.0f);
}

std::string GameScoreManager::ScoreText() const {
  return std::to_string(static_cast<long long>(std::llround(currentScore)));
}

// currentScore goes to zero before SetScoreGauge, which ends by recounting the stars from it.
void GameScoreManager::ResetScore() {
  currentScore = 0;
  if (Label_Score) Label_Score->SetText("0");
  isStar_1 = isStar_2 = isStar_3 = false;
  SetScoreGauge(0);
}

void GameScoreManager::SetScoreGauge(float percent) {
  const float width = std::min(percent, 1.0f) * kBarWidth;
  if (Img_ScoreGauge) {
    // The rounded ends shrink with a short bar.
    const float end = width > 10 ? 10.0f : width * 0.5f;
    Img_ScoreGauge->SetBorders({end, 6, end, 6});
    Img_ScoreGauge->SetSize({std::max(width, 0.0f), 20});
    Img_ScoreGauge->gameObject()->SetActive(width > 0);
  }
  SetEnableStarFromScore();
}

void GameScoreManager::Lamps(int lit) {
  engine::Sprite* lamps[3] = {Img_Star_1, Img_Star_2, Img_Star_3};
  for (int k = 0; k < 3; ++k)
    if (lamps[k]) lamps[k]->SetSprite(k < lit ? kLampOn : kLampOff);
}

// Each flag lets its star count light and sound once until ResetScore; a jump from none to three
// plays one sound.
void GameScoreManager::SetEnableStarFromScore() {
  const int stars = BlockStars::For(startPoint_1, startPoint_2, startPoint_3, currentScore);
  if (stars == 3) {
    if (!isStar_3) {
      isStar_3 = true;
      Lamps(3);
      ZRSoundManager::PlaySound_Star();
    }
  } else if (stars == 2) {
    if (!isStar_2) {
      isStar_2 = true;
      Lamps(2);
      ZRSoundManager::PlaySound_Star();
    }
  } else if (stars == 1) {
    if (!isStar_1) {
      isStar_1 = true;
      Lamps(1);
      ZRSoundManager::PlaySound_Star();
    }
  } else {
    Lamps(0);
  }
}

}  // namespace blockpuzzle

/*
 * Drives the stage's plain panels: it fills their texts and stars from the stage's record and the
 * current score, then switches a root object on or off. The record is looked up anew by the
 * current stage number at each use, and the panels cope with a missing one. The pause button and
 * its panel share a named touch lock: the button takes it and continuing releases it. The speed
 * button changes the global time scale, so it affects more than its own label.
 */
#include "stage/slides/WX_GamePlay_Panels.h"

#include <cstdio>

#include "app/progress/GamePlayDatasLink.h"
#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/core/time/Time.h"
#include "protocol/GuestAnswers.h"
#include "protocol/ProtocolGame.h"
#include "stage/slides/SlideHooks.h"

namespace {
// An unset reference is skipped, so a scene may leave some of the panels' objects unbound.
void Show(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
// Can be null when the tree has no record for the stage, so each caller tests the result before
// reading it.
WX_GAME* StageRecord() { return ProtocolTree::StageRecord(GamePlayDatasLink::Tree(), WX_GamePlayDatas::GameStageNum); }
}  // namespace

void WX_GamePlay_PopUp_GamePause::ShowPopUp() { Show(Img_Background, true); }

void WX_GamePlay_PopUp_GamePause::ClickContinue() {
  ProtocolEnv::Game().GameEndLog().result_reason = 4;
  // Must be the very name that the pause button passes to AddTouch; with another one the button's
  // lock would stay in place.
  SlideHooks::Stage().RemoveTouch("GamePlay_PopUp_GamePause");
  Show(Img_Background, false);
}

void WX_GamePlay_PopUp_GamePause::ClickExit() {
  ProtocolEnv::Game().GameEndLog().result_reason = 4;
  Show(Img_Background, false);
  SlideHooks::SendGameEnd("fail");
  SlideHooks::Move("WorldMap");
}

void WX_GamePlay_Pause_btn::ButtonClick() {
  // The lock is taken before the panel is asked for, even if no panel is bound.
  SlideHooks::Stage().AddTouch("GamePlay_PopUp_GamePause");
  if (auto* p = mGamePlay_PopUp_GamePause.get()) p->ShowPopUp();
}

void WX_GamePlay_PopUp_GameStart::ShowPopup() {
  SetStageConditions();
  Show(Img_Background, true);
  if (auto* bg = Img_Background.get()) engine::TextMesh::RebuildAllUnder(bg);
}

void WX_GamePlay_PopUp_GameStart::SetStageConditions() {
  const WX_GAME* stage = StageRecord();
  // Only a mission of exactly "1" counts as a score goal; a missing record or an empty mission
  // counts as none.
  SetClearConditions(WX_GamePlayDatas::GameStageNum, stage && stage->mission && *stage->mission == "1");
}

void WX_GamePlay_PopUp_GameStart::SetClearConditions(int stageNum, bool isScore) {
  // A number past the last stage leaves the panel untouched: with 40 stages, 40 goes on and 41
  // returns here.
  if (ProtocolTree::StageCount(GamePlayDatasLink::Tree()) < stageNum) return;
  const WX_GAME* stage = ProtocolTree::StageRecord(GamePlayDatasLink::Tree(), stageNum);
  for (auto* l : {Label_ConditionInfo_1.get(), Label_ConditionInfo_2.get()})
    if (l) l->SetText("Loading..");
  if (isScore && stage) {
    if (auto* s = Img_clearCondition01.get()) {
      s->SetSprite("slides/Ui_levelball03");
      s->gameObject()->SetActive(true);
    }
    // The first star point serves as the score to reach, since passing it earns the first star.
    if (auto* l = Label_ConditionInfo_1.get()) l->SetText("Score " + stage->star_point_1.value_or("") + " Points!");
  } else if (auto* s = Img_clearCondition01.get()) {
    s->gameObject()->SetActive(false);
  }
  if (auto* s = Img_clearCondition02.get()) s->gameObject()->SetActive(false);
}

void WX_GamePlay_PopUp_GameStart::ClosePopup() { Show(Img_Background, false); }

void WX_GamePlay_PopUp_LevelClear::ShowPopup() {
  // Texts and stars are set while the root may still be off, so the panel does not appear with the
  // values of an earlier stage.
  SetTextRewards();
  SetTextScore();
  SetStageNum();
  CalcStarCount();
  Show(Switch, true);
  if (auto* board = mWorldMap_Panel_TopFriendRankBoard.get()) board->SetFriendList(WX_GamePlayDatas::GameStageNum);
}

void WX_GamePlay_PopUp_LevelClear::ClosePopup() { Show(Switch, false); }

void WX_GamePlay_PopUp_LevelClear::MoveWorldMap() { SlideHooks::Move("WorldMap"); }

void WX_GamePlay_PopUp_LevelClear::SetTextRewards() {
  const WX_GAME* stage = StageRecord();
  if (!stage) return;
  const long long score = SlideHooks::Stage().CurrentScore();
  const RecordText* reward = nullptr;
  // Tested from the highest point down, so the first match is the best reward. With points 1000,
  // 2000 and 3000, a score of 2000 earns star_reward_1 and 2001 earns star_reward_2.
  if (score > ParseLenient<long long>(stage->star_point_3))
    reward = &stage->star_reward_3;
  else if (score > ParseLenient<long long>(stage->star_point_2))
    reward = &stage->star_reward_2;
  else if (score > ParseLenient<long long>(stage->star_point_1))
    reward = &stage->star_reward_1;
  if (reward)
    if (auto* l = Label_Reward.get()) l->SetText("Rewards : " + reward->value_or("") + " Coins");
}

void WX_GamePlay_PopUp_LevelClear::SetTextScore() {
  if (auto* l = Label_Score.get()) l->SetText(AddCommaScore(std::to_string(SlideHooks::Stage().CurrentScore())));
}

void WX_GamePlay_PopUp_LevelClear::SetStageNum() {
  if (auto* l = Label_StageNum.get()) l->SetText(std::to_string(WX_GamePlayDatas::GameStageNum));
}

void WX_GamePlay_PopUp_LevelClear::CalcStarCount() {
  // Uses the same comparisons as SetTextRewards; change both together, or the stars and the coins
  // will disagree.
  const WX_GAME* stage = StageRecord();
  if (!stage) return;
  // Strictly above each star point, unlike the stage's own star count.
  const long long score = SlideHooks::Stage().CurrentScore();
  if (score > ParseLenient<long long>(stage->star_point_3))
    SetStarCount(3);
  else if (score > ParseLenient<long long>(stage->star_point_2))
    SetStarCount(2);
  else if (score > ParseLenient<long long>(stage->star_point_1))
    SetStarCount(1);
}

void WX_GamePlay_PopUp_LevelClear::SetStarCount(int n) {
  // Zero is valid and shows three empty stars; anything outside 0 to 3 changes nothing.
  if (n < 0 || n > 3) return;
  const engine::ObjectRef* full[3] = {&Img_star01_full, &Img_star02_full, &Img_star03_full};
  const engine::ObjectRef* empty[3] = {&Img_star01_empty, &Img_star02_empty, &Img_star03_empty};
  for (int k = 0; k < 3; ++k) {
    // Each star is a pair of objects with one of the two shown. For n = 2, stars 1 and 2 are full
    // and star 3 is empty.
    Show(*full[k], n >= k + 1);
    Show(*empty[k], n < k + 1);
  }
}

std::string WX_GamePlay_PopUp_LevelClear::AddCommaScore(const std::string& score) {
  if (score.size() <= 3) return score;
  std::string s = score;
  // "12345" has five characters, so the comma goes in at index 2 and gives "12,345".
  s.insert(s.size() - 3, ",");
  return s;
}

void WX_GamePlay_PopUp_SpeedChange::Click_Speed() {
  switch (speed) {
    case 100: speed = 50; break;
    case 50: speed = 30; break;
    case 30: speed = 10; break;
    case 10: speed = 100; break;
    // A speed outside the cycle, such as one set in the scene, is kept and still applied below.
    default: break;
  }
  engine::Time::SetTimeScale(speed / 100.0f);
  char buf[32];
  // %g drops trailing zeros: 100 reads "Speed x 1" and 30 reads "Speed x 0.3".
  std::snprintf(buf, sizeof buf, "Speed x %g", speed / 100.0);
  if (auto* l = mLabel.get()) l->SetText(buf);
}

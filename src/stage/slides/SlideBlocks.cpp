/*
 * Fills in and moves the shared parts of the result slides. The panel functions stop a panel's
 * running tweens before placing it, so an opening and a closing never pull at it together. The
 * goal rows are worked out from the goals and score passed in, while the booster slots read the
 * stage, the game data tree and the player's data themselves. Nothing here listens for changes: a
 * caller runs SetClearCondition or SetItemView again to refresh what is shown.
 */
#include "stage/slides/SlideBlocks.h"

#include <cstdio>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/core/time/Tween.h"
#include "protocol/GuestAnswers.h"

namespace {
// An unbound reference is skipped here and in the helpers below, so a slide can leave out parts it
// does not have.
void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
void OnLabel(const engine::ComponentRef<engine::TextMesh>& t, bool on) {
  if (auto* l = t.get()) l->gameObject()->SetActive(on);
}
void Text(const engine::ComponentRef<engine::TextMesh>& t, const std::string& s) {
  if (auto* l = t.get()) l->SetText(s);
}
void SetX(const engine::ObjectRef& o, float x) {
  if (auto* g = o.get()) {
    auto p = g->localPosition();
    g->SetLocalPosition({x, p.y, p.z});
  }
}
std::string Plain(double v) { return SlideNumberText(v); }
}  // namespace

// The round trip through long long finds whole values: 12.0 prints as 12, while 2.5 fails the
// comparison and goes through %g, which keeps six significant digits.
std::string SlideNumberText(double v) {
  if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

void SlidePanel::SlideIn(engine::GameObject* main, float fromX, std::function<void()> onDone) {
  if (!main) return;
  engine::Tween::StopAll(main);
  main->SetLocalPosition({fromX, 0, 0});
  engine::TweenOptions o;
  if (onDone) o.onComplete = [done = std::move(onDone)](const std::any&) { done(); };
  engine::Tween::MoveLocalTo(main, {0, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut, std::move(o));
}

void SlidePanel::PutAt(engine::GameObject* main, float x) {
  if (!main) return;
  engine::Tween::StopAll(main);
  main->SetLocalPosition({x, 0, 0});
}

void SlideGoalRows::SetClearCondition(const SlideGoals& g, long long score, std::optional<float> scoreOnlyX) {
  if (scoreOnlyX) SetX(Condition_1, 0);
  // These parts are switched on first because an earlier call for a score-only stage may have
  // hidden them.
  OnLabel(Condition_2_Label_ConditionInfo_2_1, true);
  OnLabel(Condition_2_Label_ConditionInfo_2_2, true);
  On(Condition_2_img_checkbox2, true);
  On(Condition_2_Label_slash_2, true);

  if (g.ClearScoreSwitch) {
    // Meeting the target exactly counts: with ClearScore 5000, a score of 5000 shows the check and
    // 1, a score of 4999 the cross and 0.
    const bool reached = g.ClearScore <= static_cast<double>(score);
    On(Condition_1_icn_check, reached);
    On(Condition_1_icn_X, !reached);
    Text(Condition_1_Label_ConditionInfo_1_1, reached ? "1" : "0");
  }

  struct Goal {
    const engine::ObjectRef* icon;
    double reached, target;
  };
  // The row has room for one goal, so the first switch that is set wins: break, then bring, then
  // quota.
  std::optional<Goal> goal;
  if (g.ClearTargetBreak)
    goal = Goal{&Condition_2_Img_clearCondition_candy_2, g.CurrentBreakTargetCount, g.ClearTargetBreakCount};
  else if (g.ClearTargetBring)
    goal = Goal{&Condition_2_Img_clearCondition_icecream_2, g.CurrentBringTargetCount, g.ClearTargetBringCount};
  else if (g.ClearQuota)
    goal = Goal{&Condition_2_Img_clearCondition_choco_2, g.CurrentQuotaCount, g.ClearQuotaCount};

  if (goal) {
    // Compares addresses: goal->icon points at one of these three members, so exactly one icon
    // stays on.
    for (auto* icon : {&Condition_2_Img_clearCondition_candy_2, &Condition_2_Img_clearCondition_icecream_2,
                       &Condition_2_Img_clearCondition_choco_2})
      On(*icon, icon == goal->icon);
    const bool reached = goal->target <= goal->reached;
    On(Condition_2_icn_check, reached);
    On(Condition_2_icn_X, !reached);
    Text(Condition_2_Label_ConditionInfo_2_1, Plain(goal->reached));
    Text(Condition_2_Label_ConditionInfo_2_2, Plain(goal->target));
    return;
  }
  if (scoreOnlyX) SetX(Condition_1, *scoreOnlyX);
  for (auto* o : {&Condition_2_Img_clearCondition_candy_2, &Condition_2_Img_clearCondition_icecream_2,
                  &Condition_2_Img_clearCondition_choco_2, &Condition_2_icn_check, &Condition_2_icn_X,
                  &Condition_2_img_checkbox2, &Condition_2_Label_slash_2})
    On(*o, false);
  OnLabel(Condition_2_Label_ConditionInfo_2_1, false);
  OnLabel(Condition_2_Label_ConditionInfo_2_2, false);
}

void SlideItemSlots::SetItemView() {
  if (Img_Bomb)
    On(Img_Bomb, WX_GamePlayDatas::TimeJubbet_Current_ScoreCount == 0 &&
                     WX_GamePlayDatas::TimeJubbet_Current_JubbetCount >= 1);
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  auto& user = UserDataManager::Instance();
  struct Kind {
    const char* iid;
    eIngameItem item;
    bool byStage;  // the swap unlocks by the stage played, the others by the player's level
  };
  const Kind kinds[3] = {{"5", eIngameItem::Hammer, false}, {"6", eIngameItem::Wand, false},
                         {"7", eIngameItem::Swap, true}};
  for (int i = 0; i < 3; ++i) {
    const WX_ITEM* rec = ProtocolTree::FindItem(tree, kinds[i].iid);
    // Without a record the slot keeps whatever it showed before.
    if (!rec) continue;
    SlideItemSlot& s = slots[i];
    const int unlock = ParseLenient(rec->unlock_level);
    const int level = kinds[i].byStage ? WX_GamePlayDatas::GameStageNum : user.GameLevel();
    // Reaching the unlock level opens the slot: with an unlock level of 9, level 8 is locked and
    // level 9 is not.
    const bool locked = level < unlock;
    if (auto* c = s.Boost_Collider.get()) c->SetEnabled(!locked);
    On(s.BoostLock, locked);
    if (locked) {
      // A locked slot shows neither count nor plus sign, even when the player owns some.
      On(s.BoostCounter, false);
      On(s.BoostPlus, false);
      continue;
    }
    const int count = user.InGameItemCount(kinds[i].item);
    On(s.BoostCounter, count > 0);
    On(s.BoostPlus, count <= 0);
    if (count > 0) Text(s.BoostCounter_Label, std::to_string(count));
  }
}

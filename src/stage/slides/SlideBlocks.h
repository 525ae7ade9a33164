#pragma once
// Pieces the result slides share: the slide-in of a panel, the goal status
// rows (how far each goal got) and the three booster slots.
#include <functional>
#include <optional>
#include <string>

#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/slides/SlideHooks.h"

// A number as the slides print it: whole values without decimals.
std::string SlideNumberText(double value);

namespace SlidePanel {
// Main put at (fromX, 0, 0) at once, then eased out-back to the origin over
// StaticSet.PopUpOpenTime; onDone runs when it arrives.
void SlideIn(engine::GameObject* main, float fromX, std::function<void()> onDone = {});
// Main put at (x, 0, 0) at once; a running slide-in is stopped.
void PutAt(engine::GameObject* main, float x);
}  // namespace SlidePanel

// The score row and the collection row.
struct SlideGoalRows {
  engine::ObjectRef Condition_1;
  engine::ObjectRef Condition_1_icn_check, Condition_1_icn_X;
  engine::ComponentRef<engine::TextMesh> Condition_1_Label_ConditionInfo_1_1;
  engine::ObjectRef Condition_2_icn_check, Condition_2_icn_X;
  engine::ComponentRef<engine::TextMesh> Condition_2_Label_ConditionInfo_2_1;  // reached
  engine::ComponentRef<engine::TextMesh> Condition_2_Label_ConditionInfo_2_2;  // to reach
  engine::ObjectRef Condition_2_Img_clearCondition_candy_2, Condition_2_Img_clearCondition_choco_2,
      Condition_2_Img_clearCondition_icecream_2;
  engine::ObjectRef Condition_2_img_checkbox2, Condition_2_Label_slash_2;

  // With scoreOnlyX the score row starts at x 0 and a score-only stage moves
  // it there; without, the score row never moves.
  void SetClearCondition(const SlideGoals& goals, long long score, std::optional<float> scoreOnlyX);
};

// The jewel price of an item, written on the button that buys it.
struct SlidePrice {
  std::string iid;
  engine::ComponentRef<engine::TextMesh> label;
};

struct SlideItemSlot {
  engine::ObjectRef Boost, BoostLock, BoostCounter, BoostPlus;
  engine::ComponentRef<engine::TextMesh> BoostCounter_Label;
  engine::ComponentRef<engine::BoxCollider> Boost_Collider;  // none on the swap slot
};

// Hammer "5", wand "6", swap "7": locks by unlock level, the player's own
// counts, a plus sign when there are none.
struct SlideItemSlots {
  SlideItemSlot slots[3];
  engine::ObjectRef Img_Bomb;  // no-more-moves slide only

  void SetItemView();
};

#pragma once
// What the three in-game booster buttons share: the count, lock and badges,
// the targeting mode with its look and its cancel, the press guards, the
// entries from the keep-playing slides, the item-use request and its answer.
// Each booster adds which taps it takes and its effect. The button's object
// bears the class name: the item-use answer is sent to it by that name.
#include <any>
#include <string>

#include "clearing/boosts/WX_BoosterRules.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

class WX_Jubbet_Mover;
class WX_Jubbet_Destroyer;
class WX_MagicJubbetManager;
class WX_JubbetDragManager;
class WX_GameClearManager;
class Popup_BuyBooster;
class Slide_NoMoreMoves;
class Slide_BombExplode;
struct GameEndLogData;
class WX_BoardLessons;

class WX_BT_Itm_Booster : public engine::Component {
 public:
  // What tells one booster button from the others.
  struct Traits {
    WX_Booster kind;
    const char* objectName;  // the item-use answer is routed by it
    const char* useButton;   // the click log's button name
    int tutorialOnPress = 0;  // tutorial steps the press and the tap move on (0: none)
    int tutorialOnTap = 0;
  };
  explicit WX_BT_Itm_Booster(const Traits& traits) : traits_(traits) {}

  // The other two booster buttons, read by the guards.
  WX_BT_Itm_Booster* mOther[2] = {nullptr, nullptr};

  engine::ObjectRef BT_Itm_wand;  // the face, shown locked or not
  engine::ObjectRef mLock, CountBg, PlusBg, Disable02;
  engine::ComponentRef<engine::TextMesh> Label_ItemCount02;
  engine::ComponentRef<engine::BoxCollider> ItemCollider;
  // The targeting look: shown exactly while targeting mode is on.
  engine::ObjectRef Mask, Wand_Blackscreens, ItemUse02;
  engine::ObjectRef Item_ani_x;  // the refusal cross

  Popup_BuyBooster* mPopup_BuyBooster = nullptr;
  Slide_NoMoreMoves* mSlide_NoMoreMoves = nullptr;
  Slide_BombExplode* mSlide_BombExplode = nullptr;
  WX_GameClearManager* mWX_GameClearManager = nullptr;
  WX_Jubbet_Mover* mWX_Jubbet_Mover = nullptr;
  WX_Jubbet_Destroyer* mWX_Jubbet_Destroyer = nullptr;
  WX_MagicJubbetManager* mWX_MagicJubbetManager = nullptr;
  WX_JubbetDragManager* mWX_JubbetDragManager = nullptr;
  WX_BoardLessons* mLessons = nullptr;  // the stage tutorial

  bool isActive = false;  // targeting mode
  int targetPosX = 0, targetPosY = 0;
  bool isNoMoreMoves = false, isBombExplode = false;
  bool isEnable = false;  // unlocked

  WX_Booster Kind() const { return traits_.kind; }
  const char* ItemId() const { return WX_BoosterRules::ItemId(Kind()); }
  const char* ObjectName() const { return traits_.objectName; }
  // A tap has been taken and is not done yet.
  virtual bool IsBusy() const = 0;

  void Managed_Start();
  bool Click_Item();
  bool Click_Item_ForNoMoreMoves();
  bool Click_Item_ForBombExplode();
  void CheckItemView();
  virtual void TouchJubbet(int posX, int posY) = 0;
  void TicketResponseComplete(const std::any& ticket);
  void WX_Protocol_Use_Item_Response(const std::any& answer);
  // The use did not go through: the taken tap is given up, the board takes
  // booster taps again and targeting ends; nothing was spent.
  void NetworkFail();
  void PlayAnim_X();
  void BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalPosition({0, 0, 0}); }

  WX_MESSAGES(WX_BT_Itm_Booster, {"Managed_Start", &WX_BT_Itm_Booster::Managed_Start},
              {"Click_Item", &WX_BT_Itm_Booster::ClickMsg},
              {"TicketResponseComplete", &WX_BT_Itm_Booster::TicketResponseComplete},
              {"WX_Protocol_Use_Item_Response", &WX_BT_Itm_Booster::WX_Protocol_Use_Item_Response},
              {"NetworkFail", &WX_BT_Itm_Booster::NetworkFail},
              {"BroadcastMessage_ChangeOrientation", &WX_BT_Itm_Booster::BroadcastMessage_ChangeOrientation})

 protected:
  int TutorialOnTap() const { return traits_.tutorialOnTap; }
  // Before the guards (the swap drops a half-made selection).
  virtual void BeforeGuards() {}
  virtual void UseItem();
  void BuyItem();
  // Leaves targeting mode and reopens a marked slide.
  void LeaveTargeting();
  void ShowTargetingLook(bool on);
  // The request for this booster's item, by play mode.
  void SendUse();
  // The answer has arrived and the use is booked: the booster's effect.
  // fromBombSlide: the use started from the bomb slide (not a booster turn).
  virtual void OnUsed(bool fromBombSlide) = 0;
  virtual void CountUse(GameEndLogData& log) = 0;
  // The taken tap given up: the busy flag cleared (and the swap's pair).
  virtual void DropTap() = 0;
  // Refusal cross over the tapped cell.
  virtual void OnRefusalStart() {}
  // Back to Ready at a stage start: the busy flag cleared, effects hidden.
  virtual void ResetUse() = 0;
  void AdvanceTutorial(int step) const;
  // Where on the board layer an effect over the cell goes.
  engine::Vec3 CellPos(int x, int y, float dy = 0) const;

 private:
  Traits traits_;
  void ClickMsg() { Click_Item(); }
  engine::Routine PlayAnim_X_Coroutine();
  engine::RoutineHandle xAnim_;
};

// The turn routine's flags the boosters read and write, and the guard state.
namespace WX_BoosterTurn {
WX_BoosterRules::PressState PressState(const WX_BT_Itm_Booster& b);
}

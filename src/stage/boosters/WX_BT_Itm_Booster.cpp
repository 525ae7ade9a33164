#include "stage/boosters/WX_BT_Itm_Booster.h"

#include <memory>

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "app/records/PlayAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "board/WX_BoardNeighbours.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/base/Log.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/Animator.h"
#include "protocol/GuestAnswers.h"
#include "protocol/PlayRequests.h"
#include "protocol/ProtocolGame.h"
#include "stage/boosters/Popup_BuyBooster.h"
#include "stage/WX_GameClearManager.h"
#include "stage/slides/SlideHooks.h"
#include "stage/slides/Slide_BombExplode.h"
#include "stage/slides/Slide_NoMoreMoves.h"

namespace {
void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}

void Play(const engine::ObjectRef& o, const char* state) {
  if (auto* g = o.get())
    if (auto* a = g->GetComponent<engine::Animator>()) a->Play(state);
}

}  // namespace

WX_BoosterRules::PressState WX_BoosterTurn::PressState(const WX_BT_Itm_Booster& b) {
  WX_BoosterRules::PressState s;
  for (auto* other : b.mOther)
    if (other && other->isActive) s.otherTargeting = true;
  if (b.mWX_Jubbet_Mover) {
    s.allowUseItem = b.mWX_Jubbet_Mover->AllowUseItem;
    s.boosterTurn = b.mWX_Jubbet_Mover->IsItemUseForActiveItem;
  }
  s.parade = b.mWX_GameClearManager && b.mWX_GameClearManager->IsParadeJubbet;
  s.drawingLine = b.mWX_JubbetDragManager && b.mWX_JubbetDragManager->Count() > 0;
  s.wandBusy = b.Kind() == WX_Booster::Wand && b.IsBusy();
  return s;
}

void WX_BT_Itm_Booster::Managed_Start() {
  // A stage left in the middle of a use (quit while the effect played, its
  // routine stopped with the scene) starts ready: a busy flag left set would
  // refuse every later tap of that booster. No slide is reopened from here.
  isNoMoreMoves = isBombExplode = false;
  ResetUse();
  On(Item_ani_x, false);
  // A stage left in targeting mode starts out of it.
  if (Mask && Mask->activeSelf()) Click_Item();
  CheckItemView();
}

bool WX_BT_Itm_Booster::Click_Item_ForNoMoreMoves() {
  isNoMoreMoves = true;
  return Click_Item();
}

bool WX_BT_Itm_Booster::Click_Item_ForBombExplode() {
  isBombExplode = true;
  return Click_Item();
}

bool WX_BT_Itm_Booster::Click_Item() {
  BeforeGuards();
  if (!WX_BoosterRules::MayPress(Kind(), WX_BoosterTurn::PressState(*this))) return false;
  WX_SoundManager::PlaySound_ButtonClick();
  bool taken = false, pressed = false;
  if (isActive) {
    LeaveTargeting();
  } else if (ProtocolTree::FindItem(GamePlayDatasLink::Tree(), ItemId())) {
    pressed = true;
    if (UserDataManager::Instance().InGameItemCount(ItemId()) <= 0) {
      BuyItem();
    } else {
      UseItem();
      taken = true;
    }
  }
  // With none left the press opens the shop and still moves the lesson on:
  // its next step holds nothing, so the board stays playable without one.
  if (pressed) AdvanceTutorial(traits_.tutorialOnPress);
  return taken;
}

void WX_BT_Itm_Booster::LeaveTargeting() {
  isActive = false;
  ShowTargetingLook(false);
  if (mWX_Jubbet_Mover) mWX_Jubbet_Mover->AllowUseItem = true;
  if (isNoMoreMoves) {
    isNoMoreMoves = false;
    if (mSlide_NoMoreMoves) mSlide_NoMoreMoves->ShowPopup();
  }
  if (isBombExplode) {
    isBombExplode = false;
    if (mSlide_BombExplode) mSlide_BombExplode->ShowPopup();
  }
}

void WX_BT_Itm_Booster::ShowTargetingLook(bool on) {
  On(Mask, on);
  On(Wand_Blackscreens, on);
  On(ItemUse02, on);
}

void WX_BT_Itm_Booster::UseItem() {
  isActive = true;
  ShowTargetingLook(true);
  SlideHooks::LogClick("", traits_.useButton);
}

void WX_BT_Itm_Booster::BuyItem() {
  // The slide stays open under the popup; a cancel later in the stage must
  // not bring it back.
  isNoMoreMoves = isBombExplode = false;
  if (!mPopup_BuyBooster) {
    spdlog::error("{}: no buy popup in the scene", ObjectName());
    return;
  }
  mPopup_BuyBooster->ShowPopup_For(Kind());
}

void WX_BT_Itm_Booster::CheckItemView() {
  const WX_ITEM* rec = ProtocolTree::FindItem(GamePlayDatasLink::Tree(), ItemId());
  if (rec) {
    auto& user = UserDataManager::Instance();
    const auto v = WX_BoosterRules::ViewFor(user.GameLevel(), ParseLenient(rec->unlock_level),
                                            user.InGameItemCount(ItemId()));
    isEnable = !v.locked;
    if (auto* c = ItemCollider.get()) c->SetEnabled(isEnable);
    On(BT_Itm_wand, true);
    On(mLock, v.locked);
    // The wand's overlay keeps its scene look.
    if (isEnable && Kind() != WX_Booster::Wand) On(Disable02, false);
    On(CountBg, v.showCount);
    On(PlusBg, v.showPlus);
    if (v.showCount)
      if (auto* l = Label_ItemCount02.get()) l->SetText(std::to_string(v.count));
  }
  if (mSlide_NoMoreMoves) mSlide_NoMoreMoves->SetItemView();
  if (mSlide_BombExplode) mSlide_BombExplode->SetItemView();
}

void WX_BT_Itm_Booster::SendUse() {
  // The game's own answers need no ticket first.
  if (SyncManager::PlaysOnDevice()) {
    WX_Protocol_Use_Item::Request(ItemId(), "ticket", ObjectName(), "WX_Protocol_Use_Item_Response");
  } else {
    WX_Protocol_Ticket::Request(ObjectName(), "TicketResponseComplete");
  }
}

void WX_BT_Itm_Booster::TicketResponseComplete(const std::any& answer) {
  const auto* t = std::any_cast<WOBBLIX_Ticket>(&answer);
  if (!t || !t->ticket) {
    spdlog::warn("{}: ticket answer without a ticket", ObjectName());
    NetworkFail();
    return;
  }
  WX_Protocol_Use_Item::Request(ItemId(), *t->ticket, ObjectName(), "WX_Protocol_Use_Item_Response");
}

void WX_BT_Itm_Booster::WX_Protocol_Use_Item_Response(const std::any& answer) {
  if (const auto* a = std::any_cast<WOBBLIX_UseItem>(&answer); a && a->ITEMINFO)
    if (WOBBLIX* tree = GamePlayDatasLink::Tree()) tree->ITEMINFO = a->ITEMINFO;
  CheckItemView();
  isActive = false;
  ShowTargetingLook(false);
  // The use is spent: a later cancel of this booster reopens no slide. The
  // bomb slide's mark only decides what kind of turn follows.
  const bool fromBomb = isBombExplode;
  isNoMoreMoves = isBombExplode = false;
  OnUsed(fromBomb);
  if (!WX_GamePlayDatas::mGameEndLogData) WX_GamePlayDatas::mGameEndLogData = std::make_shared<GameEndLogData>();
  CountUse(*WX_GamePlayDatas::mGameEndLogData);
}

void WX_BT_Itm_Booster::NetworkFail() {
  DropTap();
  if (mWX_Jubbet_Mover) mWX_Jubbet_Mover->AllowUseItem = true;
  Click_Item();
}

void WX_BT_Itm_Booster::PlayAnim_X() {
  StopRoutine(xAnim_);
  xAnim_ = StartRoutine(PlayAnim_X_Coroutine());
}

engine::Routine WX_BT_Itm_Booster::PlayAnim_X_Coroutine() {
  OnRefusalStart();
  On(Item_ani_x, false);
  Play(Item_ani_x, "Idle");
  co_await engine::WaitFrame{};
  WX_SoundManager::PlaySound_ItemNotUse();
  if (auto* x = Item_ani_x.get()) x->SetLocalPosition(CellPos(targetPosX, targetPosY) + engine::Vec3{0, 0, -5});
  On(Item_ani_x, true);
  Play(Item_ani_x, "ani_x");
  co_await engine::WaitSeconds{0.3f};
  On(Item_ani_x, false);
  Play(Item_ani_x, "Idle");
}

void WX_BT_Itm_Booster::AdvanceTutorial(int step) const {
  if (step != 0 && mLessons && mLessons->CurrentTutorialState() == step) mLessons->FirstOrNextShowTutorial();
}

engine::Vec3 WX_BT_Itm_Booster::CellPos(int x, int y, float dy) const {
  engine::Vec3 p = WX_Utils::GetPos(x, y);
  p.y += dy;
  return p;
}

/*
 * Takes a tap on one cell, asks for the item use, and after the answer plays the hammer and passes
 * the cell to the destroyer. The target stays in targetPosX and targetPosY from the tap to the end
 * of the routine, so isTouchJubbet turns further taps away in between.
 */
#include "stage/boosters/WX_BT_Itm_hammer.h"

#include "app/ui/WX_SoundManager.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/WX_Jubbet_Destroyer.h"
#include "clearing/WX_MagicJubbetManager.h"
#include "platform/toolkit/Animator.h"
#include "protocol/ProtocolGame.h"

namespace {
using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;

engine::Animator* AnimatorOf(const engine::ObjectRef& o) {
  return o ? o->GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

void WX_BT_Itm_hammer::TouchJubbet(int posX, int posY) {
  if (isTouchJubbet) return;
  targetPosX = posX;
  targetPosY = posY;
  if (mWX_Jubbet_Mover) mWX_Jubbet_Mover->AllowUseItem = false;
  if (!WX_BoosterRules::HammerTakes(D::JubbetTile[posX][posY])) {
    // A refused cell gives the board back at once and leaves targeting on, so the player can tap
    // another. A taken tap keeps AllowUseItem false, and NetworkFail raises it again if the use
    // does not go through.
    if (mWX_Jubbet_Mover) mWX_Jubbet_Mover->AllowUseItem = true;
    PlayAnim_X();
    return;
  }
  isTouchJubbet = true;
  SendUse();
  AdvanceTutorial(TutorialOnTap());
}

void WX_BT_Itm_hammer::OnUsed(bool fromBombSlide) {
  // A use that began on the bomb slide leaves IsItemUseForActiveItem untouched in the routine
  // below.
  boosterTurn_ = !fromBombSlide;
  DestroyJubbet();
}

void WX_BT_Itm_hammer::CountUse(GameEndLogData& log) { ++log.ingameitem1; }

void WX_BT_Itm_hammer::ResetUse() {
  isTouchJubbet = false;
  boosterTurn_ = true;
  if (auto* h = Item_Hammer.get()) h->SetActive(false);
}

void WX_BT_Itm_hammer::DestroyJubbet() { StartRoutine(DestroyJubbet_Coroutine()); }

engine::Routine WX_BT_Itm_hammer::DestroyJubbet_Coroutine() {
  co_await engine::WaitSeconds{0.1f};
  if (auto* h = Item_Hammer.get()) {
    h->SetLocalPosition(CellPos(targetPosX, targetPosY, 35) + engine::Vec3{0, 0, -6});
    h->SetActive(true);
  }
  if (auto* a = AnimatorOf(Item_Hammer)) {
    a->SetEnabled(true);
    a->Play("Item_hammer");
  }
  WX_SoundManager::PlaySound_UseHammer();
  // The blow lands 0.6 seconds after the routine starts (0.1 + 0.5), and the hammer is hidden 0.5
  // seconds later.
  co_await engine::WaitSeconds{0.5f};

  WX_Data_Jubbet& cell = D::JubbetTile[targetPosX][targetPosY];
  // The magic type and the ninja type are read before the destroyer gets the cell, while it still
  // describes the struck piece.
  if (cell.JubbetMagicType != WX_DefType::JUBBET_MAGIC::NORMAL && mWX_MagicJubbetManager)
    mWX_MagicJubbetManager->SetStartPoint();
  if (cell.JubbetType() == JT::NINJA) --D::NinjaJubbetCount;
  if (mWX_Jubbet_Mover && boosterTurn_) mWX_Jubbet_Mover->IsItemUseForActiveItem = true;
  // Back to the default, so a bomb slide use affects just this one strike.
  boosterTurn_ = true;
  cell.isDestroy = false;
  // A cell emptied earlier and struck through its chocolate still carries
  // the position of its reset.
  cell.PosX = targetPosX;
  cell.PosY = targetPosY;
  cell.DestroyType = WX_DefType::DESTROY_TYPE::NORMAL;
  if (mWX_Jubbet_Destroyer) mWX_Jubbet_Destroyer->Destroy_Jubbet_ForHammer(WX_Jubbet_Destroyer::MakeList({&cell}));
  co_await engine::WaitSeconds{0.5f};

  if (auto* a = AnimatorOf(Item_Hammer)) {
    a->Play("Idle");
    a->SetEnabled(false);
  }
  if (auto* h = Item_Hammer.get()) h->SetActive(false);
  // From here on the button is no longer busy and TouchJubbet accepts taps again.
  isTouchJubbet = false;
  if (mWX_JubbetDragManager) mWX_JubbetDragManager->StartHintIfNoAction();
}

/*
 * Turns a tap on the board into a wand use and then clears the tapped piece's colour. TouchJubbet
 * stores the cell and raises AllowItemTouch, which turns further taps away while a use is under
 * way. DestroyJubbet, reached through OnUsed, works from the stored cell, and its coroutine lowers
 * the flag again once the wand has played.
 */
#include "stage/boosters/WX_BT_Itm_wand.h"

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
}

void WX_BT_Itm_wand::TouchJubbet(int posX, int posY) {
  if (AllowItemTouch) return;
  targetPosX = posX;
  targetPosY = posY;
  // A refused cell returns before the flag is raised and before SendUse, so the next tap is taken
  // as usual.
  if (!WX_BoosterRules::WandTakes(D::JubbetTile[posX][posY])) {
    PlayAnim_X();
    return;
  }
  AllowItemTouch = true;
  if (mWX_Jubbet_Mover) mWX_Jubbet_Mover->AllowUseItem = false;
  SendUse();
  AdvanceTutorial(TutorialOnTap());
}

void WX_BT_Itm_wand::ResetUse() {
  AllowItemTouch = false;
  if (auto* w = Item_Wand.get()) w->SetActive(false);
}

void WX_BT_Itm_wand::CountUse(GameEndLogData& log) {
  ++log.ingameitem2;
  ++log.total_move_s;
}

void WX_BT_Itm_wand::DestroyJubbet(bool fromBombSlide) {
  WX_SoundManager::PlaySound_UseMaggicWand();
  StartRoutine(DestroyJubbet_Coroutine());
  if (mWX_MagicJubbetManager) mWX_MagicJubbetManager->SetStartPoint();
  auto* magic = mWX_MagicJubbetManager;
  // The colour is read before the cells go to the destroyer, and the magic manager's start point
  // is already set when the callback hands it a list.
  auto cells = WX_BoosterRules::WandCells(D::JubbetTile[targetPosX][targetPosY].JubbetColor,
                                          [magic](const std::vector<WX_Data_Jubbet*>& list) {
                                            if (magic) magic->CheckMagicJubbet(list);
                                          });
  if (mWX_Jubbet_Mover && !fromBombSlide) mWX_Jubbet_Mover->IsItemUseForActiveItem = true;
  if (mWX_Jubbet_Destroyer) mWX_Jubbet_Destroyer->Destroy_Jubbet_ForWand(WX_Jubbet_Destroyer::MakeList(std::move(cells)));
  if (mWX_JubbetDragManager) mWX_JubbetDragManager->StartHintIfNoAction();
}

engine::Routine WX_BT_Itm_wand::DestroyJubbet_Coroutine() {
  auto* anim = Item_Wand ? Item_Wand->GetComponent<engine::Animator>() : nullptr;
  if (auto* w = Item_Wand.get()) {
    w->SetLocalPosition(CellPos(targetPosX, targetPosY) + engine::Vec3{0, 0, -6});
    w->SetActive(true);
  }
  if (anim) {
    anim->SetEnabled(true);
    anim->Play("Item_magicStick");
  }
  // WandClip's last key, where alpha reaches 0, is at 1.0 s; a shorter wait would cut the fade.
  co_await engine::WaitSeconds{1.0f};
  if (anim) {
    anim->Play("Idle");
    anim->SetEnabled(false);
  }
  if (auto* w = Item_Wand.get()) w->SetActive(false);
  AllowItemTouch = false;
}

/*
 * Turns large clears into a charge that one column shot spends. AddChampaginPoint collects points
 * until the gauge is full, then arms the bottle and the rocket together. Each has its own way of
 * aiming: the bottle goes through the shared aiming popup, the rocket through its own column
 * buttons and a touch hold. Both confirm through ColumnShot. The checker links the two: a shot
 * from either calls its Disarm, which withdraws the other's offer before the column is cleared.
 */
#include "blockpuzzle/flow/BlockChampagne.h"

#include <cmath>

#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockChecker.h"
#include "blockpuzzle/board/BlockDestroyer.h"
#include "blockpuzzle/flow/BlockItems.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/board/BombManager.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/board/GameViewer.h"
#include "blockpuzzle/ZRSoundManager.h"
#include "platform/base/Log.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "platform/core/time/Time.h"

namespace blockpuzzle {

namespace {
using C = DefType::BlockColor;
using T = DefType::BlockType;
}  // namespace

// Bombs are tested before ripped covers, and only plain cells join the group. A ripped cell with
// CurrentHitCount 2 drops to 1 and stays ripped; at 1 it drops to 0 and turns Basic, but stays on
// the board, as it is not added to the group.
void ColumnShot(BlockBoardParts& parts, int c) {
  const GameViewer& view = *parts.viewer;
  BlockList group;
  bool bombed = false;
  for (int y = view.StartPosY; y <= view.EndPosY; ++y) {
    Data_Block* cell = GamePlayDatas::Cell(c, y);
    if (!cell) continue;
    const C color = cell->BlockColor;
    if (color == C::NoBlock || color == C::Obstacle || color == C::ButterImageCube || color == C::ZR_Material)
      continue;
    if (parts.checker->IsBombBlock(c, y)) {
      parts.bombs->ExcuteBomb(c, y);
      bombed = true;
    } else if (cell->BlockType == T::Ripped) {
      if (--cell->CurrentHitCount == 0) {
        cell->BlockType = T::Basic;
        if (cell->BlockClass) cell->BlockClass->SetPosAndType(c, y, int(cell->BlockColor), int(T::Basic));
      }
    } else {
      group.push_back(cell);
    }
  }
  parts.destroyer->DestroyBlocks(group);
  if (!bombed) SettleFromView(parts);
}

// ---- gauge

int ChampaginPointChecker::PointsFor(int n) {
  // Seven blocks give 4 points, nine or more give 8. With at most 8 points an action, an empty
  // gauge needs at least three actions to reach kFull.
  if (n <= 2) return 0;
  if (n <= 4) return 1;
  if (n <= 6) return 2;
  if (n <= 8) return 4;
  return 8;
}

// Points earned while a charge is waiting are dropped, not saved for the next one.
void ChampaginPointChecker::AddChampaginPoint(int destroyBlockCount) {
  if (isReadyChampagin) return;
  CurrentChampaginPoint += PointsFor(destroyBlockCount);
  CheckShootChampagin();
}

void ChampaginPointChecker::CheckShootChampagin() {
  if (CurrentChampaginPoint < kFull) {
    // Multiplied before the integer division: 7 points give 700 / 20 = 35, while 7 / 20 first
    // would give 0.
    if (mGamePlay_BT_Item_Champagin_Excute)
      mGamePlay_BT_Item_Champagin_Excute->SetPercent(CurrentChampaginPoint * 100 / kFull);
    return;
  }
  isReadyChampagin = true;
  // Points beyond kFull are lost: 16 + 8 = 24 arms the shot and leaves 0, not 4.
  CurrentChampaginPoint = 0;
  ZRSoundManager::PlaySound_ChampagneReady();
  if (mGamePlay_BT_Item_Champagin_Excute) mGamePlay_BT_Item_Champagin_Excute->ReadyShoot();
  if (mUI_Rocket) mUI_Rocket->ReadyShoot();
}

// Takes the same path as a gauge filled by play, so the sound, the bottle and the rocket all
// follow.
void ChampaginPointChecker::ForceReady() {
  CurrentChampaginPoint = kFull;
  CheckShootChampagin();
}

void ChampaginPointChecker::Reset() {
  CurrentChampaginPoint = 0;
  isReadyChampagin = false;
}

void ChampaginPointChecker::Disarm() {
  Reset();
  // The bottle's Disarm calls back into this checker's Reset. That ends there, because Reset does
  // not call the bottle.
  if (mGamePlay_BT_Item_Champagin_Excute) mGamePlay_BT_Item_Champagin_Excute->Disarm();
  if (mUI_Rocket) mUI_Rocket->Withdraw();
}

// ---- bottle

void GamePlay_BT_Item_Champagin_Excute::SetPercent(int per) {
  // Maps percent to height: 0 gives y 20, 50 gives 55, 100 gives 90.
  if (Img_Bottle) Img_Bottle->SetLocalPosition({0, float(per) * 0.7f + 20, 1});
}

void GamePlay_BT_Item_Champagin_Excute::ReadyShoot() {
  isShoot = true;
  SetPercent(100);
  isAnimating = true;
  // Starting at 0 makes the rocking begin upright, since sin(0) is 0.
  animTime_ = 0;
}

void GamePlay_BT_Item_Champagin_Excute::Update() {
  if (!isAnimating || !Img_Bottle) return;
  // "Anim_Img_Bottle": the full bottle rocks and fizzes.
  animTime_ += engine::Time::deltaTime();
  Img_Bottle->SetLocalRotationZ(std::sin(animTime_ * 9.0f) * 8.0f);
}

void GamePlay_BT_Item_Champagin_Excute::Reset() {
  isAnimating = false;
  // Update stops writing the angle once isAnimating is false, so the tilt has to be cleared here.
  if (Img_Bottle) Img_Bottle->SetLocalRotationZ(0);
  SetPercent(0);
  if (mChampaginPointChecker) mChampaginPointChecker->Reset();
}

void GamePlay_BT_Item_Champagin_Excute::Disarm() {
  Reset();
  isShoot = false;
}

void GamePlay_BT_Item_Champagin_Excute::ClickChampagin() {
  // Not into a settle, nor over the rocket's aim or the colour pot's.
  if (!isShoot || !mGamePlay_PopUp_UseItem || !mParts || BlockTouchManager::IsTouch() ||
      mGamePlay_PopUp_UseItem->IsOpen())
    return;
  if (Img_Bottle) Img_Bottle->SetActive(false);
  if (Itm_Champagne) Itm_Champagne->SetActive(true);
  // Sets a valid aim at once, so OK without touching the board fires column 0.
  SetPosPointImg(0, mParts->viewer->StartPosY);
  mGamePlay_PopUp_UseItem->AddHandler(this, [this](int x, int y) { SetPosPointImg(x, y); });
  mGamePlay_PopUp_UseItem->ShowItemPopUp(GamePlay_PopUp_UseItem::DefItemType::Champagin);
}

void GamePlay_BT_Item_Champagin_Excute::SetPosPointImg(int _posX, int _posY) {
  // The aim is stored before the checks: touching an empty cell still selects its column, and only
  // the marker stays where it was.
  posX = _posX;
  posY = _posY;
  const Data_Block* cell = GamePlayDatas::Cell(posX, posY);
  if (!cell || cell->BlockColor == C::NoBlock || !cell->BlockGameObject || !Itm_Champagne) return;
  const engine::Vec3 w = cell->BlockGameObject->position();
  const engine::Vec3 local = Itm_Champagne->parent() ? Itm_Champagne->parent()->InverseTransformPoint(w) : w;
  // Only x follows the cell; the shot takes a whole column, so the row does not move the marker.
  Itm_Champagne->SetLocalPosition({local.x, -225, 0});
}

void GamePlay_BT_Item_Champagin_Excute::Click_Cancel() {
  if (mGamePlay_PopUp_UseItem) {
    mGamePlay_PopUp_UseItem->RemoveHandler(this);
    mGamePlay_PopUp_UseItem->CloseItemPopUp();
  }
  if (Img_Bottle) Img_Bottle->SetActive(true);
  if (Itm_Champagne) Itm_Champagne->SetActive(false);
  // Cancelling spends nothing: the bottle is full, rocking and tappable again.
  ReadyShoot();
}

void GamePlay_BT_Item_Champagin_Excute::Click_OK() {
  if (mGamePlay_PopUp_UseItem) {
    mGamePlay_PopUp_UseItem->RemoveHandler(this);
    mGamePlay_PopUp_UseItem->CloseItemPopUp();
  }
  // The rocket's offer of the same charge goes with it.
  if (mChampaginPointChecker) mChampaginPointChecker->Disarm();
  else Disarm();
  if (Img_Bottle) Img_Bottle->SetActive(true);
  if (Itm_Champagne) Itm_Champagne->SetActive(false);
  ZRSoundManager::PlaySound_ChampagneShot();
  // Fired after Disarm, so isReadyChampagin is already false and points added during the shot
  // would count towards the next charge. Disarm leaves posX alone.
  if (mParts) ColumnShot(*mParts, posX);
}

// ---- rocket

void UI_Rocket::ReadyShoot() {
  if (BT_Shoot) BT_Shoot->SetActive(true);
}

void UI_Rocket::Withdraw() {
  // Must come before ShowAim(false): IsAiming reads BT_OK's active state, and once that is off the
  // hold would never be removed.
  if (IsAiming()) BlockTouchManager::RemoveTouch(kHold);
  ShowAim(false);
  if (BT_Shoot) BT_Shoot->SetActive(false);
}

bool UI_Rocket::IsAiming() const { return BT_OK && BT_OK->activeSelf(); }

// Showing or hiding BT_OK here is also what switches IsAiming.
void UI_Rocket::ShowAim(bool on) {
  for (engine::GameObject* go : {BT_OK, BT_Cancel, Img_Rocket, Img_RocketBar})
    if (go) go->SetActive(on);
  for (engine::GameObject* go : TouchPoint)
    if (go) go->SetActive(on);
}

void UI_Rocket::Click_Shoot() {
  // A shot into a settle, a popup or the aiming popup would cut into it.
  const engine::GameObject* aim = mGamePlay_PopUp_UseItem ? mGamePlay_PopUp_UseItem->Switch : nullptr;
  if (BlockTouchManager::IsTouch() || IsAiming() || (aim && aim->activeSelf())) return;
  BlockTouchManager::AddTouch(kHold);
  // Starts on the middle of columns 0 to 8, replacing the choice of an earlier aim.
  Click_TouchPoint(4);
  if (BT_Shoot) BT_Shoot->SetActive(false);
  ShowAim(true);
}

void UI_Rocket::Click_TouchPoint(int column) {
  // A column outside 0 to 8 is ignored and the former choice stands.
  if (column < 0 || column >= kColumns) return;
  selectLine = column;
  engine::GameObject* point = TouchPoint[static_cast<std::size_t>(column)];
  if (!Img_Rocket || !point) return;
  const engine::Vec3 at = Img_Rocket->localPosition();
  Img_Rocket->SetLocalPosition({point->localPosition().x, at.y, at.z});
}

void UI_Rocket::Click_Cancel() {
  // Without an open aim there is no hold to release and no offer to bring back.
  if (!IsAiming()) return;
  if (BT_Shoot) BT_Shoot->SetActive(true);
  ShowAim(false);
  BlockTouchManager::RemoveTouch(kHold);
}

void UI_Rocket::Click_OK() {
  if (!IsAiming()) return;
  // The bottle's offer of the same charge goes with it.
  if (mChampaginPointChecker) mChampaginPointChecker->Disarm();
  else Withdraw();
  ZRSoundManager::PlaySound_Rocket();
  // selectLine survives Withdraw, so the column is still known after the panel has closed.
  if (mParts) ColumnShot(*mParts, selectLine);
}

void CheckTouchForRocket::CheckTouch() {
  if (!Target || FunctionName.empty() || !engine::Input::GetPointer()) return;
  const engine::Camera* cam = mCamera ? mCamera : engine::Camera::Main();
  const engine::Vec3 p = cam->DesignToWorld(engine::Input::PointerDesignPosition());
  engine::BoxCollider* hit = engine::Input::Pick({p.x, p.y}, kRayLength);
  // Objects are matched by name, so buttons need distinct names. The message repeats on every
  // frame of a press, which receivers must bear: Click_TouchPoint just sets the same column again,
  // and Click_OK returns once IsAiming is false.
  if (hit && hit->gameObject()->name() == gameObject()->name())
    engine::SendMessage(Target, FunctionName, {}, engine::RequireReceiver);
}

}  // namespace blockpuzzle

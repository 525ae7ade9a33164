/*
 * Bites cheese away, with the progress kept in the cell's JubbetLevel: 1 is whole, 2 is half, 3 is
 * gone. Neighbour hits, beams and the hammer all end in ChangeCheese, which alone moves the level
 * on, scores and starts the crumbs.
 */
#include "obstacles/blockers/WX_GamePlay_CheeseManager.h"

#include "app/WX_Utils.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "obstacles/WX_CreatureClearing.h"
#include "obstacles/blockers/WX_ObstacleTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using DT = WX_DefType::DESTROY_TYPE;

void WX_GamePlay_CheeseManager::CheckAroundCheese(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY)) return;
  const WX_Data_Jubbet& cell = D::JubbetTile[posX][posY];
  // A magic hit counts for the reached cell only; its neighbours are left alone.
  if (cell.DestroyType == DT::MAGICJUBBET) {
    if (cell.JubbetType() == JT::CHEESE) ChangeCheese(posX, posY);
    return;
  }
  for (const Data_JubbetPos& n : D::HitNeighbours(posX, posY, JT::CHEESE)) ChangeCheese(n.PosX, n.PosY);
}

void WX_GamePlay_CheeseManager::DestroyCheese(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY) || D::JubbetTile[posX][posY].JubbetType() != JT::CHEESE) return;
  // Starting from level 2 makes the next bite the last one, so a whole cheese goes with one score
  // and one burst.
  D::JubbetTile[posX][posY].JubbetLevel = 2;
  ChangeCheese(posX, posY);
}

void WX_GamePlay_CheeseManager::ChangeCheese(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY)) return;
  WX_Data_Jubbet& cell = D::JubbetTile[posX][posY];
  if (cell.JubbetType() != JT::CHEESE) return;
  if (cell.JubbetLevel == 1) {
    cell.JubbetLevel = 2;
    if (mWX_GameJubbetSetter) mWX_GameJubbetSetter->SetJubbetTypeAndColor(posX, posY);
  } else if (cell.JubbetLevel == 2) {
    cell.JubbetLevel = 3;
    // The picture is hidden before the cell is reset, while the cell still leads to its view.
    if (WX_Jubbet* v = cell.JubbetClass) {
      v->JubbetDisableAnimator();
      if (v->Img_Cheese) v->Img_Cheese->gameObject()->SetActive(false);
    }
    mClearing->ResetJubbetData(posX, posY);
    mClearing->AddScore200_Jubbet(posX, posY);
  } else {
    // Any other level leaves without crumbs, so a cheese already at 3 cannot score twice.
    return;
  }
  PlayExplosionEffect(posX, posY);
}

void WX_GamePlay_CheeseManager::PlayExplosionEffect(int posX, int posY) {
  // The delayed call holds copies of the canvas and cell and does not touch the manager.
  engine::GameObject* canvas = JubbetEffectCanvas;
  WX_ObstacleTemplates::After(
      1.0f / 60,
      [canvas, posX, posY] {
        engine::Vec3 at = WX_Utils::GetPos(posX, posY);
        at.z = -10;
        WX_ObstacleTemplates::PlayEffect(WX_ObstacleTemplates::kCheese, canvas, at, "Effect_Cheese", kBurstSeconds);
      },
      canvas);
}

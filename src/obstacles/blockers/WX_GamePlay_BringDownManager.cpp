/*
 * Sets up the exit cells of a stage and delivers what reaches them. SetBrinDownPoint writes the
 * exit flag into ExternalTile and CheckBringDownPoint reads it there, so the marks on the canvas
 * are only pictures. Without a canvas the exits still work, but mStage and mClearing must be set
 * before a delivery.
 */
#include "obstacles/blockers/WX_GamePlay_BringDownManager.h"

#include <vector>

#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "obstacles/WX_CreatureClearing.h"
#include "obstacles/WX_ObstacleStage.h"
#include "obstacles/blockers/WX_ObstacleTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;

void WX_GamePlay_BringDownManager::Managed_Start() {
  if (!BringDownPointCanvas) return;
  // A copy of the list, since destroying a mark can change the canvas's children during the walk.
  const std::vector<engine::GameObject*> marks = BringDownPointCanvas->children();
  for (engine::GameObject* mark : marks) engine::GameObject::Destroy(mark);
}

void WX_GamePlay_BringDownManager::SetBrinDownPoint() {
  for (int y = 0; y < D::kRows; ++y) {
    bool any = false;
    for (int x = 0; x < D::kColumns; ++x) {
      const JT t = D::JubbetTile[x][y].JubbetType();
      if (t == JT::EMPTY_1 || t == JT::CANNON_2 || t == JT::CANNON_3) continue;
      if (D::ExternalTile[x][y].Jubbet_BG_Type == WX_DefType::JUBBET_BG_TYPE::WARP_IN) continue;
      D::ExternalTile[x][y].IsBringDownPoint = true;
      any = true;
      if (!BringDownPointCanvas) continue;
      if (engine::GameObject* mark = engine::Templates::Instantiate(WX_ObstacleTemplates::kBringDownPoint,
                                                                    BringDownPointCanvas)) {
        engine::Vec3 at = WX_Utils::GetPos(x, y);
        at.y -= kMarkDrop;
        mark->SetLocalPosition(at);
      }
    }
    // If row 0 holds only empty cells and row 1 has three usable ones, those three become exits
    // and row 2 is never looked at.
    if (any) return;
  }
}

// Tests the cell but not the piece on it, so the caller must know that an ice cream stands there.
void WX_GamePlay_BringDownManager::CheckBringDownPoint(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY)) return;
  if (!D::ExternalTile[posX][posY].IsBringDownPoint) return;
  --D::BringDownCount;
  mStage->Add1_CurrentBringTargetCount();
  mClearing->ResetJubbetData(posX, posY);
  mStage->ThrowJubbet_Bring(posX, posY);
}

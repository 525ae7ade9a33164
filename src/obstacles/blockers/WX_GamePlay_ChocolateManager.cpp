/*
 * Takes chocolate off layer by layer. Each cell's level is kept in ExternalTile's TargetChocolate
 * and its object in JubbetGameObject, and both must change together. A hit lowers the level, then
 * PlayExplosionEffect swaps the object through SetChocolateTiles.
 */
#include "obstacles/blockers/WX_GamePlay_ChocolateManager.h"

#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "board/Chocolate.h"
#include "board/WX_GamePlayDatas.h"
#include "obstacles/WX_ObstacleStage.h"
#include "obstacles/blockers/WX_ObstacleTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"

using D = WX_GamePlayDatas;
using TC = WX_DefType::TARGET_CHOCOLATE;

void WX_GamePlay_ChocolateManager::DestroyChocolateTiles(int x, int y, int level) {
  if (!D::IsValidJubbetTilePos(x, y)) return;
  TC& layer = D::ExternalTile[x][y].TargetChocolate;
  if (level == 3 || level == 2) {
    // A hit at 3 turns a cell at 3 into 2, while a hit at 2 on that same cell does nothing.
    if (layer != static_cast<TC>(level)) return;
    WX_SoundManager::PlaySound_DestroyChoco();
    layer = static_cast<TC>(level - 1);
    PlayExplosionEffect(x, y, level - 1);
  } else if (level == 1) {
    WX_SoundManager::PlaySound_DestroyChoco();
    // Cleared before the quota check, so the new count no longer includes this cell.
    layer = TC::NORMAL;
    mStage->CheckCurrentQuota();
    PlayExplosionEffect(x, y, 0);
  }
}

void WX_GamePlay_ChocolateManager::PlayExplosionEffect(int x, int y, int levelLeft) {
  engine::Vec3 at = WX_Utils::GetPos(x, y);
  at.x += 3.5f;
  at.y -= 1;
  WX_ObstacleTemplates::PlayEffect(WX_ObstacleTemplates::kChocoBreak, ChocolateCanvas, at, "ChocoBreak", kBreakSeconds);
  WX_Data_Jubbet& under = D::ExternalTile[x][y];
  if (under.JubbetGameObject && engine::Pool::IsSpawned(under.JubbetGameObject))
    engine::Pool::Despawn(under.JubbetGameObject);
  // With no layer left nothing is placed below, and the cell would otherwise keep pointing at an
  // object back in the pool.
  under.JubbetGameObject = nullptr;
  // A levelLeft of 0 falls out at the range check there.
  SetChocolateTiles(x, y, levelLeft);
}

void WX_GamePlay_ChocolateManager::SetChocolateTiles(int x, int y, int type) {
  if (type < 1 || type > 3 || !D::IsValidJubbetTilePos(x, y)) return;
  static constexpr const char* kTemplates[] = {"Chocolate", "Chocolate_2", "Chocolate_3"};
  engine::GameObject* go = engine::Pool::Spawn(kTemplates[type - 1], ChocolateCanvas);
  WX_Data_Jubbet& under = D::ExternalTile[x][y];
  if (go) {
    // A pooled object may carry its last cell's place and scale, so both are set afresh.
    go->SetParent(ChocolateCanvas, false);
    go->SetLocalPosition(WX_Utils::GetPos(x, y));
    go->SetLocalScale({1, 1, 1});
    if (auto* c = go->GetComponent<Chocolate>()) {
      c->PosX = x;
      c->PosY = y;
    }
  }
  // Recorded even when the spawn gave nothing: the layer then counts without a picture.
  under.JubbetGameObject = go;
  under.PosX = x;
  under.PosY = y;
  under.TargetChocolate = static_cast<TC>(type);
}

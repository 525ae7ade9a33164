/*
 * Punches are noted while cells clear and counted later. CheckSnowBomb only flags the struck
 * snowmen's views and plays their defeat look; AddCountSnowBomb then raises each flagged view's
 * SnowBombCount once, so several hits before that phase are worth a single step. The new count
 * either selects the next idle look or, at kBlizzardStage, leads through ShootIce to ChageIce on
 * the surrounding cells. SnowBombList holds plain view pointers, so a view has to outlive its
 * entry.
 */
#include "obstacles/creatures/SnowBombManager.h"

#include "app/ui/WX_SoundManager.h"
#include "obstacles/creatures/WX_CreatureLooks.h"
#include "obstacles/WX_CreatureClearing.h"
#include "platform/toolkit/Sprite.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using DT = WX_DefType::DESTROY_TYPE;
using creature_looks::Cell;
using creature_looks::Show;

namespace {
void HideIdles(WX_Jubbet& v) {
  for (engine::GameObject* o : {v.Ob_Snowman_idle_1, v.Ob_Snowman_idle_2, v.Ob_Snowman_idle_3}) Show(o, false);
}
}  // namespace

void SnowBombManager::AddSnowBombList(WX_Jubbet* snowBomb) {
  if (!snowBomb) return;
  for (WX_Jubbet* v : SnowBombList)
    if (v == snowBomb) return;
  SnowBombList.push_back(snowBomb);
}

void SnowBombManager::SetSnowBomb(int x, int y, int step) {
  if (!D::IsSnowBombStage) return;
  WX_Jubbet* v = creature_looks::ViewAt(x, y);
  if (!v) return;
  if (v->Img_Jubbet) v->Img_Jubbet->gameObject()->SetActive(false);
  // The picture is already hidden at this point, but a step outside 1 to 3 changes nothing else:
  // the count stays as it was and idles[step - 1] below is not indexed out of range.
  if (step < 1 || step > 3) return;
  v->SnowBombCount = step;
  Show(v->SnowBomb, true);
  Show(v->Ob_Defeat, false);
  Show(v->Ob_Snowman_hammer, false);
  Show(v->Ob_Snowman_magic, false);
  engine::GameObject* idles[] = {v->Ob_Snowman_idle_1, v->Ob_Snowman_idle_2, v->Ob_Snowman_idle_3};
  for (int k = 0; k < 3; ++k) Show(idles[k], k + 1 == step);
  if (engine::GameObject* idle = idles[step - 1]) idle->SetLocalPosition({5.9f, 1.4f, 0});
}

void SnowBombManager::Punch(int x, int y) {
  WX_Jubbet* v = Cell(x, y).JubbetClass;
  if (!v) return;
  v->isChangeSnowBomb = true;
  SnowBombAttack(*v);
}

void SnowBombManager::CheckSnowBomb(int x, int y) {
  if (!D::IsSnowBombStage || !D::IsValidJubbetTilePos(x, y)) return;
  const WX_Data_Jubbet& cell = Cell(x, y);
  // The destroy types exclude each other: a MAGICJUBBET cell can punch only itself, a NORMAL one
  // only its four side neighbours, and a cell with another destroy type punches nothing.
  if (cell.DestroyType == DT::MAGICJUBBET && cell.JubbetType() == JT::SNOW_BOMB) Punch(x, y);
  if (cell.DestroyType != DT::NORMAL) return;
  for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
    if (D::IsValidJubbetTilePos(nx, ny) && Cell(nx, ny).JubbetType() == JT::SNOW_BOMB) Punch(nx, ny);
}

void SnowBombManager::SnowBombAttack(WX_Jubbet& v) {
  WX_SoundManager::PlaySound_SnowBomb_Punch();
  Show(v.SnowBomb, true);
  Show(v.Ob_Defeat, true);
  Show(v.Ob_Snowman_hammer, false);
  Show(v.Ob_Snowman_magic, false);
  HideIdles(v);
  v.PlayAnim_SnowBomb_Defeat();
}

engine::Routine SnowBombManager::AddCountSnowBomb() {
  // A snowman the hammer took keeps its slot; its view no longer stands on a
  // snowman cell and is passed over.
  const std::vector<WX_Jubbet*> slots = SnowBombList;
  for (WX_Jubbet* v : slots) {
    if (!v->isChangeSnowBomb) continue;
    // The flag falls before the cell is checked, so a view that has left its snowman cell does not
    // keep an old punch.
    v->isChangeSnowBomb = false;
    if (!D::IsValidJubbetTilePos(v->PosX, v->PosY) || Cell(v->PosX, v->PosY).JubbetClass != v ||
        Cell(v->PosX, v->PosY).JubbetType() != JT::SNOW_BOMB)
      continue;
    // A count of 1 becomes 2 and shows the second idle look; 3 becomes 4 and casts. Blizzards are
    // awaited here, so they run one after another in list order.
    if (++v->SnowBombCount >= kBlizzardStage) co_await ShootIce(*v);
    else SetSnowBomb(v->PosX, v->PosY, v->SnowBombCount);
  }
}

std::vector<Data_JubbetPos> SnowBombManager::FreezeOrder(int x, int y) {
  return {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}, {x + 1, y + 1}, {x - 1, y + 1}, {x + 1, y - 1}, {x - 1, y - 1}};
}

engine::Routine SnowBombManager::ShootIce(WX_Jubbet& v) {
  // The position is copied before the waits, so the effect and the freeze share one centre.
  const int x = v.PosX, y = v.PosY;
  v.SnowBombCount = 1;
  Show(v.SnowBomb, true);
  Show(v.Ob_Snowman_magic, true);
  Show(v.Ob_Defeat, false);
  Show(v.Ob_Snowman_hammer, false);
  HideIdles(v);
  if (v.Ob_Snowman_magic) v.Ob_Snowman_magic->SetLocalPosition({6.3f, 1.3f, 0});
  if (mStage) mStage->PlayEffect(WX_CreatureClearing::Effect::Blizzard, x, y);
  WX_SoundManager::PlaySound_SnowBomb_Magic();
  co_await engine::WaitSeconds{kBeforeFreeze};
  for (const Data_JubbetPos& p : FreezeOrder(x, y)) ChageIce(p.PosX, p.PosY);
  co_await engine::WaitSeconds{kAfterFreeze};
}

void SnowBombManager::ChageIce(int x, int y) {
  if (!D::IsValidJubbetTilePos(x, y)) return;
  WX_Data_Jubbet& cell = Cell(x, y);
  WX_Jubbet* v = cell.JubbetClass;
  if (!v || cell.isDestroy) return;
  // A frozen time piece leaves the count that NextTimeJubbet tests, so the countdown stops once
  // that count is down to 0.
  if (cell.JubbetType() == JT::TIME_NORMAL) {
    if (cell.JubbetGameObject) cell.JubbetGameObject->SetActive(true);
    Show(v->TimeJubbet, false);
    Show(v->TimeJubbet_bomb_alert, false);
    --D::TimeJubbet_Current_JubbetCount;
  } else if (cell.JubbetType() != JT::NORMAL) {
    return;
  }
  cell.SetJubbetType(JT::ICE);
  v->ChageNormalToSnow();
}

void SnowBombManager::ResetIsChange() {
  if (!D::IsSnowBombStage) return;
  for (WX_Jubbet* v : SnowBombList) v->isChangeSnowBomb = false;
}

/*
 * Turns snow and snow-ice cells back into plain pieces and plays the burst for each. The neighbour
 * checks pick the cells and pass them to the ForceChage methods, which a beam or ray also calls
 * directly; both end in Thaw, which changes the grid record first and the piece's view after it.
 */
#include "obstacles/blockers/WX_GamePlay_SnowManager.h"

#include "app/WX_Utils.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "obstacles/WX_CreatureClearing.h"
#include "obstacles/blockers/WX_ObstacleTemplates.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;

namespace {

// The cell is a plain piece again and looks like one.
void Thaw(WX_GameJubbetSetter* setter, int posX, int posY, bool newColour) {
  WX_Data_Jubbet& cell = D::JubbetTile[posX][posY];
  cell.SetJubbetType(JT::NORMAL);
  if (newColour) cell.JubbetColor = JC::RANDOM;
  // The view holds its own copy of the colour, so it is brought in line before the rules and the
  // look are applied.
  if (WX_Jubbet* v = cell.JubbetClass) v->JubbetColor = cell.JubbetColor;
  WX_GameJubbetSetter::ApplyRules(cell);
  // Without a setter or a view there is nothing to redraw, but the record must not stay RANDOM, so
  // a colour is drawn from the pool instead.
  if (setter && cell.JubbetClass)
    setter->SetJubbetTypeAndColor(posX, posY);
  else if (cell.JubbetColor == JC::RANDOM)
    cell.JubbetColor = WX_GameJubbetSetter::DrawPoolColor();
}

}  // namespace

void WX_GamePlay_SnowManager::CheckSnowAround(int posX, int posY) {
  for (const Data_JubbetPos& n : D::HitNeighbours(posX, posY, JT::SNOW)) ForceChage(n.PosX, n.PosY);
}

void WX_GamePlay_SnowManager::CheckSnowIceAround(int posX, int posY) {
  // A butterfly cleared beside a snow-ice piece frees it too.
  for (const Data_JubbetPos& n : D::HitNeighbours(posX, posY, JT::SNOWICE, JT::BUTTERFLY))
    ForceChage_SnowIce(n.PosX, n.PosY);
}

// Checks the position only, not the type: called on a cell that is not snow, it would still make
// it a plain piece of a new colour.
void WX_GamePlay_SnowManager::ForceChage(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY)) return;
  Thaw(mWX_GameJubbetSetter, posX, posY, true);
  ShowEffect(posX, posY);
}

void WX_GamePlay_SnowManager::ForceChage_SnowIce(int posX, int posY) {
  if (!D::IsValidJubbetTilePos(posX, posY)) return;
  Thaw(mWX_GameJubbetSetter, posX, posY, false);
  mClearing->PlayEffect(WX_CreatureClearing::Effect::IceBreak, posX, posY);
}

void WX_GamePlay_SnowManager::ShowEffect(int posX, int posY) {
  WX_ObstacleTemplates::PlayEffect(WX_ObstacleTemplates::kSnowExplosion, JubbetEffectCanvas, WX_Utils::GetPos(posX, posY),
                                   "Effect_Snow_Explosion", kBurstSeconds);
}

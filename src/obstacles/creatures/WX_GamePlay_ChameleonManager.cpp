/*
 * Gives each chameleon on the board a new colour through the piece setter, or straight from the
 * pool when the cell has no view or there is no setter. ChangeChameleonJubbet wraps ChangeColours
 * for the turn and adds one frame.
 */
#include "obstacles/creatures/WX_GamePlay_ChameleonManager.h"

#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "obstacles/WX_CreatureClearing.h"

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;

int WX_GamePlay_ChameleonManager::ChangeColours() {
  int count = 0;
  for (const Data_JubbetPos& at : D::PositionsOf(JT::CHAMELEON)) {
    WX_Data_Jubbet& cell = D::JubbetTile[at.PosX][at.PosY];
    cell.JubbetColor = WX_DefType::JUBBET_COLOR::RANDOM;
    if (mWX_GameJubbetSetter && cell.JubbetClass) {
      mWX_GameJubbetSetter->SetColorType(at.PosX, at.PosY, false);
    } else {
      // No view to dress: the record still takes its colour.
      cell.JubbetColor = WX_GameJubbetSetter::DrawPoolColor();
    }
    mClearing->PlayEffect(WX_CreatureClearing::Effect::Fog, at.PosX, at.PosY);
    if (WX_Jubbet* v = cell.JubbetClass) v->PlayAnim_Change();
    ++count;
  }
  // The count is replaced, not adjusted, so it falls to 0 once the board holds no chameleon.
  D::ChameleonJubbetCount = count;
  return count;
}

engine::Routine WX_GamePlay_ChameleonManager::ChangeChameleonJubbet() {
  ChangeColours();
  co_await engine::WaitFrame{};
}

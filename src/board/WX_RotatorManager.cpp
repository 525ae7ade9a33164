#include "board/WX_RotatorManager.h"

#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"

void WX_RotatorManager::ChangeJubbetData(int srcPosX, int srcPosY, int dstPosX, int dstPosY) {
  using D = WX_GamePlayDatas;
  if (!D::IsValidJubbetTilePos(srcPosX, srcPosY) || !D::IsValidJubbetTilePos(dstPosX, dstPosY)) return;
  WX_Data_Jubbet& s = D::JubbetTile[srcPosX][srcPosY];
  WX_Data_Jubbet& d = D::JubbetTile[dstPosX][dstPosY];
  if (&s == &d) return;
  d.PosX = dstPosX;
  d.PosY = dstPosY;
  d.JubbetClass = s.JubbetClass;
  d.JubbetColor = s.JubbetColor;
  d.SetJubbetType(s.JubbetType());
  if (WX_Jubbet* v = d.JubbetClass) {
    v->PosX = dstPosX;
    v->PosY = dstPosY;
    v->JubbetColor = s.JubbetColor;
    v->SetJubbetType(s.JubbetType());
  }
  d.JubbetMagicType = s.JubbetMagicType;
  d.JubbetGameObject = s.JubbetGameObject;
  d.AllowMove = s.AllowMove;
  d.AllowTouch = s.AllowTouch;
  d.JubbetLevel = s.JubbetLevel;
  d.GhostIsStun = s.GhostIsStun;

  s.PosX = s.PosY = -1;
  s.JubbetClass = nullptr;
  s.JubbetGameObject = nullptr;
  s.JubbetColor = WX_DefType::JUBBET_COLOR::NONE;
  s.SetJubbetType(WX_DefType::JUBBET_TYPE::EMPTY_2);
  s.JubbetMagicType = WX_DefType::JUBBET_MAGIC::NORMAL;
  s.AllowTouch = s.AllowMove = false;
  s.GhostIsStun = 0;
}

/*
 * Draws the dragged line as pooled segment objects kept in ConnectLineList. ConnectLine appends
 * one segment between two cells, AfterRemoveLine cuts the tail and RemoveLine returns the rest to
 * the pool. The drag manager has to call them in step with its piece list, or the indices no
 * longer match.
 */
#include "board/WX_JubbetLineSetter.h"

#include <algorithm>
#include <cmath>

#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/toolkit/Sprite.h"

using JC = WX_DefType::JUBBET_COLOR;

void WX_Jubbet_Line::SetLineColor(JC jubbetColor) {
  static constexpr const char* kNames[] = {"RedLine",  "YellowLine", "OrangeLine", "GreenLine",
                                           "PurpleLine", "BlueLine", "BlackLine"};
  // Colours 1 to 7 index the table from 0, so value 3 takes kNames[2], "OrangeLine".
  int c = static_cast<int>(jubbetColor);
  if (c < 1 || c > 7 || !mSprite) return;
  mSprite->SetSprite(kNames[c - 1]);
}

void WX_Jubbet_Line::SetLineColorRainbow() {
  if (mSprite) mSprite->SetSprite("RainbowLine");
}

void WX_JubbetLineSetter::ConnectLine(int startPosX, int startPosY, int endPosX, int endPosY, JC jubbetColor) {
  engine::GameObject* go = engine::Pool::Spawn("Jubbet_Line", JubbetLineCanvas);
  if (!go) return;
  if (auto* line = go->GetComponent<WX_Jubbet_Line>()) {
    // The end cell's type wins over the colour passed in, so a segment leading into a rainbow
    // piece gets the rainbow sprite.
    if (WX_GamePlayDatas::IsValidJubbetTilePos(endPosX, endPosY) &&
        WX_GamePlayDatas::JubbetTile[endPosX][endPosY].JubbetType() == WX_DefType::JUBBET_TYPE::RAINBOW)
      line->SetLineColorRainbow();
    else
      line->SetLineColor(jubbetColor);
  }
  go->SetParent(JubbetLineCanvas, false);
  // A pooled segment may keep its last transform, so scale, position and rotation are set anew.
  go->SetLocalScale({1, 1, 1});
  engine::Vec3 a = WX_Utils::GetPos(startPosX, startPosY);
  engine::Vec3 b = WX_Utils::GetPos(endPosX, endPosY);
  // This is the midpoint in either direction: x from 30 to 10 gives 10 + 20 * 0.5 = 20.
  go->SetLocalPosition({std::min(a.x, b.x) + std::abs(a.x - b.x) * 0.5f,
                        std::min(a.y, b.y) + std::abs(a.y - b.y) * 0.5f, a.z});
  int dx = endPosX - startPosX, dy = endPosY - startPosY;
  // The angle does not depend on the drawing direction: steps (1, 1) and (-1, -1) both give -45.
  if (dx == 0 && (dy == 1 || dy == -1)) go->SetLocalRotationZ(0);
  else if ((dx == 1 || dx == -1) && dy == 0) go->SetLocalRotationZ(90);
  else if ((dx == 1 && dy == 1) || (dx == -1 && dy == -1)) go->SetLocalRotationZ(-45);
  else if ((dx == -1 && dy == 1) || (dx == 1 && dy == -1)) go->SetLocalRotationZ(45);
  ConnectLineList.push_back(go);
}

void WX_JubbetLineSetter::AfterRemoveLine(int pos) {
  if (pos < 0) pos = 0;
  // Erasing shifts the rest down, so pos stays fixed: with 4 segments and pos 2, the third and
  // fourth go. A pos past the end removes nothing.
  while (pos < static_cast<int>(ConnectLineList.size())) {
    engine::Pool::Despawn(ConnectLineList[static_cast<std::size_t>(pos)]);
    ConnectLineList.erase(ConnectLineList.begin() + pos);
  }
}

void WX_JubbetLineSetter::RemoveLine() {
  for (engine::GameObject* go : ConnectLineList) engine::Pool::Despawn(go);
  ConnectLineList.clear();
}

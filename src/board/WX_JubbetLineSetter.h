#pragma once
// The segments between consecutive pieces of the line being drawn: one
// pooled segment per joined pair, in line order.
#include <vector>

#include "board/WX_DefType.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class WX_Jubbet_Line : public engine::Component {
 public:
  engine::Sprite* mSprite = nullptr;
  // A line colour sets its sprite; any other colour leaves it.
  void SetLineColor(WX_DefType::JUBBET_COLOR jubbetColor);
  void SetLineColorRainbow();
};

class WX_JubbetLineSetter : public engine::Component {
 public:
  engine::GameObject* JubbetLineCanvas = nullptr;
  // Segment i joins piece i and piece i + 1 of the line.
  std::vector<engine::GameObject*> ConnectLineList;

  void Managed_Start() { ConnectLineList.clear(); }
  // jubbetColor is the colour of the piece at the end cell.
  void ConnectLine(int startPosX, int startPosY, int endPosX, int endPosY, WX_DefType::JUBBET_COLOR jubbetColor);
  void AfterRemoveLine(int pos);
  void RemoveLine();
};

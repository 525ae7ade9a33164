#pragma once
// Ice-cream exits: the usable cells of the lowest row that has any, marked
// on the board at the stage start; an ice cream standing on one after a
// gravity step leaves the board, flies to its goal counter and counts.

namespace engine {
class GameObject;
}
class WX_ObstacleStage;
class WX_CreatureClearing;

class WX_GamePlay_BringDownManager {
 public:
  // The exit marks sit this far below their cell's centre.
  static constexpr float kMarkDrop = 42;

  // The layer (board coordinates) of the exit marks.
  engine::GameObject* BringDownPointCanvas = nullptr;
  WX_ObstacleStage* mStage = nullptr;
  WX_CreatureClearing* mClearing = nullptr;

  virtual ~WX_GamePlay_BringDownManager() = default;

  // The marks of the last stage go.
  void Managed_Start();
  // The lowest row with a cell that can hold a piece marks its cells.
  void SetBrinDownPoint();
  // Delivers the ice cream on an exit cell.
  virtual void CheckBringDownPoint(int posX, int posY);
};

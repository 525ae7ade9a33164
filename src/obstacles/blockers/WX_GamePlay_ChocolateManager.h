#pragma once
// The chocolate layer under the pieces: one to three layers a cell, one off
// a hit, the picture following the level. When a cell's last layer goes the
// goal counts the chocolate cells again.
#include "platform/core/time/Routine.h"

namespace engine {
class GameObject;
}
class WX_ObstacleStage;

class WX_GamePlay_ChocolateManager {
 public:
  static constexpr float kBreakSeconds = 0.4f;

  // Parent of the chocolate objects and their break effects.
  engine::GameObject* ChocolateCanvas = nullptr;
  WX_ObstacleStage* mStage = nullptr;

  virtual ~WX_GamePlay_ChocolateManager() = default;

  // One hit at `level`: 3 and 2 take one layer off only when the cell is at
  // that level; 1 takes every layer left (the hammer, the last layer).
  virtual void DestroyChocolateTiles(int x, int y, int level);

  // Places a chocolate object of level 1 to 3 under the cell and records it
  // on the under-layer; any other level does nothing.
  void SetChocolateTiles(int x, int y, int type);

 private:
  // The break over the cell; the cell's object goes and, for a layer left,
  // the object of the level below takes its place.
  void PlayExplosionEffect(int x, int y, int levelLeft);
};

#pragma once
// A bomb's explosion as a timed routine: the bomb goes at once, its eight
// neighbours in the view 0.2 s later, and bombs among them explode in turn.
// The last bomb of a chain completes the chain's score and starts a settle.
#include "platform/core/Component.h"
#include "platform/core/time/Routine.h"

namespace blockpuzzle {

struct BlockBoardParts;

class BombManager : public engine::Component {
 public:
  BlockBoardParts* mParts = nullptr;
  // Routines that have begun and not yet blasted their neighbours.
  int bombCount = 0;

  void ExcuteBomb(int posX, int posY);
  engine::Routine ExcuteBomb_Coroutine(int posX, int posY);

  static constexpr float kWaveSeconds = 0.2f;
};

}  // namespace blockpuzzle

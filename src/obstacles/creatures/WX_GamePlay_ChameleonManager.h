#pragma once
// Chameleons: at the end of every ordinary turn each chameleon on the board
// takes a new colour from the stage's pool (it may draw its old one).
#include "platform/core/time/Routine.h"

class WX_GameJubbetSetter;
class WX_CreatureClearing;

class WX_GamePlay_ChameleonManager {
 public:
  WX_GameJubbetSetter* mWX_GameJubbetSetter = nullptr;
  WX_CreatureClearing* mClearing = nullptr;

  virtual ~WX_GamePlay_ChameleonManager() = default;

  // Every chameleon recoloured, with the fog and the hat's turn; the count
  // of chameleons becomes the number changed. Returns that number.
  int ChangeColours();
  // The chameleons' turn: the change, then one frame.
  virtual engine::Routine ChangeChameleonJubbet();
};

#pragma once
// The one data move of a piece between two cells (falls, slides, warps,
// ghost moves), and the rotators: each turns the ring of its eight
// neighbours one step clockwise once a turn; whatever stands on the ring
// moves on with a short slide, only holes stay.
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "platform/core/time/Routine.h"

class WX_RotatorManager {
 public:
  static constexpr float kSlide = 0.2f;
  static constexpr float kPhaseWait = 0.5f;

  using Data_RotationPos = Data_JubbetPos;

  static void ChangeJubbetData(int srcPosX, int srcPosY, int dstPosX, int dstPosY);
  // The rotators' turn, one after the other in board order; the turn waits
  // for it.
  engine::Routine MoveEffect_Rotator();

  // Ring place 0 to 7 of the rotator at (x, y), clockwise from the top left;
  // any other index gives (0, 0).
  static Data_RotationPos GetNextPos(int index, int posX, int posY);
  // The ring places that take part, in ring order: inside the grid and not
  // a hole. A rotator on the board's edge turns the part of its ring that
  // lies on the board.
  static std::vector<Data_RotationPos> Ring(int posX, int posY);
  // Turns the ring's contents one place on: data at once, slides started.
  static void Rotate(int posX, int posY);
  // A rotator whose ring would leave the grid; a stage holding one is not
  // played.
  static bool StandsOnEdge(int posX, int posY);
};

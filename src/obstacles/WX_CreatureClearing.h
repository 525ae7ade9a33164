#pragma once
// What the board creatures and blockers need of the clearing engine above
// them: clears of their own that end with the turn's hand-back, the start
// points, the reset of one cell, points with their label, the beams and the
// one-shot effects. The stage scene
// implements it and hands it to the creature managers; tests hand over a
// recording fake.
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"

class WX_CreatureClearing {
 public:
  using Cells = std::vector<WX_Data_Jubbet*>;
  enum class Effect { Bacteria, Mold, Ice, Blizzard, Fog, IceBreak, PumpkinFire, TimeJubbetBomb };

  virtual ~WX_CreatureClearing() = default;

  // The cells are cleared like a committed line (scored, their lines fire);
  // the run ends with the turn's hand-back.
  virtual void Destroy_Jubbets(Cells cells) = 0;
  // The cannon's entry: every magic piece becomes a start point and the
  // cells are cleared without a pause between them.
  virtual void Destroy_ForCannon(Cells cells) = 0;
  // Every magic piece on the board becomes a start point.
  virtual void SetStartPoint() = 0;
  // The cell is emptied and its piece goes back to the pool.
  virtual void ResetJubbetData(int x, int y) = 0;
  // 200 points times the double-point factor, with their label over the
  // cell; the points added.
  virtual int AddScore200_Jubbet(int x, int y) = 0;
  // The time-piece rule of a struck cell.
  virtual void CheckTimeJubbet(int x, int y) = 0;
  // A beam's look and sound, from the cell to the board's edge.
  virtual void ShootBeam(int x, int y, WX_DefType::CANNON_SHOOT_TYPE direction) = 0;
  virtual void PlayExplosion(int x, int y, WX_DefType::JUBBET_COLOR colour) = 0;
  virtual void PlayEffect(Effect effect, int x, int y) = 0;
};

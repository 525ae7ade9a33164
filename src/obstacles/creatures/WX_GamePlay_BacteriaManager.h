#pragma once
// Bacteria: at the end of a turn in which none was cleared, one bacterium
// infects a plain piece beside it. The spread flag is cleared by the
// clearing engine when it clears a bacterium and by the dish when it breeds.
#include <optional>

#include "board/WX_Data_Jubbet.h"
#include "platform/core/time/Routine.h"

class WX_GameJubbetSetter;

class WX_GamePlay_BacteriaManager {
 public:
  // False once a bacterium was cleared this turn: then none spreads.
  static inline bool IsChange = true;
  static void Reset() { IsChange = true; }

  // A bacterium spread in this turn's bacteria phase.
  bool IsInfect = false;
  WX_GameJubbetSetter* mWX_GameJubbetSetter = nullptr;

  virtual ~WX_GamePlay_BacteriaManager() = default;

  // The cell one bacterium spreads to: a random bacterium tries its four
  // sides in random order for a plain piece; the next bacterium when it has
  // none. Nothing when no bacterium has a plain piece beside it.
  static std::optional<Data_JubbetPos> PickSpread();
  // The cell becomes a bacterium: no stripe, no colour, fixed, untouchable.
  void InfectJubbet(int posX, int posY);
  // The bacteria's turn: one frame, then at most one spread.
  virtual engine::Routine CheckEffectBacteria();
};

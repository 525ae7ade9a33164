#pragma once
// Bacteria dishes: when no bacterium spread in a turn (or none is left), a
// dish breeds one onto a plain piece beside it.
#include <optional>
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "platform/core/time/Routine.h"

class WX_GamePlay_BacteriaManager;

class WX_GamePlay_BacteriaFactory {
 public:
  // Tries of a random dish before the dish phase gives up.
  static constexpr int kTries = 51;

  WX_GamePlay_BacteriaManager* mWX_GamePlay_BacteriaManager = nullptr;
  // The dishes found by the last scan, and the plain pieces beside the dish
  // of the last try (positions only).
  std::vector<Data_JubbetPos> bacteriaFactoryPos;
  std::vector<Data_JubbetPos> targetPos;

  virtual ~WX_GamePlay_BacteriaFactory() = default;

  // Whether a dish breeds this turn: spreading is still allowed, and no
  // bacterium is on the board or none spread in this turn.
  bool ShouldBreed();
  // The plain piece a dish breeds onto, chosen as the dish phase does;
  // nothing after the tries.
  std::optional<Data_JubbetPos> PickBreed(Data_JubbetPos* dish = nullptr);
  // The dishes' turn; ends one frame after the breeding.
  virtual engine::Routine CheckBacteriaFactory();
};

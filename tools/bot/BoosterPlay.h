#pragma once
// The bot's use of the in-game boosters: the hammer, the wand and the swap,
// each pressed on its button and aimed by taps on the board as a player
// would, one after another. Each use must spend one, start its turn and end
// it within the limit with the board full, settled and open for input.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace bot {

struct BoosterDriver {
  std::function<void()> step;                          // one frame
  std::function<void(const std::string&)> problem;     // a broken expectation
  std::function<void(const std::string&)> note;        // an oddity
  std::function<engine::Vec2(int x, int y)> cellPoint;  // a cell in design space
  std::function<bool()> inputOpen;                     // the board takes a line
  std::function<bool()> ended;                         // cleared or failed
  double turnLimitSeconds = 30;
};

class StageDriver;
// The driver's hands for the boosters.
BoosterDriver DriverFor(StageDriver& d, double turnLimitSeconds);

// Uses each booster once while the stage goes on; the number used. With
// unlock the player's level is raised to every booster's unlock level and a
// booster with none left gets one; without, a locked or used-up booster is
// passed over.
int UseEachBooster(const BoosterDriver& d, bool unlock = true);

}  // namespace bot

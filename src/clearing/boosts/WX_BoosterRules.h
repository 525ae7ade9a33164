#pragma once
// The rules of the in-game boosters as plain functions over the board grid:
// when a button may be pressed, which taps each booster takes, the wand's
// cells, the swap's exchange of two cell records, and what a button shows.
// The buttons only sequence these in time.
#include <functional>
#include <vector>

#include "board/WX_Data_Jubbet.h"

enum class WX_Booster { Hammer, Wand, Swap };

namespace WX_BoosterRules {

// Item id of the game data and of the item-use request.
const char* ItemId(WX_Booster b);

// What the press guards look at.
struct PressState {
  bool otherTargeting = false;  // another booster waits for its tap
  bool allowUseItem = true;     // no turn is resolving
  bool parade = false;          // the end-of-stage parade runs
  bool drawingLine = false;     // the line being drawn holds a piece
  bool wandBusy = false;        // the wand's own tap is under way (AllowItemTouch)
  bool boosterTurn = false;     // a booster turn resolves (IsItemUseForActiveItem)
};
// Whether a press of the button gets past its guards.
bool MayPress(WX_Booster b, const PressState& s);

// The hammer strikes anything but a candy dish and an ice cream.
bool HammerTakes(const WX_Data_Jubbet& cell);
// The wand takes plain, chameleon, butterfly, time and web-covered pieces.
bool WandTakes(const WX_Data_Jubbet& cell);
// The swap moves only movable pieces.
bool SwapTakes(const WX_Data_Jubbet& cell);

// Every cell of the colour, spiders left out, in board-scan order (x outer,
// y inner), each marked to clear normally. onAppend sees the list after
// each cell is added (the magic balls are earned on the way).
std::vector<WX_Data_Jubbet*> WandCells(WX_DefType::JUBBET_COLOR color,
                                       const std::function<void(const std::vector<WX_Data_Jubbet*>&)>& onAppend = {});

// The two cell records trade places with all their fields; each then carries
// its new position, and so does its piece view. The under-layer stays.
void SwapCells(int sx, int sy, int ex, int ey);

// What a booster button shows for the player's level and count.
struct ButtonView {
  bool locked = false;
  bool showCount = false;  // the count badge
  bool showPlus = false;   // the plus badge
  int count = 0;
};
ButtonView ViewFor(int level, int unlockLevel, int count);

}  // namespace WX_BoosterRules

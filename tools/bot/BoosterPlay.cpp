/*
 * Plays the boosters through the same input a player gives, feeding pointer events and stepping
 * frames, then checks the outcome. Each use goes from the button to one or two board cells, then
 * waits until the board takes input again, and ends with a look at the item count, the booster
 * flags and the settled board. Everything it needs from the run comes through the callbacks of
 * BoosterDriver, while the board, the player data and the game are shared singletons or statics.
 * Raising the level and filling up items must come before the first press.
 */
#include "BoosterPlay.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "BoardCheck.h"
#include "StageDriver.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/records/RecordValue.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/input/Input.h"
#include "protocol/GuestAnswers.h"
#include "stage/boosters/WX_BT_Itm_Booster.h"
#include "stage/WX_GamePlay.h"
#include "stage/boosters/WX_StageBoosters.h"

namespace bot {
namespace {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
// Waiting is counted in frames, not by the clock: a limit of 30 s is about 1800 steps.
constexpr double kStepSeconds = 1.0 / 60.0;

const char* Name(WX_Booster b) {
  return b == WX_Booster::Hammer ? "hammer" : b == WX_Booster::Wand ? "wand" : "swap";
}

// Press and release each get a frame of their own, so the game sees them one after the other.
void Tap(const BoosterDriver& d, engine::Vec2 p) {
  engine::Input::Feed({engine::InputEvent::Type::PointerDown, p, {}});
  d.step();
  engine::Input::Feed({engine::InputEvent::Type::PointerUp, p, {}});
  d.step();
}

// Plain pieces from the board's middle outwards: the first is the target,
// the swap takes the first of another colour as its second.
std::vector<Data_JubbetPos> Targets() {
  std::vector<Data_JubbetPos> cells;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y)
      if (D::JubbetTile[x][y].JubbetType() == JT::NORMAL && D::JubbetTile[x][y].AllowMove) cells.push_back({x, y});
  // Sorted by column plus row distance from cell (3, 4). The sort is stable, so ties stay in
  // column order: (2, 4) comes before (3, 3), and the same board gives the same targets.
  std::stable_sort(cells.begin(), cells.end(), [](const Data_JubbetPos& a, const Data_JubbetPos& b) {
    return std::abs(a.PosX - 3) + std::abs(a.PosY - 4) < std::abs(b.PosX - 3) + std::abs(b.PosY - 4);
  });
  return cells;
}

// The player's level raised to every booster's unlock level, so all three
// can be pressed on any stage.
void Unlock(WX_StageBoosters& boosters) {
  // The level only ever goes up, to the highest unlock level found. It is settled for all three
  // before any button checks its view, and an item is given only where none is left.
  auto& user = UserDataManager::Instance();
  for (WX_Booster b : {WX_Booster::Hammer, WX_Booster::Wand, WX_Booster::Swap})
    if (const WX_ITEM* item = ProtocolTree::FindItem(GamePlayDatasLink::Tree(), WX_BoosterRules::ItemId(b)))
      user.SetGameLevel(std::max(user.GameLevel(), ParseLenient(item->unlock_level)));
  for (WX_Booster b : {WX_Booster::Hammer, WX_Booster::Wand, WX_Booster::Swap})
    if (WX_BT_Itm_Booster* button = boosters.Button(b)) {
      if (user.InGameItemCount(button->ItemId()) <= 0) user.IncInGameItemCount(button->ItemId(), 1);
      button->CheckItemView();
    }
}

// True when the booster counts as used. False covers a press that started nothing, a lack of
// targets and a turn that ran out of time.
bool UseOne(const BoosterDriver& d, WX_GamePlay& game, WX_Booster b) {
  WX_StageBoosters& boosters = *game.mBoosters;
  WX_BT_Itm_Booster* button = boosters.Button(b);
  WX_Jubbet_Mover* mover = game.mBoard->mMover;
  const std::string what = Name(b);
  // Read before the first tap, to be compared once the aiming taps are done.
  const int before = UserDataManager::Instance().InGameItemCount(button->ItemId());
  Tap(d, engine::Camera::Main()->WorldToDesign(button->gameObject()->TransformPoint({0, 0, 0})));
  if (!button->isActive) {
    d.problem("pressing the " + what + " button did not start its targeting");
    return false;
  }
  const auto cells = Targets();
  // With no cells the search never calls its test, so cells[0] is not read before the check for an
  // empty list below.
  auto other = std::find_if(cells.begin(), cells.end(), [&](const Data_JubbetPos& c) {
    return D::JubbetTile[c.PosX][c.PosY].JubbetColor != D::JubbetTile[cells[0].PosX][cells[0].PosY].JubbetColor;
  });
  if (cells.empty() || (b == WX_Booster::Swap && other == cells.end())) {
    d.note("no plain piece to aim the " + what + " at; left unused");
    Tap(d, engine::Camera::Main()->WorldToDesign(button->gameObject()->TransformPoint({0, 0, 0})));
    return false;
  }
  Tap(d, d.cellPoint(cells[0].PosX, cells[0].PosY));
  // The swap needs a second cell, and one of another colour than the first.
  if (b == WX_Booster::Swap) Tap(d, d.cellPoint(other->PosX, other->PosY));
  if (UserDataManager::Instance().InGameItemCount(button->ItemId()) != before - 1)
    d.problem("the " + what + " use did not spend one");
  double waited = 0;
  // Open input alone is not enough, as the button may still be busy; both must agree unless the
  // stage ends first.
  while (!(d.inputOpen() && !button->IsBusy()) && !d.ended()) {
    if (waited > d.turnLimitSeconds) {
      d.problem("the " + what + " turn did not end within " + std::to_string(static_cast<int>(d.turnLimitSeconds)) +
                " s");
      return false;
    }
    d.step();
    waited += kStepSeconds;
  }
  // A use that ends the stage still counts, but the checks below expect a board ready for another
  // turn and are skipped.
  if (d.ended()) return true;
  if (mover->IsItemUseForActiveItem) d.problem("the " + what + " turn left the booster-turn flag set");
  if (button->isActive) d.problem("the " + what + " is still targeting after its turn");
  for (const std::string& p : BoardCheck::Unsettled(game.mBoard->mChecker)) d.problem("after the " + what + ": " + p);
  return true;
}

}  // namespace

// The callbacks hold the stage driver by reference, so it must outlive the returned BoosterDriver.
BoosterDriver DriverFor(StageDriver& d, double turnLimitSeconds) {
  BoosterDriver b;
  b.step = [&d] { d.Step(); };
  b.problem = [&d](const std::string& p) { d.Problem(p); };
  b.note = [&d](const std::string& n) { d.Note(n); };
  b.cellPoint = [&d](int x, int y) { return d.CellPoint(x, y); };
  b.inputOpen = [&d] { return d.InputOpen(); };
  b.ended = [&d] { return d.Ended(); };
  b.turnLimitSeconds = turnLimitSeconds;
  return b;
}

int UseEachBooster(const BoosterDriver& d, bool unlock) {
  WX_GamePlay* game = WX_GamePlay::Instance();
  if (!game || !game->mBoosters) {
    d.problem("the stage has no booster buttons");
    return 0;
  }
  if (unlock) Unlock(*game->mBoosters);
  int used = 0;
  for (WX_Booster b : {WX_Booster::Hammer, WX_Booster::Wand, WX_Booster::Swap}) {
    // An earlier booster may have cleared or failed the stage, so this is asked before each one.
    if (d.ended()) break;
    WX_BT_Itm_Booster* button = game->mBoosters->Button(b);
    if (!button->isEnable || UserDataManager::Instance().InGameItemCount(button->ItemId()) <= 0) continue;
    if (UseOne(d, *game, b)) ++used;
  }
  return used;
}

}  // namespace bot

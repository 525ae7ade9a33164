// The session in the list lobby (--lobby): the daily bonus as it comes, the
// panel each visit comes back to, the grid dragged to the next level's
// cell, its stage panel with a lobby boost now and then, and Play.
#include <algorithm>
#include <cmath>
#include <string>

#include "SessionPlayer.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_GamePlayDatas.h"
#include "clearing/boosts/BoostManager.h"
#include "clearing/boosts/ButtonBoostItem.h"
#include "clearing/boosts/Popup_BoostItem.h"
#include "economy/lobby/Popup_NewDailyBonus.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "platform/services/AdStandIn.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "worldmap/lobby/LobbyPanels.h"
#include "worldmap/lobby/MapDataManager.h"
#include "worldmap/lobby/MapScrollerController.h"
#include "worldmap/lobby/UIManager.h"
#include "worldmap/lobby/WX_LobbyScene.h"

namespace bot {

using D = WX_GamePlayDatas;

namespace {

// Long enough for a popup to finish its slide before Shown is asked; the waits below pass a
// condition that is never true, so they run for their full time.
constexpr double kPanelSeconds = 0.4;  // a lobby popup slides in

// A lobby popup on screen with its content in place.
bool Shown(const engine::GameObject* popup) {
  // Null is accepted, so callers can hand over a panel they did not find; it counts as not shown.
  if (!popup || !popup->activeInHierarchy()) return false;
  const engine::GameObject* content = popup->FindChild("Content");
  // Active alone is not enough: while the content is still sliding its x is a unit or more from 0,
  // and a tap could miss the buttons. A popup without a "Content" child never counts as shown.
  return content && std::abs(content->localPosition().x) < 1;
}

int Coins() { return UserDataManager::Instance().Coin(); }

// Whole UTC days; the integer division drops the time of day, so two moments compare equal exactly
// when they share a date.
int Today() { return static_cast<int>(WX_DateTime::UtcNow().Ticks / WX_DateTime::kTicksPerDay); }

// The grid's cell of the level while its row is in the list.
MapRowCellView* CellOf(int level) {
  // Objects that are switched off are passed over, since the search alone does not prove that a
  // cell is on screen.
  for (auto* cell : engine::GameObject::FindObjectsOfType<MapRowCellView>())
    if (cell->Level == level && cell->gameObject()->activeInHierarchy()) return cell;
  // ScrollToCell takes null as the sign to search by direction instead of by distance.
  return nullptr;
}

// Where a cell is in design space.
float DesignY(engine::GameObject* go) { return engine::Camera::Main()->WorldToDesign(go->position()).y; }

// The grid's view: the cells whose middle lies in it are the ones in view.
struct View {
  // Both stay 0 when there is no lobby or grid, an empty view that holds no whole row.
  float top = 0, bottom = 0;
};

// Design y grows upward, so the top edge is the larger number. The grid object's position is taken
// as the middle of its view.
View GridView() {
  auto* lobby = WX_LobbyScene::Loaded();
  auto* grid = lobby ? lobby->grid.get() : nullptr;
  if (!grid) return {};
  const float mid = DesignY(grid->gameObject());
  const float half = grid->scroller->ViewLength() / 2;
  return {mid + half, mid - half};
}

// Takes null, so a CellOf result can go straight in. True also promises that the cell and its play
// button exist, which the tap in EnterStageFromLobby relies on.
bool InView(MapRowCellView* cell) {
  if (!cell || !cell->btnPlay.get()) return false;
  const View v = GridView();
  const float y = DesignY(cell->btnPlay->gameObject());
  // Whole rows only: a cell half out of view is dragged in first.
  const float half = MapScrollerController::RowHeight / 2;
  // A row may be cut off by up to 12 units and still count as whole. With a view from 400 down to
  // -400 and rows 200 high, the cell's middle must lie between -312 and 312.
  return y < v.top - half + 12 && y > v.bottom + half - 12;
}

// Compared letter for letter with the failed panel's text, line break included. The codes are the
// same three for which CheckLobbyResult expects that panel.
const char* Reason(int code) {
  switch (code) {
    case -1: return "You ran out of moves";
    case -2: return "No more jubbets to match";
    case -3: return "You did not remove\nthe bomb in time!";
    default: return "";
  }
}

int StarsShown(const StageStar* stars) {
  int n = 0;
  for (const auto& s : stars->arrStar) n += s.get() && s->enabled();
  return n;
}

}  // namespace

// Each pass of the loop deals with one thing and then looks at the scene afresh, because a tap, an
// ad or a popup can change what is on screen. Returns the number of the stage that really started,
// or 0 after reporting a problem.
int SessionPlayer::EnterStageFromLobby(int stage) {
  CountLives();
  bool arrived = true;
  // The limit of 60 seconds runs on the driver's clock, not on a count of passes.
  const double from = driver_->Now();
  std::string why = "nothing happened";
  while (driver_->Now() - from < 60) {
    if (WX_SceneManager::CurrentSceneName == "GamePlay") return D::GameStageNum;
    if (WatchAd()) continue;
    UIManager* ui = UIManager::FindInstance();
    if (WX_SceneManager::CurrentSceneName != Home() || !ui || !offered_) {
      driver_->Step();
      continue;
    }
    // The popups that open on entry have slid in.
    StepUntil([] { return false; }, kPanelSeconds);
    // The exchange makes only the first pass to get here count as the arrival, so a due bonus that
    // is missing is reported once per call.
    if (AtDailyBonus(std::exchange(arrived, false))) continue;
    // Must come before any scrolling or closing, while the result's panel is still as the stage
    // left it. The flag is cleared first, so each result is checked once.
    if (std::exchange(lobbyResultDue_, false)) {
      CheckLobbyResult();
      continue;
    }
    if (!scrolledAway_) {
      // Once a launch the player looks further down the grid and back.
      scrolledAway_ = true;
      CheckGridCells("on entry");
      for (int i = 0; i < 3; ++i) {
        // The finger moves up 500 units, which brings later levels into view. The way back is left
        // to ScrollToCell on a later pass.
        driver_->Drag({0, -300}, {0, 200}, 24);
        StepUntil([] { return false; }, 0.6);
      }
      CheckGridCells("dragged down the grid");
      continue;
    }
    RankAndStage* panel = ui->_rankAndStage.get();
    engine::GameObject* panelGo = panel ? panel->gameObject() : nullptr;
    if (Shown(panelGo)) {
      // A panel may be open for another level, for example level 8 after NEXT when stage 5 is
      // wanted. It is closed, and the next pass goes to the grid.
      if (panel->_selectStageNum != stage) {
        if (!driver_->Tap(ShownButton(panelGo, "BT_Close"), &why)) break;
        StepUntil([] { return false; }, kPanelSeconds);
        continue;
      }
      // Before Play, since the boosts are sold on this panel and the moves bought are checked
      // against the stage's start.
      BuyLobbyBoosts(stage);
      if (driver_->Tap(ShownButton(panelGo, "_buttonPlay"), &why)) {
        // With no life left the lives shop opens instead.
        StepUntil([] { return WX_SceneManager::CurrentSceneName == "GamePlay"; }, 2);
        if (WX_SceneManager::CurrentSceneName == "GamePlay") return D::GameStageNum;
        why = "Play of stage " + std::to_string(stage) + " did not start it";
        break;
      }
    } else if (!ScrollToCell(stage)) {
      why = "the cell of level " + std::to_string(stage) + " does not come into view";
      break;
    } else if (driver_->Tap(CellOf(stage)->btnPlay->gameObject(), &why)) {
      StepUntil([] { return false; }, kPanelSeconds);
      // Only that a panel opened is checked here; the next pass compares its stage number and
      // presses Play.
      if (!Shown(panelGo)) {
        why = "the cell of level " + std::to_string(stage) + " opened no stage panel";
        break;
      }
      continue;
    }
    // Reached when Play or the cell took no tap: one step on, then another try, with `why` keeping
    // the latest reason in case time runs out.
    driver_->Step();
  }
  Problem("the lobby never started stage " + std::to_string(stage) + ": " + why);
  return 0;
}

// True only when a bonus was collected, which sends the caller round its loop again. False covers
// no popup, one still sliding in, and one that could not be collected.
bool SessionPlayer::AtDailyBonus(bool onArrival) {
  auto* lobby = WX_LobbyScene::Loaded();
  Popup_NewDailyBonus* bonus = lobby ? lobby->dailyBonus.get() : nullptr;
  if (!bonus) return false;
  const WX_DateTime attend = UserDataManager::Instance().Attend();
  // Due when never taken or last taken on an earlier day of the game clock.
  const bool due = attend == WX_DateTime::MinValue() || attend.Ticks / WX_DateTime::kTicksPerDay < Today();
  const bool shown = Shown(bonus->gameObject());
  if (!shown) {
    // Asks activeSelf rather than Shown, so a popup that is open but still sliding in is not
    // reported as missing.
    if (onArrival && due && !bonus->gameObject()->activeSelf())
      Problem("the lobby's daily bonus is due and did not show");
    return false;
  }
  // Two records are compared: the date the game saved and the day this session last collected.
  // Either one shows a repeat.
  if (!due || bonusDay_ == Today()) {
    Problem("the lobby's daily bonus shows again on a day it was collected");
    bonusDay_ = -2;  // once
  }
  std::string why;
  const int before = Coins();
  // The first bonus of a run by the video, while videos can be had.
  engine::GameObject* video = bonusDay_ == -1 ? ShownButton(bonus->gameObject(), "BT_Double") : nullptr;
  const int want = video ? 4000 : 2000;
  if (video && driver_->Tap(video, &why)) {
    if (!WatchAd()) Problem("the daily bonus's video did not play");
    StepUntil([] { return false; }, 0.2);  // the reward comes the frame after the close
  } else if (!driver_->Tap(ShownButton(bonus->gameObject(), "BT_Collect"), &why)) {
    Problem("the daily bonus could not be collected: " + why);
    return false;
  }
  StepUntil([] { return false; }, kPanelSeconds);
  if (Coins() != before + want)
    Problem("the daily bonus gave " + std::to_string(Coins() - before) + " coins, not " + std::to_string(want));
  if (bonus->gameObject()->activeSelf()) Problem("the daily bonus stays open once collected");
  // Read again after the tap, since `attend` above holds the date from before it.
  if (UserDataManager::Instance().Attend().Ticks / WX_DateTime::kTicksPerDay != Today())
    Problem("the daily bonus did not record today as collected");
  Report("daily bonus: " + std::to_string(want) + " coins" + (video ? " after the video" : ""), print_);
  ++result_.bonuses;
  bonusDay_ = Today();
  return true;
}

// Works out from the stage's result code which one of three panels should be open, checks that the
// others are not, then presses that panel's button as a player would. What opens next is left for
// EnterStageFromLobby to play or close.
void SessionPlayer::CheckLobbyResult() {
  UIManager* ui = UIManager::FindInstance();
  engine::GameObject* stagePanel = ui->_rankAndStage->gameObject();
  engine::GameObject* success = ui->_successLevel.get();
  engine::GameObject* failed = ui->_failedLevel.get();
  const std::string what = "back in the lobby from stage " + std::to_string(lastStage_) + ", ";
  // With code -2 the failed panel must show and the other two must not; with a code outside these
  // cases none of the three may show.
  engine::GameObject* want = lastCode_ == 1                       ? success
                             : lastCode_ == 3                     ? stagePanel
                             : lastCode_ <= -1 && lastCode_ >= -3 ? failed
                                                                  : nullptr;
  for (engine::GameObject* p : {stagePanel, success, failed})
    if (Shown(p) != (p == want))
      Problem(what + "result " + std::to_string(lastCode_) + ": the panel " + p->name() +
              (Shown(p) ? " shows" : " does not show"));
  // A missing panel has been reported by now, and its buttons could not be tapped.
  if (!want || !Shown(want)) return;
  std::string why;
  if (want == success) {
    auto* s = success->GetComponent<LevelSuccess>();
    if (s->_textLevel->text() != std::to_string(lastStage_) || s->_textScore->text() != lastScore_ ||
        StarsShown(s->_stageStar.get()) != WX_PreferenceManager::GetStarCount(lastStage_))
      Problem(what + "the success panel shows level " + s->_textLevel->text() + ", score " + s->_textScore->text() +
              " and " + std::to_string(StarsShown(s->_stageStar.get())) + " stars, not level " +
              std::to_string(lastStage_) + ", score " + lastScore_ + " and the stars kept");
    if (!driver_->Tap(ShownButton(success, "_buttonOK"), &why)) Problem(what + "NEXT took no tap: " + why);
    StepUntil([] { return false; }, kPanelSeconds);
    // NEXT goes on to the next level's stage panel while it can be played.
    const bool next = UserDataManager::Instance().PossiblePlayLevel(lastStage_ + 1);
    if (Shown(stagePanel) != next || (next && ui->_rankAndStage->_selectStageNum != lastStage_ + 1))
      Problem(what + "NEXT " + (Shown(stagePanel) ? "opened the stage panel of level " +
                                                         std::to_string(ui->_rankAndStage->_selectStageNum)
                                                   : std::string("opened no stage panel")));
  } else if (want == failed) {
    auto* f = failed->GetComponent<LevelFailed>();
    if (f->_textLevel->text() != std::to_string(lastStage_) || f->_textDesc->text() != Reason(lastCode_))
      Problem(what + "the failed panel shows level " + f->_textLevel->text() + " and \"" + f->_textDesc->text() +
              "\"");
    if (f->_missionCondition->Items().empty()) Problem(what + "the failed panel has no mission lines");
    if (!driver_->Tap(ShownButton(failed, "_buttonPlay"), &why)) Problem(what + "TRY AGAIN took no tap: " + why);
    StepUntil([] { return false; }, kPanelSeconds);
    if (!Shown(stagePanel) || ui->_rankAndStage->_selectStageNum != lastStage_)
      Problem(what + "TRY AGAIN did not offer the stage again");
  } else if (ui->_rankAndStage->_selectStageNum != lastStage_) {
    // A retry opens the stage panel directly, so there is nothing to tap here, only its number to
    // check.
    Problem(what + "the retry's stage panel is for level " + std::to_string(ui->_rankAndStage->_selectStageNum));
  }
}

// Drags the grid until the level's whole row is in view, measuring anew after each drag, so a drag
// that falls short or overshoots is corrected by the next. Gives up after 16.
bool SessionPlayer::ScrollToCell(int level) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    // Looked up on each attempt, as a drag can bring the row into the list or take it out.
    MapRowCellView* cell = CellOf(level);
    if (InView(cell)) {
      CheckGridCells("at level " + std::to_string(level));
      return true;
    }
    const View v = GridView();
    float dy = 0;
    if (cell) {
      // The way from the cell to the middle of the view; positive means the cell lies below it and
      // the finger must move up.
      dy = (v.top + v.bottom) / 2 - DesignY(cell->btnPlay->gameObject());
    } else {
      // Not in the list: its row lies beyond the levels shown.
      int shownMax = 0;
      for (auto* c : engine::GameObject::FindObjectsOfType<MapRowCellView>())
        if (c->gameObject()->activeInHierarchy()) shownMax = std::max(shownMax, c->Level);
      // With levels up to 24 in the list, level 40 gives a drag up and level 3 a drag down. With
      // no cell at all shownMax stays 0 and the drag goes up.
      dy = level > shownMax ? 450.0f : -450.0f;
    }
    dy = std::clamp(dy, -450.0f, 450.0f);
    // Starts 80 units inside the edge the finger moves away from, to leave room for the drag. In a
    // view from 400 to -400, a dy of 450 runs from -320 to 130.
    const float y0 = dy > 0 ? v.bottom + 80 : v.top - 80;
    driver_->Drag({0, y0}, {0, y0 + dy}, 24);
    StepUntil([] { return false; }, 0.6);
  }
  return false;
}

// Only reads the cells, so it can be called at any scroll position; `when` just tells the reports
// apart.
void SessionPlayer::CheckGridCells(const std::string& when) {
  const int reached = UserDataManager::Instance().MaxGameLevel();
  const int levels = MapDataManager::Instance()->MaxLevel();
  int seen = 0;
  for (auto* cell : engine::GameObject::FindObjectsOfType<MapRowCellView>()) {
    // Rows partly out of view are left out, and so are cells whose number is no level of the map.
    if (!InView(cell) || cell->Level < 1 || cell->Level > levels) continue;
    ++seen;
    // The place repeats every four levels: level 6 gives (6 - 1) % 4 + 1 = 2 and belongs in
    // "Cell_2".
    const int level = cell->Level;
    const std::string at = "the lobby's grid " + when + ": the cell of level " + std::to_string(level);
    // Rows hold levels 4k+1 to 4k+4, left to right.
    if (cell->gameObject()->name() != "Cell_" + std::to_string((level - 1) % 4 + 1))
      Problem(at + " sits in the place " + cell->gameObject()->name());
    if (cell->textLevel->text() != std::to_string(level)) Problem(at + " reads " + cell->textLevel->text());
    // The highest level reached is itself open: with 12 reached, 12 shows no lock and 13 does.
    const bool locked = level > reached;
    if (cell->imgLock->activeSelf() != locked) Problem(at + (locked ? " shows no lock" : " shows a lock"));
    const int stars = locked ? 0 : WX_PreferenceManager::GetStarCount(level);
    // The three objects are alternatives, not a row to fill: with two stars kept only the second
    // is active, with none no object is.
    for (int n = 1; n <= 3; ++n)
      if (cell->arrGoStar[n - 1]->activeSelf() != (n == stars))
        Problem(at + " does not show the " + std::to_string(stars) + " stars kept");
  }
  // Without this a grid with nothing in view would pass, as the loop would have checked nothing.
  if (seen == 0) Problem("the lobby's grid " + when + " shows no whole cell");
}

// Buys at most one boost per call: the moves for coins first, the double points by video on a
// later call. Each is tried once, as its flag is set before the attempt, so a failure is not
// repeated on every visit.
void SessionPlayer::BuyLobbyBoosts(int stage) {
  auto* lobby = WX_LobbyScene::Loaded();
  if (!lobby) return;
  auto& boosts = lobby->boosts;
  std::string why;
  // Opens boost i's popup and taps the named button in it. True means that both taps were taken,
  // not that the purchase went through; the caller checks that.
  auto buy = [&](int i, const char* button) {
    engine::GameObject* item = boosts.buttons[i]->gameObject();
    engine::GameObject* popup = boosts.popups[i]->gameObject();
    if (!driver_->Tap(item, &why)) {
      Problem("stage panel of level " + std::to_string(stage) + ": the boost " + item->name() + " took no tap: " + why);
      return false;
    }
    StepUntil([] { return false; }, kPanelSeconds);
    if (!Shown(popup)) {
      Problem("the boost " + item->name() + " opened no purchase popup");
      return false;
    }
    if (!driver_->Tap(ShownButton(popup, button), &why)) {
      Problem("the boost popup's " + std::string(button) + " took no tap: " + why);
      return false;
    }
    return true;
  };
  // Read before any tap, as the measure for both purchases: one must take exactly 3,000, the other
  // nothing.
  const int coins = Coins();
  if (!boughtByCoins_ && coins >= 3000) {
    // +5 moves for coins: the price taken, the button marked, the popup gone.
    boughtByCoins_ = true;
    if (!buy(1, "BT_Coin")) return;
    StepUntil([] { return false; }, kPanelSeconds);
    if (Coins() != coins - 3000) Problem("the +5 moves boost cost " + std::to_string(coins - Coins()) + " coins");
    if (!boosts.buttons[1]->_goBought->activeSelf()) Problem("the +5 moves boost bought does not show so");
    if (boosts.popups[1]->gameObject()->activeSelf()) Problem("the +5 moves boost's popup stays open once bought");
    // Kept for CheckLobbyBoosts, which adds it to the stage's own moves.
    movesBought_ = 5;
    ++result_.lobbyBoosts;
    Report("stage panel of level " + std::to_string(stage) + ": +5 moves bought for 3,000 coins", print_);
  } else if (boughtByCoins_ && !boughtByVideo_ && engine::AdStandIn::IsLoaded(engine::AdStandIn::Kind::Reward)) {
    // Double points by a video: no coins taken.
    boughtByVideo_ = true;
    if (!buy(2, "BT_Ads")) return;
    if (!WatchAd()) Problem("the double points boost's video did not play");
    StepUntil([] { return false; }, kPanelSeconds);
    if (Coins() != coins) Problem("the double points boost by video took coins");
    if (!BoostManager::Instance().GetState(eBoost::Multiplier))
      Problem("the double points boost is not bought after its video");
    ++result_.lobbyBoosts;
    Report("stage panel of level " + std::to_string(stage) + ": double points bought by a video", print_);
  }
}

// Compares the moves left with the stage's full count, so it has to run before the first move is
// made.
void SessionPlayer::CheckLobbyBoosts(int stage) {
  // Cleared before the early return below, so bought moves are never counted towards a later
  // stage.
  const int bought = std::exchange(movesBought_, 0);
  WX_GamePlay* play = WX_GamePlay::Instance();
  const WX_GAME* record = MapDataManager::Instance()->GetMapData(stage);
  if (!play || !record || !play->mWX_GameMoveManager) return;
  // A record of "20" with 5 bought makes 25; a record without moves counts as 0.
  const int moves = std::stoi(record->moves.value_or("0")) + bought;
  if (play->mWX_GameMoveManager->GetCurrentMoves() != moves)
    Problem("stage " + std::to_string(stage) + " from the lobby starts with " +
            std::to_string(play->mWX_GameMoveManager->GetCurrentMoves()) + " moves, not " + std::to_string(moves));
}

}  // namespace bot

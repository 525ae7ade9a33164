#pragma once
// One program run played as a player would, from launch: the title, the
// map, a stage, its result, back to the map, the next stage, and so on, with
// seeded use of Retry and Quit from the in-stage settings (each lesson is
// left once midway, a step on screen), giving up on the no-more-moves slide
// and playing to lose. After every screen change it
// checks that within 30 s of game time the screen offers something to press
// or drag, that nothing of an earlier screen is left showing, that no input
// lock is held outside a turn, and that no error line was logged.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "StageDriver.h"
#include "StagePlayer.h"

namespace engine {
class GameObject;
}
class Popup_DailyBonus;
class Popup_MagicSpin;
class WX_Popup_MessageCenter;

namespace spdlog::sinks {
class sink;
}

namespace bot {

struct SessionOptions {
  int stages = 10;
  std::uint64_t seed = 1;
  // The kind of player whose lines are drawn (see Profile).
  std::string profile = "expert";
  int nodeBudget = 3000;
  int goodEnough = 0;
  int shorterPercent = 0;
  // The player's data; empty: a fresh folder, removed at the end.
  std::filesystem::path dataDir;
  // Each stage starts with the boosters the player has unlocked and owns.
  bool boosters = false;
  // The game clock's start (unset: the game's own headless start).
  std::optional<std::chrono::system_clock::time_point> clockStart;
  // At a gate whose keys are not all there: buy the missing keys with
  // jewels, or leave the game to come back when the free keys are due.
  enum class GateKeys { Buy, Wait } gateKeys = GateKeys::Buy;
  // A social profile: the session plays logged in and with its friends.
  std::filesystem::path friends;
  // The list lobby in the map's place (--scene Lobby): the stages are chosen
  // in its grid and come back to its result panels.
  bool lobby = false;
};

// What the player does on one visit of a stage.
enum class Intent { Win, Lose, Quit, Retry };

struct SessionResult {
  int played = 0, won = 0;
  int gatesOpened = 0;
  bool waitingAtGate = false;         // left the game to wait for free keys
  int interstitials = 0;              // watched to their close button
  int videos = 0;                     // rewarded videos watched for a free life
  int packsBought = 0;                // jewel packs bought through the store's confirmation
  bool mapDone = false;               // the map's last stage is won: nothing is left to play
  int bonuses = 0;                    // the lobby's daily bonus collected
  int lobbyBoosts = 0;                // lobby boosts bought, for coins or a video
  std::vector<std::string> lines;     // one per stage played, one per gate
  std::vector<std::string> problems;  // broken expectations, one line each
};

class SessionPlayer {
 public:
  explicit SessionPlayer(SessionOptions options);
  ~SessionPlayer();
  SessionPlayer(const SessionPlayer&) = delete;
  SessionPlayer& operator=(const SessionPlayer&) = delete;

  // The program's start-up, up to the map offering its play.
  bool Launch();
  // The stages of the session, each line printed as it is played.
  SessionResult Run(bool print);
  // Shuts the game down; the data folder keeps what the game saved.
  void Close();

  // The pieces a test drives one by one.
  // From the map into this stage (0: the player's frontier); the stage
  // entered, or 0.
  int EnterStageFromMap(int stage = 0);
  // The map's own steps into a stage: its entry popups, the node, Play.
  int NavigateTo(int stage);
  // The lobby's (LobbyPlay.cpp): the daily bonus, the last visit's result
  // panel, the grid dragged to the stage's cell, its stage panel, a boost
  // now and then, and Play. The stage entered, or 0.
  int EnterStageFromLobby(int stage);
  // Drags the lobby's grid until the level's cell can be tapped.
  bool ScrollToCell(int level);
  // Drags the strip until the stage's node is on screen, clear of the
  // head-up bar; false when it does not come into view.
  bool ScrollToNode(int stage);
  // Presses the way out of the popup that holds the map; false when none shows.
  bool CloseMapPopup(std::string& why);
  // Ads closed and the popups that hold the map put away, as a player would
  // before pressing something on the map.
  void ClearMapPopups();
  // One visit of the stage on screen with this intent, `atMove` the move
  // before which Quit or Retry is pressed. Its line for the report.
  std::string PlayVisit(int stage, Intent intent, int atMove);
  // Frames until `done` holds, at most `seconds` of game time.
  bool StepUntil(const std::function<bool()>& done, double seconds);
  // With no life left: buys the smallest life pack from the map's lives shop.
  bool BuyLives();
  // The gate's popup on screen: opens the gate, buys its keys or, waiting
  // for the free keys, closes it. False when the popup is not showing.
  bool AtGate(std::string& why);
  // Buys the smallest jewel pack in the jewel shop on screen, through the
  // store's confirmation.
  bool BuyJewels();
  // From the map's jewel tab: one pack asked for and cancelled, one bought.
  bool BuyOnePackFromTheMap();
  // An ad on screen: waits out its countdown and closes it. False when none plays.
  bool WatchAd();
  void Step() { driver_->Step(); }
  // Presses the button of this name shown on screen.
  bool Press(const std::string& name);

  const SessionResult& Result() const { return result_; }
  void Problem(const std::string& what);

 private:
  void Frame();
  std::string ScreenName() const;
  void OnScreenChange();
  bool Offers() const;
  void CheckLeftovers();
  std::set<std::string> StageShowing() const;
  void CheckStageStart(int stage);
  bool BackOnMap(double seconds);
  Intent Choose(int stage, int& atMove);
  engine::GameObject* ShownButton(engine::GameObject* under, const std::string& name) const;

  SessionOptions o_;
  bool ownData_ = false;
  bool launched_ = false;
  std::mt19937_64 rng_;
  StageRun run_;  // problems of the stage driver land here
  std::unique_ptr<StageDriver> driver_;
  SessionResult result_;
  std::shared_ptr<spdlog::sinks::sink> errors_;
  std::size_t errorsSeen_ = 0;
  std::string screen_;
  double screenSince_ = 0;
  bool offered_ = true;
  bool checkedLeftovers_ = true;
  std::map<int, std::set<std::string>> firstStart_;  // what a stage shows when it starts
  std::vector<Intent> cycle_;
  std::set<int> lessonsLeft_;  // lesson stages already left midway once
  // The lives before the press that starts the next visit, with the refill
  // clock then: a life that comes back in between is no fault.
  struct LivesSeen {
    int count = 0;
    std::int64_t lastFeed = 0;  // ticks of the last refill
  } livesAtEntry_;
  void CountLives();
  // The lives a refill may have brought since they were counted.
  int RefilledSinceCount() const;
  int lastCode_ = 0;      // the result code of the last visit
  bool opened_ = false;   // the last visit's board took input
  // The gate the player stands at: its keys when first seen, jewels spent.
  int gate_ = 0, gateKeysSeen_ = 0, gateJewelsBefore_ = 0;
  int openGates_ = 0;  // gates open in the player's data
  void Report(const std::string& line, bool print);
  // The level events the visits should have sent, and the check of the
  // analytics file against them at the end of the session.
  std::vector<std::string> levelEvents_;
  std::size_t analyticsAtLaunch_ = 0;
  bool packTried_ = false;
  bool ran_ = false;
  void CheckAnalytics();

  // The scene stages come back to: the map, or the lobby in its place.
  const char* Home() const { return o_.lobby ? "Lobby" : "WorldMap"; }

  // In the lobby (LobbyPlay.cpp).
  // The daily bonus on screen: collected, by the video the first time; false
  // when it does not show (on arrival in the lobby: a problem when it is due).
  bool AtDailyBonus(bool onArrival);
  // The panel the lobby opens for the last visit's result, checked, and its
  // button pressed.
  void CheckLobbyResult();
  // Every cell of the grid in view shows its own level, lock and stars.
  void CheckGridCells(const std::string& when);
  // In the stage panel: one boost bought for coins and one by a video, once
  // a session each.
  void BuyLobbyBoosts(int stage);
  // The stage just opened holds the moves bought for it.
  void CheckLobbyBoosts(int stage);
  bool lobbyResultDue_ = false;  // a visit came back to the lobby
  int lastStage_ = 0;
  std::string lastScore_;        // the last visit's score, as the success panel writes it
  int bonusDay_ = -1;            // the game-clock day the bonus was collected in this run
  bool scrolledAway_ = false;
  bool boughtByCoins_ = false, boughtByVideo_ = false;
  int movesBought_ = 0;          // for the next stage

  // Playing with friends (SocialPlay.cpp).
  bool Social() const { return !o_.friends.empty(); }
  // The message center: every row's button, one line each.
  void MessageRound();
  // Out of lives: the friends are asked, and their lives taken once they come.
  bool AskFriendsForLives();
  // At the gate: the friends are asked for its keys; true when they were.
  bool AskFriendsForKeys(int gate);
  // In a stage: the friend's help when it is offered.
  void UseFriendHelp(int stage);
  // Presses the picker's send button; false (a problem told) when the
  // picker did not open or stayed open.
  bool SendFromPicker(const char* picker);
  // Once a session, from the friend board's invite button: the friends who
  // do not play yet are invited.
  void InviteFromBoard();
  bool invited_ = false;
  // The rewards of social play (RewardPlay.cpp): the calendar's day when it
  // hands one out and the wheel's free spin when it is offered; true when
  // one of them was on screen and taken.
  bool RewardRound();
  // The game day's free spin is there and the map's wheel button shows.
  bool WheelDue() const;
  void CollectDailyBonus(Popup_DailyBonus& calendar);
  void SpinWheel(Popup_MagicSpin& wheel);
  // The calendar's notes in the message center, each confirmed and its
  // reward checked in the balances.
  void ConfirmBonusNotes(WX_Popup_MessageCenter& center);
  // The balances at the end, compared with what the next launch on the same
  // data finds.
  void SaveBalances() const;
  void CheckBalances();
  // The balances and the lives' refill time, as
  // last seen with no calendar open.
  void SeeBalances();
  std::map<std::string, int> seenCounts_;
  std::int64_t seenFeed_ = 0;
  // The game dates ("YYYY-MM-DD") of the last free spin and calendar day,
  // kept across restarts.
  std::string spunOn_, bonusOn_;
  bool TapNamed(engine::GameObject* under, const std::string& name);
  void Wait(double seconds);
  int askedGate_ = -1;
  bool waitedForFriends_ = false;
  int visitsSinceSendAll_ = 0;
  double coverSince_ = -1;
  bool coverReported_ = false;
  bool print_ = false;
};

}  // namespace bot

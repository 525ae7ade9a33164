#pragma once
// What the in-game slides and the in-stage popups need of the stage that
// owns them: the goal, score and move managers, the board's named input
// locks and line, the booster buttons, the time pieces, the jewel shop and
// the tutorial. The stage controller installs its own SlideStage; tests
// install the plain state.
#include <memory>
#include <string>
#include <vector>

#include "app/prefs/UserData.h"

// The goal fields of WX_GameClearManager that the slides read.
struct SlideGoals {
  bool ClearScoreSwitch = true;
  double ClearScore = 0;
  bool ClearTargetBreak = false;  // candies
  bool ClearTargetBring = false;  // ice creams
  bool ClearQuota = false;        // chocolates
  double ClearTargetBreakCount = 0, ClearTargetBringCount = 0, ClearQuotaCount = 0;
  double CurrentBreakTargetCount = 0, CurrentBringTargetCount = 0, CurrentQuotaCount = 0;
};

// Which slide a booster was taken from; cancelling it reopens that slide.
enum class SlideBoosterFrom { NoMoreMoves, BombExplode };

class SlideStage {
 public:
  virtual ~SlideStage() = default;

  // WX_GameClearManager.
  virtual SlideGoals Goals() const = 0;
  virtual bool IsParadeJubbet() const = 0;
  virtual void ClearAlreadyFail() = 0;  // isAlreadyFail = false
  // WX_GameScoreManager.
  virtual long long CurrentScore() const = 0;
  virtual int GetFlowrCountOfScore() const = 0;
  // WX_GameMoveManager: one more move shown (CurrentMoves + 1, SetMoveCurrentView),
  // and the move counter's own +5 moves offer (Click_5MovesItem).
  virtual void Add1Moves() = 0;
  virtual void Click_5MovesItem() = 0;
  // WX_JubbetTouchManager's named locks; removing one not held changes nothing.
  virtual void AddTouch(const std::string& lock) = 0;
  virtual void RemoveTouch(const std::string& lock) = 0;
  // WX_JubbetDragManager: a line is being drawn (dragJubbetList not empty);
  // Reset releases it unless a lock holds.
  virtual bool IsDrawingLine() const = 0;
  virtual void ResetDrag() = 0;
  // WX_Jubbet_Mover: a clear still plays out or a piece still moves
  // (!IsDestroyMagicJubbets || !IsMove).
  virtual bool IsBoardBusy() const = 0;
  // WX_BT_Itm_hammer / WX_BT_Itm_wand Click_Item_ForNoMoreMoves or
  // Click_Item_ForBombExplode: true when the booster was taken into use.
  virtual bool UseBoosterFromSlide(eIngameItem item, SlideBoosterFrom from) = 0;
  // TimeJubbetManager.SetTextCounts.
  virtual void SetTimeJubbetTextCounts() = 0;
  // The jewel shop (PopUp_Ruby.ShowPopUp).
  virtual void ShowJewelShop() = 0;
  // TutorialChecker.ResetTutorial on "TutorialChecker".
  virtual void ResetTutorial() = 0;
  // The lesson step on screen out of sight (and back) while the in-stage
  // settings cover the stage.
  virtual void ShowTutorial(bool on) = 0;
};

// The stand-in: plain values, and a record of what was asked.
class SlidePlainStage : public SlideStage {
 public:
  SlideGoals goals;
  long long score = 0;
  int flowers = 0;
  int moves = 0;
  bool parade = false, drawing = false, busy = false;
  bool alreadyFail = true;
  bool boosterTaken = false;
  std::vector<std::string> locks;
  std::vector<std::string> calls;  // "Click_5MovesItem", "UseBooster Hammer", ...

  SlideGoals Goals() const override { return goals; }
  bool IsParadeJubbet() const override { return parade; }
  void ClearAlreadyFail() override { alreadyFail = false; }
  long long CurrentScore() const override { return score; }
  int GetFlowrCountOfScore() const override { return flowers; }
  void Add1Moves() override { ++moves; }
  void Click_5MovesItem() override { calls.push_back("Click_5MovesItem"); }
  void AddTouch(const std::string& lock) override { locks.push_back(lock); }
  void RemoveTouch(const std::string& lock) override;
  bool IsDrawingLine() const override { return drawing; }
  void ResetDrag() override { calls.push_back("ResetDrag"); }
  bool IsBoardBusy() const override { return busy; }
  bool UseBoosterFromSlide(eIngameItem item, SlideBoosterFrom from) override;
  void SetTimeJubbetTextCounts() override { calls.push_back("SetTextCounts"); }
  void ShowJewelShop() override { calls.push_back("ShowJewelShop"); }
  void ResetTutorial() override { calls.push_back("ResetTutorial"); }
  void ShowTutorial(bool on) override { calls.push_back(on ? "ShowTutorial" : "HideTutorial"); }
  bool HasLock(const std::string& lock) const;
};

// What the slides reach outside the stage: the game-end request and the
// scene move.
class SlideExits {
 public:
  virtual ~SlideExits() = default;
  virtual void GameEndRequest(const std::string& gid, const std::string& result, const std::string& score,
                              const std::string& sessionKey) = 0;
  virtual void MoveToScene(const std::string& scene) = 0;
};

// The game's own exits: WX_Protocol_GameEnd.Request and
// WX_SceneManager.MoveToScene.
class WX_SlideExits final : public SlideExits {
 public:
  void GameEndRequest(const std::string& gid, const std::string& result, const std::string& score,
                      const std::string& sessionKey) override;
  void MoveToScene(const std::string& scene) override;
};

class SlideHooks {
 public:
  // The stage scene installs its own while it is loaded.
  static void Set(std::shared_ptr<SlideStage> stage);
  // The installed stage; with none an error line (once) and the plain
  // stand-in.
  static SlideStage& Stage();
  // The stand-in; UsePlain installs it (tests).
  static SlidePlainStage& Plain();
  static void UsePlain();
  // Other exits than the game's own (tests); null: the game's own.
  static void SetExits(SlideExits* exits);

  static void LogSlide(const std::string& kind, const std::string& name);
  static void LogClick(const std::string& popup, const std::string& button);
  static void SendGameEnd(const std::string& result);
  static void Move(const std::string& scene);
  // A failed end: the result code, a "fail" game end with the score and the
  // play's key, then back to the map.
  static void EndStageFailed(int resultCode);

  static void Reset();
};

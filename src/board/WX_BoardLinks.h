#pragma once
// What the board calls of the clearing engine, the stage flow, the stage
// tutorial and the boosters. Those modules build on this one, so the stage
// installs their side; an unset link does its plain default (nothing, false
// or 0), so the board plays headless on its own.
#include <functional>
#include <memory>
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_UndoManager.h"
#include "platform/core/Routine.h"

struct WX_BoardLinks {
  // The committed line; the clearing engine empties it when it ends.
  using JubbetList = std::shared_ptr<std::vector<WX_Data_Jubbet*>>;
  using CellList = std::vector<WX_Data_Jubbet*>;

  // Clearing engine.
  static inline std::function<void(JubbetList)> Destroy_Jubbets;
  // 0 Normal, 1 MagicHammer, 2 MagicWand, 3 Cannon.
  static inline std::function<int()> DestroyExType;
  static inline std::function<void()> SetDestroyExTypeNormal;

  // Magic pieces.
  static inline std::function<void(const CellList&)> CheckMagicJubbet;
  static inline std::function<void(const CellList&)> CheckLines;
  static inline std::function<void(const WX_Data_Jubbet&)> DeleteMagicJubet;
  static inline std::function<void()> ResetGuideLine;
  static inline std::function<void()> ClearMagicStartPointList;
  static inline std::function<engine::Routine()> ExcuteMagicJubbet_Coroutine;

  // Moves.
  static inline std::function<bool()> UseMoves;
  static inline std::function<int()> GetCurrentMoves;
  // Undo: one move back and the label shown again.
  static inline std::function<void()> GiveBackMove;

  // Goals, clear and fail.
  static inline std::function<bool()> CheckGameClear;
  static inline std::function<void()> ExcuteClearProcess;
  static inline std::function<void()> ExcuteFailProcess;
  static inline std::function<void()> ExcuteFailProcess_NoMatch;
  static inline std::function<bool()> IsParadeJubbet;
  static inline std::function<bool()> ClearTargetBring;
  static inline std::function<double()> ClearTargetBringCount;
  static inline std::function<WX_UndoGoalCounts()> GoalCounts;
  static inline std::function<void(const WX_UndoGoalCounts&)> SetGoalCounts;

  // Stage tutorial.
  static inline std::function<int()> CurrentTutorialState;
  static inline std::function<void(int)> SetTutorialState;
  static inline std::function<void()> FirstOrNextShowTutorial;

  // Friend help offer at the end of a turn.
  static inline std::function<void()> ShowItemPer;

  // Boosters waiting for their target tap, and the tap itself.
  enum class Booster { Wand, Hammer, Swap };
  static inline std::function<bool(Booster)> IsBoosterActive;
  static inline std::function<bool()> WandAllowItemTouch;
  static inline std::function<void(Booster, int x, int y)> BoosterTouchJubbet;

  // Calls with the defaults.
  static void CallDestroy_Jubbets(JubbetList list);
  static int CallDestroyExType() { return DestroyExType ? DestroyExType() : 0; }
  static bool CallUseMoves() { return UseMoves ? UseMoves() : false; }
  static int CallGetCurrentMoves() { return GetCurrentMoves ? GetCurrentMoves() : 0; }
  static bool CallCheckGameClear() { return CheckGameClear ? CheckGameClear() : false; }
  static bool CallIsParadeJubbet() { return IsParadeJubbet ? IsParadeJubbet() : false; }
  static bool CallClearTargetBring() { return ClearTargetBring ? ClearTargetBring() : false; }
  static int CallCurrentTutorialState() { return CurrentTutorialState ? CurrentTutorialState() : 0; }
  static bool CallIsBoosterActive(Booster b) { return IsBoosterActive ? IsBoosterActive(b) : false; }
  static bool CallWandAllowItemTouch() { return WandAllowItemTouch ? WandAllowItemTouch() : false; }
  static WX_UndoGoalCounts CallGoalCounts() { return GoalCounts ? GoalCounts() : WX_UndoGoalCounts{}; }
  template <class F, class... A>
  static void Call(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
  }

  static void Reset();
};

// Tutorial steps the board looks for.
struct WX_BoardTutorial {
  static constexpr int Tutorial001_1 = 1;
  static constexpr int Tutorial001_2 = 2;
  static constexpr int Tutorial002_4 = 7;
  static constexpr int Tutorial002_5 = 8;
  static constexpr int Tutorial002_6 = 9;
  static constexpr int Tutorial002_7 = 10;
  static constexpr int Tutorial002_8 = 11;
  static constexpr int Tutorial002_9 = 12;
  static constexpr int Tutorial002_10 = 13;
  // Steps that the start of a turn moves on.
  static constexpr int kAdvancedByTurn[] = {1, 2, 13, 16 /* 005_1 */, 17 /* 007_1 */, 20 /* 011_1 */,
                                            25 /* 020_1 */, 27 /* 024_1 */, 32 /* 071_1 */, 35 /* 101_1 */};
};

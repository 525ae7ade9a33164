#pragma once
// The line the player drags: joins, cut-backs, skipped cells filled by the
// path finder, the dimming of pieces that cannot continue it, and on release
// a cancel or a commit (lock, undo snapshot, one move, the clearing engine).
// After 5 s without input it wobbles a group that could form a line.
#include <memory>
#include <vector>

#include "board/PathFindManager.h"
#include "board/WX_BoardNeighbours.h"
#include "board/WX_Data_Jubbet.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}
class WX_JubbetLineSetter;
class WX_Jubbet_Checker;
class WX_Jubbet_Mover;
class WX_UndoManager;

class WX_JubbetDragManager : public engine::Component {
 public:
  using JubbetList = std::shared_ptr<std::vector<WX_Data_Jubbet*>>;

  static constexpr const char* kLockName = "WX_JubbetDragManager";
  static constexpr float kHintDelay = 5.0f;

  // The line, first piece first; handed to the clearing engine on commit,
  // which empties it when it ends.
  JubbetList dragJubbetList = std::make_shared<std::vector<WX_Data_Jubbet*>>();
  std::vector<WX_Data_Jubbet*> hintJubbetList;

  WX_JubbetLineSetter* mWX_JubbetLineSetter = nullptr;
  WX_Jubbet_Checker* mWX_Jubbet_Checker = nullptr;
  WX_UndoManager* mWX_UndoManager = nullptr;
  WX_Jubbet_Mover* mWX_Jubbet_Mover = nullptr;
  PathFindManager mPathFindManager;
  WX_BoardJoin mJoin;

  void Managed_Start() { StartHintIfNoAction(); }

  void SetJubet(engine::GameObject* jubbetGO);
  // Released, a turn ended or a popup opened: ends the line unless locked.
  void Reset();
  void ForceReset();
  void InsertListJubbet(WX_Data_Jubbet* piece);
  void AfterReset(WX_Data_Jubbet* piece);
  bool IsSame(const WX_Data_Jubbet* piece) const;
  void SetTransparent();
  void ResetTransparent();

  void StartHintIfNoAction();
  void StopHintIfNoAction();

  // The join rule: may `next` follow `last` in a line?
  static bool CanJoin(const WX_Data_Jubbet& last, const WX_Data_Jubbet& next);

  int Count() const { return static_cast<int>(dragJubbetList->size()); }

 private:
  engine::Routine StartHintIfNoAction_Coroutine();
  bool PassesTutorialGate(int x, int y) const;
  engine::RoutineHandle hintRoutine_;
};

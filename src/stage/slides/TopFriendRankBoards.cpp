/*
 * Starts a short wait for the asked stage and then logs that nobody is listed; the single handle
 * run_ is what SetFriendList stops and Filling reads.
 */
#include "stage/slides/TopFriendRankBoards.h"

#include <spdlog/spdlog.h>

void TopFriendRankBoard::SetFriendList(int stage) {
  StopRoutine(run_);
  run_ = StartRoutine(RunSetFriendList(stage));
}

engine::Routine TopFriendRankBoard::RunSetFriendList(int stage) {
  co_await engine::WaitSeconds{WaitSeconds};
  spdlog::debug("{}: no friends listed for stage {}", gameObject()->name(), stage);
}

bool TopFriendRankBoard::Filling() const { return engine::Routines::IsRunning(run_); }

int TopFriendRankBoard::RowCount() const {
  return static_cast<int>(gameObject()->GetComponentsInChildren<WorldMap_Slot_FriendInfo>(true).size());
}

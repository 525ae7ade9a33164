#pragma once
// The top boards of friends over a stage's result panels. Asked for a stage,
// a board waits a moment and lists nobody: the map's board and the stage
// popup's ranking are where friends are ranked. A newer ask stops the wait
// of the one before.
#include "platform/core/GameObject.h"

// A row of a top board; the boards make none.
class WorldMap_Slot_FriendInfo : public engine::Component {};

class TopFriendRankBoard : public engine::Component {
 public:
  static constexpr float WaitSeconds = 0.1f;

  void SetFriendList(int stage);
  // True while the fill for the last stage asked waits.
  bool Filling() const;
  // The rows the board lists: always none.
  int RowCount() const;

 private:
  engine::Routine RunSetFriendList(int stage);
  engine::RoutineHandle run_;
};

// The board of the older level-clear panel.
class WorldMap_Panel_TopFriendRankBoard final : public TopFriendRankBoard {
 public:
  static constexpr const char* ObjectName = "WorldMap_Panel_TopFriendRankBoard";
};

// The map's top board.
class WX_WorldMap_Panel_TopFriendRankBoard final : public TopFriendRankBoard {
 public:
  static constexpr const char* ObjectName = "WX_WorldMap_Panel_TopFriendRankBoard";
};

#pragma once
// The map's friend board: the friends of the game data, one row each, ranked
// by stage level, then stars, with the add-friend slot after the list. Only
// for players logged in with the social network; a guest's board is off.
// Its rows are rebuilt from nothing on every fill, one a frame.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/ScrollArea.h"

class WorldMap_Friend_slot;

class WX_WorldMap_Ranking_Board : public engine::Component {
 public:
  static constexpr const char* ObjectName = "WX_WorldMap_Ranking_Board";
  // One row's place along the list.
  static constexpr float ItemLength = 98;

  engine::ComponentRef<engine::ScrollArea> Panel_Scroll;
  std::function<WorldMap_Friend_slot*(engine::GameObject* parent)> Prefab_Friend_slot;
  engine::ComponentRef<engine::ListLayout> Content;
  engine::ObjectRef Slot_addFriend, RightMask, SmallLoader;
  bool isOpen = true;

  static WX_WorldMap_Ranking_Board* FindInstance();

  void AdjusetList();
  void ResetFriend();
  void BroadcastMessage_ChangeOrientation();
  void ChangeOrientation();
  int RowCount() const;

 private:
  engine::Routine SetFriendList();
  engine::Routine BroadcastMessage_ChangeOrientation_Coroutine();
  void RestartFill();

  engine::RoutineHandle fill_, relayout_;
};

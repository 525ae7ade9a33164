#pragma once
// The map's friend board: the friends of the game data, one row each, ranked
// by stage level, then stars, with the add-friend slot after the list. Only
// for players logged in with the social network; a guest's board is off.
// Every fill ranks the friends afresh.
#include "platform/core/GameObject.h"
#include "platform/toolkit/RecyclingList.h"
#include "worldmap/friends/FriendRankRows.h"

class WX_WorldMap_Ranking_Board : public engine::Component, public FriendRankRows {
 public:
  static constexpr const char* ObjectName = "WX_WorldMap_Ranking_Board";

  engine::ComponentRef<engine::RecyclingList> Panel_Scroll;
  engine::ObjectRef Slot_addFriend, RightMask, SmallLoader;
  bool isOpen = true;

  static WX_WorldMap_Ranking_Board* FindInstance();

  void AdjusetList();
  void ResetFriend();
  void BroadcastMessage_ChangeOrientation();
  void ChangeOrientation();

 protected:
  engine::RecyclingList* Rows() const override { return Panel_Scroll.get(); }

 private:
  engine::Routine SetFriendList();
  engine::Routine BroadcastMessage_ChangeOrientation_Coroutine();
  void RestartFill();

  engine::RoutineHandle fill_, relayout_;
};

#pragma once
// The map's friend board: the friends of the game data, one row each, ranked
// by stage level, then stars, with the add-friend slot after the list. Only
// for players logged in with the social network; a guest's board is off.
// Every fill ranks the friends afresh; rows are made only for the friends in
// view and reused as the list scrolls, so thousands of friends cost what a
// screenful does.
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/toolkit/RecyclingList.h"

class WorldMap_Friend_slot;

class WX_WorldMap_Ranking_Board : public engine::Component, public engine::RecyclingListSource {
 public:
  static constexpr const char* ObjectName = "WX_WorldMap_Ranking_Board";
  // One row's place along the list.
  static constexpr float ItemLength = 98;

  engine::ComponentRef<engine::RecyclingList> Panel_Scroll;
  std::function<WorldMap_Friend_slot*(engine::GameObject* parent)> Prefab_Friend_slot;
  engine::ObjectRef Slot_addFriend, RightMask, SmallLoader;
  bool isOpen = true;

  static WX_WorldMap_Ranking_Board* FindInstance();

  void AdjusetList();
  void ResetFriend();
  void BroadcastMessage_ChangeOrientation();
  void ChangeOrientation();
  // Friends the board lists, and the rows made for those in view.
  int RowCount() const { return static_cast<int>(ranks_.size()); }
  std::vector<WorldMap_Friend_slot*> ShownRows() const;

  int GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
  engine::GameObject* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

 private:
  engine::Routine SetFriendList();
  engine::Routine BroadcastMessage_ChangeOrientation_Coroutine();
  void RestartFill();
  void Empty();

  std::vector<int> ranks_;  // of the tree's friends, in their order
  engine::RoutineHandle fill_, relayout_;
};

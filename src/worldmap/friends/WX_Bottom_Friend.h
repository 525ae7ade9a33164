#pragma once
// The ranking list of the stage popup: the stage's rows with three stand-in
// players, best score first, at most ten. The player's own row is pinned
// beside the list instead of scrolling with it. Only for players logged in
// with the social network; for a guest the fill ends at once.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/ScrollArea.h"

class WorldMap_Friend_slot;

class WX_Bottom_Friend : public engine::Component {
 public:
  static constexpr int MaxRows = 10;
  static constexpr float ItemLength = 98;
  enum ViewType { None = 0, OwnRowPinned = 1, ServerRanking = 2, DummiesOnly = 3 };

  engine::ObjectRef SmallLoader;
  engine::ComponentRef<engine::ListLayout> Content;
  engine::ComponentRef<engine::ScrollArea> Panel_Scroll;
  std::function<WorldMap_Friend_slot*(engine::GameObject* parent)> Prefab_Friend_slot;
  engine::ObjectRef RightMask, LeftMask, mObj, MyItem;
  int viewType = None;
  bool isOpen = true;
  // The arrow that slides the list out of the popup's box and back; where
  // the list stands open and closed (its arrow still in the box).
  engine::ObjectRef btn_scroll;
  engine::Vec3 OpenPos{0, 0, 0}, ClosedPos{-430, 0, 0};
  static constexpr float SlideSeconds = 0.7f;
  engine::ComponentRef<WorldMap_Friend_slot> cpyMyItem;

  // Where the rows go in the popup: the span of the list, and the centre of
  // the pinned row, whose list starts just right of it.
  float ListLeft = -250, ListRight = 250;
  engine::Vec3 PinnedPos{-204, 0, -1};

  void SetFirendsList(int stage);
  void ScrollOpenClose();
  void HandleTweenCompleted();
  void BroadcastMessage_ChangeOrientation();
  // Rows destroyed, nothing pinned (the popup's close).
  void Clear();
  int RowCount() const;
  bool Filling() const;

 private:
  engine::Routine SetFriendList(int stage);
  engine::Routine BroadcastMessage_ChangeOrientation_Coroutine();
  void ClearRows();
  WorldMap_Friend_slot* AddRow(const struct WX_RANK& entry, int rank);
  // The list from x0 to the list's right end.
  void PlaceList(float x0);

  engine::RoutineHandle fill_, relayout_;
};

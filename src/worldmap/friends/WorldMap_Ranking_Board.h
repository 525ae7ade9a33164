#pragma once
// The map's older friend board: the friends of the game data ranked as on
// the board at the bottom, in a strip that its arrow slides in from the
// map's left edge and back. It fills when it starts, whatever the login;
// with no friends in the game data it lists nobody.
#include "platform/core/GameObject.h"
#include "platform/toolkit/RecyclingList.h"
#include "worldmap/friends/FriendRankRows.h"

class WorldMap_Ranking_Board : public engine::Component, public FriendRankRows {
 public:
  static constexpr const char* ObjectName = "WorldMap_Ranking_Board";
  static constexpr float SlideSeconds = 0.7f;

  engine::ComponentRef<engine::RecyclingList> Panel_Scroll;
  // The arrow at the strip's right end, and the strip's panel behind the rows.
  engine::ObjectRef btn_scroll, Freind_list;
  bool isOpen = true;
  // Where the strip stands open, and closed with only its arrow in sight.
  engine::Vec3 OpenPos{0, 0, 0}, ClosedPos{0, 0, 0};

  void Start() override;
  void ScrollOpenClose();
  void HandleTweenCompleted();
  bool Filling() const;

 protected:
  engine::RecyclingList* Rows() const override { return Panel_Scroll.get(); }

 private:
  engine::Routine SetFriendList();
  void ShowRows(bool on);

  engine::RoutineHandle fill_;
};

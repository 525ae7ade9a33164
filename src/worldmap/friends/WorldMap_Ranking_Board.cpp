/*
 * Ranks the friends a tenth of a second after the start, stopping an earlier fill first so that
 * two never run at once, and keeps the rows visible through a slide either way, hiding them when
 * the strip has closed.
 */
#include "worldmap/friends/WorldMap_Ranking_Board.h"

#include "worldmap/friends/StripSlide.h"

void WorldMap_Ranking_Board::Start() {
  StopRoutine(fill_);
  fill_ = StartRoutine(SetFriendList());
}

engine::Routine WorldMap_Ranking_Board::SetFriendList() {
  co_await engine::WaitSeconds{0.1f};
  RankFriends();
}

bool WorldMap_Ranking_Board::Filling() const { return engine::Routines::IsRunning(fill_); }

void WorldMap_Ranking_Board::ScrollOpenClose() {
  ShowRows(true);
  strip_slide::ScrollOpenClose(this);
}

void WorldMap_Ranking_Board::HandleTweenCompleted() {
  strip_slide::PointArrow(btn_scroll, isOpen);
  // Closed, the rows are past the edge: none is kept under the arrow.
  ShowRows(isOpen);
}

void WorldMap_Ranking_Board::ShowRows(bool on) {
  if (auto* list = Panel_Scroll.get()) list->gameObject()->SetActive(on);
}

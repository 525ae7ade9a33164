/*
 * Shows the friend board in social play, fills it after a short wait and lays it out again when
 * the orientation changes. Filling and laying out are separate routines, each with its own handle,
 * so a new request replaces the pending one of its kind. The ranking of the rows is done by
 * RankFriends from the base class.
 */
#include "worldmap/friends/WX_WorldMap_Ranking_Board.h"

#include <cmath>

#include "app/progress/SyncManager.h"

namespace {
bool SocialPlay() { return SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Facebook; }

// The world x of the screen's left edge: the design space is letterboxed, so
// its left edge is the same on any screen.
constexpr float kScreenLeft = -320;

void PlaceX(engine::GameObject* o, float x) {
  if (!o) return;
  auto p = o->localPosition();
  o->SetLocalPosition({x, p.y, p.z});
}
}  // namespace

WX_WorldMap_Ranking_Board* WX_WorldMap_Ranking_Board::FindInstance() {
  auto* go = engine::GameObject::Find(ObjectName);
  return go ? go->GetComponent<WX_WorldMap_Ranking_Board>() : nullptr;
}

void WX_WorldMap_Ranking_Board::AdjusetList() {
  if (!SocialPlay()) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  RestartFill();
}

void WX_WorldMap_Ranking_Board::ResetFriend() {
  // Rows are emptied before the mode check, so a board being switched off keeps no old friends.
  EmptyRows();
  if (!SocialPlay()) {
    gameObject()->SetActive(false);
    return;
  }
  RestartFill();
}

void WX_WorldMap_Ranking_Board::RestartFill() {
  // Stopping the pending fill first restarts the wait: two calls in quick succession give one
  // ranking.
  StopRoutine(fill_);
  fill_ = StartRoutine(SetFriendList());
}

engine::Routine WX_WorldMap_Ranking_Board::SetFriendList() {
  if (!SocialPlay()) co_return;
  co_await engine::WaitSeconds{0.1f};
  RankFriends();
}

void WX_WorldMap_Ranking_Board::BroadcastMessage_ChangeOrientation() {
  if (!gameObject()->activeInHierarchy()) return;
  // The loader stands in for the list and the add-friend slot until ChangeOrientation brings them
  // back.
  if (auto* l = SmallLoader.get()) l->SetActive(true);
  if (auto* s = Panel_Scroll.get()) s->gameObject()->SetActive(false);
  if (auto* a = Slot_addFriend.get()) a->SetActive(false);
  // Another turn within the half second starts the wait again, so the layout runs once, after the
  // last.
  StopRoutine(relayout_);
  relayout_ = StartRoutine(BroadcastMessage_ChangeOrientation_Coroutine());
}

engine::Routine WX_WorldMap_Ranking_Board::BroadcastMessage_ChangeOrientation_Coroutine() {
  co_await engine::WaitSeconds{0.5f};
  ChangeOrientation();
}

void WX_WorldMap_Ranking_Board::ChangeOrientation() {
  if (auto* l = SmallLoader.get()) l->SetActive(false);
  if (auto* a = Slot_addFriend.get()) a->SetActive(true);
  const float L = kScreenLeft, absL = std::abs(L);
  if (auto* s = Panel_Scroll.get()) {
    s->gameObject()->SetActive(true);
    // With L at -320 the length is 640 - 250 = 390 and the centre -320 + 10 + 195 = -115, so the
    // list spans -310 to 80.
    const float length = 2 * absL - 250;
    s->SetViewport({length, s->viewport().y});
    // The list's left edge at L + 10; the area sits at its own centre.
    PlaceX(s->gameObject(), L + 10 + length / 2);
  }
  PlaceX(Slot_addFriend.get(), absL - 90);
  PlaceX(RightMask.get(), 2 * absL - 110);
}

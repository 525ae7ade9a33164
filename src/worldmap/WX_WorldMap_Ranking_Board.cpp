#include "worldmap/WX_WorldMap_Ranking_Board.h"

#include <cmath>

#include "app/GamePlayDatasLink.h"
#include "app/SyncManager.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "worldmap/WX_RankingRules.h"
#include "worldmap/WorldMap_Friend_slot.h"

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
  if (auto* list = Content.get()) list->Clear(true);
  if (!SocialPlay()) {
    gameObject()->SetActive(false);
    return;
  }
  RestartFill();
}

void WX_WorldMap_Ranking_Board::RestartFill() {
  StopRoutine(fill_);
  fill_ = StartRoutine(SetFriendList());
}

int WX_WorldMap_Ranking_Board::RowCount() const { return Content ? Content->Count() : 0; }

engine::Routine WX_WorldMap_Ranking_Board::SetFriendList() {
  if (!SocialPlay()) co_return;
  co_await engine::WaitSeconds{0.1f};
  if (auto* list = Content.get()) list->Clear(true);
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->FRIENDSINFO || !tree->FRIENDSINFO->FRIENDSs) co_return;
  std::vector<WX_RankingRules::LevelStars> keys;
  for (const auto& f : *tree->FRIENDSINFO->FRIENDSs) keys.push_back({ParseLenient(f.game_level), ParseLenient(f.star_point)});
  const std::vector<int> ranks = WX_RankingRules::BoardRanks(keys);
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    // The tree may change between frames (a new login's data): read it again.
    tree = GamePlayDatasLink::Tree();
    if (!tree || !tree->FRIENDSINFO || !tree->FRIENDSINFO->FRIENDSs || i >= tree->FRIENDSINFO->FRIENDSs->size())
      co_return;
    auto* list = Content.get();
    if (!list || !Prefab_Friend_slot) co_return;
    WorldMap_Friend_slot* row = Prefab_Friend_slot(list->gameObject());
    list->Add(row->gameObject(), ItemLength);
    auto p = row->gameObject()->localPosition();
    row->gameObject()->SetLocalPosition({p.x, p.y, -1});
    row->gameObject()->SetLocalScale({1, 1, 1});
    row->SetDatas((*tree->FRIENDSINFO->FRIENDSs)[i], ranks[i]);
    co_await engine::WaitFrame{};
  }
}

void WX_WorldMap_Ranking_Board::BroadcastMessage_ChangeOrientation() {
  if (!gameObject()->activeInHierarchy()) return;
  if (auto* l = SmallLoader.get()) l->SetActive(true);
  if (auto* s = Panel_Scroll.get()) s->gameObject()->SetActive(false);
  if (auto* a = Slot_addFriend.get()) a->SetActive(false);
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
    const float length = 2 * absL - 250;
    s->SetViewport({length, s->viewport().y});
    // The list's left edge at L + 10; the area sits at its own centre.
    PlaceX(s->gameObject(), L + 10 + length / 2);
  }
  PlaceX(Slot_addFriend.get(), absL - 90);
  PlaceX(RightMask.get(), 2 * absL - 110);
}

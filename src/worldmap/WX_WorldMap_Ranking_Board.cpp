/*
 * Fills and lays out the friend board in two separate routines. A fill waits 0.1 s, empties the
 * list, ranks the friends and reloads; the list then calls back for the cell count, the cell size
 * and the views. ranks_[i] belongs to friend i of the tree, so both are read with the same index.
 * An orientation change hides the list, waits 0.5 s and places everything anew.
 */
#include "worldmap/WX_WorldMap_Ranking_Board.h"

#include <algorithm>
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

void WX_WorldMap_Ranking_Board::Empty() {
  // With no ranks GetNumberOfCells returns 0, so the reload below drops the rows. The ranks must
  // be cleared first.
  ranks_.clear();
  if (auto* list = Panel_Scroll.get()) {
    list->SetSource(this);
    list->ReloadData();
  }
}

// Unlike AdjusetList, this empties the board at once, without waiting for the fill, and does not
// switch the object back on.
void WX_WorldMap_Ranking_Board::ResetFriend() {
  Empty();
  if (!SocialPlay()) {
    gameObject()->SetActive(false);
    return;
  }
  RestartFill();
}

void WX_WorldMap_Ranking_Board::RestartFill() {
  // Two calls in quick succession end in one fill, as the second stops the first.
  StopRoutine(fill_);
  fill_ = StartRoutine(SetFriendList());
}

namespace {
std::vector<WX_FRIENDS>* TreeFriends() {
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  // Null if a link of the chain is absent. The result points into the tree's own data, so callers
  // fetch it afresh and do not keep it.
  return tree && tree->FRIENDSINFO && tree->FRIENDSINFO->FRIENDSs ? &*tree->FRIENDSINFO->FRIENDSs : nullptr;
}
}  // namespace

engine::Routine WX_WorldMap_Ranking_Board::SetFriendList() {
  if (!SocialPlay()) co_return;
  co_await engine::WaitSeconds{0.1f};
  // AdjusetList comes here without emptying, and without a friends array the board has to stay
  // empty.
  Empty();
  const auto* friends = TreeFriends();
  if (!friends) co_return;
  std::vector<WX_RankingRules::LevelStars> keys;
  keys.reserve(friends->size());
  // One key for each friend, none skipped, or the ranks would shift against the friends.
  for (const auto& f : *friends) keys.push_back({ParseLenient(f.game_level), ParseLenient(f.star_point)});
  ranks_ = WX_RankingRules::BoardRanks(keys);
  if (auto* list = Panel_Scroll.get()) list->ReloadData();
}

int WX_WorldMap_Ranking_Board::GetNumberOfCells(engine::RecyclingList&) {
  // A new login's data may hold fewer friends than the ranks taken.
  const auto* friends = TreeFriends();
  // With 50 ranks and 30 friends it lists 30; with 30 ranks and 50 friends also 30, until the next
  // fill.
  return friends ? static_cast<int>(std::min(ranks_.size(), friends->size())) : 0;
}

float WX_WorldMap_Ranking_Board::GetCellViewSize(engine::RecyclingList&, int) { return ItemLength; }

engine::GameObject* WX_WorldMap_Ranking_Board::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
  auto* friends = TreeFriends();
  // The index is checked against the friends here; that it is below ranks_.size() too rests on
  // GetNumberOfCells.
  if (!friends || !Prefab_Friend_slot || dataIndex < 0 || dataIndex >= static_cast<int>(friends->size())) return nullptr;
  // Views are reused, so depth, scale and data are set after this call, for new and old rows
  // alike, and not in the lambda.
  engine::GameObject* go = list.GetCellView("FriendItem", [this](engine::GameObject* parent) {
    return Prefab_Friend_slot(parent)->gameObject();
  });
  auto p = go->localPosition();
  go->SetLocalPosition({p.x, p.y, -1});
  go->SetLocalScale({1, 1, 1});
  if (auto* row = go->GetComponent<WorldMap_Friend_slot>())
    row->SetDatas((*friends)[static_cast<std::size_t>(dataIndex)], ranks_[static_cast<std::size_t>(dataIndex)]);
  return go;
}

std::vector<WorldMap_Friend_slot*> WX_WorldMap_Ranking_Board::ShownRows() const {
  std::vector<WorldMap_Friend_slot*> rows;
  if (auto* list = Panel_Scroll.get())
    for (int i = 0; i < list->NumberOfCells(); ++i)
      if (auto* go = list->CellViewAt(i))
        if (auto* r = go->GetComponent<WorldMap_Friend_slot>()) rows.push_back(r);
  return rows;
}

void WX_WorldMap_Ranking_Board::BroadcastMessage_ChangeOrientation() {
  if (!gameObject()->activeInHierarchy()) return;
  if (auto* l = SmallLoader.get()) l->SetActive(true);
  if (auto* s = Panel_Scroll.get()) s->gameObject()->SetActive(false);
  if (auto* a = Slot_addFriend.get()) a->SetActive(false);
  // Each further change starts the 0.5 s wait again, so only the last one lays the board out.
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
    // With L at -320 the length is 640 - 250 = 390, and the centre is -320 + 10 + 195 = -115. The
    // list then runs from -310 to 80, and the add-friend slot stands at 230.
    const float length = 2 * absL - 250;
    s->SetViewport({length, s->viewport().y});
    // The list's left edge at L + 10; the area sits at its own centre.
    PlaceX(s->gameObject(), L + 10 + length / 2);
  }
  PlaceX(Slot_addFriend.get(), absL - 90);
  PlaceX(RightMask.get(), 2 * absL - 110);
}

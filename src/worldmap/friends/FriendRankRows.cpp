/*
 * Feeds a recycling list that the derived class supplies through Rows(). RankFriends takes the
 * ranks in one go, without waiting, and reloads the list, which then asks for the count, the size
 * and the views. The ranks are a snapshot, while the friends are read from the tree at each call.
 */
#include "worldmap/friends/FriendRankRows.h"

#include <algorithm>

#include "app/progress/GamePlayDatasLink.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "worldmap/friends/WX_RankingRules.h"
#include "worldmap/friends/WorldMap_Friend_slot.h"

namespace {
std::vector<WX_FRIENDS>* TreeFriends() {
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  return tree && tree->FRIENDSINFO && tree->FRIENDSINFO->FRIENDSs ? &*tree->FRIENDSINFO->FRIENDSs : nullptr;
}
}  // namespace

void FriendRankRows::EmptyRows() {
  ranks_.clear();
  // Without a list the ranks are still cleared, and RankFriends still fills them, so RowCount does
  // not depend on Rows().
  if (auto* list = Rows()) {
    list->SetSource(this);
    list->ReloadData();
  }
}

void FriendRankRows::RankFriends() {
  EmptyRows();
  const auto* friends = TreeFriends();
  if (!friends) return;
  std::vector<WX_RankingRules::LevelStars> keys;
  keys.reserve(friends->size());
  // Keys keep the tree's order, since GetCellView uses one index for both the friend and the rank.
  for (const auto& f : *friends) keys.push_back({ParseLenient(f.game_level), ParseLenient(f.star_point)});
  ranks_ = WX_RankingRules::BoardRanks(keys);
  if (auto* list = Rows()) list->ReloadData();
}

int FriendRankRows::GetNumberOfCells(engine::RecyclingList&) {
  // A new login's data may hold fewer friends than the ranks taken.
  const auto* friends = TreeFriends();
  return friends ? static_cast<int>(std::min(ranks_.size(), friends->size())) : 0;
}

float FriendRankRows::GetCellViewSize(engine::RecyclingList&, int) { return ItemLength; }

engine::GameObject* FriendRankRows::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
  auto* friends = TreeFriends();
  // A null view is returned for an index past the friends, who may have become fewer since the
  // ranking.
  if (!friends || !Prefab_Friend_slot || dataIndex < 0 || dataIndex >= static_cast<int>(friends->size())) return nullptr;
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

std::vector<WorldMap_Friend_slot*> FriendRankRows::ShownRows() const {
  std::vector<WorldMap_Friend_slot*> rows;
  // Cells without a view at the moment are passed over, so the result can be shorter than
  // RowCount.
  if (auto* list = Rows())
    for (int i = 0; i < list->NumberOfCells(); ++i)
      if (auto* go = list->CellViewAt(i))
        if (auto* r = go->GetComponent<WorldMap_Friend_slot>()) rows.push_back(r);
  return rows;
}

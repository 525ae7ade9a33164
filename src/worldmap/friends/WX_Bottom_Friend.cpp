/*
 * Builds the stage's ranking rows and shows them once they are placed. SetFirendsList hides the
 * list, shows the loader and starts the fill; the fill makes the rows, sets viewType and calls
 * BroadcastMessage_ChangeOrientation. That starts the relayout, which waits 0.5 s, places the list
 * according to viewType and reveals it. A real orientation change takes the same last step, so
 * viewType has to be set before that call.
 */
#include "worldmap/friends/WX_Bottom_Friend.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Sprite.h"
#include "worldmap/friends/StripSlide.h"
#include "worldmap/friends/WX_RankingRules.h"
#include "worldmap/friends/WorldMap_Friend_slot.h"

namespace {
void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}

const WX_GAME* StageRecord(int stage) {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  // Stages count from 1, so stage 1 is games[0]. A stage below 1 or past the records gives null,
  // as does missing data.
  if (!tree || !tree->GAMEINFO || !tree->GAMEINFO->GAMEs || stage < 1) return nullptr;
  const auto& games = *tree->GAMEINFO->GAMEs;
  return stage <= static_cast<int>(games.size()) ? &games[stage - 1] : nullptr;
}

void DestroyChildren(engine::GameObject* o) {
  if (o)
    for (auto* c : o->children()) engine::GameObject::Destroy(c);
}
}  // namespace

void WX_Bottom_Friend::SetFirendsList(int stage) {
  if (auto* s = Panel_Scroll.get()) s->gameObject()->SetActive(false);
  On(SmallLoader, true);
  On(MyItem, false);
  StopRoutine(fill_);
  // A guest's list is switched off: there is nothing to fill.
  if (gameObject()->activeInHierarchy()) fill_ = StartRoutine(SetFriendList(stage));
}

void WX_Bottom_Friend::Clear() {
  // Both routines stop before the rows go, or a running fill could add rows to the cleared list.
  StopRoutine(fill_);
  StopRoutine(relayout_);
  ClearRows();
}

void WX_Bottom_Friend::ClearRows() {
  if (auto* list = Content.get()) list->Clear(true);
  // The pinned row is a child of MyItem and not of Content, so clearing the layout does not reach
  // it.
  DestroyChildren(MyItem.get());
  cpyMyItem = nullptr;
}

// The pinned row is not counted.
int WX_Bottom_Friend::RowCount() const { return Content ? Content->Count() : 0; }

// The relayout counts as filling too, because the list stays hidden until it ends.
bool WX_Bottom_Friend::Filling() const { return engine::Routines::IsRunning(fill_) || engine::Routines::IsRunning(relayout_); }

WorldMap_Friend_slot* WX_Bottom_Friend::AddRow(const WX_RANK& entry, int rank) {
  auto* list = Content.get();
  if (!list || !Prefab_Friend_slot) return nullptr;
  WorldMap_Friend_slot* row = Prefab_Friend_slot(list->gameObject());
  list->Add(row->gameObject(), ItemLength);
  // Read after Add, so that the row keeps its x and y in the list and only its depth changes.
  auto p = row->gameObject()->localPosition();
  row->gameObject()->SetLocalPosition({p.x, p.y, -1});
  row->gameObject()->SetLocalScale({1, 1, 1});
  row->SetDatas(entry, rank);
  return row;
}

engine::Routine WX_Bottom_Friend::SetFriendList(int stage) {
  if (SyncManager::CurrentGameState != SyncManager::DefCurrentGameState::Facebook) co_return;
  co_await engine::WaitSeconds{0.1f};
  ClearRows();
  bool ownRow = false;
  const WX_GAME* record = StageRecord(stage);
  if (!record || !record->RANKINFO) {
    PlaceList(ListLeft);
    for (int i = 0; i < 3; ++i) {
      WX_RANK e;
      e.rank = std::to_string(i + 1);
      e.uid = WX_RankingRules::kDummies[i];
      e.best_score = std::to_string(WX_RankingRules::kNoRankingScores[i]);
      AddRow(e, i + 1);
    }
    viewType = DummiesOnly;
    BroadcastMessage_ChangeOrientation();
    co_return;
  }
  // A copy, because the loop below runs over several frames and the tree's data could be replaced
  // meanwhile. A missing array counts as empty.
  const std::vector<WX_RANK> rows = record->RANKINFO->RANKs.value_or(std::vector<WX_RANK>{});
  // Looks through all the stage's rows, not just the ten shown, so a player further down still
  // gets the OwnRowPinned layout.
  for (const auto& r : rows) ownRow = ownRow || r.uid == WX_GamePlayDatas::MyFBID;
  const std::vector<WX_RANK> list = WX_RankingRules::StageList(rows, stage);
  int count = 0;
  for (const auto& entry : list) {
    // The player's own entry uses up a rank and one of the ten places. If the player is third, the
    // list shows 1, 2, 4 and so on, nine rows at most.
    ++count;
    if (entry.uid == WX_GamePlayDatas::MyFBID) {
      if (auto* parent = MyItem.get(); parent && Prefab_Friend_slot) {
        WorldMap_Friend_slot* row = Prefab_Friend_slot(parent);
        row->gameObject()->SetLocalPosition(PinnedPos);
        row->gameObject()->SetLocalScale({1, 1, 1});
        row->SetDatas(entry, count);
        cpyMyItem = row;
        // Stays off until the relayout puts it in place and switches it on.
        row->gameObject()->SetActive(false);
      }
    } else {
      AddRow(entry, count);
    }
    // Makes one row per frame, which spreads the cost of building them.
    co_await engine::WaitFrame{};
    if (count == MaxRows) break;
  }
  viewType = ownRow ? OwnRowPinned : ServerRanking;
  BroadcastMessage_ChangeOrientation();
}

void WX_Bottom_Friend::PlaceList(float x0) {
  auto* s = Panel_Scroll.get();
  if (!s) return;
  // From -250 to 250 the length is 500 and the centre 0. A larger x0 shortens the list from the
  // left, and its right end stays put.
  const float length = ListRight - x0;
  s->SetViewport({length, s->viewport().y});
  auto p = s->gameObject()->localPosition();
  s->gameObject()->SetLocalPosition({x0 + length / 2, p.y, p.z});
}

void WX_Bottom_Friend::BroadcastMessage_ChangeOrientation() {
  if (!mObj || !mObj->activeInHierarchy()) return;
  On(SmallLoader, true);
  On(MyItem, false);
  if (auto* s = Panel_Scroll.get()) s->gameObject()->SetActive(false);
  // A change during the wait starts it over, so the list is revealed once.
  StopRoutine(relayout_);
  relayout_ = StartRoutine(BroadcastMessage_ChangeOrientation_Coroutine());
}

engine::Routine WX_Bottom_Friend::BroadcastMessage_ChangeOrientation_Coroutine() {
  co_await engine::WaitSeconds{0.5f};
  if (viewType == ServerRanking || viewType == DummiesOnly) {
    PlaceList(ListLeft);
    On(RightMask, false);
    On(LeftMask, false);
  } else if (viewType == OwnRowPinned) {
    // Null when the player's entry is not among the ten; the space to the left is then kept but
    // empty.
    if (auto* pinned = cpyMyItem.get()) {
      pinned->gameObject()->SetActive(true);
      pinned->gameObject()->SetLocalPosition(PinnedPos);
    }
    // The list starts right of the pinned row, whether or not the player made the ten.
    PlaceList(PinnedPos.x + WorldMap_Friend_slot::Width / 2 + 18);
    On(MyItem, true);
    On(RightMask, false);
    On(LeftMask, true);
  }
  // None means that no fill has finished yet, so there is nothing to reveal.
  if (viewType != None)
    if (auto* s = Panel_Scroll.get()) s->gameObject()->SetActive(true);
  On(SmallLoader, false);
}

// The shared template flips isOpen, moves the strip between OpenPos and ClosedPos and calls
// HandleTweenCompleted at the end, so these names must stay as it expects them.
void WX_Bottom_Friend::ScrollOpenClose() { strip_slide::ScrollOpenClose(this); }

void WX_Bottom_Friend::HandleTweenCompleted() { strip_slide::PointArrow(btn_scroll, isOpen); }

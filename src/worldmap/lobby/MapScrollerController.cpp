/*
 * Feeds the level grid to the recycling list. The controller, as the list's source, turns a row
 * index into a starting level index; the row passes it on to its cells, and each cell rebuilds its
 * look from the stage record, the player's progress and the stored stars. Rows are reused while
 * scrolling, so a cell keeps its Level and redraws the rest from it.
 */
#include "worldmap/lobby/MapScrollerController.h"

#include <string>

#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/RecordValue.h"
#include "worldmap/lobby/MapDataManager.h"
#include "worldmap/lobby/UIManager.h"
#include "worldmap/map/WX_Stage_X.h"

using Ball = WX_Stage_X::LevelBallType;

LobbyCellLook LobbyCellLook::Of(std::optional<int> missionCode, bool playable, int starCount) {
  LobbyCellLook look;
  if (!playable) {
    // Stars are left at 0 here: a locked level shows none even if some are stored.
    look.icon = static_cast<int>(Ball::grey);
    look.locked = true;
    return look;
  }
  // A code without a ball name leaves the icon empty, and the cell then shows no mission picture.
  if (missionCode && WX_Stage_X::BallName(*missionCode)) look.icon = *missionCode;
  if (starCount >= 1 && starCount <= 3) look.stars = starCount;
  return look;
}

engine::ComponentRef<engine::ui::Image>* MapRowCellView::Icon(int ballType) {
  switch (static_cast<Ball>(ballType)) {
    case Ball::grey: return &img_type_grey;
    case Ball::score: return &img_type_score;
    case Ball::collect: return &img_type_collect;
    case Ball::bringdown: return &img_type_bringdown;
    case Ball::chocolate: return &img_type_chocolate;
  }
  return nullptr;
}

void MapRowCellView::Start() {
  if (auto* b = btnPlay.get()) click_ = b->Subscribe([this] { OnPressPlay(); }, this);
}

void MapRowCellView::OnEnable() {
  // Shown again after a stage: the stars and locks may have changed.
  if (Level != 0) InvalidView();
}

void MapRowCellView::SetData(int level) {
  Level = level;
  const bool exists = level >= 1 && level <= MapDataManager::Instance()->MaxLevel();
  // With 10 levels the third row covers 9 to 12: cells 9 and 10 show, 11 and 12 switch their
  // content off.
  if (auto* c = continer.get()) c->SetActive(exists);
  if (exists) InvalidView();
}

void MapRowCellView::InvalidView() {
  if (auto* t = textLevel.get()) t->SetText(std::to_string(Level));
  for (auto& star : arrGoStar)
    if (auto* s = star.get()) s->SetActive(false);
  // Icon has to know every number in this list, as its result is dereferenced at once.
  for (int type : {0, 1, 3, 5, 9})
    if (auto* image = Icon(type)->get()) image->SetEnabled(false);
  if (auto* lock = imgLock.get()) lock->SetActive(false);
  const WX_GAME* record = MapDataManager::Instance()->GetMapData(Level);
  if (!record) return;
  const auto look = LobbyCellLook::Of(ParseStrict<int>(record->mission),
                                      UserDataManager::Instance().PossiblePlayLevel(Level),
                                      WX_PreferenceManager::GetStarCount(Level));
  if (look.icon)
    if (auto* image = Icon(*look.icon)->get()) image->SetEnabled(true);
  if (auto* lock = imgLock.get()) lock->SetActive(look.locked);
  // One display per count: 2 stars switch on arrGoStar[1] alone.
  if (look.stars > 0)
    if (auto* s = arrGoStar[look.stars - 1].get()) s->SetActive(true);
}

void MapRowCellView::OnPressPlay() {
  WX_SoundManager::PlaySound_ButtonClick();
  if (!UserDataManager::Instance().PossiblePlayLevel(Level)) return;
  if (auto* ui = UIManager::FindInstance()) ui->SelectLevel(Level);
}

void MapCellView::Awake() {
  _rowCellViews.clear();
  for (engine::GameObject* child : gameObject()->children())
    if (auto* cell = child->GetComponent<MapRowCellView>()) _rowCellViews.emplace_back(cell);
}

void MapCellView::SetData(int startingIndex) {
  // Starting index 4 gives the four cells levels 5 to 8.
  for (std::size_t i = 0; i < _rowCellViews.size(); ++i)
    if (auto* cell = _rowCellViews[i].get()) cell->SetData(startingIndex + static_cast<int>(i) + 1);
}

void MapScrollerController::Start() {
  if (auto* list = scroller.get()) {
    // The source must be set before the jump below, which does nothing on a list without one.
    list->SetSource(this);
    list->ReloadData();
  }
  JumpLastLevel();
}

void MapScrollerController::JumpLastLevel() { JumpToDataLevel(UserDataManager::Instance().MaxGameLevel()); }

void MapScrollerController::JumpToDataLevel(int level) {
  auto* list = scroller.get();
  if (!list || !list->source()) return;
  // With four cells a row, levels 1 to 4 give row 0 and level 5 gives row 1.
  StartRoutine(JumpNextFrame((level - 1) / numberOfCellsPerRow));
}

engine::Routine MapScrollerController::JumpNextFrame(int row) {
  co_await engine::WaitFrame{};
  // Fetched again because the list may have gone during the wait.
  if (auto* list = scroller.get()) list->JumpToDataIndex(row, 0.5f, 0, true, 0);
}

int MapScrollerController::GetNumberOfCells(engine::RecyclingList&) {
  const int levels = MapDataManager::Instance()->MaxLevel();
  // Rounds up: 10 levels need (10 + 3) / 4 = 3 rows, and 0 levels need none.
  return (levels + numberOfCellsPerRow - 1) / numberOfCellsPerRow;
}

float MapScrollerController::GetCellViewSize(engine::RecyclingList&, int) { return RowHeight; }

engine::GameObject* MapScrollerController::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
  engine::GameObject* row = list.GetCellView("MapCellView", cellViewPrefab);
  if (!row) return nullptr;
  if (auto* view = row->GetComponent<MapCellView>()) view->SetData(dataIndex * numberOfCellsPerRow);
  return row;
}

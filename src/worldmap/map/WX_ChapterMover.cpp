/*
 * Turns drags, home presses and chapter jumps into a y position for the strip panel, on which
 * chapter n is centred at -(n - 1) * 609, so chapter 3 sits at -1218. A drag runs from OnBeginDrag
 * through OnDrag to OnEndDrag, whose spring ends in TweenComplete, where the home button is
 * checked and a missing chapter is brought in. MapLoading asks the loader for more chapters as the
 * panel nears the edge of the loaded ones. The touch list and the last played chapter are static,
 * so they outlive any single mover.
 */
#include "worldmap/map/WX_ChapterMover.h"

#include <algorithm>
#include <cmath>

#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/core/time/Time.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/map/WX_MapRules.h"
#include "worldmap/map/WorldMapLoader.h"

namespace R = WX_MapRules;

namespace {
using Dir = WX_ChapterMover::MoveDirection;
// Past the dead zone the drag has a direction: up shows higher chapters.
Dir DirectionOf(float dragDistance) {
  // The distance is the press y minus the current y: a pointer going from 500 to 455 gives 45 and
  // Up, while exactly 40 is still None.
  if (dragDistance > WX_ChapterMover::mMinDragDistance) return Dir::Up;
  if (dragDistance < -WX_ChapterMover::mMinDragDistance) return Dir::Down;
  return Dir::None;
}

R::DragLimits CurrentLimits() { return R::Limits(R::LevelZone(GamePlayDatasLink::Tree()), StaticSet::MaxStage()); }
}  // namespace

// Drops one entry per call: a name added twice holds the lock until it is removed twice, and an
// unlisted name changes nothing.
void WX_ChapterMover::RemoveTouch(const std::string& name) {
  auto it = std::find(touchIDList.begin(), touchIDList.end(), name);
  if (it != touchIDList.end()) touchIDList.erase(it);
}

int& WX_ChapterMover::LastPalyedChapter() { return WX_GameStartManager::LastPalyedChapter; }

float WX_ChapterMover::PanelY() const {
  auto* p = Panel_Stage_Transform.get();
  return p ? p->localPosition().y : 0;
}

void WX_ChapterMover::Start() {
  // The list is static, so names left from an earlier map would otherwise keep this one from
  // dragging.
  Reset();
  CheckFirstShowHome();
}

void WX_ChapterMover::OnBeginDrag(const engine::DragEvent& e) {
  if (IsTouch()) return;
  mDragStartTime = engine::Time::unscaledTime();
  isFirstTouch = true;
  dragStartPosY = PanelY();
  // The first step's carry-on is measured from here, not from an old drag.
  prevpos = e.position.y;
  gab = 0;
}

void WX_ChapterMover::OnDrag(const engine::DragEvent& e) {
  if (IsTouch() || !isFirstTouch) return;
  // prevpos advances only past the dead zone, so the first step that leaves the zone is measured
  // from where the drag began.
  gab = e.position.y - prevpos;
  dragDistanceY = e.pressPosition.y - e.position.y;
  const MoveDirection dir = DirectionOf(dragDistanceY);
  if (dir == MoveDirection::None) return;
  mMapLoading = dir;
  MapLoading(dir);
  if (auto* p = Panel_Stage_Transform.get()) {
    auto pos = p->localPosition();
    p->SetLocalPosition({0, R::DragPanelY(dragDistanceY, dragStartPosY, CurrentLimits()), pos.z});
  }
  prevpos = e.position.y;
}

void WX_ChapterMover::OnEndDrag(const engine::DragEvent& e) {
  if (IsTouch() || !isFirstTouch) return;
  // unscaledTime is in seconds: a drag of 0.08 s gives 80, below 100, so no spring starts and the
  // strip stays where the last OnDrag put it.
  if ((engine::Time::unscaledTime() - mDragStartTime) * 1000 < mMinDragMiliseconds) return;
  dragDistanceY = e.pressPosition.y - e.position.y;
  const MoveDirection dir = DirectionOf(dragDistanceY);
  if (dir == MoveDirection::None) return;
  mMapLoading = dir;
  MapLoading(dir);
  SpringMapEnd(R::SpringTarget(PanelY(), gab, CurrentLimits()));
}

void WX_ChapterMover::SpringMapEnd(float y) {
  // A spring still running would keep moving the panel against the new one.
  engine::Tween::Stop(hotTweener);
  auto* p = Panel_Stage_Transform.get();
  if (!p) return;
  engine::TweenOptions o;
  o.onComplete = [this](const std::any&) { TweenComplete(); };
  hotTweener = engine::Tween::MoveLocalTo(p, {0, y, p->localPosition().z}, SpringSeconds, engine::Ease::QuadOut, o);
}

void WX_ChapterMover::TweenComplete() {
  CheckFirstShowHome();
  auto* loader = mWorldMapLoader.get();
  const int c = GetCenteredChapter();
  // The strip can come to rest on a chapter outside the loaded window, which is then rebuilt
  // around it.
  if (loader && !loader->FindChapterObject(c)) MoveChapter(c);
}

void WX_ChapterMover::MapLoading(MoveDirection type) {
  auto* loader = mWorldMapLoader.get();
  if (!loader || loader->isLoading) return;
  int edge = 0, remain = 0;
  if (type == MoveDirection::Down && loader->CurrentMinStage >= 2) {
    edge = loader->CurrentMinStage;
    remain = 1;
  } else if (type == MoveDirection::Up && loader->CurrentMaxStage < StaticSet::MaxStage()) {
    edge = loader->CurrentMaxStage;
    remain = 2;
  } else {
    return;
  }
  // The Up edge is asked for within two chapter heights and the Down edge within one. With chapter
  // 5 as the highest loaded, its centre is -2436; a panel at -1300 is 1136 away, under 1218, so
  // the load starts.
  if (std::fabs(-(edge - 1) * mapSizeY - PanelY()) < remain * mapSizeY)
    loader->LoadMap(edge, [] {}, type);
}

void WX_ChapterMover::MoveHome() {
  engine::Tween::Stop(hotTweener);
  int target = 0;
  // A reference, so writing -1 below clears the stored chapter itself and the jump back to it
  // happens once. With 7 stored, the first press goes to 7 and the next to the level zone. An
  // orientation change runs this too and uses the value up.
  int& last = LastPalyedChapter();
  if (last == -1) {
    HideHomeButton();
    target = R::LevelZone(GamePlayDatasLink::Tree());
  } else {
    target = last;
    last = -1;
    ShowHomeButton();
  }
  MoveChapter(target);
}

void WX_ChapterMover::MoveChapter(int chapter) {
  auto* loader = mWorldMapLoader.get();
  if (!loader) return;
  loader->AdjustMap(chapter, [this, loader] {
    if (auto* p = Panel_Stage_Transform.get()) {
      // The panel takes the opposite of the centre map's y to bring it to the middle; with no
      // centre map it keeps its height. The loading cover goes only after the panel is placed.
      const auto* centre = loader->CenterMapTrans.get();
      const float y = centre ? -centre->localPosition().y : p->localPosition().y;
      p->SetLocalPosition({0, y, p->localPosition().z});
    }
    if (auto* m = WX_SceneManager::FindInstance()) m->ShowLoading(false);
  });
}

void WX_ChapterMover::ShowChapter(int chapter) {
  auto* loader = mWorldMapLoader.get();
  if (!loader) return;
  if (loader->FindChapterObject(chapter))
    SpringMapEnd(-(chapter - 1) * mapSizeY);
  else
    MoveChapter(chapter);
}

void WX_ChapterMover::MoveHome_Force(int level_zone) {
  // Only places the panel: no chapters are loaded and the home button is left as it was.
  if (auto* p = Panel_Stage_Transform.get())
    p->SetLocalPosition({0, -(level_zone - 1) * mapSizeY, p->localPosition().z});
}

int WX_ChapterMover::GetCenteredChapter() const { return R::CenteredChapter(PanelY(), StaticSet::MaxStage()); }

void WX_ChapterMover::CheckFirstShowHome() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  int z = R::LevelZone(tree);
  // While waiting at a gate, home is one chapter lower: zone 4 would be at -1827, but counts as 3,
  // at -1218.
  if (R::WaitingAtGate(WX_SceneManager::BeforeSceneName, tree, UserDataManager::Instance().GameLevel())) --z;
  z = std::min(z, StaticSet::MaxStage());
  const float home = -(z - 1) * mapSizeY;
  // Compared in whole units, so a panel at -1218.4 still counts as home at -1218.
  if (static_cast<int>(home) == static_cast<int>(PanelY()))
    HideHomeButton();
  else
    ShowHomeButton();
}

void WX_ChapterMover::ShowHomeButton() {
  if (auto* b = HomeButtonObject.get()) b->SetActive(true);
}

void WX_ChapterMover::HideHomeButton() {
  if (auto* b = HomeButtonObject.get()) b->SetActive(false);
}

// The scene is checked on each event, so a drag stops reaching the mover once the scene changes,
// even halfway through.
void WorldMapDragManager::OnBeginDrag(const engine::DragEvent& e) {
  if (WX_SceneManager::CurrentSceneName != "WorldMap") return;
  if (auto* m = ChapterMoverScript.get()) m->OnBeginDrag(e);
}

void WorldMapDragManager::OnDrag(const engine::DragEvent& e) {
  if (WX_SceneManager::CurrentSceneName != "WorldMap") return;
  if (auto* m = ChapterMoverScript.get()) m->OnDrag(e);
}

void WorldMapDragManager::OnEndDrag(const engine::DragEvent& e) {
  if (WX_SceneManager::CurrentSceneName != "WorldMap") return;
  if (auto* m = ChapterMoverScript.get()) m->OnEndDrag(e);
}

void WX_WorldMap_BT_Home::Click_Button() {
  WX_SoundManager::PlaySound_ButtonClick();
  if (auto* m = mWX_ChapterMover.get()) m->MoveHome();
  WX_AppJoin::Analytics().ButtonClick("Scene_WorldMap", "", "Button_Home");
}

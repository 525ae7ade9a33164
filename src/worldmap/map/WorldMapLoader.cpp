/*
 * Keeps a run of chapter objects on the map strip and dresses each one for the chapter it
 * currently stands for. A rebuild and a one-chapter extension share the same steps: check the
 * number, find, reuse or instantiate an object, place it, then have its ChapterManager renumber
 * stages, key boxes and picture. The object's name, "Chapter_" plus its number, is the key for
 * later lookups, so number and name change together. The object list and the window of numbers are
 * also kept in step.
 */
#include "worldmap/map/WorldMapLoader.h"

#include "worldmap/gates/KeyboxManager.h"

#include <algorithm>
#include <cstdio>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/scenes/WX_SceneManager.h"
#include "platform/base/Log.h"
#include "platform/core/Templates.h"
#include "platform/toolkit/Sprite.h"
#include "worldmap/map/WX_Stage_X.h"

namespace R = WX_MapRules;

// The floor of 1 keeps the upper bound from falling below MinChapter, which std::clamp in
// CorrectChapter requires.
int WorldMapLoader::MaxChpater() { return std::max(1, StaticSet::MaxStage()); }

int WorldMapLoader::CorrectChapter(int chapter) { return std::clamp(chapter, MinChapter(), MaxChpater()); }

bool WorldMapLoader::CheckValidChapter(int chapter) {
  return R::ValidChapter(chapter, R::LevelZone(GamePlayDatasLink::Tree()), MaxChpater());
}

// Builds nothing: it empties the strip and reports back at once, without storing the completion.
void WorldMapLoader::Managed_Start(LoadMapCompleteDelegate completion) {
  ResetChapterObjectList();
  if (completion) completion();
}

void WorldMapLoader::ResetChapterObjectList() {
  // The gate's lock rides on a chapter; it must not go with it.
  if (auto* lock = WX_LockedManager::Instance()) lock->SetStageLockParent(nullptr);
  for (auto& ref : mChapterObjectList)
    if (auto* obj = ref.get()) {
      // Gone at once for finds, so a rebuild in the same frame makes new ones.
      obj->SetName("Chapter_Destroyed");
      obj->SetActive(false);
      engine::GameObject::Destroy(obj);
    }
  mChapterObjectList.clear();
  mWindow = {};
  // An empty range has its minimum above its maximum, until GetChapterObject copies the window's
  // bounds here.
  CurrentMinStage = 10000;
  CurrentMaxStage = 0;
}

// A chapter of 0 or less returns before the completion is stored, so it does not run; a number
// past the end is lowered to the last chapter.
void WorldMapLoader::AdjustMap(int chapter, LoadMapCompleteDelegate completion) {
  if (chapter <= 0) return;
  chapter = std::min(chapter, MaxChpater());
  mLoadMapCompleteDelegate = std::move(completion);
  if (auto* m = WX_SceneManager::FindInstance()) m->ShowLoading(true);
  ResetChapterObjectList();
  // Asks for three chapters below and four above, so 10 gives 7 to 14. CheckFindInsert drops
  // invalid numbers, which leaves fewer objects near an end of the map.
  for (int c = chapter - 3; c <= chapter + 4; ++c) CheckFindInsert(c);
  // The lookup goes by name, so it has to follow the loop that makes and names the objects.
  CenterMapTrans = FindChapterObject(chapter);
  LoadMapEndProcess();
}

// With edge 8, Down asks for 7 and the other direction for 9. If that neighbour is not valid
// nothing is added, but the completion still runs.
void WorldMapLoader::LoadMap(int edge, LoadMapCompleteDelegate completion, WX_ChapterMover::MoveDirection direction) {
  if (edge <= 0) return;
  mLoadMapCompleteDelegate = std::move(completion);
  isLoading = true;
  CheckFindInsert(direction == WX_ChapterMover::MoveDirection::Down ? edge - 1 : edge + 1);
  LoadMapEndProcess();
}

void WorldMapLoader::CheckFindInsert(int chapter) {
  if (!CheckValidChapter(chapter)) return;
  engine::GameObject* obj = GetChapterObject(chapter);
  if (!obj) return;
  SetMapInfo(obj, chapter);
  // A reused object changes its number where it stands in the list, so the order is restored after
  // each insert. LoadMapEndProcess relies on it when it takes the front object as the lowest
  // chapter. A lost object or component counts as 0 and sorts first.
  std::sort(mChapterObjectList.begin(), mChapterObjectList.end(), [](const auto& a, const auto& b) {
    auto* ca = a.get() ? a->template GetComponent<ChapterManager>() : nullptr;
    auto* cb = b.get() ? b->template GetComponent<ChapterManager>() : nullptr;
    return (ca ? ca->ChapterNum() : 0) < (cb ? cb->ChapterNum() : 0);
  });
}

engine::GameObject* WorldMapLoader::GetChapterObject(int chapter) {
  if (auto* existing = FindChapterObject(chapter)) return existing;
  const int reused = mWindow.Insert(chapter);
  CurrentMinStage = mWindow.currentMin;
  CurrentMaxStage = mWindow.currentMax;
  // A positive result is the old number of the object to take over. It still bears that name here;
  // SetMapInfo renames it afterwards.
  if (reused > 0) return FindChapterObject(reused);
  const char* path = chapter % 2 == 1 ? "WorldMap/ChapterOdd" : "WorldMap/ChapterEven";
  auto* obj = engine::Templates::Instantiate(path, Panel_Stage.get());
  if (!obj) {
    spdlog::error("WorldMapLoader: no template {}", path);
    return nullptr;
  }
  mChapterObjectList.emplace_back(obj);
  return obj;
}

void WorldMapLoader::SetMapInfo(engine::GameObject* obj, int chapter) {
  obj->SetParent(Panel_Stage.get(), false);
  // Chapter 3 sits at y 1218 and z -0.03: one map height per chapter, each with its own depth.
  obj->SetLocalPosition({0, (chapter - 1) * MapSize, -0.01f * chapter});
  obj->SetLocalScale({1, 1, 1});
  if (auto* c = obj->GetComponent<ChapterManager>()) c->SetChapterNum(chapter);
}

void WorldMapLoader::LoadMapEndProcess() {
  // The lock first: placing it opens again the gates already passed, so the
  // key check that follows looks at the gate that is really next.
  auto* keys = KeyboxManager::Instance();
  if (auto* lock = keys ? keys->mWX_LockedManager : nullptr)
    lock->SetStageLockParent(mChapterObjectList.empty() ? nullptr : mChapterObjectList.front().get());
  // The completion runs while isLoading is still true and before the key check.
  if (mLoadMapCompleteDelegate) mLoadMapCompleteDelegate();
  if (keys) keys->KeyBoxInit();
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
  isLoading = false;
}

engine::GameObject* WorldMapLoader::FindChapterObject(int chapter) const {
  const std::string name = "Chapter_" + std::to_string(chapter);
  for (const auto& ref : mChapterObjectList)
    if (auto* obj = ref.get(); obj && obj->name() == name) return obj;
  return nullptr;
}

void ChapterManager::SetChapterNum(int chapter) {
  // The number is stored first because Init and SetLastBackGroundSprite read it.
  mChapterNum = chapter;
  gameObject()->SetName("Chapter_" + std::to_string(chapter));
  Init();
  if (auto* bg = gameObject()->FindChild("BackGround"))
    if (auto* s = bg->GetComponent<engine::Sprite>()) s->SetSprite(GetImagePath(chapter));
  SetLastBackGroundSprite();
  for (int i = 0; i < 3; ++i)
    if (auto* box = mKeyBoxes[i].get()) {
      box->ChapterNum = chapter;
      // Keys run on from chapter to chapter: chapter 1 has 1 to 3, chapter 2 has 4 to 6.
      box->SetKeyNum(3 * chapter - 2 + i);
      box->ManagedStart();
    }
  if (auto* lock = WX_LockedManager::Instance()) lock->SetChapter(chapter, gameObject());
}

void ChapterManager::Init() {
  for (int i = 0; i < mLevelCountInOneChapter; ++i) {
    // Node names count from 1 while the index given to StageOfNode counts from 0. A found node is
    // kept, so renumbering does not search for it again.
    if (!mLevelObjects[i]) mLevelObjects[i] = gameObject()->FindChild("Stage_" + std::to_string(i + 1));
    auto* node = mLevelObjects[i].get();
    auto* stage = node ? node->GetComponent<WX_Stage_X>() : nullptr;
    if (!stage) continue;
    stage->SetLevel(R::StageOfNode(mChapterNum, i));
    stage->ManagedStart();
  }
}

std::string ChapterManager::GetImagePath(int chapterNum) {
  char buf[32];
  // Pictures repeat every 28 chapters: 28 gives 000 and 29 gives 001. The second remainder keeps a
  // negative number in range, so -1 gives 027.
  std::snprintf(buf, sizeof buf, "Lobby/w_Stage%03d", ((chapterNum % mBackGroundCount) + mBackGroundCount) % mBackGroundCount);
  return buf;
}

void ChapterManager::SetLastBackGroundSprite() {
  // The first and last chapters get an extra picture beyond the strip's end. With a single chapter
  // the first branch wins. Elsewhere it is switched off, since a reused object may still carry one
  // from an end.
  if (mChapterNum == WorldMapLoader::MinChapter())
    GenerateBackGroundObject({0, -WorldMapLoader::MapSize, 0}, mChapterNum - 1);
  else if (mChapterNum == WorldMapLoader::MaxChpater())
    GenerateBackGroundObject({0, WorldMapLoader::MapSize, 0}, mChapterNum + 1);
  else
    LastBackGroundObjectOff();
}

void ChapterManager::GenerateBackGroundObject(engine::Vec3 localPosition, int picture) {
  auto* last = gameObject()->FindChild("LastSprite");
  auto* bg = gameObject()->FindChild("BackGround");
  // Created once per object and then reused; position, scale and picture are set again on each
  // call, the size only at creation.
  if (!last) {
    last = engine::GameObject::Create("LastSprite", gameObject());
    auto* s = last->AddComponent<engine::Sprite>();
    if (auto* src = bg ? bg->GetComponent<engine::Sprite>() : nullptr) s->SetSize(src->size());
  }
  last->SetActive(true);
  last->SetLocalPosition({localPosition.x, localPosition.y, bg ? bg->localPosition().z : 0});
  last->SetLocalRotationZ(0);
  if (bg) last->SetLocalScale(bg->localScale());
  if (auto* s = last->GetComponent<engine::Sprite>()) s->SetSprite(GetImagePath(picture));
}

void ChapterManager::LastBackGroundObjectOff() {
  if (auto* last = gameObject()->FindChild("LastSprite")) last->SetActive(false);
}

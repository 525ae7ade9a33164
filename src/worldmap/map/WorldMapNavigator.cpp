/*
 * Runs the sliding chapter panel, its buttons and the list that holds them. The manager opens and
 * closes the panel through one toggle; the move's end settles the dimmer, releases the touch lock
 * and runs a pending close callback. The list groups friends by chapter, builds the buttons once
 * in a delayed routine, and after a return from play refreshes just the entries that may have
 * changed. Each button works out from the player's zone whether its chapter is open, and sends the
 * chapter mover there when pressed.
 */
#include "worldmap/map/WorldMapNavigator.h"

#include <algorithm>
#include <cstdio>

#include "app/progress/GamePlayDatasLink.h"
#include "app/scenes/OrientationManager.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/core/time/Tween.h"
#include "social/WX_PictureSprite.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_MapRules.h"
#include "worldmap/map/WorldMapLoader.h"

namespace R = WX_MapRules;

namespace {
float ScreenHeight() {
  auto* o = OrientationManager::Instance();
  // Without an orientation manager the layout falls back to a height of 960.
  return o ? o->GetScreenExtentsHeight() : 960;
}
int Zone() { return R::LevelZone(GamePlayDatasLink::Tree()); }
}  // namespace

// ---- the panel -------------------------------------------------------------

void WorldMapNavigatorManager::Start() {
  Init();
  SetNavigatorSize();
  SetTotalStarCount();
}

// Puts everything straight into the closed state without animation. A pending close callback is
// dropped, and a turning arrow is stopped so that its tween cannot overwrite the angle set here.
void WorldMapNavigatorManager::Init() {
  mIsOpened = false;
  mIsMoving = false;
  mOnCloseNavigatorDelegate = nullptr;
  if (auto* t = TransNaviMain.get()) t->SetLocalPosition(mPosClose);
  if (auto* a = ButtonArrow.get()) {
    engine::Tween::StopAll(a);
    a->SetLocalRotationZ(mArrowClose);
  }
  if (auto* dim = SpriteBalckScreen.get()) {
    dim->SetAlpha(0);
    SetDimmerOn(false);
  }
  alphaValue = 0;
}

void WorldMapNavigatorManager::SetDimmerOn(bool on) {
  if (auto* dim = SpriteBalckScreen.get()) dim->gameObject()->SetActive(on);
}

bool WorldMapNavigatorManager::DimmerOn() const {
  auto* dim = SpriteBalckScreen.get();
  return dim && dim->gameObject()->activeSelf();
}

void WorldMapNavigatorManager::SetTotalStarCount() {
  if (auto* t = TotalStarPoint.get())
    t->SetText(std::to_string(WX_PreferenceManager::GetUserTotalStarCount()) + "/" +
               std::to_string(StaticSet::MaxStarCount()));
}

void WorldMapNavigatorManager::SetNavigatorSize() {
  const float h = ScreenHeight();
  // At a height of 960 the inner area is 830 and the mask's y is 140 - 960 = -820. The floor of 0
  // keeps a very low screen from giving a negative size.
  const float inner = std::max(h - mInnerBackGroundGab, 0.0f);
  if (auto* s = SpriteBackGround.get()) s->SetSize({s->size().x, h});
  if (auto* s = SpriteInnerBackGround.get()) s->SetSize({s->size().x, inner});
  if (auto* m = UIMaskButtom.get()) m->SetLocalPosition({m->localPosition().x, mGabWithInnerAndButtomMask - h, m->localPosition().z});
  if (auto* c = NaviBoxCollider.get()) c->SetSize({c->size().x, inner});
  if (auto* list = gameObject()->GetComponent<WorldMapNavigatorList>()) list->SetNaviScrollSize();
}

void WorldMapNavigatorManager::OnClickButtonNaviOnOff() {
  WX_SoundManager::PlaySound_ButtonClick();
  // Presses during the 0.3 second move are ignored; OnMoveComplete clears the flag. Without this
  // guard a second press would start a move against the one still running.
  if (mIsMoving) return;
  mIsMoving = true;
  if (!mIsOpened) {
    mIsOpened = true;
    // The map is locked as soon as opening starts, but released in OnMoveComplete only after a
    // close has ended, so it cannot be dragged under a moving panel.
    WX_ChapterMover::AddTouch(LockName);
    AdjustNaviPos();
    alphaValue = mAlphaMin;
    NaviMove(mPosOpen, mAlphaMax);
    engine::TextMesh::RebuildAllUnder(gameObject());
  } else {
    alphaValue = mAlphaMax;
    // The new state has to be set before NaviMove, which picks the arrow's angle from it, and
    // before OnMoveComplete, which reads it to settle the dimmer and the lock.
    mIsOpened = false;
    NaviMove(mPosClose, mAlphaMin);
  }
}

void WorldMapNavigatorManager::AdjustNaviPos() {
  auto* list = gameObject()->GetComponent<WorldMapNavigatorList>();
  auto* area = list ? list->ScrollableArea.get() : nullptr;
  auto* mover = mChapterMover.get();
  if (!area || !mover) return;
  const float c = static_cast<float>(mover->GetCenteredChapter());
  const float m = static_cast<float>(WorldMapLoader::MaxChpater());
  // Shifts the target two chapters toward the nearer end of the list. With 40 chapters, chapter 10
  // becomes 8 and gives 1 - 0.2 = 0.8, chapter 30 becomes 32 and gives 0.2; chapter 1 becomes -1
  // and is clamped to 1.
  const float t = c > m * 0.5f ? c + 2 : c - 2;
  // The list's 1 is its bottom, where chapter 1 is.
  area->SetNormalizedPosition(1 - std::clamp(t / m, 0.0f, 1.0f));
}

void WorldMapNavigatorManager::NaviMove(engine::Vec3 moveTo, float alphaTo) {
  auto* panel = TransNaviMain.get();
  if (!panel) {
    // With no panel there is no tween to report the end, so it is reported here; otherwise
    // mIsMoving would stay true and block every later press.
    OnMoveComplete();
    return;
  }
  engine::TweenOptions o;
  o.onComplete = [this](const std::any&) { OnMoveComplete(); };
  engine::Tween::MoveLocalTo(panel, moveTo, mMoveTime, engine::Ease::BackOut, o);
  if (auto* a = ButtonArrow.get())
    engine::Tween::RotateTo(a, mIsOpened ? mArrowOpen : mArrowClose, mMoveTime, engine::Ease::QuadOut);
  // The step function holds a reference to the sprite and resolves it on each step, so a dimmer
  // that has gone is skipped.
  engine::ComponentRef<engine::Sprite> dim = SpriteBalckScreen;
  engine::Tween::ValueTo(alphaValue, alphaTo, mMoveTime, engine::Ease::Linear,
                         [this, dim](float a) {
                           alphaValue = a;
                           if (auto* d = dim.get()) d->SetAlpha(a);
                         },
                         {}, gameObject());
}

void WorldMapNavigatorManager::OnMoveComplete() {
  mIsMoving = false;
  // The dimmer object follows the state only at the end of a move, so on closing it stays active
  // until the panel is in.
  SetDimmerOn(mIsOpened);
  if (!mIsOpened) WX_ChapterMover::RemoveTouch(LockName);
  // Taken out and cleared before the call, so it runs once and may itself set a new callback
  // without that being wiped afterwards.
  if (auto cb = std::move(mOnCloseNavigatorDelegate)) {
    mOnCloseNavigatorDelegate = nullptr;
    cb();
  }
}

// From the open panel the map's move home waits for the close to end; from the closed panel it
// starts at once.
void WorldMapNavigatorManager::OnClickButtonHome() {
  if (mIsOpened) {
    OnClickButtonNaviOnOff();
  } else {
    WX_SoundManager::PlaySound_ButtonClick();
    if (auto* m = mChapterMover.get()) m->MoveHome();
  }
  // After a close this takes the map home once the panel is in; after a tap
  // on the closed panel it runs at the end of the next opening, harmlessly.
  engine::ComponentRef<WorldMapNavigatorManager> self(this);
  mOnCloseNavigatorDelegate = [self] {
    auto* s = self.get();
    if (s && !s->mIsOpened)
      if (auto* m = s->mChapterMover.get()) m->MoveHome();
  };
}

// ---- one entry -------------------------------------------------------------

void ChapterNaviButton::SetChapterNum(int n) {
  mChapterNum = n;
  gameObject()->SetName("Chapter_" + std::to_string(n));
  char buf[32];
  // Pictures repeat every 28 chapters: 28 uses 000 and 30 uses 002.
  std::snprintf(buf, sizeof buf, "worldmap/m_stage%03d", n % mBackGroundCount);
  if (auto* s = SpriteChapterBG.get()) s->SetSprite(buf);
  AdjustButton();
}

// With the zone at 5, chapters 1 to 4 are open and 6 onwards closed; only chapter 5 needs the gate
// check.
bool ChapterNaviButton::IsOpendChapter() const {
  const int z = Zone();
  if (mChapterNum < z) return true;
  if (mChapterNum > z) return false;
  // The zone chapter is closed while the player waits at the gate in front of it.
  return !R::WaitingAtGate(WX_SceneManager::BeforeSceneName, GamePlayDatasLink::Tree(),
                           UserDataManager::Instance().GameLevel());
}

// Reads progress afresh on each call, so it must be called again when the zone, the gate or the
// stars change. A closed chapter loses its click here, and the star text is written only for an
// open one.
void ChapterNaviButton::AdjustButton() {
  const bool open = IsOpendChapter();
  if (auto* c = ButtonCollider.get()) c->SetClickable(open);
  if (auto* b = Blocker.get()) b->SetActive(!open);
  if (auto* l = ChapterLcok.get()) l->SetActive(!open);
  if (auto* s = StarPoint.get()) s->SetActive(open);
  if (auto* t = TextChapter.get()) t->SetText(std::to_string(mChapterNum));
  if (open)
    if (auto* t = TextStarPoint.get())
      t->SetText(std::to_string(WX_PreferenceManager::GetChapterStarCount(mChapterNum)) + "/" +
                 std::to_string(mChapterStarMax));
}

void ChapterNaviButton::SetFriendsList(std::vector<std::string> list) {
  mFriendsList = std::move(list);
  mFriendCount = static_cast<int>(mFriendsList.size());
  AdjustFriendsInfo();
}

void ChapterNaviButton::AdjustFriendsInfo() {
  auto* set = FriendsInfoSet.get();
  if (!set) return;
  set->SetActive(mFriendCount > 0);
  if (auto* t = TextFriendCount.get()) {
    t->gameObject()->SetActive(mFriendCount > 4);
    t->SetText("+" + std::to_string(mFriendCount));
  }
  for (auto* child : set->children())
    if (child->name() == "FriendImage") engine::GameObject::Destroy(child);
  // SetImg places pictures by this counter, so it returns to 0 before new ones are requested, and
  // the old pictures are removed first.
  mFriendOrder = 0;
  if (!mWX_BufferManager) mWX_BufferManager = WX_BufferManager::FindInstance();
  auto* cache = mWX_BufferManager.get();
  if (!cache) return;
  // No more than five pictures are requested, however many friends there are.
  for (int i = 0; i < mFriendCount && i < mMaxFriendShowCount; ++i)
    cache->GetImgFor(this, mFriendsList[i], &ChapterNaviButton::SetImg);
}

void ChapterNaviButton::SetImg(std::optional<WX_Texture> texture) {
  auto* set = FriendsInfoSet.get();
  if (!texture || !set) return;
  // A row, each new one a little over the last.
  auto* picture = WX_PictureSprite::Make(set, *texture, FriendPictureScale,
                                         {22.0f * mFriendOrder, 0, -0.1f - 0.01f * mFriendOrder});
  if (!picture) return;
  picture->SetName("FriendImage");
  ++mFriendOrder;
}

// Openness is only logged here, not enforced; what stops a closed chapter is the collider that
// AdjustButton made unclickable.
void ChapterNaviButton::MoveWorldMapToChapter() {
  spdlog::debug("Click");
  spdlog::debug("isOpend: {}", IsOpendChapter() ? "True" : "False");
  // The zone can lie past the last chapter. With 40 chapters and zone 41, chapter 40 counts as
  // home and hides the home button.
  const int z = std::min(Zone(), WorldMapLoader::MaxChpater());
  if (auto* home = HomeButtonObject.get()) home->SetActive(z != mChapterNum);
  if (auto* m = mChapterMover.get()) m->MoveChapter(mChapterNum);
}

// ---- the list --------------------------------------------------------------

void WorldMapNavigatorList::ManagedStart(NaviListLoadEndDelegate naviListLoadEndDelegate) {
  mNaviListLoadEndDelegate = std::move(naviListLoadEndDelegate);
  const int zone = WorldMapLoader::CorrectChapter(Zone());
  if (const WOBBLIX* tree = GamePlayDatasLink::Tree(); tree && tree->FRIENDSINFO && tree->FRIENDSINFO->FRIENDSs)
    for (const auto& f : *tree->FRIENDSINFO->FRIENDSs) {
      // The player stands among the friends for the board, not here.
      if (f.uid == WX_GamePlayDatas::MyFBID) continue;
      // A friend whose level_zone is missing or does not parse as a number is left out.
      if (auto c = f.level_zone ? RecordValue::ParseNumber<int>(*f.level_zone) : std::nullopt) {
        const std::string uid = f.uid.value_or("");
        // The dictionary outlives a single call, so the set keeps a repeated start from listing a
        // friend twice in one chapter. Friends without a uid share the empty one and count once
        // per chapter.
        if (mFriendsAdded.insert(std::to_string(*c) + ":" + uid).second) mFriendsDictionary[*c].push_back(uid);
      }
    }
  if (WX_SceneManager::BeforeSceneName == "GamePlay") {
    if (auto* m = gameObject()->GetComponent<WorldMapNavigatorManager>()) m->SetTotalStarCount();
    AdjustNavigationChapter(zone);
    // Once the first start has been made, a return from play needs no routine: the zone's entry
    // and, if different, the played chapter's are refreshed and the callback runs at once. On a
    // first start control falls through to the routine.
    if (!mIsFristStart) {
      const int played = R::ChapterOfStage(WX_GamePlayDatas::GameStageNum);
      if (played != zone) AdjustNavigationChapter(played);
      RunLoadEnd();
      return;
    }
  }
  StartRoutine(LoadMapCoroutineOnStart());
}

void WorldMapNavigatorList::RunLoadEnd() {
  // Cleared before the call, so each stored callback runs at most once.
  if (auto cb = std::move(mNaviListLoadEndDelegate)) {
    mNaviListLoadEndDelegate = nullptr;
    cb();
  }
}

engine::Routine WorldMapNavigatorList::LoadMapCoroutineOnStart() {
  // The flag is static and outlives this component, until Reset sets it again.
  mIsFristStart = false;
  if (auto* m = gameObject()->GetComponent<WorldMapNavigatorManager>()) m->SetNavigatorSize();
  co_await engine::WaitSeconds{0.2f};
  if (auto* layout = Layout.get(); layout && layout->Count() == 0) {
    // Chapters go in ascending, because CheckFindInsert puts each new entry first and the highest
    // must end on top. Position 1 then shows the bottom, at chapter 1.
    for (int c = WorldMapLoader::MinChapter(); c <= WorldMapLoader::MaxChpater(); ++c) CheckFindInsert(c);
    if (auto* area = ScrollableArea.get()) area->SetNormalizedPosition(1);
  } else {
    // A rebuilt map scene keeps nothing; entries that exist are refreshed.
    for (auto& [c, ref] : mChapterObjectDictionary)
      if (auto* b = ref.get()) b->AdjustButton();
  }
  co_await engine::WaitFrame{};
  RunLoadEnd();
}

void WorldMapNavigatorList::SetNaviScrollSize() {
  auto* area = ScrollableArea.get();
  if (!area) return;
  // The screen's height less the panel's header and foot.
  const engine::Vec2 view{area->viewport().x, ScreenHeight() + mScrollAreaGab - 167};
  area->SetViewport(view);
  if (auto* box = area->gameObject()->GetComponent<engine::BoxCollider>()) box->SetSize(view);
}

void WorldMapNavigatorList::CheckFindInsert(int chapter) {
  SetNaviScrollSize();
  if (chapter < WorldMapLoader::MinChapter() || chapter > WorldMapLoader::MaxChpater() || !prefabItem) return;
  auto* layout = Layout.get();
  if (!layout) return;
  ChapterNaviButton* b = prefabItem(layout->gameObject());
  if (!b) return;
  b->SetChapterNum(chapter);
  // Friends are handed over when the entry is made, so ManagedStart has to fill the dictionary
  // before the routine builds the list.
  auto it = mFriendsDictionary.find(chapter);
  b->SetFriendsList(it == mFriendsDictionary.end() ? std::vector<std::string>{} : it->second);
  mChapterObjectDictionary.emplace(chapter, b);
  // Highest chapter at the top: each new entry goes first.
  std::vector<std::pair<engine::GameObject*, float>> items;
  items.emplace_back(b->gameObject(), ItemLength);
  // The present items are read out before Clear empties the layout, then added again behind the
  // new one.
  for (int i = 0; i < layout->Count(); ++i) items.emplace_back(layout->ItemAt(i), ItemLength);
  layout->Clear(false);
  for (auto& [go, len] : items) layout->Add(go, len);
  layout->Reposition();
  auto p = b->gameObject()->localPosition();
  b->gameObject()->SetLocalPosition({p.x, p.y, -1});
}

void WorldMapNavigatorList::AdjustNavigationChapter(int chapter) {
  // Before the list is built there is no entry for the chapter, and the call does nothing.
  if (auto* b = Button(chapter)) b->AdjustButton();
}

// Null means either that no entry was made for the chapter or that its button has since gone.
ChapterNaviButton* WorldMapNavigatorList::Button(int chapter) const {
  auto it = mChapterObjectDictionary.find(chapter);
  return it == mChapterObjectDictionary.end() ? nullptr : it->second.get();
}

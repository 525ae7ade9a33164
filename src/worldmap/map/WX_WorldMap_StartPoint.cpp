/*
 * Builds the map's popup queue after a short delay and then walks it one entry at a time.
 * Managed_Start holds the map's touch and starts a coroutine, which ends in CheckAndShow; that
 * gathers the inputs and flags, has BuildQueue choose the entries and shows the first. From there
 * each popup receives a Continuation as its closed callback, which re-enters CheckAndShow_CallBack
 * for the next entry. mRunning marks a run under way, while mRun numbers the entries into the map
 * so that delayed work from an earlier one can be recognised and ignored.
 */
#include "worldmap/map/WX_WorldMap_StartPoint.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "economy/popups/PopupBase.h"
#include "economy/rewards/DailyBonus.h"
#include "economy/shops/SpecialSale.h"
#include "economy/rewards/TimedEvents.h"
#include "platform/base/Log.h"
#include "stage/lessons/TutorialChecker.h"
#include "stage/WX_GameClearManager.h"
#include "worldmap/map/WX_ChapterMover.h"

namespace R = WX_MapRules;

void WX_WorldMap_StartPoint::NewEntry() {
  if (mRunning) WX_ChapterMover::RemoveTouch(gameObject()->name());
  showPopUpList.clear();
  mRunning = false;
  // Coroutines and callbacks keep the number they started with, so raising it here disarms them
  // without having to cancel them.
  ++mRun;
}

void WX_WorldMap_StartPoint::Managed_Start() {
  if (mRunning) {
    spdlog::info("entry queue: already running, a second start is refused");
    return;
  }
  mRunning = true;
  // The hold covers the delay before the build; CheckAndShow releases it under the same name.
  WX_ChapterMover::AddTouch(gameObject()->name());
  showPopUpList.clear();
  StartRoutine(StartCheckShow(mRun));
}

engine::Routine WX_WorldMap_StartPoint::StartCheckShow(int run) {
  co_await engine::WaitSeconds{StartDelaySeconds};
  // NewEntry may have run during the wait: a start made with run 3 finds mRun at 4 and ends
  // without building.
  if (run != mRun) co_return;
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
  CheckAndShow();
}

R::QueueInputs WX_WorldMap_StartPoint::Inputs() const {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  const int level = UserDataManager::Instance().GameLevel();
  R::QueueInputs in;
  in.beforeScene = WX_SceneManager::BeforeSceneName;
  in.social = SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Facebook;
  in.isGamePlay = WX_GamePlayDatas::IsGamePlay;
  in.resultCode = WX_GamePlayDatas::Is_Success_GamePlay;
  in.newChapterFlag = WX_PreferenceManager::GetNewChapterPopupFlag();
  in.dailySpin = tree && tree->dailyspin == "1";
  // The level zone and the gates are looked up only when the first comparison holds, since &&
  // stops at a false left side.
  in.waitingAtClosedGate =
      StaticSet::MaxStage() >= R::LevelZone(tree) && R::AnyClosedGateAt(tree, level);
  in.dailyBonus = DailyBonusManager::CheckGetBonus();
  in.thanksGivingEvent = ThanksGivingEventManager::IsEventTime();
  // The sale's after-game condition counts out-of-moves results, so it is
  // asked only on a return from a stage. A desktop is neither Android nor
  // the editor, so the holiday entries (which stop the queue) stay out.
  if (in.beforeScene == "Loader") {
    in.summerSaleAfterLoading = PopupSepcialSummerSale::CheckConditionAfterLoading();
    in.attractMobileEvent = PopupAttractMobileEvent::CheckConditionAfterLoading();
  } else if (in.beforeScene == "GamePlay") in.summerSaleAfterGame = PopupSepcialSummerSale::CheckConditionAfterGame();
  in.mapLessonDue = MapLessonDue();
  return in;
}

bool WX_WorldMap_StartPoint::MapLessonDue() {
  return engine::GameObject::Find("GamePlay") && TutorialChecker::GetPlayTutorial(1) == 1 &&
         TutorialChecker::GetPlayTutorial(2) == 0 && UserDataManager::Instance().GameLevel() == 2;
}

bool WX_WorldMap_StartPoint::CheckTutor() {
  if (!MapLessonDue()) return false;
  if (auto* mover = engine::GameObject::FindObjectOfType<WX_ChapterMover>()) mover->MoveHome_Force(1);
  // This adds a hold under the lesson's own key, and CheckTutor returns with it still in place.
  WX_ChapterMover::AddTouch(TutorialChecker::MapLock);
  WX_GamePlayDatas::GameStageNum = 2;
  if (TutorialChecker* checker = TutorialChecker::Find()) checker->FirstOrNextShowTutorial();
  return true;
}

void WX_WorldMap_StartPoint::CheckAndShow() {
  WX_ChapterMover::RemoveTouch(gameObject()->name());
  if (mPopups) mPopups->RaiseKeyFlags();
  R::QueueFlags f;
  f.IsFreeOpen = IsFreeOpen;
  f.IsOpenLocked = IsOpenLocked;
  f.IsKeyReceived = IsKeyReceived;
  f.IsClearStage = WX_StageResult::IsClearStage;
  f.IsCommingSoon = WX_StageResult::IsCommingSoon;
  f.IsOpenBoosts = WX_StageResult::IsOpenBoosts;
  const R::QueueInputs in = Inputs();
  // Cleared only after Inputs() has copied it; the other way round, BuildQueue would be told false
  // on a return from a stage.
  if (in.beforeScene == "GamePlay") WX_GamePlayDatas::IsGamePlay = false;
  mLastBuilt = R::BuildQueue(in, f);
  // The flags go back to the statics before the first entry is shown, because
  // CheckAndShow_CallBack reads IsFreeOpen and IsOpenLocked at once.
  IsFreeOpen = f.IsFreeOpen;
  IsOpenLocked = f.IsOpenLocked;
  IsKeyReceived = f.IsKeyReceived;
  WX_StageResult::IsClearStage = f.IsClearStage;
  WX_StageResult::IsCommingSoon = f.IsCommingSoon;
  showPopUpList.clear();
  for (auto k : mLastBuilt) showPopUpList.push_back({k, {}});
  CheckAndShow_CallBack();
}

WX_CallBackDelegate WX_WorldMap_StartPoint::Continuation() {
  // A popup of an earlier entry that closes late must not drive this one.
  const int run = mRun;
  engine::ComponentRef<WX_WorldMap_StartPoint> self(this);
  return [self, run] {
    // The component is looked up again when the popup closes, and a null result makes the callback
    // do nothing.
    if (auto* q = self.get(); q && q->mRun == run) q->CheckAndShow_CallBack();
  };
}

// Each call shows at most one popup and returns, leaving the rest for that popup's callback. With
// A, B and SendLogs queued and nothing to show for A, the loop skips A, opens B and returns;
// closing B brings the call that uploads the logs and ends the run.
void WX_WorldMap_StartPoint::CheckAndShow_CallBack() {
  if (IsFreeOpen) {
    // The gate popup's open button: show the opened chapter next.
    IsFreeOpen = false;
    if (IsOpenLocked) {
      IsOpenLocked = false;
      showPopUpList.push_front({DefShowPopUp::NewStageUnlock, {}});
    }
  }
  while (!showPopUpList.empty()) {
    const Entry e = showPopUpList.front();
    // The entry is copied and removed before it is shown, so a callback that re-enters this method
    // starts at the following one.
    showPopUpList.pop_front();
    if (e.kind == DefShowPopUp::SendLogs) {
      // The run counts as over before the upload starts, so a popup added from then on starts a
      // queue of its own.
      mRunning = false;
      if (mPopups) mPopups->SendLogs();
      return;
    }
    if (e.kind == AddedPopup) {
      // The reference may no longer resolve by the time its turn comes; such an entry is dropped
      // and the loop moves on.
      if (auto* p = e.popup.get()) {
        p->ShowPopup(Continuation());
        return;
      }
      continue;
    }
    if (mPopups && mPopups->Show(e.kind, Continuation())) return;
    spdlog::info("entry queue: nothing to show for {}, skipped", R::Name(e.kind));
  }
  mRunning = false;
}

void WX_WorldMap_StartPoint::AddShowPopupList(PopupBase& popup) {
  Entry e{AddedPopup, engine::ComponentRef<PopupBase>(&popup)};
  if (mRunning) {
    auto at = showPopUpList.end();
    // back() is undefined on an empty deque, hence the first test. With X and SendLogs waiting, a
    // new P goes between them; with no SendLogs at the end, P goes last.
    if (!showPopUpList.empty() && showPopUpList.back().kind == DefShowPopUp::SendLogs) --at;
    showPopUpList.insert(at, e);
    return;
  }
  // Set before showing, so that another popup added while this one is open joins the queue instead
  // of replacing it.
  mRunning = true;
  showPopUpList = {e, {DefShowPopUp::SendLogs, {}}};
  CheckAndShow_CallBack();
}

std::vector<WX_MapRules::DefShowPopUp> WX_WorldMap_StartPoint::Pending() const {
  std::vector<DefShowPopUp> out;
  // Popups handed over through AddShowPopupList all appear as the same kind, AddedPopup.
  for (const auto& e : showPopUpList) out.push_back(e.kind);
  return out;
}

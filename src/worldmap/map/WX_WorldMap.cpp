/*
 * Starts the map in a chain of callbacks and answers the entry queue's requests for popups.
 * Managed_Start holds the touch and hands over to the loader, Managed_Start_B starts the parts
 * that need the built chapters, and NavigatorLoaded releases the touch and chooses between a
 * pending stage, stage 1 for a new player and the queue. From then on the queue calls Show, and
 * each popup gets the callback that carries the queue on. The parts are references that may be
 * empty, so they are checked before use and a missing one is skipped.
 */
#include "worldmap/map/WX_WorldMap.h"

#include "app/DeviceServices.h"
#include "app/scenes/Lock_Position.h"

#include "social/WX_FriendPicker.h"
#include "social/WX_Popup_MessageCenter.h"

#include "app/scenes/OrientationManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_Utils.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "board/WX_GamePlayDatas.h"
#include "app/progress/SyncManager.h"
#include "economy/rewards/DailyBonus.h"
#include "economy/rewards/LuckyJubbet.h"
#include "economy/rewards/MagicSpin.h"
#include "economy/rewards/LoginRewardManager.h"
#include "economy/popups/PopupBase.h"
#include "economy/shops/SpecialSale.h"
#include "services/BrindleAnalytics.h"
#include "services/RatingManager.h"
#include "economy/rewards/TimedEvents.h"
#include "economy/shops/WalletShops.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/lessons/TutorialChecker.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/gates/KeyboxManager.h"
#include "worldmap/friends/WX_Bottom_Friend.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/friends/WX_MapSocialButtons.h"
#include "worldmap/friends/WX_WorldMap_Ranking_Board.h"
#include "worldmap/gates/WX_GatePopups.h"
#include "worldmap/map/WX_MapNotices.h"
#include "worldmap/map/WX_Stage_X.h"
#include "worldmap/map/WorldMapLoader.h"
#include "worldmap/map/WX_ToolTipManager.h"
#include "worldmap/map/WorldMapNavigator.h"

using P = WX_MapRules::DefShowPopUp;

void WX_WorldMap::SetBoosts(std::unique_ptr<WX_StagePopupBoosts> boosts) {
  // The map owns the panel, while the stage popup and the start manager borrow it as a plain
  // pointer. Both are handed the new one right after the old one is destroyed here, so a part
  // joined to the map later than this call would not know the panel.
  mBoosts = std::move(boosts);
  if (auto* popup = mWX_Popup_RankAndStage.get()) popup->SetBoosts(mBoosts.get());
  if (auto* start = mWX_GameStartManager.get()) {
    WX_StagePopupBoosts* b = mBoosts.get();
    // The panel is used without a check when a stage start asks for its boosts, so the map must
    // keep it for as long as the start manager may call this.
    start->IsBought = [b](int boost) { return b->IsBought(boost); };
  }
}

namespace {
// Held from the map's start until its entry queue holds the map itself: a
// tap in between would open a popup the queue is about to show.
constexpr const char* kLoadingTouch = "WX_WorldMap_Loading";
}  // namespace

void WX_WorldMap::Managed_Start() {
  // Removing the name first drops a hold left by an entry that never came to NavigatorLoaded, so
  // each start begins with a fresh one.
  WX_ChapterMover::RemoveTouch(kLoadingTouch);
  WX_ChapterMover::AddTouch(kLoadingTouch);
  // The star requirements before any chapter is built.
  if (auto* keys = mKeyboxManager.get()) {
    keys->NewEntry();
    keys->SetKeyBoxNeedStarDictionary();
  }
  // Coins a new boost brought come into the balance when its popup tells of them.
  WX_UI_Coin::Withhold(WX_StageResult::IsOpenBoosts != "-1" ? WX_StageResult::GiftCoins : 0);
  if (auto* q = mWX_WorldMap_StartPoint.get()) q->NewEntry();
  OrientationManager::Instance()->ChangeOrientation();
  // The wheel is for a player logged in with the social network.
  const bool guest = SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Guest;
  for (auto* b : {BT_MagicSpin.get(), BT_MagicSpin1.get()})
    if (b) b->SetActive(!guest);
  if (!guest) StartBanner();
  WX_SoundManager::PlaySound_BGMLobby();
  // The second step runs when the loader calls back, or at once without a loader. Either way the
  // chain has to reach NavigatorLoaded, since the touch taken above is given back there.
  if (auto* loader = mWorldMapLoader.get())
    loader->Managed_Start([this] { Managed_Start_B(); });
  else
    Managed_Start_B();
}

void WX_WorldMap::StartBanner() {
  if (!mBanner) return (void)engine::Log::WarnOnce("map.banner", "world map: no banner promotion joined to the map");
  auto* icon = mBanner->GetSmallIcon();
  // The icon goes off before the checks, so that without internet or without a server it stays
  // off, whatever it showed before.
  if (icon) icon->SetActive(false);
  if (!GameUtility::IsInternetReachable() || !mBanner->HasServer()) return;
  if (icon) icon->SetActive(true);
  // A banner that is already loaded is not requested again on the next entry to the map.
  if (!mBanner->IsLoaded()) mBanner->Managed_Start();
}

void WX_WorldMap::Managed_Start_B() {
  // These parts wait for the loader because they work on the strip it has filled: the texts under
  // the panel are rebuilt first, then the popup, the marker, the gates and the lists start on
  // finished chapters.
  if (auto* panel = Panel_Stage.get()) engine::TextMesh::RebuildAllUnder(panel);
  if (mBoosts) mBoosts->Managed_Start();
  if (auto* popup = mWX_Popup_RankAndStage.get()) popup->Managed_Start();
  if (auto* marker = mWX_StartingPointChecker.get()) marker->Managed_Start();
  if (auto* keys = mKeyboxManager.get()) keys->Managed_Start();
  if (auto* lock = mWX_LockedManager.get()) lock->Managed_Start();
  for (auto* slot : {Slot_ConnectFacebookScript.get(), Slot_ConnectFacebookScript2.get()})
    if (slot) slot->ManagedStart();
  if (auto* board = mWX_WorldMap_Ranking_Board.get()) board->AdjusetList();
  if (auto* lock = mLock_Position.get()) lock->BroadcastMessage_ChangeOrientation();
  if (auto* events = mThanksGivingEventManager.get()) events->Managed_Start();
  // The third step follows the same pattern as the loader's: a missing list must not leave the map
  // without its last step.
  if (auto* list = mNavigatorList.get())
    list->ManagedStart([this] { NavigatorLoaded(); });
  else
    NavigatorLoaded();
}

void WX_WorldMap::NavigatorLoaded() {
  // The destructor gives the touch back on every way out, the early return for a pending stage
  // included. It runs at the end of the method, so the queue has already been started by then and
  // no tap can slip in before it.
  struct Release {
    ~Release() { WX_ChapterMover::RemoveTouch(kLoadingTouch); }
  } release;
  if (auto* daily = BT_DailyBonus.get())
    daily->SetActive(SyncManager::CurrentGameState != SyncManager::DefCurrentGameState::Guest);
  if (auto* go = engine::GameObject::Find(RatingManager::ObjectName))
    if (auto* rating = go->GetComponent<RatingManager>()) rating->Managed_Start();
  // The map is built: the start-up's cover may go.
  if (auto* m = WX_SceneManager::FindInstance()) m->ReleaseStartCover();
  // The pending stage is cleared before the request, or the map would enter the same stage again
  // on its next start. The return skips the entry queue and the reset of the notifications.
  if (PendingStage > 0) {
    const int stage = PendingStage;
    PendingStage = 0;
    RequestStage(stage);
    return;
  }
  // A brand-new player goes straight into stage 1. Only on the way in from
  // the title: a player who leaves stage 1 must reach the map, not loop.
  const bool newPlayer = TutorialChecker::CurrentTutorialState == TutorialChecker::DefTutorialState::None &&
                         UserDataManager::Instance().GameLevel() == 1 &&
                         engine::PlayerPrefs::GetInt("PlayTutorial_1", 0) == 0 &&
                         WX_SceneManager::BeforeSceneName == "Loader";
  // A new player gets no entry queue on this visit: stage 1 starts in its place, and the queue
  // runs when the map is entered again.
  if (newPlayer) {
    WX_PreferenceManager::SetNewChapterPopupFlag(true);
    if (auto* start = mWX_GameStartManager.get()) start->GameStart(1);
    if (auto* m = WX_SceneManager::FindInstance()) m->ShowLoading(false);
  } else {
    if (auto* q = mWX_WorldMap_StartPoint.get()) q->Managed_Start();
    RefreshStage();
  }
  // The flag is static and outlives the map object, so the notifications are reset on the first
  // entry that gets this far and not again until Reset.
  if (!mNotiReset) {
    mNotiReset = true;
    NotificationChecker::Instance()->ResetAllNoti();
  }
}

void WX_WorldMap::RefreshStage() {
  // After a cleared stage the node is left as it is. Otherwise the node is looked up by name,
  // "Stage_14" for stage 14, and nothing happens when no such object stands on the map.
  if (WX_StageResult::IsClearStage) return;
  auto* go = engine::GameObject::Find("Stage_" + std::to_string(WX_GamePlayDatas::GameStageNum));
  if (auto* node = go ? go->GetComponent<WX_Stage_X>() : nullptr) node->RefreshStage();
}

void WX_WorldMap::BroadcastMessage_ChangeOrientation() {
  // The same place BuildRewards gives the icon, set again because the new layout must not move it.
  if (auto* icon = BT_Halloween.get()) icon->SetLocalPosition({62.49677f, -300, -40});
  if (auto* wheel = mPopup_MagicSpin.get()) wheel->BroadcastMessage_ChangeOrientation();
  if (auto* panel = Panel_Stage.get())
    if (auto* a = panel->GetComponent<PanelStageAnchor>()) a->BroadcastMessage_ChangeOrientation();
  if (auto* m = mChapterMover.get()) m->BroadcastMessage_ChangeOrientation();
  if (auto* list = mWX_Bottom_Friend.get()) list->BroadcastMessage_ChangeOrientation();
  if (auto* marker = mWX_StartingPointChecker.get()) marker->BroadcastMessage_ChangeOrientation();
  if (auto* tips = mWX_ToolTipManager.get()) tips->BroadcastMessage_ChangeOrientation();
  if (auto* board = mWX_WorldMap_Ranking_Board.get()) board->BroadcastMessage_ChangeOrientation();
  if (auto* lock = mLock_Position.get()) lock->BroadcastMessage_ChangeOrientation();
  if (auto* navi = mNavigatorManager.get()) navi->BroadcastMessage_ChangeOrientation();
  if (auto* p = PopupNewStageUpdateScript.get()) p->BroadcastMessage_ChangeOrientation();
}

void WX_WorldMap::RaiseKeyFlags() {
  // The slots of the gate are filled again from the stars and keys: a new
  // star key raises IsKeyReceived, three keys IsOpenLocked.
  if (auto* keys = mKeyboxManager.get()) keys->CheckView();
}

// True means that a part took next or that it was called here, so the queue is carried on from
// there. False means the part is not in the scene and next was neither passed on nor called. A new
// case has to keep to this: true without a use of next would leave the queue waiting.
bool WX_WorldMap::Show(WX_MapRules::DefShowPopUp entry, WX_CallBackDelegate next) {
  auto* popup = mWX_Popup_RankAndStage.get();
  const int stage = WX_GamePlayDatas::GameStageNum;
  switch (entry) {
    case P::StageSuccess:
      if (!popup) return false;
      popup->ShowSuccessPopUp(stage, std::move(next));
      return true;
    case P::StageFail:
      if (!popup) return false;
      popup->ShowFailPopUp(stage, std::move(next));
      return true;
    case P::StageReplay:
      if (!popup) return false;
      popup->ReplayShowPopUp(std::move(next));
      return true;
    case P::FirstGameClear:
      if (auto* m = mWX_StageManager.get()) {
        m->MoveNextStage(std::move(next));
        return true;
      }
      return false;
    case P::OpenBoosts:
      if (auto* p = mPopup_NewBoostUnlock.get()) {
        // Both values are read before they are cleared, and cleared before the popup opens. With
        // "-1" back in place the unlock is told of once, and the next Managed_Start withholds 0
        // coins.
        p->SetViews(WX_StageResult::IsOpenBoosts);
        p->SetGift(WX_StageResult::GiftCoins);
        WX_StageResult::IsOpenBoosts = "-1";
        WX_StageResult::GiftCoins = 0;
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::MagicSpin:
      if (auto* p = mPopup_MagicSpin.get()) {
        // The free spin is set before the popup opens, for this entry of the queue. The wheel's
        // buttons on the map open the same popup without it.
        p->SetFree();
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::DailyBonus:
      if (auto* p = mPopup_DailyBonus.get()) {
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::FreeDailySpin:
      if (auto* p = mPopup_LuckyJubbet_A.get()) {
        p->SetLuckyJubbet_Free_AtGameStart();
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::AttractMobileEvent:
      // Declining (its condition changed since), it stops the queue, as the sale does.
      if (auto* p = PopupAttractMobileEventScript.get()) {
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::InviteFriends:
      if (auto* p = mWX_Popup_InviteFriends.get()) {
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::MessageCenter:
      if (auto* p = mWX_Popup_MessageCenter.get()) {
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::KeyReceive:
      if (auto* p = mWX_Popup_KeyReceived.get()) {
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::NewStageUnlock:
      if (auto* p = mPopup_NewStageUnlock.get()) {
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::AllClearLevelinStage:
      if (auto* p = mWX_Popup_UnlockNextStage.get()) {
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::CommingSoon:
      if (auto* p = mWX_Popup_ComingSoon.get()) {
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::CheckLoginReward:
      // Stage 2's map lesson, and the queue goes on under it; else the
      // login reward.
      if (auto* q = mWX_WorldMap_StartPoint.get(); q && q->CheckTutor()) {
        // The lesson takes no callback, so next is called directly and the queue moves on at once.
        next();
        return true;
      }
      if (auto* reward = mLoginRewardManager.get()) {
        reward->CheckPopUp(std::move(next));
        return true;
      }
      return false;
    case P::NewStageUpdate:
      // Declines, and stops the queue, once it has been closed on this device.
      if (auto* p = PopupNewStageUpdateScript.get()) {
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    case P::SummerSpecialEvent:
      // Without an offer it declines and the queue stops, as it does.
      if (auto* p = mPopupSepcialSummerSale.get()) {
        p->ShowPopup(std::move(next));
        return true;
      }
      return false;
    // An entry without a case counts as a part that is not there.
    default:
      return false;
  }
}

void WX_WorldMap::SendLogs() {
  if (auto* log = BrindleAnalytics::Instance) log->SendLogs();
}

void WX_WorldMap::RequestStage(int stage) {
  // The one way into a stage: the game-start request spends a life and
  // brings the play's session key before the stage scene opens.
  spdlog::info("stage {} requested", stage);
  WX_GameStartManager::StartStage(stage);
}

// These values are static and stay when the scene goes, so a fresh start in the same process has
// to clear them by hand, together with the static state of the parts the map works with.
void WX_WorldMap::Reset() {
  PendingStage = 0;
  mNotiReset = false;
  WX_ChapterMover::Reset();
  WX_WorldMap_StartPoint::Reset();
  WorldMapNavigatorList::Reset();
  PopupSepcialSummerSale::Reset();
}

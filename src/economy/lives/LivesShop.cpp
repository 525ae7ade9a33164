#include "economy/lives/LivesShop.h"

#include "app/WX_EventLog.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "economy/lives/HeartManager.h"
#include "economy/shops/WalletShops.h"
#include "services/AdNetworkManager.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"
#include "protocol/ExchangeRequests.h"

using engine::PlayerPrefs;

namespace {
void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
// Lives each pack gives; the shop fixes them, the data prices them.
int LivesOfPack(int pack) { return pack == 1 ? 5 : pack == 2 ? 10 : pack == 3 ? 20 : 0; }
}  // namespace

void PopUp_Heart::ShowPopUp() {
  if (isTween) return;
  WX_EventLog::PopUpShowHere("PopUp_BuyLives");
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SlideIn(true);
  if (mUI_Ruby) mUI_Ruby->ResetCount();
  SetAds();
}

void PopUp_Heart::ClosePopUp() {
  spdlog::info("ClosePopUp() / {}", isTween ? "True" : "False");
  if (isTween) return;
  WX_EventLog::PopUpCloseHere("PopUp_BuyLives");
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  PutAway(true);
}

void PopUp_Heart::ClickItem_1() {
  WX_SoundManager::PlaySound_ButtonClick();
  BuyItem_1();
}
void PopUp_Heart::ClickItem_2() {
  WX_SoundManager::PlaySound_ButtonClick();
  BuyItem_2();
}
void PopUp_Heart::ClickItem_3() {
  WX_SoundManager::PlaySound_ButtonClick();
  BuyItem_3();
}

void PopUp_Heart::BuyItem(int pack) {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!AffordablePack(tree && tree->LIFEPRICEINFO ? &tree->LIFEPRICEINFO->LIFEPRICEs : nullptr, pack, "lives shop",
                      [this] { ShowNeedJewelPopup(); }))
    return;
  addHeartType = pack;
  Protocol_Exchange_Jewel::addHeartType = pack;
  Protocol_Exchange_Jewel::Request("life", std::to_string(pack));
}

void PopUp_Heart::ShowNeedJewelPopup() {
  if (mPopUp_Ruby)
    mPopUp_Ruby->ShowPopUp();
  else
    spdlog::error("lives shop: no jewel shop wired");
}

void PopUp_Heart::Response_Protocol_Exchange_Jewel(const std::any& answer) {
  const auto* a = std::any_cast<QUENLOR_Exchange_Jewel>(&answer);
  if (!a) {
    spdlog::error("lives shop: the exchange answer is not an exchange record");
    return;
  }
  const auto coin = ParseStrict(a->coin);
  const auto jewel = ParseStrict(a->jewel);
  if (!coin || !jewel) {
    // Nothing is added for an answer that does not say what was paid.
    spdlog::error("lives shop: the exchange answer carries no balances; no lives added");
    return;
  }
  const int lives = LivesOfPack(addHeartType);
  if (mHeartManager && lives > 0) {
    WX_PreferenceManager::SetHeartCount(mHeartManager->GetCurrentHeartCount() + lives);
    mHeartManager->ViewHeartCount();
  } else if (lives > 0) {
    spdlog::error("lives shop: no HeartManager wired; {} lives added to the stored count", lives);
    WX_PreferenceManager::SetHeartCount(WX_PreferenceManager::GetHeartCount() + lives);
  }
  auto& user = UserDataManager::Instance();
  user.SetCoin(*coin);
  user.SetJewel(*jewel);
  // The jewels are gone, so the lives and balances are kept before anything else.
  if (SyncManager::PlaysOnDevice()) SyncManager::SaveDeviceGameData();
  if (mPopup_NeedMoreLives && mPopup_NeedMoreLives->isShowPopUp) mPopup_NeedMoreLives->ClosePopup();
  if (mUI_Ruby) {
    mUI_Ruby->ResetCount();
    const engine::ObjectRef* slots[] = {&LifeShop001, &LifeShop002, &LifeShop003};
    if (addHeartType >= 1 && addHeartType <= 3)
      FlyIn(slots[addHeartType - 1]->get(), Img_heart.get(), [] { WX_SoundManager::PlaySound_GetHeart(); });
  }
}

void PopUp_Heart::ClickAskFriends() {
  if (SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Facebook)
    WX_SoundManager::PlaySound_ButtonClick();
  if (mSocial)
    mSocial->AskFriendsForLives();
  else
    spdlog::error("lives shop: no social side wired");
  // A guest only sees the login suggestion, which logs nothing here.
  if (SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Facebook)
    WX_EventLog::ClickHere("PopUp_BuyLives", "Button_AskFriends");
}

int PopUp_Heart::CheckDailyCountForAds() {
  // The whole date, so the same day of another month is a new day.
  const int today = static_cast<int>(WX_DateTime::UtcNow().Ticks / WX_DateTime::kTicksPerDay);
  // Only a later day brings new videos: a clock set back keeps the count of
  // the latest day seen, so turning it back and forth gives nothing twice.
  if (PlayerPrefs::GetInt("HeartAds_DayCheck", -1) >= today) return PlayerPrefs::GetInt("HeartAds_Count", 5);
  PlayerPrefs::SetInt("HeartAds_DayCheck", today);
  PlayerPrefs::SetInt("HeartAds_Count", 5);
  return 5;
}

void PopUp_Heart::SetAds() {
  const int count = CheckDailyCountForAds();
  On(BT_message, true);
  // The video is offered wherever an ad network is registered (the desktop's
  // stand-in serves videos, whatever store the build sells through).
  const bool off = count <= 0 || !AdNetworkManager::Instance()->EnableAds();
  On(BT_Ad, !off);
  On(BT_Ad_Disable, off);
  if (!off)
    if (auto* l = Label_AdNum.get()) l->SetText(std::to_string(count));
  if (mHeartManager && mHeartManager->GetCurrentHeartCount() > 0) {
    On(BT_Ad, false);
    On(BT_Ad_Disable, true);
  }
}

void PopUp_Heart::ShowAds() {
  // Only for a player out of lives, while today's videos last.
  if (CheckDailyCountForAds() <= 0 || (mHeartManager && mHeartManager->GetCurrentHeartCount() > 0)) return;
  engine::ComponentRef<PopUp_Heart> self(this);
  AdNetworkManager::Instance()->ShowRewardAd([self] {
    PlayerPrefs::SetInt("HeartAds_Count", std::max(0, PlayerPrefs::GetInt("HeartAds_Count", 5) - 1));
    auto* shop = self.get();
    if (shop && shop->mHeartManager) {
      shop->mHeartManager->AddHeart();
      shop->mHeartManager->ViewHeartCount();
    }
    PlayerPrefs::Save();
    WX_SoundManager::PlaySound_GetHeart();
    if (shop) shop->SetAds();
  });
}

void PopUp_Heart::BroadcastMessage_ChangeOrientation() { GameUtility::SetPopupSize(*gameObject()); }

// ---- need more lives

void Popup_NeedMoreLives::ShowPopup() {
  isShowPopUp = true;
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SlideIn(false);
  CheckNotiButton();
  WX_EventLog::PopUpShowHere("PopUp_NeedMoreLives");
}

void Popup_NeedMoreLives::ClosePopup() {
  isShowPopUp = false;
  WX_SoundManager::PlaySound_PopUpOpenClose();
  PutAway(false);
  if (WX_PreferenceManager::GetHeartCount() > 0) return;
  if (auto* promotion = LivesPromotion::Joined()) promotion->Click_Show();
  else engine::Log::WarnOnce("lives.promotion", "need more lives: no banner promotion joined");
}

namespace {
LivesPromotion*& JoinedPromotion() {
  static LivesPromotion* joined = nullptr;
  return joined;
}
}  // namespace

void LivesPromotion::Join(LivesPromotion* promotion) { JoinedPromotion() = promotion; }
LivesPromotion* LivesPromotion::Joined() { return JoinedPromotion(); }

void Popup_NeedMoreLives::CheckNotiButton() {
  const bool on = WX_PreferenceManager::GetNotification_Life();
  On(btn_LifeOn, on);
  On(btn_LifeOff, !on);
}

void Popup_NeedMoreLives::ClickNotiButton() {
  const bool on = !WX_PreferenceManager::GetNotification_Life();
  WX_PreferenceManager::SetNotification_Life(on);
  CheckNotiButton();
  WX_EventLog::ClickHere("PopUp_NeedMoreLives", on ? "Button_Notification_LifeOn" : "Button_Notification_LifeOff");
}

void Popup_NeedMoreLives::Click_HeartBuy() {
  if (!mPopUp_Heart) {
    spdlog::error("need more lives: no lives shop wired");
    return;
  }
  mPopUp_Heart->BuyItem(1);
  WX_EventLog::ClickHere("PopUp_NeedMoreLives", "Button_BuyItem");
}

void Popup_NeedMoreLives::ShowNeedJewelPopup() {
  if (mPopUp_Ruby) mPopUp_Ruby->ShowPopUp();
}

void Popup_NeedMoreLives::Click_AskFriends() {
  WX_SoundManager::PlaySound_ButtonClick();
  if (mPopUp_Heart && mPopUp_Heart->mSocial) mPopUp_Heart->mSocial->AskFriendsForLives();
  WX_EventLog::ClickHere("PopUp_NeedMoreLives", "Button_AskFriends");
}

void Popup_NeedMoreLives::Click_GotoStore() {
  if (auto* main = Main.get()) main->SetLocalPosition({900, 0, 0});
  isShowPopUp = false;
  PutAway(false);
  if (mPopUp_Heart) mPopUp_Heart->ShowPopUp();
}

void Popup_NeedMoreLives::BroadcastMessage_ChangeOrientation() { GameUtility::SetPopupSize(*gameObject()); }

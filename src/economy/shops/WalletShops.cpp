/*
 * Keeps the balance labels in step with UserDataManager and runs the two shops that change those
 * balances. A coin pack is paid in jewels: BuyItem checks the price and sends the request, and the
 * response handler stores both new balances. Jewel packs go through the purchase manager and end
 * in AfterPurchase. Coin labels show the balance less a withheld amount shared by all of them,
 * until CountUpWithheld releases it.
 */
#include "economy/shops/WalletShops.h"

#include <algorithm>
#include <climits>

#include "app/WX_EventLog.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "platform/base/Log.h"
#include "platform/core/time/Time.h"
#include "platform/core/time/Tween.h"
#include "protocol/ExchangeRequests.h"
#include "services/IapManager.h"

namespace {
// The response handlers call this after setting the balances, so that the saved data holds the new
// ones.
void SaveIfGuest() {
  if (SyncManager::PlaysOnDevice()) SyncManager::SaveDeviceGameData();
}
// Takes null, so a label that is not wired is skipped.
void Reset(WX_UI_Ruby* r) {
  if (r) r->ResetCount();
}
}  // namespace

void WX_UI_Coin::Awake() {
  sub_ = engine::MessageBroker::Receive<UserDataManager::MsgBalanceChanged>(
      [this](const UserDataManager::MsgBalanceChanged&) { ResetCount(); }, this);
}

void WX_UI_Ruby::Awake() {
  sub_ = engine::MessageBroker::Receive<UserDataManager::MsgBalanceChanged>(
      [this](const UserDataManager::MsgBalanceChanged&) { ResetCount(); }, this);
}

void WX_UI_Coin::ResetCount() {
  // A balance change while counting shows the balance at once.
  if (counting_) StopRoutine(counting_);
  counting_ = {};
  // With a balance of 50 and 100 withheld this gives -50, which Show lifts to 0.
  Show(static_cast<long long>(UserDataManager::Instance().Coin()) - withheld_);
}

void WX_UI_Coin::Show(long long coins) {
  const long long shown = std::max(0LL, coins);
  if (auto* l = Label_CoinCount.get())
    l->SetText(StringExt::NumToString(static_cast<int>(std::min<long long>(shown, INT_MAX))));
}

// Replaces the amount held back before rather than adding to it, and takes a negative one as 0.
// With a balance of 1200 and 200 withheld, the labels show 1000.
void WX_UI_Coin::Withhold(int coins) {
  withheld_ = std::max(0, coins);
  for (WX_UI_Coin* label : engine::GameObject::FindObjectsOfType<WX_UI_Coin>()) label->ResetCount();
}

void WX_UI_Coin::CountUpWithheld(float seconds) {
  if (withheld_ == 0) return;
  const long long from = static_cast<long long>(UserDataManager::Instance().Coin()) - withheld_;
  // Cleared after the starting count is taken and before the labels reset, since both use it.
  withheld_ = 0;
  for (WX_UI_Coin* label : engine::GameObject::FindObjectsOfType<WX_UI_Coin>()) {
    // Stops a count still running; otherwise its handle would be overwritten below and two
    // routines would write to one label.
    label->ResetCount();
    label->counting_ = label->StartRoutine(label->CountUp(from, seconds));
  }
}

// The target is read once, as a later balance change stops the routine through ResetCount. From
// 1000 to 1200 over 2 seconds, the label shows 1050 at 0.5. Zero or negative seconds skip the
// loop, and with it the division.
engine::Routine WX_UI_Coin::CountUp(long long from, float seconds) {
  const long long to = UserDataManager::Instance().Coin();
  for (float t = 0; t < seconds; t += engine::Time::deltaTime()) {
    Show(from + static_cast<long long>((to - from) * (t / seconds)));
    co_await engine::WaitFrame{};
  }
  counting_ = {};
  // The loop ends before its fraction reaches 1, so the exact balance is written here.
  Show(to);
}

void WX_UI_Ruby::ResetCount() {
  const std::string text = StringExt::NumToString(UserDataManager::Instance().Jewel());
  if (auto* l = Label_RubyCount.get()) l->SetText(text);
  if (auto* l = Label_RubyCount_B.get()) l->SetText(text);
}

// ---- coin shop

void PopUp_Coin::ShowPopUp() {
  // A tap during the slide is dropped before it can log, play a sound or take the map lock again.
  if (isTween) return;
  WX_EventLog::PopUpShow("Scene_WorldMap", "PopUp_BuyCoins");
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SlideIn(true);
  if (mUI_Coin) mUI_Coin->ResetCount();
  Reset(mUI_Ruby);
}

void PopUp_Coin::ClosePopUp() {
  if (isTween) return;
  WX_EventLog::PopUpClose("Scene_WorldMap", "PopUp_BuyCoins");
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  PutAway(true);
}

void PopUp_Coin::ClickItem_1() {
  WX_SoundManager::PlaySound_ButtonClick();
  BuyItem(1);
}
void PopUp_Coin::ClickItem_2() {
  WX_SoundManager::PlaySound_ButtonClick();
  BuyItem(2);
}
void PopUp_Coin::ClickItem_3() {
  WX_SoundManager::PlaySound_ButtonClick();
  BuyItem(3);
}

// Changes no balance itself; that waits for the answer. Too few jewels open the jewel shop through
// the callback, while an unknown pack only logs a warning.
void PopUp_Coin::BuyItem(int pack) {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!AffordablePack(tree && tree->COINPRICEINFO ? &tree->COINPRICEINFO->COINPRICEs : nullptr, pack, "coin shop",
                      [this] { ShowNeedJewelPopup(); }))
    return;
  // Remembered so that the answer handler knows which slot's icon to fly.
  mCoinType = pack;
  Protocol_Exchange_Jewel::coinType = pack;
  Protocol_Exchange_Jewel::Request("coin", std::to_string(pack));
}

void PopUp_Coin::ShowNeedJewelPopup() {
  if (mPopUp_Ruby)
    mPopUp_Ruby->ShowPopUp();
  else
    spdlog::error("coin shop: no jewel shop wired");
}

void PopUp_Coin::Response_Protocol_Exchange_Jewel(const std::any& answer) {
  const auto* a = std::any_cast<QUENLOR_Exchange_Jewel>(&answer);
  const auto coin = a ? ParseStrict(a->coin) : std::nullopt;
  const auto jewel = a ? ParseStrict(a->jewel) : std::nullopt;
  // Both numbers must parse before either is stored, so a half-filled answer cannot change one
  // balance alone.
  if (!coin || !jewel) {
    spdlog::error("coin shop: the exchange answer carries no balances; nothing changed");
    return;
  }
  auto& user = UserDataManager::Instance();
  user.SetCoin(*coin);
  user.SetJewel(*jewel);
  SaveIfGuest();
  if (mUI_Coin) mUI_Coin->ResetCount();
  Reset(mUI_Ruby);
  const engine::ObjectRef* slots[] = {&CoinShop001, &CoinShop002, &CoinShop003};
  // set_coinType accepts any number, so the range is checked before indexing; pack 2 takes
  // slots[1], CoinShop002.
  if (mCoinType >= 1 && mCoinType <= 3)
    FlyIn(slots[mCoinType - 1]->get(), Img_coin.get(), [] { WX_SoundManager::PlaySound_GetCoin(); });
}

// ---- jewel shop

void PopUp_Ruby::Open(bool clickSound) {
  if (isTween) return;
  if (clickSound) WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SlideIn(true);
  Reset(mUI_Ruby);
  WX_EventLog::PopUpShowHere("PopUp_BuyJewels");
}

void PopUp_Ruby::ShowPopUp() { Open(true); }
// For callers that have already played the click, as Popup_NeedMoreJewels does, so it is not heard
// twice.
void PopUp_Ruby::ShowPopUp_NoClickSound() { Open(false); }

void PopUp_Ruby::ClosePopUp() {
  if (isTween) return;
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  PutAway(true);
  WX_EventLog::PopUpCloseHere("PopUp_BuyJewels");
}

void PopUp_Ruby::ClickItem(int type) {
  WX_SoundManager::PlaySound_ButtonClick();
  if (!mIap) {
    spdlog::error("jewel shop: no purchase manager wired");
    return;
  }
  // Types 1 to 4 map straight to store products; any other number is passed on as Invalid.
  const auto product = type >= 1 && type <= 4 ? static_cast<eStoreType>(type) : eStoreType::Invalid;
  // The purchase may outlast the shop, so its callback checks this reference first.
  engine::ComponentRef<PopUp_Ruby> self(this);
  mIap->Purchase(product, [self](bool ok) {
    if (auto* shop = self.get(); ok && shop) shop->SuccessBuyJewel();
  });
}

// Expects the new jewel balance to be set already, because the labels read it. The labels outside
// the shop are refreshed too.
void PopUp_Ruby::AfterPurchase() {
  Reset(mUI_Ruby);
  WX_SoundManager::PlaySound_GetRuby();
  Reset(BuyBooster_GemBox);
  Reset(NoMoreMoves_GemBox);
  Reset(Slide_BombExplode_GemBox);
  SaveIfGuest();
}

void PopUp_Ruby::SuccessBuyJewel() { AfterPurchase(); }

void PopUp_Ruby::Response_Protocol_Buy_Jewel(const std::any& answer) {
  const auto* a = std::any_cast<QUENLOR_Buy_Jewel>(&answer);
  if (const auto jewel = a ? ParseStrict(a->jewel) : std::nullopt) {
    UserDataManager::Instance().SetJewel(*jewel);
    AfterPurchase();
  } else {
    spdlog::error("jewel shop: the purchase answer carries no jewel balance");
  }
  // Runs after a failed answer as well, so the loading screen does not stay up.
  if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
}

// ---- need more coins / jewels

void WX_Popup_NeedMoreCoins::ShowPopup() {
  // Takes no map lock, which is why both ways of closing pass or need no unlock.
  SlideIn(false);
  WX_EventLog::PopUpShow("Scene_WorldMap", "PopUp_NeedMoreCoins");
}

void WX_Popup_NeedMoreCoins::ClosePopup() {
  PutAway(false);
  WX_EventLog::PopUpClose("Scene_WorldMap", "PopUp_NeedMoreCoins");
}

void WX_Popup_NeedMoreCoins::Click_GotoStore() {
  auto* main = Main.get();
  if (!main) return;
  engine::Tween::StopAll(main);
  // Starts the slide out from the centre even if the opening was stopped halfway.
  main->SetLocalPosition({0, 0, 0});
  engine::TweenOptions o;
  o.onComplete = [this](const std::any&) {
    // Switched off only at the end, or the slide would not be seen; the coin shop then opens and
    // takes the map lock itself.
    if (auto* sw = Switch.get()) sw->SetActive(false);
    if (mPopUp_Coin) mPopUp_Coin->ShowPopUp();
  };
  engine::Tween::MoveLocalTo(main, {900, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut, std::move(o));
}

void Popup_NeedMoreJewels::ShowPopup_() {
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SlideIn(false);
  WX_EventLog::PopUpShowHere("PopUp_NeedMoreJewels");
}

void Popup_NeedMoreJewels::ClosePopup() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  PutAway(false);
  WX_EventLog::PopUpCloseHere("PopUp_NeedMoreJewels");
}

void Popup_NeedMoreJewels::Click_GotoStore() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  // Unlike the coin popup, this one leaves at once, and the jewel shop starts its slide in the
  // same call.
  PutAway(false);
  if (mPopUp_Ruby) mPopUp_Ruby->ShowPopUp_NoClickSound();
  WX_EventLog::ClickHere("PopUp_NeedMoreJewels", "Button_GoToStore");
}

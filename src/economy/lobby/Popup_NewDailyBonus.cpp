/*
 * Offers a daily gift of coins and records the day it was taken. The checker tests the date when
 * enabled and opens the popup a few frames later. Both ways of taking the gift, plain and doubled
 * by a video, end in Collect, which tests the date again before it pays. Build makes the popup
 * hidden, and OnEnable sets its amount and video button at each showing.
 */
#include "economy/lobby/Popup_NewDailyBonus.h"

#include <string>

#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_SoundManager.h"
#include "clearing/boosts/WX_LobbyBoostHost.h"
#include "economy/lobby/LobbyButtons.h"
#include "economy/lobby/LobbyKit.h"
#include "platform/base/Log.h"

using engine::GameObject;

bool DailyBonusRules::IsDue(WX_DateTime attend, WX_DateTime now) {
  if (attend == WX_DateTime::MinValue()) return true;
  // Whole day numbers are compared, not 24 hours: taken at 23:59 on day 100, the bonus is due at
  // 00:01 on day 101. With the clock back on day 99, 99 > 100 fails and nothing is due.
  return now.Ticks / WX_DateTime::kTicksPerDay > attend.Ticks / WX_DateTime::kTicksPerDay;
}

bool DailyBonusRules::IsDueNow() { return IsDue(UserDataManager::Instance().Attend(), WX_DateTime::UtcNow()); }

void DailyBonusChecker::OnEnable() {
  if (DailyBonusRules::IsDueNow()) StartRoutine(OpenLater());
}

engine::Routine DailyBonusChecker::OpenLater() {
  for (int i = 0; i < 3; ++i) co_await engine::WaitFrame{};
  BtnPopupTarget::PopupTarget(goPopupDailyBounus.get());
}

void Popup_NewDailyBonus::OnEnable() {
  dailyBonusQty = 2000;
  for (auto& label : textQty)
    if (auto* t = label.get()) t->SetText("x " + std::to_string(dailyBonusQty));
  // Asked once per showing; the button does not change while the popup stays open.
  const bool ads = mVideo && mVideo->EnableAds();
  if (auto* g = goEnableAds.get()) g->SetActive(ads);
  if (auto* g = goDisableAds.get()) g->SetActive(!ads);
}

void Popup_NewDailyBonus::Collect(int coins) {
  // Once a day whatever the taps, the video's late answer or the clock do.
  if (DailyBonusRules::IsDueNow()) {
    WX_SoundManager::PlaySound_GetCoin();
    auto& user = UserDataManager::Instance();
    user.SetCoin(user.Coin() + coins);
    // The day is set together with the coins and before Save, so a second Collect on the same day
    // finds nothing due and only closes.
    user.SetAttend(WX_DateTime::UtcNow());
    user.Save();
  }
  Close();
}

// Despite its name this is the COLLECT button's handler and pays the single amount; the frame's
// own close button goes to BtnCloseTarget and pays nothing.
void Popup_NewDailyBonus::OnClickClose() {
  WX_SoundManager::PlaySound_ButtonClick();
  Collect(dailyBonusQty);
}

void Popup_NewDailyBonus::OnClickDouble() {
  WX_SoundManager::PlaySound_ButtonClick();
  if (!mVideo) {
    spdlog::error("daily bonus: no video service joined");
    return;
  }
  // The video may answer after the popup is gone, so the callback holds a reference it can test
  // instead of this. When it answers in time, 2 * 2000 = 4000 coins go to Collect.
  engine::ComponentRef<Popup_NewDailyBonus> self = this;
  mVideo->ShowRewardAd([self] {
    if (auto* popup = self.get()) popup->Collect(2 * popup->dailyBonusQty);
  });
}

void Popup_NewDailyBonus::Close() { BtnCloseTarget::CloseTarget(gameObject()); }

Popup_NewDailyBonus* Popup_NewDailyBonus::Build(GameObject* parent, float z, WX_RewardVideo& video) {
  using namespace LobbyKit;
  LobbyKit::Popup frame = MakePopup(parent, "Popup_NewDailyBonus", z, {540, LobbyKit::kPanelHeight}, "DAILY BONUS");
  auto* popup = frame.root->AddComponent<Popup_NewDailyBonus>();
  popup->mVideo = &video;
  GameObject* content = frame.content;
  Text(content, "Label_Info", "Here is your gift for today!", 26, {0, 150, 0}, PopupKit::kInk);
  Image(content, "Img_Glow", "boosters/Offer_Glow", {220, 220}, {0, 50, 0.1f});
  Image(content, "Img_Coin", "hud/Coin", {120, 120}, {0, 50, 0});
  // A first text only: OnEnable writes the amount into each label listed in textQty.
  popup->textQty.emplace_back(Text(content, "Label_Qty", "x 2000", 40, {0, -40, -0.1f}));

  engine::ui::Button* collect =
      LabelButton(content, "BT_Collect", "ui/Button_Long", {220, 84}, {-120, -170, 0}, "COLLECT", 28);
  collect->Subscribe([popup] { popup->OnClickClose(); }, popup);

  // Ads_On and Ads_Off share one place, and OnEnable shows exactly one of them.
  GameObject* ads = PopupKit::Obj(content, "Ads_On", {120, -170, 0});
  engine::ui::Button* watch = Button(ads, "BT_Double", "boosters/Button_Video", {220, 84}, {});
  Text(watch->gameObject(), "Label", "x2 COINS", 24, {26, 5, -0.1f});
  watch->Subscribe([popup] { popup->OnClickDouble(); }, popup);
  popup->goEnableAds = ads;

  GameObject* noAds = Image(content, "Ads_Off", "ui/Button_Long_Grey", {220, 84}, {120, -170, 0});
  Text(noAds, "Label", "No video\navailable", 22, {0, 5, -0.1f})->SetOutline(engine::Color{90, 90, 110, 255});
  popup->goDisableAds = noAds;
  return popup;
}

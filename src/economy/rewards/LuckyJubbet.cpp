/*
 * Runs a five-piece draw whose result comes from the server. One of three modes is prepared by
 * SetUp, then Click_Jubbet sends the request and locks further taps through allowTouch. The answer
 * arrives as a message: OnAnswer passes a good one to Protocol_Daily_Card_Complete, which stores
 * the balances and starts the timed reveal in StartAction_Reward, and anything else goes to
 * NetworkFail. The reveal ends in ResetLuckyJubbet, which prepares the next paid draw or closes a
 * free one. Each way out of a locked pick has to set allowTouch again, through SetUp or Rearm.
 */
#include "economy/rewards/LuckyJubbet.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "economy/shops/JewelShop.h"
#include "economy/shops/WalletShops.h"
#include "platform/base/Log.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Clickable.h"
#include "protocol/InfoRequests.h"

namespace {
constexpr const char* kScene = "Scene_WorldMap";
constexpr const char* kPopup = "PopUp_LuckyJubbet";

void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
}  // namespace

void LuckyJubbet_Reward::SetReward(int rank) {
  // The label goes on first and only rank 0 turns it off again. Ranks 1 to 5 light the picture of
  // the same number, so rank 2 shows Reward002 and hides the other four. Another rank leaves the
  // pictures as they were.
  On(TextLabel, true);
  engine::ObjectRef* pictures[] = {&Reward001, &Reward002, &Reward003, &Reward004, &Reward005};
  if (rank == 0) {
    On(TextLabel, false);
    for (auto* p : pictures) On(*p, false);
  } else if (rank >= 1 && rank <= 5) {
    for (int i = 0; i < 5; ++i) On(*pictures[i], i == rank - 1);
  }
}

int Popup_LuckyJubbet_A::Price() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (tree && tree->GAMEOPTION && tree->GAMEOPTION->OPTIONs)
    for (const auto& o : *tree->GAMEOPTION->OPTIONs)
      if (o.option == "DAILYSPIN_PRICE") return ParseLenient(o.value);
  return 0;
}

// Every value counts itself, so ranks run from 1 to 5, and equal values share the higher rank. For
// 100, 500, 100, 300, 200 the ranks are 2, 5, 2, 4, 3.
Popup_LuckyJubbet_A::Five<int> Popup_LuckyJubbet_A::Ranks(const Five<int>& values) {
  Five<int> ranks{};
  for (int i = 0; i < Cards; ++i)
    for (int j = 0; j < Cards; ++j) ranks[i] += values[j] <= values[i];
  return ranks;
}

PopupMapLock& Popup_LuckyJubbet_A::Lock() const { return PopupPanel::LockOf(mMapLock, gameObject()); }

// ---- the three modes ------------------------------------------------------------------

void Popup_LuckyJubbet_A::PressTweens(bool on) {
  for (auto& b : btn_Jubbet)
    if (auto* g = b.get())
      if (auto* c = g->GetComponent<engine::Clickable>()) c->SetPressedScale(on ? 0.92f : 1.0f);
}

// Brings every piece back from the last reveal, which hid the pieces and their buttons, and opens
// the draw to taps. The three public setters differ only in these flags. The price is read anew on
// each call, so the labels follow the current option.
void Popup_LuckyJubbet_A::SetUp(DefLuckyJubbetType mode, bool clearPictures, bool paid, bool closeButton,
                                bool continueButton) {
  currentLuckyJubbetType = mode;
  allowTouch = true;
  On(DailyReward, false);
  On(LuckyJubbet, true);
  PressTweens(true);
  const std::string price = paid ? std::to_string(Price()) : "Free";
  for (int i = 0; i < Cards; ++i) {
    On(btn_Jubbet[i], true);
    On(Jubbet[i], true);
    if (clearPictures)
      if (auto* r = mLuckyJubbet_Reward[i].get()) r->SetReward(0);
    On(img_gem[i], paid);
    if (auto* l = Label_price[i].get()) l->SetText(price);
  }
  On(btn_Close, closeButton);
  On(btn_Continue, continueButton);
  if (auto* n = Label_Notice.get()) n->gameObject()->SetActive(false);
}

void Popup_LuckyJubbet_A::SetLuckyJubbet_Free_AtGameStart() {
  SetUp(DefLuckyJubbetType::Free, false, false, false, false);
}
void Popup_LuckyJubbet_A::SetLuckyJubbet_AtWorldMap() {
  SetUp(DefLuckyJubbetType::CostWorlMap, true, true, true, false);
}
void Popup_LuckyJubbet_A::SetLuckyJubbet_AtGameStart() {
  SetUp(DefLuckyJubbetType::CostAtStart, true, true, false, true);
}

// Ends a finished reveal. The paid modes go through their own setter again, which also lifts the
// tap lock; the free mode has no second draw and closes, running the popup's callback.
void Popup_LuckyJubbet_A::ResetLuckyJubbet() {
  switch (currentLuckyJubbetType) {
    case DefLuckyJubbetType::CostWorlMap:
      SetLuckyJubbet_AtWorldMap();
      if (auto* a = LuckyJubbet_Animator.get()) a->Play("LuckyJubbet_ShowJubbet");
      break;
    case DefLuckyJubbetType::CostAtStart:
      SetLuckyJubbet_AtGameStart();
      if (auto* a = LuckyJubbet_Animator.get()) a->Play("LuckyJubbet_ShowJubbet");
      break;
    case DefLuckyJubbetType::Free: ClosePopup(); break;
  }
  StartRoutine(PlaySmoke());
}

// ---- opening and closing -------------------------------------------------------------

void Popup_LuckyJubbet_A::ShowPopup_Lucky() {
  WX_SoundManager::PlaySound_ButtonClick();
  SetLuckyJubbet_AtWorldMap();
  // Keeps the pieces at rest while the popup slides in; ShowTweenComplete starts their entrance
  // once it has arrived.
  if (auto* a = LuckyJubbet_Animator.get()) a->Play("Idle");
  ShowPopup();
  WX_AppJoin::Analytics().ButtonClick(kScene, "", "Button_LuckyJubbet");
}

void Popup_LuckyJubbet_A::ShowPopup() { ShowPopup(WX_CallBackDelegate{}); }

void Popup_LuckyJubbet_A::ShowPopup(WX_CallBackDelegate callback) {
  WX_SoundManager::PlaySound_PopUpOpenClose();
  // The map stays locked under this object's name until ClosePopup removes the same name, so the
  // object must not be renamed while the popup is open.
  Lock().AddTouch(gameObject()->name());
  mWX_CallBackDelegate = std::move(callback);
  if (mUI_Coin) mUI_Coin->ResetCount();
  if (mUI_Ruby) mUI_Ruby->ResetCount();
  // The slide can outlast the popup, so the completion goes through a reference that is checked
  // when it ends instead of a bare this.
  engine::ComponentRef<Popup_LuckyJubbet_A> self(this);
  PopupPanel::SlideIn(Switch, Main, [self] {
    if (auto* p = self.get()) p->ShowTweenComplete();
  });
  WX_AppJoin::Analytics().PopupEvent("PopUpShow", kScene, kPopup);
}

void Popup_LuckyJubbet_A::ShowTweenComplete() {
  if (auto* a = LuckyJubbet_Animator.get()) a->Play("LuckyJubbet_ShowJubbet");
  StartRoutine(PlaySmoke());
}

void Popup_LuckyJubbet_A::ClosePopup() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  Lock().RemoveTouch(gameObject()->name());
  PopupPanel::PutOut(Main);
  CloseTweenComplete();
  WX_AppJoin::Analytics().PopupEvent("PopUpClose", kScene, kPopup);
}

void Popup_LuckyJubbet_A::CloseTweenComplete() {
  // Switch goes off before the callback, so IsShown is already false for whatever the callback
  // does. The callback is copied because it may open this popup again and replace the member.
  On(Switch, false);
  if (mWX_CallBackDelegate) {
    auto callback = mWX_CallBackDelegate;
    callback();
  }
}

engine::Routine Popup_LuckyJubbet_A::PlaySmoke() {
  for (auto& s : ef_luckyJubbetSmoke)
    if (auto* g = s.get()) {
      g->SetActive(true);
      if (auto* a = g->GetComponent<engine::Animator>()) a->Play("LuckyJubbet_Smoke");
    }
  co_await engine::WaitSeconds{0.3f};
  for (auto& s : ef_luckyJubbetSmoke) On(s, false);
}

// ---- a pick ------------------------------------------------------------------------------

void Popup_LuckyJubbet_A::PressDown(int card) {
  if (!allowTouch) return;
  // Cards count from 1 and the array from 0: card 3 lights index 2 and darkens the rest.
  for (int i = 0; i < Cards; ++i) On(img_light[i], i == card - 1);
}

void Popup_LuckyJubbet_A::PressUp() {
  for (auto& l : img_light) On(l, false);
}

// Having exactly the price is enough. This only compares; no jewels are deducted on this side, the
// new balance comes with the answer.
bool Popup_LuckyJubbet_A::CheckCost() const { return UserDataManager::Instance().Jewel() >= Price(); }

void Popup_LuckyJubbet_A::Click_Jubbet(int /*card*/) {
  WX_SoundManager::PlaySound_ButtonClick();
  if (!allowTouch) return;
  // Locked before anything is sent, so a second tap cannot ask for a second draw while the first
  // is pending.
  allowTouch = false;
  std::string spinType = "1";
  if (currentLuckyJubbetType != DefLuckyJubbetType::Free) {
    if (!CheckCost()) {
      if (!mPopUp_Ruby) {
        spdlog::error("lucky draw: no jewel shop to open");
        Rearm();
        return;
      }
      // The shop must be shown before the wait starts, since RearmAfterShop takes a shop that is
      // not shown for a closed one. An older wait is stopped first, so that one routine at most
      // re-arms the pieces.
      mPopUp_Ruby->ShowPopUp();
      StopRoutine(shopWait_);
      shopWait_ = StartRoutine(RearmAfterShop());
      return;
    }
    // Paid draws are sent as type "0", the free one as "1".
    spinType = "0";
  }
  Protocol_Daily_Card::Request(spinType, "", gameObject()->name(), "Protocol_Daily_Card_Complete");
}

void Popup_LuckyJubbet_A::OnAnswer(const std::any& arg) {
  // A payload of any other type counts as a failed request, which frees the pieces again.
  if (const auto* answer = std::any_cast<QUENLOR_Daily_Card>(&arg)) Protocol_Daily_Card_Complete(*answer);
  else NetworkFail();
}

void Popup_LuckyJubbet_A::Protocol_Daily_Card_Complete(const QUENLOR_Daily_Card& answer) {
  // The server has counted the draw: its balances are the player's now and
  // saved, shown when the cards are revealed, so a program closed during
  // the reveal neither loses the prize nor gets the free draw back.
  auto& user = UserDataManager::Instance();
  // A balance that does not parse leaves the player's present amount alone, and the draw still
  // goes on to its reveal.
  if (auto coin = ParseStrict(answer.coin)) user.SetCoin(*coin);
  else spdlog::warn("lucky draw: the answer's coins \"{}\" are no number", answer.coin.value_or(""));
  if (auto jewel = ParseStrict(answer.jewel)) user.SetJewel(*jewel);
  else spdlog::warn("lucky draw: the answer's jewels \"{}\" are no number", answer.jewel.value_or(""));
  user.Save();
  PressTweens(false);
  StopRoutine(reveal_);
  reveal_ = StartRoutine(StartAction_Reward(answer));
}

void Popup_LuckyJubbet_A::Rearm() {
  allowTouch = true;
  PressTweens(true);
  PressUp();
}

engine::Routine Popup_LuckyJubbet_A::RearmAfterShop() {
  co_await engine::WaitUntil{[this] { return !mPopUp_Ruby || !mPopUp_Ruby->IsShown(); }};
  // What the shop sold shows, and the pick can be made again.
  if (mUI_Ruby) mUI_Ruby->ResetCount();
  Rearm();
}

void Popup_LuckyJubbet_A::NetworkFail() {
  // An unlocked popup has no pick pending, so a failure message reaching it then changes nothing
  // and shows no notice.
  if (allowTouch) return;
  // The draw takes no jewels of its own: the answer's balances would have.
  Rearm();
  const bool free = currentLuckyJubbetType == DefLuckyJubbetType::Free;
  // The free draw hides its close: a refused one must not hold the player.
  if (free) On(btn_Close, true);
  if (auto* n = Label_Notice.get()) {
    n->SetText(free ? FreeRefusedText : PaidRefusedText);
    n->gameObject()->SetActive(true);
  }
  spdlog::info("lucky draw: no answer to the pick; nothing was spent");
}

engine::Routine Popup_LuckyJubbet_A::PlayExplotion(std::string card) {
  static const char* const kColours[] = {"Blue", "Green", "Orange", "Red", "Purple"};
  engine::GameObject* copy = mEffect_Jubbet_Explosion ? mEffect_Jubbet_Explosion(LuckyJubbet.get()) : nullptr;
  // The burst may be destroyed by something else during the half second below, so it is looked up
  // again through this reference before being destroyed.
  engine::ObjectRef ref(copy);
  const auto k = RecordValue::ParseNumber<int>(card);
  // Accepts exactly one character from "1" to "5"; "03" is refused by its length. Card "3" becomes
  // index 2 and plays "Orange". With other text no piece is hidden, but the burst copy is still
  // removed after the wait.
  if (copy && k && *k >= 1 && *k <= Cards && card.size() == 1) {
    const int i = *k - 1;
    On(btn_Jubbet[i], false);
    On(Jubbet[i], false);
    if (auto* piece = Jubbet[i].get()) copy->SetPosition(piece->position() + engine::Vec3{0, 72.56122f, -20});
    copy->SetLocalScale({2, 2, 1});
    if (auto* a = copy->GetComponent<engine::Animator>()) a->Play(kColours[i]);
  }
  co_await engine::WaitSeconds{0.5f};
  if (auto* c = ref.get()) engine::GameObject::Destroy(c);
}

// Takes the answer by value because the routine reads it across waits, after the caller's
// reference may have ended. The drawn card opens at 0 s, the others at 1 s, and the reset follows
// at 3 s.
engine::Routine Popup_LuckyJubbet_A::StartAction_Reward(QUENLOR_Daily_Card answer) {
  const std::string target = answer.target_card.value_or("");
  StartRoutine(PlayExplotion(target));
  const RecordText* cards[] = {&answer.card_1, &answer.card_2, &answer.card_3, &answer.card_4, &answer.card_5};
  Five<int> values{};
  for (int i = 0; i < Cards; ++i) {
    values[i] = ParseLenient(*cards[i]);
    if (auto* l = Label_RewardValue[i].get()) l->SetText(WX_Utils::AddComma(std::to_string(values[i])));
  }
  // Needs all five values, so the ranks are worked out before the first picture is shown.
  const Five<int> ranks = Ranks(values);
  const auto t = RecordValue::ParseNumber<int>(target);
  // A missing or out-of-range target gives -1. No card is then revealed early, and the loop after
  // the wait skips none, so all five open together.
  const int targetIndex = t && *t >= 1 && *t <= Cards ? *t - 1 : -1;
  if (targetIndex >= 0)
    if (auto* r = mLuckyJubbet_Reward[targetIndex].get()) r->SetReward(ranks[targetIndex]);
  co_await engine::WaitSeconds{1};
  for (int i = 0; i < Cards; ++i) {
    if (i == targetIndex) continue;
    StartRoutine(PlayExplotion(std::to_string(i + 1)));
    if (auto* r = mLuckyJubbet_Reward[i].get()) r->SetReward(ranks[i]);
  }
  if (mUI_Coin) mUI_Coin->ResetCount();
  if (mUI_Ruby) mUI_Ruby->ResetCount();
  if (auto* a = LuckyJubbet_Animator.get()) a->Play("Idle");
  co_await engine::WaitSeconds{2};
  ResetLuckyJubbet();
}

// ---- the daily cards' panel ------------------------------------------------------------

void Popup_LuckyJubbet_A::SetDailyPopUp() {
  for (auto& c : img_check) On(c, false);
  On(btn_Close, true);
  On(DailyReward, true);
  On(LuckyJubbet, false);
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  // The check marks were cleared above, so without a table the panel shows none left from an
  // earlier opening.
  if (!tree || !tree->DAILYCARDINFO || !tree->DAILYCARDINFO->DAILYCARDs) return;
  const auto& cards = *tree->DAILYCARDINFO->DAILYCARDs;
  const int today = ParseLenient(tree->days);
  for (std::size_t i = 0; i < cards.size() && i < Cards; ++i) {
    const WX_DAILYCARD& c = cards[i];
    if (auto* l = Label_Day[i].get()) l->SetText("DAY " + c.day.value_or(""));
    if (auto* l = Label_BonusValue[i].get()) l->SetText(c.coin.value_or(""));
    // The first test matters: two empty optionals compare equal, so a missing day would otherwise
    // match a card without a day.
    if (tree->days && tree->days == c.day)
      if (auto* l = Label_DailyBonus.get()) l->SetText(c.coin.value_or(""));
    // Every day up to today is ticked: on day 3, cards 1, 2 and 3 get their mark and 4 and 5 do
    // not.
    On(img_check[i], today >= ParseLenient(c.day));
  }
}

// Asking also records the answer. With 3 stored and the tree at "4" it stores 4 and returns true,
// and the next call that day returns false, so a caller should ask once and keep the result.
bool Popup_LuckyJubbet_A::isViewDailyReward() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  const std::string days = tree ? tree->days.value_or("") : "";
  if (std::to_string(WX_PreferenceManager::GetIsViewDailyReward()) == days) return false;
  WX_PreferenceManager::SetIsViewDailyReward(ParseLenient(tree ? tree->days : std::nullopt));
  return true;
}

// ---- the pieces' press ----------------------------------------------------------------------

void LuckyJubbet_Press::OnPointerDown() {
  if (auto* p = popup.get()) p->PressDown(card);
}

void LuckyJubbet_Press::OnPointerUp() {
  if (auto* p = popup.get()) p->PressUp();
}

/*
 * Runs a prize wheel whose result is fixed by the server before it turns. PlaySpin takes the cost,
 * locks the buttons and sends the request; NetworkFail gives the cost back, while
 * PlaySpin_NetworkComplete stores the balances, credits the prize and starts the turning.
 * RotationSpin then repeats itself one slot at a time, and ShowItemCoroutine and StopTimer show
 * the prize and open the wheel for the next spin. FSMState blocks a second spin meanwhile, and
 * takenJewels_ and tookFreeSpin_ remember what a failure must return.
 */
#include "economy/rewards/MagicSpin.h"

#include <algorithm>
#include <cmath>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "economy/lives/HeartManager.h"
#include "economy/shops/JewelShop.h"
#include "economy/shops/WalletShops.h"
#include "platform/base/Log.h"
#include "protocol/InfoRequests.h"

namespace {

WOBBLIX* Tree() { return GamePlayDatasLink::Tree(); }
bool FreeSpin() {
  const WOBBLIX* tree = Tree();
  // Without a tree the spin counts as paid, so a true result also guarantees that the tree exists.
  return tree && tree->dailyspin == "1";
}

// Steps of a spin: the wheel stops once the count passes 32 - index.
int Steps(int rewardIndex) { return std::max(0, 33 - std::clamp(rewardIndex, -1000, 1000)); }

engine::TextMesh* TitleOf(engine::GameObject* copy) {
  auto* title = copy ? copy->FindChild("Label_Title") : nullptr;
  return title ? title->GetComponent<engine::TextMesh>() : nullptr;
}

void Show(engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}

}  // namespace

// Adds up the same step times that RotationSpin uses, so the two must change together. Index 1
// takes 32 steps: twenty of 0.1 s make 2.0 s, and twelve growing from 0.12 to 0.34 s make 2.76 s,
// 4.76 s in all.
double Popup_MagicSpin::TurnSeconds(int rewardIndex) {
  double t = 0, step = 0.1;
  for (int s = 1; s <= Steps(rewardIndex); ++s) {
    if (s >= 21) step += 0.02;
    t += step;
  }
  return t;
}

float Popup_MagicSpin::RestAngleOf(int rewardIndex) {
  // Each step turns the wheel back 45 degrees. Index 1 makes 32 steps, four full turns, and ends
  // at RestAngle; index 2 makes 31 and ends 45 degrees further on. fmod keeps the sign of a
  // negative angle, hence the added 360 below.
  const double a = std::fmod(RestAngle - 45.0 * Steps(rewardIndex), 360.0);
  return static_cast<float>(a < 0 ? a + 360 : a);
}

PopupMapLock& Popup_MagicSpin::Lock() const { return PopupPanel::LockOf(mMapLock, gameObject()); }

// ---- buttons ---------------------------------------------------------------------

void Popup_MagicSpin::SetFree() {
  // This and the three setters after it write all four buttons, so one button shows whatever was
  // visible before.
  Show(Btn_spin_free, true);
  Show(Btn_spin_cash, false);
  Show(Btn_spin_cashGrey, false);
  Show(Btn_spin_freeGrey, false);
}
void Popup_MagicSpin::SetPay() {
  Show(Btn_spin_free, false);
  Show(Btn_spin_cash, true);
  Show(Btn_spin_cashGrey, false);
  Show(Btn_spin_freeGrey, false);
}
void Popup_MagicSpin::SetFreeGrey() {
  Show(Btn_spin_free, false);
  Show(Btn_spin_cash, false);
  Show(Btn_spin_cashGrey, false);
  Show(Btn_spin_freeGrey, true);
}
void Popup_MagicSpin::SetPayGrey() {
  Show(Btn_spin_free, false);
  Show(Btn_spin_cash, false);
  Show(Btn_spin_cashGrey, true);
  Show(Btn_spin_freeGrey, false);
}

void Popup_MagicSpin::TouchAreas(bool on) {
  // The close button is switched along with the spin buttons, so the player cannot tap the popup
  // away while a spin is under way.
  for (auto* c : {Btn_spin_free_BoxCollider.get(), Btn_spin_cash_BoxCollider.get(), Btn_Close_BoxCollider.get()})
    if (c) c->SetEnabled(on);
}

void Popup_MagicSpin::Notice(const std::string& text) {
  if (auto* n = Label_Notice.get()) {
    n->SetText(text);
    // An empty text hides the label, which is how openings and new spins clear an old message.
    n->gameObject()->SetActive(!text.empty());
  }
}

// ---- the wheel's prizes -------------------------------------------------------------

const Popup_MagicSpin::Prefab* Popup_MagicSpin::TemplateOf(const WX_DAILYBONUSREWARD& row) const {
  // The result is null for a prize without a picture, and the prefab it points to may itself be
  // empty, so callers test both before making a copy.
  const std::string type = row.r_type.value_or(""), index = row.r_index.value_or("");
  if (type == "coin") return &Coin_1;
  if (type == "life") return &Heart_1;
  if (type == "jewel") return &Jewel_1;
  if (type == "item" && index == "5") return &Hammer;
  if (type == "item" && index == "6") return &Wand;
  if (type == "item" && index == "7") return &Swap;
  return nullptr;
}

void Popup_MagicSpin::SetItems() {
  if (auto* wheel = Spin.get()) {
    // A running turn has to stop first, or it would go on moving the wheel away from the angle set
    // here.
    engine::Tween::StopAll(wheel);
    wheel->SetLocalRotationZ(RestAngle);
  }
  if (!DAILYBONUSREWARDs) return;
  for (std::size_t k = 0; k < DAILYBONUSREWARDs->size(); ++k) SetItems_Spec(static_cast<int>(k), (*DAILYBONUSREWARDs)[k]);
}

void Popup_MagicSpin::SetItems_Spec(int num, const WX_DAILYBONUSREWARD& reward) {
  const Prefab* make = TemplateOf(reward);
  if (!make || !*make) return;
  if (num < 0 || num >= static_cast<int>(Rewards.size())) {
    // The wheel has eight slots; a longer table shows its first eight.
    engine::Log::WarnOnce("MagicSpin.slots", "prize wheel: the prize table is longer than the wheel's slots");
    return;
  }
  auto* slot = Rewards[static_cast<std::size_t>(num)].get();
  if (!slot) return;
  // Clears the slot's former prize, since this runs again at each opening, spin and finished spin
  // and the copies would otherwise pile up.
  for (auto* child : slot->children()) engine::GameObject::Destroy(child);
  engine::GameObject* copy = (*make)(slot);
  if (!copy) return;
  copy->SetActive(true);
  copy->SetLocalScale({1, 1, 1});
  copy->SetLocalRotationZ(0);
  if (auto* t = TitleOf(copy)) t->SetText("x" + reward.r_amount.value_or(""));
}

// ---- opening -----------------------------------------------------------------------

void Popup_MagicSpin::SlideIn() {
  if (mCoinBox) mCoinBox->ResetCount();
  if (mGemBox) mGemBox->ResetCount();
  PopupPanel::SlideIn(Switch, Main);
}

void Popup_MagicSpin::ShowPopup(WX_CallBackDelegate callback) {
  WX_SoundManager::PlaySound_PopUpOpenClose();
  Lock().AddTouch(gameObject()->name());
  mWX_CallBackDelegate = std::move(callback);
  FSMState = FSMStateType::Idle;
  // A table already held is kept; ShowPopup_Force drops it and reads the tree afresh. This opening
  // also leaves the spin buttons as they stand, whereas the forced one chooses them.
  if (!DAILYBONUSREWARDs)
    if (const WOBBLIX* tree = Tree(); tree && tree->DAILYCARDINFO) DAILYBONUSREWARDs = tree->DAILYCARDINFO->DAILYBONUSREWARDs;
  Notice("");
  SetItems();
  SlideIn();
}

void Popup_MagicSpin::ShowPopup_Force() {
  if (FreeSpin()) SetFree();
  else SetPay();
  DAILYBONUSREWARDs.reset();
  DAILYBONUSREWARDs_Next.reset();
  FSMState = FSMStateType::Idle;
  WX_SoundManager::PlaySound_PopUpOpenClose();
  Lock().AddTouch(gameObject()->name());
  // Closing after a forced opening must not run the callback of an earlier ShowPopup.
  mWX_CallBackDelegate = nullptr;
  if (const WOBBLIX* tree = Tree(); tree && tree->DAILYCARDINFO) DAILYBONUSREWARDs = tree->DAILYCARDINFO->DAILYBONUSREWARDs;
  Notice("");
  SetItems();
  SlideIn();
}

// ---- a spin --------------------------------------------------------------------------

void Popup_MagicSpin::ShowNeedJewelPopup() {
  if (mPopUp_Ruby) mPopUp_Ruby->ShowPopUp();
  else spdlog::error("prize wheel: no jewel shop to open");
}

void Popup_MagicSpin::PlaySpin() {
  if (FSMState == FSMStateType::Spin) return;
  WOBBLIX* tree = Tree();
  auto& user = UserDataManager::Instance();
  const bool free = FreeSpin();
  if (free) {
    SetFreeGrey();
  } else if (user.Jewel() <= 1) {
    // Leaves before the state, the buttons or the balance change, so the player can spin again
    // straight after the shop.
    ShowNeedJewelPopup();
    return;
  } else {
    SetPayGrey();
  }
  FSMState = FSMStateType::Spin;
  TouchAreas(false);
  Notice("");
  // Puts the wheel back at RestAngle. The number of steps is counted from there, so another
  // starting angle would stop it at the wrong prize.
  SetItems();
  // Read before the free spin is marked as used below; afterwards the request would carry "0" for
  // a free spin too.
  const std::string spinType = tree && tree->dailyspin ? *tree->dailyspin : "";
  // What the spin costs is taken before it is asked for, so that an answer
  // that fails at once finds it to give back.
  if (free) {
    tree->dailyspin = "0";
    tookFreeSpin_ = true;
    takenJewels_ = 0;
  } else {
    user.SetJewel(user.Jewel() - SpinJewels);
    takenJewels_ = SpinJewels;
    tookFreeSpin_ = false;
    if (mGemBox) mGemBox->ResetCount();
  }
  Protocol_Daily_Card::Request(spinType, "", gameObject()->name(), "PlaySpin_NetworkComplete");
}

void Popup_MagicSpin::NetworkFail() {
  // Returns when nothing was taken and no spin is running, so a failure message that belongs to no
  // spin does not touch the buttons or the balance.
  if (!takenJewels_ && !tookFreeSpin_ && FSMState != FSMStateType::Spin) return;
  auto& user = UserDataManager::Instance();
  if (takenJewels_) user.SetJewel(engine::SatAdd(user.Jewel(), takenJewels_));
  if (tookFreeSpin_)
    if (WOBBLIX* tree = Tree()) tree->dailyspin = "1";
  // Remembered for the message, because the amounts are cleared next so that a repeated failure
  // cannot refund twice.
  const bool gaveJewels = takenJewels_ > 0;
  takenJewels_ = 0;
  tookFreeSpin_ = false;
  user.Save();
  if (mGemBox) mGemBox->ResetCount();
  // The popup may have been closed while the request was out; its state then stays None instead of
  // becoming Idle.
  FSMState = IsShown() ? FSMStateType::Idle : FSMStateType::None;
  TouchAreas(true);
  // Comes after the free spin is put back, so a refused free spin shows the free button again.
  if (FreeSpin()) SetFree();
  else SetPay();
  Notice(gaveJewels ? "The wheel could not spin.\nYour jewels are back." : "The wheel could not spin.\nTry again later.");
  spdlog::info("prize wheel: no answer to the spin; {}", gaveJewels ? "the jewels went back" : "nothing was spent");
}

void Popup_MagicSpin::OnAnswer(const std::any& arg) {
  if (const auto* answer = std::any_cast<QUENLOR_Daily_Card>(&arg)) PlaySpin_NetworkComplete(*answer);
  else NetworkFail();
}

void Popup_MagicSpin::PlaySpin_NetworkComplete(const QUENLOR_Daily_Card& answer) {
  spinCount = 0;
  spinTweener = {};
  auto& user = UserDataManager::Instance();
  // The answer's balances already hold the jewels the spin took.
  takenJewels_ = 0;
  tookFreeSpin_ = false;
  if (auto jewel = ParseStrict(answer.jewel)) user.SetJewel(*jewel);
  else spdlog::warn("prize wheel: the answer's jewels \"{}\" are no number", answer.jewel.value_or(""));
  if (auto coin = ParseStrict(answer.coin)) user.SetCoin(*coin);
  else spdlog::warn("prize wheel: the answer's coins \"{}\" are no number", answer.coin.value_or(""));
  if (mGemBox) mGemBox->ResetCount();
  const int index = answer.DAILYBONUSINFO ? ParseLenient(answer.DAILYBONUSINFO->reward_index) : 0;
  // The limits keep the step arithmetic small for a wild index. An index of 33 or more gives no
  // steps at all, and the prize is shown without a turn.
  reward_idx = addCount = std::clamp(index, -1000, 1000);
  spinTime = 0.1f;
  // What was won goes to the player now, shown when the wheel stops.
  if (DAILYBONUSREWARDs)
    for (const auto& row : *DAILYBONUSREWARDs)
      if (ParseLenient(row.rid) == reward_idx) {
        Credit(row);
        break;
      }
  // Saved after the credit, so that the balances and a won item are kept even if the program
  // closes during the turn.
  user.Save();
  WX_SoundManager::PlaySound_EFFECT_POPUP_0001();
  RotationSpin();
  if (answer.DAILYBONUSINFO && answer.DAILYBONUSINFO->DAILYBONUSREWARDs &&
      !answer.DAILYBONUSINFO->DAILYBONUSREWARDs->empty()) {
    // The new table waits in its own field, because ShowGetItem still looks up the prize in the
    // old one that the turning wheel displays. StopTimer swaps them; the tree gets the new table
    // at once.
    DAILYBONUSREWARDs_Next = answer.DAILYBONUSINFO->DAILYBONUSREWARDs;
    if (WOBBLIX* tree = Tree()) {
      if (!tree->DAILYCARDINFO) tree->DAILYCARDINFO.emplace();
      tree->DAILYCARDINFO->DAILYBONUSREWARDs = DAILYBONUSREWARDs_Next;
    }
  }
}

// Adds lives and the three items. Coin and jewel rows fall through without effect, as the answer's
// balances were set just before.
void Popup_MagicSpin::Credit(const WX_DAILYBONUSREWARD& row) {
  const std::string type = row.r_type.value_or(""), index = row.r_index.value_or("");
  const int amount = ParseLenient(row.r_amount);
  if (type == "life") {
    HeartManager* hearts = mHeartManager ? mHeartManager : HeartManager::Find();
    // Bad data must not hang the wheel in a loop of lives.
    const int lives = std::clamp(amount, 0, 999);
    if (hearts) for (int i = 0; i < lives; ++i) hearts->AddHeart();
    else spdlog::error("prize wheel: no lives manager for {} lives", lives);
  } else if (type == "item" && (index == "5" || index == "6" || index == "7")) {
    UserDataManager::Instance().IncInGameItemCount(index, amount);
  }
}

void Popup_MagicSpin::RotationSpin() {
  // Tested before each step: with addCount 1 it ends when spinCount reaches 32, after 32 steps.
  if (spinCount > 32 - addCount) {
    StartRoutine(ShowItemCoroutine());
    return;
  }
  ++spinCount;
  WX_SoundManager::PlaySound_EFFECT_POPUP_0003();
  if (auto* pin = PinAnimator.get()) pin->Play("Play");
  if (auto* fx = SpinEffect.get()) {
    fx->Show();
    // The player is reused at each step, so the old callback is removed before a new one is added;
    // otherwise they would pile up.
    fx->ClearFrameCallbacks();
    fx->AddFrameCallback(std::max(0, fx->FrameCount() - 1), [this](engine::ClipPlayer& c) { EffectStop(c); });
    fx->PlayFromFrame(1);
  }
  engine::Tween::Stop(spinTweener);
  // Slows the wheel from the 21st step on, each step lasting 0.02 s longer than the one before.
  if (spinCount >= 21) spinTime += 0.02f;
  auto* wheel = Spin.get();
  if (!wheel) return;
  engine::TweenOptions o;
  engine::ComponentRef<Popup_MagicSpin> self(this);
  o.onComplete = [self](const std::any&) {
    if (auto* p = self.get()) p->RotationSpin();
  };
  // The target is relative to the present angle, and the end of this tween calls RotationSpin for
  // the next step.
  spinTweener = engine::Tween::RotateTo(wheel, wheel->localRotationZ() - 45, spinTime, engine::Ease::Linear, o);
}

void Popup_MagicSpin::EffectStop(engine::ClipPlayer& clip) {
  clip.Pause();
  if (auto* fx = SpinEffect.get()) fx->Hide();
}

engine::Routine Popup_MagicSpin::ShowItemCoroutine() {
  co_await engine::WaitSeconds{0.5f};
  if (auto* fx = LastEffect.get()) {
    fx->Show();
    fx->ClearFrameCallbacks();
    fx->AddFrameCallback(std::max(0, fx->FrameCount() - 1), [this](engine::ClipPlayer& c) { LastEffectStop(c); });
    fx->PlayFromFrame(1);
  } else {
    // StopTimer is normally started by the last frame of LastEffect. Without that effect it starts
    // here, or the wheel would never be released.
    StartRoutine(StopTimer());
  }
  ShowGetItem();
}

// Only displays the prize; it was credited when the answer came, so nothing is added here.
void Popup_MagicSpin::ShowGetItem() {
  WX_SoundManager::PlaySound_EFFECT_POPUP_0002();
  if (DAILYBONUSREWARDs)
    for (const auto& row : *DAILYBONUSREWARDs) {
      if (ParseLenient(row.rid) != reward_idx) continue;
      const Prefab* make = TemplateOf(row);
      if (auto* at = ShowPos.get(); make && *make && at) {
        engine::GameObject* copy = (*make)(at);
        copy->SetActive(true);
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalRotationZ(0);
        if (auto* t = TitleOf(copy)) t->SetText("x" + row.r_amount.value_or(""));
      }
      break;
    }
  if (auto* at = ShowPos.get())
    if (auto* anim = at->GetComponent<engine::Animator>()) anim->Play("ShowPosAnim");
}

void Popup_MagicSpin::LastEffectStop(engine::ClipPlayer& clip) {
  clip.Pause();
  StartRoutine(StopTimer());
}

engine::Routine Popup_MagicSpin::StopTimer() {
  // The short wait leaves the prize copy up a moment longer before it is destroyed.
  co_await engine::WaitSeconds{0.05f};
  if (auto* at = ShowPos.get())
    for (auto* child : at->children()) engine::GameObject::Destroy(child);
  TouchAreas(true);
  if (mCoinBox) mCoinBox->ResetCount();
  if (auto* fx = LastEffect.get()) fx->Hide();
  // The spin just finished used up any free one, so the next is offered as paid.
  SetPay();
  // Has to precede SetItems, which fills the slots from DAILYBONUSREWARDs.
  if (DAILYBONUSREWARDs_Next) DAILYBONUSREWARDs = DAILYBONUSREWARDs_Next;
  FSMState = FSMStateType::Idle;
  SetItems();
}

// ---- closing ---------------------------------------------------------------------------

void Popup_MagicSpin::ClosePopup() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  PopupPanel::PutOut(Main);
  CloseTweenComplete();
}

void Popup_MagicSpin::CloseTweenComplete() {
  Show(Switch, false);
  Lock().RemoveTouch(gameObject()->name());
  FSMState = FSMStateType::None;
  // The lock, the switch and the state are settled first, so the callback may open this popup
  // again; it runs from a copy because that would replace the member.
  if (mWX_CallBackDelegate) {
    auto callback = mWX_CallBackDelegate;
    callback();
  }
}

void Popup_MagicSpin::BroadcastMessage_ChangeOrientation() {
  if (auto* main = Main.get()) main->SetLocalScale({1, 1, 1});
}

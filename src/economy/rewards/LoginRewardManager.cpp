/*
 * Picks the event popup that suits the current login state and passes control on when it is done.
 * CheckPopUp stores the caller's callback and branches. The Facebook and guest branches either
 * show a popup or go straight to EndLogic, which runs that callback. A shown popup holds the
 * callback back until it closes, when its CloseTweenComplete calls EndLogic through
 * mLoginRewardManager.
 */
#include "economy/rewards/LoginRewardManager.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"

using engine::PlayerPrefs;

void LoginRewardManager::CheckPopUp(WX_CallBackDelegate callback) {
  mWX_CallBackDelegate = std::move(callback);
  switch (SyncManager::CurrentGameState) {
    case SyncManager::DefCurrentGameState::Facebook: RunFacebookLogic(); break;
    case SyncManager::DefCurrentGameState::Guest: RunGuestLogic(); break;
    case SyncManager::DefCurrentGameState::None: break;
  }
}

void LoginRewardManager::RunFacebookLogic() {
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (tree && !tree->mobile_event) tree->mobile_event = "";
  if (tree && tree->mobile_event == "1" && mPopup_FreeJewelEvent_reward) {
    mPopup_FreeJewelEvent_reward->ShowPopup();
    return;
  }
  EndLogic();
}

void LoginRewardManager::RunGuestLogic() {
  const std::string text = GetGuestEventRewardTime();
  if (!text.empty()) {
    if (auto when = WX_DateTime::FromTickText(text)) {
      // The saved time silences the invitation up to and including one full day. If it was saved
      // at tick T, T + kTicksPerDay is still quiet and one tick later the popup shows.
      if (WX_DateTime::UtcNow().Ticks <= when->Ticks + WX_DateTime::kTicksPerDay) {
        EndLogic();
        return;
      }
    } else {
      spdlog::warn("GuestEventRewardTime is not a tick count; the invitation is due");
    }
  }
  if (mPopup_FreeJewelEvent)
    mPopup_FreeJewelEvent->ShowPopup();
  else
    EndLogic();
}

void LoginRewardManager::EndLogic() {
  if (mWX_CallBackDelegate) {
    // Runs a copy, because the callback may call CheckPopUp again and replace the member while it
    // is still running.
    auto next = mWX_CallBackDelegate;
    next();
  }
}

std::string LoginRewardManager::GetGuestEventRewardTime() { return PlayerPrefs::GetString("GuestEventRewardTime", ""); }
void LoginRewardManager::SetGuestEventRewardTime() {
  PlayerPrefs::SetString("GuestEventRewardTime", WX_DateTime::UtcNow().ToTickText());
}

void Popup_FreeJewelEvent::ShowPopup() {
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SlideIn(true);
}

void Popup_FreeJewelEvent::ClosePopup() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  if (auto* main = Main.get()) main->SetLocalPosition({900, 0, 0});
  CloseTweenComplete();
}

void Popup_FreeJewelEvent::CloseTweenComplete() {
  // The time is stored just when the check mark is on at closing; otherwise the invitation comes
  // up again at the next check.
  if (Check_1 && Check_1->activeSelf()) LoginRewardManager::SetGuestEventRewardTime();
  PutAway(true);
  if (mLoginRewardManager) mLoginRewardManager->EndLogic();
}

void Popup_FreeJewelEvent::Click_BT_Login() { spdlog::info("free-jewel event: social login is not available in guest play"); }

void Popup_FreeJewelEvent::Click_Check() {
  if (auto* c = Check_1.get()) c->SetActive(!c->activeSelf());
}

void Popup_FreeJewelEvent_reward::ShowPopup() {
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SlideIn(true);
}

void Popup_FreeJewelEvent_reward::ClosePopup() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  if (auto* main = Main.get()) main->SetLocalPosition({900, 0, 0});
  CloseTweenComplete();
}

void Popup_FreeJewelEvent_reward::CloseTweenComplete() {
  PutAway(true);
  // Must come last: it hands control to the stored callback, which should find this popup already
  // put away.
  if (mLoginRewardManager) mLoginRewardManager->EndLogic();
}

/*
 * Runs two map notices that share one life cycle. ShowPopup stores the callback, takes a hold on
 * the map's dragging, switches the popup on and slides its panel in. ClosePopup releases the hold,
 * moves the panel away at once and calls CloseTweenComplete directly, which switches the popup off
 * and then runs the callback.
 */
#include "worldmap/map/WX_MapNotices.h"

#include "app/WX_EventLog.h"

#include "app/StaticSet.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "economy/shops/WalletShops.h"
#include "platform/base/Log.h"
#include "platform/core/time/Tween.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_ShareCheck.h"

namespace {
void SlideIn(engine::GameObject* main) {
  if (!main) return;
  // The start position is set before the tween, so every opening enters from the left, wherever
  // the last close left the panel.
  main->SetLocalPosition({-900, 0, main->localPosition().z});
  engine::Tween::MoveLocalTo(main, {0, 0, main->localPosition().z}, StaticSet::PopUpOpenTime, engine::Ease::BackOut);
}
void PutOut(engine::GameObject* main) {
  if (!main) return;
  // Stops a slide that is still running; otherwise it would pull the panel back to x 0 after the
  // jump to 900.
  engine::Tween::StopAll(main);
  main->SetLocalPosition({900, 0, main->localPosition().z});
}
}  // namespace

void WX_Popup_ComingSoon::ShowPopup(WX_CallBackDelegate callback) {
  mWX_CallBackDelegate = std::move(callback);
  WX_ChapterMover::AddTouch(gameObject()->name());
  WX_EventLog::PopUpShow("Scene_WorldMap", "PopUp_ComingSoon");
  WX_SoundManager::PlaySound_PopUpOpenClose();
  if (auto* sw = Switch.get()) sw->SetActive(true);
  SlideIn(Main.get());
}

void WX_Popup_ComingSoon::ClosePopup() {
  WX_EventLog::PopUpClose("Scene_WorldMap", "PopUp_ComingSoon");
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  PutOut(Main.get());
  // The hold is released under the same object name that took it, so the object must not be
  // renamed while the popup is open.
  WX_ChapterMover::RemoveTouch(gameObject()->name());
  CloseTweenComplete();
}

void WX_Popup_ComingSoon::CloseTweenComplete() {
  if (auto* sw = Switch.get()) sw->SetActive(false);
  // Runs after the switch is off, so the callback sees IsOpen as false. It calls a copy, so it may
  // show this popup again and replace the member while the copy is still running.
  if (auto cb = mWX_CallBackDelegate) cb();
}

void Popup_NewBoostUnlock::SetViews(const std::string& iId) {
  const char* sprite = nullptr;
  const char* text = nullptr;
  if (iId == "1") {
    sprite = "worldmap/boost_magicjubbet";
    text = "Gives you 2 extra magic jubbets\nat the start of the level!";
  } else if (iId == "2") {
    sprite = "worldmap/boost_5moves";
    text = "Gives you 5 extra moves\nat the start of the level!";
  } else if (iId == "3") {
    sprite = "worldmap/boost_multiplier";
    text = "Double the points of each jubbet.";
  } else {
    // An unknown id leaves the picture and text of the previous call in place.
    return;
  }
  if (auto* s = Img_item.get()) s->SetSprite(sprite);
  if (auto* t = Label_ItemDesciption.get()) t->SetText(text);
}

// 500 gives "+500 coins"; zero or less empties the label, so an earlier gift does not linger.
void Popup_NewBoostUnlock::SetGift(int coins) {
  if (auto* t = Label_Gift.get())
    t->SetText(coins > 0 ? "+" + WX_Utils::AddComma(std::to_string(coins)) + " coins" : std::string());
}

// Does not fill in the boost or the gift: SetViews and SetGift have to be called first, or the
// popup shows what it held before.
void Popup_NewBoostUnlock::ShowPopup(WX_CallBackDelegate callback) {
  WX_EventLog::PopUpShow("Scene_WorldMap", "PopUp_NewBoostUnlock");
  WX_ChapterMover::AddTouch(gameObject()->name());
  WX_ShareCheck::GuestContinues(btn_OKText);
  mWX_CallBackDelegate = std::move(callback);
  if (auto* sw = Switch.get()) sw->SetActive(true);
  engine::TextMesh::RebuildAllUnder(gameObject());
  SlideIn(Main.get());
  // The coins it tells of come into the balance now.
  WX_UI_Coin::CountUpWithheld(kGiftCountSeconds);
}

void Popup_NewBoostUnlock::Click_Check() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_ShareCheck::Toggle(Check_1, btn_OKText);
}

void Popup_NewBoostUnlock::Click_Close() {
  WX_SoundManager::PlaySound_ButtonClick();
  // Set before ClosePopup, which runs the callback before it returns; a callback that reads the
  // flag thus sees this choice. Click_Continue keeps the same order.
  isFacebookAPI = false;
  ClosePopup();
}

void Popup_NewBoostUnlock::Click_Continue() {
  isFacebookAPI = true;
  WX_SoundManager::PlaySound_ButtonClick();
  ClosePopup();
}

void Popup_NewBoostUnlock::ClosePopup() {
  WX_EventLog::PopUpClose("Scene_WorldMap", "PopUp_NewBoostUnlock");
  WX_ChapterMover::RemoveTouch(gameObject()->name());
  PutOut(Main.get());
  CloseTweenComplete();
}

void Popup_NewBoostUnlock::CloseTweenComplete() {
  if (auto* sw = Switch.get()) sw->SetActive(false);
  // Sharing needs the social network and a phone; the desktop never shares.
  if (auto cb = mWX_CallBackDelegate) cb();
}

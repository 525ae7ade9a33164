/*
 * Runs the settings popups and the privacy note: a press flips a switch and the on and off
 * pictures are then redrawn from the stored preferences, so the preferences and not the buttons
 * hold the state. The shared handlers redraw sound through the virtual SetButtons, which lets each
 * popup refresh its own set, and redraw a notification switch by its own setter. Scene names for
 * music and logging come from the subclass in the same way.
 */
#include "economy/popups/SettingsPopups.h"

#include "app/WX_AppNeighbours.h"
#include "app/WX_EventLog.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

namespace {
// The two objects get opposite states, so a button pair shows one face at a time; an unset
// reference is skipped.
void Show(const engine::ObjectRef& on, const engine::ObjectRef& off, bool value) {
  if (auto* g = on.get()) g->SetActive(value);
  if (auto* g = off.get()) g->SetActive(!value);
}
void SetY(const engine::ObjectRef& o, float y) {
  if (auto* g = o.get()) {
    auto p = g->localPosition();
    g->SetLocalPosition({p.x, y, p.z});
  }
}
}  // namespace

void SettingsPopup::SetEffectSoundButton() { Show(btn_EffectOn, btn_EffectOff, WX_PreferenceManager::GetIsEffectSound()); }
void SettingsPopup::SetMusicSoundButton() { Show(btn_SoundOn, btn_SoundOff, WX_PreferenceManager::GetIsMusicSound()); }
void SettingsPopup::SetNotiLifeButton() {
  Show(btn_NotiLifeOn, btn_NotiLifeOff, WX_PreferenceManager::GetNotification_Life());
}
void SettingsPopup::SetNotiOpenStage() {
  Show(btn_NotiStageOn, btn_NotiStageOff, WX_PreferenceManager::GetNotification_OpenStage());
}

// The handler is picked by the state found, not the one wanted: with music on, Click_Sound_On
// runs, logs "Button_SoundOff" and switches the music off. The effects button follows the same
// pattern.
void SettingsPopup::Click_MusicButton() {
  spdlog::info("Click_MusicButton()");
  if (WX_PreferenceManager::GetIsMusicSound())
    Click_Sound_On();
  else
    Click_Sound_Off();
}

void SettingsPopup::LogSwitch(const char* button) const {
  if (LogsSwitches()) WX_EventLog::Click(LogScene(), "PopUp_Setting", button);
}

void SettingsPopup::Click_Sound_On() {
  LogSwitch("Button_SoundOff");
  WX_SoundManager::SwitchMusic(false);
  SetButtons();
}

void SettingsPopup::Click_Sound_Off() {
  LogSwitch("Button_SoundOn");
  WX_SoundManager::SwitchMusic(true);
  // Comes after the switch, since the music has to be on before the scene's track is started.
  WX_SoundManager::PlaySceneMusic(HomeScene());
  SetButtons();
}

void SettingsPopup::Click_EffectSoundButton() {
  spdlog::info("Click_EffectSoundButton()");
  if (WX_PreferenceManager::GetIsEffectSound())
    Click_Effect_On();
  else
    Click_Effect_Off();
}

void SettingsPopup::Click_Effect_On() {
  LogSwitch("Button_EffectOff");
  // The click is heard before the effects go quiet.
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::SwitchEffects(false);
  SetButtons();
}

void SettingsPopup::Click_Effect_Off() {
  LogSwitch("Button_EffectOn");
  WX_SoundManager::SwitchEffects(true);
  SetButtons();
  // Played last, the reverse of Click_Effect_On: before the switch the effects are still off and
  // the click would not be heard.
  WX_SoundManager::PlaySound_ButtonClick();
}

void SettingsPopup::Click_Noti_FullLife() {
  WX_SoundManager::PlaySound_ButtonClick();
  const bool on = !WX_PreferenceManager::GetNotification_Life();
  // Stored before the redraw below, because SetNotiLifeButton reads the preference back instead of
  // taking the new value.
  WX_PreferenceManager::SetNotification_Life(on);
  LogSwitch(on ? "Button_Notification_LifeOn" : "Button_Notification_LifeOff");
  SetNotiLifeButton();
}

void SettingsPopup::Click_Noti_OpenStage() {
  WX_SoundManager::PlaySound_ButtonClick();
  const bool on = !WX_PreferenceManager::GetNotification_OpenStage();
  WX_PreferenceManager::SetNotification_OpenStage(on);
  // Both popups log this one; the constants are the life switch's.
  WX_EventLog::Click(LogScene(), "PopUp_Setting", on ? "Button_Notification_LifeOn" : "Button_Notification_LifeOff");
  SetNotiOpenStage();
}

void SettingsPopup::Click_Quit() {
  WX_SoundManager::PlaySound_ButtonClick();
  engine::Engine::Quit();
}

// ---- title

void WX_Popup_Setting_Loader::Start() {
  // The fold is reset here and not in ShowPopup, so a section left open is still open when the
  // popup is shown again.
  isNotiExtend = false;
  isTween = false;
}

void WX_Popup_Setting_Loader::ShowPopup() {
  WX_EventLog::PopUpShow(LogScene(), "PopUp_Setting");
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SetFacebookType();
  SetButtons();
  SlideIn(false);
}

void WX_Popup_Setting_Loader::ClosePopup() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  WX_EventLog::PopUpClose(LogScene(), "PopUp_Setting");
  PutAway(false);
}

void WX_Popup_Setting_Loader::SetButtons() {
  SetEffectSoundButton();
  SetMusicSoundButton();
  SetNotiExtend();
  SetNotiLifeButton();
  SetNotiOpenStage();
}

void WX_Popup_Setting_Loader::Click_NotificationButton() {
  spdlog::info("Click_NotificationButton()");
  WX_EventLog::Click(LogScene(), "PopUp_Setting", "Button_Notification");
  WX_SoundManager::PlaySound_ButtonClick();
  isNotiExtend = !isNotiExtend;
  SetNotiExtend();
}

// Applies the fold to all its parts at once. The heights are absolute, not added to the current
// ones, so SetButtons can call this after every sound switch without the content drifting.
void WX_Popup_Setting_Loader::SetNotiExtend() {
  if (auto* g = Scroll_Tumb.get()) g->SetActive(isNotiExtend);
  Show(Noti_Extend, Noti_Normal, isNotiExtend);
  SetY(Content_Transform, isNotiExtend ? 104 : 0);
  SetY(Bar_Transform, isNotiExtend ? -245 : 0);
}

// Read afresh on each opening, as the player may have logged in or out since the last one.
void WX_Popup_Setting_Loader::SetFacebookType() {
  if (auto* t = FacebookText.get()) t->SetText(WX_AppJoin::Social().IsFacebookLogin() ? "LOGOUT!" : "CONNECT");
}

// ---- map

void WX_Popup_Setting_Lobby::Start() {
  isNotiExtend = true;
  isTween = false;
}

void WX_Popup_Setting_Lobby::ShowPopup() {
  // A press while the popup is busy is dropped before any sound or log entry, so one opening is
  // logged once. ClosePopup has the same guard; TweenComp clears the flag.
  if (isTween) return;
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SetButtons();
  SlideIn(true);
  WX_EventLog::PopUpShow(LogScene(), "PopUp_Setting");
}

void WX_Popup_Setting_Lobby::ClosePopup() {
  if (isTween) return;
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  PutAway(true);
  WX_EventLog::PopUpClose(LogScene(), "PopUp_Setting");
}

void WX_Popup_Setting_Lobby::SetButtons() {
  SetEffectSoundButton();
  SetMusicSoundButton();
  SetNotiLifeButton();
  SetNotiOpenStage();
  // The map's notification section does not fold, so its scroll thumb stays hidden.
  if (auto* g = Scroll_Tumb.get()) g->SetActive(false);
}

void WX_Popup_Setting_Lobby::Click_NotificationButton() { spdlog::info("Click_NotificationButton()"); }

void Popup_PrivacyNote::ShowPopup() {
  // Unlike the map settings, this also refuses while already shown, so a second request does not
  // replay the sound and the slide.
  if (isTween || IsShown()) return;
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SlideIn(true);
}

void Popup_PrivacyNote::ClosePopup() {
  if (isTween) return;
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  PutAway(true);
}

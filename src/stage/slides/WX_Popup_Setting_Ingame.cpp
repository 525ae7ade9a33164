/*
 * Stops the game clock while the settings panel is open and brings it back on every way out:
 * continue, quit, retry or the object's destruction. Opening saves the time scale, hides the
 * lesson layer and slides the panel in on unscaled time; closing undoes this and then runs the
 * caller's callback, if one was given. The switches write a preference, save it and redraw the
 * buttons from the stored values. Pause and Resume are guarded by paused_, so extra calls do no
 * harm.
 */
#include "stage/slides/WX_Popup_Setting_Ingame.h"

#include "app/StaticSet.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/core/input/Input.h"
#include "platform/core/time/Time.h"
#include "platform/core/time/Tween.h"
#include "platform/stores/PlayerPrefs.h"
#include "stage/slides/SlideHooks.h"

namespace {
void Show(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
// A switch survives a crash or a kill right after the press.
void SaveNow() { engine::PlayerPrefs::Save(); }
}  // namespace

void WX_Popup_Setting_Ingame::Managed_Start() {
  // Does nothing unless a pause is still in force; then it gives the clock back before the panel
  // is hidden.
  Resume();
  isPopUpOpen = false;
  Show(Switch, false);
}

void WX_Popup_Setting_Ingame::CheckAndroidBackKey() {
  // The scene is tested first, so the key does nothing here while another scene is current.
  if (WX_SceneManager::CurrentSceneName != "GamePlay" || !engine::Input::GetKeyDown("Escape")) return;
  if (auto* p = engine::GameObject::FindObjectOfType<WX_Popup_Setting_Ingame>()) p->ShowPopup_Force();
}

void WX_Popup_Setting_Ingame::ShowPopup_Force() {
  WX_SoundManager::PlaySound_ButtonClick();
  auto& stage = SlideHooks::Stage();
  // Pressing the key again while the popup is open does not close it; it only plays the click.
  if (stage.IsParadeJubbet() || stage.IsDrawingLine() || stage.IsBoardBusy() || isPopUpOpen) return;
  ShowPopup();
}

void WX_Popup_Setting_Ingame::ShowPopup() {
  isPopUpOpen = true;
  WX_SoundManager::PlaySound_PopUpOpenClose();
  SetButtons();
  // Drops the callback of an earlier opening, which would otherwise run again when this one
  // closes.
  mWX_CallBackDelegate = nullptr;
  Open();
  SlideHooks::LogSlide("PopUpShow", "PopUp_Setting");
}

void WX_Popup_Setting_Ingame::ShowPopup(WX_CallBackDelegate callback) {
  WX_SoundManager::PlaySound_PopUpOpenClose();
  // This overload makes no idle check, so a drag may be under way; it is dropped before the clock
  // stops.
  SlideHooks::Stage().ResetDrag();
  mWX_CallBackDelegate = std::move(callback);
  Open();
  SetButtons();
}

void WX_Popup_Setting_Ingame::Open() {
  Pause();
  // A lesson's mask, ring and hand would lie over the panel.
  SlideHooks::Stage().ShowTutorial(false);
  if (auto* m = Main.get()) {
    // A tween left from an earlier opening would go on moving the panel away from the start
    // position set next.
    engine::Tween::StopAll(m);
    m->SetLocalPosition({900, 0, 0});
  }
  Show(Switch, true);
  if (auto* m = Main.get()) {
    // The stage is paused; the panel still moves.
    engine::TweenOptions o;
    o.ignoreTimeScale = true;
    engine::Tween::MoveLocalTo(m, {0, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut, std::move(o));
  }
}

void WX_Popup_Setting_Ingame::Pause() {
  // A second pause would save the scale 0, and Resume would then leave the game standing still.
  if (paused_) return;
  // The scale need not be 1: if the game runs at 0.5, 0.5 is saved and later restored.
  savedScale_ = engine::Time::timeScale();
  engine::Time::SetTimeScale(0);
  paused_ = true;
}

void WX_Popup_Setting_Ingame::Resume() {
  // Without this test, a call with no pause in force would overwrite the current scale with an old
  // saved one.
  if (!paused_) return;
  engine::Time::SetTimeScale(savedScale_);
  paused_ = false;
}

void WX_Popup_Setting_Ingame::SetButtons() {
  const bool effects = WX_PreferenceManager::GetIsEffectSound();
  const bool music = WX_PreferenceManager::GetIsMusicSound();
  const bool notes = WX_PreferenceManager::GetIsNotification();
  // Of each pair exactly one button shows, and it tells the present state: the "On" button is
  // visible while the setting is on.
  Show(btn_EffectOn, effects);
  Show(btn_EffectOff, !effects);
  Show(btn_SoundOn, music);
  Show(btn_SoundOff, !music);
  Show(btn_PurchaseOn, notes);
  Show(btn_PurchaseOff, !notes);
}

// The handlers are named after the button pressed, not the result: the "On" button shows while
// music plays, so pressing it turns music off. The logged name gives the new state instead.
// SetButtons comes after the switch because it reads the preference back.
void WX_Popup_Setting_Ingame::Click_Sound_On() {
  WX_SoundManager::SwitchMusic(false);
  SaveNow();
  SetButtons();
  SlideHooks::LogClick("PopUp_Setting", "Button_SoundOff");
}

void WX_Popup_Setting_Ingame::Click_Sound_Off() {
  WX_SoundManager::SwitchMusic(true);
  SaveNow();
  // Music is asked for only after the switch is on again.
  WX_SoundManager::PlaySceneMusic("WorldMap");
  SetButtons();
  SlideHooks::LogClick("PopUp_Setting", "Button_SoundOn");
}

void WX_Popup_Setting_Ingame::Click_Effect_On() {
  WX_SoundManager::PlaySound_ButtonClick();  // still audible
  WX_SoundManager::SwitchEffects(false);
  SaveNow();
  SetButtons();
  SlideHooks::LogClick("PopUp_Setting", "Button_EffectOff");
}

void WX_Popup_Setting_Ingame::Click_Effect_Off() {
  WX_SoundManager::SwitchEffects(true);
  SaveNow();
  SetButtons();
  SlideHooks::LogClick("PopUp_Setting", "Button_EffectOn");
  WX_SoundManager::PlaySound_ButtonClick();  // audible again
}

void WX_Popup_Setting_Ingame::Click_PurchaseOn() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_PreferenceManager::SetIsNotification(false);
  SaveNow();
  SetButtons();
}

void WX_Popup_Setting_Ingame::Click_PurchaseOff() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_PreferenceManager::SetIsNotification(true);
  SaveNow();
  SetButtons();
}

void WX_Popup_Setting_Ingame::ClickContinue() {
  WX_SoundManager::PlaySound_ButtonClick();
  // The same name as the lock that the stage's pause button takes.
  SlideHooks::Stage().RemoveTouch(PauseLock);
  ClosePopup();
}

void WX_Popup_Setting_Ingame::ClosePopup() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  if (auto* m = Main.get()) {
    engine::Tween::StopAll(m);
    m->SetLocalPosition({-900, 0, 0});
  }
  // The panel jumps away without a tween, so the completion step is called directly.
  CloseTweenComplete();
  SlideHooks::LogSlide("PopUpClose", "PopUp_Setting");
}

void WX_Popup_Setting_Ingame::CloseTweenComplete() {
  Show(Switch, false);
  // The clock runs again before the callback, so the caller's code does not start in a paused
  // game.
  Resume();
  SlideHooks::Stage().ShowTutorial(true);
  if (mWX_CallBackDelegate) {
    // A copy is called, because the callback may open the popup again and replace the member while
    // it is still running.
    auto cb = mWX_CallBackDelegate;
    cb();
  }
  isPopUpOpen = false;
}

void WX_Popup_Setting_Ingame::ClickExit() {
  WX_SoundManager::PlaySound_ButtonClick();
  // The map must not inherit a stopped clock.
  Resume();
  // While the stage still shows: after the move its lesson layer is hidden
  // and out of reach by name.
  SlideHooks::Stage().ResetTutorial();
  SlideHooks::EndStageFailed(2);
  SlideHooks::LogClick("PopUp_Setting", "Button_GameQuit");
}

void WX_Popup_Setting_Ingame::Click_Retry() {
  // Keeps the order of ClickExit: the clock first, then the lesson, and the end of the stage last.
  Resume();
  SlideHooks::Stage().ResetTutorial();
  SlideHooks::EndStageFailed(3);
  SlideHooks::LogClick("PopUp_Setting", "Button_Retry");
}

void WX_Popup_Setting_Ingame::BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalScale({1, 1, 1}); }

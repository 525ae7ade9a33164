#pragma once
// The settings popups of the title and of the map: music, effects, the two
// local notification switches and quit. Each switch is a preference, read
// as on only when it holds 1.
#include "economy/shops/ShopPopup.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

class SettingsPopup : public ShopPopup {
 public:
  engine::ObjectRef btn_EffectOn, btn_EffectOff, btn_SoundOff, btn_SoundOn;
  engine::ObjectRef Noti_Extend, Noti_Normal, Scroll_Tumb, Panel_Scroll, Content_Transform, Bar_Transform;
  engine::ObjectRef btn_NotiLifeOn, btn_NotiLifeOff, btn_NotiStageOn, btn_NotiStageOff;
  bool isNotiExtend = false;

  void Click_MusicButton();
  void Click_Sound_On();   // turns the music off
  void Click_Sound_Off();  // turns the music on
  void Click_EffectSoundButton();
  void Click_Effect_On();   // turns the effects off
  void Click_Effect_Off();  // turns the effects on
  void Click_Noti_FullLife();
  void Click_Noti_OpenStage();
  void Click_Quit();
  void TweenComp() { isTween = false; }

  void SetEffectSoundButton();
  void SetMusicSoundButton();
  void SetNotiLifeButton();
  void SetNotiOpenStage();

 protected:
  // The scene whose music starts when music is switched on here.
  virtual const char* HomeScene() const = 0;
  virtual void SetButtons() = 0;
  // The event log's scene of this popup; only the title's logs its switches.
  virtual const char* LogScene() const = 0;
  virtual bool LogsSwitches() const = 0;
  void LogSwitch(const char* button) const;
};

// The title's popup: no busy flag and no map lock; its notification section
// folds open and shut.
class WX_Popup_Setting_Loader : public SettingsPopup {
 public:
  engine::ComponentRef<engine::TextMesh> FacebookText;

  void Start() override;
  void ShowPopup();
  void ClosePopup();
  void Click_NotificationButton();
  void SetFacebookType();
  void SetNotiExtend();

  WX_MESSAGES(WX_Popup_Setting_Loader, {"ShowPopup", &WX_Popup_Setting_Loader::ShowPopup},
              {"ClosePopup", &WX_Popup_Setting_Loader::ClosePopup})

 protected:
  const char* HomeScene() const override { return "Loader"; }
  const char* LogScene() const override { return "Scene_Loader"; }
  bool LogsSwitches() const override { return true; }
  void SetButtons() override;
};

// The map's popup: busy during its slide-in, holds the map still.
class WX_Popup_Setting_Lobby : public SettingsPopup {
 public:
  WX_Popup_Setting_Lobby() { isNotiExtend = true; }
  void Start() override;
  void ShowPopup();
  void ClosePopup();
  void Click_NotificationButton();

  WX_MESSAGES(WX_Popup_Setting_Lobby, {"ShowPopup", &WX_Popup_Setting_Lobby::ShowPopup},
              {"ClosePopup", &WX_Popup_Setting_Lobby::ClosePopup})

 protected:
  const char* HomeScene() const override { return "WorldMap"; }
  const char* LogScene() const override { return "Scene_WorldMap"; }
  bool LogsSwitches() const override { return false; }
  void SetButtons() override;
};

// The game's own privacy note, which the map settings' privacy button shows
// while no privacy page is set.
class Popup_PrivacyNote : public ShopPopup {
 public:
  static constexpr const char* ObjectName = "Popup_PrivacyNote";
  static constexpr const char* Text =
      "Wobblix keeps your progress, balances and settings on this device only.\n\n"
      "Playing as a guest, nothing leaves the device.\n\n"
      "Playing with friends, the game's event log (what was opened and tapped, "
      "with an id made for this device) goes to the maker's server.";
  void ShowPopup();
  void ClosePopup();

  WX_MESSAGES(Popup_PrivacyNote, {"ShowPopup", &Popup_PrivacyNote::ShowPopup},
              {"ClosePopup", &Popup_PrivacyNote::ClosePopup})
};

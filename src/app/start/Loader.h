#pragma once
// The title scene's controller, on its root object "Loader": lobby music, the
// portrait title layout and, with a network, the version check; the version
// answer comes back to "Protocol_Version_Response" by name.
#include <any>
#include <functional>
#include <string>

#include "app/records/ExchangeAnswerRecords.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/ScreenAnchor.h"

class BT_Setting;

class Loader : public engine::Component {
 public:
  enum class CheckFacebookLoginType { Init = 0, Login = 1, LogOut = 2 };
  // The version request and the social login are the server's
  // (WX_AppJoin::Server).
  using ResponseDelegate = std::function<void()>;

  engine::ObjectRef mBT_Facebook;
  engine::ObjectRef mBT_Play;
  engine::ObjectRef mBT_Guest;
  engine::ComponentRef<BT_Setting> mBT_Setting;
  // Popups of other subsystems, opened by the named message "ShowPopup".
  engine::ObjectRef mPopup_UpdateNotice_android;
  engine::ObjectRef PopupRestrictedUpdateScript;
  engine::ObjectRef loading_bg_m;
  engine::ComponentRef<engine::ScreenAnchor> img_title_0_Anchor;
  engine::ObjectRef btn_connect;
  engine::ComponentRef<engine::ScreenAnchor> SecondLogo_Anchor;
  // Shown in place of the buttons when the game data could not be read.
  engine::ObjectRef mGameDataError;

  static constexpr const char* GameDataErrorTitle = "The game data could not be read";
  static constexpr const char* GameDataErrorHelp =
      "The file GameInfo.xml that comes with the game is missing or damaged. "
      "Reinstall the game to mend it; your saved progress is not touched.";

  void Awake() override;
  void Start() override;
  void BroadcastMessage_ChangeOrientation();
  void CheckGameVersion(ResponseDelegate resDelegate);
  void Protocol_Version_Response(const QUENLOR_Version& xmlQUENLOR_Version);
  // False while the time kept under "UpdatePopUpTimer" is still ahead.
  static bool UpdateNoticeDue();
  // The title holds the way on to the map while its version check waits
  // for an answer and while an update popup it opened is up (the forced
  // one stays: this version may not be played).
  static bool HoldsStart();
  static void Reset();
  void CheckFacebookLogin(CheckFacebookLoginType type);


  WX_MESSAGES(Loader, {"BroadcastMessage_ChangeOrientation", &Loader::BroadcastMessage_ChangeOrientation},
              {"Protocol_Version_Response", &Loader::OnVersionMessage},
              {"CheckFacebookLogin", &Loader::CheckFacebookLoginMessage})

 private:
  void OnVersionMessage(const std::any& arg);
  static inline bool versionPending_ = false;
  static inline engine::ObjectRef shownPopup_;
  void CheckFacebookLoginMessage() { CheckFacebookLogin(CheckFacebookLoginType::Login); }
};

// Switches an object on in social mode and off in guest mode, at its first frame.
class CheckShowForGuestMode : public engine::Component {
 public:
  void Start() override { CheckGuestMode(); }
  void CheckGuestMode();
};

#pragma once
// The popups of a chapter gate: the unlock popup (keys still missing, their
// price, the countdown to the free keys), the new-chapter popup whose close
// opens the gate, and the key-received popup that flies a new star key into
// its slot on the lock.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"
#include "social/WX_BufferManager.h"

class WX_LockedManager;
class KeyboxManager;
class WX_UI_Ruby;
class PopUp_Ruby;
class WX_WorldMap_StartPoint;
class Popup_NewStageUnlock;
class PopupLoginFacebook;
class WX_Popup_AskKeys;
class WX_Popup_InviteFriends;

class WX_Popup_UnlockNextStage : public engine::Component {
 public:
  using WX_CallBackDelegate = std::function<void()>;
  static constexpr const char* ObjectName = "Popup_UnlockNextStage";

  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Switch, Main;
  engine::ComponentRef<engine::TextMesh> Label_price;
  WX_LockedManager* mWX_LockedManager = nullptr;
  WX_UI_Ruby* mWX_UI_Ruby = nullptr;
  KeyboxManager* mKeyboxManager = nullptr;
  Popup_NewStageUnlock* mPopup_NewStageUnlock = nullptr;
  engine::ObjectRef Friend_face01, Friend_face02, Friend_face03;
  engine::ObjectRef Friend_face01_dis, Friend_face02_dis, Friend_face03_dis;
  engine::ComponentRef<engine::TextMesh> FreeTimeTimer;
  engine::ObjectRef Desciption_Facebook, Desciption_Guest, btn_Open, btn_AskFriends, btn_Buy, btn_Login, bgLeft, bgRight;
  PopUp_Ruby* mPopUp_Ruby = nullptr;
  WX_WorldMap_StartPoint* mWX_WorldMap_StartPoint = nullptr;
  // The map's login prompt, offered to a guest who asks for friends' keys.
  PopupLoginFacebook* mLoginPrompt = nullptr;
  WX_Popup_AskKeys* mWX_Popup_AskKeys = nullptr;
  WX_Popup_InviteFriends* mWX_Popup_InviteFriends = nullptr;
  bool isSetFreeTimeTimer = false;
  std::string ConvertHMS_Str;
  // Parents of the pictures of the friends who sent the keys of slots 1-3.
  engine::ObjectRef Friend01, Friend02, Friend03;
  engine::ComponentRef<WX_BufferManager> mWX_BufferManager;
  static constexpr float FriendPictureScale = 1.4f;

  void ShowPopup(WX_CallBackDelegate callback);
  void ClosePopup();
  void CloseTweenComplete();
  void Check_FacebookOrGuest();
  void SetViews_Guest();
  void SetViews_Facebook();
  void SetViewsContents();
  void SetFreeTimeTimer();
  void FreeOpenStage();
  void Click_BTOpen();
  void Click_BuyKeys();
  void Click_AskFriends();
  void Click_InviteFriend();
  void Click_CloseButton() { ClosePopup(); }
  void ShowNeedJewelPopup();
  // Friends' pictures over the slots their keys filled (social play).
  void CheckUserFace(int num);
  void SetMyFace(const std::string& uid, int picNum);
  void SetImg_A(std::optional<WX_Texture> texture) { SetSlotImg(0, std::move(texture)); }
  void SetImg_B(std::optional<WX_Texture> texture) { SetSlotImg(1, std::move(texture)); }
  void SetImg_C(std::optional<WX_Texture> texture) { SetSlotImg(2, std::move(texture)); }
  void Start() override;
  void Response_Protocol_Exchange_Jewel(const std::any& answer);
  void Protocol_Check_Free_Key_Response() {}

  bool IsShown() const { return Switch && Switch->activeSelf(); }
  int MissingKeysPrice() const;

  WX_MESSAGES(WX_Popup_UnlockNextStage,
              {"Response_Protocol_Exchange_Jewel", &WX_Popup_UnlockNextStage::Response_Protocol_Exchange_Jewel},
              {"Protocol_Check_Free_Key_Response", &WX_Popup_UnlockNextStage::Protocol_Check_Free_Key_Response})

 private:
  void SetViews(bool social, bool countdown);
  void SetSlotImg(int slot, std::optional<WX_Texture> texture);
  engine::Routine SetFreeTimeTimer_Coroutine();
  engine::RoutineHandle countdown_{};
  // The countdown restarts after a grant only while the grant filled a slot,
  // so slots that are not a prefix never start it again and again.
  bool granted_ = false;
};

class Popup_NewStageUnlock : public engine::Component {
 public:
  using WX_CallBackDelegate = std::function<void()>;
  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Switch, Main, Check_1;
  engine::ComponentRef<engine::TextMesh> btn_OKText;
  bool isFacebookAPI = false;

  void ShowPopup(WX_CallBackDelegate callback);
  void ShowPopup();
  void Click_Check();
  void Click_Close();
  void Click_Continue();
  void ClosePopup();
  void CloseTweenComplete();
  bool IsShown() const { return Switch && Switch->activeSelf(); }

 private:
  void Open(WX_CallBackDelegate callback);
};

class WX_Popup_KeyReceived : public engine::Component {
 public:
  using WX_CallBackDelegate = std::function<void()>;
  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Switch, Main, check_1, PlayEffect;
  KeyboxManager* mKeyboxManager = nullptr;
  WX_LockedManager* mWX_LockedManager = nullptr;
  engine::ObjectRef ani_getKey, ani_keyBox, ani_keyBoxLighting0001_0, txt_youGotaKey;
  engine::ObjectRef key_lock001, key_lock002, key_lock003, ani_unlock;
  engine::ComponentRef<engine::TextMesh> btnOK_Text;
  bool isFacebookAPI = false;

  void ShowPopup(WX_CallBackDelegate callback);
  void ShowPopup();
  void Click_Check();
  void Click_Close();
  void Click_Continue();
  void ClosePopup();
  void CloseTweenComplete();
  void Update() override;
  bool IsShown() const { return Switch && Switch->activeSelf(); }

 private:
  engine::Routine ShowPopup_Coroutine();
};

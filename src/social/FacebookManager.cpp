#include "social/FacebookManager.h"

#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/ui/WX_NoticeBanner.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_GamePlayDatas.h"
#include "economy/popups/PopupLoginFacebook.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "protocol/ProtocolHost.h"
#include "protocol/SocialRequests.h"
#include "social/FB_Friends.h"
#include "social/Popup_Permission.h"
#include "social/WX_BufferManager.h"

namespace {
engine::SocialNetwork& Network() { return engine::SocialNetwork::Instance(); }

void RefreshTitle() { engine::SendMessage(engine::GameObject::Find("Loader"), "CheckFacebookLogin"); }
}  // namespace

FacebookManager* FacebookManager::Find() {
  auto* go = engine::GameObject::Find(ObjectName);
  return go ? go->GetComponent<FacebookManager>() : nullptr;
}

bool FacebookManager::IsLoggedIn() {
  auto* fb = Find();
  return fb && fb->isLogin;
}

void FacebookManager::Awake() {
  // A saved session is there from the start, before the game data loads:
  // the preferences of the social login kind are the ones read.
  if (Network().LoggedIn()) TakeSession();
}

void FacebookManager::Start() { OnInitComplete(); }

void FacebookManager::CallFBInit(std::function<void()> action) {
  initEndAction = std::move(action);
  OnInitComplete();
}

void FacebookManager::OnInitComplete() {
  isInit = true;
  // The play mode starts as a guest at the first frame; a kept session
  // makes it social again.
  if (Network().LoggedIn()) TakeSession();
  if (isLogin) {
    spdlog::info("isInit = {} / isLogin = {}", isInit ? "True" : "False", isLogin ? "True" : "False");
    CheckPermissions();
  } else if (auto* m = WX_SceneManager::FindInstance()) {
    m->HideLoading();
  }
  if (initEndAction) {
    auto action = std::move(initEndAction);
    initEndAction = nullptr;
    action();
  }
}

void FacebookManager::TakeSession() {
  const engine::SocialProfile* me = Network().Player();
  if (!me) return;
  isLogin = true;
  // The stand-in's downloads: the profile's pictures into the picture cache.
  WX_BufferManager::CachePictures(*me);
  WX_GamePlayDatas::MyFBID = me->id;
  StaticSet::Access_Token = me->token;
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Facebook;
  SyncManager::LocalSocialServer = true;
}

void FacebookManager::DropSession() {
  isLogin = false;
  WX_GamePlayDatas::MyFBID = "0";
  StaticSet::Access_Token.clear();
  StaticSet::GetAllPermissions = false;
  SyncManager::SetGuestMode();
}

void FacebookManager::CallFBLogin() {
  if (isLogin) {
    ProtocolHost::HideLoading();
    return;
  }
  if (!Network().Login()) {
    spdlog::info("social login: no social profile is set");
    ProtocolHost::HideLoadingForce();
    if (mLoginView) mLoginView->ShowLoginFailed();
    else WX_NoticeBanner::Tell(NoLoginHereText);
    return;
  }
  spdlog::info("social login: logged in");
  TakeSession();
  CheckPermissions();
  ProtocolHost::HideLoading();
  RefreshTitle();
  // On the map the game data comes again, now with friends and messages,
  // and the map that comes back with them says the login went through.
  if (WX_SceneManager::CurrentSceneName == "WorldMap") {
    mLoggedInNoticeDue = mLoginView != nullptr;
    SyncManager::SetFacebookMode();
  }
}

void FacebookManager::SetLoginResultView(WX_LoginResultView* view) {
  mLoginView = view;
  if (view && mLoggedInNoticeDue) {
    mLoggedInNoticeDue = false;
    view->ShowLoggedIn();
  }
}

void FacebookManager::OfferLogin(PopupLoginFacebook* prompt, const std::string& gain) {
  if (!prompt) return;
  prompt->ShowPopup(
      [] {
        if (auto* fb = FacebookManager::Find()) fb->CallFBLogin();
      },
      gain);
}

void FacebookManager::CallFBLogout() {
  if (!isLogin) return;
  spdlog::info("social login: logged out");
  Network().Logout();
  DropSession();
  RefreshTitle();
}

const std::vector<engine::SocialFriend>& FacebookManager::Friends() const {
  static const std::vector<engine::SocialFriend> none;
  return isLogin ? Network().Friends() : none;
}

const engine::SocialFriend* FacebookManager::FindFriend(const std::string& id) const {
  return isLogin ? Network().FindFriend(id) : nullptr;
}

std::string FacebookManager::MyName() const {
  const auto* me = isLogin ? Network().Player() : nullptr;
  return me ? me->name : "";
}

std::string FacebookManager::FriendsJson() const {
  FB_Friends list;
  for (const auto& f : Friends()) list.data.push_back({f.name, f.id});
  return list.ToJson();
}

bool FacebookManager::RequireLogin(const char* what) {
  if (isLogin) return true;
  spdlog::info("{}: not logged in", what);
  ProtocolHost::HideLoadingForce();
  WX_NoticeBanner::Tell(NotLoggedInText);
  return false;
}

std::string FacebookManager::Dialog(const char* what, const std::vector<std::string>& uids) {
  return Network().AppRequest(what, uids);
}

void FacebookManager::GetFriends(const std::string& /*myId*/, const std::string& goName,
                                 const std::string& methodName) {
  spdlog::info("GetFriends()");
  GetFriends_GoName = goName;
  GetFriends_methodName = methodName;
  if (!RequireLogin("GetFriends")) return;
  if (!engine::SendMessage(engine::GameObject::Find(goName), methodName, FriendsJson())) {
    spdlog::warn("GetFriends: {} does not take {}", goName, methodName);
    ProtocolHost::HideLoadingForce();
  }
}

void FacebookManager::GetUserInfo(const std::string& uid, int rank, ResponseStringDelegate callback) {
  callBackResponseStringDelegateList[uid] = {rank, std::move(callback)};
  if (!isLogin) return;  // a guest's map shows no friends to name
  auto entry = std::move(callBackResponseStringDelegateList[uid]);
  callBackResponseStringDelegateList.erase(uid);
  std::string name;
  if (const auto* f = FindFriend(uid)) name = f->name;
  else if (uid == WX_GamePlayDatas::MyFBID) name = MyName();
  if (entry.CallBackResponseStringDelegate) entry.CallBackResponseStringDelegate(entry.Rank, name);
}

void FacebookManager::SendHeartAppRequest(const std::vector<std::string>& uids, const std::string& objectName) {
  SendHeartAppRequest_GoName = objectName;
  if (!RequireLogin("SendHeartAppRequest")) return;
  Protocol_Action_Item_Send::Request(SendType::Life, Dialog("send a life", uids), "Normal_" + objectName);
}

void FacebookManager::ShowAppRequest_SendAll(const std::vector<std::string>& uids, bool notYet) {
  spdlog::info("ShowAppRequest_SendAll {}", uids.size());
  ShowAppRequest_SendAll_NotYet = notYet;
  if (!RequireLogin("ShowAppRequest_SendAll")) return;
  Protocol_Action_Item_Send::Request(SendType::Life, Dialog("send lives", uids),
                                     notYet ? "WX_Popup_MessageCenter_OneMore" : "WX_Popup_MessageCenter");
}

void FacebookManager::RequestHeartAppRequest_Popup_AskLives(const std::vector<std::string>& uids, bool notYet) {
  spdlog::info("RequestHeartAppRequest_Popup_AskLives {}", uids.size());
  RequestHeartAppRequest_NotYet = notYet;
  if (!RequireLogin("RequestHeartAppRequest_Popup_AskLives")) return;
  Protocol_Action_Item_Send::Request(SendType::LifeRequest, Dialog("ask for lives", uids),
                                     notYet ? "Popup_AskLives_OneMore" : "Popup_AskLives");
}

void FacebookManager::AppRequest_Popup_AskKeys(const std::vector<std::string>& uids, bool notYet) {
  spdlog::info("AppRequest_Popup_AskKeys {}", uids.size());
  AppRequest_Popup_AskKeys_NotYet = notYet;
  if (!RequireLogin("AppRequest_Popup_AskKeys")) return;
  Protocol_Action_Key_Request::Request(SendType::KeyRequest, Dialog("ask for keys", uids), notYet ? "More" : "Normal");
}

void FacebookManager::AskAddMove_AppRequest(const std::vector<std::string>& uids, bool notYet) {
  spdlog::info("AskAddMove_AppRequest / {}", uids.size());
  AskAddMove_AppRequest_NotYet = notYet;
  if (!RequireLogin("AskAddMove_AppRequest")) return;
  Protocol_Action_Booster_Send::Request(SendType::BoosterRequest, Dialog("ask for bonus moves", uids),
                                        "Popup_AskBonusMoves",
                                        notYet ? "FacebookSendComplete_OneMore" : "FacebookSendComplete");
}

void FacebookManager::ShowAppRequest_InviteFriends(const std::vector<std::string>& uids, bool notYet) {
  ShowAppRequest_InviteFriends_NotYet = notYet;
  if (!RequireLogin("ShowAppRequest_InviteFriends")) return;
  Protocol_Invite::Request(Dialog("invite", uids), notYet ? "InviteFriends_OneMore" : "InviteFriends");
}

void FacebookManager::ShowAppRequest_SendSpecipic(const std::vector<std::string>& uids) {
  if (!RequireLogin("ShowAppRequest_SendSpecipic")) return;
  Protocol_Action_Item_Send::Request(SendType::Life, Dialog("send lives back", uids),
                                     "WX_Popup_MessageCenter_RecvLife_AcceptSend");
}

void FacebookManager::ShowAppRequest_SendHeartForRequest(const std::vector<std::string>& uids) {
  if (!RequireLogin("ShowAppRequest_SendHeartForRequest")) return;
  Protocol_Action_Item_Send::Request(SendType::Life, Dialog("send asked lives", uids),
                                     "WX_Popup_MessageCenter_ReqLife_Send");
}

void FacebookManager::ShowAppRequest_SendKeyForRequest(const std::vector<std::string>& uids) {
  if (!RequireLogin("ShowAppRequest_SendKeyForRequest")) return;
  Protocol_Action_Key_Send::Request(SendType::Key, Dialog("send asked keys", uids), "FacebookSendComplete_ReqKey_Send");
}

void FacebookManager::ShowAppRequest_SendBoostForRequest(const std::vector<std::string>& uids) {
  if (!RequireLogin("ShowAppRequest_SendBoostForRequest")) return;
  Protocol_Action_Item_Send::Request(SendType::Booster, Dialog("send asked boosters", uids),
                                     "FacebookSendComplete_ReqBoost_Send");
}

void FacebookManager::ShowAppRequest_SendBoostForRecv(const std::vector<std::string>& uids) {
  if (!RequireLogin("ShowAppRequest_SendBoostForRecv")) return;
  Protocol_Action_Booster_Send::Request(SendType::Booster, Dialog("send bonus moves back", uids),
                                        "WX_Popup_MessageCenter", "FacebookSendComplete_RecvBoost_Send");
}

void FacebookManager::ShowAppRequest() {
  if (!RequireLogin("ShowAppRequest")) return;
  Dialog("add friends", {});
}

// Posts to the feed: the stand-in has no feed, so they are only noted.
void FacebookManager::Feed_NewStageOpen() {
  if (isLogin) spdlog::info("social network (local stand-in): feed post \"new stage\"");
}
void FacebookManager::Feed_FreeCoin_GetKey() {
  if (isLogin) spdlog::info("social network (local stand-in): feed post \"key received\"");
}
void FacebookManager::Feed_FreeCoin_OpenBoost() {
  if (isLogin) spdlog::info("social network (local stand-in): feed post \"new boost\"");
}

void FacebookManager::CheckPermissions() {
  spdlog::info("CheckPermissions()");
  if (const auto* me = Network().Player()) StaticSet::GetAllPermissions = me->permissions;
}

bool FacebookManager::ShowPermissionCheckPopup(std::function<void()> onClosed) {
  if (SyncManager::CurrentGameState != SyncManager::DefCurrentGameState::Facebook) return false;
  if (StaticSet::GetAllPermissions) return false;
  auto* go = engine::GameObject::Find(Popup_Permission::ObjectName);
  auto* popup = go ? go->GetComponent<Popup_Permission>() : nullptr;
  if (!popup) {
    spdlog::warn("ShowPermissionCheckPopup: no Popup_Permission in this scene");
    return false;
  }
  popup->ShowPopup([popup] {
    // The network's permission dialog: once granted the next ask goes through.
    if (!engine::SocialNetwork::Instance().GrantPermissions()) return;
    StaticSet::GetAllPermissions = true;
    popup->ClosePopup();
  });
  popup->mWX_CallBackDelegate = std::move(onClosed);
  return true;
}

#include "social/BT_Facebook.h"

#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "platform/base/Log.h"
#include "protocol/InfoRequests.h"
#include "social/FacebookManager.h"

void BT_Facebook::OnApplicationPause(bool pauseStatus) {
  spdlog::info("pauseStatus = {}", pauseStatus ? "True" : "False");
  if (!pauseStatus) CheckNotConnect();
}

void BT_Facebook::CheckNotConnect() {
  SetVisible(GameUtility::IsInternetReachable() && !FacebookManager::IsLoggedIn());
}

void BT_Facebook::SetVisible(bool isView) {
  if (auto* img = Img.get()) img->SetActive(isView);
  else gameObject()->SetActive(isView);
}

void BT_Facebook::SetVisibleMessage(const std::any& arg) {
  if (const bool* view = std::any_cast<bool>(&arg)) SetVisible(*view);
}

void BT_Facebook::SetType(int) { engine::SendMessage(mWX_Popup_Setting_Loader.get(), "SetFacebookType"); }

void BT_Facebook::Click_Button() {
  WX_SoundManager::PlaySound_ButtonClick();
  if (GameUtility::IsInternetReachable()) {
    auto* fb = FacebookManager::Find();
    if (!fb) {
      spdlog::warn("BT_Facebook: no FacebookManager");
    } else if (!fb->isInit) {
      spdlog::info("CallFBLogin : 1");
      fb->CallFBInit(nullptr);
    } else if (fb->isLogin) {
      spdlog::info("CallFBLogin : 2");
      WX_Protocol_GameInfo::Request();
    } else {
      spdlog::info("CallFBLogin : 3");
      if (auto* m = WX_SceneManager::FindInstance()) m->ShowLoading(false);
      fb->CallFBLogin();
    }
  }
  WX_AppJoin::Analytics().ButtonClick("Scene_Loader", "", "Button_Play");
}

void BT_Facebook::Click_LoginLogout() {
  WX_SoundManager::PlaySound_ButtonClick();
  if (!GameUtility::IsInternetReachable()) return;
  auto* fb = FacebookManager::Find();
  if (!fb) return;
  if (fb->isLogin) {
    fb->CallFBLogout();
    return;
  }
  if (auto* m = WX_SceneManager::FindInstance()) m->ShowLoading(false);
  fb->CallFBLogin();
}

void BT_Login::Click_Button() {
  if (auto* bt = mBT_Facebook.get()) bt->Click_Button();
}

void BT_LogOut::Click_Button() {
  if (auto* bt = mBT_Facebook.get()) bt->Click_LoginLogout();
}

void BT_Login::SetVisible(bool isView) {
  if (auto* img = Img.get()) img->SetActive(isView);
}

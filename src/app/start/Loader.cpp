#include "app/start/Loader.h"

#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/start/TitleButtons.h"
#include "app/WX_AppNeighbours.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "app/records/RecordDocument.h"
#include "app/records/RecordValue.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "protocol/ProtocolAnswer.h"

void Loader::Awake() {
  // Before any first frame: the scene manager, starting first, holds the
  // way to the map for the check this title is about to make.
  versionPending_ = SyncManager::LoadError().empty() && GameUtility::IsInternetReachable();
}

void Loader::Start() {
  spdlog::debug("start-up: Loader first frame");
  WX_SoundManager::PlaySound_BGMLobby();
  BroadcastMessage_ChangeOrientation();
  if (!SyncManager::LoadError().empty()) {
    versionPending_ = false;
    // Nothing to play: the buttons would lead to an empty map, and a version
    // request would keep the cover over the message while it waits.
    for (auto* bt : {mBT_Play.get(), mBT_Guest.get(), mBT_Facebook.get()})
      if (bt) bt->SetActive(false);
    if (auto* e = mGameDataError.get()) e->SetActive(true);
    if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
    return;
  }
  CheckFacebookLogin(CheckFacebookLoginType::Init);
  if (GameUtility::IsInternetReachable()) {
    CheckGameVersion(nullptr);
  } else {
    versionPending_ = false;
    if (auto* m = WX_SceneManager::FindInstance()) m->HideLoading_Force();
  }
}

void Loader::BroadcastMessage_ChangeOrientation() {
  // Portrait is the only orientation the game reports.
  if (auto* bg = loading_bg_m.get()) {
    bg->SetLocalScale({0.55f, 0.55f, 1});
    bg->SetLocalPosition({0, 47.9f, 0});
  }
  if (auto* a = img_title_0_Anchor.get()) {
    a->SetOffset({0, 320});
    a->gameObject()->SetLocalScale({1.111328f, 0.4003906f, 1});
  }
  if (auto* c = btn_connect.get()) c->SetLocalPosition({0, 53.65632f, -1});
  if (auto* f = mBT_Facebook.get()) f->SetLocalPosition({0, -280, 0});
  if (auto* g = mBT_Guest.get()) g->SetLocalPosition({0, -325, 0});
  if (auto* p = mBT_Play.get()) p->SetLocalPosition({0, -242.4085f, 0});
  if (auto* a = SecondLogo_Anchor.get()) a->SetOffset({0, 40});
}

void Loader::CheckGameVersion(ResponseDelegate resDelegate) {
  versionPending_ = true;
  shownPopup_ = nullptr;
  const std::string device = engine::Settings::GetString("protocol.runtime_platform", "android") == "ios" ? "ios" : "android";
  WX_AppJoin::Server().VersionRequest(device, StaticSet::GAMEVER, "Loader", "Protocol_Version_Response", resDelegate);
  // The callback does not wait for the answer.
  if (resDelegate) resDelegate();
}

bool Loader::UpdateNoticeDue() {
  // A notice closed within the day waits out its day; a time that cannot be
  // read does not hold the notice back.
  const std::string kept = WX_PreferenceManager::GetUpdatePopUpTimer();
  const auto until = ParseTolerant<std::int64_t>(std::optional<std::string>(kept), 0);
  return until <= WX_DateTime::UtcNow().Ticks;
}

void Loader::Reset() {
  versionPending_ = false;
  shownPopup_ = nullptr;
}

bool Loader::HoldsStart() {
  if (versionPending_) return true;
  auto* popup = shownPopup_.get();
  auto* sw = popup ? popup->FindChild("Switch") : nullptr;
  return sw && sw->activeInHierarchy();
}

void Loader::Protocol_Version_Response(const QUENLOR_Version& v) {
  versionPending_ = false;
  if (v.version_check && *v.version_check == "0" && v.force_update) {
    const std::string& force = *v.force_update;
    engine::ObjectRef* popup = force == "0"   ? &mPopup_UpdateNotice_android
                               : force == "1" ? &PopupRestrictedUpdateScript
                                              : nullptr;
    if (popup && force == "0" && !UpdateNoticeDue()) {
      spdlog::info("version check: the update notice waits for its day");
      popup = nullptr;
    }
    if (popup && !(popup->get() && engine::SendMessage(popup->get(), "ShowPopup")))
      spdlog::info("version check: the update popup is not in this scene");
    else if (popup) {
      // The title shows, with its popup, until the player has closed it.
      shownPopup_ = popup->get();
      if (auto* m = WX_SceneManager::FindInstance()) m->ReleaseStartCover(), m->HideLoading_Force();
    }
  }
  if (!engine::SendMessage(engine::GameObject::Find("FacebookManager"), "CallFBInit"))
    spdlog::info("version check: no FacebookManager to start");
}

void Loader::OnVersionMessage(const std::any& arg) {
  std::optional<QUENLOR_Version> v;
  if (auto* rec = std::any_cast<QUENLOR_Version>(&arg)) v = *rec;
  else if (auto* online = std::any_cast<OnlineAnswer>(&arg)) v = ParseAnswer<QUENLOR_Version>(online->xml);
  else if (auto* text = std::any_cast<std::string>(&arg)) v = ParseAnswer<QUENLOR_Version>(*text);
  if (!v) {
    versionPending_ = false;
    // No popup to choose, but the social client must still start.
    spdlog::info("Protocol_Version_Response: no version answer");
    engine::SendMessage(engine::GameObject::Find("FacebookManager"), "CallFBInit");
    return;
  }
  Protocol_Version_Response(*v);
}

void Loader::CheckFacebookLogin(CheckFacebookLoginType) {
  const bool login = WX_AppJoin::Social().IsFacebookLogin();
  if (auto* g = mBT_Guest.get()) g->SetActive(!login);
  if (auto* s = mBT_Setting.get()) s->SetVisible(true);
  if (auto* f = mBT_Facebook.get()) {
    engine::SendMessage(f, "SetVisible", !login);
    engine::SendMessage(f, "SetType", static_cast<int>(!login));
  }
  if (auto* p = mBT_Play.get()) p->SetActive(login);
}

void CheckShowForGuestMode::CheckGuestMode() {
  switch (SyncManager::CurrentGameState) {
    case SyncManager::DefCurrentGameState::Facebook: gameObject()->SetActive(true); break;
    case SyncManager::DefCurrentGameState::Guest: gameObject()->SetActive(false); break;
    default: break;
  }
}

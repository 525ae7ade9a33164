/*
 * Passes the frame's analytics calls on to the services and puts those services into the start-up.
 * Scene, click, popup and user data go through Log() to the BrindleAnalytics instance and are
 * dropped while there is none; the three level events go straight to FBAnalytics. Install
 * registers a function that builds the persistent objects, BrindleAnalytics among them, and hooks
 * for the phase after the first scene. Reset clears the static state that the services hold across
 * a process.
 */
#include "services/WX_ServicesForApp.h"

#include "app/DeviceServices.h"
#include "app/start/WX_StartUp.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/services/AdStandIn.h"
#include "platform/services/AddressOpener.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/StoreStandIn.h"
#include "services/AdFreeCoinJewelManager.h"
#include "services/AdNetworkManager.h"
#include "services/AndroidNativeManager.h"
#include "services/BRIapManager.h"
#include "services/BrindleAnalytics.h"
#include "services/IapManager.h"
#include "services/OutsideAnalytics.h"
#include "services/crosspromo/BrindleplayCrossPromo.h"
#include "services/crosspromo/CrossPromo.h"
#include "services/moregame/MoreGameMng.h"

namespace {
// Looked up on each call and not kept, because the instance can appear after the first event. Null
// means the caller skips its record; nothing is stored for later, and the warning is given once
// under its key.
BrindleAnalytics* Log() {
  auto* log = BrindleAnalytics::Instance;
  if (!log) engine::Log::WarnOnce("event_log.missing", "event log: no BrindleAnalytics yet; records dropped");
  return log;
}
}  // namespace

void WX_ServicesForApp::LoadSceneStart(const std::string& scene) {
  if (auto* l = Log()) l->InsertLog_UX_LoadScene_Start(scene);
}
void WX_ServicesForApp::LoadSceneEnd(const std::string& scene) {
  if (auto* l = Log()) l->InsertLog_UX_LoadScene_End(scene);
}
void WX_ServicesForApp::ButtonClick(const std::string& scene, const std::string& popup, const std::string& button) {
  if (auto* l = Log()) l->InsertLog_UX_Button_Click(scene, popup, button);
}
void WX_ServicesForApp::PopupEvent(const std::string& kind, const std::string& scene, const std::string& name) {
  auto* l = Log();
  if (!l) return;
  // The kind is matched as exact, case-sensitive text: "PopUpShow" reaches
  // InsertLog_UX_PopUp_Show, while "PopupShow" falls to the error line. With no log the method has
  // already returned, so a wrong kind is then not reported.
  if (kind == "SlideShow") l->InsertLog_UX_Slide_Show(scene, name);
  else if (kind == "SlideClose") l->InsertLog_UX_Slide_Close(scene, name);
  else if (kind == "PopUpShow") l->InsertLog_UX_PopUp_Show(scene, name);
  else if (kind == "PopUpClose") l->InsertLog_UX_PopUp_Close(scene, name);
  else spdlog::error("event log: no popup event kind {}", kind);
}
void WX_ServicesForApp::SetInitDatas(const std::string& userId, const std::string& gameVersion) {
  if (auto* l = Log()) l->SetInitDatas(userId, gameVersion);
}
// Not tied to Log(): level events reach FBAnalytics even while there is no BrindleAnalytics.
void WX_ServicesForApp::LogLevelStart(int stage) { FBAnalytics::LogLevelStart(stage); }
void WX_ServicesForApp::LogLevelSuccess(int stage) { FBAnalytics::LogLevelSuccess(stage); }
void WX_ServicesForApp::LogLevelFailed(int stage) { FBAnalytics::LogLevelFailed(stage); }

void WX_ServicesForApp::Install() {
  // The objects hang under the root passed in, each service on a child of its own.
  WX_StartUp::AddPersistentObject([](engine::GameObject* root) {
    engine::GameObject::Create("BrindleAnalytics", root)->AddComponent<BrindleAnalytics>();
    engine::GameObject::Create(UnibillInappManager::ObjectName, root)->AddComponent<UnibillInappManager>();
    engine::GameObject::Create("GameAnalytics", root)->AddComponent<GameAnalyticsInit>();
    // The plug-in answers this object by its name.
    engine::GameObject::Create(AndroidNativeManager::ObjectName, root)->AddComponent<AndroidNativeManager>();
  });
  // Their order among themselves does not matter.
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] { FBAnalytics::RuntimeInit(); });
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] { FirebaseAnalyticsInitialize::RuntimeInit(); });
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] { AppsFlyerAnalytics::RuntimeInit(); });
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] { AdNetworkManager::RuntimeInit(); });
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] { IapManager::Init(); });
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] { Brindleplay::CrossPromo::BrindleplayCrossPromo::Init(); });
  using Brindleplay::CrossPromo::CorssPromoAnalysis;
  // These three subscribe to the promotion's event hub. An event raised while the hub has no
  // subscriber is not published, so what happens before the hooks run is not reported.
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] { CorssPromoAnalysis::RuntimeInitAppsFlyer(); });
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] { CorssPromoAnalysis::RuntimeInitFB(); });
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] { CorssPromoAnalysis::RuntimeInitFirebase(); });
}

// Statics outlive a single test in the same process, so a service that gains static state needs
// its line here; otherwise one test's values would reach the next.
void WX_ServicesForApp::Reset() {
  engine::AdStandIn::Reset();
  engine::RemoteSettings::Reset();
  engine::StoreStandIn::Reset();
  FBAnalytics::Reset();
  FirebaseAnalyticsInitialize::Reset();
  FirebaseAnalyticsInitialize::Singleton::Reset();
  AdNetworkManager::Singleton::Reset();
  AdFreeCoinJewelManager::Singleton::Reset();
  IapManager::Singleton::Reset();
  BRLib::Iap::BRIapManager::Singleton::Reset();
  BrindleAnalytics::ResetStatics();
  StoreData::Reset();
  UnibillInappManager::Reset();
  AndroidNativeManager::Reset();
  engine::NativeBridge::Reset();
  engine::AddressOpener::Reset();
  DeviceServiceCalls::Reset();
  Brindleplay::CrossPromo::BrindleplayCrossPromo::Reset();
  Brindleplay::CrossPromo::CorssPromoAnalysis::Reset();
  BR::MoreGame::MoreGameMng::Singleton::Reset();
}

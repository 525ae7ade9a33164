/*
 * Connects the frame to the protocol, stage, social and map modules at start-up. Install runs the
 * frame's own set-up first, then fills the hooks, registers the objects that live under the
 * persistent root and the two scene builders, and finally takes over a stage asked for in the
 * engine options. The hooks are lambdas that look up their target when called, so they follow the
 * current state and not that of install time.
 */
#include "app/WX_GameApp.h"

#include "app/Loader.h"
#include "app/SyncManager.h"
#include "app/TitleButtons.h"
#include "app/UserDataManager.h"
#include "app/WX_AppLinks.h"
#include "app/WX_StartUp.h"
#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Messages.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "protocol/InfoRequests.h"
#include "protocol/ProtocolGame.h"
#include "protocol/ProtocolHost.h"
#include "protocol/WebClient.h"
#include "social/FacebookManager.h"
#include "stage/WX_GamePlay.h"
#include "worldmap/WX_WorldMap.h"

namespace {
// The "WebClient" object: runs the transport's posting routines each frame.
class WebClientHost : public engine::Component {
 public:
  void Update() override { WebClient::Instance().Update(engine::Time::unscaledDeltaTime()); }
};

void WireProtocol() {
  // Answers reach their requester by object and method name.
  ProtocolHost::SetSender([](const std::string& objectName, const std::string& method, const std::any& arg) {
    // The requester is found by name when the answer arrives, so no pointer to it is held while
    // the request is under way.
    return engine::SendMessage(engine::GameObject::Find(objectName), method, arg);
  });
  WebClient::Hooks hooks;
  hooks.ShowReconnectUI = [](bool show) { spdlog::info("connection lost popup {}", show ? "shown" : "hidden"); };
  hooks.IsInternetReachable = [] { return GameUtility::IsInternetReachable(); };
  hooks.SaveBalances = [] { UserDataManager::Instance().Save(); };
  hooks.Quit = [] { engine::Engine::Quit(); };
  WebClient::Instance().SetHooks(std::move(hooks));

  Loader::VersionRequest = [](const std::string& device, const std::string& version, const std::string& objectName,
                              const std::string& methodName, Loader::ResponseDelegate resDelegate) {
    // The delegate is moved on, as this call is its last use here.
    Protocol_Version::Request(device, version, objectName, methodName, std::move(resDelegate));
  };
  // The requests read the game through its adapter; without one there is no server path.
  Loader::IsNetworkReachable = [] { return ProtocolEnv::HasGame() && GameUtility::IsInternetReachable(); };
  BT_Play::RequestOnlineGameInfo = [] { WX_Protocol_GameInfo::Request(); };
  // Starts from the frame's own hooks and replaces one field, so the others stay as they were when
  // the set is installed.
  auto sceneHooks = WX_StartUp::FrameSceneHooks();
  sceneHooks.requestOnlineGameInfo = [] { WX_Protocol_GameInfo::Request(); };
  SyncManager::InstallSceneHooks(sceneHooks);
}

// Once these are in place, the stage number lives in WX_GamePlayDatas, and the local fallback of
// WX_AppLinks is no longer read or written.
void WireStageState() {
  WX_AppLinks::GameStageNum = [] { return WX_GamePlayDatas::GameStageNum; };
  WX_AppLinks::SetGameStageNum = [](int stage) { WX_GamePlayDatas::GameStageNum = stage; };
  WX_AppLinks::Is_Success_GamePlay = [] { return WX_GamePlayDatas::Is_Success_GamePlay; };
}
}  // namespace

void WX_GameApp::Install() {
  WX_StartUp::Install();
  WireProtocol();
  WireStageState();
  Loader::IsFacebookLogin = [] {
    // Looked up on each call; a missing object or component counts as not logged in.
    auto* go = engine::GameObject::Find(FacebookManager::ObjectName);
    auto* fb = go ? go->GetComponent<FacebookManager>() : nullptr;
    return fb && fb->isLogin;
  };
  WX_StartUp::AddPersistentObject([](engine::GameObject* root) {
    engine::GameObject::Create("WebClient", root)->AddComponent<WebClientHost>();
    engine::GameObject::Create(FacebookManager::ObjectName, root)->AddComponent<FacebookManager>();
  });
  engine::SceneManager::Register("WorldMap", &WX_WorldMap::BuildScene);
  engine::SceneManager::Register("GamePlay", &WX_GamePlay::BuildScene);
  RequestStage(engine::Engine::Options().stage);
}

void WX_GameApp::RequestStage(int stage) {
  // Zero or a negative number leaves a pending stage untouched, so starting without a stage
  // request does not cancel one.
  if (stage > 0) WX_WorldMap::PendingStage = stage;
}

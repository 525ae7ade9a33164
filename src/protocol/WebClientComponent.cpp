/*
 * Joins the WebClient singleton to the running game. The component passes it the frame time and
 * the popup's clicks, while Create gives it hooks for the popup, the reachability test, saving,
 * quitting and request logging. Create also installs the sender through which ProtocolHost reaches
 * scene objects by name, so one call wires both directions.
 */
#include "protocol/WebClientComponent.h"

#include "app/prefs/UserDataManager.h"
#include "app/WX_Utils.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/time/Time.h"
#include "protocol/ProtocolHost.h"
#include "protocol/WebClient.h"

namespace ProtocolScene {

bool SendToObject(const std::string& objectName, const std::string& method, const std::any& arg) {
  return engine::SendMessage(engine::GameObject::Find(objectName), method, arg);
}

void InstallEngineSender() { ProtocolHost::SetSender(&SendToObject); }

}  // namespace ProtocolScene

void WebClientComponent::Update() {
  // Real time: a paused game must not stop a request from timing out.
  WebClient::Instance().Update(engine::Time::unscaledDeltaTime());
}

void WebClientComponent::Click_Reconnect() { WebClient::Instance().Click_Reconnect(); }
void WebClientComponent::Click_ClosePopUp() { WebClient::Instance().Click_ClosePopUp(); }
void WebClientComponent::ShowConnectionLostPopup(bool show) { WebClient::Instance().ShowConnectionLostPopup(show); }

engine::GameObject* WebClientComponent::Create(engine::GameObject* parent) {
  auto* obj = engine::GameObject::Create(ObjectName, parent);
  if (!parent) engine::GameObject::DontDestroyOnLoad(obj);
  auto* self = obj->AddComponent<WebClientComponent>();
  ProtocolScene::InstallEngineSender();

  WebClient::Hooks hooks;
  engine::ComponentRef<WebClientComponent> ref(self);
  // The hook is kept by the WebClient singleton and can run after this component is gone. It
  // therefore holds a ComponentRef and looks the component up at each call, where a captured raw
  // pointer could dangle. Hiding a popup that is not there does nothing.
  hooks.ShowReconnectUI = [ref](bool show) {
    auto* c = ref.get();
    if (auto* popup = c ? c->ReConnectUI.get() : nullptr) popup->SetActive(show);
    else if (show) spdlog::info("WebClient: the connection was lost (no reconnect popup in this scene)");
  };
  hooks.IsInternetReachable = [] { return GameUtility::IsInternetReachable(); };
  hooks.SaveBalances = [] { UserDataManager::Instance().Save(); };
  hooks.Quit = [] { engine::Engine::Quit(); };
  hooks.InsertLog_Network_Request = [](const std::string& name, const std::string& size) {
    spdlog::debug("network request {} ({} bytes)", name, size);
  };
  WebClient::Instance().SetHooks(std::move(hooks));
  return obj;
}

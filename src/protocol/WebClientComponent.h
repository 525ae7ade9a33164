#pragma once
// The scene side of the transport: the object "WebClient", kept across scene
// loads, whose component steps the posting routines once a frame and answers
// the reconnect popup's buttons; and the sender that delivers answers and
// cover commands to scene objects by name.
#include <any>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"

class WebClientComponent : public engine::Component {
 public:
  static constexpr const char* ObjectName = "WebClient";

  // The reconnect popup, set by the scene that builds it; without one a
  // shown popup is only a log line.
  engine::ObjectRef ReConnectUI;

  void Update() override;

  void Click_Reconnect();
  void Click_ClosePopUp();
  void ShowConnectionLostPopup(bool show);

  WX_MESSAGES(WebClientComponent, {"Click_Reconnect", &WebClientComponent::Click_Reconnect},
              {"Click_ClosePopUp", &WebClientComponent::Click_ClosePopUp})

  // Makes "WebClient" (under `parent` when given, else kept across loads on
  // its own), wires the transport to the real game and returns it.
  static engine::GameObject* Create(engine::GameObject* parent = nullptr);
};

namespace ProtocolScene {
// Finds the object by name and sends it the method; false when the object is
// missing, switched off or does not answer the method.
bool SendToObject(const std::string& objectName, const std::string& method, const std::any& arg);
// Answers and cover commands go through the engine from now on.
void InstallEngineSender();
}  // namespace ProtocolScene

/*
 * Passes answers and loading-cover commands through one replaceable sender; until one is set, and
 * again after Reset, sends are dropped and return false.
 */
#include "protocol/ProtocolHost.h"

#include "platform/base/Log.h"

namespace {
ProtocolHost::Sender& CurrentSender() {
  static ProtocolHost::Sender sender;
  return sender;
}
}  // namespace

void ProtocolHost::SetSender(Sender sender) { CurrentSender() = std::move(sender); }

bool ProtocolHost::Send(const std::string& objectName, const std::string& method, const std::any& arg) {
  auto& sender = CurrentSender();
  if (!sender) {
    engine::Log::WarnOnce("ProtocolHost.NoSender", "ProtocolHost: no scene wired, answers are dropped");
    return false;
  }
  return sender(objectName, method, arg);
}

// The flag travels as a bool inside std::any, so the receiver must cast to exactly bool.
void ProtocolHost::ShowLoading(bool isHard) { Send("WX_SceneManager", "ShowLoading", isHard); }
void ProtocolHost::HideLoading() { Send("WX_SceneManager", "HideLoading"); }
void ProtocolHost::HideLoadingForce() { Send("WX_SceneManager", "HideLoading_Force"); }

void ProtocolHost::Reset() { CurrentSender() = nullptr; }

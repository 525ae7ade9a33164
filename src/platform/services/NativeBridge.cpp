/*
 * Answers plug-in calls in two steps: Call checks the names and queues a text, and a courier
 * object that outlives scene changes delivers it from its Update. The queue, the call count and
 * the courier live in one static State.
 */
#include "platform/services/NativeBridge.h"

#include <deque>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"

namespace engine {

namespace {
struct State {
  bool activity = true;
  int calls = 0;
  std::deque<std::string> answers;
  ObjectRef courier;
};
State& S() {
  static State s;
  return s;
}

// Hands the plug-in's answers to their object from the next frame on, as
// the player's message queue does.
class NativeCourier : public Component {
 public:
  void Update() override {
    // Emptied before sending: a receiver that calls the bridge again adds to the fresh queue,
    // answered by a later Update, and leaves this loop's deque alone.
    auto answers = std::move(S().answers);
    S().answers.clear();
    for (const std::string& text : answers)
      if (!SendMessage(GameObject::Find(NativeBridge::kReceiver), NativeBridge::kReceiverMethod, text))
        spdlog::info("native bridge: no {} to take an answer", NativeBridge::kReceiver);
  }
};

void Answer(std::string text) {
  S().answers.push_back(std::move(text));
  // One courier serves all answers; another is made only when the reference no longer finds it.
  if (S().courier.get()) return;
  auto* go = GameObject::Create("NativeBridgeCourier");
  GameObject::DontDestroyOnLoad(go);
  go->AddComponent<NativeCourier>();
  S().courier = go;
}
}  // namespace

std::optional<NativeBridge::Handle> NativeBridge::CurrentActivity() {
  if (!S().activity) return std::nullopt;
  return Handle{"DesktopActivity"};
}

std::optional<NativeBridge::Handle> NativeBridge::ApplicationContext(const Handle& activity) {
  return Handle{activity.name + ".application"};
}

bool NativeBridge::Call(const std::string& className, const std::string& function, const Handle&, bool onUiThread,
                        std::string& error) {
  // Counted before the checks, so refused calls count too.
  ++S().calls;
  if (className != kPermissionClass) {
    error = "no plug-in class " + className;
    return false;
  }
  std::string kind;
  if (function == "GetPermissions") kind = "Permissions";
  else if (function == "GetRequestPermissions") kind = "RequestPermissions";
  else {
    error = "no function " + function + " in " + className;
    return false;
  }
  spdlog::info("native bridge (local stand-in): {}{}", function, onUiThread ? " on the UI thread" : "");
  // With "A" and "B" granted, GetPermissions answers "Permissions\nA\nB". Without a list in the
  // settings the kind stands alone. The settings are read now, not at delivery.
  std::string text = kind;
  if (const auto* granted = Settings::Find("services.native.permissions"); granted && granted->is_array())
    for (const auto& p : *granted)
      if (p.is_string()) text += "\n" + p.get<std::string>();
  Answer(std::move(text));
  return true;
}

void NativeBridge::SetActivityAvailable(bool available) { S().activity = available; }
int NativeBridge::Calls() { return S().calls; }

// Answers not yet delivered are dropped with the state.
void NativeBridge::Reset() {
  if (auto* go = S().courier.get()) GameObject::Destroy(go);
  S() = State{};
}

}  // namespace engine

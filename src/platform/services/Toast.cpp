/*
 * Shows a line of text on a small bar and takes it away after a set time. Show destroys the toast
 * before it, so one notice stands at a time, and the new object carries its own timer and text.
 * Current reads the text back from that object, so there is no separate copy to clear.
 */
#include "platform/services/Toast.h"

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Routine.h"
#include "platform/services/StandInPanel.h"
#include "platform/toolkit/Sprite.h"

namespace engine {

namespace {
class ToastView : public Component {
 public:
  float seconds = Toast::kShortSeconds;
  std::string text;
  void Start() override { StartRoutine(Run()); }

 private:
  Routine Run() {
    // Counts real time, so a paused or slowed game clock does not hold the notice on screen.
    co_await WaitRealtime{seconds};
    GameObject::Destroy(gameObject());
  }
};

ObjectRef& Shown() {
  static ObjectRef shown;
  return shown;
}
}  // namespace

void Toast::Show(const std::string& text, float seconds) {
  spdlog::info("toast: {}", text);
  if (auto* old = Shown().get()) GameObject::Destroy(old);
  auto* go = GameObject::Create("Toast");
  go->SetLocalPosition({0, -360, standin::kPanelZ - 10});
  GameObject::DontDestroyOnLoad(go);
  auto* back = go->AddComponent<Sprite>("slides/Panel_Rows", Vec2{560, 70});
  back->SetBorders({24, 24, 24, 24});
  back->SetColor(Color{20, 20, 30, 220});
  auto* label = GameObject::Create("Text", go);
  label->SetLocalPosition({0, 0, -0.1f});
  label->AddComponent<TextMesh>(text, 22)->SetColor(Color::White());
  auto* view = go->AddComponent<ToastView>();
  view->seconds = seconds;
  view->text = text;
  Shown() = go;
}

std::string Toast::Current() {
  // Yields null once the timer has destroyed the object, which is how the text becomes empty
  // again.
  auto* go = Shown().get();
  auto* view = go ? go->GetComponent<ToastView>() : nullptr;
  return view ? view->text : std::string();
}

}  // namespace engine

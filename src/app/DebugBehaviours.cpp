/*
 * Implements small scene behaviours that act from engine callbacks: a frame counter shown on a
 * label, key-driven animation messages, and objects switched or destroyed by platform. It also
 * holds a pair of functions that carry two optional texts through a map of any values.
 */
#include "app/DebugBehaviours.h"

#include "app/ui/GamePlay.h"

#include "platform/core/input/Input.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Time.h"

void FPSDisplay::Start() {
  timeA = engine::Time::time();
  engine::GameObject::DontDestroyOnLoad(gameObject());
  label_ = gameObject()->GetComponent<engine::TextMesh>();
}

void FPSDisplay::Update() {
  ++fps;
  const float now = engine::Time::time();
  // The count is shown as it stands, not divided by the window's length. At a steady 60 frames a
  // second the window closes at about frame 61, and 61 is shown.
  if (now - timeA > 1.0f) {
    lastFPS = fps;
    timeA = now;
    fps = 0;
  }
  if (auto* l = label_.get()) l->SetText(Text());
}

std::string FPSDisplay::Text() const {
  return "GameVersion = " + GameVersion + " / FPS : " + std::to_string(lastFPS);
}

void AnimationTest::OnEnable() { engine::SendMessage(mAnimator.get(), "Play", std::string("ToIdle")); }

void AnimationTest::Update() {
  auto* anim = mAnimator.get();
  if (engine::Input::GetKeyDown("A")) engine::SendMessage(anim, "Play", std::string("Jubbet_Push"));
  if (engine::Input::GetKeyDown("S")) engine::SendMessage(anim, "Play", std::string("Ink_Left"));
  if (engine::Input::GetKeyDown("D")) engine::SendMessage(anim, "Play", std::string("Ink_Right"));
  if (anim && engine::Input::GetKeyDown("Q")) anim->SetActive(false);
  // W is tested after Q, so pressing both in one frame leaves the object shown.
  if (anim && engine::Input::GetKeyDown("W")) anim->SetActive(true);
}

void ShowPlatformTarget::Awake() {
  // This sets the state both ways: a match switches the target on, any other platform switches it
  // off.
  if (auto* t = goTarget.get()) t->SetActive(WX_Platform::Current == platform);
}

void RemovePlatformTarget::Awake() {
  if (WX_Platform::Current == platform)
    if (auto* t = goTarget.get()) engine::GameObject::Destroy(t);
}

void ExampleObjectISerializable::GetObjectData(std::map<std::string, std::any>& info) const {
  if (m_text_1) info["m_text_1"] = *m_text_1;
  if (m_text_2) info["m_text_2"] = *m_text_2;
}

ExampleObjectISerializable ExampleObjectISerializable::FromData(const std::map<std::string, std::any>& info) {
  auto text = [&](const char* name) -> std::optional<std::string> {
    auto it = info.find(name);
    if (it == info.end()) return std::nullopt;
    // The pointer form of any_cast yields null on another type instead of throwing. The type must
    // be exactly std::string, so a stored char pointer reads as absent too.
    if (auto* s = std::any_cast<std::string>(&it->second)) return *s;
    return std::nullopt;
  };
  return {text("m_text_1"), text("m_text_2")};
}

void Root_Loading::OnEnable() { GamePlay::RefreshAllSceneText(gameObject()); }

#pragma once
// A clickable item: a collider box, a pressed look (another sprite and/or a
// scale), a released look, click listeners and a disabled state. Input picks
// the topmost collider under the pointer, so only that item is pressed; a
// click is a press and release on the same item. A drag that a scroll area
// or drag surface takes over cancels the press.
#include <any>
#include <functional>
#include <string>

#include "platform/core/input/BoxCollider.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/toolkit/Sprite.h"

namespace engine {

struct ClickEvent {
  GameObject* sender = nullptr;
};

// Click listeners; a subscription made with an owner ends with the owner.
class ClickStream {
 public:
  Subscription Subscribe(std::function<void()> fn, Component* owner = nullptr) {
    return Subscription(list_.Add([f = std::move(fn)](const ClickEvent&) { f(); }, owner));
  }
  void Fire(const ClickEvent& e) { list_.Deliver(e); }
  std::size_t ListenerCount() const { return list_.LiveCount(); }
  void Clear() { list_.Clear(); }

 private:
  detail::SubscriberList<ClickEvent> list_;
};

class Clickable : public Component {
 public:
  Clickable() = default;

  // Listeners that live as long as this item.
  void AddListener(std::function<void()> fn);
  ClickStream& onClick() { return clicks_; }
  // Also sends this method name to the target object on a click (a target
  // wired at run time by name).
  void SetMessageTarget(GameObject* target, std::string method);
  GameObject* messageTarget() const { return target_.get(); }
  const std::string& messageMethod() const { return method_; }

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);

  // Looks. The sprite is the Sprite on this object unless set.
  void SetTargetSprite(Sprite* sprite) { sprite_ = sprite; }
  Sprite* targetSprite() const;
  void SetNormalSprite(std::string name);
  void SetPressedSprite(std::string name);
  const std::string& pressedSprite() const { return pressedSprite_; }
  void SetDisabledSprite(std::string name);
  // 1 keeps the size while pressed.
  void SetPressedScale(float s) { pressedScale_ = s; }

  bool pressed() const { return pressed_; }
  int clickCount() const { return clicks_fired_; }
  // Fires the click as a tap would (tests, keyboard shortcuts).
  void Click();

  // The item being held, if any, goes back to its released look and will
  // not click on release.
  static void CancelPress();
  static void ResetHeld();

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnClick() override;

 private:
  void ShowLook();
  void Release();

  ClickStream clicks_;
  ObjectRef target_;
  std::string method_;
  bool interactable_ = true;
  bool pressed_ = false;
  bool cancelled_ = false;
  bool armed_ = false;  // pressed here since the last click
  ComponentRef<Sprite> sprite_;
  std::string normal_, pressedSprite_, disabled_;
  float pressedScale_ = 1;
  Vec3 restScale_ = Vec3::One();
  int clicks_fired_ = 0;
};

}  // namespace engine

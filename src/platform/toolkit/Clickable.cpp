/*
 * Turns pointer messages into a pressed look and a click. OnPointerDown arms the item and records
 * it in Held, Release undoes the look, and OnClick, arriving after the release, decides whether
 * the press counts. That is why armed_ and cancelled_ outlive pressed_: they carry the outcome of
 * the press from the release to the click. Every look change ends in ShowLook, which picks the
 * sprite from the current flags.
 */
#include "platform/toolkit/Clickable.h"

#include "platform/core/messages/Messages.h"

namespace engine {

namespace {
// The one pressed item, shared by all clickables so that CancelPress can reach it without being
// told which it is.
ComponentRef<Clickable>& Held() {
  static ComponentRef<Clickable> held;
  return held;
}
}  // namespace

void Clickable::Awake() {
  if (!gameObject()->GetComponent<BoxCollider>()) {
    // Without a collider nothing could press it: size one from the sprite.
    Sprite* s = targetSprite();
    Vec2 size = s ? s->DrawnSize() : Vec2{100, 100};
    Vec2 c = s ? s->LocalCenter() : Vec2{};
    gameObject()->AddComponent<BoxCollider>(size, Vec3{c.x, c.y, 0});
  }
  // A normal sprite set before Awake is kept; otherwise the sprite shown now becomes the released
  // look.
  if (Sprite* s = targetSprite(); s && normal_.empty()) normal_ = s->spriteName();
}

void Clickable::AddListener(std::function<void()> fn) {
  clicks_.Subscribe(std::move(fn), this);
}

void Clickable::SetMessageTarget(GameObject* target, std::string method) {
  target_ = target;
  method_ = std::move(method);
}

void Clickable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  if (!on) Release();
  ShowLook();
}

Sprite* Clickable::targetSprite() const {
  if (Sprite* s = sprite_.get()) return s;
  return gameObject() ? gameObject()->GetComponent<Sprite>() : nullptr;
}

void Clickable::SetNormalSprite(std::string name) {
  normal_ = std::move(name);
  ShowLook();
}
void Clickable::SetPressedSprite(std::string name) { pressedSprite_ = std::move(name); }
void Clickable::SetDisabledSprite(std::string name) {
  disabled_ = std::move(name);
  ShowLook();
}

void Clickable::ShowLook() {
  Sprite* s = targetSprite();
  if (!s) return;
  const std::string* name = &normal_;
  // Disabled wins over pressed, and a look without a sprite of its own falls back to the normal
  // one.
  if (!interactable_ && !disabled_.empty()) name = &disabled_;
  else if (pressed_ && !pressedSprite_.empty()) name = &pressedSprite_;
  if (!name->empty() && s->spriteName() != *name) s->SetSprite(*name);
}

void Clickable::Release() {
  if (!pressed_) return;
  pressed_ = false;
  if (pressedScale_ != 1 && gameObject()) gameObject()->SetLocalScale(restScale_);
  if (Held().get() == this) Held() = {};
  ShowLook();
}

void Clickable::OnPointerDown() {
  if (!interactable_) return;
  pressed_ = true;
  armed_ = true;
  cancelled_ = false;
  Held() = this;
  if (pressedScale_ != 1) {
    // The scale is saved at each press, so Release returns to whatever size the object had just
    // before it.
    restScale_ = gameObject()->localScale();
    gameObject()->SetLocalScale(restScale_ * pressedScale_);
  }
  ShowLook();
}

void Clickable::OnPointerUp() { Release(); }

void Clickable::OnClick() {
  // Input sends the click after the release; a cancelled or refused press
  // stays silent.
  if (!armed_) return;
  armed_ = false;
  if (cancelled_) {
    cancelled_ = false;
    return;
  }
  if (!interactable_) return;
  Click();
}

void Clickable::Click() {
  if (!interactable_) return;
  ++clicks_fired_;
  // Listeners run before the message, and target_ is read only afterwards, so a target that is
  // gone by then gets nothing.
  clicks_.Fire({gameObject()});
  if (!method_.empty()) {
    if (GameObject* t = target_.get()) SendMessage(t, method_, {}, RequireReceiver);
  }
}

void Clickable::CancelPress() {
  Clickable* c = Held().get();
  if (!c) return;
  // Marked before the release, so the click that may follow is swallowed by OnClick; the next
  // press clears the mark.
  c->cancelled_ = true;
  c->Release();
}

void Clickable::ResetHeld() { Held() = {}; }

void Clickable::OnDisable() {
  Release();
  cancelled_ = false;
}

}  // namespace engine

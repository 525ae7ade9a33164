/*
 * Shows a strip with the text being edited and feeds it from the hardware keys. Open builds the
 * objects, Update applies typing until Finish or Cancel sets done_, and after that edits are
 * ignored. The strip stays on screen until Close destroys it, so the caller can still read the
 * result first.
 */
#include "platform/toolkit/TouchKeyboard.h"

#include "platform/base/Utf8.h"
#include "platform/core/input/Input.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

namespace engine {

TouchKeyboard* TouchKeyboard::Open(GameObject* parent, const std::string& text) {
  auto* go = GameObject::Create("TouchKeyboard", parent);
  // In front of the popup that asked for it, near the top of the screen.
  go->SetLocalPosition({0, 380, -20});
  auto* strip = go->AddComponent<Sprite>("ui/Popup_Panel", Vec2{600, 90});
  strip->SetBorders({30, 30, 30, 30});
  auto* labelGo = GameObject::Create("Text", go);
  labelGo->SetLocalPosition({0, 4, -0.1f});
  auto* kb = go->AddComponent<TouchKeyboard>();
  kb->label_ = labelGo->AddComponent<TextMesh>("", 28);
  kb->label_->SetColor({70, 40, 120, 255});
  kb->text_ = text.substr(0, MaxLength);
  // Kept as the text Cancel goes back to.
  kb->opened_ = kb->text_;
  kb->Show();
  return kb;
}

void TouchKeyboard::Show() {
  // The underscore is a cursor for the label and never becomes part of text_.
  if (auto* l = label_.get()) l->SetText(text_ + "_");
}

void TouchKeyboard::Type(const std::string& more) {
  if (done_) return;
  // Joined first and cut afterwards, so input beyond the limit is dropped from the end.
  text_ = utf8::Head(text_ + more, MaxLength);
  Show();
}

void TouchKeyboard::Backspace() {
  if (done_ || text_.empty()) return;
  utf8::PopBack(text_);
  Show();
}

void TouchKeyboard::Finish() { done_ = true; }

void TouchKeyboard::Cancel() {
  text_ = opened_;
  canceled_ = true;
  done_ = true;
}

void TouchKeyboard::Close() { GameObject::Destroy(gameObject()); }

void TouchKeyboard::Update() {
  if (done_) return;
  // What the keys typed, in the keyboard's own layout: accented letters too.
  if (const std::string& typed = Input::TypedText(); !typed.empty()) Type(typed);
  // Typed text is taken before the control keys, so letters arriving in the same frame as Return
  // are kept. Return wins over Escape.
  if (Input::GetKeyDown("Backspace")) Backspace();
  if (Input::GetKeyDown("Return")) Finish();
  else if (Input::GetKeyDown("Escape")) Cancel();
}

}  // namespace engine

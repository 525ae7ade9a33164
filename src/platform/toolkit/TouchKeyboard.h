#pragma once
// The on-screen keyboard: a strip across the top of the screen that shows
// the text being typed. On a desktop the physical keyboard types into it
// (whatever its layout types, accented letters too, and backspace); Return
// ends the input and Escape cancels it,
// keeping the text it opened with. Whoever opened it polls done() and takes
// text(), then closes it.
#include <string>

#include "platform/core/GameObject.h"

namespace engine {

class TextMesh;

class TouchKeyboard : public Component {
 public:
  static constexpr int MaxLength = 40;  // characters

  // A keyboard under parent, holding text.
  static TouchKeyboard* Open(GameObject* parent, const std::string& text);

  bool done() const { return done_; }
  bool canceled() const { return canceled_; }
  const std::string& text() const { return text_; }

  // What a player's typing does, for scripts and tests.
  void Type(const std::string& more);
  void Backspace();
  void Finish();
  void Cancel();
  // Gone at the end of the frame.
  void Close();

  void Update() override;

 private:
  void Show();
  std::string text_, opened_;
  bool done_ = false, canceled_ = false;
  ComponentRef<TextMesh> label_;
};

}  // namespace engine

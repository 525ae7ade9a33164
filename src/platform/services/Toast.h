#pragma once
// The platform's short notice at the bottom of the screen (a phone's
// toast): shown over everything for a couple of seconds, taking no touches.
#include <string>

namespace engine {

class Toast {
 public:
  static constexpr float kShortSeconds = 2.0f;
  static void Show(const std::string& text, float seconds = kShortSeconds);
  // The text on screen now, empty when none shows.
  static std::string Current();
};

}  // namespace engine

#pragma once
// Input as the engine sees it, whatever its source (window or script).
#include <string>

#include "platform/render/DrawList.h"

namespace engine {

struct InputEvent {
  // Exposed: the window was uncovered, restored or shown and must be drawn again.
  // Text: what the keyboard typed (UTF-8, in `key`), as its layout makes it.
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Quit, WindowResized, Exposed };
  Type type = Type::PointerMove;
  Vec2 position;     // world units (design space), for pointer events
  std::string key;   // "Escape", "Z", ... for key events (SDL key names); the text typed
};

}  // namespace engine

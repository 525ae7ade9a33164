#pragma once
// Input as the engine sees it, whatever its source (window or script).
#include <string>

#include "platform/render/DrawList.h"

namespace engine {

struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Quit, WindowResized };
  Type type = Type::PointerMove;
  Vec2 position;     // world units (design space), for pointer events
  std::string key;   // "Escape", "Z", ... for key events (SDL key names)
};

}  // namespace engine

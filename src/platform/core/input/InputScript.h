#pragma once
// Scripted pointer and key events by frame number, for headless runs:
//
//   # comment
//   12 down 0 -100     pointer down at design point (0, -100)
//   13 move 10 -100
//   14 up 10 -100
//   20 key Escape      key down and up in that frame
//   30 text Zoë        text typed in that frame (the rest of the line)
//
// Design points have the origin at the screen centre and y up. Frame 1 is the
// first frame after start-up.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/InputEvent.h"

namespace engine {

struct ScriptedEvent {
  int frame = 0;
  InputEvent event;
};

class InputScript {
 public:
  // False with a message naming the bad line.
  static bool Parse(std::string_view text, std::vector<ScriptedEvent>& out, std::string& error);
  static bool Load(const std::filesystem::path& file, std::vector<ScriptedEvent>& out, std::string& error);
  // Feeds each event just before its frame (through a frame hook).
  static void Install(std::vector<ScriptedEvent> events);
};

}  // namespace engine

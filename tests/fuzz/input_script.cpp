// module: platform/core
// The --input script of scripted pointer and key events.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/core/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<engine::ScriptedEvent> events;
  std::string error;
  // Both outputs start empty on every run, so what they hold afterwards comes from this parse
  // alone.
  const bool ok = engine::InputScript::Parse(fuzz::Text(data, size), events, error);
  // Success goes with an empty message and refusal with a filled one; either mismatch fails.
  if (ok != error.empty()) fuzz::Fail("a parse result and its message disagree");
  for (std::size_t i = 1; ok && i < events.size(); ++i)
    if (events[i].frame < 1) fuzz::Fail("an event before frame 1");
  return 0;
}

#pragma once
// A scene that shows the toolkit at work: a sliced panel, an anchored
// label, a button with a click counter, a recycling list and an animated
// piece. Registered as "ToolkitDemo".
namespace engine {

void RegisterToolkitDemo();

}  // namespace engine

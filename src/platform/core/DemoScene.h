#pragma once
// A small stand-in "Loader" scene that shows the engine at work until the
// game's own title scene exists. Remove with DemoScene.cpp when it does.
namespace engine {
void RegisterDemoScene();
}

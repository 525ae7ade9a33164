#pragma once
// The whole game put together: the start-up and title scene of the frame, the
// map and stage scenes, and the wiring of the transport, the social client and
// the stage state into the frame. The program calls Install once before the
// engine starts; a --stage
// given to the engine is entered once the map is up.
#include <string>

class WX_GameApp {
 public:
  static void Install();
  // The scene to load first for --scene: the scene itself, or the title for
  // a lobby that takes the map's place ("Lobby").
  static std::string FirstScene(const std::string& scene);
  // The block game's way in (--block, --block-stage N): the first scene to
  // load; the start-up then goes to the block map, which starts stage N.
  static std::string BlockEntry(int stage);
  // Enter this stage through the stage-start path as soon as the map is up.
  static void RequestStage(int stage);
};

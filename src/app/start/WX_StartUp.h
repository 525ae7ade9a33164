#pragma once
// The start-up of the game and its title scene "Loader". Phase 1 reads the
// balances; phase 2 builds "Loader" with the persistent root "DontDestroy_Set"
// (scene manager with the cover, game-data loader, orientation manager,
// camera, busy indicator); phase 3 builds the game-data tree; phase 4 is the
// first frame, whose scene manager moves on to "WorldMap".
#include <functional>
#include <vector>

#include "app/progress/SyncManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

class WX_StartUp {
 public:
  // Registers the start-up hooks and the "Loader" builder; later subsystems
  // add their own hooks and builders beside these.
  static void Install();

  // Objects of other subsystems that must outlive the title (the transport
  // "WebClient", the social client "FacebookManager"): each is called with
  // the persistent root while "Loader" is built.
  static void AddPersistentObject(std::function<void(engine::GameObject* persistentRoot)> make);

  static void BuildLoader(engine::Scene& scene);
  // The game-data loader's view of the scenes: current name and moves.
  static SyncManager::SceneHooks FrameSceneHooks();

  // A button: sprite, click box and label, under parent.
  static engine::GameObject* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                        const std::string& label, int fontSize, engine::Vec2 size);

  static void Reset();

 private:
  static std::vector<std::function<void(engine::GameObject*)>>& Extras();
};

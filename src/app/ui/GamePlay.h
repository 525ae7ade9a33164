#pragma once
// The game-wide text refresh: after a popup or screen is shown, every text
// mesh below it is rebuilt so that its labels draw their current texts.
namespace engine {
class GameObject;
}

class GamePlay {
 public:
  // Every text mesh below go, depth first in child order, switched-off
  // objects too; go itself is left alone. A null object does nothing.
  static void RefreshAllSceneText(const engine::GameObject* go);
};

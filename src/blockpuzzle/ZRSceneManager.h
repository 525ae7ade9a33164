#pragma once
// The block game's own scene moves: every move is a full load behind the
// loading cover. It lives on an object kept across loads, so the routine
// that ends a move survives the load it starts. The block scenes are
// registered as "Block/" + the scene name, apart from the line puzzle's
// scenes of the same names.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/time/Routine.h"

namespace blockpuzzle {

class ZRSceneManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "ZRSceneManager";
  static constexpr const char* kPrefix = "Block/";
  static std::string EngineScene(const std::string& sceneName) { return kPrefix + sceneName; }

  // The scene of the last completed move; none before the first.
  std::optional<std::string> CurrentSceneName;
  engine::GameObject* UI_Loading = nullptr;
  // Moves that collected before loading (for tests: the count of
  // GamePlay-to-WorldMap moves).
  int collections = 0;

  // Makes the kept object under the persistent root.
  static ZRSceneManager* Create(engine::GameObject* persistentRoot);
  // The kept manager; null when none was made.
  static ZRSceneManager* Find();

  // A block scene loaded as the launch's first scene, not by a move.
  static void NoteFirstScene(const char* sceneName);

  void MoveToScene(const std::string& sceneName);
  engine::Routine LoadMyScene(std::string name);
  bool IsShowing(const char* sceneName) const { return CurrentSceneName && *CurrentSceneName == sceneName; }
};

}  // namespace blockpuzzle

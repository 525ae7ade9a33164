#pragma once
// Scenes are C++ builder functions registered by name. A load builds the
// scene's root object (named like the scene), then runs the builder. Loads take
// effect at the end of the frame, after destroys. Components get Awake as the
// builder adds them, so a component that looks up other objects of its scene
// does so in Start (or is added after them).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  const std::string& name() const { return name_; }
  // The object named like the scene; null for the kept-objects scene.
  GameObject* root() const { return root_; }
  const std::vector<GameObject*>& rootObjects() const { return roots_; }

 private:
  friend class SceneManager;
  friend class GameObject;
  std::string name_;
  GameObject* root_ = nullptr;
  std::vector<GameObject*> roots_;
  bool kept_ = false;
  bool unloading_ = false;

 public:
  // Engine internals.
  std::vector<GameObject*>& mutableRoots() { return roots_; }
  bool isKeptScene() const { return kept_; }
};

namespace detail {
struct AsyncState {
  bool done = false;
  float progress = 0;
};
}  // namespace detail

// The handle of an asynchronous load; a routine can co_await it.
class AsyncOperation {
 public:
  AsyncOperation() : state_(std::make_shared<detail::AsyncState>()) {}
  bool isDone() const { return state_->done; }
  float progress() const { return state_->progress; }
  const std::shared_ptr<detail::AsyncState>& state() const { return state_; }

 private:
  std::shared_ptr<detail::AsyncState> state_;
};

enum class LoadMode { Single, Additive };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  static void Register(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);

  // Single load at the next safe point (end of frame). Unknown names log.
  static void LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  static AsyncOperation LoadSceneAsync(const std::string& name, LoadMode mode = LoadMode::Single);
  // Destroys the scene's objects at the end of the frame.
  static void UnloadScene(const std::string& name);
  static bool IsLoaded(std::string_view name);
  static std::string ActiveSceneName();
  static GameObject* SceneRoot(std::string_view name);
  static std::vector<std::string> LoadedSceneNames();

  // Engine: build a scene now (start-up), and run the queued loads.
  static bool LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);
  static void ProcessPending();
  // The scene new root objects go to.
  static Scene* TargetScene();
  static Scene* KeptScene();
  // Loaded scenes in load order, the kept-objects scene last.
  static std::vector<Scene*> AllScenes();
  static void ForgetRoot(Scene* scene);
  static std::unique_ptr<Scene> MakeScene(const std::string& name, bool kept);
  static void Reset();
};

}  // namespace engine

/*
 * Queues scene changes and carries them out later: LoadScene, LoadSceneAsync and UnloadScene
 * append to one pending list, and ProcessPending drains it through LoadNow, DestroySceneNow and
 * RemoveScene. A single shared State owns the scenes and builders and tracks which scene is active
 * and which is being built. TargetScene reads those two to place new root objects, so LoadNow sets
 * them before it creates anything. The kept scene sits outside the loaded list, so single loads
 * leave it alone.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {

struct Pending {
  enum class Kind { Load, Unload } kind;
  std::string name;
  LoadMode mode = LoadMode::Single;
  // Null unless the load came from LoadSceneAsync.
  std::shared_ptr<detail::AsyncState> op;
};

struct State {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> loaded;  // load order
  std::unique_ptr<Scene> kept;
  // active and building point into loaded without owning; scenes are held by unique_ptr, so the
  // pointers survive growth of the vector.
  Scene* active = nullptr;
  Scene* building = nullptr;
  std::vector<Pending> pending;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

// Scene construction goes through SceneManager, which is Scene's friend.
static std::unique_ptr<Scene> NewScene(const std::string& name, bool kept);

void SceneManager::Register(std::string name, Builder builder) {
  S().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) { return S().builders.count(name) > 0; }

void SceneManager::LoadScene(const std::string& name, LoadMode mode) {
  if (!IsRegistered(name)) {
    spdlog::error("LoadScene: no scene named \"{}\"", name);
    return;
  }
  S().pending.push_back({Pending::Kind::Load, name, mode, nullptr});
}

AsyncOperation SceneManager::LoadSceneAsync(const std::string& name, LoadMode mode) {
  AsyncOperation op;
  if (!IsRegistered(name)) {
    spdlog::error("LoadSceneAsync: no scene named \"{}\"", name);
    // Done at once so that nothing waits forever on it.
    op.state()->done = true;
    op.state()->progress = 1;
    return op;
  }
  // Stays at 0.1 while queued, then goes straight to 1 in ProcessPending.
  op.state()->progress = 0.1f;
  S().pending.push_back({Pending::Kind::Load, name, mode, op.state()});
  return op;
}

void SceneManager::UnloadScene(const std::string& name) {
  // The name is checked when the queue runs, so a scene whose load is queued earlier in the same
  // frame can be unloaded too.
  S().pending.push_back({Pending::Kind::Unload, name, LoadMode::Single, nullptr});
}

bool SceneManager::IsLoaded(std::string_view name) {
  for (auto& s : S().loaded)
    if (s->name() == name && !s->unloading_) return true;
  return false;
}

std::string SceneManager::ActiveSceneName() { return S().active ? S().active->name() : std::string(); }

GameObject* SceneManager::SceneRoot(std::string_view name) {
  for (auto& s : S().loaded)
    if (s->name() == name && s->root_ && !s->root_->IsDestroyed()) return s->root_;
  return nullptr;
}

std::vector<std::string> SceneManager::LoadedSceneNames() {
  std::vector<std::string> out;
  for (auto& s : S().loaded) out.push_back(s->name());
  return out;
}

// Each round destroys the current roots and runs their handlers. A handler that makes one
// replacement every time is cut off after 8 rounds, and the survivor moves to the kept scene
// because the caller is about to free this one.
static void DestroySceneNow(Scene* s) {
  // OnDestroy handlers may make new objects in the dying scene: take those too.
  for (int round = 0; round < 8 && !s->rootObjects().empty(); ++round) {
    auto roots = s->rootObjects();
    for (GameObject* r : roots) GameObject::Destroy(r);
    detail::World::ProcessDestroys();
  }
  if (!s->rootObjects().empty()) {
    spdlog::error("Scene \"{}\": objects keep appearing while it unloads; they are kept", s->name());
    auto left = s->rootObjects();
    for (GameObject* r : left) detail::World::MakeRoot(r, SceneManager::KeptScene());
  }
}

static void RemoveScene(Scene* s) {
  auto& v = S().loaded;
  // Erasing frees the scene, so s may not be dereferenced from here on. If it was active, the
  // latest loaded scene takes over: with A, B, C loaded and C active, removing C makes B active.
  v.erase(std::remove_if(v.begin(), v.end(), [s](auto& p) { return p.get() == s; }), v.end());
  detail::World::TreeChanged();
  if (S().active == s) S().active = v.empty() ? nullptr : v.back().get();
}

bool SceneManager::LoadNow(const std::string& name, LoadMode mode) {
  auto it = S().builders.find(name);
  if (it == S().builders.end()) {
    spdlog::error("LoadScene: no scene named \"{}\"", name);
    return false;
  }
  if (mode == LoadMode::Single) {
    // Handlers run during the teardown and can reach back into SceneManager, so the loops walk a
    // copy of the list.
    std::vector<Scene*> old;
    for (auto& s : S().loaded) old.push_back(s.get());
    for (Scene* s : old) {
      s->unloading_ = true;
      DestroySceneNow(s);
    }
    for (Scene* s : old) RemoveScene(s);
  }
  S().loaded.push_back(NewScene(name, false));
  Scene* scene = S().loaded.back().get();
  // An additive load leaves the active scene as it is, unless there is none.
  if (mode == LoadMode::Single || !S().active) S().active = scene;
  // Saved and put back so that a builder which itself calls LoadNow goes on filling its own scene
  // afterwards.
  Scene* prev = S().building;
  S().building = scene;
  scene->root_ = GameObject::Create(name);
  auto builder = it->second;  // the builder may register scenes
  // A builder that throws is logged and the scene stays loaded with what was made so far; LoadNow
  // still returns true.
  detail::World::Safe("scene builder", [&] { builder(*scene); });
  S().building = prev;
  detail::World::MarkDirty();
  return true;
}

void SceneManager::ProcessPending() {
  for (int guard = 0; guard < 16 && !S().pending.empty(); ++guard) {
    // The batch is taken out first, so requests made by builders or OnDestroy handlers land in a
    // new list and run in the next round. After 16 rounds the rest waits for the next call.
    auto batch = std::move(S().pending);
    S().pending.clear();
    for (auto& p : batch) {
      if (p.kind == Pending::Kind::Load) {
        LoadNow(p.name, p.mode);
        // The result of LoadNow is not looked at: done means finished, not succeeded.
        if (p.op) {
          p.op->progress = 1;
          p.op->done = true;
        }
      } else {
        Scene* target = nullptr;
        // Takes the first match in load order, so two scenes of one name need two unloads.
        for (auto& s : S().loaded)
          if (s->name() == p.name) {
            target = s.get();
            break;
          }
        if (!target) {
          spdlog::error("UnloadScene: \"{}\" is not loaded", p.name);
          continue;
        }
        target->unloading_ = true;
        DestroySceneNow(target);
        RemoveScene(target);
      }
    }
  }
}

Scene* SceneManager::TargetScene() {
  // The scene being built comes before the active one, so an additive scene's builder fills its
  // own scene.
  if (S().building) return S().building;
  if (S().active) return S().active;
  // Objects made before any load live in an unnamed scene, replaced by the
  // first single load like any other.
  S().loaded.push_back(NewScene("", false));
  S().active = S().loaded.back().get();
  return S().active;
}

Scene* SceneManager::KeptScene() {
  if (!S().kept) S().kept = NewScene("DontDestroyOnLoad", true);
  return S().kept.get();
}

std::vector<Scene*> SceneManager::AllScenes() {
  std::vector<Scene*> out;
  for (auto& s : S().loaded) out.push_back(s.get());
  if (S().kept) out.push_back(S().kept.get());
  return out;
}

void SceneManager::ForgetRoot(Scene* scene) { scene->root_ = nullptr; }

void SceneManager::Reset() {
  // Objects go first, while the scenes that list them still exist.
  detail::World::DestroyAll();
  S().loaded.clear();
  S().kept.reset();
  S().active = nullptr;
  S().building = nullptr;
  S().pending.clear();
  S().builders.clear();
}

std::unique_ptr<Scene> SceneManager::MakeScene(const std::string& name, bool kept) {
  auto s = std::make_unique<Scene>();
  s->name_ = name;
  s->kept_ = kept;
  return s;
}

static std::unique_ptr<Scene> NewScene(const std::string& name, bool kept) {
  return SceneManager::MakeScene(name, kept);
}

}  // namespace engine

/*
 * Makes the block game's kept scene mover and runs its loads. MoveToScene starts LoadMyScene,
 * which raises the loading cover, waits for the engine's load, lowers the cover and only then
 * records the new scene name. Until that point IsShowing still answers for the scene being left.
 */
#include "blockpuzzle/ZRSceneManager.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/toolkit/Sprite.h"

namespace blockpuzzle {

ZRSceneManager* ZRSceneManager::Create(engine::GameObject* persistentRoot) {
  auto* go = engine::GameObject::Create(ObjectName, persistentRoot);
  auto* m = go->AddComponent<ZRSceneManager>();
  m->UI_Loading = engine::GameObject::Create("UI_Loading", go);
  m->UI_Loading->SetLocalPosition({0, 0, -900});
  m->UI_Loading->AddComponent<engine::Sprite>("title/Loading_Cover", engine::Vec2{720, 1040});
  m->UI_Loading->SetActive(false);
  return m;
}

ZRSceneManager* ZRSceneManager::Find() {
  auto* go = engine::GameObject::Find(ObjectName);
  return go ? go->GetComponent<ZRSceneManager>() : nullptr;
}

void ZRSceneManager::NoteFirstScene(const char* sceneName) {
  ZRSceneManager* m = Find();
  // Fills the name only while it is unset, so the result of a finished move is not overwritten.
  if (m && !m->CurrentSceneName) m->CurrentSceneName = sceneName;
}

void ZRSceneManager::MoveToScene(const std::string& sceneName) {
  // The stage's pooled views go with the stage scene; nothing else to collect here.
  if (IsShowing("GamePlay") && sceneName == "WorldMap") ++collections;
  StartRoutine(LoadMyScene(sceneName));
}

// The name is taken by value because the coroutine runs on after the caller's string may be gone.
engine::Routine ZRSceneManager::LoadMyScene(std::string name) {
  if (UI_Loading) UI_Loading->SetActive(true);
  spdlog::info("block game: to {}", name);
  co_await engine::SceneManager::LoadSceneAsync(EngineScene(name));
  if (UI_Loading) UI_Loading->SetActive(false);
  CurrentSceneName = name;
}

}  // namespace blockpuzzle

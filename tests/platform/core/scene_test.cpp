/*
 * Loads, swaps and unloads small registered scenes and checks which objects survive and in which
 * order their callbacks run. Components and start-up hooks append to one shared list, which tests
 * clear just before the part they examine and then compare whole, so an extra or misplaced
 * callback fails as surely as a lacking one. Load and unload requests wait for the end of a frame,
 * so a Step comes between a request and the checks on its result. The last test follows pause and
 * quit notices to components and to message subscribers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/SceneManager.h"

using namespace engine;

namespace {

// Shared by Noted and the hooks, and not emptied between tests, so clear it before comparing.
std::vector<std::string> gLog;

// Writes its id with each lifecycle callback, so the list shows whose callback ran as well as
// when.
struct Noted : Component {
  std::string id;
  explicit Noted(std::string i) : id(std::move(i)) {}
  void Awake() override { gLog.push_back(id + " awake"); }
  void Start() override { gLog.push_back(id + " start"); }
  void OnDestroy() override { gLog.push_back(id + " destroyed"); }
};

// Scenes with one named object under their root.
void RegisterScenes() {
  for (const char* name : {"Loader", "WorldMap", "GamePlay"}) {
    // The lambda keeps the bare pointer, which stays valid after the loop because the names are
    // string literals.
    SceneManager::Register(name, [name](Scene& s) {
      GameObject::Create(std::string(name) + "Thing", s.root())->AddComponent<Noted>(name);
    });
  }
}

TEST(Scenes, StartUpRunsItsFourPhasesInOrder) {
  test::HeadlessEngine eng;
  RegisterScenes();
  gLog.clear();
  // The later phase is registered first, so the expected order can come from the phases alone and
  // not from the order of registration.
  Engine::AddStartupHook(Phase::AfterFirstScene, [] { gLog.push_back("after hook"); });
  Engine::AddStartupHook(Phase::BeforeFirstScene, [] {
    // The answer is written into the entry while the hook runs, since by the time the list is
    // compared the scene is loaded.
    gLog.push_back(std::string("before hook, scene loaded: ") + (SceneManager::IsLoaded("Loader") ? "yes" : "no"));
  });
  eng.Start();
  EXPECT_EQ(gLog, (std::vector<std::string>{"before hook, scene loaded: no", "Loader awake", "after hook",
                                             "Loader start"}));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Loader");
  EXPECT_EQ(SceneManager::SceneRoot("Loader")->name(), "Loader");
}

TEST(Scenes, SingleLoadReplacesAllButKeptObjects) {
  test::HeadlessEngine eng;
  RegisterScenes();
  eng.Start();
  // Made under an object of the Loader scene, so it would be destroyed with that scene if
  // DontDestroyOnLoad did not detach it.
  GameObject* kept = GameObject::Create("Manager", GameObject::Find("LoaderThing"));
  GameObject::Create("Cover", kept);
  kept->SetLocalPosition({5, 6, 0});
  GameObject::DontDestroyOnLoad(kept);  // leaves its parent, keeps its children
  // Has neither a parent nor protection, so it must go when the single load replaces the scene.
  GameObject* loose = GameObject::Create("Loose");
  ObjectRef looseRef = loose;
  gLog.clear();
  SceneManager::LoadScene("WorldMap");
  EXPECT_FALSE(SceneManager::IsLoaded("WorldMap")) << "takes effect at the end of the frame";
  eng.Step();
  EXPECT_TRUE(SceneManager::IsLoaded("WorldMap"));
  EXPECT_FALSE(SceneManager::IsLoaded("Loader"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "WorldMap");
  EXPECT_FALSE(looseRef);
  ASSERT_NE(GameObject::Find("Manager"), nullptr);
  EXPECT_NE(GameObject::Find("Cover"), nullptr);
  EXPECT_EQ(kept->parent(), nullptr);
  EXPECT_EQ(kept->position(), (Vec3{5, 6, 0}));
  EXPECT_EQ(GameObject::Find("LoaderThing"), nullptr);
  EXPECT_NE(GameObject::Find("WorldMapThing"), nullptr);
  // The old scene is torn down before the new one wakes. There is no "WorldMap start" yet, because
  // the load came at the end of the frame and Start runs in the next one.
  EXPECT_EQ(gLog, (std::vector<std::string>{"Loader destroyed", "WorldMap awake"}));
}

TEST(Scenes, ObjectsMadeWhileASceneUnloadsGoWithIt) {
  struct Litter : Component {
    // Creates a parentless object in the middle of the unload, which must land neither in the new
    // scene nor in a leftover of the old one.
    void OnDestroy() override { GameObject::Create("Litter"); }
  };
  test::HeadlessEngine eng;
  RegisterScenes();
  eng.Start();
  GameObject::Find("LoaderThing")->AddComponent<Litter>();
  SceneManager::LoadScene("WorldMap");
  eng.Step();
  EXPECT_EQ(GameObject::Find("Litter"), nullptr);
  EXPECT_EQ(SceneManager::LoadedSceneNames(), (std::vector<std::string>{"WorldMap"}));
}

TEST(Scenes, AdditiveLoadsStayTogetherUntilUnloaded) {
  test::HeadlessEngine eng;
  RegisterScenes();
  eng.Start();
  SceneManager::LoadScene("WorldMap");
  eng.Step();
  SceneManager::LoadScene("GamePlay", LoadMode::Additive);
  eng.Step();
  EXPECT_TRUE(SceneManager::IsLoaded("WorldMap"));
  EXPECT_TRUE(SceneManager::IsLoaded("GamePlay"));
  // An additive load does not change which scene is active.
  EXPECT_EQ(SceneManager::ActiveSceneName(), "WorldMap");
  // Hiding a scene: its root's children off, the root stays on.
  for (GameObject* c : SceneManager::SceneRoot("WorldMap")->children()) c->SetActive(false);
  // Find passes over objects that are switched off, so null here means hidden, not destroyed.
  EXPECT_EQ(GameObject::Find("WorldMapThing"), nullptr);
  EXPECT_EQ(GameObject::Find("WorldMap"), SceneManager::SceneRoot("WorldMap"));
  gLog.clear();
  SceneManager::UnloadScene("GamePlay");
  eng.Step();
  EXPECT_FALSE(SceneManager::IsLoaded("GamePlay"));
  EXPECT_EQ(SceneManager::SceneRoot("GamePlay"), nullptr);
  // GamePlay was loaded at the end of the previous frame, so its Start still runs in this one
  // before the unload at the frame's end.
  EXPECT_EQ(gLog, (std::vector<std::string>{"GamePlay start", "GamePlay destroyed"}));
}

TEST(Scenes, RoutineAwaitsAnAsynchronousLoad) {
  struct Mover : Component {
    std::vector<std::string> seen;
    Routine Move() {
      AsyncOperation op = SceneManager::LoadSceneAsync("GamePlay", LoadMode::Additive);
      seen.push_back(op.isDone() ? "done at once" : "pending");
      co_await op;
      seen.push_back(GameObject::Find("GamePlayThing") ? "scene ready" : "scene missing");
      seen.push_back(op.progress() == 1.0f ? "progress 1" : "progress short");
    }
  };
  test::HeadlessEngine eng;
  RegisterScenes();
  eng.Start();
  GameObject* m = GameObject::Create("SceneMover");
  GameObject::DontDestroyOnLoad(m);
  auto* mover = m->AddComponent<Mover>();
  mover->StartRoutine(mover->Move());
  // Two frames are enough for the load to take effect and for the routine to go on after it.
  eng.Step(2);
  EXPECT_EQ(mover->seen, (std::vector<std::string>{"pending", "scene ready", "progress 1"}));
}

TEST(Scenes, BadNamesAreLoggedAndChangeNothing) {
  test::HeadlessEngine eng;
  RegisterScenes();
  eng.Start();
  test::LogCapture log;
  SceneManager::LoadScene("Nowhere");
  SceneManager::UnloadScene("Elsewhere");
  AsyncOperation op = SceneManager::LoadSceneAsync("Nowhere");
  EXPECT_TRUE(op.isDone()) << "nobody may wait forever on a load that cannot happen";
  // A frame has to pass before checking, since a wrongly accepted request would only take effect
  // at its end.
  eng.Step();
  EXPECT_TRUE(SceneManager::IsLoaded("Loader"));
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_TRUE(log.Contains("Elsewhere"));
}

TEST(Application, PauseResumeAndQuitReachActiveComponents) {
  struct Watcher : Component {
    // Null until the test sets it, which it does right after AddComponent and before any notice is
    // sent.
    std::vector<std::string>* log = nullptr;
    void OnApplicationPause(bool p) override { log->push_back(p ? "paused" : "resumed"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
  };
  // Declared outside the engine's block and compared after it, so the list outlives the components
  // that write to it, and a second "quit" from the engine's destruction would show.
  std::vector<std::string> log;
  {
    test::HeadlessEngine eng;
    eng.Start();
    GameObject::Create("W")->AddComponent<Watcher>()->log = &log;
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Watcher>()->log = &log;
    // Its watcher shares the same list, so a notice reaching this inactive object would double an
    // entry.
    off->SetActive(false);
    std::vector<bool> heard;
    Subscription s = MessageBroker::Receive<ApplicationPaused>([&](const ApplicationPaused& m) { heard.push_back(m.paused); });
    Engine::SetApplicationPaused(true);
    // Repeating the current state must send nothing: three calls give two messages.
    Engine::SetApplicationPaused(true);
    Engine::SetApplicationPaused(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    Engine::Shutdown();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"paused", "resumed", "quit"}));
}

}  // namespace

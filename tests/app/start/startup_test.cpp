/*
 * Steps the start of the game and checks what it leaves behind: the order of its logged steps, the
 * move from the title to the map, and what a preference reset removes. The StartUp fixture
 * registers the test scenes, installs the start-up and adds a probe under the persistent root, all
 * before a test calls engine.Start(). The probe and the test map report through the shared
 * Events() list, while the order of the phases is read from the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "app/start/DontDestroy_Set.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "platform/core/LogCapture.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"

using frame_test::Events;
using frame_test::FrameTest;
using frame_test::RegisterTestScenes;

namespace {
// Sits under the persistent root and notes when the game-data tree appears.
class TreeProbe : public engine::Component {
 public:
  void Awake() override { Events().push_back(GamePlayDatasLink::Tree() ? "created: tree" : "created: no tree"); }
  void Start() override { Events().push_back(GamePlayDatasLink::Tree() ? "first frame: tree" : "first frame: no tree"); }
};

// Returns the logged steps in the order they were written, without their line ends. Lines without
// the marker are skipped, so other logging does not disturb the order.
std::vector<std::string> StartUpSteps(const engine::test::LogCapture& log) {
  std::vector<std::string> steps;
  for (const auto& line : log.Lines()) {
    auto at = line.find("start-up: ");
    if (at == std::string::npos) continue;
    // The marker has 10 characters with its trailing space, so at + 10 is where the step's name
    // begins.
    std::string step = line.substr(at + 10);
    while (!step.empty() && (step.back() == '\n' || step.back() == '\r')) step.pop_back();
    steps.push_back(step);
  }
  return steps;
}

class StartUp : public FrameTest {
 protected:
  void SetUp() override {
    RegisterTestScenes();
    WX_StartUp::Install();
    WX_StartUp::AddPersistentObject(
        [](engine::GameObject* root) { engine::GameObject::Create("Probe", root)->AddComponent<TreeProbe>(); });
  }
};
}  // namespace

TEST_F(StartUp, PhasesRunInTheirOrder) {
  engine::test::LogCapture log;
  engine.Start();
  const auto steps = StartUpSteps(log);
  // A missing step fails here with its name and yields steps.size(), so the comparisons below can
  // still go on.
  auto at = [&](const std::string& step) {
    auto it = std::find(steps.begin(), steps.end(), step);
    EXPECT_NE(it, steps.end()) << step;
    return it - steps.begin();
  };
  const std::vector<std::vector<std::string>> phases = {
      {"UserDataManager.RuntimeInit", "StandloneScreen"},
      {"Loader created", "DontDestroy_Set created"},
      {"SyncManager.RuntimeInit"},
      {"SyncManager first frame", "DontDestroy_Set first frame", "Loader first frame"},
  };
  // Comparing neighbouring phases is enough, because the order carries over from one to the next.
  // Steps within one phase may come in either order.
  for (std::size_t p = 0; p + 1 < phases.size(); ++p)
    for (const auto& early : phases[p])
      for (const auto& late : phases[p + 1]) EXPECT_LT(at(early), at(late)) << early << " before " << late;
  // Nothing created with the title may read the tree; the first frame has it.
  EXPECT_EQ(Events(), (std::vector<std::string>{"created: no tree", "first frame: tree"}));
}

TEST_F(StartUp, TitleGoesOnToTheMapAndKeepsThePersistentObjects) {
  // The item switches start at 1 so that the zeros read at the end show that the start cleared
  // them.
  engine::PlayerPrefs::SetInt("Item_1", 1);
  engine::PlayerPrefs::SetInt("Item_3", 1);
  engine::PlayerPrefs::SetInt("IsMusicSound", 0);
  engine.Start();
  EXPECT_EQ(engine::Sound::CategoryVolume("BGMs"), 0.0f);
  EXPECT_EQ(engine::Sound::CategoryVolume("Effects"), 1.0f);
  // On once the title's version check has its answer.
  ASSERT_TRUE(engine.StepUntil([] { return WX_SceneManager::CurrentSceneName == "WorldMap"; }, 3));
  // The scene name can change while the title is still loaded, so its removal is awaited
  // separately; the BT_Guest lookup below depends on it.
  ASSERT_TRUE(engine.StepUntil([] { return !engine::SceneManager::IsLoaded("Loader"); }));
  engine.Step();
  EXPECT_EQ(WX_SceneManager::BeforeSceneName, "Loader");  // the map knows it came from the title
  EXPECT_NE(engine::GameObject::Find("WX_SceneManager"), nullptr);
  EXPECT_NE(engine::GameObject::Find("SyncManager"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("BT_Guest"), nullptr);
  EXPECT_NE(std::find(Events().begin(), Events().end(), "WorldMap start"), Events().end());

  EXPECT_EQ(WX_PreferenceManager::GetItem_1_OnOff(), 0);
  EXPECT_EQ(WX_PreferenceManager::GetItem_2_OnOff(), 0);
  EXPECT_EQ(WX_PreferenceManager::GetItem_3_OnOff(), 0);
  EXPECT_FALSE(StaticSet::IsFirstGameStart);
  EXPECT_FALSE(StaticSet::GetAllPermissions);
  EXPECT_TRUE(StaticSet::IsMessageCenterNormalMessge);
  EXPECT_TRUE(StaticSet::IsFirstGameLoadForWordMapPos);
}

TEST_F(FrameTest, PreferenceResetWipesPreferencesAndGameDatasOnly) {
  engine::PlayerPrefs::SetInt("IsMusicSound", 0);
  engine::PlayerPrefs::SetInt("StarCountGuest_4", 3);
  engine::PlayerPrefs::SetString("userdata", "{}");
  engine::SaveStore::Save("GameDatas", "<QUENLOR/>");
  engine::SaveStore::Save("HeartCount", 4);
  auto* root = engine::GameObject::Create("DontDestroy_Set");
  // The wipe happens while the component is being added: no frame is stepped before the checks.
  root->AddComponent<DontDestroy_Set>(true, nullptr);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("StarCountGuest_4"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("userdata"));
  EXPECT_FALSE(engine::SaveStore::KeyExists("GameDatas"));
  EXPECT_TRUE(engine::SaveStore::KeyExists("HeartCount"));
  // The volumes follow the switches as they were read before the wipe.
  EXPECT_EQ(engine::Sound::CategoryVolume("BGMs"), 0.0f);
}

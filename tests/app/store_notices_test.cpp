// What the player sees when the stored data or the game data fails: the
// real title scene and persistent root, stepped headless.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "FrameFixture.h"
#include "app/WX_NoticeBanner.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/StoreFiles.h"

namespace fs = std::filesystem;
using frame_test::FrameTest;

namespace {
// Registers the scenes and installs the start-up but leaves engine.Start() to the tests, so that
// each can first spoil what the start is going to read.
class StoreNotices : public FrameTest {
 protected:
  void SetUp() override {
    frame_test::RegisterTestScenes();
    WX_StartUp::Install();
  }

  // Searches the texts of the last drawn frame, so a change shows up only after another step. The
  // part must lie within one draw command; a text split over two is not found.
  bool Drawn(const std::string& part) const {
    for (const auto& c : engine.renderer().Last())
      if (c.kind == engine::DrawCommand::Kind::Text && c.text.find(part) != std::string::npos) return true;
    return false;
  }
  // Gives null as long as there is no banner object, so calling through it without a check needs a
  // start that has created one.
  WX_NoticeBanner* Banner() const {
    auto* go = engine::GameObject::Find(WX_NoticeBanner::ObjectName);
    return go ? go->GetComponent<WX_NoticeBanner>() : nullptr;
  }
};

// Points the assets at a folder holding only the settings.
class ScopedAssetsWithoutGameData {
 public:
  explicit ScopedAssetsWithoutGameData(const fs::path& folder) {
    // Copied into a string, because the pointer from getenv may no longer hold the old value after
    // setenv.
    if (const char* old = getenv("WOBBLIX_ASSETS")) old_ = old;
    fs::create_directories(folder);
    // Copied before the variable changes, while AssetsDir() still names the real folder.
    fs::copy_file(engine::Paths::AssetsDir() / "settings.json", folder / "settings.json");
    setenv("WOBBLIX_ASSETS", folder.c_str(), 1);
    engine::Settings::Reload();
  }
  // Restores the variable and reads the settings again, so that later tests do not go on with this
  // folder.
  ~ScopedAssetsWithoutGameData() {
    if (old_.empty()) unsetenv("WOBBLIX_ASSETS");
    else setenv("WOBBLIX_ASSETS", old_.c_str(), 1);
    engine::Settings::Reload();
  }

 private:
  std::string old_;
};
}  // namespace

TEST_F(StoreNotices, WithoutGameDataTheTitleStaysAndSaysWhatToDo) {
  // Has to be in place before the start and to live until the last check.
  ScopedAssetsWithoutGameData assets(dir.Path() / "assets");
  engine.Start();
  engine.Step(60);
  EXPECT_TRUE(engine::SceneManager::IsLoaded("Loader"));
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "");
  EXPECT_TRUE(Drawn(Loader::GameDataErrorTitle));
  EXPECT_TRUE(Drawn("Reinstall the game"));
  EXPECT_FALSE(Drawn("PLAY AS GUEST"));
  EXPECT_FALSE(WX_SceneManager::FindInstance()->UI_Loading->activeSelf());  // no cover over it
}

TEST_F(StoreNotices, ADamagedFileSaysOnTheFirstScreenWhatWasReset) {
  // The rows spread over several leaf pages, so one page can be damaged while pref_299 stays
  // readable.
  storefiles::Fill(dir.DbFile(), 300);
  ASSERT_TRUE(storefiles::DamageLeafPage(dir.DbFile(), "prefs", 2));
  // Makes the start open the damaged file anew.
  engine::StoreDatabase::Reset();
  engine.Start();
  engine.Step(30);
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "WorldMap");
  EXPECT_TRUE(Drawn("Part of your saved progress was damaged and has been reset."));
  EXPECT_TRUE(Drawn("wobblix.db.corrupt-1"));
  // Its rows outlived the damage.
  EXPECT_EQ(engine::PlayerPrefs::GetString("pref_299"), storefiles::PrefValue(299));

  // A tap on it closes it; nothing else is told again.
  engine.TapObject(engine::GameObject::Find(WX_NoticeBanner::ObjectName));
  engine.Step();
  EXPECT_FALSE(Banner()->IsShowing());
  EXPECT_FALSE(Drawn("damaged"));
  engine.Step(30);
  EXPECT_FALSE(Banner()->IsShowing());
}

TEST_F(StoreNotices, AFolderThatTakesNoWritesGivesTheStoredBalancesAndSaysSoOnce) {
  UserData stored;
  stored.Coin = 4321;
  stored.GameLevel = stored.MaxGameLevel = 7;
  engine::PlayerPrefs::SetString(UserDataManager::Key, stored.ToJson());
  engine::StoreDatabase::Close();

  // The body returns a description of the first thing that went wrong, and the check at the end
  // prints it.
  std::string failed = storefiles::WithFolderReadOnly(dir.Path(), [&]() -> std::string {
    engine::StoreDatabase::Reset();
    engine.Start();
    engine.Step(10);
    if (UserDataManager::Instance().Coin() != 4321 || UserDataManager::Instance().GameLevel() != 7)
      return "the stored balances were not read";
    if (!Drawn("Progress cannot be saved: the game may not write to its data folder."))
      return "the banner does not say why nothing is saved";
    UserDataManager::Instance().SetCoin(10);
    UserDataManager::Instance().Save();
    // The second failed save must not bring the banner back.
    UserDataManager::Instance().Save();
    // One second beyond the banner's own time, so it must have closed without a tap.
    engine.RunSeconds(WX_NoticeBanner::ShowSeconds + 1);
    if (Banner()->IsShowing()) return "the banner did not go away by itself, or came back";
    if (UserDataManager::Instance().Coin() != 10) return "the change was not kept for this run";
    engine::StoreDatabase::Reset();
    return "";
  });
  EXPECT_EQ(failed, "");
}

/*
 * Sets up and tears down the static state that the slide tests share. The constructor clears
 * everything, seeds items, jewels and stage values, connects the protocol sender and the exits,
 * starts the engine and only then builds the slides. Tests act through `set` and `stage()`, and
 * the exits the slides request come back as strings in `gameEnds` and `moves`, in the order they
 * were made.
 */
#pragma once
// A headless stage scene holding only the slides, over the plain stage
// stand-in, a guest player with a temporary data folder, a small item list
// and the protocol's answers delivered by object name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Time.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "protocol/ProtocolGame.h"
#include "protocol/ProtocolHost.h"
#include "stage/slides/SlideScene.h"
#include "stage/StageScene.h"

namespace slides_test {

using stage_test::Item;

class SlidesTest : public ::testing::Test {
 protected:
  // The game ends and scene moves the slides ask for.
  struct RecordingExits : SlideExits {
    // Plain back pointer to the fixture, set in the constructor before the hooks receive this
    // object.
    SlidesTest* test = nullptr;
    void GameEndRequest(const std::string& gid, const std::string& result, const std::string& score,
                        const std::string& key) override {
      test->gameEnds.push_back(gid + " " + result + " " + score + " " + key);
    }
    void MoveToScene(const std::string& s) override { test->moves.push_back(s); }
  } exits;

  SlidesTest() {
    // The managers are static and outlive a test, so they are cleared before seeding as well as in
    // the destructor.
    ResetAll();
    WOBBLIX tree;
    tree.ITEMINFO.emplace();
    tree.ITEMINFO->ITEMs = std::vector<WX_ITEM>{Item("5", "5", "1"), Item("6", "6", "1"), Item("7", "7", "1"),
                                                Item("14", "8"), Item("15", "9")};
    GamePlayDatasLink::SetTree(std::move(tree));
    UserDataManager::Instance().SetJewel(20);
    WX_GamePlayDatas::GameStageNum = 7;
    WX_GamePlayDatas::Session_Key = "key-7";
    WX_SceneManager::CurrentSceneName = "GamePlay";
    // The receiver is looked up by name when the answer is delivered, so an object with that name
    // has to exist at that moment.
    ProtocolHost::SetSender([](const std::string& o, const std::string& m, const std::any& a) {
      return engine::SendMessage(engine::GameObject::Find(o), m, a);
    });
    exits.test = this;
    SlideHooks::SetExits(&exits);
    SlideHooks::UsePlain();
    eng.Start();
    set = SlideScene::Build(engine::GameObject::Create("GamePlay"));
  }
  // A destructor body runs before the members are destroyed, so the hooks are reset while `exits`,
  // whose address they were given, still exists.
  ~SlidesTest() override { ResetAll(); }

  static void ResetAll() {
    SlideHooks::Reset();
    Slide_NoMoreMoves::Reset();
    UserDataManager::Reset();
    GamePlayDatasLink::Reset();
    WX_GamePlayDatas::Reset();
    ProtocolHost::Reset();
    ProtocolEnv::Reset();
    SyncManager::Reset();
    StaticSet::Reset();
    WX_SceneManager::CurrentSceneName.clear();
  }

  // A new launch after a crash: whatever was not saved is gone.
  void Relaunch() {
    // Reopens the same database file but leaves the managers alone; a test that wants
    // UserDataManager to load afresh has to reset it too.
    engine::PlayerPrefs::Reset();
    engine::PlayerPrefs::Open(data.DbFile());
  }

  SlidePlainStage& stage() { return SlideHooks::Plain(); }
  static float X(const engine::ObjectRef& o) { return o->localPosition().x; }
  // Reads the object's own flag and ignores its parents, so a child can count as on inside a
  // hidden slide. An empty reference counts as off.
  static bool On(const engine::ObjectRef& o) { return o && o->activeSelf(); }
  static std::string Text(const engine::ComponentRef<engine::TextMesh>& t) { return t->text(); }

  engine::test::HeadlessEngine eng;
  TempDataDir data;
  SlideSet set;
  std::vector<std::string> gameEnds, moves;
};

}  // namespace slides_test

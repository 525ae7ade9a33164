// The native bridge, the address opener, the update notices, the share and
// privacy buttons and the device-service call points, in the whole game
// where a player meets them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/DeviceServices.h"
#include "app/start/Loader.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/services/AddressOpener.h"
#include "platform/services/NativeBridge.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/TextMesh.h"
#include "promotion/UpdatePopups.h"
#include "services/AndroidNativeManager.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"

namespace {

using Kind = AndroidNativeManager::AndroidNativeDataType;
using Strings = std::vector<std::string>;

// Replaces the whole settings.json. The stream is a temporary, so the file is written out and
// closed when the statement ends; the tests call this before they build a MapGame on the same
// folder.
void WriteSettings(const std::filesystem::path& dir, const nlohmann::json& j) {
  std::ofstream(dir / "settings.json") << j.dump();
}

// A popup counts as shown only when its object is found, has a child named Switch and that child
// is active. A popup that was never built therefore reads as not shown, the same as a closed one.
bool Shown(const char* popup) {
  auto* go = engine::GameObject::Find(popup);
  auto* sw = go ? go->FindChild("Switch") : nullptr;
  return sw && sw->activeSelf();
}

TEST(NativeBridge, AnswersSplitIntoTheirKindAndValues) {
  using A = AndroidNativeManager::Answer;
  struct Case {
    const char* text;
    std::optional<A> answer;
  };
  // Empty pieces between separators are dropped, so "\n\nPermissions\n\ncamera\n" still gives the
  // kind "Permissions" and the single value "camera". A text with no non-empty piece has no kind
  // and gives nullopt.
  const Case cases[] = {
      {"Permissions\ncamera\nstorage", A{"Permissions", {"camera", "storage"}}},
      {"RequestPermissions", A{"RequestPermissions", {}}},
      {"\n\nPermissions\n\ncamera\n", A{"Permissions", {"camera"}}},
      {"Permissions\r\nx", A{"Permissions\r", {"x"}}},  // only "\n" separates
      {"Other\nvalue", A{"Other", {"value"}}},
      {"", std::nullopt},
      {"\n\n", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AndroidNativeManager::ParseAnswer(c.text), c.answer);
  }
}

TEST(NativeBridge, OneWaitingCallbackPerKindTakesItsAnswerOnce) {
  TempDataDir dir;
  // This one list feeds both answers below, and it has to be in the folder before the game is
  // built on it.
  WriteSettings(dir.Path(), {{"services", {{"native", {{"permissions", {"camera", "storage"}}}}}}});
  MapGame game(dir.Path());
  // A few frames pass first, then the bridge is looked up by its name.
  game.eng().Step(3);
  auto* bridge = engine::GameObject::Find(AndroidNativeManager::ObjectName)->GetComponent<AndroidNativeManager>();
  ASSERT_TRUE(bridge->isSet());
  std::vector<Strings> got;
  bridge->CallJavaFunc(Kind::Permissions, [&](const Strings& v) { got.push_back(v); });
  bridge->CallJavaFunc(Kind::RequestPermissions, [&](const Strings& v) { got.push_back(v); });
  // The plug-in answers on a later frame, by the object's name.
  EXPECT_TRUE(got.empty());
  game.eng().Step(2);
  EXPECT_EQ(got, (std::vector<Strings>{{"camera", "storage"}, {"camera", "storage"}}));
  // Taking the answer also clears the wait for that kind.
  EXPECT_FALSE(bridge->Waiting(Kind::Permissions));
  // A second answer finds no callback; another kind leaves the waiting one.
  bridge->CallAppFunc("Permissions\nagain");
  // The answer "again" came before this callback was registered and is not kept for it, so got
  // stays at two entries until an answer of the same kind arrives.
  bridge->CallJavaFunc(Kind::Permissions, [&](const Strings& v) { got.push_back(v); });
  bridge->CallAppFunc("Location\nx");
  EXPECT_TRUE(bridge->Waiting(Kind::Permissions));
  EXPECT_EQ(got.size(), 2u);
  // Kinds that lead to no call store nothing.
  const int calls = engine::NativeBridge::Calls();
  // The bridge calls are compared before and after, not with a fixed number, because the two
  // requests above have already been counted.
  bridge->CallJavaFunc(Kind::EssentialData, [&](const Strings& v) { got.push_back(v); });
  EXPECT_EQ(engine::NativeBridge::Calls(), calls);
  // The RequestPermissions call made earlier does not set this flag; only SetAskedPermission below
  // turns it on.
  EXPECT_FALSE(AndroidNativeManager::HaveAskedPermission());
  AndroidNativeManager::SetAskedPermission();
  EXPECT_TRUE(AndroidNativeManager::HaveAskedPermission());
}

TEST(NativeBridge, WithoutAnActivityACallDoesNothing) {
  TempDataDir dir;
  engine::test::HeadlessEngine eng;  // deletes what the test made when it ends
  // Switched off before the component is added, so the bridge comes up with isSet false.
  engine::NativeBridge::SetActivityAvailable(false);
  auto* bridge = engine::GameObject::Create("AndroidNativeManager")->AddComponent<AndroidNativeManager>();
  EXPECT_FALSE(bridge->isSet());
  bool called = false;
  bridge->CallJavaFunc(Kind::Permissions, [&](const Strings&) { called = true; });
  // The callback is dropped, not held for later. That is why the answer handed in below finds
  // nobody to call and called stays false.
  EXPECT_FALSE(bridge->Waiting(Kind::Permissions));
  EXPECT_EQ(engine::NativeBridge::Calls(), 0);
  bridge->CallAppFunc("Permissions\nx");
  EXPECT_FALSE(called);
  // The activity switch and the call count are reached through static functions, not through the
  // engine object above, so they are put back by hand for whichever test runs next in this
  // process.
  engine::GameObject::Destroy(bridge->gameObject());
  engine::NativeBridge::Reset();
  AndroidNativeManager::Reset();
}

TEST(AddressOpener, OnlyWebAddressesWithAHostAreOpened) {
  struct Case {
    const char* address;
    bool web;
  };
  for (const Case c : {Case{"https://play.google.com/store/apps/details?id=a.b", true}, Case{"HTTP://x.test", true},
                       Case{"http://x.test/a;b$(c)`d`", true}, Case{"file:///etc/passwd", false},
                       Case{"javascript:alert(1)", false}, Case{"-https://x.test", false},
                       Case{"https://", false}, Case{"https:///path", false}, Case{"https://x.test/a b", false},
                       Case{"https://x.test/\n--help", false}, Case{"", false}, Case{"market://details?id=a", false}}) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(engine::AddressOpener::IsWebAddress(c.address), c.web);
    // Opened() collects addresses across calls, so it is emptied for each case; the size is then 1
    // for an accepted address and 0 for a refused one.
    engine::AddressOpener::Reset();
    EXPECT_EQ(engine::AddressOpener::Open(c.address), c.web);
    EXPECT_EQ(engine::AddressOpener::Opened().size(), c.web ? 1u : 0u);
  }
  engine::AddressOpener::Reset();
}

TEST(AddressOpener, TheProgramGetsTheAddressAsItsOneArgumentWithNoShell) {
  TempDataDir dir;
  const auto program = dir.Path() / "opener";
  const auto out = dir.Path() / "args";
  const auto planted = dir.Path() / "planted";
  // The script writes its argument count and first argument to a .tmp file and then renames it.
  // The wait below looks for the final name, so it can't read a half-written file.
  std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
                         << out.string() << ".tmp' '" << out.string() << "'\n";
  // Without the execute permission the script could not be started as a program.
  std::filesystem::permissions(program, std::filesystem::perms::owner_all);
  // If a shell read this address, either the part after the semicolon or the $( ) part would
  // create the planted file. ${IFS} stands where a command needs a blank, so the address itself
  // holds none.
  const std::string address = "https://x.test/a;touch${IFS}" + planted.string() + "&b=$(touch${IFS}" +
                              planted.string() + ")";
  ASSERT_TRUE(engine::AddressOpener::Spawn(program.string(), address));
  // Spawn does not wait for the program to finish, so the test polls for its output: at most 200
  // waits of 10 ms, about two seconds.
  for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, address);
  // Checked after the output has been read, when the program has already had its chance to run.
  EXPECT_FALSE(std::filesystem::exists(planted));
  // A program that can't be started is reported through the return value.
  EXPECT_FALSE(engine::AddressOpener::Spawn((dir.Path() / "missing").string(), address));
}

class UpdateNotices : public ::testing::Test {
 protected:
  // Some of these tests pin the clock, which is static and would stay pinned for later tests.
  void TearDown() override { WX_DateTime::Reset(); }
  TempDataDir dir;
};

TEST_F(UpdateNotices, TheVersionAnswerPicksThePopup) {
  engine::test::HeadlessEngine eng;  // deletes the popups the test builds when it ends
  struct Case {
    const char* check;
    const char* force;
    const char* shown;  // none: neither
  };
  // Only version_check "0" brings up a popup. Then force_update "0" picks the notice that can be
  // closed and "1" the forced one; another value such as "2" shows neither.
  for (const Case c : {Case{"0", "0", "Popup_UpdateNotice_android"}, Case{"0", "1", "PopupRestrictedUpdate"},
                       Case{"1", "1", nullptr}, Case{"1", "0", nullptr}, Case{"0", "2", nullptr}}) {
    SCOPED_TRACE(std::string(c.check) + c.force);
    auto* root = engine::GameObject::Create("Loader");
    auto* loader = root->AddComponent<Loader>();
    UpdatePopups::BuildTitle(root);
    QUENLOR_Version v;
    v.version_check = c.check;
    v.force_update = c.force;
    loader->Protocol_Version_Response(v);
    // Both popups are checked in every case, so the right one opening along with the wrong one
    // also fails. The null test comes first because a std::string can't be built from a null
    // pointer.
    for (const char* p : {"Popup_UpdateNotice_android", "PopupRestrictedUpdate"})
      EXPECT_EQ(Shown(p), c.shown && std::string(c.shown) == p) << p;
    // The old popups are destroyed and a frame passes before the next round builds new ones under
    // the same names, since Shown looks them up by name.
    engine::GameObject::Destroy(root);
    eng.Step();
  }
}

TEST_F(UpdateNotices, AClosedNoticeWaitsADayAndTheForcedPopupOpensTheStore) {
  engine::test::HeadlessEngine eng;  // deletes the popups the test builds when it ends
  const WX_DateTime now = WX_DateTime::UtcNow();
  // The pinned time lets the kept value be compared exactly, to the tick.
  WX_DateTime::SetNowForTest(now);
  auto* root = engine::GameObject::Create("Loader");
  auto* loader = root->AddComponent<Loader>();
  UpdatePopups::BuildTitle(root);
  auto* notice = engine::GameObject::Find("Popup_UpdateNotice_android")->GetComponent<Popup_UpdateNotice_android>();
  QUENLOR_Version v;
  v.version_check = "0";
  v.force_update = "0";
  loader->Protocol_Version_Response(v);
  ASSERT_TRUE(notice->IsOpen());
  notice->Click_Update();
  EXPECT_FALSE(notice->IsOpen());
  // What is kept is the time from which the notice may show again, not the time it was closed: now
  // plus one day, in ticks, as decimal text.
  EXPECT_EQ(WX_PreferenceManager::GetUpdatePopUpTimer(), std::to_string(now.Ticks + WX_DateTime::kTicksPerDay));
  // Within the day it waits; once the day is out it shows again.
  WX_DateTime::SetNowForTest(now + std::chrono::hours(23));
  loader->Protocol_Version_Response(v);
  EXPECT_FALSE(notice->IsOpen());
  // Exactly 24 hours later the current time equals the kept one, and that already counts as the
  // day being out.
  WX_DateTime::SetNowForTest(now + std::chrono::hours(24));
  loader->Protocol_Version_Response(v);
  EXPECT_TRUE(notice->IsOpen());
  // A kept time that cannot be read does not hold it back.
  notice->ClosePopup();
  WX_PreferenceManager::SetUpdatePopUpTimer("soon");
  loader->Protocol_Version_Response(v);
  EXPECT_TRUE(notice->IsOpen());

  v.force_update = "1";
  loader->Protocol_Version_Response(v);
  auto* forced = engine::GameObject::Find("PopupRestrictedUpdate")->GetComponent<PopupRestrictedUpdate>();
  ASSERT_TRUE(forced->IsOn());
  engine::AddressOpener::Reset();
  forced->Click_Update();
  EXPECT_EQ(engine::AddressOpener::Opened(),
            Strings{"https://play.google.com/store/apps/details?id=com.brindleplay.wobblixgo"});
  engine::AddressOpener::Reset();
  engine::GameObject::Destroy(root);
}

TEST_F(UpdateNotices, TheNewStagesNoticeOpensOncePerDeviceWithThePlayableStages) {
  // The first game runs in its own scope, so it is gone before the second one starts on the same
  // folder.
  MapGame::MakeReturningPlayer(dir.Path(), 4);
  {
    MapGame game(dir.Path());
    // The test has to find the notice open and close it by hand, so this is turned off in both
    // runs.
    game.closeNewStages = false;
    ASSERT_TRUE(game.StepUntilMapSettled());
    ASSERT_TRUE(Shown("PopupNewStageUpdate"));
    auto* p = engine::GameObject::Find("PopupNewStageUpdate")->GetComponent<PopupNewStageUpdate>();
    EXPECT_EQ(p->TextStageNum->text(), std::to_string(StaticSet::MaxLevel()));
    // It holds the map while open, and lets the queue go on once closed.
    game.TapNode(1);
    EXPECT_FALSE(MapGame::Popup()->IsOpen());
    game.Tap(engine::GameObject::Find("PopupNewStageUpdate")->FindChild("BT_OK"));
    EXPECT_FALSE(Shown("PopupNewStageUpdate"));
    // This flag, saved with the preferences below, is what the second run finds and why it shows
    // no notice.
    EXPECT_TRUE(WX_PreferenceManager::GetNewChapterPopupFlag());
    game.FinishQueue();
    game.TapNode(1);
    EXPECT_TRUE(MapGame::Popup()->IsOpen());
    engine::PlayerPrefs::Save();
  }
  MapGame game(dir.Path());
  game.closeNewStages = false;
  ASSERT_TRUE(game.StepUntilMapSettled());
  EXPECT_FALSE(Shown("PopupNewStageUpdate"));
}

TEST(MapSettings, ShareOpensTheStorePageAndPrivacyThePolicyPage) {
  TempDataDir dir;
  MapGame::MakeReturningPlayer(dir.Path(), 3);
  // The privacy page comes from the settings; the store page expected below is not among them.
  WriteSettings(dir.Path(), {{"services", {{"links", {{"privacy_policy", "https://wobblix.test/privacy"}}}}}});
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  game.Tap(engine::GameObject::Find("BT_Setting"));
  // Gives the settings popup time to open before its buttons are tapped.
  game.eng().RunSeconds(0.3f);
  engine::AddressOpener::Reset();
  game.Tap(engine::GameObject::Find("BtnShare"));
  game.Tap(engine::GameObject::Find("BtnPrivacy"));
  // The addresses are compared in the order of the taps, share first.
  EXPECT_EQ(engine::AddressOpener::Opened(),
            (Strings{"https://play.google.com/store/apps/details?id=com.brindleplay.wobblixgo",
                     "https://wobblix.test/privacy"}));
}

TEST(DeviceServices, TheMapResetsNotificationsOnceARunAndALifeSpentResetsItsOwn) {
  TempDataDir dir;
  MapGame::MakeReturningPlayer(dir.Path(), 3);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  EXPECT_EQ(DeviceServiceCalls::Count("ResetAllNoti"), 1);
  // Reaching the map alone leaves this at zero; it goes to 1 when a stage is entered.
  EXPECT_EQ(DeviceServiceCalls::Count("ResetFullLifeNoti"), 0);
  game.TapNode(1);
  game.Tap(engine::GameObject::Find("BT_Play"));
  ASSERT_TRUE(game.StepUntilInStage());
  EXPECT_EQ(DeviceServiceCalls::Count("ResetFullLifeNoti"), 1);
  game.QuitCurrentStage();
  ASSERT_TRUE(game.StepUntilMapSettled());
  // Coming back to the map from a stage does not reset the notifications a second time, so the
  // count is still 1.
  EXPECT_EQ(DeviceServiceCalls::Count("ResetAllNoti"), 1);
}

}  // namespace

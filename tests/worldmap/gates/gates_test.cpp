// Chapter gates: the rules as a table, and the gate in the whole game: keys
// from stars and friends, bought keys, free keys after the wait, and the
// opened gate after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/progress/SyncManager.h"
#include "app/records/WOBBLIX.h"
#include "economy/shops/WalletShops.h"
#include "platform/core/Engine.h"
#include "platform/core/PictureCheck.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/gates/KeyboxManager.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/MapGame.h"
#include "worldmap/gates/WX_GatePopups.h"
#include "worldmap/gates/WX_GateRules.h"
#include "worldmap/map/WX_MapNotices.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_Stage_X.h"
#include "worldmap/map/WX_WorldMap.h"
#include "worldmap/map/WX_WorldMap_StartPoint.h"
#include "worldmap/map/WorldMapLoader.h"
#include "worldmap/map/WorldMapNavigator.h"

namespace {

using S = WX_MapRules::NodeState;
constexpr std::int64_t kHour = 36'000'000'000;

TEST(GateRules, PricesWaitsAndTimeTexts) {
  struct Price {
    int gate;
    bool a, b, c;
    int jewels;
  } prices[] = {{1, false, false, false, 3}, {10, true, false, false, 2},  {12, true, false, false, 4},
                {25, true, true, false, 2},  {30, true, true, false, 3},   {30, true, true, true, 0},
                {26, false, false, false, 9}};
  for (const auto& p : prices) EXPECT_EQ(WX_GateRules::KeyPrice(p.gate, p.a, p.b, p.c), p.jewels) << p.gate;

  const std::pair<int, int> waits[] = {{60, 3}, {70, 6}, {110, 9}, {160, 12}, {210, 18}, {0, 3}};
  for (auto [a, hours] : waits) EXPECT_EQ(WX_GateRules::UnlockWaitTicks(a), hours * kHour) << a;

  EXPECT_EQ(WX_GateRules::ConvertHMS(3 * kHour), "03:00:00");
  EXPECT_EQ(WX_GateRules::ConvertHMS(9 * kHour + 59 * 600'000'000LL + 59 * 10'000'000LL), "09:59:59");
  EXPECT_EQ(WX_GateRules::ConvertHMS(12 * kHour + 5 * 600'000'000LL + 9 * 10'000'000LL), "12:05:09");

  EXPECT_EQ(WX_GateRules::NextFreeSlot(false, false, false), 1);
  EXPECT_EQ(WX_GateRules::NextFreeSlot(true, true, false), 3);
  EXPECT_EQ(WX_GateRules::NextFreeSlot(true, true, true), 0);
  EXPECT_EQ(WX_GateRules::NextFreeSlot(false, true, false), 0);  // not a prefix: nothing to grant
}

TEST(GateRules, ARelaunchOpensTheGatesBelowTheFrontierOnly) {
  WOBBLIX tree;
  tree.TBOXINFO.emplace();
  tree.TBOXINFO->TBOXs.emplace();
  for (int n = 1; n <= 3; ++n) {
    WX_TBOX box;
    box.tid = std::to_string(n);
    box.level_requirement = std::to_string(10 * n + 1);
    box.opened = "false";
    tree.TBOXINFO->TBOXs->push_back(box);
  }
  WX_GateRules::CorrecTBox(&tree, 25);
  EXPECT_EQ(tree.TBOXINFO->TBOXs->at(0).opened, "true");
  EXPECT_EQ(tree.TBOXINFO->TBOXs->at(1).opened, "true");
  EXPECT_EQ(tree.TBOXINFO->TBOXs->at(2).opened, "false");
  EXPECT_EQ(WX_GateRules::CurrentGate(&tree)->tid, "3");
}

class GatesTest : public ::testing::Test {
 protected:
  // A player in front of gate 1: stages 1 to 10 cleared with just the stars
  // of its first `keys` star keys (none: no star at all), chapter 2 reached.
  // A guest's gates start without friends' keys.
  void WaitAtGateOne(int keys, int jewels = 10) {
    MapGame game(dir.Path());
    game.eng().Step(3);
    auto& user = UserDataManager::Instance();
    user.SetGameLevel(11);
    user.SetJewel(jewels);
    SetChapterStars(keys ? Need(keys) : 0);
    GamePlayDatasLink::Tree()->level_zone = "2";
    // The map of that launch saw no keys; the next entry is the first with them.
    WX_PreferenceManager::SetCheckKeyBoxLock("-1");
    user.Save();
    engine::PlayerPrefs::Save();
  }
  static const WX_TBOX& Gate(int n) { return GamePlayDatasLink::Tree()->TBOXINFO->TBOXs->at(n - 1); }
  // The stars of chapter 1 that release gate 1's key k, as the game data has them.
  static int Need(int k) { return std::stoi(*Gate(1).STARKEYINFO->STARKEYs->at(k - 1).star_requirement); }
  // Chapter 1's stars set to `total`: one a stage, the rest on the last stages.
  static void SetChapterStars(int total) {
    for (int s = 1; s <= 10; ++s) {
      const int extra = std::clamp(total - 10 - 2 * (10 - s), 0, 2);
      WX_PreferenceManager::SetStarCount(s, total >= 10 ? 1 + extra : (s <= total ? 1 : 0));
    }
  }
  static WX_LockedManager* Lock() { return WX_LockedManager::Instance(); }
  // The map entered, its queue done and the gate's popup open from the lock,
  // its countdown's first tick run; null when the map never settles.
  static WX_Popup_UnlockNextStage* OpenUnlockPopup(MapGame& game) {
    if (!game.StepUntilMapSettled()) return nullptr;
    game.FinishQueue();
    auto* unlock = Lock()->mWX_Popup_UnlockNextStage;
    if (!unlock->IsShown()) Lock()->Click_Lock();
    game.eng().RunSeconds(0.3f);
    return unlock;
  }

  TempDataDir dir;
};

TEST_F(GatesTest, ThreeStarKeysOpenTheGateAndItStaysOpenAfterARestart) {
  WaitAtGateOne(3);
  {
    MapGame game(dir.Path());
    ASSERT_TRUE(game.StepUntilMapSettled());
    EXPECT_TRUE(Lock()->isShowKey_1 && Lock()->isShowKey_2 && Lock()->isShowKey_3);
    // The first entry settles the keys seen without a key-received popup.
    EXPECT_EQ(WX_PreferenceManager::GetCheckKeyBoxLock(), "3");
    EXPECT_FALSE(game.Map()->mWX_Popup_KeyReceived->IsShown());
    EXPECT_EQ(WX_Stage_X::StateNow(11), S::Locked);
    game.FinishQueue();  // the new-chapter popup: its close opens the gate
    game.eng().RunSeconds(3);
    EXPECT_EQ(Gate(1).opened, "true");
    EXPECT_NE(WX_Stage_X::StateNow(11), S::Locked);
  }
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  EXPECT_EQ(Gate(1).opened, "true");
  EXPECT_EQ(Gate(2).opened, "false");
  EXPECT_NE(WX_Stage_X::StateNow(11), S::Locked);
}

TEST_F(GatesTest, TheNavigatorShowsTheChapterOpenOnceItsGateOpens) {
  WaitAtGateOne(3);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  auto* list = game.Map()->mNavigatorList.get();
  auto* two = list->Button(2);
  ASSERT_NE(two, nullptr);
  EXPECT_TRUE(two->ChapterLcok->activeSelf());
  game.FinishQueue();  // the new-chapter popup: its close opens the gate
  game.eng().RunSeconds(3);
  ASSERT_EQ(Gate(1).opened, "true");
  EXPECT_FALSE(two->ChapterLcok->activeSelf());
  EXPECT_FALSE(two->Blocker->activeSelf());
  EXPECT_TRUE(two->StarPoint->activeSelf());
  // And its button takes the player there.
  MapGame::Mover()->MoveChapter(1);
  game.eng().Step(2);
  game.Tap(engine::GameObject::Find("ButtonNavigator"));
  game.eng().RunSeconds(0.4f);
  game.Tap(two->ButtonCollider->gameObject());
  game.eng().Step(2);
  EXPECT_EQ(MapGame::Mover()->GetCenteredChapter(), 2);
}

TEST_F(GatesTest, TheLockTakesNoTapWhileTheMapLoadsOrTheGateOpens) {
  WaitAtGateOne(3);
  MapGame game(dir.Path());
  // Before the entry queue runs, a tap would open a popup it is about to show.
  ASSERT_TRUE(game.eng().StepUntil([] { return Lock() != nullptr; }));
  game.eng().Step();
  auto* unlock = Lock()->mWX_Popup_UnlockNextStage;
  ASSERT_TRUE(WX_ChapterMover::IsTouch());
  Lock()->Click_Lock();
  EXPECT_FALSE(unlock->IsShown());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();  // the new-chapter popup: its close starts the opening
  game.eng().RunSeconds(1.2f);
  ASSERT_EQ(Gate(1).opened, "false");  // still opening
  Lock()->Click_Lock();
  EXPECT_FALSE(unlock->IsShown());
  game.eng().RunSeconds(2);
  EXPECT_EQ(Gate(1).opened, "true");
  EXPECT_FALSE(WX_ChapterMover::IsTouch());
}

TEST_F(GatesTest, AThirdStarKeyIsReceivedOnTheNextEntry) {
  WaitAtGateOne(2);
  {
    MapGame game(dir.Path());
    ASSERT_TRUE(game.StepUntilMapSettled());
    ASSERT_EQ(WX_PreferenceManager::GetCheckKeyBoxLock(), "2");
    EXPECT_FALSE(Lock()->isShowKey_3);
    // Stages replayed for more stars: enough for key 3.
    SetChapterStars(Need(3));
    engine::PlayerPrefs::Save();
  }
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  EXPECT_EQ(WX_PreferenceManager::GetCheckKeyBoxLock(), "3");
  EXPECT_TRUE(game.Map()->mWX_Popup_KeyReceived->IsShown());
}

TEST_F(GatesTest, ANewKeyFliesOnScreenFromItsBoxIntoItsEmptySlotAndThePanelIsLeftClear) {
  WaitAtGateOne(2);
  {
    MapGame game(dir.Path());
    ASSERT_TRUE(game.StepUntilMapSettled());
    SetChapterStars(Need(3));
    engine::PlayerPrefs::Save();
  }
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  auto* got = game.Map()->mWX_Popup_KeyReceived.get();
  ASSERT_TRUE(got->IsShown());
  auto onScreen = [](const engine::GameObject* o) {
    const auto p = o->position();
    return std::abs(p.x) < 320 && std::abs(p.y) < 480;
  };
  // The box opens where the player can see it, and the key's slot waits empty.
  ASSERT_TRUE(game.eng().StepUntil([&] { return got->ani_getKey->activeSelf(); }, 120));
  EXPECT_TRUE(onScreen(got->ani_keyBox.get()));
  EXPECT_TRUE(onScreen(got->ani_getKey.get()));
  EXPECT_FALSE(Lock()->key_inlock003->activeSelf());
  EXPECT_TRUE(Lock()->key_lock003->activeSelf());
  EXPECT_TRUE(Lock()->key_inlock002->activeSelf());
  // It lands in slot 3, which then shows it; nothing of the flight stays over the panel.
  ASSERT_TRUE(game.eng().StepUntil([&] { return got->Main->activeSelf(); }, 400));
  EXPECT_TRUE(Lock()->key_inlock003->activeSelf());
  EXPECT_FALSE(Lock()->key_lock003->activeSelf());
  game.eng().RunSeconds(0.5f);
  for (auto* o : got->PlayEffect->children()) EXPECT_FALSE(o->activeSelf()) << o->name();
}

TEST_F(GatesTest, AKeyWonWithANewBoostKeepsItsSlotEmptyUntilItLandsWhateverPopupComesFirst) {
  // Stage 20 to play, chapter 2's stars one short of its second key; the
  // clear also unlocks the double-points boost.
  {
    MapGame game(dir.Path());
    game.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(20);
    UserDataManager::Instance().Save();
    for (int s = 1; s <= 19; ++s) WX_PreferenceManager::SetStarCount(s, s <= 10 ? 3 : 1);
    WX_PreferenceManager::SetStarCount(11, 3);  // chapter 2: 11 stars, key 4 earned
    engine::PlayerPrefs::Save();
  }
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  ASSERT_EQ(WX_PreferenceManager::GetCheckKeyBoxLock(), "4");
  ASSERT_TRUE(Lock()->isShowKey_1 && !Lock()->isShowKey_2);
  MapGame::Map()->mWX_GameStartManager->GameStart(20);
  ASSERT_TRUE(game.StepUntilInStage());
  game.WinCurrentStage(3);  // 14 stars: key 5
  ASSERT_TRUE(game.StepUntilMapSettled());
  auto shows = [](int slot) {
    const engine::ObjectRef* key[] = {&Lock()->key_inlock001, &Lock()->key_inlock002, &Lock()->key_inlock003};
    return key[slot - 1]->get()->activeSelf();
  };
  auto* boost = MapGame::Map()->mPopup_NewBoostUnlock.get();
  auto* got = MapGame::Map()->mWX_Popup_KeyReceived.get();
  bool sawBoost = false;
  // Every frame up to the landing: the new key's slot shows empty.
  // The slot's light comes on as the key lands.
  auto landed = [got] { return got->Switch->activeSelf() && got->ani_unlock->activeSelf(); };
  for (int frame = 0; frame < 1800 && !landed(); ++frame) {
    ASSERT_TRUE(shows(1)) << frame;
    ASSERT_FALSE(shows(2)) << "the new key shows before it flew in, frame " << frame;
    auto settled = [](engine::GameObject* main) { return std::abs(main->localPosition().x) < 0.5f; };
    if (boost->Switch->activeSelf() && settled(boost->Main.get())) {
      sawBoost = true;
      game.Tap(boost->Main->FindChild("BT_Continue"));
    }
    // The result popup first: its continue goes on with the queue.
    auto* popup = MapGame::Popup();
    if (popup->IsOpen() && popup->Success_Panel->activeSelf() && settled(popup->Main.get()))
      game.Tap(popup->Success_Panel->FindChild("BT_Continue"));
    game.eng().Step();
  }
  EXPECT_TRUE(sawBoost);
  ASSERT_TRUE(landed());
  EXPECT_TRUE(shows(2));
  EXPECT_EQ(WX_PreferenceManager::GetCheckKeyBoxLock(), "5");
}

TEST_F(GatesTest, MissingKeysAreBoughtForJewelsOnlyWhenTheyAreThere) {
  WaitAtGateOne(2, 1);  // keys 1 and 2 from stars; one key to buy
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  EXPECT_TRUE(Lock()->isShowKey_2);
  EXPECT_FALSE(Lock()->isShowKey_3);
  auto* unlock = Lock()->mWX_Popup_UnlockNextStage;
  if (!unlock->IsShown()) Lock()->Click_Lock();
  ASSERT_TRUE(unlock->IsShown());
  EXPECT_EQ(unlock->Label_price->text(), "1");
  UserDataManager::Instance().SetJewel(0);
  unlock->Click_BuyKeys();  // no jewel: the jewel shop instead
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 0);
  EXPECT_FALSE(Lock()->isShowKey_3);
  UserDataManager::Instance().SetJewel(5);
  unlock->Click_BuyKeys();
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 4);
  EXPECT_FALSE(unlock->IsShown());
  auto* fresh = game.Map()->mPopup_NewStageUnlock.get();
  ASSERT_TRUE(fresh->IsShown());
  fresh->Click_Close();
  game.eng().RunSeconds(3);
  EXPECT_EQ(Gate(1).opened, "true");
}

TEST_F(GatesTest, BoughtKeysAreKeptWhenTheGameEndsBeforeTheGateOpens) {
  WaitAtGateOne(1, 2);  // key 1 from stars; two keys to buy for two jewels
  {
    MapGame game(dir.Path());
    auto* unlock = OpenUnlockPopup(game);
    ASSERT_TRUE(unlock && unlock->IsShown());
    ASSERT_EQ(unlock->Label_price->text(), "2");
    unlock->Click_BuyKeys();
    ASSERT_EQ(UserDataManager::Instance().Jewel(), 0);
    ASSERT_TRUE(game.Map()->mPopup_NewStageUnlock->IsShown());
  }  // the program ends with the new-chapter popup still up
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 0);
  EXPECT_TRUE(Lock()->isShowKey_1 && Lock()->isShowKey_2 && Lock()->isShowKey_3);
  // The queue shows the new chapter again; no price is asked.
  EXPECT_TRUE(game.Map()->mPopup_NewStageUnlock->IsShown());
  EXPECT_FALSE(Lock()->mWX_Popup_UnlockNextStage->IsShown());
  game.FinishQueue();
  game.eng().RunSeconds(3);
  EXPECT_EQ(Gate(1).opened, "true");
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 0);
}

TEST_F(GatesTest, WhenTheWaitIsOverEveryMissingKeyIsGrantedOnce) {
  WaitAtGateOne(0);
  MapGame game(dir.Path());
  auto* unlock = OpenUnlockPopup(game);
  ASSERT_TRUE(unlock);
  const std::int64_t at = KeyboxManager::Instance()->GetUnlockTime();
  EXPECT_GT(at, WX_DateTime::UtcNow().Ticks + 2 * kHour);
  EXPECT_EQ(unlock->FreeTimeTimer->text().substr(0, 3), "02:");
  WX_DateTime::SetNowForTest(WX_DateTime{at + 1});
  game.eng().RunSeconds(0.3f);
  EXPECT_TRUE(Lock()->isShowKey_1 && Lock()->isShowKey_2 && Lock()->isShowKey_3);
  ASSERT_TRUE(Gate(1).KEYSENDERs && Gate(1).KEYSENDERs->SENDERs);
  const auto senders = Gate(1).KEYSENDERs->SENDERs->size();
  EXPECT_EQ(senders, 3u);
  EXPECT_EQ(WX_PreferenceManager::GetGetFreeKey(1), 3);
  EXPECT_TRUE(unlock->btn_Open->activeSelf());
  // A clock set back takes nothing away.
  WX_DateTime::SetNowForTest(WX_DateTime{at - kHour});
  unlock->ClosePopup();
  Lock()->Click_Lock();
  game.eng().RunSeconds(0.3f);
  EXPECT_TRUE(Lock()->isShowKey_3);
  EXPECT_EQ(Gate(1).KEYSENDERs->SENDERs->size(), senders);
}

TEST_F(GatesTest, FreeKeysAreKeptAcrossARestartAndFillTheLowestEmptySlots) {
  WaitAtGateOne(2);
  {
    MapGame game(dir.Path());
    auto* unlock = OpenUnlockPopup(game);
    ASSERT_TRUE(unlock);
    WX_DateTime::SetNowForTest(WX_DateTime{KeyboxManager::Instance()->GetUnlockTime() + 1});
    game.eng().RunSeconds(0.3f);
    ASSERT_TRUE(Lock()->isShowKey_3);
    EXPECT_EQ(Gate(1).KEYSENDERs->SENDERs->size(), 1u);
    unlock->ClosePopup();
  }
  // A new launch with the stars of key 2 gone: the saved free key is a
  // friend's key now, and takes the lowest slot the stars leave empty.
  // Stars never go down at a save, so the old ones are deleted first.
  {
    MapGame game(dir.Path());
    game.eng().Step(3);
    for (int s = 1; s <= 10; ++s) engine::PlayerPrefs::DeleteKey(*WX_PreferenceManager::StarCountKey(s));
    engine::PlayerPrefs::Save();
    SetChapterStars(Need(1));
    engine::PlayerPrefs::Save();
  }
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  EXPECT_TRUE(Lock()->isShowKey_1);   // the stars of key 1
  EXPECT_TRUE(Lock()->isShowKey_2);   // the friend's key
  EXPECT_FALSE(Lock()->isShowKey_3);
}

}  // namespace

namespace {

TEST_F(GatesTest, TheMapsNewsPopupsShareOnlyWhileTickedAndAGuestOnlyContinues) {
  WaitAtGateOne(0);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  ASSERT_EQ(SyncManager::CurrentGameState, SyncManager::DefCurrentGameState::Guest);
  auto* map = game.Map();
  Popup_NewStageUnlock* chapter = map->mPopup_NewStageUnlock.get();
  WX_Popup_KeyReceived* key = map->mWX_Popup_KeyReceived.get();
  Popup_NewBoostUnlock* boost = map->mPopup_NewBoostUnlock.get();
  struct Case {
    const char* name;
    engine::Component* popup;
    engine::ObjectRef check;
    engine::ComponentRef<engine::TextMesh> ok;
    std::function<void()> show, tick, close;
    std::function<bool()> shown;
  } cases[] = {
      {"new chapter", chapter, chapter->Check_1, chapter->btn_OKText, [&] { chapter->ShowPopup(); },
       [&] { chapter->Click_Check(); }, [&] { chapter->Click_Close(); }, [&] { return chapter->IsShown(); }},
      {"key received", key, key->check_1, key->btnOK_Text,
       [&] {
         key->ShowPopup(WX_Popup_KeyReceived::WX_CallBackDelegate{});
         game.eng().RunSeconds(4.5f);  // the key's flight
       },
       [&] { key->Click_Check(); },
       [&] { key->Click_Close(); }, [&] { return key->IsShown(); }},
      {"new boost", boost, boost->Check_1, boost->btn_OKText, [&] { boost->ShowPopup(); },
       [&] { boost->Click_Check(); }, [&] { boost->Click_Close(); }, [&] { return boost->IsOpen(); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.ok->SetText("SHARE");
    c.check->SetActive(false);
    c.show();
    ASSERT_TRUE(c.shown());
    EXPECT_EQ(c.ok->text(), "CONTINUE");
    c.tick();
    EXPECT_TRUE(c.check->activeSelf());
    EXPECT_EQ(c.ok->text(), "SHARE");
    c.tick();
    EXPECT_FALSE(c.check->activeSelf());
    EXPECT_EQ(c.ok->text(), "CONTINUE");
    const std::string held = c.popup->gameObject()->name();
    EXPECT_EQ(std::count(WX_ChapterMover::touchIDList.begin(), WX_ChapterMover::touchIDList.end(), held), 1);
    c.close();
    game.eng().RunSeconds(1);
    EXPECT_FALSE(c.shown());
    EXPECT_EQ(std::count(WX_ChapterMover::touchIDList.begin(), WX_ChapterMover::touchIDList.end(), held), 0);
  }
}

// The gate's popup and its lock on the map, free of missing sprites, error
// lines and texts out of their panels; WOBBLIX_GATE_SHOTS names a folder to
// keep the pictures.
TEST_F(GatesTest, TheGateAndItsPopupsRenderToPictures) {
  WaitAtGateOne(2, 1);
  MapGame game(dir.Path());
  engine::test::PictureCheck pics("WOBBLIX_GATE_SHOTS");
  ASSERT_TRUE(pics.Ready());
  ASSERT_TRUE(game.StepUntilMapSettled());
  auto shot = [&](const std::string& name) { pics.Shot(name, [&] { game.eng().Step(); }); };
  game.eng().RunSeconds(0.5f);
  shot("gate_unlock_popup");
  Lock()->mWX_Popup_UnlockNextStage->ClosePopup();
  game.eng().RunSeconds(0.5f);
  shot("gate_lock_on_map");
}

}  // namespace

namespace {

// A finger drawn up the screen: the strip moves on to lower chapters.
// From the bottom of the map between the guest's connect slot and home.
void DragTowardsChapterOne(MapGame& game) {
  game.eng().PointerDown({150, -420});
  game.eng().Step();
  for (int y = -380; y <= 420; y += 40) {
    game.eng().PointerMove({150, static_cast<float>(y)});
    game.eng().Step();
  }
  game.eng().Step(8);
  game.eng().PointerUp({150, 420});
  game.eng().RunSeconds(0.5f);
}

TEST_F(GatesTest, TheLockStaysOnItsChapterWhileTheStripReusesChapterObjects) {
  {
    MapGame game(dir.Path());
    game.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(95);
    GamePlayDatasLink::Tree()->level_zone = "10";
    UserDataManager::Instance().Save();
  }
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  auto* loader = engine::GameObject::FindObjectOfType<WorldMapLoader>();
  auto* lock = Lock()->Stage_Lock.get();
  auto onItsChapter = [&] {
    auto* ten = loader->FindChapterObject(10);
    return ten ? lock->parent() == ten : lock->position().x < -5000;
  };
  ASSERT_EQ(lock->parent(), loader->FindChapterObject(10));
  bool reused = false;
  for (int drag = 0; drag < 12 && loader->CurrentMinStage > 1; ++drag) {
    DragTowardsChapterOne(game);
    reused = reused || loader->CurrentMaxStage < 11;
    ASSERT_TRUE(onItsChapter()) << "window " << loader->CurrentMinStage << " to " << loader->CurrentMaxStage;
  }
  ASSERT_EQ(loader->CurrentMinStage, 1);
  EXPECT_TRUE(reused);
  MapGame::Mover()->MoveHome();
  game.eng().Step(2);
  EXPECT_EQ(lock->parent(), loader->FindChapterObject(10));
}

}  // namespace

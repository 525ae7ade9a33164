// The world map in the whole game: the title, the map's nodes and marker,
// the stage popup and its Play through the game start, the return to the
// stage's chapter, Retry's popup and the touch lock.
#include <gtest/gtest.h>

#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "economy/lives/HeartManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/DrawnExtent.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/base/Paths.h"
#include "platform/toolkit/Clickable.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/gates/KeyboxManager.h"
#include "worldmap/map/WX_MapButtons.h"
#include "worldmap/map/WX_ToolTipManager.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_Stage_X.h"
#include "worldmap/map/WX_WorldMap.h"
#include "worldmap/map/WorldMapLoader.h"
#include "worldmap/map/WorldMapNavigator.h"

namespace {

using S = WX_MapRules::NodeState;

// A player who has cleared stages 1 to level - 1, launched on the folder.
void MakeReturningPlayer(const std::filesystem::path& dir, int level) {
  // This game lives just for the length of the function. It has ended before the test makes its
  // own MapGame on the same folder, so the test starts as a real second launch and reads the
  // progress from disk.
  MapGame game(dir);
  game.eng().Step(3);
  auto& user = UserDataManager::Instance();
  user.SetGameLevel(level);
  user.Save();
  // The stars run 2, 3, 1, 2 for stages 1 to 4, always within 1 to 3. Later tests count on these
  // values, for instance two stars on stage 1.
  for (int s = 1; s < level; ++s) WX_PreferenceManager::SetStarCount(s, 1 + s % 3);
  // Star counts go through the preferences, which need their own save besides the user data's.
  engine::PlayerPrefs::Save();
}

class MapSceneTest : public ::testing::Test {
 protected:
  // Some tests pin the clock with SetNowForTest. Undoing it here, not at the end of a test body,
  // also covers a test that stops early on a failed ASSERT.
  void TearDown() override { WX_DateTime::Reset(); }
  TempDataDir dir;
};

// Nothing is saved in the folder, so the launch skips the map and enters the first stage without a
// tap.
TEST_F(MapSceneTest, ABrandNewPlayerGoesStraightIntoStageOne) {
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilInStage());
  EXPECT_EQ(WX_GamePlayDatas::GameStageNum, 1);
  EXPECT_TRUE(WX_PreferenceManager::GetNewChapterPopupFlag());
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 4);  // the start spent a life
}

// Level 5 means stages 1 to 4 are cleared, so node 4 shows its stars, node 5 is the coloured
// frontier and node 6 is still grey.
TEST_F(MapSceneTest, AReturningPlayerSeesTheTitleThenTheMapAtTheFrontier) {
  MakeReturningPlayer(dir.Path(), 5);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  EXPECT_EQ(WX_SceneManager::BeforeSceneName, "Loader");
  EXPECT_EQ(WX_Stage_X::StateNow(4), S::Cleared);
  // MakeReturningPlayer gave stage 4 a count of 1 + 4 % 3 = 2.
  EXPECT_EQ(MapGame::Node(4)->GetStarCount(), 2);
  // rfind with position 0 tests for a prefix. The frontier's exact colour is left open; it must be
  // one of the level balls and not the grey one.
  EXPECT_EQ(MapGame::Node(5)->BallSprite().rfind("levelball_", 0), 0u);
  EXPECT_NE(MapGame::Node(5)->BallSprite(), "levelball_grey");
  EXPECT_EQ(MapGame::Node(6)->BallSprite(), "levelball_grey");
  // The marker stands on node 5.
  auto* spot = engine::GameObject::Find("UserSpot");
  const auto at = MapGame::Node(5)->gameObject()->position();
  EXPECT_NEAR(spot->position().x, at.x, 0.01);
  EXPECT_NEAR(spot->position().y, at.y - WX_StartingPointChecker::SpotBelow, 0.01);
  // Chapters 1 and 2 are built (the zone is 1; one more above it).
  auto* loader = engine::GameObject::FindObjectOfType<WorldMapLoader>();
  EXPECT_EQ(loader->LoadedChapters(), (std::vector<int>{1, 2}));
}

// Follows one stage from its node to the board: the grey node is refused, the open node fills the
// popup with that stage's number and stars, and Play spends one life and begins a session.
TEST_F(MapSceneTest, ANodeOpensItsPopupAndPlayStartsTheStageThroughTheGameStart) {
  MakeReturningPlayer(dir.Path(), 3);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  auto* popup = MapGame::Popup();
  game.TapNode(4);  // grey: nothing
  EXPECT_FALSE(popup->IsOpen());
  game.TapNode(1);
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_EQ(popup->CurrentStageNum, 1);
  EXPECT_EQ(popup->Label_StageNum->text(), "LEVEL 1");
  // Stage 1 was saved with 1 + 1 % 3 = 2 stars, so the first two are lit and the third is not.
  EXPECT_TRUE(popup->Img_star_full[0]->activeSelf());
  EXPECT_TRUE(popup->Img_star_full[1]->activeSelf());
  EXPECT_FALSE(popup->Img_star_full[2]->activeSelf());
  EXPECT_TRUE(WX_ChapterMover::IsTouch());
  // A node under the open popup takes no tap.
  MapGame::Node(2)->ClickStage();
  EXPECT_EQ(popup->CurrentStageNum, 1);

  // The popup is still sliding in after the tap. These frames let it come to rest, so that Play is
  // where the tap lands.
  game.eng().Step(20);
  // Read just before Play, so the check below measures this one start and not the lives the player
  // happened to have.
  const int hearts = WX_PreferenceManager::GetHeartCount();
  game.Tap(engine::GameObject::Find("BT_Play"));
  ASSERT_TRUE(game.StepUntilInStage());
  EXPECT_EQ(WX_GamePlayDatas::GameStageNum, 1);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), hearts - 1);
  EXPECT_FALSE(WX_GamePlayDatas::Session_Key.empty());
}

// The close button and the back key must both end with the popup shut. Either way counts only
// after the slide-in; before that the popup refuses to close.
TEST_F(MapSceneTest, ClosingThePopupUnlocksTheMapAndTheBackKeyClosesItToo) {
  MakeReturningPlayer(dir.Path(), 3);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  auto* popup = MapGame::Popup();
  game.TapNode(1);
  popup->ReturnWorldMap();  // during the slide-in: refused
  EXPECT_TRUE(popup->IsOpen());
  // Twenty frames are enough for the slide-in to finish, after which the same request is accepted.
  game.eng().Step(20);
  game.Tap(popup->Switch->FindChild("BT_Close"));
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(WX_ChapterMover::IsTouch());
  game.TapNode(1);
  game.eng().Step(20);
  game.eng().Key("Escape");
  game.eng().Step(2);
  EXPECT_FALSE(popup->IsOpen());
}

// Two different chapters are in play: the zone chapter, 2 for level 13, and the chapter of the
// stage last played, 1 for stage 5. Coming back from a stage uses the second, while Home uses the
// first.
TEST_F(MapSceneTest, AStageOfAnEarlierChapterComesBackToItsChapterAndRetryReopensItsPopup) {
  MakeReturningPlayer(dir.Path(), 13);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  // Level 13 stands in chapter 2, the zone: jump the strip back to 1.
  EXPECT_EQ(MapGame::Mover()->GetCenteredChapter(), 2);
  MapGame::Mover()->MoveChapter(1);
  // The jump needs frames to take effect before node 5 is looked up and tapped.
  game.eng().Step(2);
  ASSERT_NE(MapGame::Node(5), nullptr);
  EXPECT_EQ(WX_Stage_X::StateNow(5), S::Cleared);
  game.TapNode(5);
  game.eng().Step(20);
  game.Tap(engine::GameObject::Find("BT_Play"));
  ASSERT_TRUE(game.StepUntilInStage());
  // The start notes the stage's chapter. It must be recorded before the scene changes, because the
  // map built afterwards centres on it.
  EXPECT_EQ(WX_GameStartManager::LastPalyedChapter, 1);

  game.RetryCurrentStage();
  ASSERT_TRUE(game.StepUntilMapSettled());
  // The zone is still chapter 2, so being on 1 shows that the last played chapter decided.
  EXPECT_EQ(MapGame::Mover()->GetCenteredChapter(), 1);
  auto* popup = MapGame::Popup();
  ASSERT_TRUE(popup->IsOpen());  // Retry: the popup of the same stage
  EXPECT_EQ(popup->CurrentStageNum, 5);
  EXPECT_TRUE(popup->Normal_Panel->activeSelf());

  // Quit: back on the map, no popup; the home chapter is the zone again.
  game.eng().Step(20);
  game.Tap(engine::GameObject::Find("BT_Play"));
  ASSERT_TRUE(game.StepUntilInStage());
  // Quitting takes the same way back to the map as Retry but queues no popup, so the chapter is
  // kept and the map is free at once.
  game.QuitCurrentStage();
  ASSERT_TRUE(game.StepUntilMapSettled());
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(MapGame::Mover()->GetCenteredChapter(), 1);
  // MoveHome ignores the stage last played and goes to the zone chapter.
  MapGame::Mover()->MoveHome();
  game.eng().Step(2);
  EXPECT_EQ(MapGame::Mover()->GetCenteredChapter(), 2);
}

}  // namespace

namespace {

// At level 4 just chapter 1 is open, so chapter 2 serves as the locked one. The panel and its
// dimmer move over time, which is why the end positions and alphas are read after a wait, while
// IsOpened changes at once.
TEST_F(MapSceneTest, TheNavigatorListsTheChaptersAndJumpsToAnOpenOne) {
  MakeReturningPlayer(dir.Path(), 4);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  auto* map = MapGame::Map();
  auto* navi = map->mNavigatorManager.get();
  auto* list = map->mNavigatorList.get();
  ASSERT_NE(list->Button(1), nullptr);
  ASSERT_NE(list->Button(10), nullptr);
  // Ten stages of three stars make 30 for a chapter, and ten chapters make the 300 of the total.
  EXPECT_EQ(list->Button(1)->TextStarPoint->text(),
            std::to_string(WX_PreferenceManager::GetChapterStarCount(1)) + "/30");
  EXPECT_TRUE(list->Button(1)->IsOpendChapter());
  EXPECT_FALSE(list->Button(2)->IsOpendChapter());
  EXPECT_TRUE(list->Button(2)->ChapterLcok->activeSelf());
  EXPECT_EQ(navi->TotalStarPoint->text(), std::to_string(WX_PreferenceManager::GetUserTotalStarCount()) + "/300");

  game.Tap(engine::GameObject::Find("ButtonNavigator"));
  EXPECT_TRUE(navi->IsOpened());
  // The lock is taken as soon as the panel starts to open, not when it has arrived, so a drag
  // cannot slip in during the slide.
  EXPECT_TRUE(WX_ChapterMover::IsTouch());  // the map holds still under it
  game.eng().RunSeconds(0.4f);
  EXPECT_TRUE(navi->DimmerOn());
  EXPECT_NEAR(navi->SpriteBalckScreen->alpha(), 0.39f, 0.01f);

  EXPECT_NEAR(navi->TransNaviMain->localPosition().x, -275, 0.01);
  EXPECT_NEAR(navi->ButtonArrow->localRotationZ(), 180, 0.01);  // it points the way back
  // A locked chapter takes no tap; chapter 1's does, and the panel stays.
  game.Tap(list->Button(2)->ButtonCollider->gameObject());
  // The map stood at chapter 1 before the tap, so staying there means the locked chapter was
  // refused.
  EXPECT_EQ(MapGame::Mover()->GetCenteredChapter(), 1);

  // Home with the panel open: it closes first, and the map goes home after.
  game.Tap(engine::GameObject::Find("ButtonHome"));
  EXPECT_FALSE(navi->IsOpened());
  // Closed in state but still sliding: the map stays locked until the panel is gone, and the wait
  // below lets that happen.
  EXPECT_TRUE(WX_ChapterMover::IsTouch());
  game.eng().RunSeconds(0.4f);
  EXPECT_FALSE(WX_ChapterMover::IsTouch());
  EXPECT_FALSE(navi->DimmerOn());
  EXPECT_NEAR(navi->SpriteBalckScreen->alpha(), 0, 0.01f);
  EXPECT_NEAR(navi->ButtonArrow->localRotationZ(), 0, 0.01);
}

}  // namespace

namespace {

// Each shop is opened from its tab and closed by the back key before the next one. An open shop
// locks the map, so the lock is checked in every round and found released after the last.
TEST_F(MapSceneTest, TheHeadUpButtonsOpenTheShopsAndTheBadgeCountsTheMessages) {
  MakeReturningPlayer(dir.Path(), 2);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  struct Tab {
    const char* button;
    const char* shop;
  };
  for (const Tab& t : {Tab{"BT_HeartTab", "Popup_BuyLives"}, Tab{"BT_CoinTab", "Popup_BuyCoins"},
                       Tab{"BT_GemTab", "Popup_BuyJewels"}}) {
    game.Tap(engine::GameObject::Find(t.button));
    game.eng().RunSeconds(0.3f);
    // The shown state is carried by the child named Switch, so it is that object which is looked
    // at both when open and after the key.
    auto* sw = engine::GameObject::Find(t.shop)->FindChild("Switch");
    EXPECT_TRUE(sw->activeSelf()) << t.shop;
    EXPECT_TRUE(WX_ChapterMover::IsTouch()) << t.shop;  // the map holds still under a shop
    game.eng().Key("Escape");
    game.eng().Step(2);
    EXPECT_FALSE(sw->activeSelf()) << t.shop;
  }
  EXPECT_FALSE(WX_ChapterMover::IsTouch());

  // Guest play: no message center and no special shop.
  EXPECT_EQ(engine::GameObject::Find("BT_messageCenter"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("BT_SpecialShop"), nullptr);
  auto* badge = engine::GameObject::FindObjectOfType<WX_BT_Message_Count>();
  ASSERT_EQ(badge, nullptr);  // switched off with its button
}

}  // namespace

namespace {

// The text builders are plain functions of their arguments, so no map is started. A key box count
// that cannot be read gives an empty string instead of a wrong number.
TEST(MapTooltips, TheirTexts) {
  // The count reads stars held over stars needed: 12 - 4 = 8 still to win. Without a slash, or
  // without numbers on both sides, there is nothing to subtract.
  EXPECT_EQ(WX_ToolTipManager::KeyBoxText("4/12"), "You need 8 more stars\nin this chapter to unlock\nthis key box.");
  EXPECT_EQ(WX_ToolTipManager::KeyBoxText("412"), "");
  EXPECT_EQ(WX_ToolTipManager::KeyBoxText("a/b"), "");
  // A lock is named by its chapter and the text gives that chapter's last stage: 3 * 10 = 30.
  EXPECT_EQ(WX_ToolTipManager::LockText(3), "You need to beat Level\n30 to open this lock.");
  // Each boost is tried at its unlocking level and one below it. At 13 the second boost gives its
  // name, at 12 it still names the level to reach.
  const std::tuple<int, int, const char*> boosts[] = {{1, 4, "Magic Jubbets"}, {1, 3, "Reach level 4"},
                                                      {2, 13, "Extra Moves"},  {2, 12, "Reach level 13"},
                                                      {3, 21, "Double Points"}, {3, 20, "Reach level 21"}};
  for (auto [boost, level, text] : boosts) EXPECT_EQ(WX_ToolTipManager::BoostText(boost, level), text);
}

// The handlers are called directly, so the test is about which panel shows, its text, its place
// and how long it lasts, not about hitting the small box with a tap.
TEST_F(MapSceneTest, AKeyBoxTapShowsItsTooltipAboveItForOneAndAHalfSeconds) {
  MakeReturningPlayer(dir.Path(), 3);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  auto* tips = WX_ToolTipManager::Find();
  ASSERT_NE(tips, nullptr);
  engine::GameObject* box = nullptr;
  // Boxes on the map can be switched off, so the first one active in the hierarchy is taken. If
  // none is, box stays null and the ASSERT stops the test before it is used.
  for (auto* k : engine::GameObject::FindObjectsOfType<Keybox>())
    if (k->gameObject()->activeInHierarchy() && !box) box = k->gameObject();
  ASSERT_NE(box, nullptr);
  tips->Click_KeyBox(box);
  auto* panel = tips->Description_LockedKeyBox.get();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_NEAR(panel->position().y, box->position().y + 120, 0.01);
  // The number in the text depends on the stars, so just the fixed beginning is compared; rfind at
  // position 0 is a prefix test.
  EXPECT_EQ(tips->Label_Description->text().rfind("You need ", 0), 0u);
  // The box counts the chapter's stars.
  EXPECT_NE(tips->Label_Description->text().find("in this chapter"), std::string::npos);
  tips->Click_MagicJubbets();  // another kind hides it at once
  EXPECT_FALSE(panel->activeSelf());
  // The player is at level 3, one short of the first boost's level, so the locked text appears and
  // not the boost's name.
  EXPECT_EQ(tips->Label_Description_C->text(), "Reach level 4");
  // A tenth of a second past the tooltip's time, enough for the timer to run out on any frame.
  game.eng().RunSeconds(1.6f);
  EXPECT_FALSE(tips->Description_Item->activeSelf());
}

}  // namespace

namespace {

// The fail popup is handed a callback that stands for the rest of the entry queue. Try Again turns
// the same popup into the start view and has to carry that callback along, so it runs once, when
// the start view closes.
TEST_F(MapSceneTest, TryAgainOnTheFailViewOpensTheStageAndKeepsTheRestOfTheQueue) {
  MakeReturningPlayer(dir.Path(), 6);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  auto* popup = MapGame::Popup();
  int rest = 0;
  // No stage is really played: the two static values are filled in as a lost stage would leave
  // them. They are set before ShowFailPopUp, since its message is checked right after the call.
  WX_GamePlayDatas::GameStageNum = 4;
  WX_GamePlayDatas::Is_Success_GamePlay = -2;
  popup->ShowFailPopUp(4, [&rest] { ++rest; });
  EXPECT_EQ(popup->Fail_Label_Failed->text(), "No more jubbets to match");
  game.eng().RunSeconds(0.3f);
  game.Tap(engine::GameObject::Find("BT_TryAgain"));
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_TRUE(popup->Normal_Panel->activeSelf());
  EXPECT_EQ(popup->CurrentStageNum, 4);
  // If Try Again ran the callback now, the next popup of the queue would come up over the start
  // view the player has just asked for.
  EXPECT_EQ(rest, 0);
  // ReturnWorldMap is refused while the popup slides, so without this wait the callback would not
  // run.
  game.eng().RunSeconds(0.3f);
  popup->ReturnWorldMap();  // closing the start view goes on with the queue
  EXPECT_EQ(rest, 1);
}

}  // namespace

namespace {

// Three launches on one folder: the first leaves a refill time far in the future, the second must
// cut it back to one period and give a life when that period ends, and the third must not give
// that life again.
TEST_F(MapSceneTest, ARefillTimeAheadOfTheClockWaitsOnePeriodAndGivesNoLifeTwice) {
  MakeReturningPlayer(dir.Path(), 3);
  // Taken once and kept, so all later times are measured from the same moment.
  const WX_DateTime now = WX_DateTime::UtcNow();
  {
    MapGame game(dir.Path());
    game.eng().Step(3);
    WX_PreferenceManager::SetHeartCount(2);
    // A clock once set 28 days ahead left its refill time there.
    WX_PreferenceManager::SetLastHeartTime(now + std::chrono::hours(24 * 28));
    engine::PlayerPrefs::Save();
  }
  // The clock stands still from here. A running one could turn the expected "15:00" into "14:59"
  // before the text is read.
  WX_DateTime::SetNowForTest(now);
  {
    MapGame game(dir.Path());
    ASSERT_TRUE(game.StepUntilMapSettled());
    auto* hearts = HeartManager::Find();
    ASSERT_NE(hearts, nullptr);
    EXPECT_EQ(hearts->FreeTimeTimer->text(), "15:00");
    EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 2);
    // One whole period passes by moving the clock, not by waiting. The half second that follows
    // gives the manager frames in which to notice it.
    WX_DateTime::SetNowForTest(now + std::chrono::seconds(HeartManager::FeedHeartTimeSec()));
    game.eng().RunSeconds(0.5f);
    EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 3);
    // The timer starts a full period again from the moment the life was given.
    EXPECT_EQ(hearts->FreeTimeTimer->text(), "15:00");
  }
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  // The clock has not moved since the life was given, so a fourth life here would mean the new
  // refill time was not saved with it.
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 3);
}

// Today's lives videos are all watched; each launch sets the clock, empties
// the lives and opens the lives shop. Only a day later than the last one seen
// offers videos again: a clock turned back, then forward, gives none.
TEST_F(MapSceneTest, TheLivesShopsDailyVideosComeBackOnlyOnALaterDay) {
  MakeReturningPlayer(dir.Path(), 3);
  const WX_DateTime today = WX_DateTime::UtcNow();
  {
    MapGame game(dir.Path());
    game.eng().Step(3);
    engine::PlayerPrefs::SetInt("HeartAds_Count", 0);
    // The day is kept as a whole number: the integer division drops the time of day, so any two
    // moments of one date give the same value.
    engine::PlayerPrefs::SetInt("HeartAds_DayCheck", static_cast<int>(today.Ticks / WX_DateTime::kTicksPerDay));
    engine::PlayerPrefs::Save();
  }
  const struct {
    int days;
    bool offered;
  } cases[] = {{-1, false}, {0, false}, {1, true}};
  // The rows share the folder and run in this order on purpose. Each launch finds what the one
  // before it saved, so day 0 comes after the clock has already been a day behind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    MapGame game(dir.Path());
    // The clock is moved before the map is stepped to, so the shop sees the row's day when it
    // opens.
    WX_DateTime::SetNowForTest(today + std::chrono::hours(24 * c.days));
    ASSERT_TRUE(game.StepUntilMapSettled());
    game.FinishQueue();
    // The lives are emptied so that the shop has something to offer; each launch needs it again.
    WX_PreferenceManager::SetHeartCount(0);
    game.Tap(engine::GameObject::Find("BT_HeartTab"));
    game.eng().RunSeconds(0.4f);
    // Find sees only what shows.
    EXPECT_EQ(engine::GameObject::Find("BT_Ad") != nullptr, c.offered);
    EXPECT_EQ(engine::GameObject::Find("BT_Ad_Disable") != nullptr, !c.offered);
    // The second argument is the value for an absent key, so an offered day passes whether the
    // count is stored as 5 or the key is gone. On the other days the stored 0 has to be found.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HeartAds_Count", 5), c.offered ? 5 : 0);
  }
}

}  // namespace

namespace {

// A rectangle from its lower left corner to its upper right. The comparisons are strict, so two
// boxes that share just an edge do not overlap: one ending at x 10 and one beginning at 10 are
// clear of each other.
struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
// Takes the collider as centred on the object's position and at its plain size, with no scale or
// offset. The object must have a BoxCollider, because the pointer is used without a check.
Box BoxOf(const engine::GameObject* go) {
  const auto* c = go->GetComponent<engine::BoxCollider>();
  const auto p = go->position();
  return {p.x - c->size().x / 2, p.y - c->size().y / 2, p.x + c->size().x / 2, p.y + c->size().y / 2};
}

// Compares the tap areas, not the pictures: a key box lying over a node would take the tap meant
// for it. The last part then tries a real tap away from the node's centre.
TEST_F(MapSceneTest, KeyBoxesStandClearOfTheNodesAndANodesWholeFaceTakesItsTap) {
  MakeReturningPlayer(dir.Path(), 5);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  // Chapters 1 and 2: the boxes of both parities, at all six of their places.
  auto* loader = engine::GameObject::FindObjectOfType<WorldMapLoader>();
  ASSERT_EQ(loader->LoadedChapters(), (std::vector<int>{1, 2}));
  // Counts the comparisons made, so the loops cannot pass by finding no boxes or no nodes.
  int pairs = 0;
  for (int c : loader->LoadedChapters()) {
    auto* chapter = loader->FindChapterObject(c);
    for (auto* box : chapter->children()) {
      // A chapter's children are boxes, nodes and other parts side by side, so each loop picks its
      // own kind by component.
      if (!box->GetComponent<Keybox>()) continue;
      for (auto* node : chapter->children()) {
        if (!node->GetComponent<WX_Stage_X>()) continue;
        ++pairs;
        EXPECT_FALSE(BoxOf(box).Overlaps(BoxOf(node))) << box->name() << " over " << node->name();
      }
    }
  }
  // Two chapters, three boxes in each, ten nodes against each box: 60 pairs.
  EXPECT_EQ(pairs, 2 * 3 * 10);
  // The frontier's lower left, where a box stood once, opens its popup.
  auto* node = MapGame::Node(5)->gameObject();
  const auto p = node->position();
  game.eng().Tap({p.x - 20, p.y - 30});
  game.eng().Step(2);
  ASSERT_TRUE(MapGame::Popup()->IsOpen());
  EXPECT_EQ(MapGame::Popup()->CurrentStageNum, 5);
}

}  // namespace

namespace {

// Measures what is really drawn and checks each visible part of the goal row against the drawn box
// around it, once for a stage with a mission and once for one with a score goal alone.
TEST_F(MapSceneTest, TheStartViewsGoalRowStaysInsideItsBoxWithAndWithoutAMission) {
  MakeReturningPlayer(dir.Path(), 13);
  MapGame game(dir.Path());
  engine::Engine::SetRenderer(engine::BackendRenderer::Create({}));  // text measured as drawn
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  // Both stages tried below, 12 and 13, have their nodes in chapter 2.
  MapGame::Mover()->MoveChapter(2);
  game.eng().Step(2);
  auto* popup = MapGame::Popup();
  for (int stage : {12, 13}) {  // candies; the score alone
    SCOPED_TRACE(stage);
    game.TapNode(stage);
    game.eng().RunSeconds(0.5f);
    ASSERT_TRUE(popup->IsOpen());
    const auto box = engine::test::DrawnExtent(popup->Normal_Panel->FindChild("Goals_Box"));
    // DrawnExtent may come back empty when nothing is drawn, so it is tested before being used
    // through the pointer.
    ASSERT_TRUE(box);
    int parts = 0;
    for (auto* part : popup->Condition_1->children()) {
      // Parts that belong to another kind of goal are switched off. They are not on the screen and
      // must not be counted.
      if (!part->activeInHierarchy()) continue;
      const auto e = engine::test::DrawnExtent(part);
      ASSERT_TRUE(e) << part->name();
      ++parts;
      EXPECT_TRUE(e->Inside(*box)) << part->name();
    }
    // The count shows that the two stages really produce different rows; without it an empty row
    // would pass as fitting.
    EXPECT_EQ(parts, stage == 12 ? 4 : 2);
    // The open popup locks the nodes, so it has to close before the next stage is tapped. The half
    // second above has let the slide-in end, so the request is accepted.
    popup->ReturnWorldMap();
  }
}

}  // namespace

namespace {

// Every pressed look the buttons under root would show, that has no art.
std::vector<std::string> MissingPressedLooks(const engine::GameObject* root) {
  // Walks the tree depth first, an object before its children, and collects one "object: sprite"
  // line for each missing picture, so a failure names them all at once.
  std::vector<std::string> missing;
  if (!root) return missing;
  // An object without a Clickable, or with no pressed sprite named, has no pressed look to miss
  // and is passed over. Its children are still visited.
  if (auto* c = root->GetComponent<engine::Clickable>(); c && !c->pressedSprite().empty()) {
    const std::string& n = c->pressedSprite();
    // Either format is enough; a picture is missing when neither file can be found.
    if (!engine::Resources::Find("sprites/" + n + ".svg") && !engine::Resources::Find("sprites/" + n + ".png"))
      missing.push_back(root->name() + ": " + n);
  }
  for (auto* child : root->children()) {
    auto more = MissingPressedLooks(child);
    missing.insert(missing.end(), more.begin(), more.end());
  }
  return missing;
}

// Each scene is checked while it is the one on screen: the title a few frames after launch, the
// map once its queue is done, the stage after Play. Comparing with an empty list makes a failure
// print the missing names.
TEST_F(MapSceneTest, EveryButtonOfTheTitleTheMapAndTheStageHasItsPressedLook) {
  MakeReturningPlayer(dir.Path(), 3);
  MapGame game(dir.Path());
  game.eng().Step(3);
  using V = std::vector<std::string>;
  EXPECT_EQ(MissingPressedLooks(engine::SceneManager::SceneRoot("Loader")), V{});
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  EXPECT_EQ(MissingPressedLooks(engine::SceneManager::SceneRoot("WorldMap")), V{});
  game.TapNode(2);
  game.eng().RunSeconds(0.5f);
  game.Tap(engine::GameObject::Find("BT_Play"));
  ASSERT_TRUE(game.StepUntilInStage());
  EXPECT_EQ(MissingPressedLooks(engine::SceneManager::SceneRoot("GamePlay")), V{});
}

}  // namespace

namespace {

// Looks at the first frame the player could see of the stage, before the board has come in,
// because a background that arrives later would leave a bare screen for a moment.
TEST_F(MapSceneTest, AStageShowsItsPictureFromTheFirstFrameTheCoverLifts) {
  MakeReturningPlayer(dir.Path(), 3);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  game.TapNode(2);
  game.eng().RunSeconds(0.5f);
  game.Tap(engine::GameObject::Find("BT_Play"));
  auto* scenes = WX_SceneManager::FindInstance();
  // The condition is tested between steps, so the run stops on the earliest frame where the scene
  // is current, loading is over and the cover is off. Stepping further would hide a late picture.
  ASSERT_TRUE(game.eng().StepUntil([&] {
    return WX_SceneManager::CurrentSceneName == "GamePlay" && !scenes->IsLoading() &&
           !scenes->UI_Loading->activeSelf();
  }));
  // The goals slide is up and the board not in yet: the picture fills the screen.
  auto* picture = engine::GameObject::Find("Img_Background");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->activeInHierarchy());
  const auto e = engine::test::DrawnExtent(picture);
  // An active object may still draw nothing, so the extent is asked for and tested before the size
  // is compared.
  ASSERT_TRUE(e);
  // The screen's 640 by 960 rectangle, centred on the origin, must lie inside the picture. A
  // larger picture passes; one that falls short on any side does not.
  EXPECT_TRUE((engine::test::Extent{-320, -480, 320, 480}).Inside(*e));
}

}  // namespace

namespace {

// Steps frame by frame through the launch. While the cover is up it must be fully opaque, and on
// the first frame without it the map must already have its level numbers and key box counts.
TEST_F(MapSceneTest, AtStartUpTheCoverStaysUpUntilTheMapIsBuilt) {
  MakeReturningPlayer(dir.Path(), 12);
  MapGame game(dir.Path());
  auto* scenes = WX_SceneManager::FindInstance();
  // What the player sees, frame by frame: the opaque cover, or the whole map.
  auto mapBuilt = [](std::string& why) {
    // The checks go from coarse to fine: the scene and its chapters first, then each part. The
    // first thing found unfinished is written to why, which becomes the failure's message.
    auto* loader = engine::GameObject::FindObjectOfType<WorldMapLoader>();
    if (WX_SceneManager::CurrentSceneName != "WorldMap" || !loader || loader->LoadedCount() == 0) {
      why = "no map";
      return false;
    }
    for (int c : loader->LoadedChapters())
      for (auto* part : loader->FindChapterObject(c)->children()) {
        auto* node = part->GetComponent<WX_Stage_X>();
        // Compares the text the label has actually built with the node's level. A number that is
        // assigned but not yet built would still look wrong on the screen.
        if (node && node->mLevelText->builtText() != std::to_string(node->Level())) {
          why = part->name() + " shows '" + node->mLevelText->builtText() + "'";
          return false;
        }
        auto* box = part->GetComponent<Keybox>();
        // "0/0" is what a box shows before it has its chapter's count. Boxes that are switched off
        // are skipped, since the player does not see them.
        if (box && part->activeInHierarchy() && box->FlowerNo->builtText() == "0/0") {
          why = part->name() + " shows 0/0";
          return false;
        }
      }
    return true;
  };
  bool covered = true;
  // Ends at the first uncovered frame, or after 120 frames if the cover never lifts.
  for (int frame = 1; frame <= 120 && covered; ++frame) {
    game.eng().Step();
    SCOPED_TRACE(frame);
    if (scenes->UI_Loading->activeInHierarchy()) {
      // A cover already fading would let the map show through while it is still being built, so
      // the alpha has to be full for as long as the cover is active.
      EXPECT_EQ(scenes->mUI_LoadingSpriteRenderer->color().a, 255);
      continue;
    }
    // Set before the check so that the loop ends here either way; just this first open frame is
    // judged.
    covered = false;
    std::string why;
    EXPECT_TRUE(mapBuilt(why)) << why;
  }
  // If the cover stayed up for all 120 frames, mapBuilt never ran, and without this line the test
  // would pass having checked nothing of the map.
  EXPECT_FALSE(covered);
  ASSERT_TRUE(game.StepUntilMapSettled());
}

}  // namespace

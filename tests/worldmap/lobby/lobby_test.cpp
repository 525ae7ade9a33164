// The list lobby in the whole game (--scene Lobby): the grid's cells over the
// player's level and stars, the stage panel and its Play through the game
// start, the result check on the way back, the lobby boosts joined to the
// stage, the lobby's own shop when coins run short, its sound switches and
// the jewel packs' prices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "clearing/boosts/BoostManager.h"
#include "clearing/boosts/ButtonBoostItem.h"
#include "clearing/boosts/Popup_BoostItem.h"
#include "economy/lobby/LobbyButtons.h"
#include "economy/lobby/Popup_NewDailyBonus.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/SceneManager.h"
#include "platform/services/AdStandIn.h"
#include "platform/sound/Sound.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "stage/StageScene.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameStartManager.h"
#include "stage/slides/SlideContinue.h"
#include "worldmap/LobbyGame.h"
#include "worldmap/lobby/LobbyManager.h"
#include "worldmap/lobby/LobbyPanels.h"
#include "worldmap/lobby/MapDataManager.h"
#include "worldmap/lobby/MapScrollerController.h"
#include "worldmap/lobby/UIManager.h"
#include "worldmap/lobby/WX_LobbyScene.h"

namespace {

using D = WX_GamePlayDatas;
using engine::AdStandIn;
using lobby_test::Cell;
using lobby_test::LobbyGame;
using lobby_test::MakePlayer;
using lobby_test::Shown;
using lobby_test::UI;

// Each row is handed to LobbyCellLook::Of and the whole result is compared at once, so a change to
// icon, lock or stars shows up in the same check. The look's three values are the icon, the lock
// and the star count, in that order.
TEST(LobbyCellLook, ACellShowsItsMissionItsStarsOrALock) {
  struct Row {
    std::optional<int> mission;
    bool playable;
    int stored;
    LobbyCellLook look;
  };
  // Example: mission 3, playable, 2 stored gives icon 3, no lock, two stars, while mission 3, not
  // playable, 3 stored gives icon 0, a lock and no stars. Being unplayable overrides both other
  // inputs; an empty icon is a different result from the grey icon 0.
  const std::vector<Row> rows = {
      {1, true, 0, {1, false, 0}},   {1, true, 3, {1, false, 3}},   {3, true, 2, {3, false, 2}},
      {5, true, 1, {5, false, 1}},   {9, true, 2, {9, false, 2}},
      {7, true, 2, {std::nullopt, false, 2}},   // a mission without an icon
      {std::nullopt, true, 0, {std::nullopt, false, 0}},  // a code that is no number
      {1, true, 4, {1, false, 0}},   // a stored count out of range shows none
      {7, false, 0, {0, true, 0}},   // not yet: grey and locked
      {3, false, 3, {0, true, 0}},   // stars of another progress stay hidden
  };
  for (const Row& r : rows) {
    // An absent mission is printed as -1, a value no row uses, so a failing row can be told apart
    // from the others.
    SCOPED_TRACE(testing::Message() << r.mission.value_or(-1) << " " << r.playable << " " << r.stored);
    EXPECT_EQ(LobbyCellLook::Of(r.mission, r.playable, r.stored), r.look);
  }
}

// The record tree and the level lookup are both static state, hence the resets at both ends: the
// test must not see records of an earlier one, nor leave its made-up tree to a later one.
TEST(LevelDataManager, FindsARecordByItsLevelNumberTheFirstOfANumberWinning) {
  GamePlayDatasLink::Reset();
  LevelDataManager::Reset();
  WOBBLIX tree;
  // Both the info block and its list are optional and start out empty; they have to be created
  // before the loop below may append to them.
  tree.GAMEINFO.emplace().GAMEs.emplace();
  // The name is taken from the list's size before the append, so the records become 2/n0, x/n1,
  // 2/n2 and 1/n3. The duplicate 2 and the code that is no number are there on purpose.
  for (const char* level : {"2", "x", "2", "1"}) {
    WX_GAME game;
    game.game_level = level;
    game.name = std::string("n") + std::to_string(tree.GAMEINFO->GAMEs->size());
    tree.GAMEINFO->GAMEs->push_back(game);
  }
  GamePlayDatasLink::SetTree(tree);
  ASSERT_NE(LevelDataManager::GetLevelData(2), nullptr);
  // n0 rather than n2 shows that the earlier of two equal numbers wins. n3 for level 1 shows that
  // the lookup goes by the level's number, not by its place in the list, and gets past the record
  // whose level is "x".
  EXPECT_EQ(LevelDataManager::GetLevelData(2)->name, "n0");
  EXPECT_EQ(LevelDataManager::GetLevelData(1)->name, "n3");
  // The list has four records, so a lookup by position would find something here; by number there
  // is none, and the answer is null.
  EXPECT_EQ(LevelDataManager::GetLevelData(3), nullptr);
  LevelDataManager::Reset();
  GamePlayDatasLink::Reset();
}

// The result panel's button closes it and opens the stage panel of the stage.
// The ball a result panel's level number sits in.
std::string BallOf(const engine::ui::Text* level) {
  // Relies on the layout of the panels: the text's direct parent must carry the Image. Nothing is
  // checked for null, so moving the text in the hierarchy breaks the callers here and not in an
  // expectation.
  return level->gameObject()->parent()->GetComponent<engine::ui::Image>()->spriteName();
}

// Shared by the won and the lost stage, which differ in the stage they go on to. An ASSERT in here
// ends the helper and not the calling test, which is why the callers use it as their last step.
void ExpectGoesOnTo(LobbyGame& game, engine::GameObject* panel, engine::ui::Button* button, int stage) {
  game.Tap(button->gameObject());
  // Time for the result panel to close and the stage panel to open; right after the tap neither
  // state is settled.
  game.eng().RunSeconds(0.3f);
  EXPECT_FALSE(panel->activeSelf());
  ASSERT_TRUE(Shown(UI()->_rankAndStage->gameObject()));
  EXPECT_EQ(UI()->_rankAndStage->_textLevel->text(), "LEVEL " + std::to_string(stage));
}

// The stage panel of stage 1, then the purchase popup of one of its boosts.
Popup_BoostItem* OpenBoostPopup(LobbyGame& game, int boost) {
  // One index serves both lists, so buttons and popups must stay in the same order. The tests
  // below tie 0 to MagicJubbet, 1 to Moves5 and 2 to Multiplier.
  auto& boosts = WX_LobbyScene::Loaded()->boosts;
  UI()->SelectLevel(1);
  game.eng().RunSeconds(0.3f);
  game.Tap(boosts.buttons[boost]->gameObject());
  game.eng().RunSeconds(0.3f);
  return boosts.popups[boost];
}

// Gives each test a data folder of its own. A LobbyGame is a local of the test body, so it is gone
// before the folder is, and a second one made in the same test starts from what the first one
// saved.
class LobbyTest : public ::testing::Test {
 protected:
  // The clock's state is shared by the whole process. Putting it back in the destructor also
  // covers a test that an ASSERT has ended early.
  ~LobbyTest() override { WX_DateTime::Reset(); }
  TempDataDir dir;
};

TEST_F(LobbyTest, TheGridOpensOnTheRowOfTheHighestLevelAndOffersEveryStage) {
  // The player stands at level 50; the pairs are level and stars. They are out of order, and 48
  // has a record with no stars, which must look the same as 50, which has no record.
  MakePlayer(dir.Path(), 50, {{48, 0}, {49, 2}, {47, 3}});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  auto* grid = WX_LobbyScene::Loaded()->grid.get();
  auto& list = *grid->scroller.get();
  const int stages = MapDataManager::Instance()->MaxLevel();
  // Four levels share a row and a partly filled last row still counts, hence the rounding up: 9
  // stages would give (9 + 3) / 4 = 3 rows.
  EXPECT_EQ(list.NumberOfCells(), (stages + 3) / 4);
  // Row 12 (levels 49 to 52) starts at the middle of the view.
  EXPECT_NEAR(list.position(), list.CellStart(12) - list.spacing() / 2 - list.ViewLength() / 2, 0.5f);

  struct Row {
    int level;
    int icon;  // the mission's ball; 0 grey
    bool locked;
    int stars;
  };
  // The expected icon is read from the map data, so the rows below follow a change of the stages.
  // It still has to be one of the four missions with an icon, or the icon check fails.
  auto mission = [](int level) { return std::stoi(*MapDataManager::Instance()->GetMapData(level)->mission); };
  // The levels lie on both sides of the player's 50: 50 itself is open without stars, 51 is the
  // first locked one. They fill the rows 11 and 12, which the opening position has to bring into
  // view.
  for (const Row& r : std::vector<Row>{{47, mission(47), false, 3},
                                       {48, mission(48), false, 0},
                                       {49, mission(49), false, 2},
                                       {50, mission(50), false, 0},
                                       {51, 0, true, 0}}) {
    SCOPED_TRACE(r.level);
    MapRowCellView* cell = Cell(r.level);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLevel->text(), std::to_string(r.level));
    // Gathers whatever balls are enabled instead of looking at the expected one, so two balls
    // drawn over each other, or none at all, fail as well.
    std::vector<int> icons;
    const std::pair<int, engine::ComponentRef<engine::ui::Image>*> all[] = {
        {0, &cell->img_type_grey},    {1, &cell->img_type_score},     {3, &cell->img_type_collect},
        {5, &cell->img_type_bringdown}, {9, &cell->img_type_chocolate}};
    for (auto [type, image] : all)
      if (image->get()->enabled()) icons.push_back(type);
    EXPECT_EQ(icons, std::vector<int>{r.icon});
    EXPECT_EQ(cell->imgLock->activeSelf(), r.locked);
    // The star objects are pictures of a whole count and not single stars: with 3 stars only index
    // 2 is active, with 0 none is.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(cell->arrGoStar[n - 1]->activeSelf(), n == r.stars) << n;
  }

  // The last stage has its cell too.
  grid->JumpToDataLevel(stages);
  // The jump moves the list; the frames after it let the cell of the last stage come into being
  // before it is looked up.
  game.eng().Step(2);
  ASSERT_NE(Cell(stages), nullptr);
  EXPECT_TRUE(Cell(stages)->continer->activeSelf());
  // Compares addresses: the map data hands out the tree's own record, not a copy. Stage numbers
  // run from 1 to the maximum, and one step outside at either end gives null.
  EXPECT_EQ(MapDataManager::Instance()->GetMapData(stages), &GamePlayDatasLink::Tree()->GAMEINFO->GAMEs->back());
  EXPECT_EQ(MapDataManager::Instance()->GetMapData(stages + 1), nullptr);
  EXPECT_EQ(MapDataManager::Instance()->GetMapData(0), nullptr);
}

TEST_F(LobbyTest, ACellOpensTheStagePanelOnlyForALevelThePlayerHasReached) {
  MakePlayer(dir.Path(), 5, {{3, 2}});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  UIManager* ui = UI();
  RankAndStage* panel = ui->_rankAndStage.get();
  // Level 7 lies beyond the player's 5, so this tap has to leave the panel closed; level 3 then
  // shows that the same kind of tap does open it.
  game.Tap(Cell(7)->btnPlay->gameObject());
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  game.Tap(Cell(3)->btnPlay->gameObject());
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->_textLevel->text(), "LEVEL 3");
  auto& stars = panel->_stageStar->arrStar;
  // Two stars are stored for level 3, and the picture for a count of n sits at index n - 1.
  EXPECT_TRUE(stars[1]->enabled());
  EXPECT_FALSE(stars[2]->enabled());
  // A score stage has its score line only; a candy stage adds the candies.
  auto lines = panel->_missionCondition->Items();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0]->_imgStar->enabled());
  EXPECT_EQ(lines[0]->_textCount->text(), "x 1");
  // Called directly, this goes past the check a cell makes: the panel opens for stage 16 though
  // the player is at 5. That gives a candy stage to look at, and further down a panel whose Play
  // must refuse by itself.
  ui->SelectLevel(16);  // five candies
  // The lines belong to the stage now shown, so they are fetched anew; the earlier list described
  // stage 3.
  lines = panel->_missionCondition->Items();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[1]->_imgCandy->enabled());
  EXPECT_FALSE(lines[1]->_imgStar->enabled());
  // The candy count is padded to two digits, unlike the score line's "x 1".
  EXPECT_EQ(lines[1]->_textCount->text(), "x 05");
  // Before the stage is played a line is neither met nor missed, so it carries no mark.
  EXPECT_FALSE(lines[1]->_imgSuccess->enabled() || lines[1]->_imgFailed->enabled());
  // Beyond the player's level Play does nothing.
  game.eng().RunSeconds(0.3f);
  game.Tap(panel->_buttonPlay->gameObject());
  EXPECT_EQ(WX_SceneManager::CurrentSceneName, "Lobby");
}

TEST_F(LobbyTest, PlaySpendsALifeEntersTheStageAndNeverTakesTheLevelBack) {
  MakePlayer(dir.Path(), 12, {});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  struct Row {
    int stage;
    int chapter;
  };
  // Stages 10 and 11 sit on the two sides of a chapter's edge: 10 still counts to chapter 1, 11 is
  // the first of chapter 2.
  for (const Row& r : std::vector<Row>{{3, 1}, {10, 1}, {11, 2}, {12, 2}}) {
    SCOPED_TRACE(r.stage);
    // Read anew on each turn, because each Play takes a heart and quitting is not expected to give
    // it back.
    const int hearts = WX_PreferenceManager::GetHeartCount();
    ASSERT_TRUE(game.Play(r.stage));
    EXPECT_EQ(D::GameStageNum, r.stage);
    EXPECT_EQ(D::Session_Key, "100");
    EXPECT_EQ(WX_GameStartManager::LastPalyedChapter, r.chapter);
    EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), hearts - 1);
    // Entering stage 3 with a player at 12 must not write 3 as the player's level, or the stages
    // after it would be locked again.
    EXPECT_EQ(UserDataManager::Instance().GameLevel(), 12);
    EXPECT_EQ(UserDataManager::Instance().MaxGameLevel(), 12);
    // Leaves without winning or losing, so the result check on the way back has nothing to show.
    // The lobby must be up again before the next Play.
    game.QuitCurrentStage();
    ASSERT_TRUE(game.StepUntilLobby());
    // Quit from the settings: no panel.
    EXPECT_FALSE(Shown(UI()->_rankAndStage->gameObject()));
    EXPECT_FALSE(Shown(UI()->_failedLevel.get()));
  }
  // One past the player's level: the stage must not start, though 12 just did.
  EXPECT_FALSE(game.Play(13));
}

TEST_F(LobbyTest, TheLastStageCanBePlayed) {
  // Given level 0, MakePlayer returns the number that the test takes as the last stage. The cell
  // must then be unlocked, so the player has reached it, whatever the number of stages is.
  const int last = MakePlayer(dir.Path(), 0, {});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  ASSERT_NE(Cell(last), nullptr);
  EXPECT_FALSE(Cell(last)->imgLock->activeSelf());
  ASSERT_TRUE(game.Play(last));
  EXPECT_EQ(D::GameStageNum, last);
}

TEST_F(LobbyTest, TheResultCheckOpensThePanelOfTheResultCodeOnce) {
  MakePlayer(dir.Path(), 20, {{16, 1}});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  UIManager* ui = UI();
  // The result is written by hand and the check is called directly, so codes can be tried without
  // playing a stage for each one.
  auto* manager = engine::GameObject::FindObjectOfType<LobbyManager>();
  engine::GameObject* stagePanel = ui->_rankAndStage->gameObject();
  struct Row {
    int code;
    engine::GameObject* shown;
    const char* reason;
  };
  // Won opens the success panel, 3 the stage panel, and the negative codes the same failed panel,
  // each with its own reason. 0 and 2 open nothing, so an unlisted code must not fall through to a
  // panel.
  const std::vector<Row> rows = {{1, ui->_successLevel.get(), nullptr},
                                 {3, stagePanel, nullptr},
                                 {-1, ui->_failedLevel.get(), "You ran out of moves"},
                                 {-2, ui->_failedLevel.get(), "No more jubbets to match"},
                                 {-3, ui->_failedLevel.get(), "You did not remove\nthe bomb in time!"},
                                 {0, nullptr, nullptr},
                                 {2, nullptr, nullptr}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    // All of these are written again for each row, since the previous row's check has used up its
    // result. Without that, later rows would show nothing.
    WX_SceneManager::BeforeSceneName = "GamePlay";
    D::IsGamePlay = true;
    D::GameStageNum = 16;
    D::Is_Success_GamePlay = r.code;
    manager->CheckResult();
    game.eng().RunSeconds(0.3f);
    // Looks at all three panels every time: the right one has to be up and the other two down. For
    // a null entry all three must be down.
    for (engine::GameObject* panel : {stagePanel, ui->_successLevel.get(), ui->_failedLevel.get()})
      EXPECT_EQ(Shown(panel), panel == r.shown) << panel->name();
    if (r.reason) {
      EXPECT_EQ(ui->_failedLevel->GetComponent<LevelFailed>()->_textDesc->text(), r.reason);
    }
    if (r.shown == stagePanel) {
      EXPECT_EQ(ui->_rankAndStage->_textLevel->text(), "LEVEL 16");
    }
    // Once: the same result is not shown again.
    if (r.shown) r.shown->SetActive(false);
    // The panel was hidden by hand just before, so if this second check still found a result it
    // would come up again and be noticed.
    manager->CheckResult();
    game.eng().Step(2);
    if (r.shown) {
      EXPECT_FALSE(Shown(r.shown));
    }
  }
  // Not back from a stage: nothing.
  WX_SceneManager::BeforeSceneName = "Loader";
  // The same winning result as in the first row; only the scene before differs, so it is that name
  // which keeps the panel shut.
  D::IsGamePlay = true;
  D::Is_Success_GamePlay = 1;
  manager->CheckResult();
  game.eng().Step(2);
  EXPECT_FALSE(Shown(ui->_successLevel.get()));
}

TEST_F(LobbyTest, TheFailedPanelMarksEachMissionLineMetOrMissed) {
  MakePlayer(dir.Path(), 20, {});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  auto* manager = engine::GameObject::FindObjectOfType<LobbyManager>();
  auto* failed = UI()->_failedLevel->GetComponent<LevelFailed>();
  struct Row {
    int score, candies;
    bool scoreMet, candiesMet;
  };
  // In these two values 1 stands for met and 2 for missed. The first row, 1 and 2, marks the score
  // line as a success and the candy line as failed.
  for (const Row& r : std::vector<Row>{{1, 2, true, false}, {2, 2, false, false}, {1, 1, true, true}}) {
    SCOPED_TRACE(testing::Message() << r.score << " " << r.candies);
    WX_SceneManager::BeforeSceneName = "GamePlay";
    D::IsGamePlay = true;
    D::GameStageNum = 16;
    // The overall code stays a loss in each row, even where both lines are met: the panel is
    // chosen by this code and the marks by the two values below.
    D::Is_Success_GamePlay = -1;
    D::Is_Success_ClearTypeSCORE = r.score;
    D::Is_Success_ClearTypeTGTBRK = r.candies;
    // Closed first so that the check opens it anew with this row's marks; left open from the turn
    // before, it could still show the old ones.
    UI()->_failedLevel->SetActive(false);
    manager->CheckResult();
    game.eng().RunSeconds(0.3f);
    // The result panels carry the bare number, where the stage panel writes "LEVEL 16".
    EXPECT_EQ(failed->_textLevel->text(), "16");
    EXPECT_EQ(BallOf(failed->_textLevel.get()), "levelball_collect") << "a candy stage's ball";
    auto lines = failed->_missionCondition->Items();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->_imgSuccess->enabled(), r.scoreMet);
    EXPECT_EQ(lines[0]->_imgFailed->enabled(), !r.scoreMet);
    EXPECT_EQ(lines[1]->_imgSuccess->enabled(), r.candiesMet);
    EXPECT_EQ(lines[1]->_imgFailed->enabled(), !r.candiesMet);
  }
}

TEST_F(LobbyTest, AStageWithABoostFromTheLobbyComesBackToItsSuccessPanel) {
  MakePlayer(dir.Path(), 3, {{3, 1}});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  // Enough for one boost: 5000 less the price of 3000 leaves the 2000 expected below.
  UserDataManager::Instance().SetCoin(5000);
  game.Tap(Cell(3)->btnPlay->gameObject());
  game.eng().RunSeconds(0.3f);
  // The +5 moves boost from the stage panel, for coins.
  auto& boosts = WX_LobbyScene::Loaded()->boosts;
  game.Tap(boosts.buttons[1]->gameObject());
  game.eng().RunSeconds(0.3f);
  engine::GameObject* boostPopup = boosts.popups[1]->gameObject();
  // Asserted before the tap, since a button in a closed popup could not take it and the checks on
  // the coins would then mislead.
  ASSERT_TRUE(boostPopup->activeSelf());
  game.Tap(boosts.popups[1]->_btnCoin->gameObject());
  EXPECT_TRUE(BoostManager::Instance().GetState(eBoost::Moves5));
  EXPECT_EQ(UserDataManager::Instance().Coin(), 2000);
  game.eng().RunSeconds(0.3f);
  EXPECT_FALSE(boostPopup->activeSelf());

  game.Tap(UI()->_rankAndStage->_buttonPlay->gameObject());
  ASSERT_TRUE(game.StepUntilInStage());
  // The move counter is read only once the board is ready, as the boost has to be counted in by
  // then.
  game.WaitForBoard();
  auto* play = engine::GameObject::FindObjectOfType<WX_GamePlay>();
  // The base comes from the stage's own data, so the check holds for whatever number of moves
  // stage 3 has, plus the five bought.
  const int moves = std::stoi(*MapDataManager::Instance()->GetMapData(3)->moves);
  EXPECT_EQ(play->mWX_GameMoveManager->GetCurrentMoves(), moves + 5);

  // Wins with two stars where one was stored, so the better result has to replace the old one in
  // the panel and in the grid.
  game.WinCurrentStage(2);
  ASSERT_TRUE(game.StepUntilLobby());
  EXPECT_FALSE(BoostManager::Instance().GetState(eBoost::Moves5));  // bought for one stage
  auto* success = UI()->_successLevel->GetComponent<LevelSuccess>();
  ASSERT_TRUE(Shown(success->gameObject()));
  EXPECT_EQ(success->_textLevel->text(), "3");
  EXPECT_EQ(BallOf(success->_textLevel.get()), "levelball_score");
  // The panel's figures are compared with the static results of the stage, which carry them over
  // the change of scene, in the form with thousands separated.
  EXPECT_EQ(success->_textScore->text(), WX_Utils::AddComma(D::LastGameScore));
  EXPECT_EQ(success->_textCoin->text(), WX_Utils::AddComma(D::RewardCoins));
  EXPECT_TRUE(success->_stageStar->arrStar[1]->enabled());
  EXPECT_FALSE(success->_stageStar->arrStar[2]->enabled());
  EXPECT_TRUE(Cell(3)->arrGoStar[1]->activeSelf());  // the grid shows the new stars
  EXPECT_FALSE(Cell(4)->imgLock->activeSelf());       // and the next level open

  // After a win the button leads to the following stage, 4, which this very win has opened.
  ExpectGoesOnTo(game, success->gameObject(), success->_buttonOK.get(), 4);
}

TEST_F(LobbyTest, ALostStageComesBackToTheFailedPanelWhoseButtonOffersItAgain) {
  MakePlayer(dir.Path(), 3, {});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  ASSERT_TRUE(game.Play(3));
  game.LoseCurrentStage();
  ASSERT_TRUE(game.StepUntilLobby());
  auto* failed = UI()->_failedLevel->GetComponent<LevelFailed>();
  ASSERT_TRUE(Shown(failed->gameObject()));
  EXPECT_EQ(failed->_textDesc->text(), "You ran out of moves");
  // After a loss the button leads back to the same stage, 3, and not to the next.
  ExpectGoesOnTo(game, failed->gameObject(), failed->_buttonPlay.get(), 3);
}

TEST_F(LobbyTest, ABoostShortOfCoinsOpensTheLobbysOwnCoinShop) {
  MakePlayer(dir.Path(), 3, {});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  // Far below the price, so the purchase has to be refused as a whole: no boost, and the coins
  // untouched rather than taken down to zero.
  UserDataManager::Instance().SetCoin(100);
  game.Tap(OpenBoostPopup(game, 0)->_btnCoin->gameObject());
  EXPECT_FALSE(BoostManager::Instance().GetState(eBoost::MagicJubbet));
  EXPECT_EQ(UserDataManager::Instance().Coin(), 100);
  game.eng().RunSeconds(0.3f);
  EXPECT_TRUE(Shown(UI()->_buyCoins.get()));
  EXPECT_EQ(engine::GameObject::Find("Popup_BuyCoins")->FindChild("Switch")->activeSelf(), false);
}

TEST_F(LobbyTest, TheDailyBonusIsOfferedOnEntryOnceADay) {
  MakePlayer(dir.Path(), 3, {}, 1);  // taken yesterday
  {
    // The block ends the first game before the second starts on the same folder, so what the
    // second one knows of the bonus can only come from saved data.
    LobbyGame game(dir.Path());
    ASSERT_TRUE(game.StepUntilLobby());
    // Kept and used again after the stage below, so the test relies on the lobby's objects living
    // on while a stage is played.
    auto* bonus = WX_LobbyScene::Loaded()->dailyBonus.get();
    ASSERT_TRUE(Shown(bonus->gameObject()));
    EXPECT_TRUE(bonus->goEnableAds->activeSelf());
    EXPECT_FALSE(bonus->goDisableAds->activeSelf());
    const int coins = UserDataManager::Instance().Coin();
    game.Tap(bonus->gameObject()->FindChild("BT_Collect"));
    EXPECT_EQ(UserDataManager::Instance().Coin(), coins + 2000);
    // Back from a stage the same day: not again.
    ASSERT_TRUE(game.Play(1));
    game.QuitCurrentStage();
    ASSERT_TRUE(game.StepUntilLobby());
    EXPECT_FALSE(bonus->gameObject()->activeSelf());
  }
  {
    LobbyGame game(dir.Path());  // a restart the same day
    ASSERT_TRUE(game.StepUntilLobby());
    EXPECT_FALSE(WX_LobbyScene::Loaded()->dailyBonus->gameObject()->activeSelf());
  }
}

TEST_F(LobbyTest, ADailyBonusClosedUncollectedIsOfferedAgainOnTheNextEntry) {
  // With no day of an earlier bonus at all, the bonus is on offer right away, as it is for one
  // taken yesterday.
  MakePlayer(dir.Path(), 3, {}, std::nullopt);
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  auto* bonus = WX_LobbyScene::Loaded()->dailyBonus.get();
  ASSERT_TRUE(Shown(bonus->gameObject()));
  const int coins = UserDataManager::Instance().Coin();
  game.Tap(bonus->gameObject()->FindChild("BT_Close"));
  game.eng().RunSeconds(0.3f);
  EXPECT_FALSE(bonus->gameObject()->activeSelf());
  // Closing pays nothing and must not count as taking the bonus, or it would be missing after the
  // stage below.
  EXPECT_EQ(UserDataManager::Instance().Coin(), coins);
  ASSERT_TRUE(game.Play(1));
  game.QuitCurrentStage();
  ASSERT_TRUE(game.StepUntilLobby());
  EXPECT_TRUE(Shown(bonus->gameObject()));
}

TEST_F(LobbyTest, TheBoostsAndTheBonusVideosAreTheAdManagersAndRewardOnlyOnceWatched) {
  MakePlayer(dir.Path(), 3, {}, std::nullopt);
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  // Plays a reward video through: waits until no time is left, at most 600 steps, goes one frame
  // further and closes it. The ASSERT ends this lambda only, so the checks after each call have to
  // catch a video that never started.
  auto watchToTheEnd = [&game] {
    ASSERT_EQ(AdStandIn::Showing(), AdStandIn::Kind::Reward);
    game.eng().StepUntil([] { return AdStandIn::SecondsLeft() <= 0; }, 60 * 10);
    game.eng().Step();
    AdStandIn::Close();
    game.eng().Step(2);  // the reward comes the frame after the close
  };
  // The daily bonus: twice the coins once the video has been watched.
  auto* bonus = WX_LobbyScene::Loaded()->dailyBonus.get();
  ASSERT_TRUE(Shown(bonus->gameObject()));
  const int coins = UserDataManager::Instance().Coin();
  game.Tap(bonus->gameObject()->FindChild("BT_Double"));
  // The tap starts the video and must not pay yet; the coins come after the close. Collecting is
  // worth 2000, so the doubled bonus is 4000.
  EXPECT_EQ(UserDataManager::Instance().Coin(), coins);
  watchToTheEnd();
  EXPECT_EQ(UserDataManager::Instance().Coin(), coins + 4000);
  game.eng().RunSeconds(0.3f);
  EXPECT_FALSE(bonus->gameObject()->activeSelf());

  // A boost: bought by the video, for no coins.
  game.eng().RunSeconds(11);  // the next video loads 10 s after a close
  game.Tap(OpenBoostPopup(game, 2)->_btnAds->gameObject());
  // Likewise for the boost: it is not switched on while the video still runs, and the unchanged
  // coins at the end show that the video was the whole price.
  EXPECT_FALSE(BoostManager::Instance().GetState(eBoost::Multiplier));
  watchToTheEnd();
  EXPECT_TRUE(BoostManager::Instance().GetState(eBoost::Multiplier));
  EXPECT_EQ(UserDataManager::Instance().Coin(), coins + 4000);
}

}  // namespace

namespace {

// The lobby's screens rendered headless into the build folder
// ("lobby_shots"), for a look by eye; every sprite they draw must exist.
TEST(LobbyScreens, TheGridThePanelsAndThePopupsRenderWithAllTheirArt) {
  TempDataDir dir;
  MakePlayer(dir.Path(), 6, {{1, 3}, {2, 1}, {3, 2}, {5, 1}}, 1);
  LobbyGame game(dir.Path());
  // Set before the lobby is reached, so that its screens are drawn from the first one on. The log
  // capture starts at the same point, to catch messages about missing sprites while the scene
  // loads.
  engine::Engine::SetRenderer(engine::BackendRenderer::Create({}));
  engine::test::LogCapture log;
  ASSERT_TRUE(game.StepUntilLobby());
  const std::filesystem::path out = std::filesystem::current_path() / "lobby_shots";
  std::filesystem::create_directories(out);
  // Lets movements come to rest, then marks the screen dirty so that the next step draws a full
  // frame even if nothing has changed. The size limit catches pictures that are nearly blank, as
  // those compress to much less.
  auto shot = [&](const std::string& name) {
    game.eng().RunSeconds(0.4f);
    engine::Engine::MarkDirty();
    game.eng().Step();
    const auto file = out / (name + ".png");
    ASSERT_TRUE(engine::Engine::SaveScreenshot(file)) << name;
    EXPECT_GT(std::filesystem::file_size(file), 20000u) << name;
  };
  auto* lobby = WX_LobbyScene::Loaded();
  // A popup's title ribbon lies over the grid's, never below it with the
  // grid's showing above.
  auto coversTitle = [&](engine::GameObject* popup, const char* name) {
    const auto* grid = lobby->gameObject()->FindChild("Ribbon");
    const auto* own = popup->FindChild("Content")->FindChild("Ribbon");
    ASSERT_TRUE(grid && own) << name;
    // Y grows upwards here: the popup's ribbon may lie higher than the grid's, or at most 10 units
    // lower.
    EXPECT_GE(own->position().y, grid->position().y - 10) << name;
  };
  shot("daily_bonus");
  coversTitle(lobby->dailyBonus->gameObject(), "daily bonus");
  game.Tap(lobby->dailyBonus->gameObject()->FindChild("BT_Collect"));
  shot("grid");
  game.Tap(Cell(3)->btnPlay->gameObject());
  shot("stage_panel");
  // Stage 16 is beyond this player's 6, which does not matter here as the panel is only looked at
  // and not played from.
  UI()->SelectLevel(16);
  shot("stage_panel_candies");
  UI()->CloseAllPopup();
  UI()->PopupBuyCoins();
  shot("coin_shop");
  coversTitle(UI()->_buyCoins.get(), "coin shop");
  // Closes this shop before the next one opens, so that a screenshot shows one shop and not two on
  // top of each other.
  BtnCloseTarget::CloseTarget(UI()->_buyCoins.get());
  UI()->PopupBuyJewels();
  shot("jewel_shop");
  coversTitle(UI()->_buyJewels.get(), "jewel shop");
  BtnCloseTarget::CloseTarget(UI()->_buyJewels.get());
  ASSERT_TRUE(game.Play(3));
  game.WinCurrentStage(2);
  ASSERT_TRUE(game.StepUntilLobby());
  shot("success_panel");
  game.Tap(UI()->_successLevel->GetComponent<LevelSuccess>()->_buttonOK->gameObject());
  // The button has just opened the stage panel of the next stage; it is cleared away so that Play
  // starts from the plain grid.
  UI()->CloseAllPopup();
  ASSERT_TRUE(game.Play(4));
  game.LoseCurrentStage();
  ASSERT_TRUE(game.StepUntilLobby());
  shot("failed_panel");
  // The same panel for a candy stage: its ball and its candy line.
  UI()->_failedLevel->SetActive(false);
  // The stage is changed while the panel is off, because the panel takes up its stage when it is
  // switched on. Changing it with the panel open would leave stage 4 in the picture.
  D::GameStageNum = 16;
  UI()->_failedLevel->SetActive(true);
  shot("failed_panel_candies");
  // Checked last, so one search of the log covers all the screens drawn above.
  EXPECT_FALSE(log.Contains("not found")) << "a sprite of the lobby is missing";
}

}  // namespace

namespace {

TEST_F(LobbyTest, TheGearOpensTheMusicAndSoundSwitchesAndTheBackKeyClosesThem) {
  MakePlayer(dir.Path(), 3, {});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  engine::GameObject* root = engine::SceneManager::SceneRoot(WX_LobbyScene::SceneName);
  engine::GameObject* popup = root->FindChild("Popup_LobbySettings");
  ASSERT_NE(popup, nullptr);
  game.Tap(root->FindChild("BT_Settings"));
  game.eng().RunSeconds(0.3f);
  ASSERT_TRUE(Shown(popup));
  auto toggle = [popup](const char* row) { return popup->FindChild("Content")->FindChild(row)->FindChild("Toggle"); };
  // Asks for both halves: On visible and Off hidden. A switch showing both pictures, or neither,
  // counts as not on.
  auto shows = [](engine::GameObject* t) { return t->FindChild("On")->activeSelf() && !t->FindChild("Off")->activeSelf(); };
  engine::GameObject* music = toggle("Row_Music");
  engine::GameObject* sound = toggle("Row_Sound");
  EXPECT_TRUE(shows(music));
  EXPECT_TRUE(shows(sound));

  game.Tap(music);
  // Three things have to change together: the saved preference, the volume of the sound category
  // and the picture of the switch. Music and effects have a category each.
  EXPECT_FALSE(WX_PreferenceManager::GetIsMusicSound());
  EXPECT_EQ(engine::Sound::CategoryVolume("BGMs"), 0.0f);
  EXPECT_FALSE(music->FindChild("On")->activeSelf());
  EXPECT_TRUE(music->FindChild("Off")->activeSelf());
  game.Tap(sound);
  EXPECT_FALSE(WX_PreferenceManager::GetIsEffectSound());
  EXPECT_EQ(engine::Sound::CategoryVolume("Effects"), 0.0f);
  game.Tap(music);
  EXPECT_TRUE(WX_PreferenceManager::GetIsMusicSound());
  EXPECT_EQ(engine::Sound::CategoryVolume("BGMs"), 1.0f);
  EXPECT_TRUE(shows(music));
  // A volume of 1 alone would not be enough: the lobby's track itself must be playing again after
  // the music was off.
  EXPECT_TRUE(engine::Sound::IsPlaying(WX_SoundManager::BGM_LOBBY)) << "the lobby's music comes back";

  game.eng().Key("Escape");
  game.eng().RunSeconds(0.4f);
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(LobbyTest, TheJewelPacksSayWhatTheStoreAsksForThem) {
  MakePlayer(dir.Path(), 3, {});
  LobbyGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilLobby());
  UI()->PopupBuyJewels();
  game.eng().RunSeconds(0.3f);
  std::vector<std::string> prices;
  // The rows are found by name, numbered from 1, and the prices gathered in that order, so two
  // packs with swapped prices fail too.
  for (int i = 1; i <= 4; ++i) {
    engine::GameObject* row = UI()->_buyJewels->FindChild("Content")->FindChild("JewelPack_" + std::to_string(i));
    engine::GameObject* label = row->FindChild("BT_Buy")->FindChild("Label");
    // The price must come from this component; a text typed into the label could show the same
    // digits without following the store.
    ASSERT_NE(label->GetComponent<TextPrice>(), nullptr);
    prices.push_back(label->GetComponent<engine::ui::Text>()->text());
  }
  EXPECT_EQ(prices, (std::vector<std::string>{"0.99", "1.99", "4.99", "9.99"}));
}

}  // namespace

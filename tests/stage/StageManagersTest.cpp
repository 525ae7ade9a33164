// The stage's managers one by one in the stage scene: the move counter and
// its purchase, the score and its gauges, the pre-stage boosts, the stage
// start from the map and the back key.
#include <gtest/gtest.h>

#include "app/prefs/UserDataManager.h"
#include "app/FakeAppNeighbours.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "stage/boosters/WX_StageBoosters.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/boosts/WX_PassiveItemManager.h"
#include "platform/stores/PlayerPrefs.h"
#include "stage/StageScene.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"
#include "economy/lives/LivesShop.h"
#include "economy/shops/WalletShops.h"
#include "stage/WX_GameStartManager.h"
#include "stage/WX_ScoreBox.h"
#include "stage/WX_StageLog.h"
#include "stage/slides/Slide_NoMoreMoves.h"
#include "stage/slides/WX_Popup_Setting_Ingame.h"
#include "stage/slides/WX_Slide_BuyExtraMoves.h"

namespace stage_test {
namespace {

using D = WX_GamePlayDatas;

// Drives the stage's managers through a real scene and checks counters, labels, gauges, boosts,
// shops and keys. SetUp gives a bottom row of seven equal pieces, 10 moves and star points at
// 1000, 1650 and 3000, and many expected numbers below follow from these. Enter applies the boosts
// chosen beforehand and resets score, moves and locks, so boost flags and changes to the stage
// record have to come before it. Jewels, lives, item counts, locks and the stage log are shared
// outside the scene, so a test sets the ones it depends on.
class StageManagersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StagePlan plan;
    plan.rows = StripedBoard("01 01 01 01 01 01 01");
    plan.moves = 10;
    plan.p1 = 1000;
    plan.p2 = 1650;
    plan.p3 = 3000;
    s.SetStages({plan});
  }
  StageScene s;
};

TEST_F(StageManagersTest, MovesStopAtZeroAndTheUnlimitedMarkShowsOnce) {
  ASSERT_TRUE(s.Enter(1));
  auto& m = s.Moves();
  m.ResetMoves(1);
  EXPECT_TRUE(m.UseMoves());
  // The first call takes the only move and the second is refused without going below zero.
  EXPECT_FALSE(m.UseMoves());
  EXPECT_EQ(m.CurrentMoves, 0);
  EXPECT_EQ(m.Label_Moves_Count->text(), "0");
  EXPECT_EQ(m.Label_Moves_Count_Land->text(), "0");

  m.isUnlimited = true;
  m.UnlimitedMark = "oo";
  m.ResetMoves(4);
  // The mark stands in for the number only at the reset. The later refreshes below show 4, even
  // though isUnlimited is still set.
  EXPECT_EQ(m.Label_Moves_Count->text(), "oo");
  m.Refresh_Label();  // the undo always shows the number
  EXPECT_EQ(m.Label_Moves_Count->text(), "4");
  m.SetMoveCurrentView();
  EXPECT_EQ(m.Label_Moves_Count->text(), "4");
  // The log adds up every reset instead of keeping the last one: 10 on entering, then 1, then 4.
  EXPECT_EQ(WX_StageLog::Get().total_move_m, 10 + 1 + 4);
}

TEST_F(StageManagersTest, FiveMovesForExactlyThePriceArriveOneByOne) {
  ASSERT_TRUE(s.Enter(1));
  // Exactly the price of nine, so a check asking for more than the price would wrongly refuse the
  // purchase.
  UserDataManager::Instance().SetJewel(9);
  auto& m = s.Moves();
  m.Click_5MovesItem();
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 0);
  // The first move arrives with the click and the others over time. The counts fit one move every
  // 0.2 seconds: 11 at once, 13 after 0.41 and 15 after 0.82.
  EXPECT_EQ(m.CurrentMoves, 11);
  s.eng.RunSeconds(0.41f);
  EXPECT_EQ(m.CurrentMoves, 13);
  s.eng.RunSeconds(0.41f);
  EXPECT_EQ(m.CurrentMoves, 15);
  EXPECT_EQ(WX_StageLog::Get().addcard, 1);
  // The log gains all five moves, 10 + 5 = 15, while addcard counts the purchase as one.
  EXPECT_EQ(WX_StageLog::Get().total_move_s, 15);

  auto* shop = s.gamePlay->mEconomy.jewelShop;
  ASSERT_FALSE(shop->IsShown());
  m.Click_5MovesItem();  // no jewels left: the stage's jewel shop
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(WX_StageLog::Get().addcard, 1);
}

TEST_F(StageManagersTest, MovesCannotBeBoughtWhileTheBoardIsBusy) {
  ASSERT_TRUE(s.Enter(1));
  auto& m = s.Moves();
  auto* mover = s.gamePlay->mBoard->mMover;
  struct Armed : WX_BoardBoosters {
    bool IsBoosterActive(Booster) const override { return true; }
    bool WandAllowItemTouch() const override { return false; }
    void BoosterTouchJubbet(Booster, int, int) override {}
    void ShowItemPer() override {}
  } armed;
  struct Case {
    const char* what;
    std::function<void()> make, undo;
  } cases[] = {
      {"booster armed", [&] { s.gamePlay->JoinBoosters(armed); }, [&] { s.gamePlay->JoinBoosters(*s.gamePlay->mBoosters); }},
      {"turn playing out", [&] { mover->AllowUseItem = false; }, [&] { mover->AllowUseItem = true; }},
      {"end parade", [&] { s.Clear().IsParadeJubbet = true; }, [&] { s.Clear().IsParadeJubbet = false; }},
      {"line drawn", [&] { s.gamePlay->mBoard->mDrag->dragJubbetList->push_back(&D::JubbetTile[0][0]); },
       [&] { s.gamePlay->mBoard->mDrag->dragJubbetList->clear(); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Plenty of jewels, so a refusal can only come from the busy board and not from the price.
    UserDataManager::Instance().SetJewel(50);
    c.make();
    // Both ways to the moves are tried, the direct purchase and the slide that offers it.
    m.Click_5MovesItem();
    m.ShowBuyExtraMoves();
    EXPECT_EQ(UserDataManager::Instance().Jewel(), 50);
    EXPECT_FALSE(s.gamePlay->mSlides.buyExtraMoves->IsOpen());
    c.undo();
  }
  // The moves counter is the control that opens the offer.
  s.eng.TapObject(m.Label_Moves_Count->gameObject()->parent());
  // The offer does open on a free board, which shows that the refusals above came from the busy
  // states.
  EXPECT_TRUE(s.gamePlay->mSlides.buyExtraMoves->IsOpen());
}

// The text of a label under a slide's panel.
std::string TextOf(engine::GameObject* slide, const char* path) {
  engine::GameObject* go = slide;
  std::string rest = path;
  // Each pass goes down one name: "BT_Buy/BT_Buy_Price" finds BT_Buy first and leaves BT_Buy_Price
  // for the last lookup. A missing object or one without text gives "(none)", so a wrong path
  // fails a comparison instead of following a null pointer.
  for (std::size_t at; go && (at = rest.find('/')) != std::string::npos; rest = rest.substr(at + 1))
    go = go->FindChild(rest.substr(0, at));
  go = go ? go->FindChild(rest) : nullptr;
  auto* t = go ? go->GetComponent<engine::TextMesh>() : nullptr;
  return t ? t->text() : "(none)";
}

TEST_F(StageManagersTest, TheFiveMovesButtonsSayTheirPriceBesideTheJewelsAndSendAShortPlayerToTheShop) {
  ASSERT_TRUE(s.Enter(1));
  auto& user = UserDataManager::Instance();
  auto& m = s.Moves();
  auto* slide = s.gamePlay->mSlides.buyExtraMoves;
  engine::GameObject* main = slide->Main.get();
  auto* shop = s.gamePlay->mEconomy.jewelShop;
  user.SetJewel(20);
  s.eng.TapObject(m.Label_Moves_Count->gameObject()->parent());
  s.eng.RunSeconds(0.3f);
  ASSERT_TRUE(slide->IsOpen());
  EXPECT_EQ(TextOf(main, "BT_Buy/BT_Buy_Price"), "9");
  EXPECT_EQ(TextOf(main, "Jewel_Box/Jewel_Label"), "20");
  s.eng.TapObject(main->FindChild("BT_Buy"));
  // Long enough for all five moves to arrive, the last of them about 0.8 seconds after the
  // purchase.
  s.eng.RunSeconds(1);
  EXPECT_FALSE(slide->IsOpen());
  // 20 - 9 = 11 jewels, and 10 + 5 = 15 moves.
  EXPECT_EQ(user.Jewel(), 11);
  EXPECT_EQ(m.CurrentMoves, 15);

  // Short of jewels: the shop over the slide, and what is bought there shows.
  user.SetJewel(5);
  s.eng.TapObject(m.Label_Moves_Count->gameObject()->parent());
  s.eng.RunSeconds(0.3f);
  EXPECT_EQ(TextOf(main, "Jewel_Box/Jewel_Label"), "5");
  s.eng.TapObject(main->FindChild("BT_Buy"));
  s.eng.Step(2);
  EXPECT_TRUE(shop->IsShown());
  // The slide stays open under the shop, so the player comes back to the same offer after buying
  // jewels.
  EXPECT_TRUE(slide->IsOpen());
  EXPECT_EQ(user.Jewel(), 5);
  EXPECT_EQ(m.CurrentMoves, 15);
  user.SetJewel(115);
  // No frame is stepped after the change, so the label must follow the jewel count at once and not
  // wait for the slide to open again.
  EXPECT_EQ(TextOf(main, "Jewel_Box/Jewel_Label"), "115");
  s.eng.RunSeconds(0.3f);
  shop->ClosePopUp();
  slide->ClosePopup();

  // Out of moves: the slide's button has its price too, the jewels beside it.
  m.ResetMoves(1);
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled());
  s.eng.RunSeconds(0.5f);
  auto* out = s.gamePlay->mSlides.noMoreMoves;
  ASSERT_TRUE(out->IsOpen());
  EXPECT_EQ(TextOf(out->Main.get(), "BT_Plus5Moves/BT_Plus5Moves_Price"), "9");
  EXPECT_EQ(TextOf(out->Main.get(), "Jewel_Box/Jewel_Label"), "115");
  s.eng.TapObject(out->Main->FindChild("BT_Plus5Moves"));
  s.eng.RunSeconds(1);
  EXPECT_EQ(user.Jewel(), 106);
  // The counter starts from zero here, so the purchase leaves exactly the five bought moves, and
  // 115 - 9 = 106 jewels.
  EXPECT_EQ(m.CurrentMoves, 5);
}

TEST_F(StageManagersTest, ChainScoresWithAndWithoutDoublePoints) {
  ASSERT_TRUE(s.Enter(1));
  auto& score = s.Score();
  // Plays the scoring of one line without the board. StartAddScore and EndAddScore bracket the
  // chain, and each AddScore returns the points of one more piece.
  auto line = [&](int n) {
    score.StartAddScore();
    int sum = 0;
    for (int i = 0; i < n; ++i) sum += score.AddScore();
    score.EndAddScore();
    return sum;
  };
  // The sums show pieces growing dearer along the chain: three give 600, the fourth to sixth add
  // 250 each, the seventh to ninth 300 each, and the tenth 350.
  const std::pair<int, int> table[] = {{3, 600}, {4, 850}, {6, 1350}, {7, 1650}, {9, 2250}, {10, 2600}};
  for (const auto& [pieces, points] : table) {
    SCOPED_TRACE(pieces);
    score.SetDoublePoint(1);
    EXPECT_EQ(line(pieces), points);
    score.SetDoublePoint(2);
    EXPECT_EQ(line(pieces), 2 * points);  // each line starts its chain anew
  }
  // The lines above have already added to the score, so it goes back to zero before the labels are
  // read.
  score.ResetScore();
  score.SetDoublePoint(1);
  line(7);
  EXPECT_EQ(score.Label_Score_Count->text(), "1,650");
  EXPECT_EQ(score.AddScore1000_Jubbet(), 1000);
  // The landscape label must follow as well: 1650 + 1000 = 2650, written with the thousands comma.
  EXPECT_EQ(score.Label_Score_Count_Land->text(), "2,650");
}

TEST_F(StageManagersTest, FlowersOpenAtTheirPointAndTheMaskStopsWhenFull) {
  ASSERT_TRUE(s.Enter(1));
  auto& score = s.Score();
  auto* box = s.gamePlay->mWX_ScoreBox;
  auto* land = s.gamePlay->mWX_ScoreBox_Land;
  // A star stands at its point's share of the third star point. 1000 of 3000 is a third of the
  // way, about -178.5, and the third star always marks the end at -80.
  EXPECT_NEAR(box->Flower_01->localPosition().x, -227.8f + 1000.0f / 3000 * 147.8f, 1e-3);
  EXPECT_NEAR(box->Flower_03->localPosition().x, -80, 1e-3);
  // The landscape gauge has a range of its own: -52 + 0.55 * 104 = 5.2.
  EXPECT_NEAR(land->Flower_02->localPosition().x, -52 + 1650.0f / 3000 * 104, 1e-3);

  // One point below and then exactly on the star point, so the star has to open at equality.
  score.SetCurrentScore(999);
  EXPECT_FALSE(box->Flower_01_Open_Renderer->activeSelf());
  score.SetCurrentScore(1000);
  EXPECT_TRUE(box->Flower_01_Open_Renderer->activeSelf());
  EXPECT_TRUE(land->Flower_01_Open_Renderer->activeSelf());
  EXPECT_FALSE(box->Flower_02_Open_Renderer->activeSelf());
  // A third of the points moves the mask a third of its way, 153 / 3 = 51.
  EXPECT_NEAR(box->MaskGO->localPosition().x, 153 * (1000.0f / 3000), 1e-3);
  score.SetCurrentScore(5000);
  EXPECT_TRUE(box->Flower_03_Open_Renderer->activeSelf());
  // 5000 of 3000 would carry the mask to 255, so it has to be held at the full 153, and at 130 in
  // landscape.
  EXPECT_FLOAT_EQ(box->MaskGO->localPosition().x, 153);
  EXPECT_FLOAT_EQ(land->MaskGO->localPosition().x, 130);
  EXPECT_EQ(score.GetFlowrCountOfScore(), 3);

  score.ResetScore();  // the labels go back; the gauge waits for the next score
  EXPECT_EQ(score.Label_Score_Count->text(), "0");
  EXPECT_FLOAT_EQ(box->MaskGO->localPosition().x, 153);
}

TEST_F(StageManagersTest, AStageWithoutAThirdStarPointKeepsItsGaugeEmpty) {
  // The gauge's share is taken of the third point, so zero there would mean dividing by zero. The
  // record is changed before Enter, which sets up the stage from it.
  D::GAMEINFOs->GAMEINFO->GAMEs->at(0).star_point_3 = "0";
  ASSERT_TRUE(s.Enter(1));
  s.Score().SetCurrentScore(800);
  EXPECT_FLOAT_EQ(s.gamePlay->mWX_ScoreBox->MaskGO->localPosition().x, 0);
  // The landscape mask starts at 21 and not at 0, so 21 is its empty position.
  EXPECT_FLOAT_EQ(s.gamePlay->mWX_ScoreBox_Land->MaskGO->localPosition().x, 21);
}

TEST_F(StageManagersTest, AllFourBoostsApplyOnceInTheirOrder) {
  D::Is_Item_MaggicJubbet = D::Is_Item_ExtraMoves = D::Is_Item_DoublePoints = D::Is_Item_BonusMoves = true;
  ASSERT_TRUE(s.Enter(1));
  s.eng.RunSeconds(1);  // the balls land
  const auto& log = WX_StageLog::Get();
  EXPECT_EQ((std::vector<int>{log.special_ball_1, log.special_ball_2, log.special_ball_3, log.special_ball_4}),
            (std::vector<int>{1, 2, 3, 4}));
  // Ten moves from the plan, five from the extra moves and two from the bonus moves.
  EXPECT_EQ(s.Moves().CurrentMoves, 17);
  EXPECT_EQ(s.Score().DoublePoint(), 2);
  EXPECT_EQ(D::GAMEINFOs->ITEMINFO->ITEMs->at(3).leftCount, "1");
  // The count left is the player's and saved at once, for the next launch.
  EXPECT_EQ(UserData::FromJson(engine::PlayerPrefs::GetString(UserDataManager::Key)).data.BonusMoves, 1);
  // Both boost balls land as one-stripe pieces, never as a cross.
  int magic = 0;
  for (const auto& column : D::JubbetTile)
    for (const auto& cell : column) {
      if (cell.JubbetMagicType == WX_DefType::JUBBET_MAGIC::NORMAL) continue;
      ++magic;
      EXPECT_TRUE(cell.JubbetMagicType == WX_DefType::JUBBET_MAGIC::HORIZONTAL ||
                  cell.JubbetMagicType == WX_DefType::JUBBET_MAGIC::VERTICAL);
    }
  EXPECT_EQ(magic, 2);
  // Applying the boosts uses up the flags. One left set would be applied again on the next stage.
  EXPECT_FALSE(D::Is_Item_MaggicJubbet || D::Is_Item_ExtraMoves || D::Is_Item_DoublePoints || D::Is_Item_BonusMoves);
}

TEST_F(StageManagersTest, BoostCodesFillTheSlotsWithoutGapsAndTheFactorResets) {
  // None of the bonus moves are left, and the count below must stay at "0" instead of turning
  // negative.
  D::GAMEINFOs->ITEMINFO->ITEMs->at(3).leftCount = "0";
  D::Is_Item_DoublePoints = D::Is_Item_BonusMoves = true;
  ASSERT_TRUE(s.Enter(1));
  const auto& log = WX_StageLog::Get();
  // A boost keeps its code but not its slot: codes 3 and 4 go into the first two slots and the
  // unused ones read 0.
  EXPECT_EQ((std::vector<int>{log.special_ball_1, log.special_ball_2, log.special_ball_3, log.special_ball_4}),
            (std::vector<int>{3, 4, 0, 0}));
  EXPECT_EQ(D::GAMEINFOs->ITEMINFO->ITEMs->at(3).leftCount, "0");
  EXPECT_EQ(s.Moves().CurrentMoves, 12);
  // The next stage without the boost scores single points again.
  ASSERT_TRUE(s.Enter(1));
  // The factor must be set back on entering, since no boost is there this time to set it.
  EXPECT_EQ(s.Score().DoublePoint(), 1);
  EXPECT_EQ(WX_StageLog::Get().special_ball_1, 0);
}

TEST_F(StageManagersTest, EnteringAgainStartsCleanWhateverTheLastStageLeft) {
  ASSERT_TRUE(s.Enter(1));
  s.Score().SetCurrentScore(5000);
  s.Clear().ExcuteClearProcess();
  // The lock list is static and outlives a stage, so locks left by an earlier end would keep the
  // new board shut.
  WX_JubbetTouchManager::AddTouch("GameOver");
  WX_JubbetTouchManager::AddTouch("GameClear");
  ASSERT_TRUE(s.Enter(1));
  EXPECT_TRUE(WX_JubbetTouchManager::touchIDList.empty());
  EXPECT_FALSE(s.Clear().isAlreadyClear || s.Clear().isAlreadyFail || s.Clear().IsParadeJubbet);
  EXPECT_EQ(s.Score().CurrentScore(), 0);
  EXPECT_EQ(s.Moves().CurrentMoves, 10);
  // 100 is the value of a stage not yet judged, distinct from the -1, 0, 1 and 2 that the checks
  // write.
  EXPECT_EQ(WX_StageLog::Get().result_reason, 100);
  EXPECT_EQ(D::Is_Success_GamePlay, 0);
  EXPECT_TRUE(D::IsGamePlay);
}

TEST_F(StageManagersTest, AStageWithoutARecordGoesBackToTheMap) {
  EXPECT_FALSE(s.Enter(42, 4));
  EXPECT_EQ(s.sceneMoves, (std::vector<std::string>{"WorldMap"}));
  // The goals slide must not be left on when the stage is given up.
  EXPECT_FALSE(s.gamePlay->mSlides.goals->Switch->activeSelf());
}

TEST_F(StageManagersTest, TheBackKeyOpensTheSettingsOnlyInTheStageScene) {
  ASSERT_TRUE(s.Enter(1));
  auto* settings = s.gamePlay->mSlides.settings;
  // Only the scene's name changes and the stage's objects stay alive, so the name alone has to
  // keep the key from being answered here.
  WX_SceneManager::CurrentSceneName = "WorldMap";
  s.eng.Key("Escape");
  s.eng.Step(2);
  EXPECT_FALSE(settings->isPopUpOpen);
  WX_SceneManager::CurrentSceneName = "GamePlay";
  s.eng.Key("Escape");
  s.eng.Step(2);
  EXPECT_TRUE(settings->isPopUpOpen);
}

TEST_F(StageManagersTest, StartingAStageKeepsItsChapterSpendsALifeAndEntersTheStage) {
  WX_PreferenceManager::SetHeartCount(5);
  app_test::FakeAppNeighbours app;
  WX_AppJoin::Set(static_cast<WX_AppMap&>(app));
  // A reference and not a copy, so it shows the chapter that GameStart hands to the map further
  // down.
  const int& mapChapter = app.lastChapter;
  auto* start = WX_GameStartManager::FindOrCreate();
  EXPECT_EQ(WX_GameStartManager::FindOrCreate(), start);
  start->GameStart(10);
  // Chapters hold ten stages: 10 still belongs to chapter 1, and 11 below opens chapter 2.
  EXPECT_EQ(WX_GameStartManager::LastPalyedChapter, 1);
  EXPECT_EQ(mapChapter, 1);
  EXPECT_EQ(D::GameStageNum, 10);
  EXPECT_EQ(D::Session_Key, "100");
  EXPECT_EQ(D::GID, "100");
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 4);
  EXPECT_EQ(s.sceneMoves, (std::vector<std::string>{"GamePlay"}));
  start->GameStart(11);
  EXPECT_EQ(WX_GameStartManager::LastPalyedChapter, 2);

  // No life: the lives shop, and nothing sent or spent.
  WX_PreferenceManager::SetHeartCount(0);
  auto* shopObject = engine::GameObject::Create(PopUp_Heart::ObjectName);
  auto* shop = shopObject->AddComponent<PopUp_Heart>();
  shop->Switch = engine::GameObject::Create("Switch", shopObject);
  shop->Main = engine::GameObject::Create("Main", shop->Switch.get());
  // Switched off first, so that IsShown can only become true through GameStart.
  shop->Switch->SetActive(false);
  shop->SetMapTouch(&NoMapLock::Instance());
  start->mPopUp_Heart = shop;  // the map's, as the map hands it over
  start->GameStart(9);
  EXPECT_TRUE(shop->IsShown());
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 0);
  // Stage 9 sets the chapter back from 2 to 1 even though the start is refused, while the stage
  // number stays at 11 and no third scene move is made.
  EXPECT_EQ(WX_GameStartManager::LastPalyedChapter, 1);
  EXPECT_EQ(D::GameStageNum, 11);
  EXPECT_EQ(s.sceneMoves.size(), 2u);
}

}  // namespace
}  // namespace stage_test

#include "slides_fixture.h"

namespace slides_test {
namespace {

// Out of moves and out of bomb turns: the offers to play on.
class SlidesContinueTest : public SlidesTest {
 protected:
  SlidesContinueTest() {
    stage().AddTouch("GameOver");  // the fail process holds it
    stage().score = 1200;
    // Above the score of 1200, so the score goal starts out unmet; the goal row test lowers it to
    // 1000 to get a reached one.
    stage().goals.ClearScore = 5000;
  }
};

TEST_F(SlidesContinueTest, PlusFiveMovesPaysThroughTheExchangeAndAddsMovesApart) {
  auto* s = set.noMoreMoves;
  s->ShowPopup();
  ASSERT_TRUE(s->IsOpen());
  s->Click_Plus5Moves();

  EXPECT_EQ(UserDataManager::Instance().Jewel(), 11);  // 20 - price 9, from the answer
  EXPECT_FALSE(s->IsOpen());
  EXPECT_FALSE(stage().HasLock("GameOver"));
  EXPECT_FALSE(stage().alreadyFail);
  EXPECT_EQ(stage().moves, 1);
  // The first move arrives with the click and the other four follow 0.2 seconds apart. The extra
  // second after the loop proves that the count stops at 5.
  for (int expected = 2; expected <= 5; ++expected) {
    eng.RunSeconds(0.2f);
    EXPECT_EQ(stage().moves, expected);
  }
  eng.RunSeconds(1.0f);
  EXPECT_EQ(stage().moves, 5);
  EXPECT_TRUE(gameEnds.empty());
  // The guest balances were saved with the purchase.
  Relaunch();
  // The manager is dropped as well as the store reopened; otherwise the check could read a balance
  // still held in memory instead of the saved one.
  UserDataManager::Reset();
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 11);
}

TEST_F(SlidesContinueTest, PlusFiveMovesGivesBombTurnsOnlyWhenTheCountdownIsLow) {
  // With one bomb piece on the board, a countdown of 3 becomes 3 + 5 = 8, while a countdown of 6
  // is left at 6.
  struct Case {
    int countdown, pieces, expected;
  } cases[] = {{3, 1, 8}, {6, 1, 6}, {0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.countdown);
    WX_GamePlayDatas::TimeJubbet_Current_ScoreCount = c.countdown;
    WX_GamePlayDatas::TimeJubbet_Current_JubbetCount = c.pieces;
    set.noMoreMoves->ShowPopup();
    set.noMoreMoves->Click_Plus5Moves();
    EXPECT_EQ(WX_GamePlayDatas::TimeJubbet_Current_ScoreCount, c.expected);
  }
}

TEST_F(SlidesContinueTest, TooFewJewelsOpenTheShopAndKeepTheSlide) {
  // Eight jewels fall one short of the 9 that five moves cost but cover the 8 for bomb turns. The
  // first click therefore opens the shop, and the second spends the balance down to 0 without
  // adding a second shop call.
  UserDataManager::Instance().SetJewel(8);
  set.noMoreMoves->ShowPopup();
  set.noMoreMoves->Click_Plus5Moves();
  set.bombExplode->ShowPopup();
  set.bombExplode->Click_Plus5Times();
  EXPECT_EQ(std::count(stage().calls.begin(), stage().calls.end(), "ShowJewelShop"), 1);  // 8 buys bomb turns
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 0);
  EXPECT_TRUE(set.noMoreMoves->IsOpen());
  EXPECT_EQ(stage().moves, 0);
}

TEST_F(SlidesContinueTest, GivingUpEndsTheStageWithItsCode) {
  set.noMoreMoves->ShowPopup();
  set.noMoreMoves->Close_ForGameOver();
  // The code tells the endings apart: -1 for running out of moves, -3 for the bomb. The end
  // request itself is the same for both: stage 7, fail, score 1200 and the session key.
  EXPECT_EQ(WX_GamePlayDatas::Is_Success_GamePlay, -1);
  set.bombExplode->ShowPopup();
  set.bombExplode->Close_ForGameOver();
  EXPECT_EQ(WX_GamePlayDatas::Is_Success_GamePlay, -3);
  EXPECT_EQ(gameEnds, (std::vector<std::string>{"7 fail 1200 key-7", "7 fail 1200 key-7"}));
  EXPECT_EQ(moves, (std::vector<std::string>{"WorldMap", "WorldMap"}));
}

TEST_F(SlidesContinueTest, BoostersCloseTheSlideOnlyWhenTakenIntoUse) {
  auto* s = set.noMoreMoves;
  s->ShowPopup();
  s->Click_Hammer();  // none taken: the booster shop is the button's business
  EXPECT_TRUE(s->IsOpen());
  EXPECT_TRUE(stage().HasLock("GameOver"));
  stage().boosterTaken = true;
  s->Click_Wand();
  EXPECT_FALSE(s->IsOpen());
  EXPECT_EQ(s->closeType, 4);
  EXPECT_FALSE(stage().HasLock("GameOver"));
  EXPECT_EQ(stage().calls.back(), "UseBooster Wand NoMoreMoves");
  // Still 0: closing for a booster must not go through the give-up path, which would set -1 and
  // end the stage.
  EXPECT_EQ(WX_GamePlayDatas::Is_Success_GamePlay, 0);
}

TEST_F(SlidesContinueTest, BombSlideBuysTurnsOrMoves) {
  auto* b = set.bombExplode;
  // Bomb pieces on the board matter for the second half, where buying moves also lifts a countdown
  // of 0 to 5.
  WX_GamePlayDatas::TimeJubbet_Current_JubbetCount = 2;
  b->ShowPopup();
  b->Click_Plus5Times();
  // Buying turns costs 8 jewels (20 - 8 = 12) and leaves the moves alone; buying moves below costs
  // 9 (12 - 9 = 3).
  EXPECT_EQ(WX_GamePlayDatas::TimeJubbet_Current_ScoreCount, 5);
  EXPECT_EQ(stage().moves, 0);
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 12);
  EXPECT_FALSE(b->IsOpen());
  EXPECT_FALSE(stage().HasLock("GameOver"));

  WX_GamePlayDatas::TimeJubbet_Current_ScoreCount = 0;
  // The first purchase released the lock, so it is put back to give the second round the same
  // start.
  stage().AddTouch("GameOver");
  b->ShowPopup();
  b->Click_Plus5Moves();
  EXPECT_FALSE(b->IsOpen());
  eng.RunSeconds(1.0f);
  EXPECT_EQ(stage().moves, 5);
  EXPECT_EQ(WX_GamePlayDatas::TimeJubbet_Current_ScoreCount, 5);
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 3);
}

// A slot needs both the stage number and the player's level to reach the item's unlock level. With
// stage 12 and level 20, the hammer (1) is open, the wand (25) fails on both and the swap (15)
// fails on the stage alone.
TEST_F(SlidesContinueTest, ItemSlotsShowLocksAndThePlayersOwnCounts) {
  auto& tree = *GamePlayDatasLink::Tree();
  tree.ITEMINFO->ITEMs = std::vector<WX_ITEM>{Item("5", "5", "1", "0"), Item("6", "6", "25", "4"),
                                              Item("7", "7", "15", "4"), Item("15", "9")};
  WX_GamePlayDatas::GameStageNum = 12;
  UserDataManager::Instance().SetGameLevel(20);
  UserDataManager::Instance().IncInGameItemCount(eIngameItem::Hammer, 2);  // 3 + 2
  UserDataManager::Instance().IncInGameItemCount(eIngameItem::Swap, -3);   // none left

  // Both slides fill their slots by the same rules, so one set of checks serves them; the address
  // tells which slide to open.
  for (auto* items : {&set.noMoreMoves->mItems, &set.bombExplode->mItems}) {
    if (items == &set.noMoreMoves->mItems)
      set.noMoreMoves->ShowPopup();
    else
      set.bombExplode->ShowPopup();
    const auto& hammer = items->slots[0];
    const auto& wand = items->slots[1];
    const auto& swap = items->slots[2];
    // The hammer's record says 0 left; the slot shows what the player owns.
    EXPECT_TRUE(On(hammer.BoostCounter));
    EXPECT_EQ(Text(hammer.BoostCounter_Label), "5");
    EXPECT_TRUE(hammer.Boost_Collider->enabled());
    // Level 20 is below the wand's 25.
    EXPECT_TRUE(On(wand.BoostLock));
    EXPECT_FALSE(wand.Boost_Collider->enabled());
    EXPECT_FALSE(On(wand.BoostCounter) || On(wand.BoostPlus));
    // Stage 12 is below the swap's 15, whatever the player's level.
    EXPECT_TRUE(On(swap.BoostLock));
  }
  // The item list is edited in place and read again by the next ShowPopup. Stage 12 now passes 10,
  // so the lock goes, and the empty stock shows the plus sign instead of a counter.
  tree.ITEMINFO->ITEMs->at(2).unlock_level = "10";
  set.noMoreMoves->ShowPopup();
  EXPECT_FALSE(On(set.noMoreMoves->mItems.slots[2].BoostLock));
  EXPECT_TRUE(On(set.noMoreMoves->mItems.slots[2].BoostPlus));
}

TEST_F(SlidesContinueTest, GoalRowsShowHowFarEachGoalGot) {
  auto* s = set.noMoreMoves;
  auto& r = s->mRows;
  stage().goals.ClearScore = 1000;  // reached
  stage().goals.ClearTargetBring = true;
  // Four of six brought down leaves this goal unmet, so its row gets the cross while the reached
  // score row gets the check mark.
  stage().goals.ClearTargetBringCount = 6;
  stage().goals.CurrentBringTargetCount = 4;
  s->ShowPopup();
  EXPECT_FLOAT_EQ(X(r.Condition_1), 0);
  EXPECT_TRUE(On(r.Condition_1_icn_check));
  EXPECT_EQ(Text(r.Condition_1_Label_ConditionInfo_1_1), "1");
  EXPECT_TRUE(On(r.Condition_2_Img_clearCondition_icecream_2));
  EXPECT_FALSE(On(r.Condition_2_Img_clearCondition_candy_2));
  EXPECT_TRUE(On(r.Condition_2_icn_X));
  EXPECT_EQ(Text(r.Condition_2_Label_ConditionInfo_2_1), "4");
  EXPECT_EQ(Text(r.Condition_2_Label_ConditionInfo_2_2), "6");

  stage().goals.ClearTargetBring = false;
  s->ShowPopup();
  // With no collection goal the second row is hidden and the score row shifts from 0 to take up
  // the space.
  EXPECT_NEAR(X(r.Condition_1), 136.38, 1e-4);
  EXPECT_FALSE(On(r.Condition_2_Label_slash_2));
  EXPECT_FALSE(On(r.Condition_2_img_checkbox2));

  // The extra-moves slide hides the row the same way but never moves the score row.
  set.buyExtraMoves->ShowPopup();
  EXPECT_FLOAT_EQ(X(set.buyExtraMoves->mRows.Condition_1), 0);
  EXPECT_FALSE(On(set.buyExtraMoves->mRows.Condition_2_Label_slash_2));
  EXPECT_FLOAT_EQ(X(set.buyExtraMoves->Main), -900);
}

}  // namespace
}  // namespace slides_test

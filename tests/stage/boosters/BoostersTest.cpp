// The in-game boosters in the real stage scene: pressed on their buttons and
// from the keep-playing slides, their taps through the board's touch, the
// guest item-use answer, the effect and the turn that must end.
#include <gtest/gtest.h>

#include <functional>

#include "economy/shops/WalletShops.h"

#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/WX_MagicJubbetManager.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/input/Input.h"
#include "platform/core/messages/Messages.h"
#include "platform/stores/PlayerPrefs.h"
#include "protocol/ProtocolGame.h"
#include "stage/boosters/Popup_BuyBooster.h"
#include "stage/StageScene.h"
#include "stage/boosters/WX_BT_Itm_hammer.h"
#include "stage/boosters/WX_BT_Itm_question.h"
#include "stage/boosters/WX_BT_Itm_swap.h"
#include "stage/boosters/WX_BT_Itm_wand.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/boosters/WX_StageBoosters.h"
#include "stage/slides/Slide_NoMoreMoves.h"

namespace stage_test {
namespace {

using D = WX_GamePlayDatas;
using JC = WX_DefType::JUBBET_COLOR;
using JT = WX_DefType::JUBBET_TYPE;

// Plays the boosters in a real stage, where the guest owns three of each. Press and TapCell go
// through the engine's input, so a booster is refused or taken as it would be under a finger.
class BoostersTest : public ::testing::Test {
 protected:
  // The bottom row can be chosen so that a test may lay a line there. A failed assertion in here
  // ends only this helper, not the test that called it.
  void Enter(int moves = 20, const std::string& bottom = "02 03 04 05 06 02 03") {
    StagePlan plan;
    plan.rows = StripedBoard(bottom);
    plan.moves = moves;
    plan.p1 = 100000;
    s.SetStages({plan}, 50);
    ASSERT_TRUE(s.Enter(1));
  }
  WX_StageBoosters& b() { return *s.gamePlay->mBoosters; }
  WX_Jubbet_Mover& mover() { return *s.gamePlay->mBoard->mMover; }
  // The extra frame lets the booster act on the tap before the test looks at it.
  void Press(WX_BT_Itm_Booster* button) {
    s.eng.TapObject(button->gameObject());
    s.eng.Step(1);
  }
  void TapCell(int x, int y) {
    s.eng.TapObject(D::JubbetTile[x][y].JubbetGameObject);
    s.eng.Step(1);
  }
  // The turn the booster started has ended and the board is the player's.
  bool TurnEnded() {
    // Runs the engine, so it is more than a query. The board settling is not enough: the turn must
    // also stop within 600 frames, boosters must be allowed again and the booster mark must be
    // cleared. A timeout gives false.
    return s.RunUntilSettled() && s.eng.StepUntil([&] { return !mover().IsTurnRunning(); }, 600) &&
           mover().AllowUseItem && !mover().IsItemUseForActiveItem;
  }
  int Count(eIngameItem item) { return UserDataManager::Instance().InGameItemCount(item); }
  // The balances as the next launch reads them.
  int SavedCount(eIngameItem item) {
    // Reads the stored JSON instead of the manager in memory, so a use that was booked but not
    // saved shows up as a difference from Count.
    return UserData::FromJson(engine::PlayerPrefs::GetString(UserDataManager::Key)).data.DictItemCount.at(item);
  }

  StageScene s;
};

TEST_F(BoostersTest, TheHammerStrikesTheTappedPieceInABoosterTurnThatEnds) {
  Enter();
  const int moves = s.Moves().CurrentMoves;
  Press(b().hammer);
  EXPECT_TRUE(b().hammer->isActive);
  EXPECT_TRUE(b().hammer->Mask->activeSelf());
  // Kept only to compare identity after the turn; it must not be followed, as the piece may be
  // gone by then.
  WX_Jubbet* struck = D::JubbetTile[3][4].JubbetClass;
  TapCell(3, 4);
  // Booked and saved by the time the answer arrives, before the strike.
  EXPECT_EQ(Count(eIngameItem::Hammer), 2);
  EXPECT_EQ(SavedCount(eIngameItem::Hammer), 2);
  EXPECT_EQ(b().hammer->Label_ItemCount02->text(), "2");
  // Targeting ends as soon as the use is booked, while the turn itself is still to come. Until
  // that is over AllowUseItem stays false and holds back the other boosters.
  EXPECT_FALSE(b().hammer->isActive);
  EXPECT_FALSE(b().hammer->Mask->activeSelf());
  EXPECT_FALSE(mover().AllowUseItem);
  bool boosterTurn = false;
  // The booster mark is sampled in the "end" phase because TurnEnded only succeeds once it has
  // been cleared; afterwards there would be nothing left to see.
  mover().OnPhase = [&](std::string_view p) {
    if (p == "end") boosterTurn = mover().IsItemUseForActiveItem;
  };
  ASSERT_TRUE(TurnEnded());
  EXPECT_TRUE(boosterTurn);
  EXPECT_NE(D::JubbetTile[3][4].JubbetClass, struck);  // a new piece fell in
  // A booster turn costs no move.
  EXPECT_EQ(s.Moves().CurrentMoves, moves);
  EXPECT_FALSE(b().hammer->isTouchJubbet);
  EXPECT_EQ(D::mGameEndLogData->ingameitem1, 1);
}

TEST_F(BoostersTest, AQuickTapOnThePausedSettingsContinueNeverStrikesThePieceBehindIt) {
  Enter();
  Press(b().hammer);
  ASSERT_TRUE(b().hammer->isActive);
  s.eng.Key("Escape");
  s.eng.Step(2);
  engine::GameObject* settings = engine::GameObject::Find("Popup_Setting_Ingame");
  ASSERT_NE(settings, nullptr);
  engine::GameObject* cont = settings->FindChild("BT_Continue");
  ASSERT_TRUE(cont && cont->activeInHierarchy());
  s.eng.RunSeconds(0.5f);  // slid in, though the stage stands still
  // The point is taken while the popup is still there, since it is needed again after the popup
  // has closed.
  const engine::Vec2 at = engine::Camera::Main()->WorldToDesign(cont->position());
  // Pressed and released in one frame: Continue takes it and the popup goes.
  s.eng.TapSameFrame(at);
  s.eng.Step(2);
  EXPECT_FALSE(settings->FindChild("Switch")->activeSelf());
  const engine::Vec3 w = engine::Camera::Main()->DesignToWorld(at);
  // Makes sure that a piece really lies under the tapped point. Without it the test would also
  // pass over an empty spot, where no strike could happen.
  engine::BoxCollider* behind = engine::Input::Pick({w.x, w.y});
  ASSERT_TRUE(behind && behind->gameObject()->name().find("Jubbet") != std::string::npos)
      << "a piece lies where the finger was";
  EXPECT_TRUE(b().hammer->isActive) << "the hammer still waits for its piece";
  EXPECT_FALSE(b().hammer->isTouchJubbet);
  EXPECT_EQ(Count(eIngameItem::Hammer), 3);
}

TEST_F(BoostersTest, AHammerTapOnACandyDishIsRefusedAndTheNextTapIsTaken) {
  Enter();
  // The type is set straight on the cell, so the dish is there without a special board.
  D::JubbetTile[2][2].SetJubbetType(JT::CANDYDISH);
  Press(b().hammer);
  TapCell(2, 2);
  // A refused tap spends nothing and leaves the hammer targeting, so the next tap needs no new
  // press.
  EXPECT_TRUE(b().hammer->isActive);
  EXPECT_TRUE(mover().AllowUseItem);
  EXPECT_EQ(Count(eIngameItem::Hammer), 3);
  s.eng.Step(2);
  // The refusal is shown by the cross, which is checked a few frames after the tap.
  EXPECT_TRUE(b().hammer->Item_ani_x->activeSelf());
  TapCell(4, 4);
  EXPECT_EQ(Count(eIngameItem::Hammer), 2);
  EXPECT_TRUE(TurnEnded());
}

TEST_F(BoostersTest, PressingAgainLeavesTargetingWithoutSpendingAndOtherButtonsWaitTheirTurn) {
  Enter();
  Press(b().wand);
  ASSERT_TRUE(b().wand->isActive);
  // Only one booster may target at a time, and the press on another does not cancel the first.
  Press(b().hammer);  // refused: the wand targets
  EXPECT_FALSE(b().hammer->isActive);
  Press(b().wand);
  EXPECT_FALSE(b().wand->isActive);
  EXPECT_EQ(Count(eIngameItem::Wand), 3);
  // While a line is being drawn no booster starts.
  s.gamePlay->mBoard->mDrag->SetJubet(D::JubbetTile[0][0].JubbetGameObject);
  // Called directly for its return value: false means that the booster did not start. The drag is
  // dropped afterwards so that the board is not left in the middle of a line.
  EXPECT_FALSE(b().swap->Click_Item());
  s.gamePlay->mBoard->mDrag->ForceReset();
}

// A real tap is answered within the frame that TapCell steps, so the waiting state is set by hand
// here and the failure is sent as a message. Each case must hand back AllowUseItem, or the next
// button in the table could not be pressed.
TEST_F(BoostersTest, AUseThatDidNotGoThroughGivesUpTheTapEndsTargetingAndSpendsNothing) {
  Enter();
  struct Case {
    const char* name;
    WX_BT_Itm_Booster* button;
    eIngameItem item;
    std::function<void()> tapTaken;  // the state of a tap whose use is on its way
  } cases[] = {
      {"hammer", b().hammer, eIngameItem::Hammer, [&] { b().hammer->isTouchJubbet = true; }},
      {"wand", b().wand, eIngameItem::Wand, [&] { b().wand->AllowItemTouch = true; }},
      {"swap", b().swap, eIngameItem::Swap,
       [&] {
         // This is the swap after its first piece was chosen, with both selection marks showing,
         // so the failure has the most to undo.
         b().swap->isTouchJubbet = true;
         b().swap->processType = 2;
         b().swap->Item_Select_A->SetActive(true);
         b().swap->Item_Select_B->SetActive(true);
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = Count(c.item);
    Press(c.button);
    ASSERT_TRUE(c.button->isActive);
    c.tapTaken();
    // A tap that was taken also blocks the other boosters, so this completes the waiting state.
    mover().AllowUseItem = false;
    ASSERT_TRUE(c.button->IsBusy());
    engine::SendMessage(c.button->gameObject(), "NetworkFail");
    // Being no longer busy is not enough: the block on other boosters, the targeting and the mask
    // must go too, and the count stays as it was.
    EXPECT_FALSE(c.button->IsBusy());
    EXPECT_TRUE(mover().AllowUseItem);
    EXPECT_FALSE(c.button->isActive);
    EXPECT_FALSE(c.button->Mask->activeSelf());
    EXPECT_EQ(Count(c.item), before);
  }
  // The swap returns to step 0, not to step 1, which would still wait for a first piece.
  EXPECT_EQ(b().swap->processType, 0);
  EXPECT_FALSE(b().swap->Item_Select_A->activeSelf());
  EXPECT_FALSE(b().swap->Item_Select_B->activeSelf());
}

TEST_F(BoostersTest, TheWandClearsEveryPieceOfTheTappedColour) {
  Enter();
  // Copied before the tap, because the cell will hold another piece later.
  const JC color = D::JubbetTile[3][4].JubbetColor;
  // Counts normal pieces only; a cell that was cleared may keep its colour but no longer counts.
  auto left = [color] {
    int n = 0;
    for (auto& col : D::JubbetTile)
      for (auto& c : col) n += c.JubbetColor == color && c.JubbetType() == JT::NORMAL;
    return n;
  };
  ASSERT_GT(left(), 6);
  const int movesLogged = D::mGameEndLogData->total_move_s;
  // Held at the hand-over to the turn, when the clear is done.
  int leftAtHandOver = -1;
  // While this hook is set, the booster calls it instead of starting the turn. The board stays as
  // the wand left it, before new pieces fall in and bring the colour back.
  mover().OnStartTurn = [&] { leftAtHandOver = left(); };
  Press(b().wand);
  TapCell(3, 4);
  EXPECT_EQ(Count(eIngameItem::Wand), 2);
  EXPECT_TRUE(b().wand->AllowItemTouch);
  ASSERT_TRUE(s.eng.StepUntil([&] { return leftAtHandOver >= 0; }, 600));
  EXPECT_EQ(leftAtHandOver, 0);
  // The hook has to be removed and the held turn started by hand, otherwise the turn would never
  // run to its end.
  mover().OnStartTurn = nullptr;
  mover().MoveJubbet();
  ASSERT_TRUE(TurnEnded());
  EXPECT_FALSE(b().wand->AllowItemTouch);
  EXPECT_EQ(D::mGameEndLogData->ingameitem2, 1);
  // The wand's use is logged as one move in the totals.
  EXPECT_EQ(D::mGameEndLogData->total_move_s, movesLogged + 1);
}

TEST_F(BoostersTest, TheSwapExchangesTwoFarPiecesWithoutAMoveAndItsTurnEnds) {
  Enter();
  const int moves = s.Moves().CurrentMoves;
  // The far corner's row, the first piece of another colour.
  int fx = 6;
  while (fx > 0 && D::JubbetTile[fx][8].JubbetColor == D::JubbetTile[0][0].JubbetColor) --fx;
  const JC a = D::JubbetTile[0][0].JubbetColor, z = D::JubbetTile[fx][8].JubbetColor;
  // With equal colours the checks at the end would hold even if nothing had been swapped.
  ASSERT_NE(a, z);
  Press(b().swap);
  TapCell(0, 0);
  // The steps are 1 for waiting for the first piece and 2 for waiting for the second. Tapping the
  // chosen piece again goes back to 1 and spends nothing, which is why the count is 2 after the
  // whole sequence.
  EXPECT_EQ(b().swap->processType, 2);
  TapCell(0, 0);  // dropped again
  EXPECT_EQ(b().swap->processType, 1);
  TapCell(0, 0);
  TapCell(fx, 8);
  EXPECT_EQ(Count(eIngameItem::Swap), 2);
  EXPECT_EQ(b().swap->Label_ItemCount02->text(), "2");  // before the pieces move
  bool boosterTurn = false;
  mover().OnPhase = [&](std::string_view p) {
    if (p == "end") boosterTurn = mover().IsItemUseForActiveItem;
  };
  ASSERT_TRUE(TurnEnded());
  EXPECT_TRUE(boosterTurn);
  // The two cells still hold each other's colour when the turn is over, so the exchange is not
  // taken back although the pieces are far apart.
  EXPECT_EQ(D::JubbetTile[0][0].JubbetColor, z);
  EXPECT_EQ(D::JubbetTile[fx][8].JubbetColor, a);
  EXPECT_EQ(s.Moves().CurrentMoves, moves);
  EXPECT_FALSE(b().swap->isTouchJubbet);
}

TEST_F(BoostersTest, FromTheNoMoreMovesSlideACancelReopensItAndAUseForgetsIt) {
  // The bottom row starts with three equal pieces and there is a single move, so drawing that line
  // uses it up and opens the slide.
  Enter(1, "01 01 01 04 05 06 02");
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled());
  Slide_NoMoreMoves* slide = s.gamePlay->mSlides.noMoreMoves;
  ASSERT_TRUE(slide->IsOpen());
  // Choosing the hammer closes the slide and starts targeting at once, with the slide remembered
  // in case the player cancels.
  slide->Click_Hammer();
  EXPECT_FALSE(slide->IsOpen());
  EXPECT_TRUE(b().hammer->isActive);
  Press(b().hammer);  // cancelled: the slide comes back
  EXPECT_TRUE(slide->IsOpen());
  slide->Click_Hammer();
  // Using the hammer gives no moves, so the stage is out of moves again when the turn ends.
  TapCell(3, 3);
  ASSERT_TRUE(TurnEnded());
  // Out of moves again: the slide is back on its own. Its mark is gone, so a
  // hammer taken and dropped by hand later does not open it a second time.
  slide->ClosePopup();
  s.Moves().CurrentMoves = 3;
  // The first press takes the hammer and the second drops it; with moves left, only a stale mark
  // could bring the slide back.
  Press(b().hammer);
  Press(b().hammer);
  EXPECT_FALSE(slide->IsOpen());
}

TEST_F(BoostersTest, AHammerFromTheBombSlideIsAnOrdinaryTurn) {
  Enter();
  // The slide is opened by hand, so no bomb is needed on the board.
  s.gamePlay->mSlides.bombExplode->ShowPopup();
  s.gamePlay->mSlides.bombExplode->Click_Hammer();
  EXPECT_FALSE(s.gamePlay->mSlides.bombExplode->IsOpen());
  // Starts as true, so the check at the end holds only if the "end" phase was reached and found no
  // booster mark.
  bool boosterTurn = true;
  mover().OnPhase = [&](std::string_view p) {
    if (p == "end") boosterTurn = mover().IsItemUseForActiveItem;
  };
  TapCell(3, 3);
  ASSERT_TRUE(TurnEnded());
  EXPECT_FALSE(boosterTurn);
}

TEST_F(BoostersTest, WithNoneLeftThePressOpensTheBuyPopupWhichSellsThreeForJewels) {
  Enter();
  // Takes away the three the guest starts with.
  UserDataManager::Instance().IncInGameItemCount(eIngameItem::Wand, -3);
  UserDataManager::Instance().SetJewel(6);  // the wand costs 6 here
  // The count was changed behind the button's back, so its view is refreshed by hand: at zero the
  // plus replaces the number.
  b().wand->CheckItemView();
  EXPECT_TRUE(b().wand->PlusBg->activeSelf());
  EXPECT_FALSE(b().wand->CountBg->activeSelf());
  Press(b().wand);
  Popup_BuyBooster* popup = b().buyPopup;
  EXPECT_FALSE(b().wand->isActive);
  ASSERT_TRUE(popup->IsOn());
  EXPECT_EQ(popup->Label_ItemName->text(), "Magic Wand");
  EXPECT_EQ(popup->Label_ItemDesciption->text(),
            "The magic wand can pop all\nthe same colored jubbets of\nyour choice.");
  // Six jewels are exactly the price, so the purchase leaves 0 and brings three wands, which are
  // saved at once.
  popup->Click_Buy();
  EXPECT_FALSE(popup->IsOn());
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 0);
  EXPECT_EQ(Count(eIngameItem::Wand), 3);
  EXPECT_EQ(SavedCount(eIngameItem::Wand), 3);
  EXPECT_EQ(b().wand->Label_ItemCount02->text(), "3");
  // Buying does not start targeting; the player has to press the button again.
  EXPECT_FALSE(b().wand->isActive);
  Press(b().wand);
  EXPECT_TRUE(b().wand->isActive);
}

TEST_F(BoostersTest, TooFewJewelsSendThePlayerToTheJewelShopAndChangeNothing) {
  Enter();
  UserDataManager::Instance().IncInGameItemCount(eIngameItem::Hammer, -3);
  UserDataManager::Instance().SetJewel(4);
  Press(b().hammer);
  b().buyPopup->Click_Buy();
  // The shop is held through a more general type; the cast gives null if it is a different popup,
  // and the assertion stops the test there.
  auto* shop = dynamic_cast<PopUp_Ruby*>(b().jewelShop);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->IsShown());
  // The buy popup stays open behind the shop, and neither jewels nor hammers have changed.
  EXPECT_TRUE(b().buyPopup->IsOn());
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 4);
  EXPECT_EQ(Count(eIngameItem::Hammer), 0);
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

TEST_F(BoostersTest, FriendHelpIsHiddenForAGuestAndOfferedOncePerStageAtSixMovesInTheSocialMode) {
  Enter(8);
  EXPECT_FALSE(b().question->gameObject()->activeSelf());

  // The mode is read when a stage is entered, so the changes from here on show only after the next
  // Enter.
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Facebook;
  WX_OPTION rate;
  rate.option = "FRIEND_HELP_RATE";
  rate.value = "1";
  D::GAMEINFOs->GAMEOPTION->OPTIONs->push_back(rate);
  // Below the magic level it stays hidden, though a helper is chosen.
  ASSERT_TRUE(s.Enter(1));
  EXPECT_FALSE(b().question->gameObject()->activeSelf());
  EXPECT_EQ(WX_BT_Itm_question::supportUid, "AI_01");
  // Changes the option in the loaded list itself, hence the reference. With the level at 1, the
  // first stage is high enough.
  for (auto& o : *D::GAMEINFOs->GAMEOPTION->OPTIONs)
    if (o.option == "MAGIC_JUBBET_LEVEL") o.value = "1";
  ASSERT_TRUE(s.Enter(1));
  WX_BT_Itm_question* q = b().question;
  ASSERT_TRUE(q->gameObject()->activeSelf());
  // Each entry picks the next helper, even when the button was hidden: AI_01 went to the stage
  // before.
  EXPECT_EQ(WX_BT_Itm_question::supportUid, "AI_02");  // no friends: the stand-by helpers
  auto offered = [&] { return q->BT_Itm_question->activeSelf(); };
  // The moves are written directly, so ShowItemPer has to be called for the offer to be looked at
  // again. Seven moves are one too many, six are enough.
  s.Moves().CurrentMoves = 7;
  b().ShowItemPer();
  EXPECT_FALSE(offered());
  s.Moves().CurrentMoves = 6;
  b().ShowItemPer();
  ASSERT_TRUE(offered());
  s.eng.TapObject(q->BT_Itm_question.get());
  s.eng.Step(2);
  EXPECT_FALSE(offered());
  EXPECT_TRUE(q->alreadyUse);
  // The condition of six moves still holds; only alreadyUse keeps the offer away. Entering a stage
  // clears it.
  b().ShowItemPer();
  EXPECT_FALSE(offered());
  // The next stage offers it again.
  ASSERT_TRUE(s.Enter(1));
  s.Moves().CurrentMoves = 6;
  b().ShowItemPer();
  EXPECT_TRUE(offered());
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

TEST_F(BoostersTest, AStageLeftInTheMiddleOfAUseStartsTheNextWithEveryBoosterReady) {
  Enter();
  Press(b().hammer);
  TapCell(3, 4);
  Press(b().swap);  // refused: the hammer's turn is under way
  ASSERT_TRUE(b().hammer->isTouchJubbet);
  // Quit now: the stage's objects go off with the hammer's effect half
  // done, as the move to the map switches them off, and on again for the
  // next stage.
  engine::GameObject* root = s.gamePlay->gameObject();
  // Only the children are switched, with a frame in between, so running effects are cut off
  // without reaching their end and cannot clean up after themselves.
  for (engine::GameObject* child : root->children()) child->SetActive(false);
  s.eng.Step(1);
  for (engine::GameObject* child : root->children()) child->SetActive(true);
  ASSERT_TRUE(s.Enter(1));
  // Entering the stage must do that cleaning: the taken tap, the hammer's picture and any
  // targeting are reset.
  EXPECT_FALSE(b().hammer->isTouchJubbet);
  EXPECT_FALSE(b().hammer->Item_Hammer->activeSelf());
  EXPECT_FALSE(b().swap->isActive || b().wand->isActive);
  Press(b().hammer);
  EXPECT_TRUE(b().hammer->isActive);
  EXPECT_TRUE(mover().AllowUseItem);
  TapCell(2, 2);
  // The abandoned use stays paid: 3 - 1 - 1 = 1.
  EXPECT_EQ(Count(eIngameItem::Hammer), 1);
  EXPECT_TRUE(TurnEnded());
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

TEST_F(BoostersTest, BoughtFromTheNoMoreMovesSlideThePopupClosesAndTheSlideStays) {
  Enter(1, "01 01 01 04 05 06 02");
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled());
  Slide_NoMoreMoves* slide = s.gamePlay->mSlides.noMoreMoves;
  ASSERT_TRUE(slide->IsOpen());
  UserDataManager::Instance().IncInGameItemCount(eIngameItem::Hammer, -3);
  UserDataManager::Instance().SetJewel(20);
  // With no hammer left the click opens the buy popup and leaves the slide open, unlike a click
  // with hammers in stock.
  slide->Click_Hammer();
  EXPECT_TRUE(slide->IsOpen());
  ASSERT_TRUE(b().buyPopup->IsOn());
  b().buyPopup->Click_Buy();
  EXPECT_FALSE(b().buyPopup->IsOn());
  EXPECT_TRUE(slide->IsOpen());
  // The slide has its own counter, which must follow the purchase made in the popup above it.
  EXPECT_EQ(slide->mItems.slots[0].BoostCounter_Label->text(), "3");
  EXPECT_FALSE(b().hammer->isNoMoreMoves);  // the popup forgot where it came from
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

TEST_F(BoostersTest, TheWandEarnsABallAtTheSeventhAndTheTwelfthPieceOfItsColour) {
  struct Case {
    int reds, balls;
  };
  // Six pieces stay just below the first ball, seven reach it and twelve reach the second.
  for (const Case c : {Case{6, 0}, Case{7, 1}, Case{12, 2}}) {
    SCOPED_TRACE(c.reds);
    // The reds first in the wand's scan order (column by column, bottom up),
    // the rest of the board in the other colours.
    std::vector<std::string> rows(9);
    for (int r = 0; r < 9; ++r)
      for (int x = 0; x < 7; ++x) {
        // Rows are listed from the top, while y counts from the bottom, so row 8 is y 0.
        const int y = 8 - r;
        // Numbers the cells in scan order. With 12 reds the whole first column is red, 0 to 8, and
        // the lowest three of the second, 9 to 11.
        const bool red = x * 9 + y < c.reds;
        // The other colours run from 2 to 6. A step right shifts the colour by one and a step up
        // by two, so no neighbours match, not even diagonally; x 1, y 4 gives 9 % 5 = 4, colour
        // 06.
        rows[r] += (x ? " " : "") + std::string(red ? "01" : std::string("0") + char('2' + (x + 2 * y) % 5));
      }
    StagePlan plan;
    plan.rows = rows;
    plan.p1 = 100000;
    s.SetStages({plan}, 1);
    ASSERT_TRUE(s.Enter(1));
    int balls = -1;
    // The balls are counted at the hand-over, before the turn can use them up.
    mover().OnStartTurn = [&] { balls = s.gamePlay->mWX_MagicJubbetManager->GetMagicJubbetPosListCount(); };
    Press(b().wand);
    // The bottom left cell is red in each of the cases, so this tap always picks the counted
    // colour.
    TapCell(0, 0);
    ASSERT_TRUE(s.eng.StepUntil([&] { return balls >= 0; }, 600));
    EXPECT_EQ(balls, c.balls);
    mover().OnStartTurn = nullptr;
    mover().MoveJubbet();
    ASSERT_TRUE(TurnEnded());
  }
}

}  // namespace
}  // namespace stage_test

namespace stage_test {
namespace {

TEST_F(BoostersTest, AStruckMagicPieceFiresItsLineAndAStruckNinjaLeavesTheCount) {
  Enter();
  D::JubbetTile[3][4].JubbetMagicType = WX_DefType::JUBBET_MAGIC::HORIZONTAL;
  int emptyInRow = -1;
  // Counts the emptied cells of the struck row at the hand-over, as falling pieces would fill them
  // again.
  mover().OnStartTurn = [&] {
    emptyInRow = 0;
    for (int x = 0; x < 7; ++x) emptyInRow += D::JubbetTile[x][4].JubbetType() == JT::EMPTY_2;
  };
  Press(b().hammer);
  TapCell(3, 4);
  ASSERT_TRUE(s.eng.StepUntil([&] { return emptyInRow >= 0; }, 600));
  // The hammer hits one cell; the other six are cleared by the line of the magic piece.
  EXPECT_EQ(emptyInRow, 7);
  mover().OnStartTurn = nullptr;
  mover().MoveJubbet();
  ASSERT_TRUE(TurnEnded());

  D::JubbetTile[2][2].SetJubbetType(JT::NINJA);
  // The ninja was placed by hand, so the count is set to match it and can then drop to 0.
  D::NinjaJubbetCount = 1;
  Press(b().hammer);
  TapCell(2, 2);
  ASSERT_TRUE(TurnEnded());
  EXPECT_EQ(D::NinjaJubbetCount, 0);
  EXPECT_NE(D::JubbetTile[2][2].JubbetType(), JT::NINJA);
}

}  // namespace
}  // namespace stage_test

/*
 * Builds the block stage scene in code, wires its parts together and runs the start and restart of
 * a play. BuildScene creates the board, the flow components, the bars and the popups, links them
 * by plain pointers, and then applies the stage record, which decides isReady. Start reads that
 * flag and launches GameStart, which lays the blocks, shows the goals and frees the board for
 * taps. GameReplay sends the same scene through that routine again after clearing what the last
 * play left. Named holds in BlockTouchManager are the shared state that keeps the board still
 * during these steps.
 */
#include "blockpuzzle/flow/GamePlay.h"

#include "app/ui/WX_SoundManager.h"
#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/flow/BlockChampagne.h"
#include "blockpuzzle/map/BlockGemShop.h"
#include "blockpuzzle/flow/BlockItems.h"
#include "blockpuzzle/board/BlockPercentChecker.h"
#include "blockpuzzle/records/BlockProtocol.h"
#include "blockpuzzle/map/BlockSocial.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/board/GameBalanceDatas.h"
#include "blockpuzzle/board/GameBlockSetter.h"
#include "blockpuzzle/flow/GameClearManager.h"
#include "blockpuzzle/flow/GameMoveManager.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/flow/GameScoreManager.h"
#include "blockpuzzle/board/GameViewer.h"
#include "blockpuzzle/board/NetworkDataChecker.h"
#include "blockpuzzle/ZRSceneManager.h"
#include "blockpuzzle/ZRSoundManager.h"
#include "economy/popups/PopupKit.h"
#include "platform/base/Log.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

namespace blockpuzzle {

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace K = PopupKit;

// For objects just built with a sprite; a null object is not caught here.
engine::Sprite* SpriteOf(GameObject* go) { return go->GetComponent<engine::Sprite>(); }

// The two goal slots of a popup: icon and text each, under main.
struct GoalRows {
  engine::Sprite* icon[2];
  engine::TextMesh* text[2];
  GameObject* back[2];
};
// Rows lie 84 apart, so y 60 gives rows at 60 and -24, and y 40 gives 40 and -44. The level-failed
// popup places its ticks and crosses at 60 and -24 by hand, so a change of the spacing has to be
// made there too.
GoalRows MakeGoalRows(GameObject* main, float y) {
  GoalRows r{};
  for (int i = 0; i < 2; ++i) {
    const float row = y - 84.0f * i;
    r.back[i] = K::Spr(main, "bg_clearCondition0" + std::to_string(i + 1), "ui/Popup_Inner", {440, 74}, {0, row, 0.3f}, 20);
    // Icon and text go with their row's back.
    r.icon[i] = SpriteOf(K::Spr(r.back[i], "Img_clearCondition0" + std::to_string(i + 1), "blockui/Ui_levelball03",
                                {56, 56}, {-180, 0, -0.2f}));
    r.text[i] = K::Lbl(r.back[i], "Label_ConditionInfo_" + std::to_string(i + 1), "Loading..", 22, {30, 0, -0.2f},
                       K::kInk, std::nullopt);
  }
  return r;
}

GameObject* Star(GameObject* parent, const std::string& name, bool full, Vec3 pos) {
  return K::Spr(parent, name, full ? "hud/Star_Full" : "hud/Star_Empty", {86, 86}, pos);
}

}  // namespace

// Gives null when the scene has no root or the root carries no GamePlay.
GamePlay* GamePlay::Find() {
  GameObject* root = engine::SceneManager::SceneRoot("Block/GamePlay");
  return root ? root->GetComponent<GamePlay>() : nullptr;
}

// Valid only once BuildScene has set mBoard; there is no null check.
BlockBoardParts& GamePlay::Parts() { return mBoard->parts(); }

// Parts are made before whatever needs their address, and links that run both ways are set as soon
// as both ends exist. Button callbacks capture pointers and read the fields at the click, so a
// field such as the pause button's popup may be filled later in this function.
void GamePlay::BuildScene(engine::Scene& scene) {
  GameObject* root = scene.root();
  // Game info already held is kept; the request goes out only when there is none.
  if (!GamePlayDatas::GAMEINFOs) Protocol_GameInfo::Request();
  K::Spr(root, "Img_Background", "blocks/Background", {640, 960}, {0, 0, 50});
  auto* self = root->AddComponent<GamePlay>();
  self->mBoard = BlockBoard::Build(root);
  BlockBoardParts& parts = self->mBoard->parts();

  // ---- the stage flow's components
  GameObject* flow = K::Obj(root, "StageFlow");
  self->mGameMoveManager = K::Obj(flow, "GameMoveManager")->AddComponent<GameMoveManager>();
  self->mGameScoreManager = K::Obj(flow, "GameScoreManager")->AddComponent<GameScoreManager>();
  self->mGameClearManager = K::Obj(flow, GameClearManager::ObjectName)->AddComponent<GameClearManager>();
  self->mChampaginPointChecker = K::Obj(flow, "ChampaginPointChecker")->AddComponent<ChampaginPointChecker>();
  GameClearManager& clear = *self->mGameClearManager;
  GameScoreManager& score = *self->mGameScoreManager;
  // Score and clear point at each other: the clear reads the score for its goal and for the game
  // end request. They sit under the same StageFlow object, and neither pointer carries ownership.
  score.mGameClearManager = &clear;
  score.mBlockPercentChecker = parts.percent;
  score.mChampaginPointChecker = self->mChampaginPointChecker;
  clear.mGameScoreManager = &score;
  clear.mGameMoveManager = self->mGameMoveManager;
  clear.mBlockPercentChecker = parts.percent;
  clear.mParts = &parts;

  // ---- top bar
  GameObject* top = K::Obj(root, "UI_Top", {0, 0, -10});
  K::Spr(top, "Img_TopBar", "blockui/Top_Bar", {630, 250}, {0, 345, 1}, 40);
  auto* pause = K::Obj(top, "GamePlay_Pause_btn")->AddComponent<GamePlay_Pause_btn>();
  BlockButton(top, "BT_Pause", "blockui/BT_Pause", {64, 64}, {-266, 428, 0}, [pause] { pause->ButtonClick(); });
  K::Lbl(top, "Label_Stage", "Stage " + std::to_string(GamePlayDatas::GameStageNum), 30, {-60, 428, 0});
  auto* ruby = K::Obj(top, "UI_Ruby")->AddComponent<UI_Ruby>();
  K::Spr(top, "Img_Ruby", "hud/Jewel", {40, 40}, {170, 428, 0});
  ruby->Label_RubyCount = K::Lbl(top, "Label_RubyCount", "0", 26, {225, 428, 0});
  auto* coin = K::Obj(top, "UI_Coin")->AddComponent<UI_Coin>();
  K::Spr(top, "Img_Coin", "hud/Coin", {40, 40}, {40, 428, 0});
  coin->Label_CoinCount = K::Lbl(top, "Label_CoinCount", "0", 26, {95, 428, 0});
  // The clear redraws this counter once the game end's answer has changed the balance.
  clear.mUI_Coin = coin;

  K::Spr(top, "Img_MoveBack", "hud/Moves_Circle", {110, 110}, {-240, 325, 0.5f});
  K::Lbl(top, "Label_MoveTitle", "Moves", 18, {-240, 357, 0});
  self->mGameMoveManager->Label_Move = K::Lbl(top, "Label_Move", "0", 40, {-240, 318, 0});

  // The champagne bottle rises from its base as the gauge fills.
  GameObject* bottleBase = K::Obj(top, "GamePlay_BT_Item_Champagin_Excute", {-140, 262, 0});
  auto* bottle = bottleBase->AddComponent<GamePlay_BT_Item_Champagin_Excute>();
  K::Spr(bottleBase, "Img_BottleBack", "blockui/Bottle_Back", {56, 130}, {0, 60, 1.5f});
  bottle->Img_Bottle = K::Spr(bottleBase, "Img_Bottle", "blockui/Bottle", {44, 96}, {0, 20, 1});
  // The click box is larger than the picture, 56 by 110 against 44 by 96, which makes the narrow
  // bottle easier to hit.
  bottle->Img_Bottle->AddComponent<engine::BoxCollider>(Vec2{56, 110});
  bottle->Img_Bottle->AddComponent<engine::Clickable>()->AddListener([bottle] { bottle->ClickChampagin(); });
  bottle->mParts = &parts;
  bottle->mChampaginPointChecker = self->mChampaginPointChecker;
  self->mChampaginPointChecker->mGamePlay_BT_Item_Champagin_Excute = bottle;
  self->mGamePlay_BT_Item_Champagin_Excute = bottle;

  score.Label_Score = K::Lbl(top, "Label_Score", "0", 30, {20, 355, 0});
  GameObject* gauge = K::Obj(top, "ScoreGauge", {20, 315, 0});
  K::Spr(gauge, "Img_ScoreGaugeBack", "hud/Gauge_Back", {160, 28}, {0, 0, 0.4f}, 10);
  // The fill starts with no width and is anchored at its left, so widening it grows it to the
  // right from -75. That is 5 inside the left end of the 160 wide back, which lies at -80. It
  // stays off until there is something to fill.
  GameObject* bar = K::Spr(gauge, "Img_ScoreGauge", "hud/Gauge_Fill", {0, 20}, {-75, 0, 0.3f});
  score.Img_ScoreGauge = SpriteOf(bar);
  score.Img_ScoreGauge->SetAnchor(engine::Anchor::MiddleLeft);
  bar->SetActive(false);
  // Arrays of addresses let one loop fill the separately named fields of the score manager.
  GameObject** marks[3] = {&score.Img_IngameUIBox_1, &score.Img_IngameUIBox_2, &score.Img_IngameUIBox_3};
  engine::Sprite** lamps[3] = {&score.Img_Star_1, &score.Img_Star_2, &score.Img_Star_3};
  // The lamps stand 45 apart at x -25, 20 and 65.
  for (int k = 0; k < 3; ++k) {
    *marks[k] = K::Spr(gauge, "Img_IngameUIBox_" + std::to_string(k + 1), "blockui/Gauge_Mark", {8, 30}, {0, 0, 0.2f});
    *lamps[k] = SpriteOf(K::Spr(top, "Img_Star_" + std::to_string(k + 1), GameScoreManager::kLampOff, {38, 38},
                                {-25.0f + 45.0f * k, 272, 0}));
  }

  GameObject* goalsRoot = K::Obj(top, "GamePlay_Img_Goals", {200, 320, 0});
  auto* goals = goalsRoot->AddComponent<GamePlay_Img_Goals>();
  K::Spr(goalsRoot, "Img_GoalBack", "ui/Popup_Inner", {170, 130}, {0, 0, 0.6f}, 20);
  K::Lbl(goalsRoot, "Label_GoalTitle", "Goal", 18, {0, 48, 0}, K::kInk, std::nullopt);
  goals->Label_Info = K::Lbl(goalsRoot, "Label_Info", "", 22, {0, -38, 0}, K::kInk, std::nullopt);
  goals->Img_Star = K::Spr(goalsRoot, "Img_Star", "hud/Star_Full", {54, 54}, {0, 5, 0});
  goals->Img_GuageBack = K::Spr(goalsRoot, "Img_GuageBack", "blockui/Goal_Gauge_Back", {110, 60}, {0, 0, 0.3f});
  goals->Img_Guage = K::Spr(goalsRoot, "Img_Guage", "blockui/Goal_Gauge_Fill", {110, 60}, {0, 0, 0.25f});
  goals->Mask_Guage = K::Spr(goalsRoot, "Mask_Guage", "blockui/Goal_Gauge_Mask", {14, 50}, {0, -22, 0.2f});
  goals->Img_GuagePoint = K::Spr(goalsRoot, "Img_GuagePoint", "blockui/Goal_Gauge_Point", {8, 48}, {0, -22, 0.1f});
  goals->Label_GoalCount = K::Lbl(goalsRoot, "Label_GoalCount", "0%", 24, {0, -40, 0}, K::kInk, std::nullopt);
  goals->Img_IceBlock = K::Spr(goalsRoot, "Img_IceBlock", "blocks/Pollution", {50, 46}, {0, 8, 0});
  goals->Img_Apple = K::Spr(goalsRoot, "Img_Apple", "blockui/Apple", {50, 50}, {0, 8, 0});
  goals->Img_Carrot = K::Spr(goalsRoot, "Img_Carrot", "blocks/Material", {50, 50}, {0, 8, 0});
  // SetGoals switches on just the parts of the stage's goal, so all of them have to be off first;
  // otherwise star, gauge, ice, apple and carrot would lie over each other in the same small
  // panel.
  for (GameObject* go : {goals->Img_Star, goals->Img_GuageBack, goals->Img_Guage, goals->Mask_Guage,
                         goals->Img_GuagePoint, goals->Img_IceBlock, goals->Img_Apple, goals->Img_Carrot,
                         goals->Label_Info->gameObject(), goals->Label_GoalCount->gameObject()})
    go->SetActive(false);
  goals->mGameClearManager = &clear;
  clear.mGamePlay_Img_Goals = goals;
  self->mGoals = goals;

  // The board reaches the flow through the link interfaces these four implement, so it needs no
  // knowledge of the concrete classes. They are joined before the record is handed out at the end
  // of this function and before a move can be played.
  self->mBoard->Join({*self->mGameMoveManager, score, clear, *goals});

  // ---- item bar
  GameObject* items = K::Obj(root, GamePlay_ItemManager::ObjectName, {0, -485, -10});
  auto* bar2 = items->AddComponent<GamePlay_ItemManager>();
  K::Spr(items, "Img_ItemBar", "blockui/Item_Bar", {630, 120}, {0, 72, 1}, 30);
  bar2->mUI_Ruby = ruby;
  bar2->mUI_Coin = coin;
  bar2->mGameMoveManager = self->mGameMoveManager;
  bar2->mGameClearManager = &clear;
  // GameOver reads PlusMoveType from here to decide on the +5 moves offer; without this link it
  // falls back to the plain failed panel.
  clear.mGamePlay_ItemManager = bar2;
  self->mItems = bar2;
  // Fills one item slot, with `name` as the prefix of its child objects. The plus sign, the badge
  // and the count share the place at 32, -30 and differ in depth, the count being nearest. The
  // button is left switched off.
  const auto slot = [&](GamePlay_ItemManager::Slot& s, const char* name, const char* sprite,
                        std::function<void()> fn) {
    s.button = BlockButton(items, name, sprite, {96, 96}, {0, 72, 0}, std::move(fn));
    s.plus = K::Spr(s.button, std::string(name) + "_Plus", "blockui/Item_Plus", {34, 34}, {32, -30, -0.2f});
    K::Spr(s.button, std::string(name) + "_CountBack", "ui/Badge", {38, 38}, {32, -30, -0.1f});
    s.count = K::Lbl(s.button, std::string(name) + "_Count", "0", 20, {32, -30, -0.3f});
    s.button->SetActive(false);
  };
  slot(bar2->Item_Ladle, "Item_Ladle", "blockui/Item_Ladle", [] {});
  slot(bar2->Item_Champagne, GamePlay_BT_Item_Champagin::ObjectName, "blockui/Item_Champagne", [] {});
  slot(bar2->Item_ColorPot, BT_Item_ColorPot::ObjectName, "blockui/Item_ColorPot", [] {});
  slot(bar2->Item_Whisk, GamePlay_BT_Item_Whisk::ObjectName, "blockui/Item_Whisk", [] {});
  // These components live on the very buttons that `slot` creates, so they cannot be captured when
  // the button is made. The slot therefore gets an empty function, and the real click is added as
  // a further listener below.
  auto* champ = bar2->Item_Champagne.button->AddComponent<GamePlay_BT_Item_Champagin>();
  auto* pot = bar2->Item_ColorPot.button->AddComponent<BT_Item_ColorPot>();
  auto* whisk = bar2->Item_Whisk.button->AddComponent<GamePlay_BT_Item_Whisk>();
  bar2->Item_Champagne.button->GetComponent<engine::Clickable>()->AddListener([champ] { champ->ExcuteItem(); });
  bar2->Item_ColorPot.button->GetComponent<engine::Clickable>()->AddListener([pot] { pot->ExcuteItem(); });
  bar2->Item_Whisk.button->GetComponent<engine::Clickable>()->AddListener([whisk] { whisk->ExcuteItem(); });
  bar2->BT_5Moves = BlockButton(items, "BT_5Moves", "blockui/BT_5Moves", {100, 96}, {240, 72, 0},
                              [bar2] { bar2->BuyPlus5MoveItem(); });
  bar2->BT_5Moves->SetActive(false);
  // All three items reach the same item bar, which is also where the shared counters and move
  // manager hang.
  whisk->mGamePlay_ItemManager = pot->mGamePlay_ItemManager = champ->mGamePlay_ItemManager = bar2;
  whisk->mParts = pot->mParts = &parts;
  champ->mChampaginPointChecker = self->mChampaginPointChecker;
  self->mWhisk = whisk;
  self->mColorPot = pot;
  self->mChampagneItem = champ;

  // ---- aiming popup: aim cells over the view and OK / cancel below it
  GameObject* aim = K::Obj(root, "GamePlay_PopUp_UseItem", {0, 0, -40});
  auto* useItem = aim->AddComponent<GamePlay_PopUp_UseItem>();
  useItem->Switch = K::Obj(aim, "Switch");
  // Cells are stored row by row, so row 2, column 3 is entry 2 * 9 + 3 = 21 and lies 195 right of
  // and 112 above the board's origin. Each box is as large as the 65 by 56 step, which leaves no
  // gap between neighbours; order and steps have to match the board's.
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 9; ++col) {
      GameObject* cell = K::Obj(useItem->Switch, "Touch_" + std::to_string(row) + "_" + std::to_string(col),
                                {BlockBoard::kOriginX + 65.0f * col, BlockBoard::kOriginY + 56.0f * row, 0});
      cell->AddComponent<engine::BoxCollider>(Vec2{65, 56});
      useItem->aimCells.push_back(cell);
    }
  // This bar covers the item bar exactly: that one is at -485 + 72 = -413 with the same 630 by 120
  // size. Its box takes the taps there, so no other item is pressed while one is being aimed.
  K::Spr(useItem->Switch, "Img_AimBar", "blockui/Item_Bar", {630, 120}, {0, -413, -1}, 30)
      ->AddComponent<engine::BoxCollider>(Vec2{630, 120});
  K::Lbl(useItem->Switch, "Label_AimHint", "Pick a block", 26, {0, 205, -1});
  K::Btn(useItem->Switch, "BT_OK", "ui/Button_Long", {180, 76}, {-110, -413, -2}, "OK", 28,
         [useItem] { useItem->ClickOK(); });
  K::Btn(useItem->Switch, "BT_Cancel", "ui/Button_Long_Orange", {180, 76}, {110, -413, -2}, "Cancel", 28,
         [useItem] { useItem->ClickCancel(); });
  useItem->Switch->SetActive(false);
  useItem->mParts = &parts;
  useItem->mBT_Item_ColorPot = pot;
  useItem->mGamePlay_BT_Item_Champagin_Excute = bottle;
  bottle->mGamePlay_PopUp_UseItem = useItem;
  pot->mGamePlay_PopUp_UseItem = useItem;
  self->mUseItem = useItem;
  // At depth -45 these pictures lie in front of the aiming popup at -40. They hang outside its
  // Switch, so closing the popup does not hide them; whoever shows them has to switch them off.
  GameObject* pics = K::Obj(root, "AimPictures", {0, 0, -45});
  pot->Itm_Cursor = K::Spr(pics, "Itm_Cursor", "blockui/Cursor", {76, 68}, {0, 0, 0});
  pot->Itm_ColorPot = K::Spr(pics, "Itm_ColorPot", "blockui/Item_ColorPot", {54, 54}, {24, 30, -1});
  GameObject* champPics = K::Obj(root, "ChampagneAim", {0, 400, -45});
  bottle->Itm_Champagne = K::Spr(champPics, "Itm_Champagne", "blockui/Bottle", {40, 86}, {0, -225, 0});
  for (GameObject* go : {pot->Itm_Cursor, pot->Itm_ColorPot, bottle->Itm_Champagne}) go->SetActive(false);

  // ---- rocket panel: its button shows when the gauge arms; while aiming,
  // a finger on a column moves the rocket under it.
  {
    GameObject* panel = K::Obj(root, "UI_Rocket", {0, 0, -42});
    auto* rocket = panel->AddComponent<UI_Rocket>();
    rocket->mParts = &parts;
    rocket->mChampaginPointChecker = self->mChampaginPointChecker;
    rocket->mGamePlay_PopUp_UseItem = useItem;
    self->mChampaginPointChecker->mUI_Rocket = rocket;
    rocket->BT_Shoot = BlockButton(panel, "BT_Shoot", "blockui/BT_Rocket", {64, 64}, {-82, 262, 0},
                                   [rocket] { rocket->Click_Shoot(); });
    // Each column's box is centred on row 4, the middle of the nine rows, and is 56 * 9 = 504
    // high, so it spans rows 0 to 8. At 65 wide it touches its neighbours, and a finger sliding
    // across always has a column under it.
    for (int c = 0; c < UI_Rocket::kColumns; ++c) {
      const std::string name = "TouchPoint_" + std::to_string(c);
      GameObject* point = K::Spr(panel, name, "blockui/Rocket_Column", {61, 500},
                                 {BlockBoard::kOriginX + 65.0f * c, BlockBoard::kOriginY + 56.0f * 4, 0});
      point->AddComponent<engine::BoxCollider>(Vec2{65, 56.0f * 9});
      auto* touch = point->AddComponent<CheckTouchForRocket>();
      touch->Target = panel;
      // Column 3 becomes TouchPoint_3 and Click_TouchPoint_3. The call is found by this text on
      // the panel that holds UI_Rocket, so renaming the points means renaming the handlers as
      // well.
      touch->FunctionName = "Click_" + name;
      rocket->TouchPoint[static_cast<std::size_t>(c)] = point;
    }
    // Like the aiming bar, this one lies over the item bar and takes its taps.
    rocket->Img_RocketBar = K::Spr(panel, "Img_RocketBar", "blockui/Item_Bar", {630, 120}, {0, -413, -1}, 30);
    rocket->Img_RocketBar->AddComponent<engine::BoxCollider>(Vec2{630, 120});
    rocket->Img_Rocket = K::Spr(panel, "Img_Rocket", "blockui/Rocket", {40, 64}, {0, -340, -3});
    rocket->BT_OK = K::Btn(panel, "BT_OK", "ui/Button_Long", {180, 76}, {-110, -420, -2}, "Fire", 28,
                           [rocket] { rocket->Click_OK(); });
    rocket->BT_Cancel = K::Btn(panel, "BT_Cancel", "ui/Button_Long_Orange", {180, 76}, {110, -420, -2}, "Cancel", 28,
                               [rocket] { rocket->Click_Cancel(); });
    rocket->BT_Shoot->SetActive(false);
    // Only the aiming parts are switched off, not the panel: BT_Shoot is a child of the same panel
    // and has to be able to show by itself.
    for (GameObject* go : {rocket->BT_OK, rocket->BT_Cancel, rocket->Img_Rocket, rocket->Img_RocketBar})
      go->SetActive(false);
    for (GameObject* go : rocket->TouchPoint) go->SetActive(false);
    self->mUI_Rocket = rocket;
  }

  // ---- popups
  {
    // Popups share one pattern: the component goes on the frame's root, `sw` is the object it
    // switches on and off, and the contents go under `main`. Depths run from -100 for the goals to
    // -130 for the final popups, which therefore lie over the panels that lead to them.
    K::Frame f = K::MakeFrame(root, "GamePlay_PopUp_GameStart", -100);
    auto* p = f.root->AddComponent<GamePlay_PopUp_GameStart>();
    p->Img_Background = f.sw;
    K::Panel(f.main, {520, 360}, "Goals", 150);
    GoalRows rows = MakeGoalRows(f.main, 40);
    p->Img_clearCondition01 = rows.icon[0];
    p->Img_clearCondition02 = rows.icon[1];
    p->Label_ConditionInfo_1 = rows.text[0];
    p->Label_ConditionInfo_2 = rows.text[1];
    p->Row_2 = rows.back[1];
    clear.mGamePlay_PopUp_GameStart = p;
    self->mGamePlay_PopUp_GameStart = p;
  }
  {
    K::Frame f = K::MakeFrame(root, "GamePlay_PopUp_GamePause", -110);
    auto* p = f.root->AddComponent<GamePlay_PopUp_GamePause>();
    p->Img_Background = f.sw;
    K::Panel(f.main, {460, 450}, "Paused", 195);
    K::Btn(f.main, "BT_Continue", "ui/Button_Long", {300, 86}, {0, 75, -1}, "Continue", 30,
           [p] { p->ClickContinue(); });
    // The replay component sits on the button itself, so its listener can be added only after the
    // button exists. It also needs mLevelFailed, which is set further down and read at the click.
    GameObject* restart = K::Btn(f.main, "BT_Replay", "ui/Button_Long_Blue", {300, 86}, {0, -30, -1}, "Restart", 30, [] {});
    auto* replay = restart->AddComponent<GamePlay_BT_Replay>();
    replay->mGamePlay = self;
    replay->mPause = p;
    restart->GetComponent<engine::Clickable>()->AddListener([replay] { replay->ButtonClick(); });
    K::Btn(f.main, "BT_Exit", "ui/Button_Long_Orange", {300, 86}, {0, -135, -1}, "To the map", 30,
           [p] { p->ClickExit(); });
    pause->mGamePlay_PopUp_GamePause = p;
    self->mPause = p;
  }
  // Built ahead of the two failed panels, since both of them keep a pointer to it.
  GamePlay_PopUp_LevelFailed* failed = nullptr;
  {
    K::Frame f = K::MakeFrame(root, GamePlay_PopUp_LevelFailed::ObjectName, -130);
    failed = f.root->AddComponent<GamePlay_PopUp_LevelFailed>();
    failed->Switch = f.sw;
    K::Panel(f.main, {540, 560}, "Stage failed", 250);
    K::Lbl(f.main, "Label_StageTitle", "Stage", 28, {-40, 150, -0.1f}, K::kInk, std::nullopt);
    failed->Label_StageNum = K::Lbl(f.main, "Label_StageNum", "", 40, {60, 150, -0.1f}, K::kGold, K::kDeep);
    GoalRows rows = MakeGoalRows(f.main, 60);
    failed->Img_clearCondition01 = rows.icon[0];
    failed->Img_clearCondition02 = rows.icon[1];
    failed->Label_ConditionInfo_1 = rows.text[0];
    failed->Label_ConditionInfo_2 = rows.text[1];
    failed->bg_clearCondition01 = rows.back[0];
    failed->bg_clearCondition02 = rows.back[1];
    // Tick and cross of a goal share one spot at the height of its row; only one of the two should
    // be on at a time.
    failed->Icn_check01 = K::Spr(f.main, "Icn_check01", "ui/Icon_Check", {44, 44}, {190, 60, 0});
    failed->Icn_x01 = K::Spr(f.main, "Icn_x01", "ui/Icon_X", {44, 44}, {190, 60, 0});
    failed->Icn_check02 = K::Spr(f.main, "Icn_check02", "ui/Icon_Check", {44, 44}, {190, -24, 0});
    failed->Icn_x02 = K::Spr(f.main, "Icn_x02", "ui/Icon_X", {44, 44}, {190, -24, 0});
    K::Btn(f.main, "BT_Retry", "ui/Button_Long", {220, 86}, {-120, -180, -1}, "Retry", 30,
           [failed] { failed->RetryGame(); });
    K::Btn(f.main, "BT_WorldMap", "ui/Button_Long_Orange", {220, 86}, {120, -180, -1}, "Map", 30,
           [failed] { failed->MoveWorldMap(); });
    // The ranking hangs below the panel: 560 high, its lower edge is at -280, and the strip is
    // centred 98 under that. The level-clear popup keeps the same distance, with -300 and -398.
    failed->mWorldMap_Panel_TopFriendRankBoard = BlockRankStrip::Build(f.main, {0, -378, 0.4f});
    failed->mGameClearManager = &clear;
    failed->mGamePlay = self;
    failed->mGameScoreManager = &score;
    clear.mGamePlay_PopUp_LevelFailed = failed;
    self->mLevelFailed = failed;
  }
  {
    // This panel has no button, because Close_mPopUp_GameFailed_01 closes it after two seconds and
    // goes on to the level-failed popup.
    K::Frame f = K::MakeFrame(root, "PopUp_GameFailed_01", -120);
    auto* p = f.root->AddComponent<GamePlay_PopUp_GameFailed>();
    p->Img_Background = f.sw;
    K::Panel(f.main, {460, 260}, "Out of moves", 100);
    K::Lbl(f.main, "Label_Info", "No more moves!", 30, {0, -20, -0.1f}, K::kInk, std::nullopt);
    p->mGamePlay_PopUp_LevelFailed = failed;
    clear.mPopUp_GameFailed_01 = p;
    self->mFailed01 = p;
  }
  {
    K::Frame f = K::MakeFrame(root, "PopUp_GameFailed_02", -120);
    auto* p = f.root->AddComponent<GamePlay_PopUp_GameFailed>();
    p->Img_Background = f.sw;
    K::Panel(f.main, {500, 420}, "Out of moves", 180);
    K::Spr(f.main, "Img_5Moves", "blockui/BT_5Moves", {110, 104}, {0, 60, -0.1f});
    K::Lbl(f.main, "Label_Offer", "Play on with +5 moves?", 26, {0, -30, -0.1f}, K::kInk, std::nullopt);
    K::Btn(f.main, "BT_Buy", "ui/Button_Long", {200, 80}, {-110, -120, -1}, "Gem 9", 28,
           [bar2] { bar2->BuyPlus5MoveItemForFaild(); });
    K::Btn(f.main, "BT_NoThanks", "ui/Button_Long_Orange", {200, 80}, {110, -120, -1}, "No thanks", 26,
           [p] { p->Click_NoThanks(); });
    p->mGamePlay_PopUp_LevelFailed = failed;
    // The panel is known in three places: the clear manager opens it, and the item bar and the buy
    // popup hold it for the purchase.
    clear.mPopUp_GameFailed_02 = p;
    bar2->PopUp_GameFailed_02 = p;
    self->mFailed02 = p;
  }
  {
    K::Frame f = K::MakeFrame(root, "GamePlay_PopUp_GameResult", -120);
    auto* p = f.root->AddComponent<GamePlay_PopUp_GameResult>();
    p->Img_Background = f.sw;
    K::Panel(f.main, {460, 220}, "Stage clear!", 80);
    K::Spr(f.main, "Img_Star", "hud/Star_Full", {80, 80}, {0, -30, -0.1f});
    clear.mGamePlay_PopUp_GameResult = p;
  }
  {
    K::Frame f = K::MakeFrame(root, "GamePlay_PopUp_LevelClear", -130);
    auto* p = f.root->AddComponent<GamePlay_PopUp_LevelClear>();
    p->Switch = f.sw;
    K::Panel(f.main, {540, 600}, "Stage clear", 270);
    K::Lbl(f.main, "Label_StageTitle", "Stage", 28, {-40, 175, -0.1f}, K::kInk, std::nullopt);
    p->Label_StageNum = K::Lbl(f.main, "Label_StageNum", "", 40, {60, 175, -0.1f}, K::kGold, K::kDeep);
    GameObject** full[3] = {&p->Img_star01_full, &p->Img_star02_full, &p->Img_star03_full};
    GameObject** empty[3] = {&p->Img_star01_empty, &p->Img_star02_empty, &p->Img_star03_empty};
    // The middle star stands higher, at 0, 85 between -110, 70 and 110, 70. Full and empty stars
    // share each place, and the full ones start hidden, so showing or hiding them sets the rating.
    for (int k = 0; k < 3; ++k) {
      const Vec3 at{-110.0f + 110.0f * k, k == 1 ? 85.0f : 70.0f, -0.1f};
      *empty[k] = Star(f.main, "Img_star0" + std::to_string(k + 1) + "_empty", false, at);
      *full[k] = Star(f.main, "Img_star0" + std::to_string(k + 1) + "_full", true, at);
      (*full[k])->SetActive(false);
    }
    K::Lbl(f.main, "Label_ScoreTitle", "Score", 22, {0, 10, -0.1f}, K::kInk, std::nullopt);
    p->Label_Score = K::Lbl(f.main, "Label_Score", "0", 44, {0, -30, -0.1f}, K::kGold, K::kDeep);
    p->Label_BestScore = K::Lbl(f.main, "Label_BestScore", "", 24, {0, -80, -0.1f}, K::kInk, std::nullopt);
    p->Label_Reward = K::Lbl(f.main, "Label_Reward", "", 24, {0, -118, -0.1f}, K::kInk, std::nullopt);
    K::Btn(f.main, "BT_WorldMap", "ui/Button_Long", {260, 86}, {0, -205, -1}, "Map", 30, [p] { p->MoveWorldMap(); });
    p->mWorldMap_Panel_TopFriendRankBoard = BlockRankStrip::Build(f.main, {0, -398, 0.4f});
    p->mGameScoreManager = &score;
    clear.mGamePlay_PopUp_LevelClear = p;
    self->mLevelClear = p;
  }
  Popup_Gem::Build(root)->mUI_Ruby = ruby;
  self->mNotice = Popup_BlockNotice::Build(root);
  {
    auto* p = WorldMap_Popup_BuyItem::Build(root);
    p->PopUp_GameFailed_02 = self->mFailed02;
    // One buy popup serves the item bar and the three item buttons, so there is a single place
    // where a purchase is shown.
    bar2->mWorldMap_Popup_BuyItem = whisk->mWorldMap_Popup_BuyItem = pot->mWorldMap_Popup_BuyItem =
        champ->mWorldMap_Popup_BuyItem = p;
    self->mBuyItem = p;
  }

  // The record is applied now: the first frames of the score, goals and
  // item bar read what it set.
  self->isReady = parts.reader->DistributeNetworkDatas();
  ZRSoundManager::JoinScene(root, WX_SoundManager::BGM_INGAME);
}

void GamePlay::Start() {
  ZRSceneManager::NoteFirstScene(kSceneName);
  // The list of holds is static and can carry entries over from an earlier scene, so it is emptied
  // before GameStart adds its own.
  BlockTouchManager::Reset();
  if (!isReady) {
    spdlog::error("block stage {}: no stage to play", GamePlayDatas::GameStageNum);
    return;
  }
  StartRoutine(GameStart());
}

engine::Routine GamePlay::GameStart() {
  // Keeps taps off the board until the blocks are laid, the goals have been shown and the view is
  // in place.
  BlockTouchManager::AddTouch("GameStart");
  GameBlockSetter& setter = *Parts().setter;
  setter.InitGameDatas();
  setter.MakeBlockTile();
  setter.PresentBlockTile();
  // The starting count is the base for the cleared share, so it is taken after the blocks are laid
  // and while the hold still stops anyone from removing one.
  Parts().percent->SetStartBlockCount();
  // Waiting here keeps the hold on for as long as the goals popup is up.
  co_await ViewGameClearCondition();
  // Nine rows fit the view. A board of 9 needs no move, while one of 12 starts at its top with
  // rows left below.
  if (Parts().balance->TileHeight > 9) Parts().viewer->MoveTop();
  BlockTouchManager::RemoveTouch("GameStart");
  isStarted = true;
  // Random cells may have dealt a first view with nothing to tap.
  SettleIfNoGroup(Parts());
}

engine::Routine GamePlay::ViewGameClearCondition() {
  co_await engine::WaitFrame{};
  if (mGameClearManager) mGameClearManager->SetVisible_UI_GameClearCondition(true);
  // GameStart resumes only after this time has passed and the popup is closed.
  co_await engine::WaitSeconds{kGoalsSeconds};
  if (mGameClearManager) mGameClearManager->SetVisible_UI_GameClearCondition(false);
}

// Reuses the built scene. The record is applied first, because the goal panel's reset reads it,
// and the clear manager's Reset reopens the ends, without which a replay after a failed play could
// never finish. GameStart then lays the board as on the first entry.
void GamePlay::GameReplay() {
  isStarted = false;
  isReady = Parts().reader->DistributeNetworkDatas();
  mGameScoreManager->ResetScore();
  mGameClearManager->Reset();
  Parts().setter->ResetBlocks();
  // A retry starts with no charge, neither the bottle's nor the rocket's.
  mChampaginPointChecker->Disarm();
  BlockTouchManager::RemoveTouch("GameOver");
  // As in Start, a record that could not be applied leaves the stage unstarted.
  if (isReady) StartRoutine(GameStart());
}

void GamePlay_BT_Replay::ButtonClick() {
  // The restart runs through the level-failed popup's RetryGame, so it cannot work without that
  // popup, even though the popup is not on screen.
  if (!mGamePlay || !mGamePlay->mLevelFailed) return;
  // Only a board at rest starts again: a settle under the pause finishes first.
  for (const std::string& hold : BlockTouchManager::touchIDList)
    if (hold != "GamePlay_PopUp_GamePause") {
      // The pause's own hold is expected and skipped. If "GameStart" is held as well, the click is
      // only logged and the pause popup stays open, so the player can press again later.
      spdlog::info("block stage {}: no restart while \"{}\" holds the board", GamePlayDatas::GameStageNum, hold);
      return;
    }
  // The pause is left before the retry, so that the new play does not begin underneath it.
  if (mPause) mPause->ClickContinue();
  // A restart is a new play of the stage: it takes a life as Play and Retry
  // do, and the replay follows the game start's answer.
  mGamePlay->mLevelFailed->RetryGame();
}

}  // namespace blockpuzzle

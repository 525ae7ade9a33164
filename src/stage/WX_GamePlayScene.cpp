// The "GamePlay" scene's objects: the board, the clearing engine, the stage
// flow's managers, the heads-up display and the slides, built once and
// wired to the controller on the root.
#include "app/ActionEventManager.h"
#include "app/scenes/Depth_1_Controller.h"
#include "app/scenes/ScreenComponents.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_Jubbet.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/WX_ClearingForBoard.h"
#include "clearing/WX_ClearingForCreatures.h"
#include "clearing/effects/WX_ClearingTemplates.h"
#include "clearing/effects/WX_GamePlay_EffectManager.h"
#include "clearing/WX_Jubbet_Destroyer.h"
#include "clearing/WX_MagicBallLauncher.h"
#include "clearing/WX_MagicJubbetManager.h"
#include "clearing/boosts/WX_PassiveItemManager.h"
#include "clearing/effects/WX_ThrowAnimManager.h"
#include "economy/EconomyScene.h"
#include "social/SocialScene.h"
#include "economy/popups/PopupMapLock.h"
#include "economy/shops/WalletShops.h"
#include "obstacles/WX_ObstacleManagers.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/sound/Sound.h"
#include "platform/toolkit/ScreenAnchor.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/WX_Depth_0_1_Moving.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/lessons/TutorialChecker.h"
#include "stage/lessons/TutorialSteps.h"
#include "stage/lessons/WX_StageLessons.h"
#include "stage/WX_StageForBoard.h"
#include "stage/WX_ScoreBox.h"
#include "stage/boosters/WX_StageBoosters.h"
#include "services/IapManager.h"
#include "stage/WX_StageSlideLink.h"

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

const engine::Color kInk{40, 52, 96, 255};
// Under Depth_0's 1.25: a full board drawn at 0.9.
constexpr float kBoardScale = 0.72f;
const engine::Color kWhite{255, 255, 255, 255};

// The position is local to the parent, and a smaller z stands nearer the viewer, so the z values
// below act as layers within each parent.
GameObject* Obj(const char* name, GameObject* parent, Vec3 at = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetLocalPosition(at);
  return go;
}

engine::Sprite* Picture(GameObject* go, const char* sprite, Vec2 size) {
  return go->AddComponent<engine::Sprite>(sprite, size);
}

engine::TextMesh* Label(const char* name, GameObject* parent, Vec3 at, const std::string& text, int size) {
  GameObject* go = Obj(name, parent, at);
  auto* t = go->AddComponent<engine::TextMesh>(text, size);
  t->SetOutline(kInk);
  t->SetColor(kWhite);
  return t;
}

// One star gauge: trough, fill, the mask that leads the fill and three flowers.
template <class Box>
Box* Gauge(const char* name, GameObject* parent, Vec3 at, WX_GameScoreManager* score) {
  // The same code builds the portrait and the landscape gauge, so Box must offer gauge_start,
  // gauge_end and the fields filled in below. The score manager has to exist already; its pointer
  // back to this gauge is set by the caller afterwards.
  GameObject* go = Obj(name, parent, at);
  auto* box = go->AddComponent<Box>();
  box->mWX_GameScoreManager = score;
  // The box itself says where its track begins and ends. The trough is centred between the two and
  // is 26 wider than the track: for a track from 0 to 200 it would sit at 100 with a width of 226,
  // reaching 13 past either end.
  const float start = box->gauge_start(), end = box->gauge_end();
  GameObject* trough = Obj("Gauge_Back", go, {(start + end) / 2, 0, -1});
  auto* back = Picture(trough, "hud/Gauge_Back", {end - start + 26, 30});
  back->SetBorders({14, 14, 14, 14});
  // The fill starts with no width and hangs by its left edge, so widening it grows it rightwards
  // while the left end stays put, 5 before the track's start.
  GameObject* fillGo = Obj("Gauge_Fill", go, {start - 5, 0, -2});
  auto* fill = fillGo->AddComponent<engine::Sprite>("hud/Gauge_Fill", Vec2{0, 20}, engine::Anchor::MiddleLeft);
  fill->SetBorders({10, 10, 10, 10});
  box->FillSprite = fill;
  box->MaskGO = Obj("MaskGO", go);
  GameObject* flowers[3];
  GameObject* opens[3];
  const char* names[] = {"Flower_01", "Flower_02", "Flower_03"};
  for (int i = 0; i < 3; ++i) {
    // The three flowers are made on the same spot at the track's end and differ only in depth: -7,
    // -11 and -15. An open picture lies 1 in front of its closed one, so the first flower's, at
    // -8, still stays behind the second flower at -11 if they overlap.
    flowers[i] = Obj(names[i], go, {end, 24.5f, -7.0f - 4 * i});
    Picture(flowers[i], "hud/Flower_Closed", {36, 34});
    opens[i] = Obj("Open", flowers[i], {0, 0, -1});
    Picture(opens[i], "hud/Flower_Open", {36, 34});
    opens[i]->SetActive(false);
  }
  box->Flower_01 = flowers[0];
  box->Flower_02 = flowers[1];
  box->Flower_03 = flowers[2];
  box->Flower_01_Open_Renderer = opens[0];
  box->Flower_02_Open_Renderer = opens[1];
  box->Flower_03_Open_Renderer = opens[2];
  return box;
}

// The moves counter opens the five-more-moves offer when tapped.
class BT_BuyExtraMoves : public engine::Component {
 public:
  WX_GameMoveManager* moves = nullptr;
  void OnClick() override {
    if (moves) moves->ShowBuyExtraMoves();
  }
};

// Carries one panel's objects from Goals to Build, which copies them into the clear manager's
// fields. It owns nothing; the objects hang in the scene tree.
struct GoalPanel {
  GameObject *flower, *candy, *ice, *choco;
  engine::TextMesh *count, *slash, *purpose;
};

// The suffix keeps the object names of the two panels apart: with _Land the candy icon becomes
// Goal_Candy_Land.
GoalPanel Goals(GameObject* parent, Vec3 at, const std::string& suffix) {
  GameObject* go = Obj(("Goal_Panel" + suffix).c_str(), parent, at);
  auto* panel = Picture(Obj("Goal_Back", go, {0, 0, 1}), "hud/HUD_Panel", {150, 96});
  panel->SetBorders({24, 24, 24, 24});
  GoalPanel g{};
  // The four icons share one spot above the counter and start hidden, so showing two at once would
  // draw one over the other.
  auto icon = [&](const char* name, const char* sprite, Vec2 size) {
    GameObject* o = Obj((std::string(name) + suffix).c_str(), go, {0, 18, 0});
    Picture(o, sprite, size);
    o->SetActive(false);
    return o;
  };
  g.flower = icon("Goal_Flower", "hud/Goal_Score", {44, 44});
  g.candy = icon("Goal_Candy", "hud/Goal_Candy", {50, 43});
  g.ice = icon("Goal_Icecream", "hud/Goal_Icecream", {40, 47});
  g.choco = icon("Goal_Chocolate", "hud/Goal_Chocolate", {44, 44});
  g.count = Label(("Label_Break_Count" + suffix).c_str(), go, {-30, -24, -1}, "0", 24);
  g.slash = Label(("Label_Slash" + suffix).c_str(), go, {0, -24, -1}, "/", 24);
  g.purpose = Label(("Label_Purpose_Count" + suffix).c_str(), go, {30, -24, -1}, "1", 24);
  return g;
}
}  // namespace

// Builds in order of need, since many parts receive pointers or references to earlier ones. The
// board comes first because the clearing engine hangs its objects on the board's layer. Slides and
// shops come before the boosters, which take two of the slides and the jewel shop. The adapters
// and obstacles precede the board's Join. WireComponents runs last, because it dereferences the
// obstacles and copies slide and shop pointers filled in on the way.
void WX_GamePlay::Build(GameObject* root) {
  WX_ClearingTemplates::Register();

  // Board: Depth_0 carries the portrait scale; the panel inside brings a full
  // 7x9 board down to 0.9 so the heads-up display fits above it. The panel
  // slides in at the stage start.
  Depth_0 = Obj("Depth_0", root);
  GameObject* scaleFix = Obj("Depth_0_Scale", Depth_0.get());
  scaleFix->SetLocalScale({kBoardScale, kBoardScale, 1});
  GameObject* moving = Obj("Depth_0_1", scaleFix);
  mDepth_1_Controller = moving->AddComponent<Depth_1_Controller>();
  mWX_Depth_0_1_Moving = moving->AddComponent<WX_Depth_0_1_Moving>();
  GameObject* panel = Obj("Board_Panel", moving);
  // The sliding component sits on the parent object but is given the panel as its Main, so
  // whatever hangs beside that parent under Depth_0_Scale keeps still.
  mWX_Depth_0_1_Moving->Main = panel;
  mBoard = WX_BoardStage::Build(panel);
  // The stage picture keeps filling the screen behind the smaller board. It
  // stays put while the board slides in, so the stage shows its picture
  // from its first frame.
  if (GameObject* picture = panel->FindChild("Img_Background")) {
    picture->SetParent(scaleFix, false);
    // Cancels both scales above the picture: 1 / (1.25 * 0.72) is about 1.11, which brings it back
    // to full size. The 1.25 is written out here and must match Depth_0's portrait scale, or the
    // picture comes out too large or too small.
    const float undo = 1.0f / (1.25f * kBoardScale);
    picture->SetLocalScale({undo, undo, 1});
  }
  mWX_GameJubbetSetter = mBoard->mSetter;

  // Clearing engine on the board's layer.
  GameObject* board = mBoard->Board;
  // The clearing layers on the board are stacked by depth, from back to front: guide lines at -11,
  // the magic canvas at -13, effects at -14, effect texts at -15 and the throw animations at -16.
  // Changing one number can hide a layer behind another.
  GameObject* effects = Obj("GamePlay_EffectManager", board, {0, 0, -14});
  mWX_GamePlay_EffectManager = effects->AddComponent<WX_GamePlay_EffectManager>();
  mWX_GamePlay_EffectManager->JubbetEffectCanvas = effects;
  GameObject* magicCanvas = Obj("MagicJubbetCanvas", board, {0, 0, -13});
  GameObject* magic = Obj("MagicJubbetManager", board);
  mWX_MagicJubbetManager = magic->AddComponent<WX_MagicJubbetManager>();
  mWX_MagicJubbetManager->MagicJubbetCanvas = magicCanvas;
  mWX_MagicJubbetManager->JubbetGuideLineCanvas = Obj("JubbetGuideLineCanvas", board, {0, 0, -11});
  mWX_MagicJubbetManager->JubbetEffectTextCanvas = Obj("JubbetEffectTextCanvas", board, {0, 0, -15});
  mWX_GamePlay_EffectManager->JubbetEffectTextCanvas = mWX_MagicJubbetManager->JubbetEffectTextCanvas;
  mWX_MagicBallLauncher = magic->AddComponent<WX_MagicBallLauncher>();
  mWX_MagicBallLauncher->mMagicJubbetManager = mWX_MagicJubbetManager;
  mWX_MagicBallLauncher->mEffectManager = mWX_GamePlay_EffectManager;
  GameObject* thrower = Obj("ThrowAnimManager", board, {0, 0, -16});
  mWX_ThrowAnimManager = thrower->AddComponent<WX_ThrowAnimManager>();
  mWX_ThrowAnimManager->JubbetEffectCanvas = thrower;
  // The destroyer is only created here. Much of what it works with, the score chain and the
  // obstacles among them, does not exist yet and is joined in WireComponents.
  mWX_Jubbet_Destroyer = Obj("Jubbet_Destroyer", board)->AddComponent<WX_Jubbet_Destroyer>();

  mActionEventManager = Obj("ActionEventManager", root)->AddComponent<ActionEventManager>();

  // Heads-up display.
  // The top group hangs from the top of the screen, clear of a notch.
  Top_Port = Obj("Top_Port", root, {0, 400, -20});
  GameObject* top = Top_Port.get();
  top->AddComponent<engine::ScreenAnchor>(engine::Anchor::UpperCenter, Vec2{0, -80});
  top->AddComponent<SafeAreaAnchor>();
  GameObject* movesGo = Obj("Moves", top, {-236, 0, 0});
  Picture(movesGo, "hud/Moves_Circle", {112, 112});
  Label("Label_Moves_Caption", movesGo, {0, 26, -1}, "MOVES", 16);
  auto* movesLabel = Label("Label_Moves_Count", movesGo, {0, -8, -1}, "0", 44);
  // The score stands above the gauge's stars, which may sit anywhere under it.
  Label("Label_Score_Caption", top, {-10, 55, -1}, "SCORE", 18);
  auto* scoreLabel = Label("Label_Score_Count", top, {-10, 24, -1}, "0", 34);
  // The landscape group is a second set of labels, gauge and goals. Both sets are wired to the
  // same managers, so a hidden group can be kept current: a score change, for instance, reaches
  // both labels and both gauges.
  Top_Land = Obj("Top_Land", root, {0, 400, -20});
  auto* movesLand = Label("Label_Moves_Count_Land", Top_Land.get(), {-236, 0, -1}, "0", 30);
  auto* scoreLand = Label("Label_Score_Count_Land", Top_Land.get(), {0, 22, -1}, "0", 30);
  Top_Land->SetActive(false);

  GameObject* managers = Obj("StageManagers", root);
  mWX_GameScoreManager = Obj(WX_GameScoreManager::ObjectName, managers)->AddComponent<WX_GameScoreManager>();
  mWX_GameScoreManager->Label_Score_Count = scoreLabel;
  mWX_GameScoreManager->Label_Score_Count_Land = scoreLand;
  mWX_ScoreBox = Gauge<WX_ScoreBox>("ScoreBox", top, {144, -38, 0}, mWX_GameScoreManager);
  mWX_ScoreBox_Land = Gauge<WX_ScoreBox_Land>("ScoreBox_Land", Top_Land.get(), {0, -40, 0}, mWX_GameScoreManager);
  // Score manager and gauges point at each other: a gauge got the manager while being built, and
  // the manager gets the gauges here. Without this half a score change would update the labels but
  // leave the gauges as they were.
  mWX_GameScoreManager->mWX_ScoreBox = mWX_ScoreBox;
  mWX_GameScoreManager->mWX_ScoreBox_Land = mWX_ScoreBox_Land;

  mWX_GameMoveManager = Obj(WX_GameMoveManager::ObjectName, managers)->AddComponent<WX_GameMoveManager>();
  mWX_GameMoveManager->Label_Moves_Count = movesLabel;
  mWX_GameMoveManager->Label_Moves_Count_Land = movesLand;
  movesGo->AddComponent<engine::BoxCollider>(Vec2{112, 112});
  movesGo->AddComponent<BT_BuyExtraMoves>()->moves = mWX_GameMoveManager;

  const GoalPanel port = Goals(top, {236, 12, 0}, "");
  const GoalPanel land = Goals(Top_Land.get(), {236, 12, 0}, "_Land");
  auto* clear = Obj(WX_GameClearManager::ObjectName, managers)->AddComponent<WX_GameClearManager>();
  mWX_GameClearManager = clear;
  clear->Goal_Flower = port.flower;
  clear->Goal_Candy = port.candy;
  clear->Goal_Icecream = port.ice;
  clear->Goal_Chocolate = port.choco;
  clear->Goal_Flower_Land = land.flower;
  clear->Goal_Candy_Land = land.candy;
  clear->Goal_Icecream_Land = land.ice;
  clear->Goal_Chocolate_Land = land.choco;
  // Collected candies fly to the goal icon.
  mWX_Jubbet_Destroyer->GoalPos_Port = port.candy;
  mWX_Jubbet_Destroyer->GoalPos_Land = land.candy;
  // The current target starts as the portrait icon, in step with Top_Land starting hidden.
  mWX_Jubbet_Destroyer->GoalPos = port.candy;
  clear->Label_Break_Count = port.count;
  clear->Label_Slash = port.slash;
  clear->Label_Purpose_Count = port.purpose;
  clear->Label_Break_Count_Land = land.count;
  clear->Label_Slash_Land = land.slash;
  clear->Label_Purpose_Count_Land = land.purpose;
  // At depth -30 the burst lies in front of the heads-up display at -20 but behind the lesson
  // layer at -40.
  GameObject* finale = Obj("Jubbet_Finale", root, {0, 0, -30});
  Picture(finale, "hud/Finale_Burst", {320, 300});
  Label("Label_Finale", finale, {0, -89, -1}, "FINALE!", 30);
  finale->SetActive(false);
  clear->Jubbet_Finale = finale;

  mWX_PassiveItemManager = Obj("PassiveItemManager", managers)->AddComponent<WX_PassiveItemManager>();

  UI_Tutorial = Obj(TutorialChecker::StageLayer, root, {0, 0, kTutorialZ});
  TutorialSteps::Register();
  mTutorialChecker = TutorialChecker::Create(Obj("StageLessons", root));

  SlideSceneOptions options;
  options.withBackKey = false;  // the controller's own per-frame step has it
  mSlides = SlideScene::Build(root, options);

  // The shops, for the buys of a stage that fall short of jewels; the
  // stage has no map to hold still.
  mEconomy = EconomyScene::Build(root, NoMapLock::Instance(), *IapManager::Instance(), {});
  // Asking friends for lives from the stage's lives popups.
  SocialScene::Build(root, NoMapLock::Instance(), mEconomy, {});

  lessons_ = std::make_unique<WX_TutorialLessons>(*mTutorialChecker);
  // A bundle of plain pointers to parts owned elsewhere. The values are copied at this point, so a
  // manager created any later would be handed on as null.
  WX_StageBoosters::Managers boosterManagers;
  boosterManagers.mover = mBoard->mMover;
  boosterManagers.destroyer = mWX_Jubbet_Destroyer;
  boosterManagers.magic = mWX_MagicJubbetManager;
  boosterManagers.balls = mWX_MagicBallLauncher;
  boosterManagers.drag = mBoard->mDrag;
  boosterManagers.clear = mWX_GameClearManager;
  boosterManagers.moves = mWX_GameMoveManager;
  boosterManagers.noMoreMoves = mSlides.noMoreMoves;
  boosterManagers.bombExplode = mSlides.bombExplode;
  boosterManagers.lessons = lessons_.get();
  boosterManagers.jewelShop = mEconomy.jewelShop;
  mBoosters = WX_StageBoosters::Build(root, mBoard->Board, boosterManagers);

  // The board's neighbours, each its own subsystem's side.
  clearingForBoard_ = std::make_unique<WX_ClearingForBoard>(*mWX_Jubbet_Destroyer, *mWX_MagicJubbetManager);
  stageForBoard_ = std::make_unique<WX_StageForBoard>(*mWX_GameMoveManager, *mWX_GameClearManager,
                                                      *mWX_ThrowAnimManager, *mSlides.bombExplode);
  clearingForCreatures_ = std::make_unique<WX_ClearingForCreatures>(*mWX_Jubbet_Destroyer, *mWX_MagicJubbetManager,
                                                                   *mWX_GamePlay_EffectManager);
  // Takes references to the board and two adapters, so those have to be created first; the board
  // in turn learns of the obstacles in the Join that follows.
  mObstacles = std::make_unique<WX_ObstacleManagers>(*mBoard, *stageForBoard_, *clearingForCreatures_);
  mBoard->Join({*clearingForBoard_, *stageForBoard_, *lessons_, *mBoosters, *mObstacles});
  slideLink_ = std::make_shared<WX_StageSlideLink>(WX_StageSlideLink::Parts{
      *mWX_GameClearManager, *mWX_GameScoreManager, *mWX_GameMoveManager, *mBoard->mMover, *mBoard->mDrag,
      *mObstacles, *mBoosters, *mEconomy.jewelShop, *lessons_});

  WireComponents();
}

// Copies the board's present join, exchanges the boosters alone and joins again, so the clearing,
// stage, lesson and obstacle sides stay as they were. The join carries the address of the given
// boosters, which therefore have to outlive the board's use of them. mBoosters itself is not
// changed.
void WX_GamePlay::JoinBoosters(WX_BoardBoosters& boosters) {
  WX_BoardJoin join = mBoard->Joined();
  join.boosters = &boosters;
  mBoard->Join(join);
}

// Fills in the pointers between components that need each other, which no order of creation could
// satisfy: the move manager and the clear manager, for example, each hold the other.
void WX_GamePlay::WireComponents() {
  WX_Jubbet_Mover* mover = mBoard ? mBoard->mMover : nullptr;
  WX_JubbetDragManager* drag = mBoard ? mBoard->mDrag : nullptr;

  WX_ObstacleManagers& o = *mObstacles;
  // The destroyer scores through the chain itself, not through the score manager's methods. The
  // launcher and the passive items below get the same chain, so their points add up in one score
  // and share its callbacks.
  mWX_Jubbet_Destroyer->Join({*mover, *mWX_GameJubbetSetter, *lessons_, *stageForBoard_, mWX_GameScoreManager->mChain,
                              *mWX_GamePlay_EffectManager, *mWX_MagicJubbetManager, *mWX_ThrowAnimManager, o.mChocolate,
                              o.mPumpkin, o.mInk, o.mSnow, o.mCheese, o.mBoardSpider, o.mSpider, o.mGhost, o.mButterFly,
                              o.mSnowBomb});
  mWX_MagicBallLauncher->mScore = &mWX_GameScoreManager->mChain;
  mWX_MagicBallLauncher->Label_Moves_Transform =
      mWX_GameMoveManager->Label_Moves_Count ? mWX_GameMoveManager->Label_Moves_Count->gameObject() : nullptr;

  // Lets the end of a scoring chain reach the clear manager; while this is null, the score manager
  // skips that check.
  mWX_GameScoreManager->mGameClearManager = mWX_GameClearManager;

  auto* moves = mWX_GameMoveManager;
  moves->mWX_Jubbet_Mover = mover;
  moves->mWX_GameClearManager = mWX_GameClearManager;
  moves->mWX_Slide_BuyExtraMoves = mSlides.buyExtraMoves;
  moves->mBoard = mBoard;
  moves->mJewelShop = mEconomy.jewelShop;


  auto* clear = mWX_GameClearManager;
  clear->mWX_GameMoveManager = moves;
  clear->mGameScoreManager = mWX_GameScoreManager;
  clear->mWX_Jubbet_Mover = mover;
  clear->mWX_Jubbet_Destroyer = mWX_Jubbet_Destroyer;
  if (mObstacles) clear->mButterFlyManager = &mObstacles->mButterFly;
  clear->mMagicBalls = mWX_MagicBallLauncher;
  clear->mSlide_NoMoreMoves = mSlides.noMoreMoves;
  clear->mWX_Slide_GameFailed = mSlides.gameFailed;
  clear->mWX_Slide_LevelComp = mSlides.levelComplete;
  clear->mDrag = drag;

  auto* passive = mWX_PassiveItemManager;
  passive->mMagicBalls = mWX_MagicBallLauncher;
  passive->mScore = &mWX_GameScoreManager->mChain;
  // The local pointer is captured by value, since the callback outlives this method.
  passive->Add1Moves = [moves] { moves->Add1Moves(); };
}

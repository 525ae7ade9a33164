/*
 * Sets up a small board on which the clearing code can run without a window. The constructor hangs
 * the clearing managers on one stage object, joins them to obstacle managers that only record
 * their calls, starts the engine and fills the board. A test then places cells with Set, hands a
 * Line to the destroyer and steps frames until the mover's OnStartTurn raises `turns`. The board
 * is static data in WX_GamePlayDatas, so two stages cannot be alive side by side without sharing
 * it.
 */
#include "clearing/ClearingStage.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "board/WX_BoardObstacles.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "clearing/effects/WX_ClearingTemplates.h"
#include "obstacles/creatures/ButterFlyManager.h"
#include "obstacles/creatures/GhostManager.h"
#include "obstacles/creatures/SnowBombManager.h"
#include "obstacles/creatures/SpiderManager.h"
#include "obstacles/creatures/WX_GamePlay_BacteriaManager.h"
#include "obstacles/blockers/WX_GamePlay_CheeseManager.h"
#include "obstacles/blockers/WX_GamePlay_ChocolateManager.h"
#include "obstacles/blockers/WX_GamePlay_InkManager.h"
#include "obstacles/blockers/WX_GamePlay_PumpkinManager.h"
#include "obstacles/blockers/WX_GamePlay_SnowManager.h"
#include "obstacles/creatures/WX_GamePlay_SpiderManager.h"
#include "obstacles/WX_ObstacleStage.h"
#include "obstacles/blockers/WX_ObstacleTemplates.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/core/Templates.h"
#include "platform/toolkit/Sprite.h"

using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using JM = WX_DefType::JUBBET_MAGIC;

namespace clearing_test {

void HookLog::Add(std::string_view what, int x, int y) {
  calls.push_back(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y));
}

// The space after the name must match too, so counting "Snow.ForceChage" leaves out
// "Snow.ForceChage_SnowIce 1 2", which begins with the same letters.
int HookLog::Count(std::string_view what) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.compare(0, what.size(), what) == 0 && c.size() > what.size() && c[what.size()] == ' ';
  }));
}

bool HookLog::Has(std::string_view what, int x, int y) const {
  const std::string key = std::string(what) + " " + std::to_string(x) + " " + std::to_string(y);
  return std::find(calls.begin(), calls.end(), key) != calls.end();
}

// The first argument is only the label in the log and need not be the struct's name: BoardSpider
// records "Web.ShowEffect", which keeps it apart from Spider. The hooks change nothing on the
// board, so a test sees that an obstacle was asked, not what it would have done.
#define HOOK(Class, Method) \
  void Method(int x, int y) override { log->Add(#Class "." #Method, x, y); }

// Owned by the stage and handed to the destroyer by reference. The `log` and `broken` pointers are
// filled in by the stage's constructor, and no hook may run before that.
struct ClearingStage::Fakes {
  struct Pumpkin : WX_GamePlay_PumpkinManager {
    HookLog* log;
    HOOK(Pumpkin, CheckPumpkinAround)
    HOOK(Pumpkin, ForceActive)
  };
  struct Ink : WX_GamePlay_InkManager {
    HookLog* log;
    HOOK(Ink, CheckInkAround)
    HOOK(Ink, ForceActive)
  };
  struct Snow : WX_GamePlay_SnowManager {
    HookLog* log;
    HOOK(Snow, CheckSnowAround)
    HOOK(Snow, CheckSnowIceAround)
    HOOK(Snow, ForceChage)
    HOOK(Snow, ForceChage_SnowIce)
  };
  struct Cheese : WX_GamePlay_CheeseManager {
    HookLog* log;
    HOOK(Cheese, CheckAroundCheese)
    HOOK(Cheese, DestroyCheese)
    HOOK(Cheese, ChangeCheese)
  };
  struct BoardSpider : WX_GamePlay_SpiderManager {
    HookLog* log;
    HOOK(Web, ShowEffect)
  };
  struct Spider : SpiderManager {
    HookLog* log;
    HOOK(Spider, ProcessUpDownLeftRightJubbets)
  };
  struct Ghost : GhostManager {
    HookLog* log;
    HOOK(Ghost, Stun)
  };
  struct Butterfly : ButterFlyManager {
    HookLog* log;
    HOOK(Butterfly, DefeatButterFly)
  };
  struct Snowman : SnowBombManager {
    HookLog* log;
    HOOK(Snowman, CheckSnowBomb)
  };

  // The turn's side of the obstacles: no creature takes a hand-back here.
  struct Turn : WX_BoardObstacles {
    void ResetStage() override {}
    void StartStage(bool) override {}
    void SetChocolateTiles(int, int, int) override {}
    void AddSnowBomb(WX_Jubbet*, int, int) override {}
    bool TakeHandBack() override { return false; }
    void StartTurn() override {}
    bool Wants(Phase) const override { return false; }
    // The co_return makes this a coroutine, so the caller gets a proper Routine that ends without
    // doing any work.
    engine::Routine Run(Phase) override { co_return; }
    void CheckBringDownPoint(int, int) override {}
    void NextTimeJubbet() override {}
    bool CheckTimeGameOver() override { return false; }
    void SetTimeJubbetTextCounts() override {}
    void ResetBacteriaChange() override {}
    void ResetSnowBombChange() override {}
  };

  // The stage's goal count.
  struct Goals : WX_ClearingStage {
    // Points at the stage's candiesBroken, so the count can be read from the test without access
    // to the private fakes.
    int* broken = nullptr;
    void Add1_CurrentBreakTargetCount() override { ++*broken; }
  };

  // The chocolate layer's goal recount; the rest is not reached here.
  struct ChocolateGoals : WX_ObstacleStage {
    bool CheckGameClear() override { return false; }
    void Add1_CurrentBringTargetCount() override {}
    void CheckCurrentQuota() override {}
    void ThrowJubbet_Bring(int, int) override {}
    void ShowBombSlide() override {}
  };

  Turn turn;
  Goals goals;
  ChocolateGoals chocolateGoals;
  Pumpkin pumpkin;
  Ink ink;
  Snow snow;
  Cheese cheese;
  BoardSpider web;
  Spider spider;
  Ghost ghost;
  Butterfly butterfly;
  Snowman snowman;
  // The chocolate manager itself rather than a recording one: its work shows in the board's data
  // and leaves no entry in the hook log.
  WX_GamePlay_ChocolateManager chocolate;
};
#undef HOOK

// The order matters. The `engine` member has already reset the engine before this body runs, so
// the templates are registered afterwards. The board's tiles must exist and "TestPiece" must be
// registered before FillPlain, because Set writes to the tiles and spawns that template.
ClearingStage::ClearingStage() : fakes_(std::make_unique<Fakes>()) {
  WX_GamePlayDatas::Reset();
  WX_GamePlayDatas::InitTiles();
  WX_GamePlay_BacteriaManager::Reset();
  engine::Log::ResetOnce();
  WX_ClearingTemplates::Register();
  WX_ObstacleTemplates::Register();
  // One template serves each kind of piece, so the picture is red whatever the token says. Colour
  // and type are to be read from the cell, not from the sprite.
  engine::Templates::Register("TestPiece", [](engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("TestPiece", parent);
    go->AddComponent<engine::Sprite>("pieces/Jubbet_Red", engine::Vec2{80, 84});
    return go;
  });

  stage = engine::GameObject::Create("Stage");
  destroyer = stage->AddComponent<WX_Jubbet_Destroyer>();
  effects = stage->AddComponent<WX_GamePlay_EffectManager>();
  magic = stage->AddComponent<WX_MagicJubbetManager>();
  thrower = stage->AddComponent<WX_ThrowAnimManager>();
  effects->JubbetEffectCanvas = engine::GameObject::Create("JubbetEffectCanvas", stage);
  effects->JubbetEffectTextCanvas = engine::GameObject::Create("JubbetEffectTextCanvas", stage);
  magic->JubbetGuideLineCanvas = engine::GameObject::Create("JubbetGuideLineCanvas", stage);
  // The magic manager shares the effect manager's text canvas, and the thrower shares its effect
  // canvas, so both canvases have to be created before these assignments.
  magic->JubbetEffectTextCanvas = effects->JubbetEffectTextCanvas;
  magic->MagicJubbetCanvas = engine::GameObject::Create("MagicJubbetCanvas", stage);
  thrower->JubbetEffectCanvas = effects->JubbetEffectCanvas;
  destroyer->GoalPos_Port = engine::GameObject::Create("GoalPos", stage);
  destroyer->GoalPos_Port->SetPosition({200, 800, 0});
  destroyer->BroadcastMessage_ChangeOrientation();

  // A single log for all the recording managers keeps their calls in the order they happened,
  // across managers as well as within one.
  for (auto* log : {&fakes_->pumpkin.log, &fakes_->ink.log, &fakes_->snow.log, &fakes_->cheese.log,
                    &fakes_->web.log, &fakes_->spider.log, &fakes_->ghost.log, &fakes_->butterfly.log,
                    &fakes_->snowman.log})
    *log = &hooks;
  fakes_->goals.broken = &candiesBroken;
  fakes_->chocolate.mStage = &fakes_->chocolateGoals;
  Fakes& f = *fakes_;
  // The list is positional, so a new or moved entry must keep to the order that Join's parameter
  // expects.
  destroyer->Join({mover, *stage->AddComponent<WX_GameJubbetSetter>(), lessons, f.goals, score, *effects, *magic, *thrower,
                   f.chocolate, f.pumpkin, f.ink, f.snow, f.cheese, f.web, f.spider, f.ghost, f.butterfly, f.snowman});
  // The callback holds `this`, so the stage must stay at its address. The engine member cannot be
  // copied or moved, which keeps the stage from being so either.
  mover.OnStartTurn = [this] { ++turns; };
  mover.mJoin.obstacles = &fakes_->turn;
  engine.Start();
  FillPlain();
}

// This runs before the members are destroyed, so the static board is emptied while the engine
// still exists. `engine` is declared first and therefore goes last.
ClearingStage::~ClearingStage() {
  WX_GamePlayDatas::Reset();
}

void ClearingStage::FillPlain() {
  static const char* colours[] = {"R", "Y", "O", "G", "P", "B"};
  // A step in x moves one colour on and a step in y two, so neighbours differ, diagonal ones
  // included: (0,0) is R, (1,0) Y, (0,1) O and (1,1) G. A colour returns after six columns or
  // three rows.
  for (int x = 0; x < WX_GamePlayDatas::kColumns; ++x)
    for (int y = 0; y < WX_GamePlayDatas::kRows; ++y) Set(x, y, colours[(x + 2 * y) % 6]);
}

void ClearingStage::Set(int x, int y, std::string_view token) {
  // std::less<> lets find take the string_view as it is, without building a string.
  static const std::map<std::string, std::pair<JT, JC>, std::less<>> kinds = {
      {"R", {JT::NORMAL, JC::RED}},         {"Y", {JT::NORMAL, JC::YELLOW}},
      {"O", {JT::NORMAL, JC::ORANGE}},      {"G", {JT::NORMAL, JC::GREEN}},
      {"P", {JT::NORMAL, JC::PURPLE}},      {"B", {JT::NORMAL, JC::BLUE}},
      {"K", {JT::NORMAL, JC::BLACK}},       {".", {JT::EMPTY_2, JC::NONE}},
      {"I", {JT::ICE, JC::RED}},            {"W", {JT::SPIDER_WEB, JC::RED}},
      {"T", {JT::TARGET, JC::NONE}},        {"S1", {JT::TARGET_SHIELD_1, JC::NONE}},
      {"S2", {JT::TARGET_SHIELD_2, JC::NONE}}, {"S3", {JT::TARGET_SHIELD_3, JC::NONE}},
      {"M1", {JT::MOLD_1, JC::NONE}},       {"M2", {JT::MOLD_2, JC::NONE}},
      {"M3", {JT::MOLD_3, JC::NONE}},       {"C", {JT::CHEESE, JC::NONE}},
      {"C2", {JT::CHEESE, JC::NONE}},       {"A", {JT::BACTERIA, JC::NONE}},
      {"H", {JT::GHOST, JC::NONE}},         {"F", {JT::BUTTERFLY, JC::GREEN}},
      {"N", {JT::SNOW_BOMB, JC::NONE}},     {"D", {JT::CANDYDISH, JC::NONE}},
      {"INK", {JT::INK, JC::NONE}},         {"Z", {JT::SNOW, JC::NONE}},
      {"X", {JT::SNOWICE, JC::RED}},        {"Q", {JT::TIME_NORMAL, JC::RED}},
      {"E", {JT::CHAMELEON, JC::RED}},
  };
  std::string_view base = token;
  JM magicKind = JM::NORMAL;
  // One trailing letter is taken off: "Rh" becomes "R" with HORIZONTAL. The kinds are in capitals,
  // so they cannot be mistaken for a suffix. A lone "h" leaves an empty base and is refused below.
  if (!base.empty() && (base.back() == 'h' || base.back() == 'v' || base.back() == 'x')) {
    magicKind = base.back() == 'h' ? JM::HORIZONTAL : base.back() == 'v' ? JM::VERTICAL : JM::CROSS;
    base.remove_suffix(1);
  }
  auto it = kinds.find(base);
  // Thrown before the cell is touched, so a mistyped token leaves the board as it was.
  if (it == kinds.end()) throw std::invalid_argument("unknown cell token " + std::string(token));

  WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
  // Done before the cell is overwritten, since the pointer to the old piece is lost then. The
  // piece may already have gone back to the pool during clearing, hence the IsSpawned check.
  if (cell.JubbetGameObject && engine::Pool::IsSpawned(cell.JubbetGameObject))
    engine::Pool::Despawn(cell.JubbetGameObject);
  // The chocolate level is stored apart from the cell and carried across its replacement, so a
  // test may call Chocolate before Set.
  const WX_DefType::TARGET_CHOCOLATE keep = WX_GamePlayDatas::ExternalTile[x][y].TargetChocolate;
  cell = WX_Data_Jubbet{};
  WX_GamePlayDatas::ExternalTile[x][y].TargetChocolate = keep;
  cell.PosX = x;
  cell.PosY = y;
  cell.SetJubbetType(it->second.first);
  cell.JubbetColor = it->second.second;
  cell.JubbetMagicType = magicKind;
  // "C" and "C2" share one type and differ only in this level.
  cell.JubbetLevel = base == "C2" ? 2 : 1;
  if (it->second.first != JT::EMPTY_2) cell.JubbetGameObject = engine::Pool::Spawn("TestPiece", stage);
  // Last, so that the rules are applied to a cell whose type, colour, magic and level are already
  // set.
  WX_GameJubbetSetter::ApplyRules(cell);
}

// The level is cast without a range check, so pass a number that TARGET_CHOCOLATE defines.
void ClearingStage::Chocolate(int x, int y, int level) {
  WX_GamePlayDatas::ExternalTile[x][y].TargetChocolate = static_cast<WX_DefType::TARGET_CHOCOLATE>(level);
}

WX_Data_Jubbet& ClearingStage::At(int x, int y) { return WX_GamePlayDatas::JubbetTile[x][y]; }

JT ClearingStage::Type(int x, int y) { return At(x, y).JubbetType(); }

// The list points at the live board cells, so a later Set on one of them changes what the list
// shows. Order and duplicates are kept as given.
WX_Jubbet_Destroyer::JubbetList ClearingStage::Line(std::vector<std::pair<int, int>> cells) {
  auto list = WX_Jubbet_Destroyer::MakeList();
  for (auto [x, y] : cells) list->push_back(&At(x, y));
  return list;
}

// Nothing here sets `turns` back to zero, so a turn already counted returns true without a step.
// To wait for a further turn, the test must clear `turns` first.
bool ClearingStage::RunUntilTurn(int maxFrames) {
  return turns > 0 || engine.StepUntil([&] { return turns > 0; }, maxFrames);
}

}  // namespace clearing_test

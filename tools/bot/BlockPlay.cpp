/*
 * Plays block stages in the real game, run headless, and gathers what goes wrong as lines of text.
 * For each turn PickTap lists the possible taps, rates them on copies of the board and picks one;
 * the tap is then fed in as pointer input, and frames are stepped until the game's holds are gone.
 * PlayBlockHere plays one stage in this process. RunBlockSession goes from map to popup to stage
 * and back in a child process, then starts a second child on the same data to see what was kept.
 * The game's state is reached through globals such as GamePlay::Find and GamePlayDatas, so the
 * play helpers need to run between StartEngine and StopEngine.
 */
#include "BlockPlay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <sstream>

#include "app/prefs/WX_PreferenceManager.h"
#include "app/records/RecordValue.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/flow/BlockChampagne.h"
#include "blockpuzzle/records/BlockGuestAnswers.h"
#include "blockpuzzle/flow/BlockItems.h"
#include "blockpuzzle/map/BlockMap.h"
#include "blockpuzzle/board/BlockPercentChecker.h"
#include "blockpuzzle/board/BlockRules.h"
#include "blockpuzzle/map/BlockSocial.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/records/BlockStars.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/flow/GameClearManager.h"
#include "blockpuzzle/flow/GameMoveManager.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/flow/GameScoreManager.h"
#include "blockpuzzle/board/GameViewer.h"
#include "blockpuzzle/records/ZRPreferenceManager.h"
#include "game/WX_GameApp.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "platform/core/time/Time.h"
#include "platform/sound/Sound.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/TextMesh.h"

namespace bot {

namespace fs = std::filesystem;
using namespace blockpuzzle;

// After the name come how many groups are looked at (0 for all of them), how many taps are thought
// through, and how many per cent below the best still counts as equal.
const std::vector<BlockProfile>& BlockProfiles() {
  // Random: one group glanced at is the group tapped, the floor any stage
  // must stand above.
  // Expert: a person's judgement, not a calculator's, so taps within a tenth
  // of the best seem as good.
  static const std::vector<BlockProfile> all = {{"expert", 0, 2, 10}, {"casual", 3, 1, 0}, {"random", 1, 1, 0}};
  return all;
}

// Points into the static list, so the result stays valid for the life of the process; null for an
// unknown name.
const BlockProfile* FindBlockProfile(const std::string& name) {
  for (const BlockProfile& p : BlockProfiles())
    if (p.name == name) return &p;
  return nullptr;
}

namespace {

constexpr int kFps = 60;

void Step() { engine::Engine::Step(); }

// Tests before the first step and once more after the last, so a condition met by the final frame
// still counts. The limit is in frames: 40 * kFps is 2400 steps.
bool StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

void FeedPointer(engine::InputEvent::Type type, engine::Vec2 p) { engine::Input::Feed({type, p, {}}); }

// Press and release are fed in separate frames, so the game gets a step with the pointer down
// before it goes up.
void TapWorld(engine::Vec3 world) {
  const engine::Vec2 p = engine::Camera::Main()->WorldToDesign(world);
  FeedPointer(engine::InputEvent::Type::PointerDown, p);
  Step();
  FeedPointer(engine::InputEvent::Type::PointerUp, p);
  Step();
}

// A press on the object's own click box, as a finger would; false with the
// reason when it is hidden or covered.
bool TapObject(engine::GameObject* go, std::string& why) {
  // A null object is allowed, so callers can pass the result of FindChild straight in. An object
  // without a click box is reported as not shown.
  auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
  if (!box || !go->activeInHierarchy()) {
    why = go ? "\"" + go->name() + "\" is not shown" : "no such button";
    return false;
  }
  const engine::Vec3 world = go->TransformPoint(box->center());
  // Asks the input system what a press at this point would hit. If another box answers, the tap
  // would go there, so none is sent.
  if (engine::Input::Pick({world.x, world.y}) != box) {
    why = "\"" + go->name() + "\" is covered";
    return false;
  }
  TapWorld(world);
  return true;
}

bool Shown(engine::GameObject* sw) { return sw && sw->activeInHierarchy(); }

// True for an empty list too. Letting "GameOver" pass means that a stage that has ended also
// counts as settled.
bool OnlyGameOverHeld() {
  return std::all_of(BlockTouchManager::touchIDList.begin(), BlockTouchManager::touchIDList.end(),
                     [](const std::string& h) { return h == "GameOver"; });
}

std::string Holds() {
  std::string out;
  for (const std::string& h : BlockTouchManager::touchIDList) out += (out.empty() ? "" : ", ") + h;
  return out;
}

// ---- the look ahead: a copy of the board, settled at once by the game's own
// planning rules (ice hits and the view's moves left out)

// Board cells, x and y.
using Cells = std::vector<std::pair<int, int>>;

// What one tap removes: a group, or a bomb with its blast and the bombs it
// sets off.
struct Tap {
  // The cell to press. For a group it is the first member met by the scan, for a bomb the bomb
  // itself.
  int x = 0, y = 0;
  Cells cells;
  bool bomb = false;
};

// Every group and every bomb of the view, once each.
std::vector<Tap> Taps(const BlockGrid& grid, const ViewWindow& view) {
  std::vector<Tap> out;
  // Sized for the whole grid and not the view, because it is indexed by board coordinates.
  std::vector<bool> seen(static_cast<std::size_t>(grid.Width() * grid.Height()));
  const auto mark = [&](int x, int y) { return seen[static_cast<std::size_t>(x * grid.Height() + y)]; };
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y) {
      const Data_Block* c = grid.At(x, y);
      if (!c || mark(x, y)) continue;
      // Bombs are not marked as seen: each is a tap of its own, even when another bomb's chain
      // would take it.
      Tap t{x, y, {}, c->BlockColor == BlockColor::Bomb};
      if (t.bomb) {
        // The chain: every bomb the blast reaches blasts in turn.
        std::set<std::pair<int, int>> gone{{x, y}};
        for (std::vector<std::pair<int, int>> bombs{{x, y}}; !bombs.empty();) {
          // Copied out of the vector, since pop_back ends the life of the element.
          auto [bx, by] = bombs.back();
          bombs.pop_back();
          // A bomb is pushed only when its insert is new, so two bombs within reach of each other
          // do not keep the loop going.
          for (const Data_Block* n : BlockRules::BombNeighbours(grid, view, bx, by))
            if (gone.insert({n->PosX, n->PosY}).second && n->BlockColor == BlockColor::Bomb)
              bombs.push_back({n->PosX, n->PosY});
        }
        t.cells.assign(gone.begin(), gone.end());
      } else {
        // Marking all members keeps the group from being listed again from another of its cells.
        // When CheckPoint returns nothing, the cell gives no tap.
        for (const Data_Block* m : BlockRules::CheckPoint(grid, view, x, y)) {
          seen[static_cast<std::size_t>(m->PosX * grid.Height() + m->PosY)] = true;
          t.cells.push_back({m->PosX, m->PosY});
        }
      }
      if (!t.cells.empty()) out.push_back(std::move(t));
    }
  return out;
}

// Makes new cell objects, so that playing on the copy leaves the real board alone. Each slot of
// the grid must hold a cell, as At is dereferenced for all of them.
std::unique_ptr<BlockGrid> Copy(const BlockGrid& grid) {
  auto out = std::make_unique<BlockGrid>(grid.Width(), grid.Height());
  for (int x = 0; x < grid.Width(); ++x)
    for (int y = 0; y < grid.Height(); ++y) {
      auto cell = std::make_shared<Data_Block>(*grid.At(x, y));
      // Cuts the copy's ties to the objects on screen, so a trial tap has nothing shown to act on.
      cell->BlockGameObject = {};
      cell->BlockClass = nullptr;
      out->Slot(x, y) = std::move(cell);
    }
  return out;
}

// The cell object stays in its slot; a NoBlock at position -1 stands for the gap.
void Empty(Data_Block& c) {
  c.PosX = c.PosY = -1;
  c.BlockColor = BlockColor::NoBlock;
  c.isTouch = c.isMove = false;
  c.CurrentHitCount = 0;
}

// A cover's hit: off at its last.
void HitCover(Data_Block* c) {
  // Null is accepted because callers pass neighbours beyond the edge. The count goes down for
  // covered cells alone: from 2, the first hit leaves 1 and the cover on, the second reaches 0 and
  // makes the block Basic.
  if (c && (c->BlockType == BlockType::Ripped || c->BlockType == BlockType::Pollution) && --c->CurrentHitCount == 0)
    c->BlockType = BlockType::Basic;
}

// The tap on the copy, then its settle; the ingredients it brings out.
int Play(BlockGrid& grid, const ViewWindow& view, const Tap& tap) {
  for (auto [x, y] : tap.cells) {
    Data_Block* c = grid.At(x, y);
    // A group also hits the covers next to it; a bomb affects just the cells of its blast.
    if (!tap.bomb)
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) HitCover(grid.At(x + dx, y + dy));
    // A ripped cell loses a hit from its cover and stays on the board, while the others become
    // gaps.
    if (c->BlockType == BlockType::Ripped) HitCover(c);
    else Empty(*c);
  }
  int taken = 0;
  // Repeats until a whole round changes nothing, since each kind of move can make room for
  // another.
  for (bool moved = true; moved;) {
    moved = false;
    for (const Data_DownMove& m : BlockRules::CheckAllHowDoMoveDown(grid, view)) {
      // Block and gap change places, and both cells then get their new PosY, because Taps and the
      // blast search read positions from the cells. A block at y 5 with a MoveCount of 2 lands on
      // 3, and the gap goes to 5.
      grid.Swap(m.PosX, m.PosY - m.MoveCount, m.PosX, m.PosY);
      grid.At(m.PosX, m.PosY - m.MoveCount)->PosY = m.PosY - m.MoveCount;
      grid.At(m.PosX, m.PosY)->PosY = m.PosY;
      moved = true;
    }
    // An ingredient taken out leaves a gap, so the round counts as moved and the blocks above get
    // to fall.
    for (Data_Block* c : BlockRules::CheckGetMaterial(grid, view)) {
      Empty(*c);
      ++taken;
      moved = true;
    }
    // Columns close up to the left only after falling and collecting are finished; otherwise the
    // rule would judge a board still in motion.
    if (moved) continue;
    for (const Data_LeftMove& m : BlockRules::CheckAllHowDoMoveLeft(grid, view)) {
      grid.Swap(m.PosX - m.MoveCount, m.PosY, m.PosX, m.PosY);
      grid.At(m.PosX - m.MoveCount, m.PosY)->PosX = m.PosX - m.MoveCount;
      grid.At(m.PosX, m.PosY)->PosX = m.PosX;
      moved = true;
    }
  }
  return taken;
}

// How high the ingredients of the view stand, in rows summed.
int MaterialRows(const BlockGrid& grid, const ViewWindow& view) {
  // Lower rows have smaller y, so the sum shrinks as ingredients come down. Two of them at y 4 and
  // y 7 give 11.
  int rows = 0;
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y)
      if (const Data_Block* c = grid.At(x, y); c && c->BlockColor == BlockColor::ZR_Material) rows += y;
  return rows;
}

// Squaring favours one large group over several small ones: a group of 6 is worth 36, two groups
// of 4 together 32.
double Squared(const Tap& t) { return static_cast<double>(t.cells.size() * t.cells.size()); }

// The best that `depth` more taps score, by the square of their sizes.
double Value(const BlockGrid& grid, const ViewWindow& view, int depth) {
  // Tries each tap and adds the best that can follow it. The work grows by the number of taps with
  // each level, so depth has to stay small. A board without taps is worth 0.
  if (depth <= 0) return 0;
  double best = 0;
  for (const Tap& t : Taps(grid, view)) {
    double v = Squared(t);
    // The last tap needs no board after it, which saves a copy and a settle for each tap at the
    // deepest level.
    if (depth > 1) {
      auto next = Copy(grid);
      Play(*next, view, t);
      v += Value(*next, view, depth - 1);
    }
    best = std::max(best, v);
  }
  return best;
}

// What a tap does for the goals a player keeps an eye on: sugar cubes
// taken or uncovered, and blocks cleared from under an ingredient.
double GoalBonus(const GameClearManager& clear, const BlockGrid& grid, const ViewWindow& view, const Tap& tap) {
  double bonus = 0;
  // A goal already met adds nothing, so the tap is then chosen by size and the goals still open.
  if (clear.goals.ClearSugarSwitch && clear.CurrentCollectSugar < clear.goals.CollectSugar)
    for (auto [x, y] : tap.cells) {
      const Data_Block* c = grid.At(x, y);
      // A cube taken is worth 60 and a covered neighbour 30. The neighbour is counted from each
      // tapped cell beside it, so one touching two of them brings 60.
      if (c && c->BlockColor == BlockColor::Pollution) bonus += 60;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (const Data_Block* n = grid.At(x + dx, y + dy); n && n->BlockType == BlockType::Pollution) bonus += 30;
    }
  // Each tapped cell below an ingredient in its own column adds 40. With one at (3, 6), a tap that
  // clears (3, 2), (3, 3) and (4, 3) adds 80.
  if (clear.goals.ClearMaterialSwitch && clear.CurrentCollectMaterial < clear.goals.CollectMaterial)
    for (int x = view.StartPosX; x <= view.EndPosX; ++x)
      for (int y = view.StartPosY; y <= view.EndPosY; ++y) {
        const Data_Block* c = grid.At(x, y);
        if (!c || c->BlockColor != BlockColor::ZR_Material) continue;
        for (auto [gx, gy] : tap.cells)
          if (gx == x && gy < y) bonus += 40;
      }
  return bonus;
}

// The cell to tap, in board coordinates; false when no group is in view.
bool PickTap(const BlockProfile& p, std::mt19937_64& rng, const GameClearManager& clear, const ViewWindow& view,
             int& tx, int& ty) {
  const BlockGrid& grid = *GamePlayDatas::BlockTile;
  std::vector<Tap> all = Taps(grid, view);
  if (all.empty()) return false;
  // Shuffling and then cutting gives a random sample. With a glance of 3 the best of three random
  // taps is chosen, with 1 the tap is pure chance.
  if (p.glance > 0 && static_cast<int>(all.size()) > p.glance) {
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(static_cast<std::size_t>(p.glance));
  }
  std::vector<double> value;
  for (const Tap& t : all) {
    double v = Squared(t) + GoalBonus(clear, grid, view, t);
    // At depth 2 the tap is played on a copy and the best single tap on the settled board is added
    // to its worth. At depth 1 the size and the goal bonus decide alone.
    if (p.depth > 1) {
      auto next = Copy(grid);
      const int taken = Play(*next, view, t);
      // An ingredient brought out is worth a large group, and each row one
      // comes down a small one.
      if (clear.goals.ClearMaterialSwitch && clear.CurrentCollectMaterial < clear.goals.CollectMaterial)
        v += 100.0 * taken + 20.0 * (MaterialRows(grid, view) - MaterialRows(*next, view));
      v += Value(*next, view, p.depth - 1);
    }
    value.push_back(v);
  }
  // Among taps that seem worth the same, any: a player has no reason to
  // prefer the one nearest the corner.
  const double top = *std::max_element(value.begin(), value.end());
  // Holds pointers into all, which must not change from here on; value has the same order as all.
  std::vector<const Tap*> best;
  // With a top of 200 and a nearPercent of 10, taps from 180 up are in the draw. With 0 just those
  // equal to the top are.
  for (std::size_t i = 0; i < all.size(); ++i)
    if (value[i] >= top * (100 - p.nearPercent) / 100) best.push_back(&all[i]);
  const Tap& pick = *best[std::uniform_int_distribution<std::size_t>(0, best.size() - 1)(rng)];
  tx = pick.x;
  ty = pick.y;
  return true;
}

void StartEngine(const fs::path& data, std::uint64_t seed, int stage, const fs::path& friends = {}) {
  // The final 0 keeps a driver already set in the environment. SDL looks these up when it starts,
  // so they come before Init.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::EngineOptions eo;
  eo.socialProfile = friends;
  eo.headless = true;
  eo.seed = seed;
  eo.dataDir = data;
  eo.logLevel = "error";
  eo.mute = true;
  eo.drawOnlyForPictures = true;
  // The stage number chooses the opening scene: PlayBlockHere passes the stage to play, while
  // RunBlockSession passes 0 and waits for the map.
  eo.firstScene = WX_GameApp::BlockEntry(stage);
  engine::Engine::Init(eo);
  engine::Sound::Init(true);
  WX_GameApp::Install();
  engine::Engine::Start();
}

void StopEngine() {
  engine::Engine::Shutdown();
  engine::Sound::Shutdown();
}

// A player's use of the bar: the whisk once, the colour pot once on the
// block the aim starts at, and the champagne bottle whenever it is armed,
// each through its buttons. Problems go to run.
void UseItems(GamePlay& stage, StageRun& run, bool& usedWhisk, bool& usedPot) {
  const std::string head = "block stage " + std::to_string(run.stage) + ": ";
  std::string why;
  // Waits out the effect of an item. A hold that stays is reported, and play carries on.
  const auto settle = [&](const char* what) {
    if (!StepUntil(OnlyGameOverHeld, 40 * kFps)) run.problems.push_back(head + what + ": a hold stayed: " + Holds());
  };
  if (stage.mGamePlay_BT_Item_Champagin_Excute->isShoot) {
    // Bottle first, then the OK button of the popup. The || stops at the first tap that fails, so
    // why names that one, and the item counts as used only when both went through.
    if (!TapObject(stage.mGamePlay_BT_Item_Champagin_Excute->Img_Bottle, why) ||
        !TapObject(stage.mUseItem->Switch->FindChild("BT_OK"), why))
      run.problems.push_back(head + "the champagne shot: " + why);
    else ++run.boostersUsed;
    settle("the champagne shot");
  }
  GamePlay_ItemManager& bar = *stage.mItems;
  if (!usedWhisk && bar.Item_Whisk.button->activeSelf() && bar.ItemCount_Whisk > 0) {
    // Set before the tap, so a button that fails is reported once and not on each later turn.
    usedWhisk = true;
    if (!TapObject(bar.Item_Whisk.button, why)) run.problems.push_back(head + "the whisk: " + why);
    else ++run.boostersUsed;
    settle("the whisk");
  }
  if (!usedPot && bar.Item_ColorPot.button->activeSelf() && bar.ItemCount_ColorPot > 0) {
    usedPot = true;
    if (!TapObject(bar.Item_ColorPot.button, why) || !TapObject(stage.mUseItem->Switch->FindChild("BT_OK"), why))
      run.problems.push_back(head + "the colour pot: " + why);
    else ++run.boostersUsed;
    settle("the colour pot");
  }
}

// The stage after one tap: its score and the progress of its kind goal
// (ingredients, sugar cubes or the cleared share in per cent).
TurnMark Mark(GamePlay& stage, const GameClearManager& clear) {
  TurnMark m;
  m.score = stage.mGameScoreManager->currentScore;
  // Covers ingredients, sugar and the cleared share; the score goal is not part of it.
  m.goalsMet = clear.CheckMaterialForClear() && clear.CheckSugarForClear() && clear.CheckPercentForClear();
  // One figure is kept, with ingredients ahead of sugar and sugar ahead of the share. The share
  // comes as a fraction and is cut to whole per cent: 0.456 gives 45.
  if (clear.goals.ClearMaterialSwitch) m.collected = clear.CurrentCollectMaterial;
  else if (clear.goals.ClearSugarSwitch) m.collected = clear.CurrentCollectSugar;
  else if (clear.goals.ClearDestroySwitch)
    m.collected = static_cast<int>(100 * stage.mGameClearManager->mBlockPercentChecker->CalcDestroyPercent());
  return m;
}

// Plays the stage showing to its end popup; the run's results and problems.
void PlayShownStage(const BlockProfile& p, std::mt19937_64& rng, StageRun& run, bool items = false) {
  const std::string head = "block stage " + std::to_string(run.stage) + " seed " + std::to_string(run.seed) + ": ";
  // A tap made before the stage has started or while a hold is on would not count as a turn, so
  // both are waited for.
  if (!StepUntil([] { return GamePlay::Find() && GamePlay::Find()->isStarted && !BlockTouchManager::IsTouch(); },
                 30 * kFps)) {
    run.problems.push_back(head + "the stage never let taps through (holds: " + Holds() + ")");
    return;
  }
  run.opened = true;
  // The stars kept before this run: a poorer run keeps the better.
  const int storedBefore = ZRPreferenceManager::GetStarCount(run.stage);
  GamePlay& stage = *GamePlay::Find();
  GameClearManager& clear = *stage.mGameClearManager;
  GameMoveManager& moves = *stage.mGameMoveManager;
  const double cpuFrom = CpuSeconds();
  bool usedWhisk = false, usedPot = false;
  // The cap of 1000 moves keeps a stage that neither ends nor runs out of groups from looping for
  // good; run.ended then stays false.
  while (clear.ended == GameClearManager::End::None && run.moves < 1000) {
    if (items && run.moves > 0) {
      UseItems(stage, run, usedWhisk, usedPot);
      // An item can finish the stage by itself, and then there is nothing left to tap.
      if (clear.ended != GameClearManager::End::None) break;
    }
    int x = 0, y = 0;
    // Read anew each turn, because the part of the board in view can change.
    const ViewWindow view = stage.Parts().viewer->Window();
    if (!PickTap(p, rng, clear, view, x, y)) {
      run.problems.push_back(head + "no group is left and the stage did not end");
      break;
    }
    const int before = moves.currentMoves;
    // From board cell to a place on the canvas to a world point, which TapWorld turns into the
    // coordinates of the pointer.
    TapWorld(stage.mBoard->Canvas->TransformPoint(GamePlayDatas::CellPosition(x, y)));
    ++run.moves;
    // The score and the goals are read after the blocks have settled, so that the turn's mark
    // holds all the tap brought.
    if (!StepUntil(OnlyGameOverHeld, 40 * kFps)) {
      run.problems.push_back(head + "a hold stayed after tap " + std::to_string(run.moves) + ": " + Holds());
      break;
    }
    run.turns.push_back(Mark(stage, clear));
    // A tap costs exactly one move: from 20 the counter must show 19. Stages without a move limit
    // are left out.
    if (clear.goals.ClearMoveSwitch && moves.currentMoves != before - 1)
      run.problems.push_back(head + "tap " + std::to_string(run.moves) + " cost " +
                             std::to_string(before - moves.currentMoves) + " moves");
  }
  // Covers the turns alone, without the wait for the stage to start or the popups at its end.
  run.playCpuSeconds = CpuSeconds() - cpuFrom;
  run.score = stage.mGameScoreManager->currentScore;
  run.movesLeft = moves.currentMoves;
  run.ended = clear.ended != GameClearManager::End::None;
  if (clear.ended == GameClearManager::End::Clear) {
    run.won = true;
    if (!StepUntil([&] { return Shown(stage.mLevelClear->Switch); }, 10 * kFps))
      run.problems.push_back(head + "cleared, and no level-clear popup came");
    run.stars = ZRPreferenceManager::GetStarCount(run.stage);
    if (const GAME* g = StageRecordAt(run.stage)) {
      // The store keeps the better of old and new: with 3 stars stored and a run worth 2, it must
      // still hold 3.
      const int best = std::max(storedBefore, BlockStars::For(*g, run.score));
      if (run.stars != best)
        run.problems.push_back(head + "stored " + std::to_string(run.stars) + " stars, the best ever is " +
                               std::to_string(best) + " (this run's score " +
                               std::to_string(static_cast<long long>(run.score)) + ")");
    }
    // The stored number is used as the newest open stage: after clearing stage 7 it must be at
    // least 8, unless there is no record for stage 8.
    if (ZRPreferenceManager::GetLastClearStageNum() <= run.stage && StageRecordAt(run.stage + 1))
      run.problems.push_back(head + "cleared, and the next stage did not open");
  } else if (clear.ended == GameClearManager::End::Over) {
    std::string why;
    // A lost stage may show the offer of more moves first or go straight to the level-failed
    // popup. The result is not looked at here because the wait below reports a popup that never
    // came.
    StepUntil([&] { return Shown(stage.mFailed02->Img_Background) || Shown(stage.mLevelFailed->Switch); }, 5 * kFps);
    if (Shown(stage.mFailed02->Img_Background) &&
        !TapObject(stage.mFailed02->Img_Background->FindChild("BT_NoThanks"), why))
      run.problems.push_back(head + "the +5 moves offer could not be declined: " + why);
    if (!StepUntil([&] { return Shown(stage.mLevelFailed->Switch); }, 10 * kFps))
      run.problems.push_back(head + "lost, and no level-failed popup came");
  }
}

}  // namespace

StageRun PlayBlockHere(const PlayOptions& options) {
  std::error_code ec;
  // Process and stage number are part of the name, so runs side by side do not share saved data.
  // It is emptied first, so the stage starts without earlier progress.
  const fs::path data = fs::temp_directory_path(ec) /
                        ("wobblix-blockbot-" + std::to_string(::getpid()) + "-" + std::to_string(options.stage));
  fs::remove_all(data, ec);
  fs::create_directories(data, ec);
  StageRun run;
  run.stage = options.stage;
  run.seed = options.seed;
  const BlockProfile* p = FindBlockProfile(options.profile);
  if (!p) {
    run.problems.push_back("no block profile \"" + options.profile + "\"");
    return run;
  }
  // The player draws from a generator of its own, apart from the engine, which gets the plain
  // seed. The same seed gives the same sequence of choices.
  std::mt19937_64 rng(options.seed * 0x9e3779b97f4a7c15ull + 0xb10c4ull);
  StartEngine(data, options.seed, options.stage);
  PlayShownStage(*p, rng, run);
  // The clock is read while the engine is still up.
  run.simulatedSeconds = engine::Time::unscaledTimeAsDouble();
  StopEngine();
  fs::remove_all(data, ec);
  return run;
}

namespace {

// The stage popup's ranking as a player sees it: in social play a row for
// each ranking entry of the stage and the top-three popup, opened and
// closed again, each of its rows named and the player's own entry under
// them once the player has a score; a guest sees neither.
void CheckRanking(Popup_RankAndStage& popup, bool social, std::vector<std::string>& problems) {
  const int n = popup.CurrentStageNum;
  const std::string head = "stage popup " + std::to_string(n) + ": ";
  // Gives the popup just opened a frame before its contents are read.
  Step();
  if (!social) {
    if (Shown(popup.BT_Rank) || popup.Content->Count() > 0) problems.push_back(head + "a guest sees a ranking");
    return;
  }
  const std::vector<RANK>* ranks = StageRanks(n);
  // A stage without a list is treated as one with no entries.
  const int entries = ranks ? static_cast<int>(ranks->size()) : 0;
  if (popup.Content->Count() != entries)
    problems.push_back(head + std::to_string(popup.Content->Count()) + " ranking rows for " +
                       std::to_string(entries) + " entries");
  std::string why;
  if (!Shown(popup.BT_Rank) || !TapObject(popup.BT_Rank, why)) {
    problems.push_back(head + "the ranking popup did not open: " + why);
    return;
  }
  Popup_Rank& rank = *popup.mPopup_Rank;
  if (!Shown(rank.Switch)) problems.push_back(head + "the ranking popup is not showing");
  // Gives the rows some frames to fill in, since a name still reading "Loading.." is reported
  // below.
  for (int i = 0; i < 8; ++i) Step();
  bool own = false;
  // All three rows exist as objects, and the active flag tells whether one is shown. With two
  // entries, rows 1 and 2 must be active and row 3 must not.
  for (int k = 1; k <= 3; ++k) {
    Friend_Item_X* row = rank.Row(k);
    const bool ranked = k <= entries;
    if (row->gameObject()->activeSelf() != ranked)
      problems.push_back(head + "ranking row " + std::to_string(k) + (ranked ? " is missing" : " shows no one"));
    else if (ranked && (row->Label_Name->text().empty() || row->Label_Name->text() == "Loading.."))
      problems.push_back(head + "ranking row " + std::to_string(k) + " has no name");
  }
  if (ranks)
    for (const RANK& r : *ranks) own = own || r.uid == GamePlayDatas::MyFBID;
  if (rank.mMySlot->gameObject()->activeSelf() != own)
    problems.push_back(head + (own ? "the player's own entry is missing" : "an own entry shows with no score"));
  // Closing needs both the tap and the popup gone afterwards. When the tap worked and the popup
  // stayed, why adds nothing to the line.
  if (!TapObject(rank.Switch->FindChild("BT_Close"), why) || Shown(rank.Switch))
    problems.push_back(head + "the ranking popup did not close: " + why);
}

// Runs fn in a child process (each launch of the game gets a fresh process),
// passing its problem lines and counts back; a crash is a problem too.
std::vector<std::string> InChild(const std::function<std::vector<std::string>()>& fn, BlockSessionResult& counts) {
  // The child sends its findings as lines of text through this pipe. What fn changes in counts
  // stays in the child's memory, so the numbers have to travel the same way.
  int fds[2];
  if (pipe(fds) != 0) return {"could not start a launch"};
  // Output still in the buffers would be copied into the child and could be printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string text;
    // Each problem has to be a single line, because the reading side splits at line ends.
    for (const std::string& p : fn()) text += "problem " + p + "\n";
    // _exit does not flush the buffers, so what fn printed must be written out here.
    std::fflush(stdout);
    text += "played " + std::to_string(counts.played) + "\ncleared " + std::to_string(counts.cleared) + "\ndone " +
            std::to_string(counts.mapDone) + "\n";
    for (std::size_t off = 0; off < text.size();) {
      // write may take less than it is given, so the loop goes on from where it stopped.
      const ssize_t n = write(fds[1], text.data() + off, text.size() - off);
      if (n <= 0) break;
      off += static_cast<std::size_t>(n);
    }
    close(fds[1]);
    _exit(0);
  }
  // While the parent holds a writing end open, read never reports the end and the loop below would
  // wait for ever.
  close(fds[1]);
  std::string text;
  char buf[4096];
  // The pipe is emptied before waitpid. The other way round, a child with more text than the pipe
  // holds would block while the parent waits for it.
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::vector<std::string> problems;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // The numbers cut off the key and its space: "played 4" from position 7 is "4".
    if (line.rfind("problem ", 0) == 0) problems.push_back(line.substr(8));
    else if (line.rfind("played ", 0) == 0) counts.played = std::stoi(line.substr(7));
    else if (line.rfind("cleared ", 0) == 0) counts.cleared = std::stoi(line.substr(8));
    else if (line.rfind("done ", 0) == 0) counts.mapDone = line.substr(5) == "1";
  }
  // The text is sent after fn has returned, so a crash inside fn loses its problems and leaves
  // counts as they were; this line then stands for the launch.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) problems.push_back("the game crashed or failed");
  return problems;
}

}  // namespace

BlockSessionResult RunBlockSession(int stages, std::uint64_t seed, const fs::path& dataDir, bool verbose,
                                   const fs::path& friends) {
  // A friends profile is what turns on social play; without one the player is a guest.
  const bool social = !friends.empty();
  BlockSessionResult result;
  std::error_code ec;
  fs::path data = dataDir;
  // A folder made here is emptied now and removed at the end. One passed in is neither, so a
  // session there goes on from the progress it holds.
  if (data.empty()) {
    data = fs::temp_directory_path(ec) / ("wobblix-blocksession-" + std::to_string(::getpid()));
    fs::remove_all(data, ec);
  }
  fs::create_directories(data, ec);
  const BlockProfile& casual = *FindBlockProfile("casual");

  // The first launch: the map, a stage popup, the stage, back to the map.
  std::vector<std::string> first = InChild(
      [&] {
        std::vector<std::string> problems;
        std::mt19937_64 rng(seed);
        StartEngine(data, seed, 0, friends);
        if (!StepUntil([] { return BlockWorldMap::Find() != nullptr; }, 30 * kFps)) {
          StopEngine();
          return std::vector<std::string>{"the block map never showed"};
        }
        // stages is an upper limit: the loop ends early when the map is done, the lives are gone
        // or a step fails.
        for (int i = 0; i < stages; ++i) {
          BlockWorldMap* map = BlockWorldMap::Find();
          if (!map) break;
          // The game says which stage is next, not the loop counter.
          const int n = StagePlayManager::LastPlayStage;
          Stage_X* node = map->Node(n);
          if (!node) break;
          // Having no record after this stage is not enough: the last one must also have stars, or
          // it is still to be played.
          if (!StageRecordAt(n + 1) && ZRPreferenceManager::GetStarCount(n) > 0) {
            // Past the last stage there is nothing to play: the map is done.
            if (verbose) std::printf("block session: the map is done: stage %d, its last, is won\n", n);
            result.mapDone = true;
            break;
          }
          std::string why;
          if (!TapObject(node->gameObject(), why)) {
            problems.push_back("map: stage " + std::to_string(n) + ": " + why);
            break;
          }
          CheckRanking(*map->mPopup, social, problems);
          if (!TapObject(map->mPopup->Switch->FindChild("BT_Play"), why)) {
            problems.push_back("stage popup " + std::to_string(n) + ": " + why);
            break;
          }
          if (!StepUntil([] { return GamePlay::Find() != nullptr; }, 10 * kFps)) {
            // Running out of lives is a normal end of the session and no problem; a stage that
            // fails to open with lives left is one.
            if (WX_PreferenceManager::GetHeartCount() <= 0) {
              if (verbose) std::printf("out of lives before stage %d\n", n);
              break;
            }
            problems.push_back("stage " + std::to_string(n) + " did not start");
            break;
          }
          StageRun run;
          run.stage = n;
          // The seed reported for the run. The choices come from the one generator started at the
          // top, which runs on from stage to stage.
          run.seed = seed + static_cast<std::uint64_t>(i);
          const auto coins = [] {
            return GamePlayDatas::GAMEINFOs ? ParseTolerant<int>(GamePlayDatas::GAMEINFOs->coin, 0) : 0;
          };
          const int coinsBefore = coins();
          PlayShownStage(casual, rng, run, true);
          for (const std::string& p : run.problems) problems.push_back(p);
          ++result.played;
          if (run.won) ++result.cleared;
          if (verbose)
            std::printf("block stage %d: %s, score %.0f, %d stars, %d items used\n", n, run.won ? "won" : "lost",
                        run.score, run.stars, run.boostersUsed);
          // A clear pays the reward of this run's stars; the bot buys nothing with coins.
          const GAME* record = StageRecordAt(n);
          // Paid for the stars of this run, even when a better result is stored, and nothing is
          // paid for a loss.
          const int reward = run.won && record ? BlockStars::Reward(*record, BlockStars::For(*record, run.score)) : 0;
          const int spent = 0, coinsAfter = coins();
          if (verbose)
            std::printf("block coins: %d -> %d (reward +%d, spent %d)\n", coinsBefore, coinsAfter, reward, spent);
          // With 100 coins before and a reward of 30, the balance must be 130; after a loss it
          // must still be 100.
          if (coinsAfter != coinsBefore + reward - spent)
            problems.push_back("block stage " + std::to_string(n) + ": coins went from " +
                               std::to_string(coinsBefore) + " to " + std::to_string(coinsAfter) + ", not " +
                               std::to_string(coinsBefore + reward - spent));
          if (run.won && reward <= 0)
            problems.push_back("block stage " + std::to_string(n) + ": cleared, and no reward");
          GamePlay* stage = GamePlay::Find();
          // A run that got stuck counts as not won. Its level-failed popup is not showing, so the
          // tap below fails and ends the session.
          engine::GameObject* popup = run.won ? stage->mLevelClear->Switch : stage->mLevelFailed->Switch;
          if (!TapObject(popup->FindChild("BT_WorldMap"), why)) {
            problems.push_back("stage " + std::to_string(n) + " end popup: " + why);
            break;
          }
          if (!StepUntil([] { return BlockWorldMap::Find() != nullptr; }, 10 * kFps)) {
            problems.push_back("stage " + std::to_string(n) + ": the map did not come back");
            break;
          }
          // One more frame before the stars on the map that has come back are read.
          Step();
          if (run.won && BlockWorldMap::Find()->Node(n)->starCount != run.stars)
            problems.push_back("map: stage " + std::to_string(n) + " shows " +
                               std::to_string(BlockWorldMap::Find()->Node(n)->starCount) + " stars, not " +
                               std::to_string(run.stars));
        }
        StopEngine();
        return problems;
      },
      result);
  result.problems = first;

  // The second launch on the same data: stars, open stages and the marker kept.
  BlockSessionResult unused;
  std::vector<std::string> again = InChild(
      [&] {
        std::vector<std::string> problems;
        StartEngine(data, seed, 0, friends);
        if (!StepUntil([] { return BlockWorldMap::Find() != nullptr; }, 30 * kFps)) {
          StopEngine();
          return std::vector<std::string>{"after a restart the block map never showed"};
        }
        BlockWorldMap* map = BlockWorldMap::Find();
        // The kept progress is the yardstick for the checks that follow: the map's stage, the look
        // of the nodes and the marker must all agree with it.
        const int open = ZRPreferenceManager::GetLastClearStageNum();
        if (StagePlayManager::LastPlayStage != open)
          problems.push_back("after a restart the map opens to stage " + std::to_string(StagePlayManager::LastPlayStage) +
                             ", not " + std::to_string(open));
        // Numbers run from 1 until the map has no node, so stages not yet open are checked too.
        for (int n = 1; map->Node(n); ++n) {
          Stage_X* node = map->Node(n);
          const int stars = ZRPreferenceManager::GetStarCount(n);
          if (node->starCount != stars)
            problems.push_back("after a restart stage " + std::to_string(n) + " shows " +
                               std::to_string(node->starCount) + " stars, not " + std::to_string(stars));
          // With 5 as the newest open stage, nodes 1 to 5 must show the background and those from
          // 6 on must not.
          if (node->Img_Background->activeSelf() != (n <= open))
            problems.push_back("after a restart stage " + std::to_string(n) + " looks " +
                               (n <= open ? "closed" : "open"));
        }
        if (Stage_X* node = map->Node(open); node && map->mArrow->gameObject()->parent() != node->gameObject())
          problems.push_back("after a restart the marker is not on stage " + std::to_string(open));
        // The first stage's ranking again, the player's entry kept.
        std::string why;
        if (Stage_X* first = map->Node(1); first && TapObject(first->gameObject(), why)) {
          CheckRanking(*map->mPopup, social, problems);
          if (!TapObject(map->mPopup->Switch->FindChild("BT_Close"), why))
            problems.push_back("after a restart the stage popup did not close: " + why);
        } else {
          problems.push_back("after a restart stage 1 did not open: " + why);
        }
        StopEngine();
        return problems;
      },
      unused);
  // The second launch's problems follow the first's, so one list covers both.
  result.problems.insert(result.problems.end(), again.begin(), again.end());
  if (dataDir.empty()) fs::remove_all(data, ec);
  return result;
}

}  // namespace bot

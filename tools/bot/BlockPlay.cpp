#include "BlockPlay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "app/WX_PreferenceManager.h"
#include "app/records/RecordDocument.h"
#include "blockpuzzle/BlockBoard.h"
#include "blockpuzzle/BlockChampagne.h"
#include "blockpuzzle/BlockGuestAnswers.h"
#include "blockpuzzle/BlockItems.h"
#include "blockpuzzle/BlockMap.h"
#include "blockpuzzle/BlockRules.h"
#include "blockpuzzle/BlockSocial.h"
#include "blockpuzzle/BlockStagePopups.h"
#include "blockpuzzle/BlockTouchManager.h"
#include "blockpuzzle/GameClearManager.h"
#include "blockpuzzle/GameMoveManager.h"
#include "blockpuzzle/GamePlay.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/GameScoreManager.h"
#include "blockpuzzle/GameViewer.h"
#include "blockpuzzle/ZRPreferenceManager.h"
#include "game/WX_GameApp.h"
#include "platform/core/BoxCollider.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/sound/Sound.h"
#include "platform/toolkit/Layout.h"
#include "platform/toolkit/TextMesh.h"

namespace bot {

namespace fs = std::filesystem;
using namespace blockpuzzle;

const std::vector<BlockProfile>& BlockProfiles() {
  static const std::vector<BlockProfile> all = {{"expert", 0, 2}, {"casual", 3, 1}};
  return all;
}

const BlockProfile* FindBlockProfile(const std::string& name) {
  for (const BlockProfile& p : BlockProfiles())
    if (p.name == name) return &p;
  return nullptr;
}

namespace {

constexpr int kFps = 60;

void Step() { engine::Engine::Step(); }

bool StepUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

void FeedPointer(engine::InputEvent::Type type, engine::Vec2 p) { engine::Input::Feed({type, p, {}}); }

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
  auto* box = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
  if (!box || !go->activeInHierarchy()) {
    why = go ? "\"" + go->name() + "\" is not shown" : "no such button";
    return false;
  }
  const engine::Vec3 world = go->TransformPoint(box->center());
  if (engine::Input::Pick({world.x, world.y}) != box) {
    why = "\"" + go->name() + "\" is covered";
    return false;
  }
  TapWorld(world);
  return true;
}

bool Shown(engine::GameObject* sw) { return sw && sw->activeInHierarchy(); }

bool OnlyGameOverHeld() {
  return std::all_of(BlockTouchManager::touchIDList.begin(), BlockTouchManager::touchIDList.end(),
                     [](const std::string& h) { return h == "GameOver"; });
}

std::string Holds() {
  std::string out;
  for (const std::string& h : BlockTouchManager::touchIDList) out += (out.empty() ? "" : ", ") + h;
  return out;
}

// ---- the look ahead: the view as colours, with falls

struct Sim {
  // View-local [x][y]; -1 empty, -2 fixed, else the colour.
  int cell[9][9];
};

Sim FromBoard(const ViewWindow& view) {
  Sim s{};
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      const Data_Block* c = GamePlayDatas::Cell(view.StartPosX + x, view.StartPosY + y);
      if (!c || c->IsEmpty()) s.cell[x][y] = -1;
      else if (IsFixed(c->BlockColor)) s.cell[x][y] = -2;
      else s.cell[x][y] = static_cast<int>(c->BlockColor);
    }
  return s;
}

using Cells = std::vector<std::pair<int, int>>;

// Colours that pop in groups: the basic ones and sugar cubes.
bool Groups(BlockColor c) { return IsBasic(c) || c == BlockColor::Pollution; }

// What a group does for the goals a player keeps an eye on: sugar cubes
// taken or uncovered, and blocks cleared from under an ingredient.
double GoalBonus(const GameClearManager& clear, const ViewWindow& view, const Cells& cells) {
  double bonus = 0;
  if (clear.goals.ClearSugarSwitch && clear.CurrentCollectSugar < clear.goals.CollectSugar)
    for (auto [x, y] : cells) {
      const Data_Block* c = GamePlayDatas::Cell(view.StartPosX + x, view.StartPosY + y);
      if (c && c->BlockColor == BlockColor::Pollution) bonus += 60;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if (const Data_Block* n = GamePlayDatas::Cell(view.StartPosX + x + dx, view.StartPosY + y + dy);
            n && n->BlockType == BlockType::Pollution)
          bonus += 30;
    }
  if (clear.goals.ClearMaterialSwitch && clear.CurrentCollectMaterial < clear.goals.CollectMaterial)
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) {
        const Data_Block* c = GamePlayDatas::Cell(view.StartPosX + x, view.StartPosY + y);
        if (!c || c->BlockColor != BlockColor::ZR_Material) continue;
        for (auto [gx, gy] : cells)
          if (gx == x && gy < y) bonus += 40;
      }
  return bonus;
}

std::vector<Cells> SimGroups(const Sim& s) {
  bool seen[9][9] = {};
  std::vector<Cells> out;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      const int c = s.cell[x][y];
      if (seen[x][y] || c < 0 || !Groups(static_cast<BlockColor>(c))) continue;
      Cells g{{x, y}};
      seen[x][y] = true;
      for (std::size_t i = 0; i < g.size(); ++i)
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = g[i].first + dx, ny = g[i].second + dy;
          if (nx < 0 || ny < 0 || nx > 8 || ny > 8 || seen[nx][ny] || s.cell[nx][ny] != c) continue;
          seen[nx][ny] = true;
          g.push_back({nx, ny});
        }
      if (g.size() >= 2) out.push_back(std::move(g));
    }
  return out;
}

Sim After(Sim s, const Cells& gone) {
  for (auto [x, y] : gone) s.cell[x][y] = -1;
  for (int x = 0; x < 9; ++x) {
    int floor = 0;
    for (int y = 0; y < 9; ++y) {
      if (s.cell[x][y] == -2) {
        floor = y + 1;
      } else if (s.cell[x][y] >= 0) {
        const int c = s.cell[x][y];
        s.cell[x][y] = -1;
        s.cell[x][floor++] = c;
      }
    }
  }
  return s;
}

double Value(const Sim& s, int depth) {
  if (depth <= 0) return 0;
  double best = 0;
  for (const Cells& g : SimGroups(s)) {
    const double n = static_cast<double>(g.size());
    best = std::max(best, n * n + Value(After(s, g), depth - 1));
  }
  return best;
}

// The cell to tap, in board coordinates; false when no group is in view.
bool PickTap(const BlockProfile& p, std::mt19937_64& rng, const GameClearManager& clear, const ViewWindow& view,
             int& tx, int& ty) {
  struct Candidate {
    int x, y;
    Cells cells;
    double value;
  };
  std::vector<Candidate> all;
  bool seen[9][9] = {};
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      if (seen[x][y]) continue;
      const int bx = view.StartPosX + x, by = view.StartPosY + y;
      const Data_Block* c = GamePlayDatas::Cell(bx, by);
      if (!c) continue;
      Candidate k{bx, by, {}, 0};
      if (c->BlockColor == BlockColor::Bomb) {
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy)
            if (x + dx >= 0 && x + dx <= 8 && y + dy >= 0 && y + dy <= 8) k.cells.push_back({x + dx, y + dy});
      } else {
        for (const Data_Block* m : BlockRules::CheckPoint(*GamePlayDatas::BlockTile, view, bx, by)) {
          const int lx = m->PosX - view.StartPosX, ly = m->PosY - view.StartPosY;
          if (lx < 0 || ly < 0 || lx > 8 || ly > 8) continue;
          seen[lx][ly] = true;
          k.cells.push_back({lx, ly});
        }
      }
      if (k.cells.empty()) continue;
      all.push_back(std::move(k));
    }
  if (all.empty()) return false;
  if (p.glance > 0 && static_cast<int>(all.size()) > p.glance) {
    std::shuffle(all.begin(), all.end(), rng);
    all.resize(static_cast<std::size_t>(p.glance));
  }
  const Sim now = FromBoard(view);
  for (Candidate& k : all) {
    const double n = static_cast<double>(k.cells.size());
    k.value = n * n + GoalBonus(clear, view, k.cells) + Value(After(now, k.cells), p.depth - 1);
  }
  const Candidate& best = *std::max_element(all.begin(), all.end(),
                                            [](const Candidate& a, const Candidate& b) { return a.value < b.value; });
  tx = best.x;
  ty = best.y;
  return true;
}

void StartEngine(const fs::path& data, std::uint64_t seed, int stage, const fs::path& friends = {}) {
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
  const auto settle = [&](const char* what) {
    if (!StepUntil(OnlyGameOverHeld, 40 * kFps)) run.problems.push_back(head + what + ": a hold stayed: " + Holds());
  };
  if (stage.mGamePlay_BT_Item_Champagin_Excute->isShoot) {
    if (!TapObject(stage.mGamePlay_BT_Item_Champagin_Excute->Img_Bottle, why) ||
        !TapObject(stage.mUseItem->Switch->FindChild("BT_OK"), why))
      run.problems.push_back(head + "the champagne shot: " + why);
    else ++run.boostersUsed;
    settle("the champagne shot");
  }
  GamePlay_ItemManager& bar = *stage.mItems;
  if (!usedWhisk && bar.Item_Whisk.button->activeSelf() && bar.ItemCount_Whisk > 0) {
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

// Plays the stage showing to its end popup; the run's results and problems.
void PlayShownStage(const BlockProfile& p, std::mt19937_64& rng, StageRun& run, bool items = false) {
  const std::string head = "block stage " + std::to_string(run.stage) + " seed " + std::to_string(run.seed) + ": ";
  if (!StepUntil([] { return GamePlay::Find() && GamePlay::Find()->isStarted && !BlockTouchManager::IsTouch(); },
                 30 * kFps)) {
    run.problems.push_back(head + "the stage never let taps through (holds: " + Holds() + ")");
    return;
  }
  run.opened = true;
  GamePlay& stage = *GamePlay::Find();
  GameClearManager& clear = *stage.mGameClearManager;
  GameMoveManager& moves = *stage.mGameMoveManager;
  const double cpuFrom = CpuSeconds();
  bool usedWhisk = false, usedPot = false;
  while (clear.ended == GameClearManager::End::None && run.moves < 1000) {
    if (items && run.moves > 0) {
      UseItems(stage, run, usedWhisk, usedPot);
      if (clear.ended != GameClearManager::End::None) break;
    }
    int x = 0, y = 0;
    const ViewWindow view = stage.Parts().viewer->Window();
    if (!PickTap(p, rng, clear, view, x, y)) {
      run.problems.push_back(head + "no group is left and the stage did not end");
      break;
    }
    const int before = moves.currentMoves;
    TapWorld(stage.mBoard->Canvas->TransformPoint(GamePlayDatas::CellPosition(x, y)));
    ++run.moves;
    if (!StepUntil(OnlyGameOverHeld, 40 * kFps)) {
      run.problems.push_back(head + "a hold stayed after tap " + std::to_string(run.moves) + ": " + Holds());
      break;
    }
    if (clear.goals.ClearMoveSwitch && moves.currentMoves != before - 1)
      run.problems.push_back(head + "tap " + std::to_string(run.moves) + " cost " +
                             std::to_string(before - moves.currentMoves) + " moves");
  }
  run.playCpuSeconds = CpuSeconds() - cpuFrom;
  run.score = stage.mGameScoreManager->currentScore;
  run.movesLeft = moves.currentMoves;
  run.ended = clear.ended != GameClearManager::End::None;
  if (clear.ended == GameClearManager::End::Clear) {
    run.won = true;
    if (!StepUntil([&] { return Shown(stage.mLevelClear->Switch); }, 10 * kFps))
      run.problems.push_back(head + "cleared, and no level-clear popup came");
    run.stars = ZRPreferenceManager::GetStarCount(run.stage);
    if (const GAME* g = StageRecordAt(run.stage); g && run.stars != BlockGuestAnswers::StarsFor(*g, run.score))
      run.problems.push_back(head + "stored " + std::to_string(run.stars) + " stars for a score of " +
                             std::to_string(static_cast<long long>(run.score)));
    if (ZRPreferenceManager::GetLastClearStageNum() <= run.stage && StageRecordAt(run.stage + 1))
      run.problems.push_back(head + "cleared, and the next stage did not open");
  } else if (clear.ended == GameClearManager::End::Over) {
    std::string why;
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
  std::mt19937_64 rng(options.seed * 0x9e3779b97f4a7c15ull + 0xb10c4ull);
  StartEngine(data, options.seed, options.stage);
  PlayShownStage(*p, rng, run);
  run.simulatedSeconds = engine::Time::unscaledTimeAsDouble();
  StopEngine();
  fs::remove_all(data, ec);
  return run;
}

int BlockStageCount(std::string& error) {
  const char* env = std::getenv("WOBBLIX_ASSETS");
  const fs::path file = fs::path(env && *env ? env : "assets") / "BlockInfo.xml";
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::optional<ZESTREL> tree = in ? ParseRecordDocument<ZESTREL>(text.str()) : std::nullopt;
  if (!tree || !tree->GAMEINFO) {
    error = "cannot read the block stages of " + file.string();
    return 0;
  }
  return static_cast<int>(tree->GAMEINFO->GAMEs.size());
}

bool WriteBlockTable(const fs::path& file, const BlockResults& results, int runs, std::uint64_t seed,
                     std::string& error) {
  std::ostringstream out;
  out << "# Block stages\n\n"
      << "How often the bot's two players clear each block stage, and with how many stars, over " << runs
      << " runs a stage (seeds " << seed << " to " << seed + static_cast<std::uint64_t>(runs) - 1
      << "). `casual` taps the largest of three groups it glances at; `expert` weighs every group two taps "
         "ahead. Made by `scripts/block-stage-table.sh`; do not edit by hand.\n\n"
      << "| stage | casual won | casual 2 stars | casual 3 stars | expert won | expert 2 stars | expert 3 stars |\n"
      << "|---:|---:|---:|---:|---:|---:|---:|\n";
  std::map<int, bool> stages;
  for (const auto& [profile, byStage] : results)
    for (const auto& [n, list] : byStage) stages[n] = true;
  const auto percent = [](const std::vector<StageRun>& list, auto pred) {
    if (list.empty()) return std::string("-");
    const auto k = std::count_if(list.begin(), list.end(), pred);
    return std::to_string(static_cast<int>(100.0 * static_cast<double>(k) / static_cast<double>(list.size()) + 0.5)) +
           " %";
  };
  for (const auto& [n, unused] : stages) {
    out << "| " << n;
    for (const char* profile : {"casual", "expert"}) {
      static const std::vector<StageRun> none;
      const auto pit = results.find(profile);
      const std::vector<StageRun>* list = &none;
      if (pit != results.end())
        if (auto sit = pit->second.find(n); sit != pit->second.end()) list = &sit->second;
      out << " | " << percent(*list, [](const StageRun& r) { return r.won; }) << " | "
          << percent(*list, [](const StageRun& r) { return r.won && r.stars >= 2; }) << " | "
          << percent(*list, [](const StageRun& r) { return r.won && r.stars >= 3; });
    }
    out << " |\n";
  }
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << out.str();
  if (!f) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

namespace {

// The stage popup's ranking as a player sees it: in social play a row for
// each ranking entry of the stage and the top-three popup, opened and
// closed again, each of its rows named and the player's own entry under
// them once the player has a score; a guest sees neither.
void CheckRanking(Popup_RankAndStage& popup, bool social, std::vector<std::string>& problems) {
  const int n = popup.CurrentStageNum;
  const std::string head = "stage popup " + std::to_string(n) + ": ";
  Step();
  if (!social) {
    if (Shown(popup.BT_Rank) || popup.Content->Count() > 0) problems.push_back(head + "a guest sees a ranking");
    return;
  }
  const std::vector<RANK>* ranks = StageRanks(n);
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
  for (int i = 0; i < 8; ++i) Step();
  bool own = false;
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
  if (!TapObject(rank.Switch->FindChild("BT_Close"), why) || Shown(rank.Switch))
    problems.push_back(head + "the ranking popup did not close: " + why);
}

// Runs fn in a child process (each launch of the game gets a fresh process),
// passing its problem lines back; a crash is a problem too.
std::vector<std::string> InChild(const std::function<std::vector<std::string>()>& fn, int& played, int& cleared) {
  int fds[2];
  if (pipe(fds) != 0) return {"could not start a launch"};
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string text;
    for (const std::string& p : fn()) text += "problem " + p + "\n";
    std::fflush(stdout);
    text += "played " + std::to_string(played) + "\ncleared " + std::to_string(cleared) + "\n";
    for (std::size_t off = 0; off < text.size();) {
      const ssize_t n = write(fds[1], text.data() + off, text.size() - off);
      if (n <= 0) break;
      off += static_cast<std::size_t>(n);
    }
    close(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  std::vector<std::string> problems;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("problem ", 0) == 0) problems.push_back(line.substr(8));
    else if (line.rfind("played ", 0) == 0) played = std::stoi(line.substr(7));
    else if (line.rfind("cleared ", 0) == 0) cleared = std::stoi(line.substr(8));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) problems.push_back("the game crashed or failed");
  return problems;
}

}  // namespace

BlockSessionResult RunBlockSession(int stages, std::uint64_t seed, const fs::path& dataDir, bool verbose,
                                   const fs::path& friends) {
  const bool social = !friends.empty();
  BlockSessionResult result;
  std::error_code ec;
  fs::path data = dataDir;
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
        for (int i = 0; i < stages; ++i) {
          BlockWorldMap* map = BlockWorldMap::Find();
          if (!map) break;
          const int n = StagePlayManager::LastPlayStage;
          Stage_X* node = map->Node(n);
          if (!node) break;  // every stage is open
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
            if (WX_PreferenceManager::GetHeartCount() <= 0) {
              if (verbose) std::printf("out of lives before stage %d\n", n);
              break;
            }
            problems.push_back("stage " + std::to_string(n) + " did not start");
            break;
          }
          StageRun run;
          run.stage = n;
          run.seed = seed + static_cast<std::uint64_t>(i);
          PlayShownStage(casual, rng, run, true);
          for (const std::string& p : run.problems) problems.push_back(p);
          ++result.played;
          if (run.won) ++result.cleared;
          if (verbose)
            std::printf("block stage %d: %s, score %.0f, %d stars, %d items used\n", n, run.won ? "won" : "lost",
                        run.score, run.stars, run.boostersUsed);
          GamePlay* stage = GamePlay::Find();
          engine::GameObject* popup = run.won ? stage->mLevelClear->Switch : stage->mLevelFailed->Switch;
          if (!TapObject(popup->FindChild("BT_WorldMap"), why)) {
            problems.push_back("stage " + std::to_string(n) + " end popup: " + why);
            break;
          }
          if (!StepUntil([] { return BlockWorldMap::Find() != nullptr; }, 10 * kFps)) {
            problems.push_back("stage " + std::to_string(n) + ": the map did not come back");
            break;
          }
          Step();
          if (run.won && BlockWorldMap::Find()->Node(n)->starCount != run.stars)
            problems.push_back("map: stage " + std::to_string(n) + " shows " +
                               std::to_string(BlockWorldMap::Find()->Node(n)->starCount) + " stars, not " +
                               std::to_string(run.stars));
        }
        StopEngine();
        return problems;
      },
      result.played, result.cleared);
  result.problems = first;

  // The second launch on the same data: stars, open stages and the marker kept.
  int unused = 0, unused2 = 0;
  std::vector<std::string> again = InChild(
      [&] {
        std::vector<std::string> problems;
        StartEngine(data, seed, 0, friends);
        if (!StepUntil([] { return BlockWorldMap::Find() != nullptr; }, 30 * kFps)) {
          StopEngine();
          return std::vector<std::string>{"after a restart the block map never showed"};
        }
        BlockWorldMap* map = BlockWorldMap::Find();
        const int open = ZRPreferenceManager::GetLastClearStageNum();
        if (StagePlayManager::LastPlayStage != open)
          problems.push_back("after a restart the map opens to stage " + std::to_string(StagePlayManager::LastPlayStage) +
                             ", not " + std::to_string(open));
        for (int n = 1; map->Node(n); ++n) {
          Stage_X* node = map->Node(n);
          const int stars = ZRPreferenceManager::GetStarCount(n);
          if (node->starCount != stars)
            problems.push_back("after a restart stage " + std::to_string(n) + " shows " +
                               std::to_string(node->starCount) + " stars, not " + std::to_string(stars));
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
      unused, unused2);
  result.problems.insert(result.problems.end(), again.begin(), again.end());
  if (dataDir.empty()) fs::remove_all(data, ec);
  return result;
}

}  // namespace bot

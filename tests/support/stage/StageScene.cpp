/*
 * Assembles a playable stage without the rest of the app around it. The StageScene constructor
 * resets the game's statics, installs the data links, message sender and slide exits, and builds
 * WX_GamePlay. SetStages then puts a tree of stage records into WX_GamePlayDatas, Enter starts one
 * of them, and Line and RunUntilSettled play turns on it. Nearly all of this state is static, so
 * only one scene may exist at a time, and SetStages has to come before Enter.
 */
#include "stage/StageScene.h"

#include <sstream>
#include <stdexcept>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Time.h"
#include "economy/shops/WalletShops.h"
#include "protocol/AppProtocolGame.h"
#include "protocol/PlayRequests.h"
#include "protocol/ProtocolHost.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "platform/stores/PlayerPrefs.h"
#include "stage/lessons/TutorialChecker.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/WX_GameStartManager.h"
#include "stage/slides/SlideHooks.h"
#include "stage/slides/Slide_NoMoreMoves.h"

namespace stage_test {

WX_ITEM Item(const char* iid, const char* price, const char* unlock, const char* left) {
  WX_ITEM i;
  i.iid = iid;
  i.price = price;
  i.unlock_level = unlock;
  i.leftCount = left;
  return i;
}

namespace {
// Writes a board as one string of nine rows of seven codes, bottom row first, while the rows come
// in top first. With two rows given, they become y = 1 and y = 0, and y = 2 to 8 are filler. More
// than nine rows, or a row without exactly seven codes, throws.
std::string Codes(const std::vector<std::string>& rows, const std::string& filler) {
  if (rows.size() > 9) throw std::invalid_argument("a board has at most 9 rows");
  std::vector<std::string> bottomUp(rows.rbegin(), rows.rend());
  std::string out;
  for (int y = 0; y < 9; ++y) {
    std::vector<std::string> row;
    if (y < static_cast<int>(bottomUp.size())) {
      std::istringstream in(bottomUp[y]);
      for (std::string code; in >> code;) row.push_back(code);
      if (row.size() != 7) throw std::invalid_argument("row \"" + bottomUp[y] + "\" does not have 7 codes");
    } else {
      row.assign(7, filler);
    }
    for (const auto& c : row) out += c;
  }
  return out;
}
}  // namespace

WX_GAME StageRecord(const StagePlan& s) {
  WX_GAME g;
  g.game_level = std::to_string(s.level);
  g.board_width = "7";
  g.board_height = "9";
  // Rows not given become "XA" on the board but "00" in the background, so a plan without bgRows
  // gets "00" in all 63 background cells.
  g.board_data = Codes(s.rows, "XA");
  g.boardbg_data = Codes(s.bgRows, "00");
  g.block_pool = s.pool;
  g.moves = std::to_string(s.moves);
  g.mission = s.mission;
  // The target goes only to the field of the plan's own mission: mission "3" with target 12 gives
  // 12 blocks to break and "0" for the other two. Under a mission other than 3, 5 or 9 the target
  // has no effect.
  g.target_break_blocks = s.mission == "3" ? std::to_string(s.target) : "0";
  g.target_drop_blocks = s.mission == "5" ? std::to_string(s.target) : "0";
  g.target_tile_blocks = s.mission == "9" ? std::to_string(s.target) : "0";
  g.star_point_1 = std::to_string(s.p1);
  g.star_point_2 = std::to_string(s.p2);
  g.star_point_3 = std::to_string(s.p3);
  g.star_reward_1 = std::to_string(s.r1);
  g.star_reward_2 = std::to_string(s.r2);
  g.star_reward_3 = std::to_string(s.r3);
  g.bomb_limit_count = std::to_string(s.bomb);
  return g;
}

// The codes run round from 02 to 06, and each row starts two further on than the one above.
// Neighbours in the eight fixed rows therefore differ sideways, up and down and diagonally. The
// bottom row is the caller's and may match itself or the row above it; it needs seven codes, or
// StageRecord throws.
std::vector<std::string> StripedBoard(const std::string& bottomRow) {
  return {"02 03 04 05 06 02 03", "04 05 06 02 03 04 05", "06 02 03 04 05 06 02",
          "03 04 05 06 02 03 04", "05 06 02 03 04 05 06", "02 03 04 05 06 02 03",
          "04 05 06 02 03 04 05", "06 02 03 04 05 06 02", bottomRow};
}

// Runs at both ends of a StageScene, so a test neither inherits state nor leaves any behind. A new
// static that a stage changes belongs in this list, or results begin to depend on the order of the
// tests.
void ResetGame() {
  SlideHooks::Reset();
  TutorialChecker::Reset();
  Slide_NoMoreMoves::Reset();
  AppProtocolGame::Reset();
  ProtocolHost::Reset();
  ProtocolEnv::Reset();
  ResetProtocolState();
  UserDataManager::Reset();
  GamePlayDatasLink::Reset();
  WX_GamePlayDatas::Reset();
  WX_JubbetTouchManager::Reset();
  SyncManager::Reset();
  StaticSet::Reset();
  WX_StageResult::Reset();
  WX_UI_Coin::Reset();
  WX_GameStartManager::LastPalyedChapter = -1;
  WX_AppJoin::Reset();
  WX_SceneManager::CurrentSceneName.clear();
  engine::Time::SetTimeScale(1);
}

StageScene::StageScene(engine::EngineOptions options) : eng(options) {
  ResetGame();
  // A fixed seed gives every scene the same start of the random sequence, so a test's board plays
  // out alike on each run.
  engine::Random::Seed(7);
  SyncManager::SetGuestMode();
  // The links read and replace the same static tree that SetStages fills; the getter gives null
  // until there is one.
  GamePlayDatasLink::Install({[]() -> WOBBLIX* {
                                return WX_GamePlayDatas::GAMEINFOs ? &*WX_GamePlayDatas::GAMEINFOs : nullptr;
                              },
                              [](std::optional<WOBBLIX> t) { WX_GamePlayDatas::GAMEINFOs = std::move(t); },
                              [] { return std::string("0"); }});
  // The object is looked up by name at each send, so objects created after this point receive
  // their answers too.
  ProtocolHost::SetSender([](const std::string& o, const std::string& m, const std::any& a) {
    return engine::SendMessage(engine::GameObject::Find(o), m, a);
  });
  // MoveToScene writes through this pointer without a check, so it is set before the exits are
  // handed out.
  exits_.moves = &sceneMoves;
  SlideHooks::SetExits(&exits_);
  eng.Start();
  LessonsPlayed(true);
  engine::GameObject* root = engine::GameObject::Create("GamePlay");
  gamePlay = root->AddComponent<WX_GamePlay>();
  gamePlay->Build(root);
}

// The body runs before the members are destroyed, so the hooks are reset while exits_ and
// sceneMoves still exist.
StageScene::~StageScene() { ResetGame(); }

void StageScene::LessonsPlayed(bool played) {
  for (int stage : TutorialChecker::kLessonStages) {
    const std::string key = "PlayTutorial_" + std::to_string(stage);
    if (played) engine::PlayerPrefs::SetInt(key, 1);
    else engine::PlayerPrefs::DeleteKey(key);
  }
}

void StageScene::SetStages(const std::vector<StagePlan>& stages, int magicLevel) {
  WOBBLIX tree;
  tree.level_zone = "1";
  tree.uid = "Guest";
  tree.GAMEINFO.emplace();
  std::vector<WX_GAME> games;
  int top = 0;
  for (const auto& s : stages) top = std::max(top, s.level);
  for (int level = 1; level <= top; ++level) {
    // Levels without a plan take the first one: plans for 1 and 4 give four records, with 2 and 3
    // copied from the first plan. If two plans share a level the later one wins, as the search
    // does not stop at a match.
    const StagePlan* plan = &stages.front();
    for (const auto& s : stages)
      if (s.level == level) plan = &s;
    StagePlan copy = *plan;
    // The copy gets its own level, so that game_level agrees with the record's place in the list.
    copy.level = level;
    games.push_back(StageRecord(copy));
  }
  tree.GAMEINFO->GAMEs = std::move(games);
  tree.ITEMINFO.emplace();
  // Item "4" is the only one with a left count, 2; "14" and "15" take the default unlock level
  // "0".
  tree.ITEMINFO->ITEMs = std::vector<WX_ITEM>{Item("1", "100", "5"), Item("2", "100", "8"), Item("3", "100", "12"),
                                              Item("4", "0", "0", "2"), Item("5", "5", "1"), Item("6", "6", "1"),
                                              Item("7", "7", "1"), Item("14", "8"), Item("15", "9")};
  tree.GAMEOPTION.emplace();
  WX_OPTION max, magic;
  max.option = "MOBILE_MAX_LEVEL";
  max.value = "100";
  magic.option = "MAGIC_JUBBET_LEVEL";
  magic.value = std::to_string(magicLevel);
  tree.GAMEOPTION->OPTIONs = std::vector<WX_OPTION>{max, magic};
  WX_GamePlayDatas::GAMEINFOs = std::move(tree);
}

// The stage number and scene name are set before Managed_Start, which begins the stage. Seconds
// count as 60 frames each, so the default 10 allows 600; false means the stage had not started by
// then.
bool StageScene::Enter(int stage, float maxSeconds) {
  WX_GamePlayDatas::GameStageNum = stage;
  WX_SceneManager::CurrentSceneName = "GamePlay";
  gamePlay->Managed_Start();
  return eng.StepUntil([this] { return gamePlay->IsStarted(); }, static_cast<int>(maxSeconds * 60));
}

bool StageScene::Line(const std::vector<std::pair<int, int>>& cells) {
  WX_JubbetDragManager* drag = gamePlay->mBoard->mDrag;
  for (const auto& [x, y] : cells) drag->SetJubet(WX_GamePlayDatas::JubbetTile[x][y].JubbetGameObject);
  // The count is taken before ForceReset lets go of the line. A cell the drag manager refuses
  // leaves it short, so three cells with one refused give false.
  const bool taken = drag->Count() == static_cast<int>(cells.size());
  drag->ForceReset();
  return taken;
}

bool StageScene::RunUntilSettled(float maxSeconds) {
  WX_Jubbet_Mover* mover = gamePlay->mBoard->mMover;
  // Two frames go by first so that a turn just released can begin; otherwise the flags might still
  // read as settled from before it.
  eng.Step(2);
  return eng.StepUntil([mover] { return mover->AllowUseItem && mover->IsMove() && mover->IsDestroyMagicJubbets; },
                       static_cast<int>(maxSeconds * 60));
}

engine::Vec2 StageScene::CellPoint(int x, int y) {
  const engine::Vec3 p = WX_GamePlayDatas::JubbetTile[x][y].JubbetGameObject->position();
  return {p.x, p.y};
}

WX_GameClearManager& StageScene::Clear() { return *gamePlay->mWX_GameClearManager; }
WX_GameMoveManager& StageScene::Moves() { return *gamePlay->mWX_GameMoveManager; }
WX_GameScoreManager& StageScene::Score() { return *gamePlay->mWX_GameScoreManager; }

}  // namespace stage_test

/*
 * Chooses the source of the game-data tree at start-up, patches it for a guest and hands it to
 * GamePlayDatasLink, from which the later methods fetch it again. A readable stored copy is used
 * as it stands; otherwise the shipped text is parsed, patched, overlaid with the guest's earlier
 * changes and reconciled with the player's level, in that order. Failures on the shipped path
 * leave the link without a tree and a message in LoadError(). The play mode, error text and scene
 * hooks are static state shared by the whole program.
 */
#include "app/progress/SyncManager.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/GuestProgress.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/records/RecordDocument.h"
#include "app/records/RecordValue.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/stores/SaveStore.h"

SyncManager::DefCurrentGameState SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Guest;

namespace {
// A function-local static is built on first use, so the text is ready even if another static's
// initialiser asks for it. Callers write through the returned reference.
std::string& ErrorText() {
  static std::string text;
  return text;
}

SyncManager::SceneHooks& Hooks() {
  static SyncManager::SceneHooks hooks;
  return hooks;
}

// Logs the message and keeps it for LoadError(); it stays there until a later load succeeds or
// Reset() runs.
void Fail(const std::string& message) {
  spdlog::error("SyncManager: {}", message);
  ErrorText() = message;
}

// The three star thresholds are equal, so a single score of 3000 meets all of them at once.
void PatchFirstStage(WX_GAME& game) {
  game.board_data = SyncManager::GuestFirstBoard();
  game.moves = "50";
  game.star_point_1 = "3000";
  game.star_point_2 = "3000";
  game.star_point_3 = "3000";
}

// Dereferences both lists unchecked, so the caller must first have made sure that GAMEINFO/GAMEs
// and TBOXINFO/TBOXs are present. Closing a gate also discards the keys collected for it.
void DropRankingsAndCloseGates(WOBBLIX& tree) {
  for (auto& game : *tree.GAMEINFO->GAMEs) game.RANKINFO.reset();
  for (auto& box : *tree.TBOXINFO->TBOXs) {
    box.opened = "false";
    box.KEYSENDERs.reset();
  }
}
}  // namespace

const std::string& SyncManager::GuestFirstBoard() {
  // The outer strings hold 14 two-character cells each and the five between them 7 each: 28 + 5 *
  // 14 + 28 = 126 characters. A change must keep that total, which is also the length
  // ChageNewGameData gives the background.
  static const std::string board =
      "XAXAXAXAXAXAXAXAXAXAXAXAXAXA"
      "00050101010500"
      "06060202020606"
      "05020101010205"
      "05020605060205"
      "05050605060505"
      "XAXAXAXAXAXAXAXAXAXAXAXAXAXA";
  return board;
}

// The stored copy gets neither the guest patches nor the GuestProgress overlay; only the
// SetFirstData path applies them. The save runs only after that path succeeds, so a failed load
// writes nothing from here.
void SyncManager::LoadDeviceGameData() {
  if (CheckGameFile()) {
    if (auto stored = LoadGameData()) {
      ErrorText().clear();
      GamePlayDatasLink::SetTree(std::move(stored));
      return;
    }
    // Left where it is; the shipped data serves instead at every launch.
    spdlog::error("SyncManager: the stored game data \"GameDatas\" could not be read; using \"GameInfo\"");
  }
  if (SetFirstData()) SaveDeviceGameData();
}

bool SyncManager::CheckGameFile() { return engine::SaveStore::KeyExists(GameDatasKey); }

// Absent both when the key holds no text and when the text does not parse; CheckGameFile tells the
// two cases apart for the caller.
std::optional<WOBBLIX> SyncManager::LoadGameData() {
  auto text = engine::SaveStore::LoadString(GameDatasKey);
  if (!text) return std::nullopt;
  return ParseGameInfo(*text);
}

std::optional<WOBBLIX> SyncManager::GetGameInfoFile() {
  auto text = engine::Resources::LoadText(GameInfoResource);
  if (!text) return std::nullopt;
  return ParseGameInfo(*text);
}

bool SyncManager::ApplyGuestPatches(WOBBLIX& tree) {
  // Check every record the patches touch first, so a bad file changes nothing.
  const char* missing = nullptr;
  // Each test relies on short-circuiting: the list is looked at only once its parent is known to
  // exist. Only the first missing record is reported.
  if (!tree.FRIENDSINFO) missing = "FRIENDSINFO";
  else if (!tree.GAMEINFO || !tree.GAMEINFO->GAMEs) missing = "GAMEINFO/GAME";
  else if (!tree.ITEMINFO || !tree.ITEMINFO->ITEMs) missing = "ITEMINFO/ITEM";
  else if (!tree.TBOXINFO || !tree.TBOXINFO->TBOXs) missing = "TBOXINFO/TBOX";
  if (missing) {
    Fail(std::string("the game data has no ") + missing + " records");
    return false;
  }

  // From here nothing can fail. These values are the starting point that GuestProgress::Restore
  // later overrides, so they must be set before it runs.
  tree.uid = "Guest";
  tree.level_zone = "1";
  tree.FRIENDSINFO->FRIENDSs.reset();
  auto& games = *tree.GAMEINFO->GAMEs;
  // An empty stage list is accepted and simply has no first stage to patch.
  if (!games.empty()) PatchFirstStage(games.front());
  for (auto& item : *tree.ITEMINFO->ITEMs)
    if (item.iid == "5" || item.iid == "6" || item.iid == "7") item.leftCount = "3";
  DropRankingsAndCloseGates(tree);
  return true;
}

bool SyncManager::SetFirstData() {
  spdlog::info("SetFirstData()");
  auto tree = GetGameInfoFile();
  if (!tree) {
    Fail("the game data \"GameInfo\" is missing or unreadable");
    // Clears whatever tree was set before, so that callers find no tree instead of an outdated
    // one.
    GamePlayDatasLink::SetTree(std::nullopt);
    return false;
  }
  if (!ApplyGuestPatches(*tree)) {
    GamePlayDatasLink::SetTree(std::nullopt);
    return false;
  }
  // What the guest changed in earlier runs, over the shipped data.
  GuestProgress::Restore(*tree);
  // A record lost with a damaged file must not close the gates behind the
  // player again.
  GuestProgress::Reconcile(*tree, UserDataManager::Instance().GameLevel());
  ErrorText().clear();
  // The tree is published only after all changes to it are done; the local one is moved from and
  // must not be used afterwards.
  GamePlayDatasLink::SetTree(std::move(tree));
  return true;
}

void SyncManager::SaveDeviceGameData() { UserDataManager::Instance().Save(); }

void SyncManager::DeleteGameDatas() { engine::SaveStore::DeleteKey(GameDatasKey); }

// The gate's tid is one less than level_zone: a zone of "3" gives target 2 and so the gate with
// tid "2". Without a level_zone the target is -1, and without a matching gate nothing is added.
void SyncManager::AddKeySender_ForGuest(int count) {
  spdlog::info("AddKeySender_ForGuest()");
  if (!PlaysOnDevice()) return;
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree) {
    spdlog::error("AddKeySender_ForGuest: no game data");
    return;
  }
  int zone = 0;
  if (tree->level_zone) {
    auto n = RecordValue::ParseNumber<int>(*tree->level_zone);
    if (!n) {
      spdlog::error("AddKeySender_ForGuest: level_zone \"{}\" is not a number", *tree->level_zone);
      return;
    }
    zone = *n;
  }
  const int target = zone - 1;
  spdlog::info("AddKeySender_ForGuest() / level = {}", target);
  if (!tree->TBOXINFO || !tree->TBOXINFO->TBOXs) return;
  WX_TBOX* gate = nullptr;
  // The pointer stays valid because the gate list itself is not changed afterwards, only the
  // chosen gate's senders.
  for (auto& box : *tree->TBOXINFO->TBOXs) {
    if (box.tid == std::to_string(target)) {
      gate = &box;
      break;
    }
  }
  if (!gate) return;
  if (!gate->KEYSENDERs) {
    spdlog::info("new KEYSENDERs");
    gate->KEYSENDERs.emplace();
  }
  auto& senders = gate->KEYSENDERs->SENDERs;
  WX_SENDER guestKey;
  guestKey.uid = "-1";
  if (!senders) {
    spdlog::info("new SENDERs");
    senders.emplace();
  }
  spdlog::info("add SENDERs / {}", senders->size());
  int added = 0;
  // Stops at three keys whatever was asked for: with two present and a count of 5, one is added. A
  // full gate or a count of zero or less adds none and skips the save.
  for (; added < count && senders->size() < 3; ++added) senders->push_back(guestKey);
  if (added > 0) SaveDeviceGameData();
}

void SyncManager::SetFacebookMode() {
  // Set before the hooks are called, so the online request already runs in Facebook mode.
  CurrentGameState = DefCurrentGameState::Facebook;
  auto& h = Hooks();
  if (h.currentSceneName && h.currentSceneName() == "WorldMap" && h.requestOnlineGameInfo) h.requestOnlineGameInfo();
}

void SyncManager::WX_Protocol_GameInfo_Response() {
  const int level = UserDataManager::Instance().GameLevel();
  // A level below the last cleared stage, such as 5 against 8, means the stored stars do not fit
  // this player, so all are zeroed. Equal values keep them. The comparison must come before
  // SetLastClearStageNum overwrites the old number.
  if (level < WX_PreferenceManager::GetLastClearStageNum()) {
    const int stages = GamePlayDatasLink::StageRecordCount();
    for (int n = 1; n <= stages; ++n) WX_PreferenceManager::SetStarCount(n, 0);
    WX_PreferenceManager::SetCheckKeyBoxLock("0");
  }
  WX_PreferenceManager::SetLastClearStageNum(level);
  if (Hooks().moveToScene) Hooks().moveToScene("WorldMap");
}

// Changes the current tree in place. Unlike ApplyGuestPatches it leaves the uid, chapter, friends
// and item counts alone, and it does not save.
void SyncManager::ChageNewGameData() {
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->GAMEINFO || !tree->GAMEINFO->GAMEs || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs) {
    spdlog::error("ChageNewGameData: no game data to change");
    return;
  }
  auto& games = *tree->GAMEINFO->GAMEs;
  if (!games.empty()) {
    PatchFirstStage(games.front());
    games.front().boardbg_data = std::string(126, '0');
  }
  DropRankingsAndCloseGates(*tree);
}

const std::string& SyncManager::LoadError() { return ErrorText(); }

// Replaces the whole set; a hook left null in the new one is switched off, even if it was
// installed earlier.
void SyncManager::InstallSceneHooks(SceneHooks hooks) { Hooks() = hooks; }

void SyncManager::Reset() {
  CurrentGameState = DefCurrentGameState::Guest;
  LocalSocialServer = false;
  ErrorText().clear();
  Hooks() = SceneHooks{};
}

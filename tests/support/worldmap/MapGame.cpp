/*
 * Launches the whole game in a headless engine and drives it from the title to the map and into
 * stages, on behalf of tests. Construction clears the game's statics, binds settings, paths and
 * store to one data folder, then installs the game and starts the engine; destruction undoes this.
 * Game state is global and objects are found by name, so two instances must not live at once. The
 * waiting functions run frames until a state holds, and the actions either tap an object or call a
 * game component directly.
 */
#include "worldmap/MapGame.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "../../app/FrameFixture.h"
#include "game/WX_GameApp.h"
#include "platform/stores/PlayerPrefs.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/prefs/UserDataManager.h"
#include "services/WX_ServicesForApp.h"
#include "app/prefs/UserDataManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "platform/stores/PlayerPrefs.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/prefs/UserDataManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "clearing/boosts/BoostManager.h"
#include "economy/lobby/LobbyButtons.h"
#include "economy/popups/PopupBase.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/core/SceneManager.h"
#include "platform/services/SocialNetwork.h"
#include "protocol/LocalServer.h"
#include "protocol/WebClient.h"
#include "platform/stores/StoreDatabase.h"
#include "stage/StageScene.h"
#include "stage/WX_GameClearManager.h"
#include "stage/slides/WX_Popup_Setting_Ingame.h"
#include "worldmap/lobby/MapDataManager.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_Stage_X.h"
#include "worldmap/map/WX_WorldMap.h"
#include "worldmap/map/WX_WorldMap_StartPoint.h"

// Runs before the game is installed and again after its engine is gone. A static that gains state
// lasting beyond one launch needs its reset here, or a second launch in the process starts with
// the old value.
void MapGame::ResetAll() {
  // The stage's statics, the frame's, then the map's.
  stage_test::ResetGame();
  frame_test::ResetFrame();
  WX_WorldMap::Reset();
  engine::SocialNetwork::Reset();
  LocalServer::Reset();
  // Requests of an earlier launch in this process are not this one's.
  WebClient::Reset();
  WX_ServicesForApp::Reset();
  BoostManager::Reset();
  BtnEscape::Reset();
  LevelDataManager::Reset();
}

MapGame::MapGame(const std::filesystem::path& dataDir, std::uint64_t seed,
                 const std::filesystem::path& socialProfile, bool interstitials, const std::string& scene,
                 std::optional<std::chrono::system_clock::time_point> clockStart) {
  engine::EngineOptions o;
  o.socialProfile = socialProfile;
  o.clockStart = clockStart;
  o.seed = seed;
  o.dataDir = dataDir;
  o.firstScene = "Loader";
  o.mute = true;
  eng_ = std::make_unique<engine::test::HeadlessEngine>(o);
  ResetAll();
  // After the reset: a lobby that takes the map's place starts from the title too.
  if (WX_GameApp::FirstScene(scene) != "Loader") ADD_FAILURE() << "MapGame starts from the title, not " << scene;
  engine::StoreDatabase::Reset();
  engine::Paths::SetDataDir(dataDir);
  engine::Settings::Reload();
  if (!interstitials) {
    // Most tests play many stages and would meet an ad between them.
    nlohmann::json all = engine::Settings::All();
    // Edits a copy of the whole settings, so the other keys keep the values Reload just read. The
    // json index operator creates a missing level, so this also works without a services section.
    all["services"]["remote_settings"]["interstitial_count"] = 0;
    engine::Settings::SetForTest(std::move(all));
  }
  engine::StoreDatabase::Open(dataDir / engine::StoreDatabase::kFileName);
  WX_GameApp::Install();
  eng_->Start();
}

void MapGame::SaveLevel(const std::filesystem::path& dataDir, int level, const std::filesystem::path& socialProfile) {
  // Only what Save writes outlives this function, because the game is destroyed at the closing
  // brace. The level is set after three frames so that nothing start-up does in them overwrites
  // it.
  MapGame first(dataDir, 1, socialProfile);
  first.eng().Step(3);
  UserDataManager::Instance().SetGameLevel(level);
  UserDataManager::Instance().Save();
}

MapGame::~MapGame() {
  engine::StoreDatabase::Reset();
  // Destroyed by hand because a member would otherwise go only after this body, leaving ResetAll
  // to clear statics under live game objects.
  eng_.reset();
  ResetAll();
}

void MapGame::MakeReturningPlayer(const std::filesystem::path& dataDir, int level, int stars) {
  MapGame game(dataDir);
  game.eng().Step(3);
  UserDataManager::Instance().SetGameLevel(level);
  UserDataManager::Instance().Save();
  // Level 4 gives stars to stages 1, 2 and 3; level 1 gives none.
  for (int s = 1; s < level; ++s) WX_PreferenceManager::SetStarCount(s, stars);
  engine::PlayerPrefs::Save();
}

bool MapGame::MapSettled() const {
  auto* m = WX_SceneManager::FindInstance();
  // A missing cover object counts as not settled. The entry queue is not asked, so its popups may
  // still be open; FinishQueue deals with those.
  return m && !m->IsLoading() && WX_SceneManager::CurrentSceneName == "WorldMap" && Map() && m->UI_Loading &&
         !m->UI_Loading->activeSelf();
}

bool MapGame::StepUntilMapSettled(int maxFrames) {
  if (!eng_->StepUntil([this] { return MapSettled(); }, maxFrames)) return false;
  // The entry queue is built 0.2 s after the map starts; its first popup slides in.
  eng_->RunSeconds(0.5f);
  // A returning player's first entry shows the new-stages notice once.
  if (closeNewStages) {
    auto* notice = engine::GameObject::Find("PopupNewStageUpdate");
    auto* sw = notice ? notice->FindChild("Switch") : nullptr;
    if (sw && sw->activeSelf()) {
      Tap(sw->FindChild("BT_OK"));
      // The next popup's slide-in, inside the same second of the clock.
      eng_->RunSeconds(0.3f);
    }
  }
  // Asked again because the waits above ran more frames, in which the scene or the cover may have
  // changed.
  return MapSettled();
}

bool MapGame::InStage() const {
  // The scene name alone is not enough: WinCurrentStage needs the clear manager to exist.
  return WX_SceneManager::CurrentSceneName == "GamePlay" && engine::GameObject::Find(WX_GameClearManager::ObjectName);
}

bool MapGame::StepUntilInStage(int maxFrames) { return eng_->StepUntil([this] { return InStage(); }, maxFrames); }

WX_WorldMap* MapGame::Map() {
  auto* root = engine::SceneManager::SceneRoot("WorldMap");
  return root ? root->GetComponent<WX_WorldMap>() : nullptr;
}

WX_Stage_X* MapGame::Node(int stage) {
  auto* go = engine::GameObject::Find("Stage_" + std::to_string(stage));
  return go ? go->GetComponent<WX_Stage_X>() : nullptr;
}

WX_Popup_RankAndStage* MapGame::Popup() {
  auto* go = engine::GameObject::Find(WX_Popup_RankAndStage::ObjectName);
  return go ? go->GetComponent<WX_Popup_RankAndStage>() : nullptr;
}

WX_ChapterMover* MapGame::Mover() { return engine::GameObject::FindObjectOfType<WX_ChapterMover>(); }
WX_WorldMap_StartPoint* MapGame::Queue() { return engine::GameObject::FindObjectOfType<WX_WorldMap_StartPoint>(); }

void MapGame::Tap(engine::GameObject* obj) {
  eng_->TapObject(obj);
  eng_->Step(2);
}

void MapGame::TapNode(int stage) {
  if (auto* n = Node(stage)) Tap(n->gameObject());
}

namespace {
bool Held(const std::string& lock) {
  const auto& l = WX_JubbetTouchManager::touchIDList;
  return std::find(l.begin(), l.end(), lock) != l.end();
}
}  // namespace

// Each pass gives the queue 0.3 s, then taps one button of an open popup. It ends when the queue
// stops, the popup budget is spent or nothing can be tapped, and reports none of these, so a
// caller who cares checks Queue().
void MapGame::FinishQueue(int maxPopups) {
  int waits = 0;
  for (int i = 0; i < maxPopups && Queue() && Queue()->Running(); ++i) {
    eng_->RunSeconds(0.3f);
    engine::GameObject* button = nullptr;
    bool animating = false;
    for (const char* popup : {"Popup_RankAndStage", "Popup_NewBoostUnlock", "Popup_ComingSoon", "Popup_KeyReceived",
                              "Popup_NewStageUnlock", "Popup_UnlockNextStage", "Popup_SpecialSale", "Popup_InviteFriends",
                              "PopupNewStageUpdate",
                              "WX_Popup_MessageCenter", "Popup_MagicSpin", "Popup_DailyBonus",
                              "Popup_AttractMobileEvent"}) {
      auto* go = engine::GameObject::Find(popup);
      auto* sw = go ? go->FindChild("Switch") : nullptr;
      if (!sw || !sw->activeSelf()) continue;
      // Order matters: a popup with both a continue and a close button is continued.
      for (const char* name : {"BT_Continue", "BT_OK", "BT_Close"})
        if (auto* b = sw->FindChild(name); b && b->activeInHierarchy()) {
          button = b;
          break;
        }
      if (button) break;
      // The key-received popup flies its key before its panel comes in.
      animating = true;
    }
    // Raising maxPopups cancels the loop's own increment, so waiting costs no popup from the
    // budget. The 20 waits are shared by the whole call, about 0.8 s each, which keeps a popup
    // that never shows a button from looping forever.
    if (!button && animating && ++waits <= 20) {
      eng_->RunSeconds(0.5f);
      ++maxPopups;
      continue;
    }
    if (!button) break;
    Tap(button);
  }
  eng_->Step(3);
}

// Waits for the lock to appear first, since an empty list before the slide starts would look like
// a free board. If the lock has already come and gone, the first wait just runs out its 300
// frames.
void MapGame::WaitForBoard() {
  // The goals slide holds the board; the stage is on once it lets go.
  eng_->StepUntil([] { return Held("GameStart"); }, 300);
  eng_->StepUntil([] { return WX_JubbetTouchManager::touchIDList.empty(); }, 900);
}

// Returns right after the clear is triggered; the caller still has to step until the map settles.
void MapGame::WinCurrentStage(int stars) {
  WaitForBoard();
  if (auto* go = engine::GameObject::Find(WX_GameClearManager::ObjectName))
    if (auto* c = go->GetComponent<WX_GameClearManager>()) c->GameClearStar(stars);
}

namespace {
WX_Popup_Setting_Ingame* Settings() { return engine::GameObject::FindObjectOfType<WX_Popup_Setting_Ingame>(); }
}  // namespace

void MapGame::QuitCurrentStage() {
  WaitForBoard();
  // Calls the handler directly, so the settings popup need not be opened first.
  if (auto* s = Settings()) s->ClickExit();
}

void MapGame::RetryCurrentStage() {
  WaitForBoard();
  if (auto* s = Settings()) s->Click_Retry();
}

// Unlike the static member of the same name, this stores no stars and sets the new-chapter flag.
void MakeReturningPlayer(const std::filesystem::path& dataDir) {
  MapGame game(dataDir);
  game.eng().Step(3);
  UserDataManager::Instance().SetGameLevel(3);
  UserDataManager::Instance().Save();
  WX_PreferenceManager::SetNewChapterPopupFlag(true);
  engine::PlayerPrefs::Save();
}

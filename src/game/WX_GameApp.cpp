#include "game/WX_GameApp.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/start/Loader.h"
#include "app/progress/SyncManager.h"
#include "app/start/TitleButtons.h"
#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/start/WX_StartUp.h"
#include "blockpuzzle/BlockCarriedCopies.h"
#include "blockpuzzle/map/BlockGemShop.h"
#include "blockpuzzle/map/BlockMap.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/ZRSceneManager.h"
#include "board/WX_BoardForApp.h"
#include "board/WX_GamePlayDatas.h"
#include "economy/EconomyScene.h"
#include "economy/rewards/RewardScene.h"
#include "economy/popups/SettingsPopups.h"
#include "economy/rewards/WX_EventsForApp.h"
#include "economy/shops/WX_ShopsForApp.h"
#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/Engine.h"
#include "platform/toolkit/Clickable.h"
#include "platform/services/SocialNetwork.h"
#include "platform/core/SceneManager.h"
#include "economy/lives/LivesShop.h"
#include "promotion/BannerPromotion.h"
#include "promotion/PromotionScene.h"
#include "promotion/UpdatePopups.h"
#include "protocol/AppProtocolGame.h"
#include "protocol/InfoRequests.h"
#include "protocol/LocalServer.h"
#include "protocol/WX_ProtocolForApp.h"
#include "protocol/WebClientComponent.h"
#include "services/IapManager.h"
#include "services/WX_DesktopNetwork.h"
#include "services/WX_ServicesForApp.h"
#include "social/BT_Facebook.h"
#include "social/FacebookManager.h"
#include "social/WX_BufferManager.h"
#include "social/WX_SocialForApp.h"
#include "stage/boosters/WX_BoostPanelView.h"
#include "stage/WX_GamePlay.h"
#include "stage/boosters/WX_LobbyBoostsView.h"
#include "stage/lessons/WX_StageLessons.h"
#include "worldmap/lobby/WX_LobbyScene.h"
#include "worldmap/WX_MapForApp.h"
#include "worldmap/map/WX_MapHud.h"
#include "worldmap/map/WX_WorldMap.h"

namespace {
// The banner promotion as the map's start and the need-more-lives popup
// reach it.
class BannerForMap : public engine::Component, public WX_MapBanner {
 public:
  explicit BannerForMap(NewCrosspromotionManager* m) : m_(m) {}
  engine::GameObject* GetSmallIcon() override { return m_->GetSmallIcon(); }
  bool IsLoaded() const override { return m_->isCrossPromotionSuceess; }
  bool HasServer() const override { return m_->HasServer(); }
  void Managed_Start() override { m_->Managed_Start(); }

 private:
  NewCrosspromotionManager* m_;  // on the same object
};
class BannerForLives : public LivesPromotion {
 public:
  void Click_Show() override { NewCrosspromotionManager::Instance()->Click_Show(); }
};

void WireProtocol() {
  auto sceneHooks = WX_StartUp::FrameSceneHooks();
  sceneHooks.requestOnlineGameInfo = [] { WX_Protocol_GameInfo::Request(); };
  SyncManager::InstallSceneHooks(sceneHooks);
}

void WireStageState() {
  // One game-data tree for the whole game: the board's.
  GamePlayDatasLink::Install({
      [] { return WX_GamePlayDatas::GAMEINFOs ? &*WX_GamePlayDatas::GAMEINFOs : nullptr; },
      [](std::optional<WOBBLIX> tree) { WX_GamePlayDatas::GAMEINFOs = std::move(tree); },
      [] { return WX_GamePlayDatas::MyFBID; },
  });
}

// The local social mode: --friends, else the setting "social_profile" (a
// relative path is looked for in the data folder first). Without either the
// game is a guest.
void ConfigureSocial() {
  auto& network = engine::SocialNetwork::Instance();
  std::filesystem::path file = engine::Engine::Options().socialProfile;
  if (file.empty()) {
    file = engine::Settings::GetString("social_profile");
    std::error_code ec;
    if (!file.empty() && file.is_relative() && std::filesystem::exists(engine::Paths::DataDir() / file, ec))
      file = engine::Paths::DataDir() / file;
  }
  if (file.empty()) return;
  if (!network.Configure(file)) spdlog::warn("social profile not taken: playing as a guest");
  // After the game data is built: the kept session's friends and messages.
  engine::Engine::AddStartupHook(engine::Phase::AfterFirstScene, [] {
    if (WOBBLIX* tree = GamePlayDatasLink::Tree()) {
      LocalServer::LayOverLogin(*tree);
      WX_Protocol_GameInfo::RestoreStars(ProtocolEnv::Game());
    }
  });
}

// The frame's and the protocol's neighbours, one each for the whole run.
void JoinNeighbours() {
  static WX_ServicesForApp analytics;
  static WX_BoardForApp stage;
  static WX_MapForApp map;
  static WX_LessonsForApp lessons;
  static WX_ProtocolForApp server;
  static WX_SocialForApp social;
  static WX_ShopsForApp sceneShops;
  static WX_LobbyShopsForApp shops(sceneShops);
  static WX_EventsForApp events;
  static WX_DesktopNetwork network;
  WX_AppJoin::Join({analytics, stage, map, lessons, server, social, shops, events, network});
  static BannerForLives banner;
  LivesPromotion::Join(&banner);
  AppProtocolGame::JoinEvents(events);
}
// The rewarded videos the list lobby asks for: the ad manager's.
WX_RewardVideo& RewardVideo() {
  static WX_AdRewardVideo ads;
  return ads;
}
}  // namespace

void WX_GameApp::Install() {
  WX_StartUp::Install();
  ConfigureSocial();
  WireProtocol();
  WireStageState();
  JoinNeighbours();
  // The block game's gem packs are sold through the same store.
  IapManager::SetOtherProducts(&blockpuzzle::BlockGemStore::Instance());
  WX_ServicesForApp::Install();
  WX_StartUp::AddPersistentObject([](engine::GameObject* root) {
    WebClientComponent::Create(root);
    // Before the social client: a kept session fills the picture cache at once.
    WX_BufferManager::Create(root);
    engine::GameObject::Create(FacebookManager::ObjectName, root)->AddComponent<FacebookManager>();
    blockpuzzle::ZRSceneManager::Create(root);
  });
  // The title, with the economy's settings popup behind its settings button.
  engine::SceneManager::Register("Loader", [](engine::Scene& scene) {
    WX_StartUp::BuildLoader(scene);
    auto* popup = EconomyScene::BuildTitleSettings(scene.root());
    if (auto* go = engine::GameObject::Find("BT_Facebook")) {
      auto* bt = go->AddComponent<BT_Facebook>();
      bt->mWX_Popup_Setting_Loader = popup->gameObject();
      // The settings popup's social button passes its click to the title's.
      if (auto* face = popup->gameObject()->FindChild("Facebook")) {
        face->AddComponent<engine::BoxCollider>(engine::Vec2{240, 80});
        auto* login = face->AddComponent<BT_Login>();
        login->Img = face;
        login->mBT_Facebook = bt;
        face->AddComponent<engine::Clickable>()->AddListener([login] { login->Click_Button(); });
      }
    }
    if (auto* loader = scene.root()->GetComponent<Loader>())
      if (auto* bt = loader->mBT_Setting.get()) bt->mWX_Popup_Setting_Loader = popup->gameObject();
    UpdatePopups::BuildTitle(scene.root());
  });
  engine::SceneManager::Register("WorldMap", [](engine::Scene& scene) {
    WX_WorldMap::BuildScene(scene);
    if (auto* map = scene.root()->GetComponent<WX_WorldMap>()) {
      map->PopupNewStageUpdateScript = UpdatePopups::BuildMap(scene.root(), WX_ChapterTouchLock::Instance());
      if (WX_Popup_RankAndStage* popup = map->mWX_Popup_RankAndStage.get())
        popup->SetBlockCredit(&WX_BlockCreditForMap::Instance());
    }
    auto* banner = PromotionScene::BuildMap(scene.root(), WX_ChapterTouchLock::Instance());
    if (auto* map = scene.root()->GetComponent<WX_WorldMap>())
      map->mBanner = banner->gameObject()->AddComponent<BannerForMap>(banner);
  });
  engine::SceneManager::Register("GamePlay", &WX_GamePlay::BuildScene);
  engine::SceneManager::Register("BoostPanel", &WX_BoostPanelView::BuildScene);
  engine::SceneManager::Register("LobbyBoosts", &WX_LobbyBoostsView::BuildScene);
  engine::SceneManager::Register(WX_LobbyScene::SceneName,
                                 [](engine::Scene& scene) { WX_LobbyScene::BuildScene(scene, RewardVideo()); });
  // The block game's own two scenes, apart from the line puzzle's.
  engine::SceneManager::Register(blockpuzzle::ZRSceneManager::EngineScene(blockpuzzle::BlockWorldMap::kSceneName),
                                 &blockpuzzle::BlockWorldMap::BuildScene);
  engine::SceneManager::Register(blockpuzzle::ZRSceneManager::EngineScene(blockpuzzle::GamePlay::kSceneName),
                                 &blockpuzzle::GamePlay::BuildScene);
  // The lucky draw on its own asks the server as the map does: the web
  // client and the social login come with it.
  engine::SceneManager::Register("LuckyDraw", [](engine::Scene& scene) {
    SyncManager::SetGuestMode();
    WebClientComponent::Create(scene.root());
    engine::GameObject::Create(FacebookManager::ObjectName, scene.root())->AddComponent<FacebookManager>();
    RewardScene::BuildLuckyDrawScene(scene.root());
  });
  RequestStage(engine::Engine::Options().stage);
}

std::string WX_GameApp::FirstScene(const std::string& scene) {
  // The list lobby stands in for the map: the title, then the lobby.
  if (scene != WX_LobbyScene::SceneName) return scene;
  WX_SceneManager::HomeScene = scene;
  return "Loader";
}

std::string WX_GameApp::BlockEntry(int stage) {
  if (stage > 0) blockpuzzle::BlockWorldMap::PendingStage = stage;
  // Start-up as always (the kept objects, lives, the transport), then the
  // block map in the line puzzle's map's place.
  WX_SceneManager::HomeScene = blockpuzzle::ZRSceneManager::EngineScene(blockpuzzle::BlockWorldMap::kSceneName);
  return "Loader";
}

void WX_GameApp::RequestStage(int stage) {
  if (stage > 0) WX_WorldMap::PendingStage = stage;
}

#pragma once
// What the application frame (scene moves, the title, layout, the back key)
// needs of the subsystems built on it. Each is implemented by its own
// subsystem; the program joins them once at start-up (WX_GameApp::Install).
// Asked before that, an error line says so once and the least is done.
#include <functional>
#include <string>

// The game's event log and the social network's stage events.
class WX_AppAnalytics {
 public:
  virtual ~WX_AppAnalytics() = default;
  virtual void LoadSceneStart(const std::string& scene) = 0;
  virtual void LoadSceneEnd(const std::string& scene) = 0;
  virtual void ButtonClick(const std::string& scene, const std::string& popup, const std::string& button) = 0;
  // A popup or slide shown or closed: kind "SlideShow", "SlideClose",
  // "PopUpShow" or "PopUpClose".
  virtual void PopupEvent(const std::string& kind, const std::string& scene, const std::string& name) = 0;
  virtual void SetInitDatas(const std::string& userId, const std::string& gameVersion) = 0;
  virtual void LogLevelStart(int stage) = 0;
  virtual void LogLevelSuccess(int stage) = 0;
  virtual void LogLevelFailed(int stage) = 0;
};

// The stage being played and how it ended (WX_GamePlayDatas).
class WX_AppStage {
 public:
  virtual ~WX_AppStage() = default;
  virtual int GameStageNum() const = 0;
  virtual void SetGameStageNum(int stage) = 0;
  virtual int Is_Success_GamePlay() const = 0;
};

// The map's last played chapter (-1: none).
class WX_AppMap {
 public:
  virtual ~WX_AppMap() = default;
  virtual void SetLastPlayedChapter(int chapter) = 0;
};

// The lessons: the layout relay and whether a step is showing.
class WX_AppLessons {
 public:
  virtual ~WX_AppLessons() = default;
  virtual void TutorialChangeOrientation() = 0;
  virtual bool IsTutorialRunning() const = 0;
};

// The server: its selected base address and the requests the title makes.
class WX_AppServer {
 public:
  using ResponseDelegate = std::function<void()>;
  virtual ~WX_AppServer() = default;
  virtual std::string ServerURL() const = 0;
  virtual void VersionRequest(const std::string& device, const std::string& version, const std::string& objectName,
                              const std::string& methodName, ResponseDelegate resDelegate) = 0;
  virtual void RequestOnlineGameInfo() = 0;
};

// The social network's login ("FacebookManager").
class WX_AppSocial {
 public:
  virtual ~WX_AppSocial() = default;
  virtual bool IsFacebookLogin() const = 0;
};

// The coin and jewel shops, opened when a spend falls short.
class WX_AppShops {
 public:
  virtual ~WX_AppShops() = default;
  virtual void OpenCoinShop() = 0;
  virtual void OpenJewelShop() = 0;
};

// The platform's network: how the internet is reached, if at all.
class WX_AppNetwork {
 public:
  enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
  virtual ~WX_AppNetwork() = default;
  virtual Reachability InternetReachability() const = 0;
};

// The prize wheel, which holds the back key while it spins.
class WX_AppWheel {
 public:
  virtual ~WX_AppWheel() = default;
  virtual bool IsWheelSpinning() const = 0;
};

class WX_AppJoin {
 public:
  struct Parts {
    WX_AppAnalytics& analytics;
    WX_AppStage& stage;
    WX_AppMap& map;
    WX_AppLessons& lessons;
    WX_AppServer& server;
    WX_AppSocial& social;
    WX_AppShops& shops;
    WX_AppWheel& wheel;
    WX_AppNetwork& network;
  };
  static void Join(const Parts& parts);
  // One neighbour replaced (a scene's own, or a test's fake).
  static void Set(WX_AppAnalytics& analytics);
  static void Set(WX_AppStage& stage);
  static void Set(WX_AppMap& map);
  static void Set(WX_AppLessons& lessons);
  static void Set(WX_AppServer& server);
  static void Set(WX_AppSocial& social);
  static void Set(WX_AppShops& shops);
  static void Set(WX_AppWheel& wheel);
  static void Set(WX_AppNetwork& network);

  static WX_AppAnalytics& Analytics();
  static WX_AppStage& Stage();
  static WX_AppMap& Map();
  static WX_AppLessons& Lessons();
  static WX_AppServer& Server();
  static WX_AppSocial& Social();
  static WX_AppShops& Shops();
  static WX_AppWheel& Wheel();
  static WX_AppNetwork& Network();

  static void Reset();
};

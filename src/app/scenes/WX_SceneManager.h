#pragma once
// The one place that moves between "Loader", "WorldMap" and "GamePlay" and
// that shows and hides the loading cover. Map and stage stay loaded together
// once both have loaded: moving between them switches their root's children
// on and off. Sits on the persistent object "WX_SceneManager".
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <any>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Routine.h"
#include "platform/toolkit/Sprite.h"

// Names a scene; kept for scene set-up, no move reads it.
struct SceneReference {
  std::string name;
  std::string path;
  std::int32_t buildIndex = -1;
  bool isInBuild() const { return buildIndex >= 0; }
};

class WX_SceneManager : public engine::Component {
 public:
  enum class Scene { GameStart = 0, WorldMap = 1, GamePlay = 2, Loader = 3 };
  static constexpr const char* ObjectName = "WX_SceneManager";
  static constexpr std::uint8_t HardAlpha = 255;
  static constexpr std::uint8_t SoftAlpha = 100;
  static constexpr float HideDelaySeconds = 0.5f;

  static inline std::string CurrentSceneName;
  static inline std::string BeforeSceneName;
  // The lobby the title goes on to and every stage comes back to: a move to
  // "WorldMap" goes here. The list lobby takes the map's place when set to
  // "Lobby".
  static inline std::string HomeScene = "WorldMap";

  engine::ObjectRef UI_Loading;
  engine::ComponentRef<engine::Sprite> mUI_LoadingSpriteRenderer;

  // The manager on the object "WX_SceneManager"; null (with a log line) when
  // that object is missing.
  static WX_SceneManager* FindInstance();

  void MoveToScene(const std::string& sceneName);
  void MoveToScene(Scene scene);
  void AddToScene(const std::string& sceneName);
  void HideAdditiveScene(const std::string& name);
  void ReloadWorldMap();
  void ShowLoading(bool isHard);
  void HideLoading();
  void HideLoading_Force();
  // The start-up's cover: opaque from the first frame and kept up, whatever
  // else asks it away, until the map that follows is built and lets it go.
  void HoldStartCover();
  void ReleaseStartCover();
  bool StartCoverHeld() const { return startCoverHeld_; }

  // A load is waiting for its scene; later moves wait their turn.
  bool IsLoading() const { return loading_; }

  void Start() override;

  static void Reset();

  // The cover commands of the transport and the popups arrive by name.
  WX_MESSAGES(WX_SceneManager, {"ShowLoading", &WX_SceneManager::OnShowLoading},
              {"HideLoading", &WX_SceneManager::HideLoading},
              {"HideLoading_Force", &WX_SceneManager::HideLoading_Force},
              {"MoveToScene", &WX_SceneManager::OnMoveToScene},
              {"ReloadWorldMap", &WX_SceneManager::ReloadWorldMap})

 private:
  void OnShowLoading(const std::any& isHard);
  void OnMoveToScene(const std::any& sceneName);
  void RunOrQueue(const std::string& what, std::function<void()> move);
  void RunQueued();
  void ControllerStart(const std::string& name);
  // Controller start, load-end event, orientation free again, then the next waiting move.
  void FinishMove(const std::string& name);
  engine::Routine AdditiveMyScene(std::string name);
  engine::Routine LoadMyScene(std::string name, bool recordBefore);
  engine::Routine HideLoadingLater();
  engine::Routine LeaveTitle();

  // By scene: the root's children that were on when it was hidden.
  std::map<std::string, std::vector<engine::ObjectRef>> hiddenChildren_;
  bool loading_ = false;
  // While the start-up cover is held: what the cover was last asked to do,
  // done when it is let go.
  enum class CoverWish { Shown, HideNow, HideLater };
  bool startCoverHeld_ = false;
  CoverWish wish_ = CoverWish::Shown;
  bool wishHard_ = true;
  std::deque<std::function<void()>> queued_;
  std::vector<engine::RoutineHandle> pendingHides_;
};

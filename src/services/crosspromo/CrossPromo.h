#pragma once
// The video promotion's panel: each time it is switched on it picks a game
// by weight among those whose film is cached, prepares that film in its
// player and, once prepared, shows it; a tap opens the game's store page.
// Every show and tap is raised on the promotion's event hub, and three
// start-up hooks pass them on to the outside analytics services and keep
// the player's A/B group as a user property.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/time/Routine.h"
#include "platform/services/VideoPlayer.h"
#include "platform/toolkit/Sprite.h"
#include "services/crosspromo/CrossPromoInfo.h"

namespace Brindleplay::CrossPromo {

struct ClickEvent {
  std::string group;
  std::string target_id;
  ClickEvent(std::string g, std::string t) : group(std::move(g)), target_id(std::move(t)) {}
};
struct ShowEvent {
  std::string group;
  std::string target_id;
  ShowEvent(std::string g, std::string t) : group(std::move(g)), target_id(std::move(t)) {}
};

class BrindleplayCrossPromoEvent {
 public:
  // The hub's two events, both carrying a ClickEvent.
  struct Click {
    ClickEvent e;
  };
  struct Show {
    ClickEvent e;
  };
  static void OnClick(const std::string& id);
  static void OnShow(const std::string& id);
};

class CrossPromo : public engine::Component {
 public:
  // What the scene gives the panel.
  struct Parts {
    engine::GameObject* canvas = nullptr;  // on only while a film is ready
    engine::VideoPlayer* videoPlayer = nullptr;
    engine::Sprite* rawImage = nullptr;    // shows the film's frame
    engine::GameObject* button = nullptr;  // the tap area, a Clickable
  };
  // The film's target; "made" with no size, sized by the first film.
  struct RenderTexture {
    int width = 0, height = 0, depth = 24;
    bool created = false;
    std::string sprite;
  };

  bool _autoShow = true;
  engine::ObjectRef _goCanvas;
  engine::ComponentRef<engine::VideoPlayer> _videoPlayer;
  engine::ComponentRef<engine::Sprite> _rawImage;
  engine::ObjectRef _button;
  std::function<void(const ClickEvent&)> _click;
  std::function<void(const ShowEvent&)> _show;
  GamePromoRef _selectPromo;
  RenderTexture _renderTexture;

  explicit CrossPromo(Parts parts);

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;

  void Show();
  void Hide();
  // Not OnClick, which the engine calls on a tap of the component's own
  // object: the tap comes through the button's Clickable.
  void OnPanelClick();
  void OnVideoCompleted(engine::VideoPlayer& source);
  GamePromoRef ChooseGamePromo();
  void PrepareVideo(const GamePromoRef& promo);
  void ReleaseTexture();
  void StopVideo() {}

  // Shown now: the film is ready and the canvas on.
  bool Visible() const;

 private:
  int preparedId_ = 0;
  int clickId_ = 0;
};

class CorssPromoAnalysis {
 public:
  static constexpr const char* crosspromo_click = "crosspromo_click";
  static constexpr const char* crosspromo_show = "crosspromo_show";
  // Start-up hooks; each subscribes for the whole run.
  static void RuntimeInitAppsFlyer();
  static void RuntimeInitFB();
  static void RuntimeInitFirebase();
  static void Reset();
};

// Sets the "crosspromo_group" user property once the mobile analytics
// service can take it, trying again every second until an attempt
// completes; then it goes.
class CrossPromoCoroutineFirebase : public engine::Component {
 public:
  static constexpr const char* ObjectName = "CrossPromoCoroutineFirebase";
  std::string _group;
  static void Run(const std::string& group);
  void Init(const std::string& group);

 private:
  engine::Routine FirebaseRun();
};

}  // namespace Brindleplay::CrossPromo

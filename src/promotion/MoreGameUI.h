#pragma once
// The more-games list on the map: an opener button shown only while the
// list has entries, a popup of tiles in file order (a picture each and a
// tap that opens the game's store page), and the popup's loading flip-book.
#include <functional>
#include <vector>

#include "platform/core/messages/AsyncMessageBroker.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/time/Routine.h"
#include "platform/toolkit/Sprite.h"
#include "services/moregame/MoreGameMng.h"

namespace BR::MoreGame {

// Starts the run's one download from the settings "services.more_games".
class MoreGameInit : public engine::Component {
 public:
  int appId = 0;
  std::string rootUrl;
  void Start() override;
};

namespace UIScript {

class ButtonMoreGameActive : public engine::Component {
 public:
  struct MsgClick {};
  engine::ObjectRef _goTarget;
  engine::ObjectRef _goVisible;
  void Start() override;
  void Click();

 private:
  engine::Subscription possible_;
};

class MoreGameItem : public engine::Component {
 public:
  engine::ComponentRef<engine::Sprite> _img;
  engine::ObjectRef _button;
  void Init(std::shared_ptr<IMoreGameInfo> info);

 private:
  std::shared_ptr<IMoreGameInfo> info_;
  engine::Subscription picture_;
};

// Shows and hides through its own broker: an animator in the scene answers
// MsgOnShow and MsgOnHide; with none it shows and hides at once.
class PopupMoreGame : public engine::Component {
 public:
  struct MsgOnShow {
    engine::GameObject* Popup;
    engine::GameObject* Content;  // the popup's child "Content"
    MsgOnShow(engine::GameObject* popup, engine::GameObject* content) : Popup(popup), Content(content) {}
  };
  struct MsgOnHide {
    engine::GameObject* Popup;
    engine::GameObject* Content;
    MsgOnHide(engine::GameObject* popup, engine::GameObject* content) : Popup(popup), Content(content) {}
  };
  static engine::AsyncMessageBroker& AsyncMessageBroker();

  engine::ObjectRef _content;
  // Makes one tile under _content (the scene's tile template).
  std::function<MoreGameItem*(engine::GameObject* content, int index)> _template;
  engine::ObjectRef _buttonClose;
  bool _checkEscape = true;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void ChangedList(const MoreGameList& list);
  void Close();
  int Tiles() const;

 private:
  engine::GameObject* ContentChild() const;
  void Fit();
  engine::Routine AfterShow(engine::AsyncOperation shown);
  engine::Routine AfterHide(engine::AsyncOperation hidden);
  engine::Subscription list_;
};

class LoadingSpriteAni : public engine::Component {
 public:
  std::vector<engine::ObjectRef> goAni;
  float delta = 0.1f;
  void Start() override;
  void Update() override;

 private:
  std::vector<engine::ObjectRef> listAni_;
  float updateTime_ = 0;
};

}  // namespace UIScript
}  // namespace BR::MoreGame

// The more-games popup's slide: in and out as the lobby kit's popups do,
// each answer finished after the popups' opening time.
class BtnMoreGamePopupAni : public engine::Component {
 public:
  void Start() override;

 private:
  engine::AsyncOperation FinishAfterOpenTime();
  engine::Routine Finish(engine::AsyncOperation op, float seconds);
  engine::Subscription show_, hide_;
};

// Opens the maker's developer page in the store: the store host
// ("services.links.google_play") and the developer name
// ("services.links.developer_name").
class BtnMoreGame : public engine::Component {
 public:
  void Start() override;
  void Click();
  // Empty when either setting is.
  static std::string DeveloperPage();
};

#pragma once
// The small parts the list-style lobby and its UI-kit popups are made of:
// buttons that open and close popups (a popup's child "Content" is its
// panel; it comes in from the right and leaves to the right), the back-key
// stack of open popups, quit, a jewel pack, coins for jewels, music and
// effects toggles, and the balance texts that follow the balance message.
#include <string>
#include <vector>

#include "app/prefs/UserDataManager.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/toolkit/ui/Text.h"
#include "services/IapManager.h"

// Each button component listens to the UI-kit button on its own object from
// its start, for as long as it lives.
class LobbyButton : public engine::Component {
 public:
  void Start() override;

 protected:
  virtual void OnButton() = 0;
  // False: the button's own click sound is not played on the click.
  virtual bool ClickSound() const { return true; }

 private:
  engine::Subscription sub_;
};

class BtnPopupTarget : public LobbyButton {
 public:
  engine::ObjectRef goTarget;
  static void PopupTarget(engine::GameObject* goTarget);

 protected:
  void OnButton() override { PopupTarget(goTarget.get()); }
};

class BtnCloseTarget : public LobbyButton {
 public:
  engine::ObjectRef goTarget;
  void Close();
  static void CloseTarget(engine::GameObject* goTarget);
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnButton() override { CloseTarget(goTarget.get()); }
};

class BtnEscape : public engine::Component {
 public:
  engine::ObjectRef goTarget;
  // The open popups, the topmost last.
  static std::vector<engine::ObjectRef>& listObj();
  static void Add(BtnCloseTarget* com);
  static void Remove(BtnCloseTarget* com);
  static void Remove(engine::GameObject* obj);
  static void Reset() { listObj().clear(); }
  void Update() override;
};

class BtnExit : public LobbyButton {
 protected:
  void OnButton() override;
  bool ClickSound() const override { return false; }
};

class BtnJewel : public LobbyButton {
 public:
  eStoreType type = eStoreType::Invalid;
  int _jewel = 0;
  engine::ComponentRef<engine::ui::Text> _textCount;
  IapManager* iap = nullptr;
  void Start() override;

 protected:
  void OnButton() override;
};

class ButtonCoinBuy : public LobbyButton {
 public:
  int _coin = 0, _jewel = 0;
  engine::ComponentRef<engine::ui::Text> _textCoin, _textJewel;
  void Start() override;
  void OnClickBuy();

 protected:
  void OnButton() override { OnClickBuy(); }
  bool ClickSound() const override { return false; }
};

// A sound switch: _goOn or _goOff shown by the switch; the click sound is
// the switch's own.
class ButtonSoundSwitch : public LobbyButton {
 public:
  engine::ObjectRef _goOn, _goOff;
  void OnEnable() override { Reflash(); }
  void Reflash();

 protected:
  virtual bool IsOn() const = 0;
  bool ClickSound() const override { return false; }
};

class ButtonBGM : public ButtonSoundSwitch {
 protected:
  bool IsOn() const override;
  void OnButton() override;
};

class ButtonEFF : public ButtonSoundSwitch {
 protected:
  bool IsOn() const override;
  void OnButton() override;
};

class TextCoinJewel : public engine::Component {
 public:
  enum class eType { Coin = 0, Jewel = 1 };
  using MsgChanged = UserDataManager::MsgBalanceChanged;

  eType _type = eType::Coin;
  engine::ComponentRef<engine::ui::Text> _text;

  static void Changed() { engine::MessageBroker::Publish(MsgChanged{}); }
  void Awake() override;
  void OnEnable() override { Reflash(); }
  void Reflash();

 private:
  engine::Subscription sub_;
};

// The price of a jewel pack, as the store tells it, in the text on its object
// (a UI-kit text or a font text); until the store has one the text stays.
class TextPrice : public engine::Component {
 public:
  eStoreType type = eStoreType::Invalid;
  void SetPrice(const std::string& price);
  // From now on the text shows the store's price of `type`.
  void Follow(IapManager& iap);

 private:
  engine::Subscription sub_;
};

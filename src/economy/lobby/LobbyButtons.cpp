/*
 * Turns clicks, the back key and balance messages into popup slides, purchases, sound switches and
 * refreshed labels. A button's Start hooks it to the UI-kit button on its object, and a click then
 * runs the class's own OnButton. Popups move through two static functions, PopupTarget and
 * CloseTarget, which code without a button can call too. Close buttons put their popup on one
 * shared stack when enabled and take it off when disabled; the back key closes from the top of
 * that stack.
 */
#include "economy/lobby/LobbyButtons.h"

#include <algorithm>

#include "app/StaticSet.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/input/Input.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/ui/Button.h"
#include "platform/base/Numbers.h"

// A subclass with its own Start must call this one, or its clicks reach nothing.
void LobbyButton::Start() {
  auto* button = gameObject()->GetComponent<engine::ui::Button>();
  if (!button) {
    spdlog::error("{}: a lobby button needs a UI-kit button on its object", gameObject()->name());
    return;
  }
  sub_ = button->Subscribe(
      [this] {
        if (ClickSound()) WX_SoundManager::PlaySound_ButtonClick();
        OnButton();
      },
      this);
}

// Without a child named "Content" the popup is not even switched on, as there is no panel to
// slide.
void BtnPopupTarget::PopupTarget(engine::GameObject* goTarget) {
  if (!goTarget) return;
  auto* content = goTarget->FindChild("Content");
  if (!content) return;
  WX_SoundManager::PlaySound_PopUpOpenClose();
  goTarget->SetActive(true);
  // A slide-out may still be running, and its completion would switch the popup off again.
  engine::Tween::StopAll(content);
  content->SetLocalPosition({900, 0, 0});
  engine::Tween::MoveLocalTo(content, {0, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut);
}

void BtnCloseTarget::Close() {
  WX_SoundManager::PlaySound_ButtonClick();
  CloseTarget(goTarget.get());
}

void BtnCloseTarget::CloseTarget(engine::GameObject* goTarget) {
  if (!goTarget) return;
  // Off the stack before the slide, so a back key pressed while the panel leaves goes to the popup
  // below.
  BtnEscape::Remove(goTarget);
  auto* content = goTarget->FindChild("Content");
  if (!content) return;
  WX_SoundManager::PlaySound_PopUpOpenClose();
  engine::ObjectRef target = goTarget;
  engine::TweenOptions o;
  // The popup stays on until its panel is out; the object may be gone by then, so it is looked up
  // again.
  o.onComplete = [target](const std::any&) {
    if (auto* g = target.get()) g->SetActive(false);
  };
  engine::Tween::StopAll(content);
  engine::Tween::MoveLocalTo(content, {900, 0, 0}, StaticSet::PopUpOpenTime, engine::Ease::BackOut, std::move(o));
}

void BtnCloseTarget::OnEnable() { BtnEscape::Add(this); }
void BtnCloseTarget::OnDisable() { BtnEscape::Remove(this); }

std::vector<engine::ObjectRef>& BtnEscape::listObj() {
  static std::vector<engine::ObjectRef> list;
  return list;
}

void BtnEscape::Add(BtnCloseTarget* com) {
  if (!com || !com->goTarget) return;
  auto& list = listObj();
  // Close buttons that share a popup list it once, so one press of the back key uses up its entry.
  for (auto& o : list)
    if (o.get() == com->goTarget.get()) return;
  list.push_back(com->goTarget);
}

void BtnEscape::Remove(BtnCloseTarget* com) {
  if (com) Remove(com->goTarget.get());
}

void BtnEscape::Remove(engine::GameObject* obj) {
  if (!obj) return;
  auto& list = listObj();
  list.erase(std::remove_if(list.begin(), list.end(), [obj](const engine::ObjectRef& o) { return o.get() == obj; }),
             list.end());
}

void BtnEscape::Update() {
  if (!engine::Input::GetKeyDown("Escape")) return;
  auto& list = listObj();
  if (list.empty()) {
    BtnPopupTarget::PopupTarget(goTarget.get());
    return;
  }
  // With A opened before B, the first press closes B and the next one A. The entry is popped here,
  // not left to CloseTarget, so one whose object is gone leaves the list too.
  engine::ObjectRef top = list.back();
  list.pop_back();
  if (auto* g = top.get()) BtnCloseTarget::CloseTarget(g);
}

void BtnExit::OnButton() { engine::Engine::Quit(); }

void BtnJewel::Start() {
  LobbyButton::Start();
  if (auto* t = _textCount.get()) t->SetText(StringExt::NumToString(_jewel));
}

void BtnJewel::OnButton() {
  if (!iap) {
    spdlog::error("{}: no purchase manager wired", gameObject()->name());
    return;
  }
  // The callback captures nothing of the button, which may be gone when the answer comes. It only
  // plays a sound and adds no jewels.
  iap->Purchase(type, [](bool ok) {
    if (ok) WX_SoundManager::PlaySound_GetRuby();
  });
}

void ButtonCoinBuy::Start() {
  LobbyButton::Start();
  if (auto* t = _textJewel.get()) t->SetText(StringExt::NumToString(_jewel));
  if (auto* t = _textCoin.get()) t->SetText(StringExt::NumToString(_coin));
}

void ButtonCoinBuy::OnClickBuy() {
  WX_SoundManager::PlaySound_ButtonClick();
  // Jewels go first: a refused payment ends here, before any coins are added.
  if (!CommonUtil::UseJewel(_jewel, true)) return;
  WX_SoundManager::PlaySound_GetCoin();
  auto& user = UserDataManager::Instance();
  user.SetCoin(engine::SatAdd(user.Coin(), _coin));
  user.Save();
}

namespace {
void ShowOnOff(const engine::ObjectRef& on, const engine::ObjectRef& off, bool value) {
  if (auto* g = on.get()) g->SetActive(value);
  if (auto* g = off.get()) g->SetActive(!value);
}
}  // namespace

void ButtonSoundSwitch::Reflash() { ShowOnOff(_goOn, _goOff, IsOn()); }

bool ButtonBGM::IsOn() const { return WX_PreferenceManager::GetIsMusicSound(); }

void ButtonBGM::OnButton() {
  const bool on = !IsOn();
  WX_SoundManager::SwitchMusic(on);
  if (on) WX_SoundManager::PlaySound_BGMLobby();
  // Asks IsOn again, so the icons show the stored setting and not merely what the tap asked for.
  Reflash();
}

bool ButtonEFF::IsOn() const { return WX_PreferenceManager::GetIsEffectSound(); }

void ButtonEFF::OnButton() {
  WX_SoundManager::SwitchEffects(!IsOn());
  WX_SoundManager::PlaySound_ButtonClick();  // after the switch: silent when the effects go off
  Reflash();
}

void TextCoinJewel::Awake() {
  _text = gameObject()->GetComponent<engine::ui::Text>();
  sub_ = engine::MessageBroker::Receive<MsgChanged>([this](const MsgChanged&) { Reflash(); }, this);
}

void TextCoinJewel::Reflash() {
  auto* t = _text.get();
  if (!t) return;
  auto& user = UserDataManager::Instance();
  t->SetText(StringExt::NumToString(_type == eType::Jewel ? user.Jewel() : user.Coin()));
}

void TextPrice::SetPrice(const std::string& price) {
  if (price.empty()) return;
  if (auto* t = gameObject()->GetComponent<engine::ui::Text>()) t->SetText(price);
  if (auto* t = gameObject()->GetComponent<engine::TextMesh>()) t->SetText(price);
}

// The price followed is that of type at this call, so type must be set before it.
void TextPrice::Follow(IapManager& iap) {
  sub_ = iap.ObsLocalizedPrice(type).Subscribe([this](const std::string& price) { SetPrice(price); }, this);
}

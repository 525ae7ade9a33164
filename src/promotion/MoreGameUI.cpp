/*
 * Connects the more-games list to the map's interface: the opener follows Possible(), and the
 * popup rebuilds its tiles when CollectionInfo() delivers a list. Opening and closing pass through
 * the popup's static broker: OnEnable() and Close() publish a message and wait on the operation
 * they get back, which BtnMoreGamePopupAni finishes after a fixed time. BtnMoreGame is separate
 * and opens a store page built from settings.
 */
#include "promotion/MoreGameUI.h"

#include <algorithm>

#include "app/StaticSet.h"
#include "app/ui/WX_SoundManager.h"
#include "economy/lobby/LobbyButtons.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/core/input/Input.h"
#include "platform/core/time/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/services/AddressOpener.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Layout.h"

namespace BR::MoreGame {

void MoreGameInit::Start() { MoreGameMng::Instance()->Init(rootUrl, appId); }

namespace UIScript {

namespace {
engine::Clickable* ClickOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Clickable>() : nullptr; }
}  // namespace

void ButtonMoreGameActive::Start() {
  // Without a _goVisible the button shows and hides its own object.
  engine::ObjectRef visible = _goVisible.get() ? _goVisible : engine::ObjectRef(gameObject());
  possible_ = MoreGameMng::Instance()->Possible().Subscribe(
      [visible](const bool& on) {
        if (auto* go = visible.get()) go->SetActive(on);
      },
      this);
  if (auto* c = ClickOf(gameObject())) c->onClick().Subscribe([this] { Click(); }, this);
}

void ButtonMoreGameActive::Click() {
  engine::MessageBroker::Publish(MsgClick{});
  if (auto* target = _goTarget.get()) target->SetActive(true);
}

// The info must not be null, as it is used without a check when the tile has an image. The tile
// shares ownership of it.
void MoreGameItem::Init(std::shared_ptr<IMoreGameInfo> info) {
  info_ = std::move(info);
  if (auto* img = _img.get()) {
    engine::ComponentRef<engine::Sprite> ref(img);
    picture_ = info_->Sprite().Subscribe(
        [ref](const std::optional<engine::Picture>& p) {
          auto* s = ref.get();
          // No picture yet: the tile keeps its present look until a later value brings one.
          if (!s || !p) return;
          s->SetSprite(p->sprite);
          // Opaque white, so the picture shows in its own colours whatever tint the tile had
          // before.
          s->SetColor({255, 255, 255, 255});
        },
        this);
  }
  if (auto* c = ClickOf(_button.get())) {
    // The click handler does not keep the info alive; once it is gone, a tap does nothing.
    std::weak_ptr<IMoreGameInfo> weak = info_;
    c->onClick().Subscribe(
        [weak] {
          if (auto i = weak.lock()) i->OpenLink();
        },
        this);
  }
}

void PopupMoreGame::Start() {
  list_ = MoreGameMng::Instance()->CollectionInfo().Subscribe(
      [this](const MoreGameList& list) {
        if (list && _content.get() && _template) ChangedList(list);
      },
      this);
  if (auto* c = ClickOf(_buttonClose.get())) c->onClick().Subscribe([this] { Close(); }, this);
}

void PopupMoreGame::ChangedList(const MoreGameList& list) {
  auto* content = _content.get();
  // Walks a copy of the children, so the loop stays valid if Destroy() changes the real list.
  for (auto* child : std::vector<engine::GameObject*>(content->children())) engine::GameObject::Destroy(child);
  for (std::size_t i = 0; i < list->size(); ++i)
    if (auto* tile = _template(content, int(i))) tile->Init((*list)[i]);
}

// Destroyed tiles can still be among the children, so they are skipped: right after a list of 3 is
// replaced by one of 5, this gives 5, not 8.
int PopupMoreGame::Tiles() const {
  int n = 0;
  if (auto* content = _content.get())
    for (auto* child : content->children())
      if (!child->IsDestroyed()) ++n;
  return n;
}

engine::AsyncMessageBroker& PopupMoreGame::AsyncMessageBroker() {
  // Created on first use and shared by every popup of this type, which is how the animator can
  // subscribe without knowing a popup.
  static engine::AsyncMessageBroker broker;
  return broker;
}

engine::GameObject* PopupMoreGame::ContentChild() const {
  for (auto* child : gameObject()->children())
    if (!child->IsDestroyed() && child->name() == "Content") return child;
  return nullptr;
}

void PopupMoreGame::Fit() {
  if (auto* content = _content.get())
    if (auto* layout = content->GetComponent<engine::LayoutGroup>()) layout->Reposition();
}

void PopupMoreGame::OnEnable() {
  gameObject()->SetAsLastSibling();
  auto* content = ContentChild();
  if (!content) return;
  auto shown = AsyncMessageBroker().PublishAsync(MsgOnShow(gameObject(), content));
  // An operation already done means there is no animation to wait for, so the layout is fitted at
  // once; otherwise AfterShow() fits it when the operation ends.
  if (shown.isDone()) Fit();
  else StartRoutine(AfterShow(shown));
}

engine::Routine PopupMoreGame::AfterShow(engine::AsyncOperation shown) {
  co_await shown;
  Fit();
}

void PopupMoreGame::Update() {
  if (_checkEscape && engine::Input::GetKeyDown("Escape")) Close();
}

void PopupMoreGame::Close() {
  auto* content = ContentChild();
  // With no "Content" child there is nothing to slide out, so the popup is switched off directly.
  if (!content) return gameObject()->SetActive(false);
  auto hidden = AsyncMessageBroker().PublishAsync(MsgOnHide(gameObject(), content));
  // The popup stays active until the hide operation is done, as switching it off earlier would cut
  // the animation short.
  if (hidden.isDone()) gameObject()->SetActive(false);
  else StartRoutine(AfterHide(hidden));
}

engine::Routine PopupMoreGame::AfterHide(engine::AsyncOperation hidden) {
  co_await hidden;
  gameObject()->SetActive(false);
}

void LoadingSpriteAni::Start() {
  // Empty references are dropped once here, so they do not take up a step in the cycle.
  for (const auto& f : goAni)
    if (f.get()) listAni_.push_back(f);
}

void LoadingSpriteAni::Update() {
  if (listAni_.empty()) return;
  updateTime_ += engine::Time::deltaTime();
  if (updateTime_ < delta) return;
  // Reset to zero rather than reduced by delta, so a long frame does not skip pictures: 0.25 s at
  // a delta of 0.1 advances one step, not two.
  updateTime_ = 0;
  for (auto& f : listAni_)
    if (auto* go = f.get()) go->SetActive(false);
  if (auto* first = listAni_.front().get()) first->SetActive(true);
  // The front entry is the one just shown, and rotating moves it to the back: A, B, C shows A and
  // becomes B, C, A, so the next step shows B.
  std::rotate(listAni_.begin(), listAni_.begin() + 1, listAni_.end());
}

}  // namespace UIScript
}  // namespace BR::MoreGame

using BR::MoreGame::UIScript::PopupMoreGame;

// Answers both messages: starts the slide on the popup, then returns an operation the popup waits
// on. Hiding uses the opening time as well.
void BtnMoreGamePopupAni::Start() {
  auto& broker = PopupMoreGame::AsyncMessageBroker();
  show_ = broker.Subscribe<PopupMoreGame::MsgOnShow>(
      [this](const PopupMoreGame::MsgOnShow& m) {
        BtnPopupTarget::PopupTarget(m.Popup);
        return FinishAfterOpenTime();
      },
      this);
  hide_ = broker.Subscribe<PopupMoreGame::MsgOnHide>(
      [this](const PopupMoreGame::MsgOnHide& m) {
        BtnCloseTarget::CloseTarget(m.Popup);
        return FinishAfterOpenTime();
      },
      this);
}

engine::AsyncOperation BtnMoreGamePopupAni::FinishAfterOpenTime() {
  engine::AsyncOperation op;
  // Not owned by this component: a popup waiting on it still closes when
  // the animator goes first.
  engine::Routines::Start(Finish(op, StaticSet::PopUpOpenTime));
  return op;
}

engine::Routine BtnMoreGamePopupAni::Finish(engine::AsyncOperation op, float seconds) {
  co_await engine::WaitSeconds{seconds};
  // op is a copy of the operation handed to the popup; completion reaches the popup through the
  // state they share.
  op.state()->done = true;
}

std::string BtnMoreGame::DeveloperPage() {
  const std::string host = engine::Settings::GetString("services.links.google_play");
  const std::string name = engine::Settings::GetString("services.links.developer_name");
  if (host.empty() || name.empty()) return {};
  // The name is encoded because spaces or an ampersand in it would otherwise break the query.
  return host + "/store/apps/developer?id=" + engine::HttpClient::UrlEncode(name);
}

void BtnMoreGame::Start() {
  auto* click = gameObject()->GetComponent<engine::Clickable>();
  if (!click) return (void)spdlog::error("{}: no button to listen to", gameObject()->name());
  click->onClick().Subscribe([this] { Click(); }, this);
}

void BtnMoreGame::Click() {
  WX_SoundManager::PlaySound_ButtonClick();
  const std::string page = DeveloperPage();
  if (page.empty()) return (void)spdlog::warn("more games: no store host or developer name in the settings");
  engine::AddressOpener::Open(page);
}

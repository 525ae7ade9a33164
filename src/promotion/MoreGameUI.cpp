#include "promotion/MoreGameUI.h"

#include <algorithm>

#include "app/WX_SoundManager.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/toolkit/Clickable.h"

namespace BR::MoreGame {

void MoreGameInit::Start() { MoreGameMng::Instance()->Init(rootUrl, appId); }

namespace UIScript {

namespace {
engine::Clickable* ClickOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Clickable>() : nullptr; }
}  // namespace

void ButtonMoreGameActive::Start() {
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

void MoreGameItem::Init(std::shared_ptr<IMoreGameInfo> info) {
  info_ = std::move(info);
  if (auto* img = _img.get()) {
    engine::ComponentRef<engine::Sprite> ref(img);
    picture_ = info_->Sprite().Subscribe(
        [ref](const std::optional<engine::Picture>& p) {
          auto* s = ref.get();
          if (!s || !p) return;
          s->SetSprite(p->sprite);
          s->SetColor({255, 255, 255, 255});
        },
        this);
  }
  if (auto* c = ClickOf(_button.get())) {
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
  for (auto* child : std::vector<engine::GameObject*>(content->children())) engine::GameObject::Destroy(child);
  for (std::size_t i = 0; i < list->size(); ++i)
    if (auto* tile = _template(content, int(i))) tile->Init((*list)[i]);
}

int PopupMoreGame::Tiles() const {
  int n = 0;
  if (auto* content = _content.get())
    for (auto* child : content->children())
      if (!child->IsDestroyed()) ++n;
  return n;
}

void PopupMoreGame::OnEnable() {
  WX_SoundManager::PlaySound_PopUpOpenClose();
}

void PopupMoreGame::Update() {
  if (_checkEscape && engine::Input::GetKeyDown("Escape")) Close();
}

void PopupMoreGame::Close() {
  WX_SoundManager::PlaySound_PopUpOpenClose();
  gameObject()->SetActive(false);
}

void LoadingSpriteAni::Start() {
  for (const auto& f : goAni)
    if (f.get()) listAni_.push_back(f);
}

void LoadingSpriteAni::Update() {
  if (listAni_.empty()) return;
  updateTime_ += engine::Time::deltaTime();
  if (updateTime_ < delta) return;
  updateTime_ = 0;
  for (auto& f : listAni_)
    if (auto* go = f.get()) go->SetActive(false);
  if (auto* first = listAni_.front().get()) first->SetActive(true);
  std::rotate(listAni_.begin(), listAni_.begin() + 1, listAni_.end());
}

}  // namespace UIScript
}  // namespace BR::MoreGame

/*
 * Runs one promotion panel from choice to tap and forwards its events. Show picks a game and
 * prepares its film; the player's prepared callback, OnVideoCompleted, then turns the canvas on
 * and raises the show event, and the button's Clickable leads to OnPanelClick. Both events pass
 * through BrindleplayCrossPromoEvent and the message broker to the handlers that the
 * CorssPromoAnalysis hooks subscribed. _selectPromo links the steps: the show and click events
 * both name the game it holds. CrossPromoCoroutineFirebase runs apart from the panel and sets the
 * group property.
 */
#include "services/crosspromo/CrossPromo.h"

#include <map>

#include "platform/base/Log.h"
#include "platform/services/AddressOpener.h"
#include "platform/toolkit/Clickable.h"
#include "services/OutsideAnalytics.h"
#include "services/crosspromo/BrindleplayCrossPromo.h"

namespace Brindleplay::CrossPromo {

// With no subscriber the event is not even built, so Group() is not asked.
void BrindleplayCrossPromoEvent::OnClick(const std::string& id) {
  if (engine::MessageBroker::SubscriberCount<Click>() == 0) return;
  engine::MessageBroker::Publish(Click{ClickEvent(BrindleplayCrossPromo::Group(), id)});
}

void BrindleplayCrossPromoEvent::OnShow(const std::string& id) {
  if (engine::MessageBroker::SubscriberCount<Show>() == 0) return;
  engine::MessageBroker::Publish(Show{ClickEvent(BrindleplayCrossPromo::Group(), id)});
}

CrossPromo::CrossPromo(Parts parts)
    : _goCanvas(parts.canvas), _videoPlayer(parts.videoPlayer), _rawImage(parts.rawImage), _button(parts.button) {}

// The prepared callback captures this, so its id is kept for OnDestroy to unsubscribe. Hide comes
// last: the panel starts with its canvas off and its button dead until a film is prepared.
void CrossPromo::Awake() {
  _renderTexture = RenderTexture{};
  if (auto* player = _videoPlayer.get())
    preparedId_ = player->SubscribePrepared([this](engine::VideoPlayer& p) { OnVideoCompleted(p); });
  if (auto* b = _button.get())
    if (auto* click = b->GetComponent<engine::Clickable>()) click->AddListener([this] { OnPanelClick(); });
  Hide();
}

void CrossPromo::OnDestroy() {
  if (auto* player = _videoPlayer.get()) player->UnsubscribePrepared(preparedId_);
}

void CrossPromo::OnEnable() {
  if (_autoShow) Show();
}

void CrossPromo::OnDisable() {
  if (_autoShow) Hide();
}

// Possible() guards the use of Info, which is null before Init and after Reset.
GamePromoRef CrossPromo::ChooseGamePromo() {
  return BrindleplayCrossPromo::Possible() ? BrindleplayCrossPromo::Info->SelectRandomPromo() : nullptr;
}

// Does not turn the canvas on; that waits for OnVideoCompleted. With no game to choose,
// _selectPromo becomes null and the player is left alone.
void CrossPromo::Show() {
  _selectPromo = ChooseGamePromo();
  if (_selectPromo) PrepareVideo(_selectPromo);
}

void CrossPromo::PrepareVideo(const GamePromoRef& promo) {
  // Dropping the old target lets the next film set its size: after a 1280 by 720 film, a 640 by
  // 360 one would otherwise keep 1280 by 720, since OnVideoCompleted takes the size only while
  // created is false.
  if (_renderTexture.created) ReleaseTexture();
  auto* player = _videoPlayer.get();
  if (!player) return;
  player->SetUrl(promo->mefiafile_fullpath());
  player->Prepare();
}

void CrossPromo::ReleaseTexture() { _renderTexture = RenderTexture{}; }

void CrossPromo::OnVideoCompleted(engine::VideoPlayer& source) {
  if (!_renderTexture.created) {
    _renderTexture.width = source.width();
    _renderTexture.height = source.height();
  }
  _renderTexture.created = true;
  _renderTexture.sprite = source.poster() ? source.poster()->sprite : std::string();
  if (auto* image = _rawImage.get()) {
    // A film with no picture of its own shows the player's own card.
    if (!_renderTexture.sprite.empty()) image->SetSprite(_renderTexture.sprite);
    image->gameObject()->SetActive(!_renderTexture.sprite.empty());
  }
  if (auto* b = _button.get())
    if (auto* click = b->GetComponent<engine::Clickable>()) click->SetInteractable(true);
  if (auto* canvas = _goCanvas.get()) canvas->SetActive(true);
  if (_selectPromo) {
    // Counted when the film is prepared, not when Show was called, so a film that does not get
    // ready raises no show event.
    BrindleplayCrossPromoEvent::OnShow(_selectPromo->name);
    if (_show) _show(ShowEvent(BrindleplayCrossPromo::Group(), _selectPromo->name));
  }
}

void CrossPromo::OnPanelClick() {
  if (!_selectPromo) return;
  if (const std::string link = _selectPromo->link(); !link.empty()) engine::AddressOpener::Open(link);
  // Reported even when link() was empty and nothing opened.
  BrindleplayCrossPromoEvent::OnClick(_selectPromo->name);
  if (_click) _click(ClickEvent(BrindleplayCrossPromo::Group(), _selectPromo->name));
}

// Leaves _selectPromo as it is; the next Show replaces it.
void CrossPromo::Hide() {
  if (auto* player = _videoPlayer.get()) player->Stop();
  if (auto* b = _button.get())
    if (auto* click = b->GetComponent<engine::Clickable>()) click->SetInteractable(false);
  if (auto* canvas = _goCanvas.get()) canvas->SetActive(false);
}

bool CrossPromo::Visible() const {
  auto* canvas = _goCanvas.get();
  return canvas && canvas->activeSelf();
}

namespace {
struct Hooks {
  engine::Subscription appsFlyerShow, appsFlyerClick, fbShow, fbClick, firebaseShow, firebaseClick, firebaseInit;
};
Hooks& H() {
  static Hooks h;
  return h;
}
std::map<std::string, std::string> Values(const ClickEvent& e) { return {{"group", e.group}, {"appid", e.target_id}}; }
nlohmann::json Params(const ClickEvent& e) {
  nlohmann::json p = nlohmann::json::object();
  p["group"] = e.group;
  p["appid"] = e.target_id;
  return p;
}
using Hub = BrindleplayCrossPromoEvent;
}  // namespace

void CorssPromoAnalysis::RuntimeInitAppsFlyer() {
  H().appsFlyerShow = engine::MessageBroker::Receive<Hub::Show>(
      [](const Hub::Show& s) { AppsFlyerAnalytics::SendEvent(crosspromo_show, Values(s.e)); });
  H().appsFlyerClick = engine::MessageBroker::Receive<Hub::Click>(
      [](const Hub::Click& c) { AppsFlyerAnalytics::SendEvent(crosspromo_click, Values(c.e)); });
}

void CorssPromoAnalysis::RuntimeInitFB() {
  // Dropped while the app-events client is not ready: nothing is queued.
  H().fbShow = engine::MessageBroker::Receive<Hub::Show>([](const Hub::Show& s) {
    if (FBAnalytics::IsInitialized()) FBAnalytics::LogAppEvent(crosspromo_show, std::nullopt, Params(s.e));
  });
  H().fbClick = engine::MessageBroker::Receive<Hub::Click>([](const Hub::Click& c) {
    if (FBAnalytics::IsInitialized()) FBAnalytics::LogAppEvent(crosspromo_click, std::nullopt, Params(c.e));
  });
}

void CorssPromoAnalysis::RuntimeInitFirebase() {
  H().firebaseShow = engine::MessageBroker::Receive<Hub::Show>([](const Hub::Show& s) {
    // The answer is optional: both "not known yet" and "no" compare unequal to true, so the event
    // is dropped in either case.
    if (FirebaseAnalyticsInitialize::DependenciesAvailable() == true)
      FirebaseAnalyticsInitialize::LogEvent(crosspromo_show, Params(s.e));
  });
  H().firebaseClick = engine::MessageBroker::Receive<Hub::Click>([](const Hub::Click& c) {
    if (FirebaseAnalyticsInitialize::DependenciesAvailable() == true)
      FirebaseAnalyticsInitialize::LogEvent(crosspromo_click, Params(c.e));
  });
  // The group is read when the message arrives, not when the hook runs.
  H().firebaseInit = engine::MessageBroker::Receive<BrindleplayCrossPromo::MsgOnInitialize>(
      [](const BrindleplayCrossPromo::MsgOnInitialize&) { CrossPromoCoroutineFirebase::Run(BrindleplayCrossPromo::Group()); });
}

void CorssPromoAnalysis::Reset() { H() = Hooks{}; }

void CrossPromoCoroutineFirebase::Run(const std::string& group) {
  auto* go = engine::GameObject::Create(ObjectName);
  // The wait may outlast the scene that was loaded when the message came.
  engine::GameObject::DontDestroyOnLoad(go);
  go->AddComponent<CrossPromoCoroutineFirebase>()->Init(group);
}

void CrossPromoCoroutineFirebase::Init(const std::string& group) {
  // Set before the routine starts, because FirebaseRun reads it.
  _group = group;
  StartRoutine(FirebaseRun());
}

engine::Routine CrossPromoCoroutineFirebase::FirebaseRun() {
  for (;;) {
    // Not known until the dependency check has answered: tried again.
    const std::optional<bool> available = FirebaseAnalyticsInitialize::DependenciesAvailable();
    if (available) {
      // A final "no" also ends the wait: the object goes without setting the property.
      if (*available) FirebaseAnalyticsInitialize::SetUserProperty("crosspromo_group", _group);
      engine::GameObject::Destroy(gameObject());
      co_return;
    }
    co_await engine::WaitSeconds{1};
  }
}

}  // namespace Brindleplay::CrossPromo

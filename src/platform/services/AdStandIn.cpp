/*
 * Plays a simulated ad from one static State that the public functions and the panel's routine
 * share. Load settles whether an ad of a kind is there, Show uses it up and builds the panel, the
 * routine counts secondsLeft down and calls CountdownEnded, and Close takes the panel away.
 * Listener calls run inside these functions, before they return, and come after the state is
 * updated, so a listener may call back in.
 */
#include "platform/services/AdStandIn.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/core/Component.h"
#include "platform/core/time/Routine.h"
#include "platform/services/StandInPanel.h"
#include "platform/toolkit/Sprite.h"

namespace engine {

namespace {

using Listener = AdStandIn::Listener;

struct KindState {
  bool loaded = false;
  // The front entry answers the next load; when it is empty the settings decide.
  std::deque<bool> script;
  int loads = 0;
  int shows = 0;
};

struct State {
  Listener* listener = nullptr;
  KindState kinds[2];
  std::optional<AdStandIn::Kind> showing;
  // Keeps the reward to one per showing, and tells Close whether it came early.
  bool countdownDone = false;
  // Written by BuildPanel and the panel's routine. Close leaves it as it is, so SecondsLeft checks
  // showing first.
  float secondsLeft = 0;
  ObjectRef panel;
};

State& S() {
  static State s;
  return s;
}
KindState& K(AdStandIn::Kind kind) { return S().kinds[kind == AdStandIn::Kind::Reward ? 0 : 1]; }
const char* Name(AdStandIn::Kind kind) { return kind == AdStandIn::Kind::Reward ? "rewarded video" : "interstitial"; }
std::string Mediation() { return Settings::GetString("services.ads.mediation", "LocalStandInAdapter"); }

std::string CountdownText(AdStandIn::Kind kind, int seconds) {
  if (kind == AdStandIn::Kind::Reward) return "Reward in " + std::to_string(seconds);
  return "Closes in " + std::to_string(seconds);
}

// The panel's clock: the countdown in unscaled seconds, then the close button.
class AdPanel : public Component {
 public:
  AdStandIn::Kind kind = AdStandIn::Kind::Reward;
  ComponentRef<TextMesh> countdown;
  ObjectRef closeButton, skipButton;
  float seconds = 5;

  void Start() override { StartRoutine(Run()); }

 private:
  // Takes off the wait it asked for, not the time that passed, so SecondsLeft moves in steps of at
  // most one second. With 2.5 seconds the label reads 3, 2, 1 and the waits are 1, 1 and 0.5.
  Routine Run() {
    while (S().secondsLeft > 0) {
      if (auto* t = countdown.get()) t->SetText(CountdownText(kind, static_cast<int>(std::ceil(S().secondsLeft))));
      const float step = std::min(1.0f, S().secondsLeft);
      co_await WaitRealtime{step};
      S().secondsLeft -= step;
    }
    // Comes before the close button appears, so a player who waits for that button has already
    // been given the reward.
    AdStandIn::CountdownEnded();
    if (auto* t = countdown.get()) t->SetText(kind == AdStandIn::Kind::Reward ? "Reward earned!" : "Thanks for watching");
    if (auto* b = skipButton.get()) b->SetActive(false);
    if (auto* b = closeButton.get()) b->SetActive(true);
  }
};

void BuildPanel(AdStandIn::Kind kind) {
  const bool reward = kind == AdStandIn::Kind::Reward;
  auto p = standin::Open(reward ? "StandIn_RewardedVideo" : "StandIn_Interstitial", {560, 640}, 235);
  standin::Label(p.card, "Title", "TEST AD", 44, {0, 230, 0}, Color{255, 210, 63, 255});
  standin::Label(p.card, "Kind", reward ? "Rewarded video" : "Interstitial", 30, {0, 170, 0});
  auto* art = GameObject::Create("Art", p.card);
  art->SetLocalPosition({0, 40, 0});
  // The ad knows nothing of the reward it earns (coins, jewels, a life): a
  // play sign, not one of the rewards.
  art->AddComponent<Sprite>(reward ? "icons/Icon_Play" : "hud/Coin", Vec2{150, 150});
  auto* panel = p.root->AddComponent<AdPanel>();
  panel->kind = kind;
  panel->seconds = static_cast<float>(
      Settings::GetDouble(reward ? "services.ads.video_seconds" : "services.ads.interstitial_seconds", reward ? 5 : 3));
  // The routine's loop ends at once on zero, so this must be set before the routine starts.
  S().secondsLeft = panel->seconds;
  panel->countdown = standin::Label(p.card, "Countdown", CountdownText(kind, static_cast<int>(panel->seconds)), 32,
                                    {0, -100, 0});
  panel->closeButton = standin::Button(p.card, "BT_AdClose", "ui/Button_Long", {240, 88}, {0, -220, 0}, "CLOSE",
                                       [] { AdStandIn::Close(); });
  panel->closeButton->SetActive(false);
  // An interstitial gets no corner button: its panel can be closed only after the countdown, and
  // skipButton stays empty.
  if (reward)
    panel->skipButton = standin::Button(p.card, "BT_AdSkip", "ui/Button_Close", {72, 72}, {240, 280, -0.2f}, "",
                                        [] { AdStandIn::Close(); });
  S().panel = p.root;
}

}  // namespace

void AdStandIn::Init(const std::string& appId, Listener* listener) {
  S().listener = listener;
  spdlog::info("ads (local stand-in): started for app {}", appId.empty() ? "(none)" : "(set)");
}

void AdStandIn::Load(Kind kind, const std::string& adUnitId) {
  auto& k = K(kind);
  ++k.loads;
  bool fill;
  // A scripted answer is used once. After a script of {false, true} the first load fails, the
  // second fills and the third asks the settings.
  if (!k.script.empty()) {
    fill = k.script.front();
    k.script.pop_front();
  } else {
    fill = Settings::GetBool(kind == Kind::Reward ? "services.ads.videos_loaded" : "services.ads.interstitials_loaded",
                             true);
  }
  // A failed load also clears an ad loaded earlier. Set before the listener hears of it, so
  // OnAdLoaded can call Show directly.
  k.loaded = fill;
  spdlog::info("ads (local stand-in): {} load for unit {}: {}", Name(kind), adUnitId.empty() ? "(none)" : "(set)",
               fill ? "filled" : "no fill");
  if (auto* l = S().listener) {
    if (fill) l->OnAdLoaded(kind, Mediation());
    else l->OnAdFailedToLoad(kind, Mediation());
  }
}

bool AdStandIn::IsLoaded(Kind kind) { return K(kind).loaded; }

void AdStandIn::Show(Kind kind) {
  auto& k = K(kind);
  if (!k.loaded || S().showing) {
    spdlog::warn("ads (local stand-in): {} asked to show while {}", Name(kind), S().showing ? "one plays" : "none is loaded");
    return;
  }
  // One load pays for one showing; the next Show needs another Load.
  k.loaded = false;
  ++k.shows;
  S().showing = kind;
  S().countdownDone = false;
  spdlog::info("ads (local stand-in): playing a {}", Name(kind));
  BuildPanel(kind);
  if (auto* l = S().listener) l->OnAdOpening(kind, Mediation());
}

std::optional<AdStandIn::Kind> AdStandIn::Showing() { return S().showing; }
float AdStandIn::SecondsLeft() { return S().showing ? S().secondsLeft : 0; }

void AdStandIn::CountdownEnded() {
  // Does nothing once the ad is closed or the countdown has already been counted, so closing early
  // earns nothing.
  if (!S().showing || S().countdownDone) return;
  S().countdownDone = true;
  if (*S().showing == Kind::Reward)
    if (auto* l = S().listener) l->OnAdRewarded(Mediation());
}

void AdStandIn::Close() {
  // A second Close returns here, so OnAdClosed is sent once per showing.
  if (!S().showing) return;
  const Kind kind = *S().showing;
  spdlog::info("ads (local stand-in): {} closed{}", Name(kind), S().countdownDone ? "" : " early");
  // Cleared before OnAdClosed, so the listener can load and show the next ad from there; kind was
  // copied above because this erases it.
  S().showing.reset();
  if (auto* p = S().panel.get()) GameObject::Destroy(p);
  S().panel = {};
  if (auto* l = S().listener) l->OnAdClosed(kind, Mediation());
}

void AdStandIn::ScriptLoads(Kind kind, std::deque<bool> fills) { K(kind).script = std::move(fills); }
int AdStandIn::Loads(Kind kind) { return K(kind).loads; }
int AdStandIn::Shows(Kind kind) { return K(kind).shows; }

// Forgets the listener too: no events are reported until Init is called again.
void AdStandIn::Reset() { S() = State{}; }

}  // namespace engine

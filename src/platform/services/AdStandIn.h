#pragma once
// The ad network a desktop does not have. It "loads" an ad when asked (the
// settings say whether one is there to load) and "plays" it as a full-screen
// panel of our own: a countdown of a few seconds, then a close button. A
// rewarded video earns its reward when the countdown ends; its corner button
// closes it early, without the reward. It reports what happened to its
// listener as an ad network's SDK would, and logs what it was asked.
//
// Settings ("services.ads"): "videos_loaded" and "interstitials_loaded"
// (bool, default true), "video_seconds" and "interstitial_seconds" (the
// countdowns), "mediation" (the adapter name it reports).
#include <deque>
#include <optional>
#include <string>

namespace engine {

class AdStandIn {
 public:
  enum class Kind { Reward, Interstitial };

  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void OnAdLoaded(Kind kind, const std::string& mediation) = 0;
    virtual void OnAdFailedToLoad(Kind kind, const std::string& mediation) = 0;
    virtual void OnAdOpening(Kind kind, const std::string& mediation) = 0;
    virtual void OnAdRewarded(const std::string& mediation) = 0;
    virtual void OnAdClosed(Kind kind, const std::string& mediation) = 0;
  };

  // Listener of each kind's events (one adapter per kind is enough here).
  static void Init(const std::string& appId, Listener* listener);
  // Answers at once: loaded, or failed to load.
  static void Load(Kind kind, const std::string& adUnitId);
  static bool IsLoaded(Kind kind);
  // Plays a loaded ad; ignored (and logged) when none is loaded or one plays.
  static void Show(Kind kind);

  // What plays now, and the seconds left on its countdown.
  static std::optional<Kind> Showing();
  static float SecondsLeft();
  // The panel's close: early (before the countdown ends) or after it.
  static void Close();
  // The countdown's end, as the panel's routine reaches it.
  static void CountdownEnded();

  // Tests: the next loads of a kind fill (true) or fail (false) in this
  // order; after them the settings answer again.
  static void ScriptLoads(Kind kind, std::deque<bool> fills);
  static int Loads(Kind kind);
  static int Shows(Kind kind);
  static void Reset();
};

}  // namespace engine

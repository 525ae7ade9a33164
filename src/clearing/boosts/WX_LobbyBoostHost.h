#pragma once
// What the lobby boosts need of the lobby around them: its popups' way of
// opening and closing, and a rewarded video. The lobby hands both over.
#include <functional>

namespace engine {
class GameObject;
}

class WX_LobbyPopups {
 public:
  virtual ~WX_LobbyPopups() = default;
  // BtnPopupTarget.PopupTarget: to the front, shown, its content slid in.
  virtual void PopupTarget(engine::GameObject* popup) = 0;
  // BtnCloseTarget.CloseTarget: its content slid out, then hidden.
  virtual void CloseTarget(engine::GameObject* popup) = 0;
};

class WX_RewardVideo {
 public:
  virtual ~WX_RewardVideo() = default;
  // AdNetworkManager.EnableAds: some ad network is there to ask for videos.
  virtual bool EnableAds() const = 0;
  // AdNetworkManager.ShowRewardAd: onReward runs once the video was watched.
  virtual void ShowRewardAd(std::function<void()> onReward) = 0;
};

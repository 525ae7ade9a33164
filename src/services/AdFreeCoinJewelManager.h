#pragma once
// A small free reward for a watched video, at most once every three
// minutes, alternating 3 jewels and 200 coins (jewels first). The next-free
// time and the next kind are saved with the player's state, so a restart
// keeps both the wait and the turn.
#include <chrono>
#include <functional>
#include <vector>

#include "app/Singleton.h"
#include "platform/core/time/Clock.h"
#include "platform/core/messages/Reactive.h"
#include "platform/core/time/Routine.h"
#include "platform/toolkit/TextMesh.h"

class AdFreeCoinJewelManager : public Singleton<AdFreeCoinJewelManager> {
 public:
  static constexpr int DelaySecond = 180;
  static constexpr int RewardJewel = 3;
  static constexpr int RewardCoin = 200;

  // A saved time further ahead than one wait (the clock was set back) counts
  // from now, as the lives' refill time does.
  void Awake() override;

  const engine::ReactiveProperty<engine::Clock::TimePoint>& NextTime() const { return _nextTime; }
  const engine::ReactiveProperty<bool>& IsJewel() const { return _isJewel; }
  bool Enabled() const { return _nextTime.Value() <= engine::Clock::Now(); }

  // rewardCallBack (may be empty) runs after a completed video, before the credit.
  void Show(std::function<void()> rewardCallBack);
  void OnReward();

 private:
  engine::ReactiveProperty<engine::Clock::TimePoint> _nextTime{};
  engine::ReactiveProperty<bool> _isJewel{true};
};

class BtnAdFreeCoinJewel : public engine::Component {
 public:
  engine::ObjectRef _goLabelBox;
  engine::ComponentRef<engine::TextMesh> _textTime;
  engine::ObjectRef _goCoin, _goJewel;
  std::vector<engine::ObjectRef> _arrShinyEffect;

  // The redraw timer runs while the button shows (a routine stops when its
  // owner is switched off).
  void OnEnable() override;
  void Reflash();
  // The pointer's click on the button's own collider.
  void OnClick() override;
  // "02:59" for the time left.
  static std::string CountdownText(std::chrono::seconds left);

 private:
  engine::Routine Tick();
};

/*
 * Keeps the wait and the alternating kind of a video reward, and draws the button that offers it.
 * A click goes through Show to AdNetworkManager; when the video has earned its reward, the
 * caller's callback plays the sound and OnReward then restarts the wait, credits the balance,
 * flips the kind and saves. The button polls the manager four times a second, so the countdown and
 * icons follow without a subscription.
 */
#include "services/AdFreeCoinJewelManager.h"

#include <cstdio>

#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/stores/PlayerPrefs.h"
#include "services/AdNetworkManager.h"

void AdFreeCoinJewelManager::Awake() {
  const auto now = engine::Clock::Now();
  const auto latest = now + std::chrono::seconds(DelaySecond);
  auto next = WX_PreferenceManager::GetAdFreeNextTime().ToTimePoint();
  // With a wait of 180 s, a saved time 600 s ahead is cut to 180 s, one 100 s ahead is kept, and a
  // past one leaves the reward enabled.
  if (next > latest) {
    spdlog::warn("AdFreeCoinJewelManager: the saved reward time lies ahead of the clock; it is taken as now");
    next = latest;
    WX_PreferenceManager::SetAdFreeNextTime(WX_DateTime::FromTimePoint(next));
    engine::PlayerPrefs::Save();
  }
  _nextTime.SetValue(next);
  _isJewel.SetValue(WX_PreferenceManager::GetAdFreeNextIsJewel());
}

void AdFreeCoinJewelManager::Show(std::function<void()> rewardCallBack) {
  if (!Enabled()) return;
  engine::ComponentRef<AdFreeCoinJewelManager> self(this);
  AdNetworkManager::Instance()->ShowRewardAd([self, rewardCallBack = std::move(rewardCallBack)] {
    if (rewardCallBack) rewardCallBack();
    // The manager is looked up again because it may be gone when the video ends.
    if (auto* m = self.get()) m->OnReward();
  });
}

void AdFreeCoinJewelManager::OnReward() {
  _nextTime.SetValue(engine::Clock::Now() + std::chrono::seconds(DelaySecond));
  WX_PreferenceManager::SetAdFreeNextTime(WX_DateTime::FromTimePoint(_nextTime.Value()));
  auto& user = UserDataManager::Instance();
  if (_isJewel.Value()) user.SetJewel(engine::SatAdd(user.Jewel(), RewardJewel));
  else user.SetCoin(engine::SatAdd(user.Coin(), RewardCoin));
  // Flipped after the credit, which reads the current kind: true adds 3 jewels now and makes the
  // next reward 200 coins.
  _isJewel.SetValue(!_isJewel.Value());
  // Kept with the wait and saved with the reward: a restart gives the other kind.
  WX_PreferenceManager::SetAdFreeNextIsJewel(_isJewel.Value());
  user.Save();
}

std::string BtnAdFreeCoinJewel::CountdownText(std::chrono::seconds left) {
  // A time already passed counts as zero and shows "00:00"; 125 s gives 125 / 60 = 2 and 125 % 60
  // = 5, so "02:05".
  const long long s = std::max<long long>(0, left.count());
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", (s / 60) % 60, s % 60);
  return buf;
}

void BtnAdFreeCoinJewel::OnEnable() { StartRoutine(Tick()); }

engine::Routine BtnAdFreeCoinJewel::Tick() {
  for (;;) {
    Reflash();
    co_await engine::WaitRealtime{0.25f};
  }
}

void BtnAdFreeCoinJewel::Reflash() {
  auto* m = AdFreeCoinJewelManager::Instance();
  const bool enabled = m->Enabled();
  const bool jewel = m->IsJewel().Value();
  if (auto* c = _goCoin.get()) c->SetActive(!jewel);
  if (auto* j = _goJewel.get()) j->SetActive(jewel);
  if (auto* box = _goLabelBox.get()) box->SetActive(!enabled);
  if (auto* t = _textTime.get())
    t->SetText(CountdownText(
        std::chrono::duration_cast<std::chrono::seconds>(m->NextTime().Value() - engine::Clock::Now())));
  for (auto& shine : _arrShinyEffect)
    if (auto* s = shine.get()) s->SetActive(enabled);
}

void BtnAdFreeCoinJewel::OnClick() {
  // Clicks while the countdown runs are ignored.
  if (!AdFreeCoinJewelManager::Instance()->Enabled()) return;
  // Read at the click and held for the callback, so the sound does not depend on when OnReward
  // flips the kind.
  const bool jewel = AdFreeCoinJewelManager::Instance()->IsJewel().Value();
  AdFreeCoinJewelManager::Instance()->Show([jewel] {
    if (jewel) WX_SoundManager::PlaySound_GetRuby();
    else WX_SoundManager::PlaySound_GetCoin();
  });
}

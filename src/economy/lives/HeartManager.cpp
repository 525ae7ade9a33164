#include "economy/lives/HeartManager.h"
#include "economy/rewards/TimedEvents.h"

#include "app/DeviceServices.h"

#include <algorithm>

#include "app/prefs/WX_PreferenceManager.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "platform/base/Numbers.h"

HeartRefill HeartRefill::Step(WX_DateTime now, WX_DateTime lastFeed, int count, int maxCount, int period) {
  HeartRefill r;
  r.count = count;
  r.lastFeed = lastFeed;
  if (period <= 0) period = 1;
  if (now < lastFeed) {
    // A stored time ahead of the clock (a clock once set ahead) counts as
    // now: the wait is one period at most, and nothing is given for it.
    r.clockBehind = true;
    r.lastFeed = now;
    r.restTime = period;
    return r;
  }
  const std::int64_t elapsed = (now.Ticks - lastFeed.Ticks) / WX_DateTime::kTicksPerSecond;
  const std::int64_t gained = elapsed / period;
  const std::int64_t remainder = elapsed % period;
  r.restTime = static_cast<int>(period - remainder);
  if (gained >= 1) {
    r.lastFeed = WX_DateTime{now.Ticks - remainder * WX_DateTime::kTicksPerSecond};
    std::int64_t next = static_cast<std::int64_t>(count) + gained;
    if (next >= maxCount) {
      r.full = true;
      // Lives bought above the maximum are kept.
      if (count <= maxCount) next = maxCount;
    }
    r.gained = static_cast<int>(next - count);
    r.count = static_cast<int>(next);
  }
  return r;
}

std::string HeartRefill::TimeText(int restTime) {
  const int minutes = restTime / 60;
  const int seconds = restTime % 60;
  std::string m = std::to_string(minutes);
  if (restTime < 600) m = "0" + m;
  std::string s = std::to_string(seconds);
  if (seconds <= 9) s = "0" + s;
  return m + ":" + s;
}

HeartManager* HeartManager::Find() {
  auto* go = engine::GameObject::Find(ObjectName);
  return go ? go->GetComponent<HeartManager>() : nullptr;
}

bool HeartManager::UseHeart() {
  const int count = WX_PreferenceManager::GetHeartCount();
  bool spent = false;
  if (count > 0) {
    WX_PreferenceManager::SetHeartCount(count - 1);
    spent = true;
    if (count == maxHeartCount) {
      // Lives were full: the refill clock starts now. The routine starts
      // again when the map is shown.
      StopRoutineLoop();
      lastFeedTime = WX_DateTime::UtcNow();
      WX_PreferenceManager::SetLastHeartTime(lastFeedTime);
    }
  }
  NotificationChecker::Instance()->ResetFullLifeNoti();
  return spent;
}

void HeartManager::AddHeart() {
  Add(1);
  ViewHeartCount();
}

void HeartManager::Add(int n) {
  WX_PreferenceManager::SetHeartCount(engine::SatAdd(WX_PreferenceManager::GetHeartCount(), n));
}

void HeartManager::AddHeart_Full() {
  WX_PreferenceManager::SetHeartCount(std::max(WX_PreferenceManager::GetHeartCount(), maxHeartCount));
}

int HeartManager::AddHeartsUpToMax(int n) {
  const int count = WX_PreferenceManager::GetHeartCount();
  const int max = std::max(maxHeartCount, WX_PreferenceManager::GetMaxHeartCount());
  const int taken = std::clamp(max - count, 0, std::max(n, 0));
  if (taken > 0) WX_PreferenceManager::SetHeartCount(count + taken);
  return taken;
}

void HeartManager::SetMaxHeartPlus3() {
  WX_PreferenceManager::SetMaxHeartCount(8);
  if (WX_PreferenceManager::GetHeartCount() <= 7) WX_PreferenceManager::SetHeartCount(8);
  maxHeartCount = 8;
}

int HeartManager::GetCurrentHeartCount() const { return WX_PreferenceManager::GetHeartCount(); }

void HeartManager::ViewHeartCount() {
  if (auto* l = Label_HeartCount.get()) l->SetText(std::to_string(GetCurrentHeartCount()));
}

void HeartManager::WriteTimeLabels(const std::string& text) {
  if (auto* l = Label_HeartTime.get()) l->SetText(text);
  if (auto* l = FreeTimeTimer.get()) l->SetText(text);
}

void HeartManager::PresentTime(int restTime) { WriteTimeLabels(HeartRefill::TimeText(restTime)); }

void HeartManager::CheckThankGivingEvent() {
  feedHeartTimeSec = ThanksGivingEventManager::IsEventTime() ? feedHeartTimeSecEvent : feedHeartTimeSecNormal;
}

void HeartManager::SetUnlimitedTime() {
  const std::string text = WX_PreferenceManager::GetUnlimitedHeartTime();
  if (auto when = WX_DateTime::FromTickText(text)) {
    unLimitedTime = when->Ticks;
    return;
  }
  if (!text.empty()) spdlog::warn("HeartManager: UnlimitedHeartTime is not a tick count; no unlimited lives");
  unLimitedTime = WX_DateTime::UtcNow().Ticks - WX_DateTime::kTicksPerDay;
}

void HeartManager::SetUnlimitedTime_1Day() {
  WX_PreferenceManager::SetUnlimitedHeartTime(
      WX_DateTime{WX_DateTime::UtcNow().Ticks + WX_DateTime::kTicksPerDay}.ToTickText());
  SetUnlimitedTime();
  StopRoutineLoop();
  if (auto* l = Label_HeartCount.get()) l->SetText("X");
  WriteTimeLabels("Unlimited");
}

void HeartManager::Init() {
  maxHeartCount = WX_PreferenceManager::GetMaxHeartCount();
  lastFeedTime = WX_PreferenceManager::GetLastHeartTime();
}

void HeartManager::OnEnable() {
  CheckThankGivingEvent();
  RestartRoutine();
}

void HeartManager::OnDisable() { StopRoutineLoop(); }

void HeartManager::Update() {
  // A life for testing, with the developer keys only.
  if (engine::Engine::IsDeveloper() && engine::Input::GetKeyDown("I")) {
    Add(1);
    ViewHeartCount();
  }
}

void HeartManager::StopRoutineLoop() {
  isLoop = false;
  StopRoutine(routine_);
  routine_ = {};
}

void HeartManager::RestartRoutine() {
  StopRoutineLoop();
  isLoop = true;
  routine_ = StartRoutine(PresentHeartTime());
}

engine::Routine HeartManager::PresentHeartTime() {
  Init();
  ViewHeartCount();
  while (isLoop) {
    const int count = GetCurrentHeartCount();
    if (count >= maxHeartCount) {
      WriteTimeLabels("Full");
      co_return;
    }
    const WX_DateTime now = WX_DateTime::UtcNow();
    if (now.Ticks < unLimitedTime) {
      if (auto* l = Label_HeartCount.get()) l->SetText("X");
      WriteTimeLabels("Unlimited");
      co_return;
    }
    const HeartRefill r = HeartRefill::Step(now, lastFeedTime, count, maxHeartCount, feedHeartTimeSec);
    RestTime = r.restTime;
    if (r.clockBehind) {
      if (!warnedClockBehind_)
        spdlog::warn("HeartManager: the last refill lies ahead of the clock; it is taken as now");
      warnedClockBehind_ = true;
      lastFeedTime = r.lastFeed;
      WX_PreferenceManager::SetLastHeartTime(lastFeedTime);
    }
    if (r.gained > 0 || r.full) {
      const std::int64_t away = (now.Ticks - lastFeedTime.Ticks) / WX_DateTime::kTicksPerSecond;
      if (away > 24 * 3600)
        spdlog::info("HeartManager: {} s since the last refill (a day or more, or the clock moved forward)", away);
      lastFeedTime = r.lastFeed;
      WX_PreferenceManager::SetLastHeartTime(lastFeedTime);
      if (r.full) WriteTimeLabels("Full");
      WX_PreferenceManager::SetHeartCount(r.count);
      ViewHeartCount();
    }
    PresentTime(RestTime);
    co_await engine::WaitSeconds{0.3f};
  }
}

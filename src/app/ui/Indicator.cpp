/*
 * Inc and Dec send messages through one shared broker; an enabled indicator turns them into a
 * count, and a subscription to that count switches the spinner and the interface's input.
 */
#include "app/ui/Indicator.h"

#include <algorithm>

#include "platform/core/input/Input.h"
#include "platform/core/time/Time.h"

engine::detail::SubscriberList<Indicator::Msg>& Indicator::indicatorBroker() {
  static engine::detail::SubscriberList<Msg> broker;
  return broker;
}

void Indicator::Inc() { indicatorBroker().Deliver(Msg{true}); }
void Indicator::Dec() { indicatorBroker().Deliver(Msg{false}); }

void Indicator::OnEnable() {
  auto sub = indicatorBroker().Add([this](const Msg& m) {
    int next = count.Value() + (m.inc ? 1 : -1);
    // A stray Dec at 0 stays at 0, so the next Inc still counts as busy.
    count.SetValue(std::max(next, 0));
  }, this);
  msgSub_ = engine::Subscription(std::move(sub));
}

void Indicator::Start() {
  countSub_ = count.Subscribe([this](const int& value) {
    const bool busy = value > 0;
    if (auto* t = goTarget.get()) t->SetActive(busy);
    engine::Input::SetUIEnabled(!busy);
  }, this);
  count.SetValue(0);
}

void Indicator::OnDisable() {
  msgSub_.Dispose();
  // With the messages cut off, later Decs go unheard, so open periods are dropped here.
  count.SetValue(0);
}

void Indicator::Reset() { indicatorBroker().Clear(); }

void IndicatorLoadingAni::Awake() {
  listAni.clear();
  for (auto& f : goAni)
    if (f) listAni.push_back(f);
}

void IndicatorLoadingAni::Update() {
  if (listAni.empty()) return;
  updateTime += engine::Time::deltaTime();
  if (updateTime < delta) return;
  updateTime = 0;
  for (auto& f : listAni)
    if (auto* o = f.get()) o->SetActive(false);
  if (auto* first = listAni.front().get()) first->SetActive(true);
  // The shown frame goes to the back: 0, 1, 2 becomes 1, 2, 0.
  std::rotate(listAni.begin(), listAni.begin() + 1, listAni.end());
}

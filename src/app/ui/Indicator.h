#pragma once
// The busy indicator: Inc and Dec count open busy periods (store purchases);
// while the count is above 0 the indicator shows and the 2D interface takes
// no input. IndicatorLoadingAni cycles the indicator's frames.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/messages/Reactive.h"

class Indicator : public engine::Component {
 public:
  struct Msg {
    bool inc = false;
  };

  explicit Indicator(engine::GameObject* target = nullptr) : goTarget(target) {}

  engine::ObjectRef goTarget;
  engine::ReactiveProperty<int> count{0};

  // Lost when no indicator is enabled: messages are not queued.
  static void Inc();
  static void Dec();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  static void Reset();

 private:
  static engine::detail::SubscriberList<Msg>& indicatorBroker();
  engine::Subscription msgSub_;
  engine::Subscription countSub_;
};

class IndicatorLoadingAni : public engine::Component {
 public:
  explicit IndicatorLoadingAni(std::vector<engine::ObjectRef> frames = {}, float frameSeconds = 0.1f)
      : goAni(std::move(frames)), delta(frameSeconds) {}

  std::vector<engine::ObjectRef> goAni;
  float delta = 0.1f;
  std::vector<engine::ObjectRef> listAni;
  float updateTime = 0;

  void Awake() override;
  void Update() override;
};

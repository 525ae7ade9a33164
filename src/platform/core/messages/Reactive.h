#pragma once
// A value that tells its subscribers about itself: each subscriber gets the
// current value when it subscribes and every later change.
#include <functional>
#include <utility>

#include "platform/core/messages/MessageBroker.h"

namespace engine {

template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}

  const T& Value() const { return value_; }
  // Subscribers hear only real changes.
  void SetValue(T v) {
    if (v == value_) return;
    value_ = std::move(v);
    subs_.Deliver(value_);
  }
  Subscription Subscribe(std::function<void(const T&)> fn, Component* owner = nullptr) {
    auto s = subs_.Add(fn, owner);
    fn(value_);
    return Subscription(std::move(s));
  }

 private:
  T value_{};
  detail::SubscriberList<T> subs_;
};

}  // namespace engine

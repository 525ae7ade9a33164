#pragma once
// Publish and subscribe by message type. A subscription made with an owner
// lives as long as the owner (dropping the handle does not end it); one made
// without an owner ends when its handle goes away. Dispose ends either early.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

namespace detail {
struct SubscriberBase {
  bool active = true;
  std::shared_ptr<LifeToken> owner;  // null: not bound to a component
  bool Live() const { return active && (!owner || owner->alive); }
};
template <class T>
struct Subscriber : SubscriberBase {
  std::function<void(const T&)> fn;
};

// Subscribers in subscription order; delivery works on a snapshot so that
// callbacks may subscribe, dispose or publish.
template <class T>
class SubscriberList {
 public:
  std::shared_ptr<Subscriber<T>> Add(std::function<void(const T&)> fn, Component* owner) {
    // Ended ones go here too, not only on delivery: a message seldom sent
    // would otherwise keep every scene's ended subscriptions (and what
    // their callbacks hold) for the whole run.
    Prune();
    auto s = std::make_shared<Subscriber<T>>();
    s->fn = std::move(fn);
    if (owner) s->owner = owner->lifeToken();
    list_.push_back(s);
    return s;
  }
  void Deliver(const T& value) {
    Prune();
    auto snapshot = list_;
    for (auto& s : snapshot)
      if (s->Live()) s->fn(value);
  }
  std::size_t LiveCount() const {
    std::size_t n = 0;
    for (auto& s : list_) n += s->Live() ? 1 : 0;
    return n;
  }
  std::size_t HeldCount() const { return list_.size(); }
  void Clear() {
    for (auto& s : list_) s->active = false;
    list_.clear();
  }

 private:
  void Prune() {
    std::erase_if(list_, [](auto& s) { return !s->Live(); });
  }
  std::vector<std::shared_ptr<Subscriber<T>>> list_;
};
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::shared_ptr<detail::SubscriberBase> s) : sub_(std::move(s)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Release();
      sub_ = std::move(o.sub_);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Release(); }

  void Dispose() {
    if (sub_) sub_->active = false;
    sub_.reset();
  }
  bool Active() const { return sub_ && sub_->Live(); }

 private:
  void Release() {
    if (sub_ && !sub_->owner) sub_->active = false;
    sub_.reset();
  }
  std::shared_ptr<detail::SubscriberBase> sub_;
};

class MessageBroker {
 public:
  template <class T>
  static void Publish(const T& message) {
    auto it = Lists().find(typeid(T));
    if (it == Lists().end()) return;
    static_cast<Holder<T>*>(it->second.get())->list.Deliver(message);
  }
  template <class T>
  static Subscription Receive(std::function<void(const T&)> fn, Component* owner = nullptr) {
    auto& slot = Lists()[typeid(T)];
    if (!slot) slot = std::make_unique<Holder<T>>();
    return Subscription(static_cast<Holder<T>*>(slot.get())->list.Add(std::move(fn), owner));
  }
  template <class T>
  static std::size_t SubscriberCount() {
    auto it = Lists().find(typeid(T));
    return it == Lists().end() ? 0 : static_cast<Holder<T>*>(it->second.get())->list.LiveCount();
  }
  // Subscriptions of every type still held, ended or not.
  static std::size_t HeldSubscriptions();
  static void Reset();

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
    virtual void Clear() = 0;
    virtual std::size_t Held() const = 0;
  };
  template <class T>
  struct Holder : HolderBase {
    detail::SubscriberList<T> list;
    void Clear() override { list.Clear(); }
    std::size_t Held() const override { return list.HeldCount(); }
  };
  static std::unordered_map<std::type_index, std::unique_ptr<HolderBase>>& Lists();
};

}  // namespace engine

#pragma once
// Publish and subscribe by message type where each receiver answers with an
// operation: a publish's operation completes once every receiver's has, and
// at once when nobody listens. Subscriptions follow MessageBroker's rules
// (bound to an owner's life, or to the handle).
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/messages/MessageBroker.h"
#include "platform/core/time/Routine.h"
#include "platform/core/SceneManager.h"

namespace engine {

class AsyncMessageBroker {
 public:
  template <class T>
  using Receiver = std::function<AsyncOperation(const T&)>;

  template <class T>
  Subscription Subscribe(Receiver<T> fn, Component* owner = nullptr) {
    auto& slot = lists_[typeid(T)];
    if (!slot) slot = std::make_unique<Holder<T>>();
    auto* holder = static_cast<Holder<T>*>(slot.get());
    return Subscription(holder->list.Add(
        [fn = std::move(fn)](const Envelope<T>& e) { e.answers->push_back(fn(e.message)); }, owner));
  }

  template <class T>
  AsyncOperation PublishAsync(const T& message) {
    std::vector<AsyncOperation> answers;
    if (auto it = lists_.find(typeid(T)); it != lists_.end())
      static_cast<Holder<T>*>(it->second.get())->list.Deliver(Envelope<T>{message, &answers});
    return WhenAll(std::move(answers));
  }

  template <class T>
  std::size_t SubscriberCount() const {
    auto it = lists_.find(typeid(T));
    return it == lists_.end() ? 0 : static_cast<Holder<T>*>(it->second.get())->list.LiveCount();
  }
  void Clear();

 private:
  template <class T>
  struct Envelope {
    const T& message;
    std::vector<AsyncOperation>* answers;
  };
  struct HolderBase {
    virtual ~HolderBase() = default;
    virtual void Clear() = 0;
  };
  template <class T>
  struct Holder : HolderBase {
    detail::SubscriberList<Envelope<T>> list;
    void Clear() override { list.Clear(); }
  };

  AsyncOperation WhenAll(std::vector<AsyncOperation> parts);
  Routine Join(AsyncOperation all, std::vector<AsyncOperation> parts);

  std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> lists_;
};

}  // namespace engine

#pragma once
// A map that forgets its least recently used entries past a number of entries
// and, with a cost (bytes), past a total cost, so caches of rasterised images
// and texts stay bounded in long runs whatever sizes they hold. The newest
// entry is always kept, even alone over the budget. After Protect(), what was
// used since is kept too, until the next Protect(): a renderer that looks up a
// whole frame before drawing it keeps every entry it was handed valid, and
// can let go of what that frame did not use (DropUnused).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

struct UnitCost {
  template <class V>
  std::size_t operator()(const V&) const {
    return 0;
  }
};

// With a Hash that is transparent (is_transparent), Find also takes any key
// type that hashes and compares equal to Key, so a lookup makes no Key.
template <class Key, class Value, class Hash = std::hash<Key>, class Cost = UnitCost>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity, std::size_t budget = SIZE_MAX)
      : capacity_(capacity < 1 ? 1 : capacity), budget_(budget) {}

  // Where an entry is kept, to mark it used again without its key (Keep).
  // Good while the entry is: one used since the last Protect() stays until
  // the next one at least.
  using Place = const void*;

  // The entry, now most recently used, or nullptr.
  template <class K = Key>
  Value* Find(const K& key, Place* place = nullptr) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    it->second->epoch = epoch_;
    if (place) *place = &*it->second;
    return &it->second->value;
  }

  // The entry at place, used again as a Find of its key would use it.
  void Keep(Place place) {
    Node* n = static_cast<Node*>(const_cast<void*>(place));
    order_.splice(order_.begin(), order_, n->self);
    n->epoch = epoch_;
  }

  Value& Put(const Key& key, Value value, Place* place = nullptr) {
    if (auto it = index_.find(key); it != index_.end()) {
      cost_ -= Cost()(it->second->value);
      it->second->value = std::move(value);
      cost_ += Cost()(it->second->value);
      order_.splice(order_.begin(), order_, it->second);
    } else {
      order_.push_front(Node{key, std::move(value), 0, {}});
      order_.front().self = order_.begin();
      index_.emplace(key, order_.begin());
      cost_ += Cost()(order_.front().value);
    }
    order_.front().epoch = epoch_;
    if (place) *place = &order_.front();
    while ((order_.size() > capacity_ || (cost_ > budget_ && order_.size() > 1)) &&
           (epoch_ == 0 || order_.back().epoch != epoch_)) {
      cost_ -= Cost()(order_.back().value);
      index_.erase(order_.back().key);
      order_.pop_back();
    }
    return order_.front().value;
  }

  void Protect() { ++epoch_; }

  // Forgets every entry not used since the last Protect().
  void DropUnused() {
    for (auto it = order_.begin(); it != order_.end();) {
      if (it->epoch == epoch_) {
        ++it;
        continue;
      }
      cost_ -= Cost()(it->value);
      index_.erase(it->key);
      it = order_.erase(it);
    }
  }

  void Clear() {
    index_.clear();
    order_.clear();
    cost_ = 0;
  }
  std::size_t Size() const { return order_.size(); }
  std::size_t Capacity() const { return capacity_; }
  std::size_t TotalCost() const { return cost_; }

 private:
  std::size_t capacity_;
  std::size_t budget_;
  std::size_t cost_ = 0;
  std::uint64_t epoch_ = 0;  // 0: nothing protected
  struct Node {
    Key key;
    Value value;
    std::uint64_t epoch;
    typename std::list<Node>::iterator self;  // its own place in order_
  };
  std::list<Node> order_;
  std::unordered_map<Key, typename std::list<Node>::iterator, Hash, std::equal_to<>> index_;
};

}  // namespace engine

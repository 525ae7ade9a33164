#pragma once
// A map that forgets its least recently used entries past a number of entries
// and, with a cost (bytes), past a total cost, so caches of rasterised images
// and texts stay bounded in long runs whatever sizes they hold. The newest
// entry is always kept, even alone over the budget.
#include <cstddef>
#include <cstdint>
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

template <class Key, class Value, class Hash = std::hash<Key>, class Cost = UnitCost>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity, std::size_t budget = SIZE_MAX)
      : capacity_(capacity < 1 ? 1 : capacity), budget_(budget) {}

  // The entry, now most recently used, or nullptr.
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->second;
  }

  Value& Put(const Key& key, Value value) {
    if (auto it = index_.find(key); it != index_.end()) {
      cost_ -= Cost()(it->second->second);
      it->second->second = std::move(value);
      cost_ += Cost()(it->second->second);
      order_.splice(order_.begin(), order_, it->second);
    } else {
      order_.emplace_front(key, std::move(value));
      index_.emplace(key, order_.begin());
      cost_ += Cost()(order_.front().second);
    }
    while (order_.size() > capacity_ || (cost_ > budget_ && order_.size() > 1)) {
      cost_ -= Cost()(order_.back().second);
      index_.erase(order_.back().first);
      order_.pop_back();
    }
    return order_.front().second;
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
  std::list<std::pair<Key, Value>> order_;
  std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator, Hash> index_;
};

}  // namespace engine

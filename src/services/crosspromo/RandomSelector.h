#pragma once
// A weighted random pick that is built once and drawn from many times: the
// weights become a cumulative distribution in [0, 1], searched linearly
// for short lists and by halves for long ones. Its generator is its own,
// seeded from the game's one generator unless a seed is given, so a run
// replays from --seed.
#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Brinndleplay::CrossPromo::Util {

// Doubles in [0, 1) and integers from a 64-bit Mersenne Twister, mapped our
// own way so that any standard library draws the same.
class PromoRandom {
 public:
  // -1: seeded from the game's generator.
  explicit PromoRandom(std::int64_t seed = -1);
  double NextDouble();
  std::int32_t Next();

 private:
  std::mt19937_64 gen_;
};

class RandomMath {
 public:
  static constexpr int ListBreakpoint = 26;
  static constexpr int ArrayBreakpoint = 51;

  // In place: each weight becomes the running share of the sum; the last
  // is exactly 1. At least one entry.
  static void BuildCumulativeDistribution(std::span<float> cdl);
  // The first index whose cumulative value is not below value.
  static int SelectIndexLinearSearch(std::span<const float> cdl, float value);
  static int SelectIndexBinarySearch(std::span<const float> cdl, float value);

  static std::vector<float> IdentityList(int length);
  // Every entry a draw in (0, 1): a 0 is drawn again.
  static void RandomWeightsList(std::span<float> list, PromoRandom& r);
  static std::vector<float> RandomWeightsList(PromoRandom& r, int length);
};

template <class T>
class IRandomSelector {
 public:
  virtual ~IRandomSelector() = default;
  virtual T SelectRandomItem() = 0;
  // randomValue in [0, 1].
  virtual T SelectRandomItem(float randomValue) = 0;
};

template <class T>
class IRandomSelectorBuilder {
 public:
  virtual ~IRandomSelectorBuilder() = default;
  virtual IRandomSelector<T>& Build(int seed) = 0;
};

template <class T>
class DynamicRandomSelector : public IRandomSelector<T>, public IRandomSelectorBuilder<T> {
 public:
  explicit DynamicRandomSelector(int seed = -1, int expectedNumberOfItems = 32) : random_(seed) {
    itemsList_.reserve(std::size_t(expectedNumberOfItems));
    weightsList_.reserve(std::size_t(expectedNumberOfItems));
    CDL_.reserve(std::size_t(expectedNumberOfItems));
  }
  DynamicRandomSelector(std::span<const T> items, std::span<const float> weights) : DynamicRandomSelector() {
    for (std::size_t i = 0; i < items.size() && i < weights.size(); ++i) Add(items[i], weights[i]);
    Build(-1);
  }

  // A weight of exactly 0 adds nothing.
  void Add(T item, float weight) {
    if (weight == 0) return;
    itemsList_.push_back(std::move(item));
    weightsList_.push_back(weight);
  }
  void Remove(const T& item) {
    for (std::size_t i = 0; i < itemsList_.size(); ++i)
      if (itemsList_[i] == item) {
        itemsList_.erase(itemsList_.begin() + std::ptrdiff_t(i));
        weightsList_.erase(weightsList_.begin() + std::ptrdiff_t(i));
        return;
      }
  }
  void Clear() {
    itemsList_.clear();
    weightsList_.clear();
    CDL_.clear();
  }

  // Items added later are not drawn until the next build. -1 keeps the
  // generator, -2 seeds a new one from it, any other value seeds one.
  DynamicRandomSelector& Build(int seed = -1) override {
    if (itemsList_.empty()) throw std::runtime_error("Cannot build with no items.");
    CDL_ = weightsList_;
    RandomMath::BuildCumulativeDistribution(CDL_);
    if (seed == -2) random_ = PromoRandom(random_.Next());
    else if (seed != -1) random_ = PromoRandom(seed);
    binary_ = CDL_.size() >= std::size_t(RandomMath::ListBreakpoint);
    return *this;
  }

  T SelectRandomItem() override { return SelectRandomItem(static_cast<float>(random_.NextDouble())); }
  T SelectRandomItem(float randomValue) override { return itemsList_.at(std::size_t(Select(CDL_, randomValue))); }

  // count distinct draws without putting back; the selector is left as it was.
  std::vector<T> SelectRandomItemCount(int count) {
    if (count > Count()) throw std::runtime_error("random list count < select count");
    std::vector<T> items = itemsList_, result;
    std::vector<float> weights = weightsList_, cdl = CDL_;
    while (int(result.size()) < count) {
      const int i = Select(cdl, static_cast<float>(random_.NextDouble()));
      result.push_back(items[std::size_t(i)]);
      items.erase(items.begin() + i);
      weights.erase(weights.begin() + i);
      cdl.erase(cdl.begin() + i);
      if (!weights.empty()) {
        cdl = weights;
        RandomMath::BuildCumulativeDistribution(cdl);
      }
    }
    return result;
  }

  int Count() const { return int(itemsList_.size()); }
  const std::vector<float>& CumulativeDistribution() const { return CDL_; }
  bool SearchesByHalves() const { return binary_; }

 private:
  int Select(std::span<const float> cdl, float value) const {
    const int i = binary_ ? RandomMath::SelectIndexBinarySearch(cdl, value)
                          : RandomMath::SelectIndexLinearSearch(cdl, value);
    // Only a value beyond [0, 1] could run past the end.
    return std::min(i, int(cdl.size()) - 1);
  }

  PromoRandom random_;
  std::vector<T> itemsList_;
  std::vector<float> weightsList_;
  std::vector<float> CDL_;
  bool binary_ = false;
};

}  // namespace Brinndleplay::CrossPromo::Util

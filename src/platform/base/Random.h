#pragma once
// The one seeded generator of the game (--seed). Nothing calls rand() or reads
// the clock for randomness, so a run is repeatable from its seed.
#include <algorithm>
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t GetSeed();

  // [minInclusive, maxExclusive) like the game's draws; max <= min gives min.
  static int Range(int minInclusive, int maxExclusive);
  // The same mapping over a generator of the caller's own (a bot's, a tool's).
  static int Range(std::mt19937_64& gen, int minInclusive, int maxExclusive);
  // [minInclusive, maxInclusive] for floats.
  static float Range(float minInclusive, float maxInclusive);
  // [0, 1)
  static float Value();

  static std::mt19937_64& Generator();

  // Our own shuffle (Fisher-Yates from the back, drawing through Range), for
  // std::shuffle differs between standard libraries: a seed must give the
  // same order anywhere.
  template <class It>
  static void Shuffle(std::mt19937_64& gen, It first, It last) {
    for (auto k = last - first - 1; k > 0; --k) std::iter_swap(first + k, first + Range(gen, 0, int(k) + 1));
  }

 private:
  static std::uint64_t seed_;
};

}  // namespace engine

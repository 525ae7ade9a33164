#include "platform/base/Random.h"

namespace engine {

namespace {
// 24 random bits as a float in [0, 1): exact, and the same everywhere.
constexpr float kUnit = 1.0f / 16777216.0f;
std::uint32_t Bits24() { return static_cast<std::uint32_t>(Random::Generator()() >> 40); }
}  // namespace

std::uint64_t Random::seed_ = 1;

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 gen(1);
  return gen;
}

void Random::Seed(std::uint64_t seed) {
  seed_ = seed;
  Generator().seed(seed);
}

std::uint64_t Random::GetSeed() { return seed_; }

// Our own mapping, not std::uniform_int_distribution: that one differs between
// standard libraries, and a seed must replay the same board anywhere.
// Rejection keeps every value of the range equally likely.
int Random::Range(int minInclusive, int maxExclusive) { return Range(Generator(), minInclusive, maxExclusive); }

int Random::Range(std::mt19937_64& gen, int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t x = gen();
  while (x >= limit) x = gen();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(x % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  const float f = static_cast<float>(Bits24()) / 16777215.0f;  // [0, 1], both ends reachable
  return minInclusive + (maxInclusive - minInclusive) * f;
}

float Random::Value() { return static_cast<float>(Bits24()) * kUnit; }

}  // namespace engine

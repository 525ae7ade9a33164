#include "platform/base/Random.h"

namespace engine {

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

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Generator());
}

float Random::Value() {
  std::uniform_real_distribution<float> d(0.0f, 1.0f);
  float v = d(Generator());
  return v >= 1.0f ? 0.0f : v;
}

}  // namespace engine

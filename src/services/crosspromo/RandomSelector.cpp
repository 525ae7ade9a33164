/*
 * Draws random numbers and turns a list of weights into a table that one such number can search.
 * BuildCumulativeDistribution must run first, since the binary search relies on rising values and
 * both on a last entry of 1.
 */
#include "services/crosspromo/RandomSelector.h"

#include <algorithm>

#include "platform/base/Random.h"

namespace Brinndleplay::CrossPromo::Util {

PromoRandom::PromoRandom(std::int64_t seed)
    : gen_(seed == -1 ? engine::Random::Generator()() : static_cast<std::uint64_t>(seed)) {}

// The shift leaves 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
double PromoRandom::NextDouble() { return double(gen_() >> 11) * 0x1.0p-53; }

// 31 bits remain, so the result is never negative.
std::int32_t PromoRandom::Next() { return static_cast<std::int32_t>(gen_() >> 33); }

// Weights 1 and 3 have the sum 4 and become 0.25 and 1.
void RandomMath::BuildCumulativeDistribution(std::span<float> cdl) {
  double sum = 0;
  for (float w : cdl) sum += w;
  const double share = 1.0 / sum;
  double total = 0;
  for (float& w : cdl) {
    total += w * share;
    w = static_cast<float>(total);
  }
  // Rounding may leave it just below 1, where a draw could miss every entry.
  cdl.back() = 1.0f;
}

int RandomMath::SelectIndexLinearSearch(std::span<const float> cdl, float value) {
  int i = 0;
  while (i < int(cdl.size()) && cdl[std::size_t(i)] < value) ++i;
  return i;
}

// For 0.25, 0.5, 1 and value 0.3, mid 1 lowers hi to 0, then mid 0 raises lo to 1, which is
// returned.
int RandomMath::SelectIndexBinarySearch(std::span<const float> cdl, float value) {
  int lo = 0, hi = int(cdl.size()) - 1;
  while (hi >= lo) {
    const int mid = lo + ((hi - lo) >> 1);
    const float v = cdl[std::size_t(mid)];
    if (v == value) return mid;
    if (v < value) lo = mid + 1;
    else hi = mid - 1;
  }
  return lo;
}

std::vector<float> RandomMath::IdentityList(int length) {
  std::vector<float> list(std::size_t(std::max(length, 0)));
  for (std::size_t i = 0; i < list.size(); ++i) list[i] = float(i);
  return list;
}

void RandomMath::RandomWeightsList(std::span<float> list, PromoRandom& r) {
  for (float& w : list)
    do w = static_cast<float>(r.NextDouble());
    while (w == 0);
}

std::vector<float> RandomMath::RandomWeightsList(PromoRandom& r, int length) {
  std::vector<float> list(std::size_t(std::max(length, 0)));
  RandomWeightsList(list, r);
  return list;
}

}  // namespace Brinndleplay::CrossPromo::Util

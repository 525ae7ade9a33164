/*
 * Works out the numbers and records behind the chapter gates, keeping no state between calls.
 * Three functions walk or change the caller's record tree and accept a null one; the others are
 * plain arithmetic on gate numbers, slot flags and ticks of 100 ns.
 */
#include "worldmap/gates/WX_GateRules.h"

#include <cstdio>

#include "app/progress/GuestProgress.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"

namespace WX_GateRules {

std::map<int, int> NeedStars(const WOBBLIX* tree) {
  std::map<int, int> out;
  if (!tree || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs) return out;
  for (const WX_TBOX& box : *tree->TBOXINFO->TBOXs) {
    if (!box.STARKEYINFO || !box.STARKEYINFO->STARKEYs) continue;
    for (const WX_STARKEY& key : *box.STARKEYINFO->STARKEYs) {
      const auto kid = ParseStrict(key.kid);
      const auto need = ParseStrict(key.star_requirement);
      // A row counts only if both texts parse; try_emplace ignores later rows with the same kid.
      if (kid && need) out.try_emplace(*kid, *need);
    }
  }
  return out;
}

WX_TBOX* CurrentGate(WOBBLIX* tree) {
  if (!tree || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs) return nullptr;
  // A record with no opened value counts as closed. The result points into the tree, so it lives
  // no longer than the record.
  for (WX_TBOX& box : *tree->TBOXINFO->TBOXs)
    if (box.opened.value_or("false") != "true") return &box;
  return nullptr;
}

int KeyPrice(int gate, bool slot1, bool slot2, bool slot3) {
  const int each = gate <= 10 ? 1 : gate <= 25 ? 2 : 3;
  int keys = 3;
  // The last filled slot decides: slots 1 and 2 filled at gate 12 leave one key at 2 jewels.
  if (slot1) keys = 2;
  if (slot2) keys = 1;
  if (slot3) keys = 0;
  return keys * each;
}

std::int64_t UnlockWaitTicks(int a) {
  constexpr std::int64_t hour = 36'000'000'000;
  const int hours = a <= 69 ? 3 : a <= 109 ? 6 : a <= 159 ? 9 : a <= 209 ? 12 : 18;
  return hours * hour;
}

std::string ConvertHMS(std::int64_t tick) {
  if (tick < 0) tick = 0;
  const std::int64_t h = tick / 36'000'000'000;
  // For 37,230,000,000 ticks h is 1, s is 123, and the text becomes 01:02:03.
  const std::int64_t s = tick / 10'000'000 - 3600 * h;
  const std::int64_t m = s / 60;
  const std::int64_t sec = s - 60 * m;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%s%lld:%02lld:%02lld", tick < 360'000'000'000 ? "0" : "", static_cast<long long>(h),
                static_cast<long long>(m), static_cast<long long>(sec));
  return buf;
}

int NextFreeSlot(bool slot1, bool slot2, bool slot3) {
  if (!slot1 && !slot2 && !slot3) return 1;
  if (slot1 && !slot2 && !slot3) return 2;
  if (slot1 && slot2 && !slot3) return 3;
  return 0;
}

void CorrecTBox(WOBBLIX* tree, int level) {
  if (tree) GuestProgress::OpenPassedGates(*tree, level);
}

}  // namespace WX_GateRules

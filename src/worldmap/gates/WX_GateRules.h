#pragma once
// The chapter gates' rules as plain functions: the star requirement of each
// key box, the current gate, the key prices, the free-unlock waiting time,
// the countdown text and the gates a relaunch must open again.
#include <cstdint>
#include <map>
#include <string>

struct WOBBLIX;
struct WX_TBOX;

namespace WX_GateRules {

// kid → stars needed, over all gates; the first entry of a kid wins.
std::map<int, int> NeedStars(const WOBBLIX* tree);
// The first gate record whose opened is not "true" (null when all are open).
WX_TBOX* CurrentGate(WOBBLIX* tree);
// Jewels for the keys still missing at gate L (= level_zone - 1).
int KeyPrice(int gate, bool slot1, bool slot2, bool slot3);
// The free-unlock wait for a < level - 1 > that ends a chapter, in ticks.
std::int64_t UnlockWaitTicks(int a);
// "HH:MM:SS" of a tick count (hours at least two digits).
std::string ConvertHMS(std::int64_t tick);
// The lowest empty slot when the filled ones are a prefix (1, 2 or 3), or 0
// when all are filled or the filled ones are not a prefix.
int NextFreeSlot(bool slot1, bool slot2, bool slot3);
// Marks open every closed gate below the frontier level; stops at the first
// closed gate at or above it.
void CorrecTBox(WOBBLIX* tree, int level);

}  // namespace WX_GateRules

#pragma once
// What a guest's play changes in the game-data tree: the chapter reached
// (level_zone), the gates opened and their keys, the item counts, the
// messages, the daily spin and a social player's own best scores. The tree itself is rebuilt from "GameInfo"
// at every launch, so new content shows; these changes are kept in a
// preference record of their own and laid over it after the guest patches.
#include <optional>
#include <string>

struct WOBBLIX;

class GuestProgress {
 public:
  static constexpr const char* Key = "GuestTreeChanges";
  // A social player's changes, kept apart from the guest's and per player.
  static constexpr const char* SocialKeyPrefix = "SocialTreeChanges_";
  // The key of the current play mode; empty in the mode None.
  static std::string CurrentKey();

  // The changes of a tree as a small game-data document.
  static std::string Capture(const WOBBLIX& tree);
  // Lays a captured record over a freshly built tree; records of gates and
  // items the tree no longer has are dropped. False (with a log line) for a
  // record that cannot be read; the tree is then left as it was.
  static bool Apply(WOBBLIX& tree, const std::string& record);

  // Two captured records as one, for a save over another copy's: a gate open
  // in either stays open, each gate keeps the most keys either gave it, and
  // the chapter reached is the higher. Absent when either cannot be read.
  static std::optional<std::string> Merge(const std::string& mine, const std::string& stored);
  // What the player's level says of the gates, whatever the record lost:
  // every gate before `level` is open and the chapter reached is at least
  // the level's own.
  static void Reconcile(WOBBLIX& tree, int level);
  // Marks open every closed gate below `level`; stops at the first closed
  // gate at or above it (or, with `needRequirement`, without a level).
  static void OpenPassedGates(WOBBLIX& tree, int level, bool needRequirement = false);

  // The current tree's changes into the preferences (flushed by the caller),
  // under the current mode's key, when there is a tree.
  static void Store();
  // The current mode's stored changes over the tree, when there are any.
  static void Restore(WOBBLIX& tree);
  // The chapter reached in the current mode's stored changes; 0 when they
  // are absent or cannot be read.
  static int StoredLevelZone();
};

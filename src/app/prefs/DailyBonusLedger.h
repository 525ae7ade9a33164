#pragma once
// What the daily-bonus calendar has handed out, per player: the month's
// calendar (by its label), the last day taken and the date it was taken,
// the next message number, and the rewards whose notes wait in the message
// center to be confirmed. The calendar writes it; the local server reads
// from it which day is due.
#include <map>
#include <string>

struct DailyBonusReward {
  std::string type;   // "coin", "jewel" or "item"
  std::string index;  // an item's id
  int amount = 0;
  bool operator==(const DailyBonusReward&) const = default;
};

class DailyBonusLedger {
 public:
  static constexpr const char* KeyPrefix = "DailyBonusLedger";

  std::string month;
  int days = 0;
  std::string last;
  int nextId = 0;
  std::map<std::string, DailyBonusReward> pending;  // by message type

  // The current player's (or that under `key`); empty when there is none (an
  // unreadable one is logged and kept aside, not overwritten).
  static DailyBonusLedger Load(const std::string& key = CurrentKey());
  // Into the preferences; the caller flushes.
  void Store(const std::string& key = CurrentKey()) const;
  // "YYYY-MM-DD" of the game clock.
  static std::string Today();
  // The key of the current play mode; empty in the mode None.
  static std::string CurrentKey();
  // The key of a player logged in with the social network.
  static std::string SocialKey(const std::string& player) { return std::string(KeyPrefix) + "_" + player; }
};

#pragma once
// The rewards the local social mode's server hands out: the daily card, which
// draws the lucky draw's five cards and the prize wheel's prize from the game
// data's card and reward records by their weights with the seeded generator,
// and the day's state laid over the game data: the wheel's free spin once a
// game day and the attendance calendar, whose due day follows what the
// calendar has handed out (DailyBonusLedger). Days are whole dates of the
// game clock.
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/records/RecordSchema.h"
#include "platform/net/HttpClient.h"

struct WOBBLIX;
class ProtocolGame;

class LocalRewards {
 public:
  static constexpr const char* StateKeyPrefix = "SocialRewards_";
  // The wheel's object: its daily card is a spin, any other requester's a
  // lucky draw.
  static constexpr const char* WheelRequester = "Popup_MagicSpin";

  // A record's weight: absent is 1; anything but a number of 0 or more is 0.
  static int Weight(const RecordText& weight);
  // An index drawn by the weights; -1 when none is above 0.
  static int Draw(const std::vector<int>& weights, std::mt19937_64& gen);

  // The answer to a daily card of `requester` for `player`; nullopt refuses
  // it (the free draw of the day used, too few jewels, nothing to draw).
  static std::optional<std::string> DailyCard(ProtocolGame& game, const engine::HttpFields& form,
                                              const std::string& requester, const std::string& player);

  // "JANUARY 2026": the calendar's label for the game clock's month.
  static std::string MonthLabel();
  // The day's state over a tree: the free spin, the daily cards' day, the
  // month and the calendar's days.
  static void LayOver(WOBBLIX& tree, const std::string& player);
  // The date the calendar's due day was laid over for: the day the
  // calendar records as paid, however late after it the calendar opens.
  // Empty before the first lay-over.
  static const std::string& CalendarDate();
  // A new game day while the game runs brings the free spin back.
  static void Update(WOBBLIX& tree, const std::string& player);
  static void Reset();
};

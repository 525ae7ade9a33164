#pragma once
// Daily card, prize wheel, daily-bonus calendar and special-offer records.
#include "app/records/RecordSchema.h"

// One daily card (element "DAILYCARD"). `weight` (ours) is how often the
// local server draws the card's coins for a lucky-draw card; absent is 1.
struct WX_DAILYCARD {
  RecordText day;
  RecordText coin;
  RecordText weight;

  bool operator==(const WX_DAILYCARD&) const = default;
  static const RecordSchema<WX_DAILYCARD>& Schema();
};

// One prize-wheel reward (element "DAILYBONUSREWARD"); `weight` as the
// daily card's, for the wheel's draw.
struct WX_DAILYBONUSREWARD {
  RecordText rid;
  RecordText r_type;
  RecordText r_index;
  RecordText r_amount;
  RecordText weight;

  bool operator==(const WX_DAILYBONUSREWARD&) const = default;
  static const RecordSchema<WX_DAILYBONUSREWARD>& Schema();
};

// The daily cards and the wheel's current rewards.
struct WX_DAILYCARDINFO {
  RecordList<WX_DAILYCARD> DAILYCARDs;
  RecordList<WX_DAILYBONUSREWARD> DAILYBONUSREWARDs;

  bool operator==(const WX_DAILYCARDINFO&) const = default;
  static const RecordSchema<WX_DAILYCARDINFO>& Schema();
};

// A wheel spin's result and the next wheel (element "DAILYBONUSINFO").
struct WX_DAILYBONUSINFO {
  RecordText reward_index;
  RecordList<WX_DAILYBONUSREWARD> DAILYBONUSREWARDs;

  bool operator==(const WX_DAILYBONUSINFO&) const = default;
  static const RecordSchema<WX_DAILYBONUSINFO>& Schema();
};

// One reward of a calendar day (element "reward").
struct WX_REWARD {
  RecordText reward_type;
  RecordText reward_index;
  RecordText reward_amount;

  bool operator==(const WX_REWARD&) const = default;
  static const RecordSchema<WX_REWARD>& Schema();
};

// One calendar day (element "history").
struct WX_HISTORY {
  RecordText day;
  RecordText opened;
  RecordText get;
  RecordList<WX_REWARD> WX_REWARDs;

  bool operator==(const WX_HISTORY&) const = default;
  static const RecordSchema<WX_HISTORY>& Schema();
};

// The daily-bonus calendar (items "history").
struct WX_EVENTDAILYBONUS {
  RecordList<WX_HISTORY> WX_HISTORYs;

  bool operator==(const WX_EVENTDAILYBONUS&) const = default;
  static const RecordSchema<WX_EVENTDAILYBONUS>& Schema();
};

// The time-limited offer (element "SPECIAL_OFFER").
struct WX_SPECIAL_OFFER {
  RecordText start_date;
  RecordText end_date;
  RecordText left_time;

  bool operator==(const WX_SPECIAL_OFFER&) const = default;
  static const RecordSchema<WX_SPECIAL_OFFER>& Schema();
};

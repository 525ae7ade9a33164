/*
 * Describes how the daily-card, prize-wheel, calendar and offer records map to their document
 * names. Each Schema() pairs a name with a member pointer, as a text field or as a list of nested
 * records, and builds its table once, on the first call. Later calls return a reference to that
 * same constant object.
 */
#include "app/records/BonusRecords.h"

const RecordSchema<WX_DAILYCARD>& WX_DAILYCARD::Schema() {
  using R = WX_DAILYCARD;
  // `auto` makes s an object of its own, so the returned reference does not depend on the
  // temporary that starts the chain.
  static const auto s = RecordSchema<R>("WX_DAILYCARD")
      .Text("day", &R::day)
      .Text("coin", &R::coin)
      .Text("weight", &R::weight);
  return s;
}

const RecordSchema<WX_DAILYBONUSREWARD>& WX_DAILYBONUSREWARD::Schema() {
  using R = WX_DAILYBONUSREWARD;
  static const auto s = RecordSchema<R>("WX_DAILYBONUSREWARD")
      .Text("rid", &R::rid)
      .Text("r_type", &R::r_type)
      .Text("r_index", &R::r_index)
      .Text("r_amount", &R::r_amount)
      .Text("weight", &R::weight);
  return s;
}

const RecordSchema<WX_DAILYCARDINFO>& WX_DAILYCARDINFO::Schema() {
  using R = WX_DAILYCARDINFO;
  static const auto s = RecordSchema<R>("WX_DAILYCARDINFO")
      .List("DAILYCARD", &R::DAILYCARDs)
      .List("DAILYBONUSREWARD", &R::DAILYBONUSREWARDs);
  return s;
}

// Lists the same reward type under the same item name as WX_DAILYCARDINFO, so both wheels compare
// and copy directly.
const RecordSchema<WX_DAILYBONUSINFO>& WX_DAILYBONUSINFO::Schema() {
  using R = WX_DAILYBONUSINFO;
  static const auto s = RecordSchema<R>("WX_DAILYBONUSINFO")
      .Text("reward_index", &R::reward_index)
      .List("DAILYBONUSREWARD", &R::DAILYBONUSREWARDs);
  return s;
}

const RecordSchema<WX_REWARD>& WX_REWARD::Schema() {
  using R = WX_REWARD;
  static const auto s = RecordSchema<R>("WX_REWARD")
      .Text("reward_type", &R::reward_type)
      .Text("reward_index", &R::reward_index)
      .Text("reward_amount", &R::reward_amount);
  return s;
}

const RecordSchema<WX_HISTORY>& WX_HISTORY::Schema() {
  using R = WX_HISTORY;
  // The item name is the lower-case "reward", not the member's name; the string is what ties the
  // list to the document.
  static const auto s = RecordSchema<R>("WX_HISTORY")
      .Text("day", &R::day)
      .Text("opened", &R::opened)
      .Text("get", &R::get)
      .List("reward", &R::WX_REWARDs);
  return s;
}

const RecordSchema<WX_EVENTDAILYBONUS>& WX_EVENTDAILYBONUS::Schema() {
  using R = WX_EVENTDAILYBONUS;
  static const auto s = RecordSchema<R>("WX_EVENTDAILYBONUS")
      .List("history", &R::WX_HISTORYs);
  return s;
}

const RecordSchema<WX_SPECIAL_OFFER>& WX_SPECIAL_OFFER::Schema() {
  using R = WX_SPECIAL_OFFER;
  static const auto s = RecordSchema<R>("WX_SPECIAL_OFFER")
      .Text("start_date", &R::start_date)
      .Text("end_date", &R::end_date)
      .Text("left_time", &R::left_time);
  return s;
}

/*
 * Builds the field tables for the answers to exchanges, gifts, gate openings, booster actions,
 * purchases and the version check. Plain answers chain their fields in one expression. Those that
 * share a base struct start from a named schema, let a helper add the common fields, then append
 * their own. Either way the finished table is a static built on the first call.
 */
#include "app/records/ExchangeAnswerRecords.h"

const RecordSchema<QUENLOR_Exchange_Jewel>& QUENLOR_Exchange_Jewel::Schema() {
  using R = QUENLOR_Exchange_Jewel;
  // The lambda runs once, for the static's initialisation. It is needed because the helper fills
  // an existing schema object and so cannot be part of a chained expression.
  static const auto s = [] {
    RecordSchema<R> r("QUENLOR_Exchange_Jewel");
    AddPlayerFields(r);
    r
        .Child("ITEMINFO", &R::ITEMINFO);
    return r;
  }();
  return s;
}

const RecordSchema<QUENLOR_Accept_Gift>& QUENLOR_Accept_Gift::Schema() {
  using R = QUENLOR_Accept_Gift;
  static const auto s = [] {
    RecordSchema<R> r("QUENLOR_Accept_Gift");
    AddPlayerFields(r);
    r
        .Text("add_life", &R::add_life)
        .Text("add_coin", &R::add_coin);
    return r;
  }();
  return s;
}

const RecordSchema<QUENLOR_Open_Tbox>& QUENLOR_Open_Tbox::Schema() {
  using R = QUENLOR_Open_Tbox;
  static const auto s = RecordSchema<R>("QUENLOR_Open_Tbox")
      .Text("jewel", &R::jewel)
      .Text("level_zone", &R::level_zone)
      .Text("coin", &R::coin)
      .Text("game_level", &R::game_level);
  return s;
}

const RecordSchema<QUENLOR_Daily_Card>& QUENLOR_Daily_Card::Schema() {
  using R = QUENLOR_Daily_Card;
  static const auto s = [] {
    RecordSchema<R> r("QUENLOR_Daily_Card");
    // Handing over the member pointer puts "dailyspin" after "card_reward" and before "card_1";
    // adding it after the call would place it behind "target_card".
    AddBoosterActionFields(r, &R::dailyspin);
    r.Child("DAILYBONUSINFO", &R::DAILYBONUSINFO);
    return r;
  }();
  return s;
}

const RecordSchema<QUENLOR_Action_Booster_Accept>& QUENLOR_Action_Booster_Accept::Schema() {
  using R = QUENLOR_Action_Booster_Accept;
  static const auto s = [] {
    RecordSchema<R> r("QUENLOR_Action_Booster_Accept");
    // Without a second argument the helper leaves "dailyspin" out, as this record has no such
    // member.
    AddBoosterActionFields(r);
    return r;
  }();
  return s;
}

const RecordSchema<QUENLOR_Action_Booster_Send>& QUENLOR_Action_Booster_Send::Schema() {
  using R = QUENLOR_Action_Booster_Send;
  static const auto s = [] {
    RecordSchema<R> r("QUENLOR_Action_Booster_Send");
    AddBoosterActionFields(r);
    return r;
  }();
  return s;
}

const RecordSchema<QUENLOR_Buy_Jewel>& QUENLOR_Buy_Jewel::Schema() {
  using R = QUENLOR_Buy_Jewel;
  static const auto s = RecordSchema<R>("QUENLOR_Buy_Jewel")
      .Text("jewel", &R::jewel);
  return s;
}

const RecordSchema<QUENLOR_Buy_Jewel_NF>& QUENLOR_Buy_Jewel_NF::Schema() {
  using R = QUENLOR_Buy_Jewel_NF;
  static const auto s = RecordSchema<R>("QUENLOR_Buy_Jewel_NF")
      .Text("jewel", &R::jewel);
  return s;
}

const RecordSchema<QUENLOR_Collect_Friend_Bonus>& QUENLOR_Collect_Friend_Bonus::Schema() {
  using R = QUENLOR_Collect_Friend_Bonus;
  static const auto s = RecordSchema<R>("QUENLOR_Collect_Friend_Bonus")
      .Text("collect_reward", &R::collect_reward);
  return s;
}

const RecordSchema<QUENLOR_Version>& QUENLOR_Version::Schema() {
  using R = QUENLOR_Version;
  static const auto s = RecordSchema<R>("QUENLOR_Version")
      .Text("version_check", &R::version_check)
      .Text("force_update", &R::force_update);
  return s;
}

const RecordSchema<BuySummerPackRes>& BuySummerPackRes::Schema() {
  using R = BuySummerPackRes;
  // No shared player fields are added here: the answer carries its own result and coin beside the
  // items.
  static const auto s = RecordSchema<R>("BuySummerPackRes")
      .Text("result", &R::result)
      .Text("coin", &R::coin)
      .Child("ITEMINFO", &R::ITEMINFO);
  return s;
}

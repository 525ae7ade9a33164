/*
 * Defines the tables through which ParseAnswer fills each answer class from the attributes and
 * children of the root element. Answers that share fields call the shared helpers to append those
 * entries and then add their own, so a table's order is the order of these calls. Answers without
 * shared fields chain their entries directly or have an empty table.
 */
#include "app/records/PlayAnswerRecords.h"

const RecordSchema<WOBBLIX_GameStart>& WOBBLIX_GameStart::Schema() {
  using R = WOBBLIX_GameStart;
  static const auto s = [] {
    // The helpers take a non-const reference, so the table is filled as a named local inside the
    // lambda and becomes const only once stored.
    RecordSchema<R> r("WOBBLIX_GameStart");
    r
        .Text("result", &R::result)
        .Text("session_key", &R::session_key)
        .Text("coin", &R::coin);
    AddStageFields(r);
    return r;
  }();
  return s;
}

const RecordSchema<WOBBLIX_GameEnd>& WOBBLIX_GameEnd::Schema() {
  using R = WOBBLIX_GameEnd;
  static const auto s = [] {
    RecordSchema<R> r("WOBBLIX_GameEnd");
    // This adds 23 entries, 21 profile fields and then two more, so reward_coin sits at index 23
    // and result at 24.
    AddPlayerFields(r);
    r
        .Text("reward_coin", &R::reward_coin)
        .Text("result", &R::result);
    return r;
  }();
  return s;
}

const RecordSchema<WOBBLIX_UseItem>& WOBBLIX_UseItem::Schema() {
  using R = WOBBLIX_UseItem;
  static const auto s = [] {
    RecordSchema<R> r("WOBBLIX_UseItem");
    AddPlayerFields(r);
    AddExtendedPlayerFields(r);
    r
        .Child("ITEMINFO", &R::ITEMINFO);
    return r;
  }();
  return s;
}

const RecordSchema<WOBBLIX_Ticket>& WOBBLIX_Ticket::Schema() {
  using R = WOBBLIX_Ticket;
  static const auto s = RecordSchema<R>("WOBBLIX_Ticket")
      .Text("ticket", &R::ticket);
  return s;
}

const RecordSchema<WOBBLIX_CheckFreeKey>& WOBBLIX_CheckFreeKey::Schema() {
  using R = WOBBLIX_CheckFreeKey;
  static const auto s = [] {
    RecordSchema<R> r("WOBBLIX_CheckFreeKey");
    AddPlayerFields(r);
    AddExtendedPlayerFields(r);
    r
        .Child("TBOXINFO", &R::TBOXINFO);
    return r;
  }();
  return s;
}

const RecordSchema<WOBBLIX_NewYearReward>& WOBBLIX_NewYearReward::Schema() {
  using R = WOBBLIX_NewYearReward;
  static const auto s = RecordSchema<R>("WOBBLIX_NewYearReward")
      .Text("ticket", &R::ticket);
  return s;
}

const RecordSchema<WOBBLIX_Activation>& WOBBLIX_Activation::Schema() {
  using R = WOBBLIX_Activation;
  // With no entries and an empty class, Read returns at once; ParseAnswer still checks the root
  // name.
  static const RecordSchema<R> s("WOBBLIX_Activation");
  return s;
}

const RecordSchema<WOBBLIX_ErrorReport>& WOBBLIX_ErrorReport::Schema() {
  using R = WOBBLIX_ErrorReport;
  static const RecordSchema<R> s("WOBBLIX_ErrorReport");
  return s;
}

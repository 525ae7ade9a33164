/*
 * Builds the read and write tables for the gate records, one per class, when its Schema() is first
 * called, and hands out that same table afterwards. Reading starts at a gate list and goes down
 * through each gate to its keys and senders, because each Child and List entry calls the schema of
 * its element type only while a node is being read or written. Writing follows the same tables, so
 * their order sets the order of the output.
 */
#include "app/records/KeyBoxRecords.h"

const RecordSchema<WX_STARKEY>& WX_STARKEY::Schema() {
  using R = WX_STARKEY;
  // The chained calls return a reference to a temporary; plain auto copies the finished table out
  // of it, where a reference would dangle.
  static const auto s = RecordSchema<R>("WX_STARKEY")
      .Text("kid", &R::kid)
      .Text("tid", &R::tid)
      .Text("star_requirement", &R::star_requirement)
      .Text("level_zone", &R::level_zone)
      .Text("type", &R::type)
      .Text("amount", &R::amount)
      .Text("map_x", &R::map_x)
      .Text("map_y", &R::map_y);
  return s;
}

const RecordSchema<WX_STARKEYINFO>& WX_STARKEYINFO::Schema() {
  using R = WX_STARKEYINFO;
  // The list is created at the first STARKEY, so an element with none leaves STARKEYs absent, not
  // empty.
  static const auto s = RecordSchema<R>("WX_STARKEYINFO")
      .List("STARKEY", &R::STARKEYs);
  return s;
}

const RecordSchema<WX_SENDER>& WX_SENDER::Schema() {
  using R = WX_SENDER;
  static const auto s = RecordSchema<R>("WX_SENDER")
      .Text("uid", &R::uid);
  return s;
}

const RecordSchema<WX_KEYSENDER>& WX_KEYSENDER::Schema() {
  using R = WX_KEYSENDER;
  static const auto s = RecordSchema<R>("WX_KEYSENDER")
      .List("SENDER", &R::SENDERs);
  return s;
}

const RecordSchema<WX_TBOX>& WX_TBOX::Schema() {
  using R = WX_TBOX;
  // Child keeps the first of repeated elements: a second KEYSENDER in one TBOX is ignored, while
  // two SENDERs inside the first give two entries.
  static const auto s = RecordSchema<R>("WX_TBOX")
      .Child("STARKEYINFO", &R::STARKEYINFO)
      .Child("KEYSENDER", &R::KEYSENDERs)
      .Text("tid", &R::tid)
      .Text("box_type", &R::box_type)
      .Text("star_requirement", &R::star_requirement)
      .Text("level_requirement", &R::level_requirement)
      .Text("key_requirement", &R::key_requirement)
      .Text("key_price", &R::key_price)
      .Text("level_zone", &R::level_zone)
      .Text("map_x", &R::map_x)
      .Text("map_y", &R::map_y)
      .Text("reward_coins", &R::reward_coins)
      .Text("reward_heart", &R::reward_heart)
      .Text("reward1_type", &R::reward1_type)
      .Text("reward1_param", &R::reward1_param)
      .Text("reward2_type", &R::reward2_type)
      .Text("reward2_param", &R::reward2_param)
      .Text("opened", &R::opened)
      .Text("key_waiting_time", &R::key_waiting_time)
      .Text("free_key_waiting_time", &R::free_key_waiting_time);
  return s;
}

const RecordSchema<WX_TBOXINFO>& WX_TBOXINFO::Schema() {
  using R = WX_TBOXINFO;
  static const auto s = RecordSchema<R>("WX_TBOXINFO")
      .List("TBOX", &R::TBOXs);
  return s;
}

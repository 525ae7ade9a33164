/*
 * Supplies schemas for the sub-trees that are carried along with the game data. They come in three
 * shapes: item records made of text fields, list records that name the element of their items, and
 * records with no fields. In each, the static is initialised on the first call, which C++
 * guarantees happens once even with several threads, and callers get a reference to it rather than
 * a copy. The string given to the constructor is the struct's own name, while element names such
 * as "ZONE" appear where a parent registers them.
 */
#include "app/records/UnusedRecords.h"

const RecordSchema<WX_ZONE>& WX_ZONE::Schema() {
  using R = WX_ZONE;
  // Three numbered objects have the same trio of fields, pre, post and script; the numbers are
  // part of the attribute names, so a fourth object would need three new members and three new
  // lines.
  static const auto s = RecordSchema<R>("WX_ZONE")
      .Text("zid", &R::zid)
      .Text("name", &R::name)
      .Text("world_map", &R::world_map)
      .Text("ingame", &R::ingame)
      .Text("landmark_img_en", &R::landmark_img_en)
      .Text("landmark_img_dis", &R::landmark_img_dis)
      .Text("map_position", &R::map_position)
      .Text("epilogue_message", &R::epilogue_message)
      .Text("epilogue_image", &R::epilogue_image)
      .Text("obj_1_pre", &R::obj_1_pre)
      .Text("obj_1_post", &R::obj_1_post)
      .Text("obj_1_script", &R::obj_1_script)
      .Text("obj_2_pre", &R::obj_2_pre)
      .Text("obj_2_post", &R::obj_2_post)
      .Text("obj_2_script", &R::obj_2_script)
      .Text("obj_3_pre", &R::obj_3_pre)
      .Text("obj_3_post", &R::obj_3_post)
      .Text("obj_3_script", &R::obj_3_script)
      .Text("molehole_type", &R::molehole_type);
  return s;
}

const RecordSchema<WX_ZONEINFO>& WX_ZONEINFO::Schema() {
  using R = WX_ZONEINFO;
  // The items are registered under "ZONE", not under the item struct's name WX_ZONE.
  static const auto s = RecordSchema<R>("WX_ZONEINFO")
      .List("ZONE", &R::ZONEs);
  return s;
}

const RecordSchema<WX_TUTORIAL>& WX_TUTORIAL::Schema() {
  using R = WX_TUTORIAL;
  // Values such as icon_x and need_coin are registered as text like the rest; turning them into
  // numbers is left to whoever reads them.
  static const auto s = RecordSchema<R>("WX_TUTORIAL")
      .Text("tid", &R::tid)
      .Text("location", &R::location)
      .Text("gid", &R::gid)
      .Text("t_order", &R::t_order)
      .Text("text", &R::text)
      .Text("use_button", &R::use_button)
      .Text("icon_id", &R::icon_id)
      .Text("icon_x", &R::icon_x)
      .Text("icon_y", &R::icon_y)
      .Text("need_coin", &R::need_coin)
      .Text("need_item_id", &R::need_item_id)
      .Text("need_item_count", &R::need_item_count);
  return s;
}

const RecordSchema<WX_TUTORIALINFO>& WX_TUTORIALINFO::Schema() {
  using R = WX_TUTORIALINFO;
  static const auto s = RecordSchema<R>("WX_TUTORIALINFO")
      .List("TUTORIAL", &R::TUTORIALs);
  return s;
}

const RecordSchema<WX_GAMETEXT>& WX_GAMETEXT::Schema() {
  using R = WX_GAMETEXT;
  // "id" and "textID" are two separate attributes, and the mixed case of the second is part of its
  // name.
  static const auto s = RecordSchema<R>("WX_GAMETEXT")
      .Text("id", &R::id)
      .Text("textID", &R::textID)
      .Text("game_text", &R::game_text);
  return s;
}

const RecordSchema<WX_GAMETEXTINFO>& WX_GAMETEXTINFO::Schema() {
  using R = WX_GAMETEXTINFO;
  static const auto s = RecordSchema<R>("WX_GAMETEXTINFO")
      .List("GAMETEXT", &R::GAMETEXTs);
  return s;
}

const RecordSchema<WX_LIST>& WX_LIST::Schema() {
  using R = WX_LIST;
  static const auto s = RecordSchema<R>("WX_LIST")
      .Text("appname", &R::appname)
      .Text("appid", &R::appid);
  return s;
}

const RecordSchema<WX_APPLIST>& WX_APPLIST::Schema() {
  using R = WX_APPLIST;
  // The member is WX_LISTs but the element is "LIST": the string is the name in the data, and the
  // member can be renamed without touching it.
  static const auto s = RecordSchema<R>("WX_APPLIST")
      .List("LIST", &R::WX_LISTs);
  return s;
}

const RecordSchema<WX_CROSS_PROMOTION>& WX_CROSS_PROMOTION::Schema() {
  using R = WX_CROSS_PROMOTION;
  static const auto s = RecordSchema<R>("WX_CROSS_PROMOTION")
      .Text("cid", &R::cid)
      .Text("type", &R::type)
      .Text("exposure_count", &R::exposure_count)
      .Text("priority", &R::priority)
      .Text("app_to", &R::app_to)
      .Text("img_src", &R::img_src)
      .Text("icon_img_src", &R::icon_img_src)
      .Text("frequency", &R::frequency)
      .Text("store_url", &R::store_url)
      .Text("use_yn", &R::use_yn);
  return s;
}

const RecordSchema<WX_CROSS_PROMOTION_INFO>& WX_CROSS_PROMOTION_INFO::Schema() {
  using R = WX_CROSS_PROMOTION_INFO;
  // The element name has no underscore, unlike the struct WX_CROSS_PROMOTION, so one can't be
  // derived from the other.
  static const auto s = RecordSchema<R>("WX_CROSS_PROMOTION_INFO")
      .List("CROSSPROMOTION", &R::PROMOTIONS);
  return s;
}

const RecordSchema<WX_PATHS>& WX_PATHS::Schema() {
  using R = WX_PATHS;
  // With no fields to chain, the schema is constructed directly. A record without members compares
  // equal to any other of its type, so the only thing an optional WX_PATHS can tell is whether it
  // is present. The same goes for the four records that follow.
  static const RecordSchema<R> s("WX_PATHS");
  return s;
}

const RecordSchema<WX_BACKUPPATHS>& WX_BACKUPPATHS::Schema() {
  using R = WX_BACKUPPATHS;
  static const RecordSchema<R> s("WX_BACKUPPATHS");
  return s;
}

const RecordSchema<WX_BALLINFO>& WX_BALLINFO::Schema() {
  using R = WX_BALLINFO;
  static const RecordSchema<R> s("WX_BALLINFO");
  return s;
}

const RecordSchema<WX_BGMINFO>& WX_BGMINFO::Schema() {
  using R = WX_BGMINFO;
  static const RecordSchema<R> s("WX_BGMINFO");
  return s;
}

const RecordSchema<WX_BONUSINFO>& WX_BONUSINFO::Schema() {
  using R = WX_BONUSINFO;
  static const RecordSchema<R> s("WX_BONUSINFO");
  return s;
}

const RecordSchema<WX_MBOXINFO>& WX_MBOXINFO::Schema() {
  using R = WX_MBOXINFO;
  // Here leftTime is in mixed case while its neighbours use underscores; the strings repeat the
  // member names exactly.
  static const auto s = RecordSchema<R>("WX_MBOXINFO")
      .Text("expired", &R::expired)
      .Text("next_free_mbox", &R::next_free_mbox)
      .Text("expire_time", &R::expire_time)
      .Text("bid", &R::bid)
      .Text("uid", &R::uid)
      .Text("wdate", &R::wdate)
      .Text("opened", &R::opened)
      .Text("leftTime", &R::leftTime);
  return s;
}

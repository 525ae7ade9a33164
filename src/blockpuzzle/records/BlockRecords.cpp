/*
 * Binds the names used in the block data document to the members of the record types, one Schema
 * per type. The types nest: ZESTREL at the top holds the INFO records as children, and these
 * mostly hold a list of one entry type, so GAMEINFO leads to GAME, then RANKINFO, then RANK. Text
 * binds a plain field, List a repeated entry and Child a single nested record. Each schema is
 * built on the first call and shared from then on, so a field that is not bound here has no place
 * in the tree's reading or writing.
 */
#include "blockpuzzle/records/BlockRecords.h"

namespace blockpuzzle {

// The pattern the other schemas follow: R is short for the record itself, and each line pairs a
// document name with the member that holds it.
const RecordSchema<RANK>& RANK::Schema() {
  using R = RANK;
  // Plain auto makes s an object of its own. A reference here could be left pointing at the
  // temporary the chain starts from, which is gone after this statement.
  static const auto s = RecordSchema<R>("RANK")
      .Text("star_point", &R::star_point)
      .Text("uid", &R::uid)
      .Text("rank", &R::rank)
      .Text("gid", &R::gid)
      .Text("best_score", &R::best_score);
  // The static lives until the program ends, so callers may hold on to the reference. Its first
  // building is guarded by the language, even when two threads call at once.
  return s;
}

// The list is bound under the entry's own name, RANK, while the member adds an s. The other list
// records keep to the same rule.
const RecordSchema<RANKINFO>& RANKINFO::Schema() {
  using R = RANKINFO;
  static const auto s = RecordSchema<R>("RANKINFO")
      .List("RANK", &R::RANKs);
  return s;
}

const RecordSchema<GAME>& GAME::Schema() {
  using R = GAME;
  // Built in a lambda because AddStageTexts takes the schema as an argument and cannot sit in a
  // chain of calls. The lambda runs once, so the stage texts are added once.
  static const auto s = [] {
    RecordSchema<R> r("GAME");
    // Inside GAME the name RANKINFO means the member, which hides the type of the same name;
    // &R::RANKINFO is therefore a member pointer.
    r.Child("RANKINFO", &R::RANKINFO);
    AddStageTexts(r, &R::att_checked);
    return r;
  }();
  return s;
}

const RecordSchema<GAMEINFO>& GAMEINFO::Schema() {
  using R = GAMEINFO;
  static const auto s = RecordSchema<R>("GAMEINFO")
      .List("GAME", &R::GAMEs);
  return s;
}

// Counts, prices and positions are bound with Text just like names and messages, so no range or
// number check is set here. Code that calculates with left_count or price has to allow for that.
const RecordSchema<ITEM>& ITEM::Schema() {
  using R = ITEM;
  static const auto s = RecordSchema<R>("ITEM")
      .Text("item_name", &R::item_name)
      .Text("left_count", &R::left_count)
      .Text("unlock_star_point", &R::unlock_star_point)
      .Text("onsale", &R::onsale)
      .Text("imgsrc", &R::imgsrc)
      .Text("param_count", &R::param_count)
      .Text("left_time", &R::left_time)
      .Text("pos_y", &R::pos_y)
      .Text("price_type", &R::price_type)
      .Text("itid", &R::itid)
      .Text("valid_day", &R::valid_day)
      .Text("message", &R::message)
      .Text("item_index", &R::item_index)
      .Text("pos_x", &R::pos_x)
      .Text("unlock_level", &R::unlock_level)
      .Text("price", &R::price)
      .Text("iid", &R::iid)
      .Text("icon_id", &R::icon_id)
      .Text("suggest_msg", &R::suggest_msg)
      .Text("description", &R::description);
  return s;
}

const RecordSchema<ITEMINFO>& ITEMINFO::Schema() {
  using R = ITEMINFO;
  static const auto s = RecordSchema<R>("ITEMINFO")
      .List("ITEM", &R::ITEMs);
  return s;
}

// Of these 21 fields, 18 are also in ZESTREL, which describes the player; only sendable, fb_imgsrc
// and waiting are a friend's own. The two lists share no code, so a change to a common field has
// to be made in both.
const RecordSchema<FRIENDS>& FRIENDS::Schema() {
  using R = FRIENDS;
  static const auto s = RecordSchema<R>("FRIENDS")
      .Text("total_play", &R::total_play)
      .Text("neighbor_count", &R::neighbor_count)
      .Text("life", &R::life)
      .Text("mid", &R::mid)
      .Text("total_spend", &R::total_spend)
      .Text("sendable", &R::sendable)
      .Text("fb_imgsrc", &R::fb_imgsrc)
      .Text("life_reward_date", &R::life_reward_date)
      .Text("sound_stat", &R::sound_stat)
      .Text("waiting", &R::waiting)
      .Text("start_unix_time", &R::start_unix_time)
      .Text("uid", &R::uid)
      .Text("game_level", &R::game_level)
      .Text("coin", &R::coin)
      .Text("wdate", &R::wdate)
      .Text("max_life", &R::max_life)
      .Text("fb_name", &R::fb_name)
      .Text("level_zone", &R::level_zone)
      .Text("star_point", &R::star_point)
      .Text("credit", &R::credit)
      .Text("fb_fname", &R::fb_fname);
  return s;
}

const RecordSchema<FRIENDSINFO>& FRIENDSINFO::Schema() {
  using R = FRIENDSINFO;
  static const auto s = RecordSchema<R>("FRIENDSINFO")
      .List("FRIENDS", &R::FRIENDSs);
  return s;
}

// An option is an id and a value in separate fields; nothing here stops two entries from having
// the same option_id.
const RecordSchema<OPTION>& OPTION::Schema() {
  using R = OPTION;
  static const auto s = RecordSchema<R>("OPTION")
      .Text("option_id", &R::option_id)
      .Text("option_value", &R::option_value)
      .Text("oid", &R::oid)
      .Text("usage", &R::usage);
  return s;
}

const RecordSchema<OPTIONINFO>& OPTIONINFO::Schema() {
  using R = OPTIONINFO;
  static const auto s = RecordSchema<R>("OPTIONINFO")
      .List("OPTION", &R::OPTIONs);
  return s;
}

// Differs from LIFEPRICE in how the amount is named: coin here, param_count there. Both have lid,
// icon_id and price, but they stay separate types in separate lists.
const RecordSchema<COINPRICE>& COINPRICE::Schema() {
  using R = COINPRICE;
  static const auto s = RecordSchema<R>("COINPRICE")
      .Text("icon_id", &R::icon_id)
      .Text("lid", &R::lid)
      .Text("coin", &R::coin)
      .Text("price", &R::price);
  return s;
}

const RecordSchema<COINPRICEINFO>& COINPRICEINFO::Schema() {
  using R = COINPRICEINFO;
  static const auto s = RecordSchema<R>("COINPRICEINFO")
      .List("COINPRICE", &R::COINPRICEs);
  return s;
}

const RecordSchema<LIFEPRICE>& LIFEPRICE::Schema() {
  using R = LIFEPRICE;
  static const auto s = RecordSchema<R>("LIFEPRICE")
      .Text("icon_id", &R::icon_id)
      .Text("lid", &R::lid)
      .Text("name", &R::name)
      .Text("price", &R::price)
      .Text("param_count", &R::param_count);
  return s;
}

const RecordSchema<LIFEPRICEINFO>& LIFEPRICEINFO::Schema() {
  using R = LIFEPRICEINFO;
  static const auto s = RecordSchema<R>("LIFEPRICEINFO")
      .List("LIFEPRICE", &R::LIFEPRICEs);
  return s;
}

// Has its own type field, as BLOCKTYPE does; the ids are told apart by name, bid here and btid
// there.
const RecordSchema<BLOCK>& BLOCK::Schema() {
  using R = BLOCK;
  static const auto s = RecordSchema<R>("BLOCK")
      .Text("bid", &R::bid)
      .Text("name", &R::name)
      .Text("type", &R::type);
  return s;
}

const RecordSchema<BLOCKINFO>& BLOCKINFO::Schema() {
  using R = BLOCKINFO;
  static const auto s = RecordSchema<R>("BLOCKINFO")
      .List("BLOCK", &R::BLOCKs);
  return s;
}

// The names are matched letter for letter, so interation has to stay as the document spells it,
// whatever the member is called.
const RecordSchema<BLOCKTYPE>& BLOCKTYPE::Schema() {
  using R = BLOCKTYPE;
  static const auto s = RecordSchema<R>("BLOCKTYPE")
      .Text("interation", &R::interation)
      .Text("clustering", &R::clustering)
      .Text("hit", &R::hit)
      .Text("btid", &R::btid)
      .Text("move", &R::move)
      .Text("type", &R::type)
      .Text("destroy", &R::destroy)
      .Text("pollution", &R::pollution);
  return s;
}

const RecordSchema<BLOCKTYPEINFO>& BLOCKTYPEINFO::Schema() {
  using R = BLOCKTYPEINFO;
  static const auto s = RecordSchema<R>("BLOCKTYPEINFO")
      .List("BLOCKTYPE", &R::BLOCKTYPEs);
  return s;
}

// Holds three numbered sets of pre, script and post, nine fields in mixed order. Name and member
// are paired by hand: obj_2_pre bound to the member obj_3_pre would compile if both have the same
// type, and would fill the wrong set.
const RecordSchema<STAGE>& STAGE::Schema() {
  using R = STAGE;
  static const auto s = RecordSchema<R>("STAGE")
      .Text("ingame", &R::ingame)
      .Text("obj_2_script", &R::obj_2_script)
      .Text("obj_3_post", &R::obj_3_post)
      .Text("epilogue_image", &R::epilogue_image)
      .Text("obj_1_script", &R::obj_1_script)
      .Text("obj_2_post", &R::obj_2_post)
      .Text("map_position", &R::map_position)
      .Text("landmark_img_dis", &R::landmark_img_dis)
      .Text("world_map", &R::world_map)
      .Text("molehole_type", &R::molehole_type)
      .Text("obj_1_post", &R::obj_1_post)
      .Text("sid", &R::sid)
      .Text("landmark_img_en", &R::landmark_img_en)
      .Text("obj_3_pre", &R::obj_3_pre)
      .Text("obj_2_pre", &R::obj_2_pre)
      .Text("obj_3_script", &R::obj_3_script)
      .Text("obj_1_pre", &R::obj_1_pre)
      .Text("name", &R::name)
      .Text("epilogue_message", &R::epilogue_message);
  return s;
}

const RecordSchema<STAGEINFO>& STAGEINFO::Schema() {
  using R = STAGEINFO;
  static const auto s = RecordSchema<R>("STAGEINFO")
      .List("STAGE", &R::STAGEs);
  return s;
}

// id and textID are two separate fields, so a lookup has to choose the right one.
const RecordSchema<GAMETEXT>& GAMETEXT::Schema() {
  using R = GAMETEXT;
  static const auto s = RecordSchema<R>("GAMETEXT")
      .Text("id", &R::id)
      .Text("textID", &R::textID)
      .Text("game_text", &R::game_text);
  return s;
}

const RecordSchema<GAMETEXTINFO>& GAMETEXTINFO::Schema() {
  using R = GAMETEXTINFO;
  static const auto s = RecordSchema<R>("GAMETEXTINFO")
      .List("GAMETEXT", &R::GAMETEXTs);
  return s;
}

// Steps carry their place in t_order and their stage in gid. The schema does not sort by either,
// so a reader that needs the steps in order has to see to it.
const RecordSchema<TUTORIAL>& TUTORIAL::Schema() {
  using R = TUTORIAL;
  static const auto s = RecordSchema<R>("TUTORIAL")
      .Text("need_item_id", &R::need_item_id)
      .Text("use_button", &R::use_button)
      .Text("icon_id", &R::icon_id)
      .Text("need_coin", &R::need_coin)
      .Text("gid", &R::gid)
      .Text("location", &R::location)
      .Text("text", &R::text)
      .Text("need_item_count", &R::need_item_count)
      .Text("icon_y", &R::icon_y)
      .Text("t_order", &R::t_order)
      .Text("tid", &R::tid)
      .Text("icon_x", &R::icon_x);
  return s;
}

const RecordSchema<TUTORIALINFO>& TUTORIALINFO::Schema() {
  using R = TUTORIALINFO;
  static const auto s = RecordSchema<R>("TUTORIALINFO")
      .List("TUTORIAL", &R::TUTORIALs);
  return s;
}

// No field is bound, so an entry brings no content of its own. The three lists that follow share
// this type.
const RecordSchema<MESSAGE>& MESSAGE::Schema() {
  using R = MESSAGE;
  static const auto s = RecordSchema<R>("MESSAGE");
  return s;
}

// This record, MESSAGE_RES and MESSAGE_NOR are built alike but are distinct types, which lets
// MESSAGEINFO hold one of each.
const RecordSchema<MESSAGE_REQ>& MESSAGE_REQ::Schema() {
  using R = MESSAGE_REQ;
  static const auto s = RecordSchema<R>("MESSAGE_REQ")
      .List("MESSAGE", &R::MESSAGEs);
  return s;
}

const RecordSchema<MESSAGE_RES>& MESSAGE_RES::Schema() {
  using R = MESSAGE_RES;
  static const auto s = RecordSchema<R>("MESSAGE_RES")
      .List("MESSAGE", &R::MESSAGEs);
  return s;
}

const RecordSchema<MESSAGE_NOR>& MESSAGE_NOR::Schema() {
  using R = MESSAGE_NOR;
  static const auto s = RecordSchema<R>("MESSAGE_NOR")
      .List("MESSAGE", &R::MESSAGEs);
  return s;
}

// The document names have a hyphen, which a C++ name cannot have, so the members use an
// underscore. Making the two match would break the binding.
const RecordSchema<MESSAGEINFO>& MESSAGEINFO::Schema() {
  using R = MESSAGEINFO;
  static const auto s = RecordSchema<R>("MESSAGEINFO")
      .Child("MESSAGE-REQ", &R::MESSAGE_REQ)
      .Child("MESSAGE-RES", &R::MESSAGE_RES)
      .Child("MESSAGE-NOR", &R::MESSAGE_NOR);
  return s;
}

// The type Protocol_GameInfo::Response reads a server's text into. The player's own fields sit
// directly on it, beside the shared game data in the children.
const RecordSchema<ZESTREL>& ZESTREL::Schema() {
  using R = ZESTREL;
  // Root is set on this schema alone, since the other records here are reached through it. A new
  // INFO record needs its own Child line below before the tree can carry it.
  static const auto s = RecordSchema<R>("ZESTREL")
      .Root("ZESTREL")
      .Text("total_play", &R::total_play)
      .Text("neighbor_count", &R::neighbor_count)
      .Text("life", &R::life)
      .Text("mid", &R::mid)
      .Text("total_spend", &R::total_spend)
      .Text("days", &R::days)
      .Text("life_reward_date", &R::life_reward_date)
      .Text("sound_stat", &R::sound_stat)
      .Text("life_process_time", &R::life_process_time)
      .Text("start_unix_time", &R::start_unix_time)
      .Text("uid", &R::uid)
      .Text("game_level", &R::game_level)
      .Text("coin", &R::coin)
      .Text("wdate", &R::wdate)
      .Text("max_life", &R::max_life)
      .Text("fb_name", &R::fb_name)
      .Text("level_zone", &R::level_zone)
      .Text("star_point", &R::star_point)
      .Text("credit", &R::credit)
      .Text("fb_fname", &R::fb_fname)
      .Text("unix_life_reward_date", &R::unix_life_reward_date)
      .Text("dailyspin", &R::dailyspin)
      .Text("dailyspin_leftTime", &R::dailyspin_leftTime)
      .Child("GAMEINFO", &R::GAMEINFO)
      .Child("ITEMINFO", &R::ITEMINFO)
      .Child("MESSAGEINFO", &R::MESSAGEINFO)
      .Child("OPTIONINFO", &R::OPTIONINFO)
      .Child("BLOCKINFO", &R::BLOCKINFO)
      .Child("BLOCKTYPEINFO", &R::BLOCKTYPEINFO)
      .Child("GAMETEXTINFO", &R::GAMETEXTINFO)
      .Child("STAGEINFO", &R::STAGEINFO)
      .Child("TUTORIALINFO", &R::TUTORIALINFO)
      .Child("COINPRICEINFO", &R::COINPRICEINFO)
      .Child("LIFEPRICEINFO", &R::LIFEPRICEINFO)
      .Child("FRIENDSINFO", &R::FRIENDSINFO);
  return s;
}

}  // namespace blockpuzzle

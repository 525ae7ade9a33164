/*
 * Maps the shop's records to their document names: items, coin, life and jewel prices, and game
 * options. Each price or item type has a small wrapper record whose schema holds just the list of
 * its entries. All leaf values are bound as text, counts and prices included, so arithmetic on
 * them needs parsing first. Every table is a static local, built on first use and shared by later
 * callers.
 */
#include "app/records/ItemRecords.h"

// The name strings are the link to the document: renaming a member is harmless if its string
// stays, while changing a string cuts the field off from existing data. SyncManager's guest patch
// picks items by iid and sets leftCount as text, for example "3".
const RecordSchema<WX_ITEM>& WX_ITEM::Schema() {
  using R = WX_ITEM;
  static const auto s = RecordSchema<R>("WX_ITEM")
      .Text("iid", &R::iid)
      .Text("item_index", &R::item_index)
      .Text("itid", &R::itid)
      .Text("unlock_star_point", &R::unlock_star_point)
      .Text("unlock_level", &R::unlock_level)
      .Text("item_name", &R::item_name)
      .Text("icon_id", &R::icon_id)
      .Text("pos_x", &R::pos_x)
      .Text("pos_y", &R::pos_y)
      .Text("description", &R::description)
      .Text("message", &R::message)
      .Text("suggest_msg", &R::suggest_msg)
      .Text("valid_day", &R::valid_day)
      .Text("price", &R::price)
      .Text("price_type", &R::price_type)
      .Text("param_count", &R::param_count)
      .Text("imgsrc", &R::imgsrc)
      .Text("onsale", &R::onsale)
      .Text("leftTime", &R::leftTime)
      .Text("leftCount", &R::leftCount)
      .Text("is_buyable", &R::is_buyable);
  return s;
}

// The list is bound to the name of its single entries, "ITEM", and not to the plural member name.
const RecordSchema<WX_ITEMINFO>& WX_ITEMINFO::Schema() {
  using R = WX_ITEMINFO;
  static const auto s = RecordSchema<R>("WX_ITEMINFO")
      .List("ITEM", &R::ITEMs);
  return s;
}

const RecordSchema<WX_ITEMTYPEINFO>& WX_ITEMTYPEINFO::Schema() {
  using R = WX_ITEMTYPEINFO;
  // This record binds no fields, so there is no chain and the schema is constructed directly. It
  // still has a Schema() like the others, so that it can be used wherever a record type is
  // expected.
  static const RecordSchema<R> s("WX_ITEMTYPEINFO");
  return s;
}

const RecordSchema<WX_COINPRICE>& WX_COINPRICE::Schema() {
  using R = WX_COINPRICE;
  static const auto s = RecordSchema<R>("WX_COINPRICE")
      .Text("lid", &R::lid)
      .Text("coin", &R::coin)
      .Text("sale_price", &R::sale_price)
      .Text("price", &R::price)
      .Text("icon_id", &R::icon_id);
  return s;
}

const RecordSchema<WX_COINPRICEINFO>& WX_COINPRICEINFO::Schema() {
  using R = WX_COINPRICEINFO;
  static const auto s = RecordSchema<R>("WX_COINPRICEINFO")
      .List("COINPRICE", &R::COINPRICEs);
  return s;
}

// An entry here has a name, a param_count and the two left-over fields of an item, but no
// sale_price, unlike the coin and jewel prices.
const RecordSchema<WX_LIFEPRICE>& WX_LIFEPRICE::Schema() {
  using R = WX_LIFEPRICE;
  static const auto s = RecordSchema<R>("WX_LIFEPRICE")
      .Text("lid", &R::lid)
      .Text("name", &R::name)
      .Text("price", &R::price)
      .Text("param_count", &R::param_count)
      .Text("icon_id", &R::icon_id)
      .Text("leftTime", &R::leftTime)
      .Text("leftCount", &R::leftCount);
  return s;
}

const RecordSchema<WX_LIFEPRICEINFO>& WX_LIFEPRICEINFO::Schema() {
  using R = WX_LIFEPRICEINFO;
  static const auto s = RecordSchema<R>("WX_LIFEPRICEINFO")
      .List("LIFEPRICE", &R::LIFEPRICEs);
  return s;
}

// Differs from the coin price in its amount field, "jewel" in place of "coin", and in the added
// "imgsrc".
const RecordSchema<WX_JEWELPRICE>& WX_JEWELPRICE::Schema() {
  using R = WX_JEWELPRICE;
  static const auto s = RecordSchema<R>("WX_JEWELPRICE")
      .Text("lid", &R::lid)
      .Text("jewel", &R::jewel)
      .Text("sale_price", &R::sale_price)
      .Text("price", &R::price)
      .Text("icon_id", &R::icon_id)
      .Text("imgsrc", &R::imgsrc);
  return s;
}

const RecordSchema<WX_JEWELPRICEINFO>& WX_JEWELPRICEINFO::Schema() {
  using R = WX_JEWELPRICEINFO;
  static const auto s = RecordSchema<R>("WX_JEWELPRICEINFO")
      .List("JEWELPRICE", &R::JEWELPRICEs);
  return s;
}

// A generic name and value pair, so a new option needs no schema change.
const RecordSchema<WX_OPTION>& WX_OPTION::Schema() {
  using R = WX_OPTION;
  static const auto s = RecordSchema<R>("WX_OPTION")
      .Text("option", &R::option)
      .Text("value", &R::value);
  return s;
}

const RecordSchema<WX_GAMEOPTION>& WX_GAMEOPTION::Schema() {
  using R = WX_GAMEOPTION;
  static const auto s = RecordSchema<R>("WX_GAMEOPTION")
      .List("OPTION", &R::OPTIONs);
  return s;
}

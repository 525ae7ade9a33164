#pragma once
// Item, price and option records of the game-data tree.
#include "app/records/RecordSchema.h"

// One item (element "ITEM"); ids "1" to "7" stand at positions 0 to 6.
struct WX_ITEM {
  RecordText iid;
  RecordText item_index;
  RecordText itid;
  RecordText unlock_star_point;
  RecordText unlock_level;
  RecordText item_name;
  RecordText icon_id;
  RecordText pos_x;
  RecordText pos_y;
  RecordText description;
  RecordText message;
  RecordText suggest_msg;
  RecordText valid_day;
  RecordText price;
  RecordText price_type;
  RecordText param_count;
  RecordText imgsrc;
  RecordText onsale;
  RecordText leftTime;
  RecordText leftCount;
  RecordText is_buyable;

  bool operator==(const WX_ITEM&) const = default;
  static const RecordSchema<WX_ITEM>& Schema();
};

// The item list (items "ITEM").
struct WX_ITEMINFO {
  RecordList<WX_ITEM> ITEMs;

  bool operator==(const WX_ITEMINFO&) const = default;
  static const RecordSchema<WX_ITEMINFO>& Schema();
};

// Holds nothing; its element is read as an empty record.
struct WX_ITEMTYPEINFO {
  bool operator==(const WX_ITEMTYPEINFO&) const = default;
  static const RecordSchema<WX_ITEMTYPEINFO>& Schema();
};

// One coin pack (element "COINPRICE").
struct WX_COINPRICE {
  RecordText lid;
  RecordText coin;
  RecordText sale_price;
  RecordText price;
  RecordText icon_id;

  bool operator==(const WX_COINPRICE&) const = default;
  static const RecordSchema<WX_COINPRICE>& Schema();
};

// The coin packs (items "COINPRICE").
struct WX_COINPRICEINFO {
  RecordList<WX_COINPRICE> COINPRICEs;

  bool operator==(const WX_COINPRICEINFO&) const = default;
  static const RecordSchema<WX_COINPRICEINFO>& Schema();
};

// One life pack (element "LIFEPRICE").
struct WX_LIFEPRICE {
  RecordText lid;
  RecordText name;
  RecordText price;
  RecordText param_count;
  RecordText icon_id;
  RecordText leftTime;
  RecordText leftCount;

  bool operator==(const WX_LIFEPRICE&) const = default;
  static const RecordSchema<WX_LIFEPRICE>& Schema();
};

// The life packs (items "LIFEPRICE").
struct WX_LIFEPRICEINFO {
  RecordList<WX_LIFEPRICE> LIFEPRICEs;

  bool operator==(const WX_LIFEPRICEINFO&) const = default;
  static const RecordSchema<WX_LIFEPRICEINFO>& Schema();
};

// One jewel pack (element "JEWELPRICE").
struct WX_JEWELPRICE {
  RecordText lid;
  RecordText jewel;
  RecordText sale_price;
  RecordText price;
  RecordText icon_id;
  RecordText imgsrc;

  bool operator==(const WX_JEWELPRICE&) const = default;
  static const RecordSchema<WX_JEWELPRICE>& Schema();
};

// The jewel packs (items "JEWELPRICE").
struct WX_JEWELPRICEINFO {
  RecordList<WX_JEWELPRICE> JEWELPRICEs;

  bool operator==(const WX_JEWELPRICEINFO&) const = default;
  static const RecordSchema<WX_JEWELPRICEINFO>& Schema();
};

// One named option (element "OPTION"); the first of a name wins.
struct WX_OPTION {
  RecordText option;
  RecordText value;

  bool operator==(const WX_OPTION&) const = default;
  static const RecordSchema<WX_OPTION>& Schema();
};

// The options (items "OPTION").
struct WX_GAMEOPTION {
  RecordList<WX_OPTION> OPTIONs;

  bool operator==(const WX_GAMEOPTION&) const = default;
  static const RecordSchema<WX_GAMEOPTION>& Schema();
};

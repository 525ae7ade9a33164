#pragma once
// Sub-trees the game parses with the rest but never reads, kept so the tree
// keeps its shape.
#include "app/records/RecordSchema.h"

// One chapter description (element "ZONE").
struct WX_ZONE {
  RecordText zid;
  RecordText name;
  RecordText world_map;
  RecordText ingame;
  RecordText landmark_img_en;
  RecordText landmark_img_dis;
  RecordText map_position;
  RecordText epilogue_message;
  RecordText epilogue_image;
  RecordText obj_1_pre;
  RecordText obj_1_post;
  RecordText obj_1_script;
  RecordText obj_2_pre;
  RecordText obj_2_post;
  RecordText obj_2_script;
  RecordText obj_3_pre;
  RecordText obj_3_post;
  RecordText obj_3_script;
  RecordText molehole_type;

  bool operator==(const WX_ZONE&) const = default;
  static const RecordSchema<WX_ZONE>& Schema();
};

// Items "ZONE".
struct WX_ZONEINFO {
  RecordList<WX_ZONE> ZONEs;

  bool operator==(const WX_ZONEINFO&) const = default;
  static const RecordSchema<WX_ZONEINFO>& Schema();
};

// One tutorial step (element "TUTORIAL").
struct WX_TUTORIAL {
  RecordText tid;
  RecordText location;
  RecordText gid;
  RecordText t_order;
  RecordText text;
  RecordText use_button;
  RecordText icon_id;
  RecordText icon_x;
  RecordText icon_y;
  RecordText need_coin;
  RecordText need_item_id;
  RecordText need_item_count;

  bool operator==(const WX_TUTORIAL&) const = default;
  static const RecordSchema<WX_TUTORIAL>& Schema();
};

// Items "TUTORIAL".
struct WX_TUTORIALINFO {
  RecordList<WX_TUTORIAL> TUTORIALs;

  bool operator==(const WX_TUTORIALINFO&) const = default;
  static const RecordSchema<WX_TUTORIALINFO>& Schema();
};

// One text (element "GAMETEXT").
struct WX_GAMETEXT {
  RecordText id;
  RecordText textID;
  RecordText game_text;

  bool operator==(const WX_GAMETEXT&) const = default;
  static const RecordSchema<WX_GAMETEXT>& Schema();
};

// Items "GAMETEXT".
struct WX_GAMETEXTINFO {
  RecordList<WX_GAMETEXT> GAMETEXTs;

  bool operator==(const WX_GAMETEXTINFO&) const = default;
  static const RecordSchema<WX_GAMETEXTINFO>& Schema();
};

// One application (element "LIST").
struct WX_LIST {
  RecordText appname;
  RecordText appid;

  bool operator==(const WX_LIST&) const = default;
  static const RecordSchema<WX_LIST>& Schema();
};

// Items "LIST".
struct WX_APPLIST {
  RecordList<WX_LIST> WX_LISTs;

  bool operator==(const WX_APPLIST&) const = default;
  static const RecordSchema<WX_APPLIST>& Schema();
};

// One promotion entry (element "CROSSPROMOTION").
struct WX_CROSS_PROMOTION {
  RecordText cid;
  RecordText type;
  RecordText exposure_count;
  RecordText priority;
  RecordText app_to;
  RecordText img_src;
  RecordText icon_img_src;
  RecordText frequency;
  RecordText store_url;
  RecordText use_yn;

  bool operator==(const WX_CROSS_PROMOTION&) const = default;
  static const RecordSchema<WX_CROSS_PROMOTION>& Schema();
};

// Items "CROSSPROMOTION".
struct WX_CROSS_PROMOTION_INFO {
  RecordList<WX_CROSS_PROMOTION> PROMOTIONS;

  bool operator==(const WX_CROSS_PROMOTION_INFO&) const = default;
  static const RecordSchema<WX_CROSS_PROMOTION_INFO>& Schema();
};

// Empty placeholder (element "PATHS").
struct WX_PATHS {
  bool operator==(const WX_PATHS&) const = default;
  static const RecordSchema<WX_PATHS>& Schema();
};

// Empty placeholder (element "BACKUPPATHS").
struct WX_BACKUPPATHS {
  bool operator==(const WX_BACKUPPATHS&) const = default;
  static const RecordSchema<WX_BACKUPPATHS>& Schema();
};

// Empty placeholder (element "BALLINFO").
struct WX_BALLINFO {
  bool operator==(const WX_BALLINFO&) const = default;
  static const RecordSchema<WX_BALLINFO>& Schema();
};

// Empty placeholder (element "BGMINFO").
struct WX_BGMINFO {
  bool operator==(const WX_BGMINFO&) const = default;
  static const RecordSchema<WX_BGMINFO>& Schema();
};

// Empty placeholder (element "BONUSINFO").
struct WX_BONUSINFO {
  bool operator==(const WX_BONUSINFO&) const = default;
  static const RecordSchema<WX_BONUSINFO>& Schema();
};

// A box record that no property of the tree or of an answer uses.
struct WX_MBOXINFO {
  RecordText expired;
  RecordText next_free_mbox;
  RecordText expire_time;
  RecordText bid;
  RecordText uid;
  RecordText wdate;
  RecordText opened;
  RecordText leftTime;

  bool operator==(const WX_MBOXINFO&) const = default;
  static const RecordSchema<WX_MBOXINFO>& Schema();
};

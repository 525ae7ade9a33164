#pragma once
// The block game's data tree: every record of a "ZESTREL" document, fields
// in document order. Texts are attributes (absent stays null), single
// sub-records child elements, lists the repeated items under their holder;
// a holder without items holds an empty list.
#include <optional>
#include <type_traits>
#include <vector>

#include "app/records/RecordSchema.h"

namespace blockpuzzle {

// One ranking row of a stage (element "RANK").
struct RANK {
  RecordText star_point;
  RecordText uid;
  RecordText rank;
  RecordText gid;
  RecordText best_score;

  bool operator==(const RANK&) const = default;
  static const RecordSchema<RANK>& Schema();
};

// A stage's ranking rows (items "RANK").
struct RANKINFO {
  std::vector<RANK> RANKs;

  bool operator==(const RANKINFO&) const = default;
  static const RecordSchema<RANKINFO>& Schema();
};

// A block stage's texts, which the play answers copy: all but "checked",
// whose field each record names its own way; AddStageTexts lists them in
// document order.
struct StageTexts {
  RecordText gid;
  RecordText game_level;
  RecordText area_id;
  RecordText cube_map_type;
  RecordText cube_map_image;
  RecordText pollution;
  RecordText pollutionRemoveGoal;
  RecordText clearScore;
  RecordText collectMaterial;
  RecordText removeCubePer;
  RecordText star_point_1;
  RecordText star_point_2;
  RecordText star_point_3;
  RecordText star_reward_1;
  RecordText star_reward_2;
  RecordText star_reward_3;
  RecordText map_x;
  RecordText map_y;
  RecordText isDrop;
  RecordText moveCount;
  RecordText cubeType;
  RecordText cubeImage;
  RecordText typePer;
  RecordText imagePer;
  RecordText rocketpoint;

  bool operator==(const StageTexts&) const = default;
};

template <class R>
void AddStageTexts(RecordSchema<R>& s, std::type_identity_t<RecordText R::*> checked) {
  s
      .Text("gid", &R::gid)
      .Text("game_level", &R::game_level)
      .Text("area_id", &R::area_id)
      .Text("cube_map_type", &R::cube_map_type)
      .Text("cube_map_image", &R::cube_map_image)
      .Text("pollution", &R::pollution)
      .Text("pollutionRemoveGoal", &R::pollutionRemoveGoal)
      .Text("clearScore", &R::clearScore)
      .Text("collectMaterial", &R::collectMaterial)
      .Text("removeCubePer", &R::removeCubePer)
      .Text("star_point_1", &R::star_point_1)
      .Text("star_point_2", &R::star_point_2)
      .Text("star_point_3", &R::star_point_3)
      .Text("star_reward_1", &R::star_reward_1)
      .Text("star_reward_2", &R::star_reward_2)
      .Text("star_reward_3", &R::star_reward_3)
      .Text("checked", checked)
      .Text("map_x", &R::map_x)
      .Text("map_y", &R::map_y)
      .Text("isDrop", &R::isDrop)
      .Text("moveCount", &R::moveCount)
      .Text("cubeType", &R::cubeType)
      .Text("cubeImage", &R::cubeImage)
      .Text("typePer", &R::typePer)
      .Text("imagePer", &R::imagePer)
      .Text("rocketpoint", &R::rocketpoint);
}

// One block stage (element "GAME").
struct GAME : StageTexts {
  std::optional<blockpuzzle::RANKINFO> RANKINFO;
  RecordText att_checked;  // attribute "checked"

  bool operator==(const GAME&) const = default;
  static const RecordSchema<GAME>& Schema();
};

// The stage list, stage n at position n (items "GAME").
struct GAMEINFO {
  std::vector<GAME> GAMEs;

  bool operator==(const GAMEINFO&) const = default;
  static const RecordSchema<GAMEINFO>& Schema();
};

// One item (element "ITEM"): ids 1 ladle, 2 champagne, 3 five more moves,
// 4 colour pot, 5 whisk.
struct ITEM {
  RecordText item_name;
  RecordText left_count;
  RecordText unlock_star_point;
  RecordText onsale;
  RecordText imgsrc;
  RecordText param_count;
  RecordText left_time;
  RecordText pos_y;
  RecordText price_type;
  RecordText itid;
  RecordText valid_day;
  RecordText message;
  RecordText item_index;
  RecordText pos_x;
  RecordText unlock_level;
  RecordText price;
  RecordText iid;
  RecordText icon_id;
  RecordText suggest_msg;
  RecordText description;

  bool operator==(const ITEM&) const = default;
  static const RecordSchema<ITEM>& Schema();
};

// The item list (items "ITEM").
struct ITEMINFO {
  std::vector<ITEM> ITEMs;

  bool operator==(const ITEMINFO&) const = default;
  static const RecordSchema<ITEMINFO>& Schema();
};

// One friend (element "FRIENDS").
struct FRIENDS {
  RecordText total_play;
  RecordText neighbor_count;
  RecordText life;
  RecordText mid;
  RecordText total_spend;
  RecordText sendable;
  RecordText fb_imgsrc;
  RecordText life_reward_date;
  RecordText sound_stat;
  RecordText waiting;
  RecordText start_unix_time;
  RecordText uid;
  RecordText game_level;
  RecordText coin;
  RecordText wdate;
  RecordText max_life;
  RecordText fb_name;
  RecordText level_zone;
  RecordText star_point;
  RecordText credit;
  RecordText fb_fname;

  bool operator==(const FRIENDS&) const = default;
  static const RecordSchema<FRIENDS>& Schema();
};

// The friend list (items "FRIENDS").
struct FRIENDSINFO {
  std::vector<FRIENDS> FRIENDSs;

  bool operator==(const FRIENDSINFO&) const = default;
  static const RecordSchema<FRIENDSINFO>& Schema();
};

// A catalogue row (element "OPTION").
struct OPTION {
  RecordText option_id;
  RecordText option_value;
  RecordText oid;
  RecordText usage;

  bool operator==(const OPTION&) const = default;
  static const RecordSchema<OPTION>& Schema();
};

// Items "OPTION".
struct OPTIONINFO {
  std::vector<OPTION> OPTIONs;

  bool operator==(const OPTIONINFO&) const = default;
  static const RecordSchema<OPTIONINFO>& Schema();
};

// A catalogue row (element "COINPRICE").
struct COINPRICE {
  RecordText icon_id;
  RecordText lid;
  RecordText coin;
  RecordText price;

  bool operator==(const COINPRICE&) const = default;
  static const RecordSchema<COINPRICE>& Schema();
};

// Items "COINPRICE".
struct COINPRICEINFO {
  std::vector<COINPRICE> COINPRICEs;

  bool operator==(const COINPRICEINFO&) const = default;
  static const RecordSchema<COINPRICEINFO>& Schema();
};

// A catalogue row (element "LIFEPRICE").
struct LIFEPRICE {
  RecordText icon_id;
  RecordText lid;
  RecordText name;
  RecordText price;
  RecordText param_count;

  bool operator==(const LIFEPRICE&) const = default;
  static const RecordSchema<LIFEPRICE>& Schema();
};

// Items "LIFEPRICE".
struct LIFEPRICEINFO {
  std::vector<LIFEPRICE> LIFEPRICEs;

  bool operator==(const LIFEPRICEINFO&) const = default;
  static const RecordSchema<LIFEPRICEINFO>& Schema();
};

// A catalogue row (element "BLOCK").
struct BLOCK {
  RecordText bid;
  RecordText name;
  RecordText type;

  bool operator==(const BLOCK&) const = default;
  static const RecordSchema<BLOCK>& Schema();
};

// Items "BLOCK".
struct BLOCKINFO {
  std::vector<BLOCK> BLOCKs;

  bool operator==(const BLOCKINFO&) const = default;
  static const RecordSchema<BLOCKINFO>& Schema();
};

// A catalogue row (element "BLOCKTYPE").
struct BLOCKTYPE {
  RecordText interation;
  RecordText clustering;
  RecordText hit;
  RecordText btid;
  RecordText move;
  RecordText type;
  RecordText destroy;
  RecordText pollution;

  bool operator==(const BLOCKTYPE&) const = default;
  static const RecordSchema<BLOCKTYPE>& Schema();
};

// Items "BLOCKTYPE".
struct BLOCKTYPEINFO {
  std::vector<BLOCKTYPE> BLOCKTYPEs;

  bool operator==(const BLOCKTYPEINFO&) const = default;
  static const RecordSchema<BLOCKTYPEINFO>& Schema();
};

// A catalogue row (element "STAGE").
struct STAGE {
  RecordText ingame;
  RecordText obj_2_script;
  RecordText obj_3_post;
  RecordText epilogue_image;
  RecordText obj_1_script;
  RecordText obj_2_post;
  RecordText map_position;
  RecordText landmark_img_dis;
  RecordText world_map;
  RecordText molehole_type;
  RecordText obj_1_post;
  RecordText sid;
  RecordText landmark_img_en;
  RecordText obj_3_pre;
  RecordText obj_2_pre;
  RecordText obj_3_script;
  RecordText obj_1_pre;
  RecordText name;
  RecordText epilogue_message;

  bool operator==(const STAGE&) const = default;
  static const RecordSchema<STAGE>& Schema();
};

// Items "STAGE".
struct STAGEINFO {
  std::vector<STAGE> STAGEs;

  bool operator==(const STAGEINFO&) const = default;
  static const RecordSchema<STAGEINFO>& Schema();
};

// A catalogue row (element "GAMETEXT").
struct GAMETEXT {
  RecordText id;
  RecordText textID;
  RecordText game_text;

  bool operator==(const GAMETEXT&) const = default;
  static const RecordSchema<GAMETEXT>& Schema();
};

// Items "GAMETEXT".
struct GAMETEXTINFO {
  std::vector<GAMETEXT> GAMETEXTs;

  bool operator==(const GAMETEXTINFO&) const = default;
  static const RecordSchema<GAMETEXTINFO>& Schema();
};

// A catalogue row (element "TUTORIAL").
struct TUTORIAL {
  RecordText need_item_id;
  RecordText use_button;
  RecordText icon_id;
  RecordText need_coin;
  RecordText gid;
  RecordText location;
  RecordText text;
  RecordText need_item_count;
  RecordText icon_y;
  RecordText t_order;
  RecordText tid;
  RecordText icon_x;

  bool operator==(const TUTORIAL&) const = default;
  static const RecordSchema<TUTORIAL>& Schema();
};

// Items "TUTORIAL".
struct TUTORIALINFO {
  std::vector<TUTORIAL> TUTORIALs;

  bool operator==(const TUTORIALINFO&) const = default;
  static const RecordSchema<TUTORIALINFO>& Schema();
};

// A message keeps nothing but that it was there.
struct MESSAGE {

  bool operator==(const MESSAGE&) const = default;
  static const RecordSchema<MESSAGE>& Schema();
};

// A message list (items "MESSAGE"); the class of all three message
// children.
struct MESSAGE_REQ {
  std::vector<MESSAGE> MESSAGEs;

  bool operator==(const MESSAGE_REQ&) const = default;
  static const RecordSchema<MESSAGE_REQ>& Schema();
};

// Same shape as MESSAGE_REQ; no property uses it.
struct MESSAGE_RES {
  std::vector<MESSAGE> MESSAGEs;

  bool operator==(const MESSAGE_RES&) const = default;
  static const RecordSchema<MESSAGE_RES>& Schema();
};

// Same shape as MESSAGE_REQ; no property uses it.
struct MESSAGE_NOR {
  std::vector<MESSAGE> MESSAGEs;

  bool operator==(const MESSAGE_NOR&) const = default;
  static const RecordSchema<MESSAGE_NOR>& Schema();
};

// Three message lists, read from "MESSAGE-REQ", "MESSAGE-RES" and
// "MESSAGE-NOR"; nothing reads them.
struct MESSAGEINFO {
  std::optional<blockpuzzle::MESSAGE_REQ> MESSAGE_REQ;
  std::optional<blockpuzzle::MESSAGE_REQ> MESSAGE_RES;
  std::optional<blockpuzzle::MESSAGE_REQ> MESSAGE_NOR;

  bool operator==(const MESSAGEINFO&) const = default;
  static const RecordSchema<MESSAGEINFO>& Schema();
};

// The block game's data root (document root "ZESTREL").
struct ZESTREL {
  RecordText total_play;
  RecordText neighbor_count;
  RecordText life;
  RecordText mid;
  RecordText total_spend;
  RecordText days;
  RecordText life_reward_date;
  RecordText sound_stat;
  RecordText life_process_time;
  RecordText start_unix_time;
  RecordText uid;
  RecordText game_level;
  RecordText coin;
  RecordText wdate;
  RecordText max_life;
  RecordText fb_name;
  RecordText level_zone;
  RecordText star_point;
  RecordText credit;
  RecordText fb_fname;
  RecordText unix_life_reward_date;
  RecordText dailyspin;
  RecordText dailyspin_leftTime;
  std::optional<blockpuzzle::GAMEINFO> GAMEINFO;
  std::optional<blockpuzzle::ITEMINFO> ITEMINFO;
  std::optional<blockpuzzle::MESSAGEINFO> MESSAGEINFO;
  std::optional<blockpuzzle::OPTIONINFO> OPTIONINFO;
  std::optional<blockpuzzle::BLOCKINFO> BLOCKINFO;
  std::optional<blockpuzzle::BLOCKTYPEINFO> BLOCKTYPEINFO;
  std::optional<blockpuzzle::GAMETEXTINFO> GAMETEXTINFO;
  std::optional<blockpuzzle::STAGEINFO> STAGEINFO;
  std::optional<blockpuzzle::TUTORIALINFO> TUTORIALINFO;
  std::optional<blockpuzzle::COINPRICEINFO> COINPRICEINFO;
  std::optional<blockpuzzle::LIFEPRICEINFO> LIFEPRICEINFO;
  std::optional<blockpuzzle::FRIENDSINFO> FRIENDSINFO;

  bool operator==(const ZESTREL&) const = default;
  static const RecordSchema<ZESTREL>& Schema();
};

}  // namespace blockpuzzle

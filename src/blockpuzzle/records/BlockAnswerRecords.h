#pragma once
// The answers of the block requests, each a "ZESTREL" document read by the
// same rules as the data tree. Receivers take the few fields they need.
#include "blockpuzzle/records/BlockRecords.h"

namespace blockpuzzle {

// The fields the game-start and game-end answers share: the result, the
// play key, the coins and a copy of the stage record's texts.
struct ZESTREL_PlayAnswer : StageTexts {
  RecordText result;
  RecordText session_key;
  RecordText coin;
  RecordText zr_checked;  // attribute "checked"

  bool operator==(const ZESTREL_PlayAnswer&) const = default;
};

// Answer of the game start: "success" and the play key.
struct ZESTREL_GameStart : ZESTREL_PlayAnswer {
  static const RecordSchema<ZESTREL_GameStart>& Schema();
};

// Answer of the game end: "success" and the stage just cleared.
struct ZESTREL_GameEnd : ZESTREL_PlayAnswer {
  static const RecordSchema<ZESTREL_GameEnd>& Schema();
};

// Answer of the credit exchange: the balances and the whole item list after it.
struct ZESTREL_Exchange_Credit {
  RecordText level_zone;
  RecordText sound_stat;
  RecordText life_process_time;
  RecordText unix_life_reward_date;
  RecordText total_spend;
  RecordText total_play;
  RecordText neighbor_count;
  RecordText life_reward_date;
  RecordText start_unix_time;
  RecordText mid;
  RecordText uid;
  RecordText game_level;
  RecordText star_point;
  RecordText wdate;
  RecordText coin;
  RecordText credit;
  RecordText life;
  RecordText max_life;
  RecordText fb_fname;
  RecordText fb_name;
  RecordText fb_imgsrc;
  std::optional<blockpuzzle::ITEMINFO> ITEMINFO;

  bool operator==(const ZESTREL_Exchange_Credit&) const = default;
  static const RecordSchema<ZESTREL_Exchange_Credit>& Schema();
};

// Answer of the item use: the whole item list after it.
struct ZESTREL_Use_Item {
  std::optional<blockpuzzle::ITEMINFO> ITEMINFO;

  bool operator==(const ZESTREL_Use_Item&) const = default;
  static const RecordSchema<ZESTREL_Use_Item>& Schema();
};

// Answers of the two credit purchases.
struct ZESTREL_Buy_Credit {
  RecordText credit;

  bool operator==(const ZESTREL_Buy_Credit&) const = default;
  static const RecordSchema<ZESTREL_Buy_Credit>& Schema();
};

struct ZESTREL_Buy_Credit_nf {
  RecordText credit;

  bool operator==(const ZESTREL_Buy_Credit_nf&) const = default;
  static const RecordSchema<ZESTREL_Buy_Credit_nf>& Schema();
};

}  // namespace blockpuzzle

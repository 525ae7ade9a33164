#pragma once
// Stage records of the game-data tree: the stage list, one stage and the
// stage's ranking.
#include "app/records/RecordSchema.h"

// One ranking entry (element "RANK").
struct WX_RANK {
  RecordText hid;
  RecordText uid;
  RecordText gid;
  RecordText best_score;
  RecordText star_point;
  RecordText wdate;
  RecordText try_count;
  RecordText rank;

  bool operator==(const WX_RANK&) const = default;
  static const RecordSchema<WX_RANK>& Schema();
};

// A stage's ranking (items "RANK").
struct WX_RANKINFO {
  RecordList<WX_RANK> RANKs;

  bool operator==(const WX_RANKINFO&) const = default;
  static const RecordSchema<WX_RANKINFO>& Schema();
};

// One stage (element "GAME").
struct WX_GAME {
  std::optional<WX_RANKINFO> RANKINFO;
  RecordText gid;
  RecordText wid;
  RecordText game_level;
  RecordText area_id;
  RecordText name;
  RecordText start_script_id;
  RecordText ending_script_id;
  RecordText lobby_script_id;
  RecordText character_id;
  RecordText board_width;
  RecordText board_height;
  RecordText board_data;
  RecordText boardbg_data;
  RecordText bg_src;
  RecordText moves;
  RecordText penalty_block;
  RecordText power_block;
  RecordText block_pool;
  RecordText mission;
  RecordText score_star_requirement;
  RecordText target_break_blocks;
  RecordText target_drop_blocks;
  RecordText target_tile_blocks;
  RecordText star_point_1;
  RecordText star_point_2;
  RecordText star_point_3;
  RecordText star_reward_1;
  RecordText star_reward_2;
  RecordText star_reward_3;
  RecordText wx_checked;  // attribute "checked"
  RecordText map_x;
  RecordText map_y;
  RecordText preset_iid;
  RecordText bgm_bid;
  RecordText bomb_drop_count;
  RecordText bomb_limit_count;

  bool operator==(const WX_GAME&) const = default;
  static const RecordSchema<WX_GAME>& Schema();
};

// The stage list: stage n at position n - 1 (items "GAME").
struct WX_GAMEINFO {
  RecordList<WX_GAME> GAMEs;

  bool operator==(const WX_GAMEINFO&) const = default;
  static const RecordSchema<WX_GAMEINFO>& Schema();
};

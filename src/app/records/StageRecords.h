/*
 * Declares the stage records as plain structs, each paired with a schema that maps names to its
 * members. The fields common to a stage and to the game-start answer sit in a base struct, and
 * AddStageFields registers them for whichever record derives them, so both keep one order. A stage
 * holds its ranking as an optional child, and the stage list holds the stages.
 */
#pragma once
// Stage records of the game-data tree: the stage list, one stage and the
// stage's ranking.
#include <type_traits>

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

  // Defaulted, so a new member joins the comparison by itself; it still has to be added to
  // Schema() by hand to get a name there.
  bool operator==(const WX_RANK&) const = default;
  static const RecordSchema<WX_RANK>& Schema();
};

// A stage's ranking (items "RANK").
struct WX_RANKINFO {
  RecordList<WX_RANK> RANKs;

  bool operator==(const WX_RANKINFO&) const = default;
  static const RecordSchema<WX_RANKINFO>& Schema();
};

// The stage fields that the game-start answer copies from the stage record,
// in its order; the stage record alone also holds the board's background
// layer, after the board.
struct WX_StageFields {
  // A field added here also needs its line in AddStageFields, at the same place in the order;
  // nothing ties the two lists together at compile time.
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
  // The one member here whose name differs from its attribute, so a search for "checked" finds it
  // only in AddStageFields.
  RecordText wx_checked;  // attribute "checked"
  RecordText map_x;
  RecordText map_y;
  RecordText preset_iid;
  RecordText bgm_bid;

  bool operator==(const WX_StageFields&) const = default;
};

// Registers the shared fields on a schema the caller has already begun and may go on extending
// afterwards. R must have every member named here, which deriving from WX_StageFields provides.
// type_identity_t keeps the second parameter out of template deduction: R comes from the schema
// alone, and a pointer to an inherited member would convert instead of clashing. Leaving the
// argument out registers no background layer.
template <class R>
void AddStageFields(RecordSchema<R>& r, std::type_identity_t<RecordText R::*> boardbg_data = nullptr) {
  r
      .Text("gid", &R::gid)
      .Text("wid", &R::wid)
      .Text("game_level", &R::game_level)
      .Text("area_id", &R::area_id)
      .Text("name", &R::name)
      .Text("start_script_id", &R::start_script_id)
      .Text("ending_script_id", &R::ending_script_id)
      .Text("lobby_script_id", &R::lobby_script_id)
      .Text("character_id", &R::character_id)
      .Text("board_width", &R::board_width)
      .Text("board_height", &R::board_height)
      .Text("board_data", &R::board_data);
  // A null member pointer tests false. The chain is broken in two at this point because the
  // optional field belongs right after board_data, not at the end.
  if (boardbg_data) r.Text("boardbg_data", boardbg_data);
  r
      .Text("bg_src", &R::bg_src)
      .Text("moves", &R::moves)
      .Text("penalty_block", &R::penalty_block)
      .Text("power_block", &R::power_block)
      .Text("block_pool", &R::block_pool)
      .Text("mission", &R::mission)
      .Text("score_star_requirement", &R::score_star_requirement)
      .Text("target_break_blocks", &R::target_break_blocks)
      .Text("target_drop_blocks", &R::target_drop_blocks)
      .Text("target_tile_blocks", &R::target_tile_blocks)
      .Text("star_point_1", &R::star_point_1)
      .Text("star_point_2", &R::star_point_2)
      .Text("star_point_3", &R::star_point_3)
      .Text("star_reward_1", &R::star_reward_1)
      .Text("star_reward_2", &R::star_reward_2)
      .Text("star_reward_3", &R::star_reward_3)
      .Text("checked", &R::wx_checked)
      .Text("map_x", &R::map_x)
      .Text("map_y", &R::map_y)
      .Text("preset_iid", &R::preset_iid)
      .Text("bgm_bid", &R::bgm_bid);
}

// One stage (element "GAME").
struct WX_GAME : WX_StageFields {
  // An unset optional means the stage has no ranking at all, which compares unequal to a ranking
  // that is present with no entries.
  std::optional<WX_RANKINFO> RANKINFO;
  RecordText boardbg_data;
  RecordText bomb_drop_count;
  RecordText bomb_limit_count;

  // Compares the WX_StageFields base as well as the four members above.
  bool operator==(const WX_GAME&) const = default;
  static const RecordSchema<WX_GAME>& Schema();
};

// The stage list: stage n at position n - 1 (items "GAME").
struct WX_GAMEINFO {
  // Position is what identifies a stage here: stage 1 is at index 0 and stage 25 at index 24, so
  // dropping or reordering an item would shift the number of those after it.
  RecordList<WX_GAME> GAMEs;

  bool operator==(const WX_GAMEINFO&) const = default;
  static const RecordSchema<WX_GAMEINFO>& Schema();
};

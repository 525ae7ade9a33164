#include "app/records/StageRecords.h"

const RecordSchema<WX_RANK>& WX_RANK::Schema() {
  using R = WX_RANK;
  static const auto s = RecordSchema<R>("WX_RANK")
      .Text("hid", &R::hid)
      .Text("uid", &R::uid)
      .Text("gid", &R::gid)
      .Text("best_score", &R::best_score)
      .Text("star_point", &R::star_point)
      .Text("wdate", &R::wdate)
      .Text("try_count", &R::try_count)
      .Text("rank", &R::rank);
  return s;
}

const RecordSchema<WX_RANKINFO>& WX_RANKINFO::Schema() {
  using R = WX_RANKINFO;
  static const auto s = RecordSchema<R>("WX_RANKINFO")
      .List("RANK", &R::RANKs);
  return s;
}

const RecordSchema<WX_GAME>& WX_GAME::Schema() {
  using R = WX_GAME;
  static const auto s = RecordSchema<R>("WX_GAME")
      .Child("RANKINFO", &R::RANKINFO)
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
      .Text("board_data", &R::board_data)
      .Text("boardbg_data", &R::boardbg_data)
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
      .Text("bgm_bid", &R::bgm_bid)
      .Text("bomb_drop_count", &R::bomb_drop_count)
      .Text("bomb_limit_count", &R::bomb_limit_count);
  return s;
}

const RecordSchema<WX_GAMEINFO>& WX_GAMEINFO::Schema() {
  using R = WX_GAMEINFO;
  static const auto s = RecordSchema<R>("WX_GAMEINFO")
      .List("GAME", &R::GAMEs);
  return s;
}

#include "app/records/PlayAnswerRecords.h"

const RecordSchema<WOBBLIX_GameStart>& WOBBLIX_GameStart::Schema() {
  using R = WOBBLIX_GameStart;
  static const auto s = RecordSchema<R>("WOBBLIX_GameStart")
      .Text("result", &R::result)
      .Text("session_key", &R::session_key)
      .Text("coin", &R::coin)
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
  return s;
}

const RecordSchema<WOBBLIX_GameEnd>& WOBBLIX_GameEnd::Schema() {
  using R = WOBBLIX_GameEnd;
  static const auto s = [] {
    RecordSchema<R> r("WOBBLIX_GameEnd");
    AddPlayerFields(r);
    r
        .Text("reward_coin", &R::reward_coin)
        .Text("result", &R::result);
    return r;
  }();
  return s;
}

const RecordSchema<WOBBLIX_UseItem>& WOBBLIX_UseItem::Schema() {
  using R = WOBBLIX_UseItem;
  static const auto s = [] {
    RecordSchema<R> r("WOBBLIX_UseItem");
    AddPlayerFields(r);
    AddExtendedPlayerFields(r);
    r
        .Child("ITEMINFO", &R::ITEMINFO);
    return r;
  }();
  return s;
}

const RecordSchema<WOBBLIX_Ticket>& WOBBLIX_Ticket::Schema() {
  using R = WOBBLIX_Ticket;
  static const auto s = RecordSchema<R>("WOBBLIX_Ticket")
      .Text("ticket", &R::ticket);
  return s;
}

const RecordSchema<WOBBLIX_CheckFreeKey>& WOBBLIX_CheckFreeKey::Schema() {
  using R = WOBBLIX_CheckFreeKey;
  static const auto s = [] {
    RecordSchema<R> r("WOBBLIX_CheckFreeKey");
    AddPlayerFields(r);
    AddExtendedPlayerFields(r);
    r
        .Child("TBOXINFO", &R::TBOXINFO);
    return r;
  }();
  return s;
}

const RecordSchema<WOBBLIX_NewYearReward>& WOBBLIX_NewYearReward::Schema() {
  using R = WOBBLIX_NewYearReward;
  static const auto s = RecordSchema<R>("WOBBLIX_NewYearReward")
      .Text("ticket", &R::ticket);
  return s;
}

const RecordSchema<WOBBLIX_Activation>& WOBBLIX_Activation::Schema() {
  using R = WOBBLIX_Activation;
  static const RecordSchema<R> s("WOBBLIX_Activation");
  return s;
}

const RecordSchema<WOBBLIX_ErrorReport>& WOBBLIX_ErrorReport::Schema() {
  using R = WOBBLIX_ErrorReport;
  static const RecordSchema<R> s("WOBBLIX_ErrorReport");
  return s;
}

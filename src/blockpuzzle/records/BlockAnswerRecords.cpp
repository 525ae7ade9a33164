/*
 * Describes how the block answers are read from "ZESTREL" documents, by pairing each name in the
 * document with a member of the answer's struct. Each Schema() builds its description on the first
 * call, keeps it in a function static and returns the same object from then on. The game-start and
 * game-end answers share one builder; the others list their fields themselves.
 */
#include "blockpuzzle/records/BlockAnswerRecords.h"

#include <string>

namespace blockpuzzle {

namespace {

// R must offer the members of ZESTREL_PlayAnswer; deriving from it is enough.
template <class R>
RecordSchema<R> PlayAnswerSchema(std::string name) {
  RecordSchema<R> s(std::move(name));
  // The root element has the same name for every answer, while the schema's own name tells them
  // apart.
  s.Root("ZESTREL")
      .Text("result", &R::result)
      .Text("session_key", &R::session_key)
      .Text("coin", &R::coin);
  // zr_checked is passed separately because it is declared in ZESTREL_PlayAnswer and not in
  // StageTexts.
  AddStageTexts(s, &R::zr_checked);
  return s;
}

}  // namespace

const RecordSchema<ZESTREL_GameStart>& ZESTREL_GameStart::Schema() {
  static const auto s = PlayAnswerSchema<ZESTREL_GameStart>("ZESTREL_GameStart");
  return s;
}

const RecordSchema<ZESTREL_GameEnd>& ZESTREL_GameEnd::Schema() {
  static const auto s = PlayAnswerSchema<ZESTREL_GameEnd>("ZESTREL_GameEnd");
  return s;
}

const RecordSchema<ZESTREL_Exchange_Credit>& ZESTREL_Exchange_Credit::Schema() {
  using R = ZESTREL_Exchange_Credit;
  // A member added to the struct needs its line here too, or the schema does not know it.
  static const auto s = RecordSchema<R>("ZESTREL_Exchange_Credit")
      .Root("ZESTREL")
      .Text("level_zone", &R::level_zone)
      .Text("sound_stat", &R::sound_stat)
      .Text("life_process_time", &R::life_process_time)
      .Text("unix_life_reward_date", &R::unix_life_reward_date)
      .Text("total_spend", &R::total_spend)
      .Text("total_play", &R::total_play)
      .Text("neighbor_count", &R::neighbor_count)
      .Text("life_reward_date", &R::life_reward_date)
      .Text("start_unix_time", &R::start_unix_time)
      .Text("mid", &R::mid)
      .Text("uid", &R::uid)
      .Text("game_level", &R::game_level)
      .Text("star_point", &R::star_point)
      .Text("wdate", &R::wdate)
      .Text("coin", &R::coin)
      .Text("credit", &R::credit)
      .Text("life", &R::life)
      .Text("max_life", &R::max_life)
      .Text("fb_fname", &R::fb_fname)
      .Text("fb_name", &R::fb_name)
      .Text("fb_imgsrc", &R::fb_imgsrc)
      .Child("ITEMINFO", &R::ITEMINFO);
  return s;
}

const RecordSchema<ZESTREL_Use_Item>& ZESTREL_Use_Item::Schema() {
  using R = ZESTREL_Use_Item;
  static const auto s = RecordSchema<R>("ZESTREL_Use_Item").Root("ZESTREL").Child("ITEMINFO", &R::ITEMINFO);
  return s;
}

const RecordSchema<ZESTREL_Buy_Credit>& ZESTREL_Buy_Credit::Schema() {
  using R = ZESTREL_Buy_Credit;
  static const auto s = RecordSchema<R>("ZESTREL_Buy_Credit").Root("ZESTREL").Text("credit", &R::credit);
  return s;
}

const RecordSchema<ZESTREL_Buy_Credit_nf>& ZESTREL_Buy_Credit_nf::Schema() {
  using R = ZESTREL_Buy_Credit_nf;
  // Same content as ZESTREL_Buy_Credit, but a separate type with a schema of its own.
  static const auto s = RecordSchema<R>("ZESTREL_Buy_Credit_nf").Root("ZESTREL").Text("credit", &R::credit);
  return s;
}

}  // namespace blockpuzzle

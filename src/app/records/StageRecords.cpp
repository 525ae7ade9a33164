/*
 * Ties the attribute, child and item names of the stage records to struct members, one schema per
 * record. Each schema is built during the first call to its Schema(), and later calls return a
 * reference to that same static object.
 */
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
  // The lambda gives the schema a name while it is built: AddStageFields returns nothing and takes
  // its schema by reference, so it can't be a link in one chain. The result is still a const
  // static.
  static const auto s = [] {
    RecordSchema<R> r("WX_GAME");
    r.Child("RANKINFO", &R::RANKINFO);
    // Passing the member pointer puts boardbg_data between board_data and bg_src.
    AddStageFields(r, &R::boardbg_data);
    r
        .Text("bomb_drop_count", &R::bomb_drop_count)
        .Text("bomb_limit_count", &R::bomb_limit_count);
    return r;
  }();
  return s;
}

const RecordSchema<WX_GAMEINFO>& WX_GAMEINFO::Schema() {
  using R = WX_GAMEINFO;
  static const auto s = RecordSchema<R>("WX_GAMEINFO")
      .List("GAME", &R::GAMEs);
  return s;
}

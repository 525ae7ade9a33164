#include "app/records/SocialRecords.h"

const RecordSchema<WX_FRIENDS>& WX_FRIENDS::Schema() {
  using R = WX_FRIENDS;
  static const auto s = RecordSchema<R>("WX_FRIENDS")
      .Text("mid", &R::mid)
      .Text("uid", &R::uid)
      .Text("game_level", &R::game_level)
      .Text("experience", &R::experience)
      .Text("star_point", &R::star_point)
      .Text("wdate", &R::wdate)
      .Text("coin", &R::coin)
      .Text("jewel", &R::jewel)
      .Text("life", &R::life)
      .Text("max_life", &R::max_life)
      .Text("fb_credit", &R::fb_credit)
      .Text("fb_fname", &R::fb_fname)
      .Text("fb_name", &R::fb_name)
      .Text("fb_imgsrc", &R::fb_imgsrc)
      .Text("total_spend", &R::total_spend)
      .Text("total_play", &R::total_play)
      .Text("neighbor_count", &R::neighbor_count)
      .Text("life_reward_date", &R::life_reward_date)
      .Text("start_unix_time", &R::start_unix_time)
      .Text("level_zone", &R::level_zone)
      .Text("sound_stat", &R::sound_stat)
      .Text("sendable", &R::sendable)
      .Text("waiting", &R::waiting);
  return s;
}

const RecordSchema<WX_FRIENDSINFO>& WX_FRIENDSINFO::Schema() {
  using R = WX_FRIENDSINFO;
  static const auto s = RecordSchema<R>("WX_FRIENDSINFO")
      .List("FRIENDS", &R::FRIENDSs);
  return s;
}

const RecordSchema<WX_Invite>& WX_Invite::Schema() {
  using R = WX_Invite;
  static const auto s = RecordSchema<R>("WX_Invite")
      .Text("uid", &R::uid)
      .Text("first_name", &R::first_name);
  return s;
}

const RecordSchema<WX_INVITEINFO>& WX_INVITEINFO::Schema() {
  using R = WX_INVITEINFO;
  static const auto s = RecordSchema<R>("WX_INVITEINFO")
      .List("INVITE", &R::INVITEs);
  return s;
}

const RecordSchema<WX_MESSAGE>& WX_MESSAGE::Schema() {
  using R = WX_MESSAGE;
  static const auto s = RecordSchema<R>("WX_MESSAGE")
      .Text("type", &R::type)
      .Text("senduid", &R::senduid)
      .Text("recvuid", &R::recvuid)
      .Text("fb_name", &R::fb_name)
      .Text("fb_fname", &R::fb_fname)
      .Text("fb_imgsrc", &R::fb_imgsrc)
      .Text("target_box", &R::target_box);
  return s;
}

const RecordSchema<WX_MESSAGEINFO>& WX_MESSAGEINFO::Schema() {
  using R = WX_MESSAGEINFO;
  static const auto s = RecordSchema<R>("WX_MESSAGEINFO")
      .List("MESSAGE", &R::MESSAGEs);
  return s;
}

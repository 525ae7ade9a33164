/*
 * Builds the tables that map friend, invite and message elements to their records. Each list class
 * names the child element it collects, and the item's own table then reads that element's
 * attributes.
 */
#include "app/records/SocialRecords.h"

const RecordSchema<WX_FRIENDS>& WX_FRIENDS::Schema() {
  using R = WX_FRIENDS;
  static const auto s = [] {
    RecordSchema<R> r("WX_FRIENDS");
    // The profile entries must come first to keep the written attribute order: they take indexes 0
    // to 20, then sendable is 21 and waiting 22.
    AddProfileFields(r);
    r
        .Text("sendable", &R::sendable)
        .Text("waiting", &R::waiting);
    return r;
  }();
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
  // The class name only labels log lines; the element name INVITE comes from the list entry in
  // WX_INVITEINFO.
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

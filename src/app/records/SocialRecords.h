/*
 * Declares the social records and the profile fields they share with other record classes. A class
 * gets those fields by inheriting WX_ProfileFields and gets their table entries by calling
 * AddProfileFields from its Schema(); it needs both, as inheritance alone does not make a field
 * readable. The list classes hold their items by value, and each class's schema is used for both
 * reading and writing.
 */
#pragma once
// Friend, invite and message-center records of the game-data tree.
#include "app/records/RecordSchema.h"

// A player's server profile: a friend's record and the player fields of the
// answers begin with these.
struct WX_ProfileFields {
  // A missing attribute leaves a field null, while an attribute with an empty value gives an empty
  // string; the two compare unequal and only the second is written back.
  RecordText mid;
  RecordText uid;
  RecordText game_level;
  RecordText experience;
  RecordText star_point;
  RecordText wdate;
  RecordText coin;
  RecordText jewel;
  RecordText life;
  RecordText max_life;
  RecordText fb_credit;
  RecordText fb_fname;
  RecordText fb_name;
  RecordText fb_imgsrc;
  RecordText total_spend;
  RecordText total_play;
  RecordText neighbor_count;
  RecordText life_reward_date;
  RecordText start_unix_time;
  RecordText level_zone;
  RecordText sound_stat;

  // The defaulted comparison of a derived record also compares this base, and would be deleted if
  // the base had no operator==.
  bool operator==(const WX_ProfileFields&) const = default;
};

// Appends the profile entries to the table of R, which must have all these members, normally by
// inheritance. A pointer to an inherited member converts to the member type of R that Text
// expects. Call it once per table: a second call would make Write emit every present profile
// attribute twice. A field added to the struct needs an entry here too, or it is neither read nor
// written.
template <class R>
void AddProfileFields(RecordSchema<R>& r) {
  r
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
      .Text("sound_stat", &R::sound_stat);
}

// One friend (element "FRIENDS").
struct WX_FRIENDS : WX_ProfileFields {
  RecordText sendable;
  RecordText waiting;

  bool operator==(const WX_FRIENDS&) const = default;
  static const RecordSchema<WX_FRIENDS>& Schema();
};

// The friends (items "FRIENDS").
struct WX_FRIENDSINFO {
  // Null until the first FRIENDS element is read, so check it before iterating; document order and
  // duplicates are kept.
  RecordList<WX_FRIENDS> FRIENDSs;

  bool operator==(const WX_FRIENDSINFO&) const = default;
  static const RecordSchema<WX_FRIENDSINFO>& Schema();
};

// One invitable friend (element "INVITE").
struct WX_Invite {
  RecordText uid;
  RecordText first_name;

  bool operator==(const WX_Invite&) const = default;
  static const RecordSchema<WX_Invite>& Schema();
};

// The invitable friends (items "INVITE").
struct WX_INVITEINFO {
  RecordList<WX_Invite> INVITEs;

  bool operator==(const WX_INVITEINFO&) const = default;
  static const RecordSchema<WX_INVITEINFO>& Schema();
};

// One message-center entry (element "MESSAGE").
struct WX_MESSAGE {
  RecordText type;
  RecordText senduid;
  RecordText recvuid;
  RecordText fb_name;
  RecordText fb_fname;
  RecordText fb_imgsrc;
  RecordText target_box;

  bool operator==(const WX_MESSAGE&) const = default;
  static const RecordSchema<WX_MESSAGE>& Schema();
};

// The message-center entries (items "MESSAGE").
struct WX_MESSAGEINFO {
  // Writing a null list and writing an empty one both produce no MESSAGE elements, so an empty
  // list comes back as null after a round trip.
  RecordList<WX_MESSAGE> MESSAGEs;

  bool operator==(const WX_MESSAGEINFO&) const = default;
  static const RecordSchema<WX_MESSAGEINFO>& Schema();
};

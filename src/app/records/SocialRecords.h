#pragma once
// Friend, invite and message-center records of the game-data tree.
#include "app/records/RecordSchema.h"

// One friend (element "FRIENDS").
struct WX_FRIENDS {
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
  RecordText sendable;
  RecordText waiting;

  bool operator==(const WX_FRIENDS&) const = default;
  static const RecordSchema<WX_FRIENDS>& Schema();
};

// The friends (items "FRIENDS").
struct WX_FRIENDSINFO {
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
  RecordList<WX_MESSAGE> MESSAGEs;

  bool operator==(const WX_MESSAGEINFO&) const = default;
  static const RecordSchema<WX_MESSAGEINFO>& Schema();
};

#pragma once
// Chapter gate (key box) records of the game-data tree.
#include "app/records/RecordSchema.h"

// One star key (element "STARKEY").
struct WX_STARKEY {
  RecordText kid;
  RecordText tid;
  RecordText star_requirement;
  RecordText level_zone;
  RecordText type;
  RecordText amount;
  RecordText map_x;
  RecordText map_y;

  bool operator==(const WX_STARKEY&) const = default;
  static const RecordSchema<WX_STARKEY>& Schema();
};

// A gate's star keys in key-slot order (items "STARKEY").
struct WX_STARKEYINFO {
  RecordList<WX_STARKEY> STARKEYs;

  bool operator==(const WX_STARKEYINFO&) const = default;
  static const RecordSchema<WX_STARKEYINFO>& Schema();
};

// One friend who sent a key (element "SENDER"); "-1" is a guest key.
struct WX_SENDER {
  RecordText uid;

  bool operator==(const WX_SENDER&) const = default;
  static const RecordSchema<WX_SENDER>& Schema();
};

// A gate's key senders (items "SENDER"), one record despite the name.
struct WX_KEYSENDER {
  RecordList<WX_SENDER> SENDERs;

  bool operator==(const WX_KEYSENDER&) const = default;
  static const RecordSchema<WX_KEYSENDER>& Schema();
};

// One gate (element "TBOX"); unopened exactly when `opened` is "false".
struct WX_TBOX {
  std::optional<WX_STARKEYINFO> STARKEYINFO;
  std::optional<WX_KEYSENDER> KEYSENDERs;
  RecordText tid;
  RecordText box_type;
  RecordText star_requirement;
  RecordText level_requirement;
  RecordText key_requirement;
  RecordText key_price;
  RecordText level_zone;
  RecordText map_x;
  RecordText map_y;
  RecordText reward_coins;
  RecordText reward_heart;
  RecordText reward1_type;
  RecordText reward1_param;
  RecordText reward2_type;
  RecordText reward2_param;
  RecordText opened;
  RecordText key_waiting_time;
  RecordText free_key_waiting_time;

  bool operator==(const WX_TBOX&) const = default;
  static const RecordSchema<WX_TBOX>& Schema();
};

// The gates in ascending `tid` order (items "TBOX").
struct WX_TBOXINFO {
  RecordList<WX_TBOX> TBOXs;

  bool operator==(const WX_TBOXINFO&) const = default;
  static const RecordSchema<WX_TBOXINFO>& Schema();
};

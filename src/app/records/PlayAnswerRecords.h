#pragma once
// Server answers of play and items. Every answer document's root element is
// "QUENLOR"; read them with ParseAnswer<T> (RecordDocument.h).
#include "app/records/RecordSchema.h"
#include "app/records/ItemRecords.h"
#include "app/records/KeyBoxRecords.h"
#include "app/records/SocialRecords.h"
#include "app/records/StageRecords.h"

// The player's server profile that five answers carry first.
struct WX_PlayerFields : WX_ProfileFields {
  RecordText life_process_time;
  RecordText unix_life_reward_date;

  bool operator==(const WX_PlayerFields&) const = default;
};

template <class R>
void AddPlayerFields(RecordSchema<R>& r) {
  AddProfileFields(r);
  r
      .Text("life_process_time", &R::life_process_time)
      .Text("unix_life_reward_date", &R::unix_life_reward_date);
}

// Six more player fields after the player fields of two answers.
struct WX_ExtendedPlayerFields {
  RecordText dailyspin;
  RecordText days;
  RecordText dailyspin_leftTime;
  RecordText friends_count;
  RecordText MAX_LEVEL;
  RecordText BONUS_TERM;

  bool operator==(const WX_ExtendedPlayerFields&) const = default;
};

template <class R>
void AddExtendedPlayerFields(RecordSchema<R>& r) {
  r
      .Text("dailyspin", &R::dailyspin)
      .Text("days", &R::days)
      .Text("dailyspin_leftTime", &R::dailyspin_leftTime)
      .Text("friends_count", &R::friends_count)
      .Text("MAX_LEVEL", &R::MAX_LEVEL)
      .Text("BONUS_TERM", &R::BONUS_TERM);
}

// "m_xml_game_start.php": the result, the play key, the coins and the
// stage's fields.
struct WOBBLIX_GameStart : WX_StageFields {
  RecordText result;
  RecordText session_key;
  RecordText coin;

  bool operator==(const WOBBLIX_GameStart&) const = default;
  static const RecordSchema<WOBBLIX_GameStart>& Schema();
};

// "m_xml_game_end.php".
struct WOBBLIX_GameEnd : WX_PlayerFields {
  RecordText reward_coin;
  RecordText result;

  bool operator==(const WOBBLIX_GameEnd&) const = default;
  static const RecordSchema<WOBBLIX_GameEnd>& Schema();
};

// "m_xml_use_item.php".
struct WOBBLIX_UseItem : WX_PlayerFields, WX_ExtendedPlayerFields {
  std::optional<WX_ITEMINFO> ITEMINFO;

  bool operator==(const WOBBLIX_UseItem&) const = default;
  static const RecordSchema<WOBBLIX_UseItem>& Schema();
};

// "m_ticket.php".
struct WOBBLIX_Ticket {
  RecordText ticket;

  bool operator==(const WOBBLIX_Ticket&) const = default;
  static const RecordSchema<WOBBLIX_Ticket>& Schema();
};

// "m_xml_check_free_key.php".
struct WOBBLIX_CheckFreeKey : WX_PlayerFields, WX_ExtendedPlayerFields {
  std::optional<WX_TBOXINFO> TBOXINFO;

  bool operator==(const WOBBLIX_CheckFreeKey&) const = default;
  static const RecordSchema<WOBBLIX_CheckFreeKey>& Schema();
};

// "xml_receipt_new_year_reward.php".
struct WOBBLIX_NewYearReward {
  RecordText ticket;

  bool operator==(const WOBBLIX_NewYearReward&) const = default;
  static const RecordSchema<WOBBLIX_NewYearReward>& Schema();
};

// "m_xml_activation.php": an empty "QUENLOR".
struct WOBBLIX_Activation {
  bool operator==(const WOBBLIX_Activation&) const = default;
  static const RecordSchema<WOBBLIX_Activation>& Schema();
};

// "m_xml_error_report.php": an empty "QUENLOR".
struct WOBBLIX_ErrorReport {
  bool operator==(const WOBBLIX_ErrorReport&) const = default;
  static const RecordSchema<WOBBLIX_ErrorReport>& Schema();
};

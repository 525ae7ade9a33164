/*
 * Declares the typed forms of these answers, each with a Schema() that names its fields for the
 * document. Values stay text, and nested records are optional, so an answer without one can be
 * told from one that has it empty. Common fields sit in base structs, and a template adds the
 * booster ones to the schema of whichever derived record asks for them. Code that uses a number
 * from an answer must parse it first.
 */
#pragma once
// Server answers of exchanges, gifts, offers and the version check.
#include <type_traits>

#include "app/records/RecordSchema.h"
#include "app/records/PlayAnswerRecords.h"
#include "app/records/BonusRecords.h"

// "m_xml_exchange_jewel.php".
struct QUENLOR_Exchange_Jewel : WX_PlayerFields {
  // Test for presence before use: an empty optional must not be dereferenced.
  std::optional<WX_ITEMINFO> ITEMINFO;

  // The defaulted comparison covers the WX_PlayerFields base as well as the members declared here,
  // so a new member is included without further work.
  bool operator==(const QUENLOR_Exchange_Jewel&) const = default;
  static const RecordSchema<QUENLOR_Exchange_Jewel>& Schema();
};

// "m_xml_accept_gift.php".
struct QUENLOR_Accept_Gift : WX_PlayerFields {
  RecordText add_life;
  RecordText add_coin;

  bool operator==(const QUENLOR_Accept_Gift&) const = default;
  static const RecordSchema<QUENLOR_Accept_Gift>& Schema();
};

// "m_xml_open_tbox.php".
struct QUENLOR_Open_Tbox {
  RecordText jewel;
  RecordText level_zone;
  RecordText coin;
  RecordText game_level;

  bool operator==(const QUENLOR_Open_Tbox&) const = default;
  static const RecordSchema<QUENLOR_Open_Tbox>& Schema();
};

// The fields the two booster actions share; the daily card carries them too,
// with "dailyspin" between the rewards and the cards.
struct WX_BoosterActionFields {
  RecordText jewel;
  RecordText coin;
  RecordText total_reward;
  RecordText daily_reward;
  RecordText card_reward;
  RecordText card_1;
  RecordText card_2;
  RecordText card_3;
  RecordText card_4;
  RecordText card_5;
  RecordText target_card;

  // The derived records' defaulted comparisons call this one for their base part; without it
  // theirs would be deleted.
  bool operator==(const WX_BoosterActionFields&) const = default;
};

// type_identity_t keeps the second parameter out of template deduction, so R comes from the schema
// alone. An explicit nullptr, or a pointer to a member inherited from a base, then converts
// instead of failing to deduce. R must have all the members named below.
template <class R>
void AddBoosterActionFields(RecordSchema<R>& r, std::type_identity_t<RecordText R::*> dailyspin = nullptr) {
  r
      .Text("jewel", &R::jewel)
      .Text("coin", &R::coin)
      .Text("total_reward", &R::total_reward)
      .Text("daily_reward", &R::daily_reward)
      .Text("card_reward", &R::card_reward);
  // A null member pointer means the record has no such field, and the cards then follow the
  // rewards directly.
  if (dailyspin) r.Text("dailyspin", dailyspin);
  r
      .Text("card_1", &R::card_1)
      .Text("card_2", &R::card_2)
      .Text("card_3", &R::card_3)
      .Text("card_4", &R::card_4)
      .Text("card_5", &R::card_5)
      .Text("target_card", &R::target_card);
}

// "m_xml_daily_card.php".
struct QUENLOR_Daily_Card : WX_BoosterActionFields {
  // Declared here and not in the base, since the two booster actions do not carry it; its place
  // among the shared fields is set by AddBoosterActionFields.
  RecordText dailyspin;
  std::optional<WX_DAILYBONUSINFO> DAILYBONUSINFO;

  bool operator==(const QUENLOR_Daily_Card&) const = default;
  static const RecordSchema<QUENLOR_Daily_Card>& Schema();
};

// "m_action_booster_accept.php".
struct QUENLOR_Action_Booster_Accept : WX_BoosterActionFields {
  // Adds no fields; the separate type exists to carry its own schema and name.
  bool operator==(const QUENLOR_Action_Booster_Accept&) const = default;
  static const RecordSchema<QUENLOR_Action_Booster_Accept>& Schema();
};

// "m_action_booster_send.php".
struct QUENLOR_Action_Booster_Send : WX_BoosterActionFields {
  bool operator==(const QUENLOR_Action_Booster_Send&) const = default;
  static const RecordSchema<QUENLOR_Action_Booster_Send>& Schema();
};

// A jewel-pack purchase: the balance after it.
struct QUENLOR_Buy_Jewel {
  RecordText jewel;

  bool operator==(const QUENLOR_Buy_Jewel&) const = default;
  static const RecordSchema<QUENLOR_Buy_Jewel>& Schema();
};

// Same form as QUENLOR_Buy_Jewel.
struct QUENLOR_Buy_Jewel_NF {
  RecordText jewel;

  bool operator==(const QUENLOR_Buy_Jewel_NF&) const = default;
  static const RecordSchema<QUENLOR_Buy_Jewel_NF>& Schema();
};

// "m_xml_collect_friend_bonus.php": coins to add.
struct QUENLOR_Collect_Friend_Bonus {
  RecordText collect_reward;

  bool operator==(const QUENLOR_Collect_Friend_Bonus&) const = default;
  static const RecordSchema<QUENLOR_Collect_Friend_Bonus>& Schema();
};

// "m_xml_version.php".
struct QUENLOR_Version {
  RecordText version_check;
  RecordText force_update;

  bool operator==(const QUENLOR_Version&) const = default;
  static const RecordSchema<QUENLOR_Version>& Schema();
};

// "m_xml_buy_bundle.php".
struct BuySummerPackRes {
  RecordText result;
  RecordText coin;
  std::optional<WX_ITEMINFO> ITEMINFO;

  bool operator==(const BuySummerPackRes&) const = default;
  static const RecordSchema<BuySummerPackRes>& Schema();
};

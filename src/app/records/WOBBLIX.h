#pragma once
// The root record of the game-data tree (element "QUENLOR"): the player's
// profile as attributes, then the sub-trees.
#include "app/records/RecordSchema.h"
#include "app/records/StageRecords.h"
#include "app/records/ItemRecords.h"
#include "app/records/KeyBoxRecords.h"
#include "app/records/SocialRecords.h"
#include "app/records/BonusRecords.h"
#include "app/records/UnusedRecords.h"

struct WOBBLIX {
  RecordText mid;
  RecordText uid;
  RecordText experience;
  RecordText star_point;
  RecordText wdate;
  RecordText life;
  RecordText max_life;
  RecordText fb_credit;
  RecordText fb_fname;
  RecordText fb_name;
  RecordText fb_imgsrc;
  RecordText total_spend;
  RecordText dailyspin_leftTime;
  RecordText total_play;
  RecordText neighbor_count;
  RecordText life_reward_date;
  RecordText start_unix_time;
  RecordText level_zone;
  RecordText sound_stat;
  RecordText life_process_time;
  RecordText unix_life_reward_date;
  RecordText dailyspin;
  RecordText days;
  RecordText friends_count;
  RecordText MAX_LEVEL;
  RecordText BONUS_TERM;
  RecordText mobile_event;
  RecordText mobile_reward;
  RecordText event_halloween;
  RecordText event_halloween_join;
  RecordText event_thanksgiving;
  RecordText xmas_event_left_time;
  RecordText new_year_event_left_time;
  RecordText month;
  std::optional<WX_GAMEINFO> MBOXINFO;
  std::optional<WX_PATHS> PATHS;
  std::optional<WX_BACKUPPATHS> BACKUPPATHS;
  std::optional<WX_GAMEOPTION> GAMEOPTION;
  std::optional<WX_GAMEINFO> GAMEINFO;
  std::optional<WX_BALLINFO> BALLINFO;
  std::optional<WX_ITEMINFO> ITEMINFO;
  std::optional<WX_ITEMTYPEINFO> ITEMTYPEINFO;
  std::optional<WX_GAMETEXTINFO> GAMETEXTINFO;
  std::optional<WX_MESSAGEINFO> MESSAGEINFO;
  std::optional<WX_COINPRICEINFO> COINPRICEINFO;
  std::optional<WX_JEWELPRICEINFO> JEWELPRICEINFO;
  std::optional<WX_LIFEPRICEINFO> LIFEPRICEINFO;
  std::optional<WX_BGMINFO> BGMINFO;
  std::optional<WX_BONUSINFO> BONUSINFO;
  std::optional<WX_TBOXINFO> TBOXINFO;
  std::optional<WX_ZONEINFO> ZONEINFO;
  std::optional<WX_TUTORIALINFO> TUTORIALINFO;
  std::optional<WX_DAILYCARDINFO> DAILYCARDINFO;
  std::optional<WX_FRIENDSINFO> FRIENDSINFO;
  std::optional<WX_INVITEINFO> INVITEINFO;
  std::optional<WX_EVENTDAILYBONUS> EVENTDAILYBONUS;
  std::optional<WX_APPLIST> APPLIST;
  std::optional<WX_SPECIAL_OFFER> SPECIAL_OFFER;
  std::optional<WX_CROSS_PROMOTION_INFO> CROSS_PROMOTION_INFO;

  bool operator==(const WOBBLIX&) const = default;
  static const RecordSchema<WOBBLIX>& Schema();

  // The value of the first option of that name: empty text when there is no
  // such option or it has no value.
  std::string OptionText(std::string_view name) const;
  // That value read as a whole number; 1 when missing or not a number.
  int OptionInt(std::string_view name) const;
};

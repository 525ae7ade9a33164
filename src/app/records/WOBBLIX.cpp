/*
 * Maps the root record's attributes and sub-trees to members, and looks up game options by name.
 * Schema() registers the text attributes first and the child records after them. The option
 * lookups go through the GAMEOPTION child on every call and keep no cache, so they reflect the
 * tree as it stands; OptionInt builds on OptionText.
 */
#include "app/records/WOBBLIX.h"

#include "app/records/RecordValue.h"

const RecordSchema<WOBBLIX>& WOBBLIX::Schema() {
  using R = WOBBLIX;
  // Names equal their members with one exception near the end: the child "CROSSPROMOTIONINFO" is
  // held in CROSS_PROMOTION_INFO.
  static const auto s = RecordSchema<R>("WOBBLIX")
      .Text("mid", &R::mid)
      .Text("uid", &R::uid)
      .Text("experience", &R::experience)
      .Text("star_point", &R::star_point)
      .Text("wdate", &R::wdate)
      .Text("life", &R::life)
      .Text("max_life", &R::max_life)
      .Text("fb_credit", &R::fb_credit)
      .Text("fb_fname", &R::fb_fname)
      .Text("fb_name", &R::fb_name)
      .Text("fb_imgsrc", &R::fb_imgsrc)
      .Text("total_spend", &R::total_spend)
      .Text("dailyspin_leftTime", &R::dailyspin_leftTime)
      .Text("total_play", &R::total_play)
      .Text("neighbor_count", &R::neighbor_count)
      .Text("life_reward_date", &R::life_reward_date)
      .Text("start_unix_time", &R::start_unix_time)
      .Text("level_zone", &R::level_zone)
      .Text("sound_stat", &R::sound_stat)
      .Text("life_process_time", &R::life_process_time)
      .Text("unix_life_reward_date", &R::unix_life_reward_date)
      .Text("dailyspin", &R::dailyspin)
      .Text("days", &R::days)
      .Text("friends_count", &R::friends_count)
      .Text("MAX_LEVEL", &R::MAX_LEVEL)
      .Text("BONUS_TERM", &R::BONUS_TERM)
      .Text("mobile_event", &R::mobile_event)
      .Text("mobile_reward", &R::mobile_reward)
      .Text("event_halloween", &R::event_halloween)
      .Text("event_halloween_join", &R::event_halloween_join)
      .Text("event_thanksgiving", &R::event_thanksgiving)
      .Text("xmas_event_left_time", &R::xmas_event_left_time)
      .Text("new_year_event_left_time", &R::new_year_event_left_time)
      .Text("month", &R::month)
      .Child("MBOXINFO", &R::MBOXINFO)
      .Child("PATHS", &R::PATHS)
      .Child("BACKUPPATHS", &R::BACKUPPATHS)
      .Child("GAMEOPTION", &R::GAMEOPTION)
      .Child("GAMEINFO", &R::GAMEINFO)
      .Child("BALLINFO", &R::BALLINFO)
      .Child("ITEMINFO", &R::ITEMINFO)
      .Child("ITEMTYPEINFO", &R::ITEMTYPEINFO)
      .Child("GAMETEXTINFO", &R::GAMETEXTINFO)
      .Child("MESSAGEINFO", &R::MESSAGEINFO)
      .Child("COINPRICEINFO", &R::COINPRICEINFO)
      .Child("JEWELPRICEINFO", &R::JEWELPRICEINFO)
      .Child("LIFEPRICEINFO", &R::LIFEPRICEINFO)
      .Child("BGMINFO", &R::BGMINFO)
      .Child("BONUSINFO", &R::BONUSINFO)
      .Child("TBOXINFO", &R::TBOXINFO)
      .Child("ZONEINFO", &R::ZONEINFO)
      .Child("TUTORIALINFO", &R::TUTORIALINFO)
      .Child("DAILYCARDINFO", &R::DAILYCARDINFO)
      .Child("FRIENDSINFO", &R::FRIENDSINFO)
      .Child("INVITEINFO", &R::INVITEINFO)
      .Child("EVENTDAILYBONUS", &R::EVENTDAILYBONUS)
      .Child("APPLIST", &R::APPLIST)
      .Child("SPECIAL_OFFER", &R::SPECIAL_OFFER)
      .Child("CROSSPROMOTIONINFO", &R::CROSS_PROMOTION_INFO);
  return s;
}

// Returns a copy, so the text stays valid after the tree changes or goes away. The search is
// linear, in list order.
std::string WOBBLIX::OptionText(std::string_view name) const {
  // Both the child record and its list may be absent, and each must be tested before it is
  // dereferenced.
  if (GAMEOPTION && GAMEOPTION->OPTIONs)
    for (const WX_OPTION& o : *GAMEOPTION->OPTIONs)
      if (o.option && *o.option == name) return o.value.value_or("");
  return "";
}

// The fallback is 1, not 0, so an absent option counts as on for a caller that uses the number as
// a switch. A value of "25" gives 25, while an absent option and the text "abc" both give 1; a
// caller that must tell these apart needs OptionText.
int WOBBLIX::OptionInt(std::string_view name) const { return RecordValue::ParseNumber<int>(OptionText(name)).value_or(1); }

/*
 * Answers daily card requests on the device and keeps each player's free spin and free draw dates
 * as JSON in PlayerPrefs. LayOver writes the day's state into a game-data tree and notes the day;
 * Update does nothing until then, and afterwards acts once the day number changes. DailyCard reads
 * balances and prizes from the game but changes neither: the new balances travel in the answer.
 * The stored dates are what stops a second free turn, so they outlast Reset.
 */
#include "protocol/LocalRewards.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>

#include "app/prefs/DailyBonusLedger.h"
#include "app/prefs/WX_DateTime.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordDocument.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/stores/PlayerPrefs.h"
#include "protocol/ProtocolGame.h"

namespace {

// What the server keeps of a player: the dates of the day's free spin and
// free draw.
struct Used {
  // Empty means never taken. The two dates are separate, so using the free spin leaves the free
  // draw open.
  std::string freeSpin, freeDraw;
};

std::string Key(const std::string& player) { return LocalRewards::StateKeyPrefix + player; }

// Taken on this day or on a later one: a clock set back brings nothing back.
// Dates are "YYYY-MM-DD", so their text order is their order in time.
bool TakenBy(const std::string& taken, const std::string& today) { return !taken.empty() && taken >= today; }

Used Load(const std::string& player) {
  Used u;
  if (!engine::PlayerPrefs::HasKey(Key(player))) return u;
  // Exceptions are off, so broken text gives a value that is no object; str then returns empty
  // texts and both free turns count as not taken.
  auto j = nlohmann::json::parse(engine::PlayerPrefs::GetString(Key(player)), nullptr, false);
  auto str = [&j](const char* k) {
    auto it = j.is_object() ? j.find(k) : j.end();
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  u.freeSpin = str("free_spin");
  u.freeDraw = str("free_draw");
  return u;
}

void Store(const std::string& player, const Used& u) {
  engine::PlayerPrefs::SetString(Key(player), nlohmann::json{{"free_spin", u.freeSpin}, {"free_draw", u.freeDraw}}.dump());
}

long long DayNumber() { return WX_DateTime::UtcNow().Ticks / WX_DateTime::kTicksPerDay; }
// -1 marks that no tree has been laid over yet.
long long& LaidDay() {
  static long long day = -1;
  return day;
}
// Kept apart from the day number because Update moves that on while the calendar still shows the
// days of this date.
std::string& LaidDate() {
  static std::string date;
  return date;
}

std::string Field(const engine::HttpFields& form, const std::string& name) {
  for (const auto& [k, v] : form)
    if (k == name) return v;
  return "";
}

// Without the option a draw costs 0; a negative price is raised to 0, so that paying cannot add
// jewels.
int Price(const WOBBLIX& tree) {
  if (tree.GAMEOPTION && tree.GAMEOPTION->OPTIONs)
    for (const auto& o : *tree.GAMEOPTION->OPTIONs)
      if (o.option == "DAILYSPIN_PRICE") return std::max(0, ParseLenient(o.value));
  return 0;
}

// Sums are made in long long and brought back into range here: 2147483647 coins plus a prize of
// 100 stay 2147483647.
int Clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, INT_MAX)); }

// One weight for each row, in row order, so an index from Draw is also the row's index.
template <class Rec>
std::vector<int> Weights(const std::vector<Rec>& rows) {
  std::vector<int> w;
  for (const auto& r : rows) w.push_back(LocalRewards::Weight(r.weight));
  return w;
}

}  // namespace

int LocalRewards::Weight(const RecordText& weight) {
  if (!weight) return 1;
  auto n = RecordValue::ParseNumber<int>(*weight);
  return n && *n > 0 ? *n : 0;
}

// Walks the weights, taking each from r until it falls below 0. With {2, 0, 3} and r = 2, the
// first leaves 0, the second 0 and the third -3, so index 2 is drawn; a weight of 0 can never be
// the one that crosses. A total above INT_MAX also gives -1.
int LocalRewards::Draw(const std::vector<int>& weights, std::mt19937_64& gen) {
  long long total = 0;
  for (int w : weights) total += std::max(0, w);
  if (total <= 0 || total > INT_MAX) return -1;
  int r = engine::Random::Range(gen, 0, static_cast<int>(total));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    r -= std::max(0, weights[i]);
    if (r < 0) return static_cast<int>(i);
  }
  return -1;
}

// Refusals return before Store, so a refused request does not use up a free turn.
std::optional<std::string> LocalRewards::DailyCard(ProtocolGame& game, const engine::HttpFields& form,
                                                   const std::string& requester, const std::string& player) {
  const WOBBLIX* tree = game.Tree();
  if (!tree || !tree->DAILYCARDINFO) {
    spdlog::warn("local server: no daily cards in the game data to draw from");
    return std::nullopt;
  }
  const bool free = Field(form, "spin_type") == "1";
  const std::string today = DailyBonusLedger::Today();
  Used used = Load(player);
  auto& gen = engine::Random::Generator();
  long long coin = game.Coin(), jewel = game.Jewel();
  QUENLOR_Daily_Card a;
  if (requester == WheelRequester) {
    const auto& rows = tree->DAILYCARDINFO->DAILYBONUSREWARDs;
    // Drawn before the free-spin check, so a spin refused for its date has still moved the
    // generator on.
    const int k = rows ? Draw(Weights(*rows), gen) : -1;
    if (k < 0) {
      spdlog::warn("local server: the wheel has no prize to draw");
      return std::nullopt;
    }
    if (free && TakenBy(used.freeSpin, today)) {
      spdlog::info("local server: today's free spin is used already");
      return std::nullopt;
    }
    if (free) used.freeSpin = today;
    // A paid spin's jewels were taken by the wheel before it asked.
    const WX_DAILYBONUSREWARD& won = (*rows)[static_cast<std::size_t>(k)];
    if (won.r_type == "coin") coin += ParseLenient(won.r_amount);
    if (won.r_type == "jewel") jewel += ParseLenient(won.r_amount);
    a.DAILYBONUSINFO.emplace();
    // The winning record's own rid goes out, not its position k in the list.
    a.DAILYBONUSINFO->reward_index = won.rid;
    a.DAILYBONUSINFO->DAILYBONUSREWARDs = rows;
  } else {
    const auto& cards = tree->DAILYCARDINFO->DAILYCARDs;
    const std::vector<int> weights = cards ? Weights(*cards) : std::vector<int>{};
    // A trial draw whose result is dropped: it proves that cards exist and some weight counts, so
    // the five draws below cannot return -1. It takes a number from the generator as well.
    if (Draw(weights, gen) < 0) {
      spdlog::warn("local server: no daily card to draw");
      return std::nullopt;
    }
    if (free) {
      if (TakenBy(used.freeDraw, today)) {
        spdlog::info("local server: today's free draw is used already");
        return std::nullopt;
      }
      used.freeDraw = today;
    } else {
      const int price = Price(*tree);
      if (jewel < price) {
        spdlog::info("local server: {} jewels do not pay a draw of {}", jewel, price);
        return std::nullopt;
      }
      jewel -= price;
    }
    RecordText* values[] = {&a.card_1, &a.card_2, &a.card_3, &a.card_4, &a.card_5};
    // Each card is drawn from the full list, so the same one can come up more than once.
    for (RecordText* v : values) *v = std::to_string(ParseLenient((*cards)[static_cast<std::size_t>(Draw(weights, gen))].coin));
    // The upper bound is left out, giving 1 to 5; target 3 pays values[2], which is card_3.
    const int target = engine::Random::Range(gen, 1, 6);
    const int prize = ParseLenient(*values[target - 1]);
    a.target_card = std::to_string(target);
    a.card_reward = a.total_reward = std::to_string(prize);
    a.daily_reward = "0";
    coin += prize;
  }
  a.coin = std::to_string(Clamped(coin));
  a.jewel = std::to_string(Clamped(jewel));
  // Told after a lucky draw too, because the requester's side copies it into the tree whichever
  // kind was asked.
  a.dailyspin = TakenBy(used.freeSpin, today) ? "0" : "1";
  Store(player, used);
  return WriteRecordDocument(a);
}

std::string LocalRewards::MonthLabel() {
  static const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                        "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  const std::string iso = WX_DateTime::UtcNow().ToIso();  // YYYY-MM-...
  // For "2026-03-..." the two characters at 5 are "03", so the label is "MARCH 2026".
  const int month = std::clamp(std::stoi(iso.substr(5, 2)), 1, 12);
  return std::string(kMonths[month - 1]) + " " + iso.substr(0, 4);
}

void LocalRewards::LayOver(WOBBLIX& tree, const std::string& player) {
  LaidDay() = DayNumber();
  const std::string today = DailyBonusLedger::Today();
  LaidDate() = today;
  tree.dailyspin = TakenBy(Load(player).freeSpin, today) ? "0" : "1";

  // The calendar: the days taken this month, and today's when it is not.
  const DailyBonusLedger ledger = DailyBonusLedger::Load(DailyBonusLedger::SocialKey(player));
  const std::string month = MonthLabel();
  // A ledger from another month counts as 0 days, so day 1 is due. With 4 days taken this month
  // and today's open, days is "5": rows 1 to 4 are opened, row 5 is opened and to be collected,
  // row 6 is neither.
  const int taken = ledger.month == month ? ledger.days : 0;
  const bool due = !TakenBy(ledger.last, today);
  tree.month = month;
  tree.days = std::to_string(taken + (due ? 1 : 0));
  if (!tree.EVENTDAILYBONUS || !tree.EVENTDAILYBONUS->WX_HISTORYs) return;
  bool handed = false;
  for (WX_HISTORY& h : *tree.EVENTDAILYBONUS->WX_HISTORYs) {
    const int day = ParseLenient(h.day);
    const bool now = due && day == taken + 1;
    handed = handed || now;
    h.opened = day <= taken || now ? "1" : "0";
    h.get = now ? "1" : "0";
  }
  // With 28 rows and 28 days taken, day 29 matches no row and none is marked for collecting.
  if (due && !handed) spdlog::info("local server: this month's calendar has no day {}", taken + 1);
}

// The stored dates are read only when the day number differs. A clock set back also gets past this
// check, but TakenBy then still finds the spin used. The calendar rows are left as LayOver set
// them.
void LocalRewards::Update(WOBBLIX& tree, const std::string& player) {
  if (LaidDay() < 0 || LaidDay() == DayNumber()) return;
  LaidDay() = DayNumber();
  tree.dailyspin = TakenBy(Load(player).freeSpin, DailyBonusLedger::Today()) ? "0" : "1";
}

const std::string& LocalRewards::CalendarDate() { return LaidDate(); }

void LocalRewards::Reset() {
  LaidDay() = -1;
  LaidDate().clear();
}

// The session's rewards in social play: the calendar's day collected when
// the map offers it and its notes confirmed in the message center, and the
// wheel spun whenever its free spin of the game day is there; every prize is
// checked in the balances it names, one line each.
#include <fstream>
#include <algorithm>
#include <map>
#include <vector>

#include "SessionPlayer.h"
#include "app/prefs/DailyBonusLedger.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "economy/rewards/DailyBonus.h"
#include "economy/rewards/MagicSpin.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Tween.h"
#include "social/MessageSlot.h"
#include "social/WX_Popup_MessageCenter.h"

namespace bot {

namespace {

constexpr const char* kBalancesMarker = "bot-session-balances";
// Beside the balances: the game dates of the last free spin and calendar day.
constexpr const char* kSpunOn = "free spin on";
constexpr const char* kBonusOn = "daily bonus on";

template <class T>
T* Find(const char* name) {
  auto* go = engine::GameObject::Find(name);
  return go ? go->GetComponent<T>() : nullptr;
}

// What a prize names, as a player reads it.
std::string Prize(const std::string& type, const std::string& index, int n) {
  const std::string s = n == 1 ? "" : "s";
  if (type == "coin") return std::to_string(n) + " coin" + s;
  if (type == "jewel") return std::to_string(n) + " jewel" + s;
  if (type == "life") return std::to_string(n) + (n == 1 ? " life" : " lives");
  if (type == "item") {
    const char* item = index == "5" ? " magic hammer" : index == "6" ? " magic wand" : index == "7" ? " magic finger" : nullptr;
    if (item) return std::to_string(n) + item + s;
  }
  return std::to_string(n) + " of \"" + type + "\" " + index;
}

// The counts a prize can raise, by the names the prizes use.
struct Counts {
  std::map<std::string, int> of;
  static Counts Now() {
    auto& u = UserDataManager::Instance();
    return {{{"coin", u.Coin()},
             {"jewel", u.Jewel()},
             {"life", WX_PreferenceManager::GetHeartCount()},
             {"item 5", u.InGameItemCount("5")},
             {"item 6", u.InGameItemCount("6")},
             {"item 7", u.InGameItemCount("7")}}};
  }
  void Add(const std::string& type, const std::string& index, int n) { of[type == "item" ? "item " + index : type] += n; }
  // What differs from `got`, "" when nothing; a life refilled in between is allowed.
  std::string Against(const Counts& got, bool refilled) const {
    std::string out;
    for (const auto& [name, want] : of) {
      const int have = got.of.at(name);
      if (have == want || (name == "life" && refilled && have == want + 1)) continue;
      out += (out.empty() ? "" : ", ") + name + " " + std::to_string(have) + " (not " + std::to_string(want) + ")";
    }
    return out;
  }
};

std::string Saved(const Counts& c) {
  std::string out;
  for (const auto& [name, n] : c.of) out += name + "=" + std::to_string(n) + "\n";
  return out;
}

// "" when the reward may be taken today; else why not: one a game day, and a
// clock set back gives none again.
std::string TakenAlready(const std::string& takenOn) {
  const std::string today = DailyBonusLedger::Today();
  return !takenOn.empty() && takenOn >= today ? "offered again on " + today + ", after the one of " + takenOn : "";
}

}  // namespace

void SessionPlayer::SeeBalances() {
  seenCounts_ = Counts::Now().of;
  seenFeed_ = WX_PreferenceManager::GetLastHeartTime().Ticks;
}

bool SessionPlayer::RewardRound() {
  if (!Social() || WX_SceneManager::CurrentSceneName != "WorldMap") return false;
  // Handing out, the calendar shows no close button and closes by itself.
  auto* calendar = Find<Popup_DailyBonus>(Popup_DailyBonus::ObjectName);
  if (calendar && calendar->IsShown() && !calendar->isForceShow && calendar->currentHistory &&
      !(calendar->Btn_Close && calendar->Btn_Close->activeSelf())) {
    CollectDailyBonus(*calendar);
    return true;
  }
  // What the balances were before the calendar handed anything out.
  if (!calendar || !calendar->IsShown()) SeeBalances();
  auto* wheel = Find<Popup_MagicSpin>(Popup_MagicSpin::ObjectName);
  if (!wheel || !wheel->IsShown() || engine::Tween::IsTweening(wheel->Main.get())) return false;
  if (Popup_MagicSpin::FSMState == Popup_MagicSpin::FSMStateType::Idle && wheel->Btn_spin_free &&
      wheel->Btn_spin_free->activeInHierarchy()) {
    SpinWheel(*wheel);
    return true;
  }
  return false;
}

bool SessionPlayer::WheelDue() const {
  // A new game day brings the free spin back while the game runs.
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  auto* button = engine::GameObject::Find("BT_MagicSpin");
  return Social() && tree && tree->dailyspin == "1" && button && button->activeInHierarchy();
}

void SessionPlayer::CollectDailyBonus(Popup_DailyBonus& calendar) {
  const WX_HISTORY day = *calendar.currentHistory;
  const std::string d = day.day.value_or("?");
  if (const std::string again = TakenAlready(bonusOn_); !again.empty()) Problem("daily bonus day " + d + ": " + again);
  bonusOn_ = DailyBonusLedger::Today();
  // It handed out as it opened: what it gave is measured from before.
  Counts want{seenCounts_};
  const std::int64_t fed = seenFeed_;
  std::string prizes;
  std::vector<DailyBonusReward> owed;
  if (day.WX_REWARDs)
    for (const WX_REWARD& r : *day.WX_REWARDs) {
      const std::string type = r.reward_type.value_or(""), index = r.reward_index.value_or("");
      prizes += (prizes.empty() ? "" : ", ") + Prize(type, index, ParseLenient(r.reward_amount));
      // Lives at once, the rest when its note is confirmed.
      if (type == "life") want.Add(type, index, ParseLenient(r.reward_amount));
      else owed.push_back({type, index, ParseLenient(r.reward_amount)});
    }
  // It hands out, then closes by itself.
  if (!StepUntil([&calendar] { return !calendar.IsShown(); }, 6)) {
    Problem("daily bonus day " + d + ": the calendar did not close by itself");
    return;
  }
  // Each reward but lives waits on a note of its own.
  std::vector<DailyBonusReward> unowed = owed;
  for (const auto& [type, r] : DailyBonusLedger::Load().pending)
    if (auto it = std::find(unowed.begin(), unowed.end(), r); it != unowed.end()) unowed.erase(it);
  if (!unowed.empty())
    Problem("daily bonus day " + d + ": " + Prize(unowed[0].type, unowed[0].index, unowed[0].amount) +
            " waits on no note in the message center");
  if (const std::string off = want.Against(Counts::Now(), WX_PreferenceManager::GetLastHeartTime().Ticks != fed);
      !off.empty())
    Problem("daily bonus day " + d + ": after the calendar " + off);
  Report("reward: daily bonus day " + d + ": " + (prizes.empty() ? "nothing" : prizes) +
             (owed.empty() ? "" : "; " + std::to_string(owed.size()) + (owed.size() == 1 ? " note" : " notes") + " to confirm"),
         print_);
}

void SessionPlayer::SpinWheel(Popup_MagicSpin& wheel) {
  const auto rows = wheel.DAILYBONUSREWARDs;
  const Counts before = Counts::Now();
  const std::int64_t fed = WX_PreferenceManager::GetLastHeartTime().Ticks;
  if (const std::string again = TakenAlready(spunOn_); !again.empty()) Problem("wheel: a free spin " + again);
  spunOn_ = DailyBonusLedger::Today();
  std::string why;
  if (!driver_->Tap(wheel.Btn_spin_free.get(), &why)) {
    Problem("the wheel's free spin took no tap: " + why);
    TapNamed(wheel.Main.get(), "BT_Close");
    return;
  }
  using S = Popup_MagicSpin::FSMStateType;
  if (!StepUntil([] { return Popup_MagicSpin::FSMState == S::Spin; }, 2) ||
      !StepUntil([] { return Popup_MagicSpin::FSMState != S::Spin; }, 30)) {
    Problem("the wheel's free spin never came to rest");
    return;
  }
  const WX_DAILYBONUSREWARD* won = nullptr;
  if (rows)
    for (const auto& row : *rows)
      if (ParseLenient(row.rid) == wheel.reward_idx) won = &row;
  if (!won) {
    Problem("wheel: the spin stopped on prize " + std::to_string(wheel.reward_idx) + ", which the wheel does not show");
    return;
  }
  const std::string type = won->r_type.value_or(""), index = won->r_index.value_or("");
  const int n = ParseLenient(won->r_amount);
  Counts want = before;
  want.Add(type, index, n);
  if (const std::string off = want.Against(Counts::Now(), WX_PreferenceManager::GetLastHeartTime().Ticks != fed);
      !off.empty())
    Problem("wheel: after winning " + Prize(type, index, n) + ": " + off);
  if (const WOBBLIX* tree = GamePlayDatasLink::Tree(); tree && tree->dailyspin != "0")
    Problem("wheel: the free spin is still offered after it was spun");
  Report("reward: wheel: free spin, won " + Prize(type, index, n), print_);
  // The queue's calendar may open as soon as the wheel closes.
  SeeBalances();
  TapNamed(wheel.Main.get(), "BT_Close");
}

void SessionPlayer::ConfirmBonusNotes(WX_Popup_MessageCenter& center) {
  for (int round = 0; round < 40 && center.IsOn(); ++round) {
    MessageSlot_Bonus* note = nullptr;
    for (auto* row : center.RowObjects())
      if (auto* b = row->GetComponent<MessageSlot_Bonus>(); b && !note) note = b;
    if (!note) return;
    const std::string type = note->typeName;
    const auto pending = DailyBonusLedger::Load().pending;
    const auto owed = pending.find(type);
    const Counts before = Counts::Now();
    Counts want = before;
    if (owed != pending.end()) want.Add(owed->second.type, owed->second.index, owed->second.amount);
    const int rows = static_cast<int>(center.RowObjects().size());
    if (!TapNamed(note->gameObject(), "Btn_OK")) return;
    StepUntil([&] { return static_cast<int>(center.RowObjects().size()) != rows || !center.IsOn(); }, 3);
    const Counts after = Counts::Now();
    // Lives of a note came with the calendar; the confirmation adds none, but one may refill meanwhile.
    if (const std::string off = want.Against(after, true); !off.empty())
      Problem("daily bonus note " + type + ": after its confirmation " + off);
    if (DailyBonusLedger::Load().pending.contains(type))
      Problem("daily bonus note " + type + ": still owed after its confirmation");
    Report("reward: daily bonus note confirmed: " +
               (owed != pending.end() ? "+" + Prize(owed->second.type, owed->second.index, owed->second.amount)
                                      : std::string("nothing more (its lives came with the calendar)")),
           print_);
  }
}

void SessionPlayer::SaveBalances() const {
  std::ofstream(o_.dataDir / kBalancesMarker) << Saved(Counts::Now()) << kSpunOn << "=" << spunOn_ << "\n"
                                               << kBonusOn << "=" << bonusOn_ << "\n";
}

void SessionPlayer::CheckBalances() {
  std::ifstream in(o_.dataDir / kBalancesMarker);
  if (!in) return;
  const Counts now = Counts::Now();
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = line.substr(0, eq);
    if (name == kSpunOn) spunOn_ = line.substr(eq + 1);
    if (name == kBonusOn) bonusOn_ = line.substr(eq + 1);
    const int saved = std::atoi(line.c_str() + eq + 1);
    const auto it = now.of.find(name);
    if (it == now.of.end()) continue;
    // Lives come back with time; nothing else changes while the game is shut.
    if (name == "life" ? it->second < saved : it->second != saved)
      Problem("launch: the game kept " + name + " " + std::to_string(it->second) + ", the last session left " +
              std::to_string(saved));
  }
}

}  // namespace bot

/*
 * Draws the attendance calendar from the game data's history and hands out the day that is due.
 * Opening fills the cells; a due day adds its lives at once, writes one note per reward and
 * records what each note owes in the ledger, then a timed routine plays the collect effect and
 * closes the popup. The ledger, keyed by note type, links the two halves: confirming a note later
 * looks up its entry, credits it and erases it. Closing clears the cells and calls the callback
 * that was passed on opening.
 */
#include "economy/rewards/DailyBonus.h"

#include <algorithm>

#include "app/prefs/DailyBonusLedger.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "economy/lives/HeartManager.h"
#include "app/ui/WX_MessageBadge.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "protocol/LocalRewards.h"

namespace {

// A non-null result means the list exists, though it may be empty; callers can dereference it
// twice without another check.
const RecordList<WX_HISTORY>* History() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->EVENTDAILYBONUS || !tree->EVENTDAILYBONUS->WX_HISTORYs) return nullptr;
  return &tree->EVENTDAILYBONUS->WX_HISTORYs;
}

// Lives have no branch here: AddMessageCenter adds them directly and keeps them out of the ledger.
void Credit(const DailyBonusReward& r) {
  auto& user = UserDataManager::Instance();
  if (r.type == "coin") user.SetCoin(engine::SatAdd(user.Coin(), r.amount));
  else if (r.type == "jewel") user.SetJewel(engine::SatAdd(user.Jewel(), r.amount));
  else if (r.type == "item") user.IncInGameItemCount(r.index, r.amount);
  spdlog::info("daily bonus: {} {} credited", r.amount, r.type == "item" ? "item " + r.index : r.type);
}

}  // namespace

// ---- the fly-up ----------------------------------------------------------------

void DailyBonus_Anim::ShowAnim(const WX_REWARD& reward) {
  // The same object serves every reward, so the icon of the previous one has to go first.
  for (auto* icon : {&Jewel, &Swap, &Coin, &Heart, &Wand, &Hammer})
    if (auto* o = icon->get()) o->SetActive(false);
  const std::string type = reward.reward_type.value_or(""), index = reward.reward_index.value_or("");
  // An item is told apart by its index: type "item" with index "6" shows Wand. An unknown reward
  // shows no icon, but its amount still flies up.
  engine::ObjectRef* shown = type == "jewel" ? &Jewel
                             : type == "coin" ? &Coin
                             : type == "life" ? &Heart
                             : type == "item" && index == "5" ? &Hammer
                             : type == "item" && index == "6" ? &Wand
                             : type == "item" && index == "7" ? &Swap
                                                              : nullptr;
  if (shown && shown->get()) shown->get()->SetActive(true);
  if (auto* t = Txt_value.get()) t->SetText(reward.reward_amount.value_or(""));
  auto* mover = Mover.get();
  const int n = ParseLenient(reward.reward_amount);
  // The digits stand beside the icon however many there are.
  if (mover) {
    // Each further digit shifts the group 9 to the left: 7 sits at 28, 250 at 10. Setting y back
    // to 0 also undoes the rise of an earlier run.
    if (n <= 9) mover->SetLocalPosition({28, 0, 0});
    else if (n <= 99) mover->SetLocalPosition({19, 0, 0});
    else if (n <= 999) mover->SetLocalPosition({10, 0, 0});
    else if (n <= 9999) mover->SetLocalPosition({1, 0, 0});
  }
  gameObject()->SetActive(true);
  // An earlier fade may have ended at 0, so full opacity is applied before the new fade starts.
  alphaValue = 1;
  TweenUpdate();
  // Tweens of an earlier run are stopped so that two of them do not drive the same position or
  // alpha.
  engine::Tween::Stop(move_);
  engine::Tween::Stop(fade_);
  if (mover) {
    const engine::Vec3 p = mover->localPosition();
    move_ = engine::Tween::MoveLocalTo(mover, {p.x, p.y + 100, p.z}, 2, engine::Ease::QuadIn);
  }
  // The fade callback holds a checked reference instead of this, so a step that arrives after the
  // component is gone does nothing.
  engine::ComponentRef<DailyBonus_Anim> self(this);
  fade_ = engine::Tween::ValueTo(
      1, 0, 2, engine::Ease::QuadIn,
      [self](float v) {
        if (auto* a = self.get()) {
          a->alphaValue = v;
          a->TweenUpdate();
        }
      },
      {}, gameObject());
}

// Applies the one alphaValue to texts and sprites alike, so the whole fly-up fades as a unit.
void DailyBonus_Anim::TweenUpdate() {
  if (auto* t = Txt_value.get()) t->SetAlpha(alphaValue);
  if (auto* t = Txt_x.get()) t->SetAlpha(alphaValue);
  for (auto& s : mSprite)
    if (auto* sp = s.get()) sp->SetAlpha(alphaValue);
}

// ---- which day is due, and the notes' rewards ----------------------------------------

bool DailyBonusManager::CheckGetBonus() {
  // Without a history nothing counts as due, the same answer as for an empty one.
  const auto* days = History();
  if (!days) return false;
  return std::any_of((*days)->begin(), (*days)->end(), [](const WX_HISTORY& h) { return h.get == "1"; });
}

bool DailyBonusManager::CreditMessage(const std::string& type) {
  DailyBonusLedger ledger = DailyBonusLedger::Load();
  auto it = ledger.pending.find(type);
  if (it == ledger.pending.end()) return false;
  Credit(it->second);
  // Erasing and storing the entry is what makes the credit happen once: a second confirmation of
  // the same note finds nothing and returns false.
  ledger.pending.erase(it);
  ledger.Store();
  return true;
}

bool DailyBonusManager::Note(const WX_REWARD& reward, std::string& text, std::string& kind) {
  const std::string type = reward.reward_type.value_or(""), index = reward.reward_index.value_or("");
  const std::string n = reward.reward_amount.value_or("");
  // "1 life", "2 lives".
  auto count = [&n](const char* one, const char* many) { return n + " " + (ParseLenient(n) == 1 ? one : many); };
  // An unlisted index leaves this null, so an item with index "9" passes every branch and returns
  // false with text and kind untouched.
  const char* item = index == "5" ? "a magic hammer" : index == "6" ? "a magic wand" : index == "7" ? "a magic finger" : nullptr;
  if (type == "coin") {
    text = "You have received\n" + count("coin", "coins") + " from\ndaily bonus.";
    kind = "coin";
  } else if (type == "item" && item) {
    text = std::string("You have received\n") + item + " from\ndaily bonus.";
    kind = index == "5" ? "hammer" : index == "6" ? "wand" : "swap";
  } else if (type == "jewel") {
    text = "You have received\n" + count("jewel", "jewels") + " from\ndaily bonus.";
    kind = "jewel";
  } else if (type == "life") {
    text = "You have received\n" + count("life", "lives") + " from\ndaily bonus.";
    kind = "life";
  } else {
    return false;
  }
  return true;
}

// ---- the popup ------------------------------------------------------------------

PopupMapLock& Popup_DailyBonus::Lock() const { return PopupPanel::LockOf(mMapLock, gameObject()); }

void Popup_DailyBonus::ShowPopup(WX_CallBackDelegate callback) {
  // With no calendar to show, the callback runs at once, so a chain of popups goes on to the next.
  if (!History()) {
    if (callback) callback();
    return;
  }
  // Set before Open, because SetBonusGrids reads it to decide whether a due day is handed out or
  // only ticked.
  isForceShow = false;
  // Hidden because the collect routine closes the popup; SetBonusGrids shows it again if no day
  // was handed out.
  if (auto* b = Btn_Close.get()) b->SetActive(false);
  WX_SoundManager::PlaySound_PopUpOpenClose();
  // The lock is held under the object's name, and CloseTweenComplete releases it by the same name.
  Lock().AddTouch(gameObject()->name());
  mWX_CallBackDelegate = std::move(callback);
  Open();
}

void Popup_DailyBonus::ShowPopup_Force() {
  if (!History()) return;
  isForceShow = true;
  if (auto* b = Btn_Close.get()) b->SetActive(true);
  WX_SoundManager::PlaySound_PopUpOpenClose();
  Lock().AddTouch(gameObject()->name());
  Open();
}

void Popup_DailyBonus::Open() {
  SetBonusGrids();
  PopupPanel::SlideIn(Switch, Main);
}

void Popup_DailyBonus::Place(const Prefab& prefab, engine::GameObject* cell) const {
  if (prefab) prefab(cell);
}

void Popup_DailyBonus::SetBonusGrids() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (auto* l = Label_date.get()) l->SetText(tree ? tree->month.value_or("") : "");
  const auto* days = History();
  bool handing = false;
  if (days) {
    for (const WX_HISTORY& h : **days) {
      // Days count from 1 and cells from 0, so day "1" goes to BonusGrid[0].
      const int day = ParseLenient(h.day);
      engine::GameObject* cell =
          day >= 1 && day <= static_cast<int>(BonusGrid.size()) ? BonusGrid[static_cast<std::size_t>(day - 1)].get() : nullptr;
      if (!cell) {
        // A day the calendar has no cell for gives nothing and draws nothing.
        spdlog::warn("daily bonus: day \"{}\" is outside the calendar's {} days; refused", h.day.value_or(""),
                     BonusGrid.size());
        continue;
      }
      if (Prf_Label)
        if (auto* label = Prf_Label(cell))
          if (auto* t = label->GetComponent<engine::TextMesh>()) t->SetText(h.day.value_or(""));
      // The two flags give three states: opened without get is a day passed, opened with get is
      // the day due now, and a day not opened gets only its number and reward icon.
      const bool opened = h.opened == "1", get = h.get == "1";
      if (opened && !get) {
        Place(Prf_Blocker, cell);
        Place(Prf_Check, cell);
      } else if (opened && get) {
        Place(Prf_Blocker, cell);
        if (isForceShow) {
          Place(Prf_Check, cell);
        } else {
          AddMessageCenter(h.day.value_or(""));
          // One collect and one close, however many days the data marks due.
          if (!handing) {
            handing = true;
            // A copy is kept because the routine reads the rewards a second later, when the loop's
            // reference is no longer at hand.
            currentHistory = h;
            if (auto* anim = mDailyBonus_Anim.get()) {
              engine::GameObject* a = anim->gameObject();
              a->SetPosition(cell->position());
              const engine::Vec3 p = a->localPosition();
              a->SetLocalPosition({p.x, p.y, p.z - 11});
            }
            // A routine left from an earlier opening would otherwise close this one too early.
            StopRoutine(collect_);
            collect_ = StartRoutine(GetItem_Coroutine(cell));
          }
        }
      }
      const std::size_t rewards = h.WX_REWARDs ? h.WX_REWARDs->size() : 0;
      // Several rewards share the package icon, a single one shows its own, and a day without
      // rewards shows none.
      if (rewards > 1) {
        Place(Prf_Package, cell);
      } else if (rewards == 1) {
        const WX_REWARD& r = h.WX_REWARDs->front();
        const std::string type = r.reward_type.value_or(""), index = r.reward_index.value_or("");
        const Prefab* icon = type == "coin"                     ? &Prf_Coin
                             : type == "item" && index == "5" ? &Prf_Hammer
                             : type == "item" && index == "6" ? &Prf_Wand
                             : type == "item" && index == "7" ? &Prf_Swap
                             : type == "jewel"                ? &Prf_Jewel
                             : type == "life"                 ? &Prf_Heart
                                                              : nullptr;
        if (icon) Place(*icon, cell);
      }
    }
  }
  // Nothing handed out after all: the player must still be able to close it.
  if (!isForceShow && !handing)
    if (auto* b = Btn_Close.get()) b->SetActive(true);
}

// Waits 1 s, plays the collect effect and the fly-up, then waits 2 s, the length of the fly-up's
// tweens, before closing. The cell is held as a reference and checked again, since it may be gone
// after the wait.
engine::Routine Popup_DailyBonus::GetItem_Coroutine(engine::GameObject* currentGrid) {
  engine::ObjectRef cell(currentGrid);
  co_await engine::WaitSeconds{1};
  if (auto* c = cell.get()) Place(Prf_Ani_Collect, c);
  // Only the first reward flies up, even when the day has several; the others are seen in their
  // notes.
  if (auto* anim = mDailyBonus_Anim.get(); anim && currentHistory && currentHistory->WX_REWARDs &&
                                         !currentHistory->WX_REWARDs->empty())
    anim->ShowAnim(currentHistory->WX_REWARDs->front());
  co_await engine::WaitSeconds{2};
  // Closing stops collect_, which is this very routine, so no step should be placed after this
  // call.
  ClosePopup();
}

// Turns one day's rewards into notes and ledger entries. The ledger is loaded once, changed in
// memory and stored after the loop, so the note numbers, the debts and the day taken are written
// together.
void Popup_DailyBonus::AddMessageCenter(const std::string& day) {
  const auto* days = History();
  if (!days) return;
  const auto it = std::find_if((*days)->begin(), (*days)->end(), [&](const WX_HISTORY& h) { return h.day == day; });
  if (it == (*days)->end()) return;
  const WX_HISTORY history = *it;  // the list may grow under us
  DailyBonusLedger ledger = DailyBonusLedger::Load();
  // AddMessage counts on from this member, and the advanced number goes back into the ledger
  // below.
  nextId_ = ledger.nextId;
  HeartManager* hearts = mHeartManager ? mHeartManager : HeartManager::Find();
  if (history.WX_REWARDs)
    for (const WX_REWARD& r : *history.WX_REWARDs) {
      std::string text, kind;
      if (!DailyBonusManager::Note(r, text, kind)) {
        spdlog::warn("daily bonus: day {} has a reward of unknown kind \"{}\"", day, r.reward_type.value_or(""));
        continue;
      }
      const int amount = ParseLenient(r.reward_amount);
      if (r.reward_type == "life") {
        // Bad data must not hang the calendar in a loop of lives.
        const int lives = std::clamp(amount, 0, 999);
        if (hearts) for (int i = 0; i < lives; ++i) hearts->AddHeart();
        else spdlog::error("daily bonus: no lives manager for {} lives", lives);
      }
      const std::string type = AddMessage(kind, text);
      // A life note therefore has no pending entry, and CreditMessage returns false for it:
      // confirming it adds no second life.
      if (r.reward_type == "life") continue;
      const DailyBonusReward owed{r.reward_type.value_or(""), r.reward_index.value_or(""), amount};
      // A note that cannot be written must not take its reward with it.
      if (type.empty()) Credit(owed);
      else ledger.pending[type] = owed;
    }
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  const std::string month = tree ? tree->month.value_or("") : "";
  const int number = ParseLenient(day);
  // Has to run before the month is overwritten. In the same month the highest day wins, so 5
  // stored and 3 handed out stays 5; in a new month day 1 replaces it with 1.
  ledger.days = ledger.month == month ? std::max(ledger.days, number) : number;
  ledger.month = month;
  // The day that was due when it was decided, not the date the calendar
  // opens on: past midnight that would count the next day as taken.
  const std::string& due = LocalRewards::CalendarDate();
  ledger.last = due.empty() ? DailyBonusLedger::Today() : due;
  ledger.nextId = nextId_;
  ledger.Store();
  // The notes, the ledger and the lives in one flush.
  UserDataManager::Instance().Save();
}

std::string Popup_DailyBonus::AddMessage(const std::string& getType, const std::string& commentStr) {
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->MESSAGEINFO) {
    spdlog::warn("daily bonus: the game data has no message record; the note is not added");
    return "";
  }
  auto& list = tree->MESSAGEINFO->MESSAGEs;
  auto taken = [&list](const std::string& type) {
    return list && std::any_of(list->begin(), list->end(), [&](const WX_MESSAGE& m) { return m.type == type; });
  };
  // Never a number a listed note has or an earlier note had: confirming one
  // note must not take another with it.
  int n = std::max(list ? static_cast<int>(list->size()) : 0, nextId_);
  while (taken("DailyBonus_" + std::to_string(n))) ++n;
  // With 3 notes listed and nextId_ at 5, the search starts at 5; if DailyBonus_5 is taken, n
  // becomes 6 and nextId_ 7.
  nextId_ = n + 1;
  WX_MESSAGE m;
  m.type = "DailyBonus_" + std::to_string(n);
  // The note's text travels in fb_name and its kind in fb_fname, so whatever reads these notes
  // must take them from there.
  m.fb_name = commentStr;
  m.fb_fname = getType;
  if (!list) list.emplace();
  list->push_back(m);
  // Refreshed after the note is in the list, so the badge can take it into account.
  if (mWX_BT_Message_Count) mWX_BT_Message_Count->SetTextLabel();
  return *m.type;
}

// Both the close button and the collect routine can end here; the clean-up follows directly,
// without waiting for a tween.
void Popup_DailyBonus::ClosePopup() {
  WX_SoundManager::PlaySound_ButtonClick();
  WX_SoundManager::PlaySound_PopUpOpenClose();
  PopupPanel::PutOut(Main);
  CloseTweenComplete();
}

// The routine is stopped first, so closing by hand does not lead to a second close. The cells are
// emptied because SetBonusGrids adds fresh copies on each opening and they would pile up. The
// callback comes last, when the lock is released and another popup can open.
void Popup_DailyBonus::CloseTweenComplete() {
  StopRoutine(collect_);
  if (auto* sw = Switch.get()) sw->SetActive(false);
  Lock().RemoveTouch(gameObject()->name());
  for (auto& ref : BonusGrid)
    if (auto* cell = ref.get())
      for (auto* child : cell->children()) engine::GameObject::Destroy(child);
  if (mWX_CallBackDelegate) {
    // Runs from a copy, since the callback may open this popup again and replace the member while
    // it is still executing.
    auto callback = mWX_CallBackDelegate;
    callback();
  }
}

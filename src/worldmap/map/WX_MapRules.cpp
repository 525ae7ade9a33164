/*
 * Computes the map's state from plain values, with no scene objects involved. The gate tests read
 * the player's record, and their result feeds the node states and the marker, which must agree on
 * the last open stage. The drag functions share one sign rule: limits are positive distances,
 * while panel y runs from 0 down to minus the upper limit. BuildQueue turns the entry's inputs and
 * flags into an ordered popup list.
 */
#include "worldmap/map/WX_MapRules.h"

#include <algorithm>
#include <cmath>

#include "app/records/RecordValue.h"
#include "app/records/WOBBLIX.h"
#include "stage/WX_StageRules.h"

namespace WX_MapRules {

int ChapterOfStage(int stage) { return WX_StageRules::ChapterOfStage(stage); }

int LevelZone(const WOBBLIX* tree) {
  if (!tree || !tree->level_zone) return 1;
  // Only missing or unreadable text becomes 1; a readable 0 passes through, and the drag functions
  // allow for it.
  return RecordValue::ParseNumber<int>(*tree->level_zone).value_or(1);
}

namespace {
// Takes the first match in record order. Only the exact text "false" counts as closed. The result
// points into the tree, so it must not outlive the tree's list.
const WX_TBOX* FirstClosedGate(const WOBBLIX* tree) {
  if (!tree || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs) return nullptr;
  for (const auto& box : *tree->TBOXINFO->TBOXs)
    if (box.opened == "false") return &box;
  return nullptr;
}
}  // namespace

bool WaitingAtGate(const std::string& beforeScene, const WOBBLIX* tree, int level) {
  if (beforeScene != "Loader" && beforeScene != "GamePlay") return false;
  const WX_TBOX* gate = FirstClosedGate(tree);
  // Only the first closed gate counts: with gates closed at 20 and 30, a player at level 30 is not
  // waiting here, though AnyClosedGateAt says true.
  return gate && gate->level_requirement == std::to_string(level);
}

bool AnyClosedGateAt(const WOBBLIX* tree, int level) {
  if (!tree || !tree->TBOXINFO || !tree->TBOXINFO->TBOXs) return false;
  const std::string l = std::to_string(level);
  for (const auto& box : *tree->TBOXINFO->TBOXs)
    if (box.level_requirement == l && box.opened == "false") return true;
  return false;
}

int OpenLimit(int level, bool firstClear, bool waitingAtGate) {
  // The two reasons to hold back a stage do not add up: at level 12 the limit is 11 with either or
  // both, and 12 with neither.
  return waitingAtGate ? level - 1 : level - (firstClear ? 1 : 0);
}

NodeState StateOf(int stage, int level, bool firstClear, bool waitingAtGate) {
  if (stage > OpenLimit(level, firstClear, waitingAtGate)) return NodeState::Locked;
  // Waiting at level 21 without a first clear, the limit is 20: stage 21 is already locked above
  // and stage 20 counts as cleared, so no node is the frontier. With a first clear, stage 20 is
  // the frontier.
  if (stage == level - (firstClear ? 1 : 0)) return NodeState::Frontier;
  return NodeState::Cleared;
}

int MarkerStage(int level, bool firstClear, bool waitingAtGate, int maxLevel) {
  const int m = waitingAtGate ? level - 1 : level - (firstClear ? 1 : 0);
  return std::min(m, maxLevel);
}

DragLimits Limits(int levelZone, int maxChapter) {
  // Zone 3 of 30 gives 2 * 609 = 1218. Zone 0 gives -609, below the lower limit.
  return {0, (std::min(levelZone, maxChapter) - 1) * MapSize};
}

float DragPanelY(float dragDistance, float dragStartPanelY, DragLimits l) {
  // From a start at panel y -609, a drag distance of 100 gives 709 and so panel y -709. The inner
  // max keeps the upper bound from falling below the lower one, which std::clamp does not allow.
  return -std::clamp(dragDistance - dragStartPanelY, l.low, std::max(l.low, l.high));
}

float SpringTarget(float panelY, float lastStep, DragLimits l) {
  // At panel y -1200 with a last step of -40 the aim is 1240, cut to 1218 when that is the limit,
  // so the panel springs to -1218.
  return -std::clamp(-(panelY + lastStep), l.low, std::max(l.low, l.high));
}

int CenteredChapter(float panelY, int maxChapter) {
  // The cast cuts off the fraction: -1000 / 609 gives 1 and so chapter 2, which holds until panel
  // y reaches -1218.
  const int c = static_cast<int>(-panelY / MapSize) + 1;
  return std::clamp(c, 1, std::max(1, maxChapter));
}

bool ValidChapter(int chapter, int levelZone, int maxChapter) {
  // One chapter past the zone is allowed, although Limits stops the scroll at the zone itself.
  return chapter >= 1 && chapter <= levelZone + 1 && chapter <= maxChapter;
}

int ChapterWindow::Insert(int chapter) {
  if (std::find(chapters.begin(), chapters.end(), chapter) != chapters.end()) return 0;
  // The bounds take in the new chapter first, so the test below can tell which end it joins.
  // Moving the other bound by one relies on chapters without gaps and a new one right beside them.
  currentMin = std::min(currentMin, chapter);
  currentMax = std::max(currentMax, chapter);
  int reused = 0;
  if (static_cast<int>(chapters.size()) < MaxLoadableChapterCount) {
    chapters.push_back(chapter);
  } else if (chapter == currentMin) {
    reused = chapters.back();
    chapters.back() = chapter;
    --currentMax;
  } else {
    // With 1 to 8 loaded, adding 9 reuses the object of chapter 1 and leaves 2 to 9. Both are odd,
    // so its template still fits.
    reused = chapters.front();
    chapters.front() = chapter;
    ++currentMin;
  }
  std::sort(chapters.begin(), chapters.end());
  return reused;
}

const char* Name(DefShowPopUp p) {
  switch (p) {
    case DefShowPopUp::FreeDailySpin: return "FreeDailySpin";
    case DefShowPopUp::DailyBonus: return "DailyBonus";
    case DefShowPopUp::InviteFriends: return "InviteFriends";
    case DefShowPopUp::MessageCenter: return "MessageCenter";
    case DefShowPopUp::StageSuccess: return "StageSuccess";
    case DefShowPopUp::StageFail: return "StageFail";
    case DefShowPopUp::KeyReceive: return "KeyReceive";
    case DefShowPopUp::NewStageUnlock: return "NewStageUnlock";
    case DefShowPopUp::OpenBoosts: return "OpenBoosts";
    case DefShowPopUp::FirstGameClear: return "FirstGameClear";
    case DefShowPopUp::AllClearLevelinStage: return "AllClearLevelinStage";
    case DefShowPopUp::CheckLoginReward: return "CheckLoginReward";
    case DefShowPopUp::SendLogs: return "SendLogs";
    case DefShowPopUp::CommingSoon: return "CommingSoon";
    case DefShowPopUp::AttractMobileEvent: return "AttractMobileEvent";
    case DefShowPopUp::SummerSpecialEvent: return "SummerSpecialEvent";
    case DefShowPopUp::NewStageUpdate: return "NewStageUpdate";
    case DefShowPopUp::HalloweenEvent: return "HalloweenEvent";
    case DefShowPopUp::ThanksGivingEvent: return "ThanksGivingEvent";
    case DefShowPopUp::XMasEvent: return "XMasEvent";
    case DefShowPopUp::NewYearEvent: return "NewYearEvent";
    case DefShowPopUp::MagicSpin: return "MagicSpin";
    case DefShowPopUp::StageReplay: return "StageReplay";
  }
  // Reached only by a value outside the enum.
  return "?";
}

std::vector<DefShowPopUp> BuildQueue(const QueueInputs& in, QueueFlags& f) {
  using P = DefShowPopUp;
  std::vector<P> q;
  // A flag raised for the queue is taken once.
  auto take = [&q](bool& flag, P p) {
    if (!flag) return false;
    flag = false;
    q.push_back(p);
    return true;
  };
  // A free opening goes before the scene checks and skips them; flags other than these two stay
  // raised for a later entry.
  if (f.IsFreeOpen) {
    f.IsFreeOpen = false;
    take(f.IsOpenLocked, P::NewStageUnlock);
  } else if (in.beforeScene == "Loader") {
    if (in.dailySpin && in.social) q.push_back(P::MagicSpin);
    if (in.dailyBonus && in.social) q.push_back(P::DailyBonus);
    if (!in.newChapterFlag) q.push_back(P::NewStageUpdate);
    if (in.androidOrEditor && in.social) {
      if (in.thanksGivingEvent) q.push_back(P::ThanksGivingEvent);
      if (in.xmasEvent) q.push_back(P::XMasEvent);
      if (in.newYearEvent) q.push_back(P::NewYearEvent);
    }
    if (in.social) q.push_back(P::InviteFriends);
    if (in.attractMobileEvent) q.push_back(P::AttractMobileEvent);
    if (in.summerSaleAfterLoading) q.push_back(P::SummerSpecialEvent);
    take(f.IsKeyReceived, P::KeyReceive);
    // The unlock is tried first, and the closed-gate popup is queued only when there was none to
    // take.
    if (!take(f.IsOpenLocked, P::NewStageUnlock) && in.waitingAtClosedGate) q.push_back(P::AllClearLevelinStage);
    if (in.mapLessonDue) q.push_back(P::CheckLoginReward);
  } else if (in.beforeScene == "GamePlay") {
    if (in.isGamePlay) {
      switch (in.resultCode) {
        case 1: q.push_back(P::StageSuccess); break;
        case 0:
        case -1:
        case -2:
        case -3: q.push_back(P::StageFail); break;
        case 3: q.push_back(P::StageReplay); break;
        default: break;  // 2: the player left from the settings
      }
    }
    // Only read here, so it would be queued again on the next entry if nothing reset it.
    if (f.IsOpenBoosts != "-1") q.push_back(P::OpenBoosts);
    take(f.IsKeyReceived, P::KeyReceive);
    take(f.IsOpenLocked, P::NewStageUnlock);
    take(f.IsClearStage, P::FirstGameClear);
    take(f.IsCommingSoon, P::CommingSoon);
    // After the marker has moved on to stage 2.
    if (in.mapLessonDue) q.push_back(P::CheckLoginReward);
    if (in.summerSaleAfterGame) q.push_back(P::SummerSpecialEvent);
  }
  // Every queue ends with this, so the list is never empty. A first clear from GamePlay with
  // result 1 and the lesson due, and nothing else raised, gives StageSuccess, FirstGameClear,
  // CheckLoginReward, SendLogs.
  q.push_back(P::SendLogs);
  return q;
}

}  // namespace WX_MapRules

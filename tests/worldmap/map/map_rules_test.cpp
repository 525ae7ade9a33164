// The map's rules on their own: node states, the drag limits, the chapter
// window's reuse and the entry queue's build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/records/WOBBLIX.h"
#include "worldmap/map/WX_MapRules.h"

namespace R = WX_MapRules;
using P = R::DefShowPopUp;
using S = R::NodeState;

namespace {

// Builds a tree with one TBOX per pair, kept in the order given. That order counts, because
// WaitingAtGate looks for the first closed box. Both fields are text, so opened is "true" or
// "false" and not a bool.
WOBBLIX TreeWithGates(std::vector<std::pair<std::string, std::string>> gates) {
  WOBBLIX t;
  // TBOXINFO and the TBOXs within it are both optional. Each is filled before push_back goes
  // through it, since reaching through an empty optional is undefined. With no gates the result is
  // an empty list, not a missing one.
  t.TBOXINFO.emplace();
  t.TBOXINFO->TBOXs.emplace();
  for (auto& [level, opened] : gates) {
    WX_TBOX b;
    b.level_requirement = level;
    b.opened = opened;
    t.TBOXINFO->TBOXs->push_back(b);
  }
  return t;
}

// The cases sit on the chapter edges and fit (stage - 1) / 10 + 1: stage 10 gives 0 + 1 = 1 and
// stage 11 gives 1 + 1 = 2.
TEST(MapRules, ChapterOfAStageCountsTenStagesAChapter) {
  const std::pair<int, int> cases[] = {{1, 1}, {9, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {100, 10}};
  for (auto [stage, chapter] : cases) EXPECT_EQ(R::ChapterOfStage(stage), chapter) << stage;
  // The node index counts from 0, so chapter 2 holds 10 + 0 + 1 = 11 up to 10 + 9 + 1 = 20.
  EXPECT_EQ(R::StageOfNode(2, 0), 11);
  EXPECT_EQ(R::StageOfNode(2, 9), 20);
}

// The level is the first stage not yet cleared. A first clear holds the picture one stage back
// until its popup step has run, and a closed gate greys the frontier without touching the stages
// before it.
TEST(MapRules, NodeStateOverLevelFirstClearAndGate) {
  struct Case {
    int stage, level;
    bool firstClear, gate;
    S state;
  };
  const Case cases[] = {
      {1, 1, false, false, S::Frontier}, {2, 1, false, false, S::Locked},
      {4, 6, false, false, S::Cleared},  {6, 6, false, false, S::Frontier},
      {7, 6, false, false, S::Locked},
      // Just back from a first clear of stage 5: 5 is still the frontier, 6 grey.
      {5, 6, true, false, S::Frontier},  {6, 6, true, false, S::Locked},
      {4, 6, true, false, S::Cleared},
      // Waiting at the closed gate after stage 10: node 11 stays grey.
      {11, 11, false, true, S::Locked},  {10, 11, false, true, S::Cleared},
      {9, 11, false, true, S::Cleared},
  };
  for (const auto& c : cases)
    EXPECT_EQ(R::StateOf(c.stage, c.level, c.firstClear, c.gate), c.state)
        << "stage " << c.stage << " level " << c.level << " C " << c.firstClear << " gate " << c.gate;
  // The marker steps back one stage at a closed gate (11 to 10) and after a first clear (6 to 5).
  // A player past the last stage stays on it, so 101 is cut to 100.
  EXPECT_EQ(R::MarkerStage(11, false, true, 100), 10);
  EXPECT_EQ(R::MarkerStage(6, true, false, 100), 5);
  EXPECT_EQ(R::MarkerStage(101, false, false, 100), 100);
}

// The first closed box here is the one for 21. WaitingAtGate is true just for that level and just
// when the previous scene was the stage or the title; coming from the map itself does not count as
// waiting.
TEST(MapRules, WaitingAtAGateLooksOnlyAtTheFirstClosedOneAndOnlyAfterTitleOrStage) {
  const WOBBLIX t = TreeWithGates({{"11", "true"}, {"21", "false"}, {"31", "false"}});
  EXPECT_TRUE(R::WaitingAtGate("GamePlay", &t, 21));
  EXPECT_TRUE(R::WaitingAtGate("Loader", &t, 21));
  EXPECT_FALSE(R::WaitingAtGate("WorldMap", &t, 21));
  EXPECT_FALSE(R::WaitingAtGate("GamePlay", &t, 31));  // not the first closed gate
  EXPECT_TRUE(R::AnyClosedGateAt(&t, 31));              // the queue's test looks at all
  EXPECT_FALSE(R::AnyClosedGateAt(&t, 11));
  // A missing tree means no gate, so callers may ask before any records have arrived.
  EXPECT_FALSE(R::WaitingAtGate("GamePlay", nullptr, 1));
}

// The strip's y is 0 at chapter 1 and falls by 609 for each higher chapter. The high limit is
// stored as a positive number, and the panel moves between -high and 0.
TEST(MapRules, TheDragStaysBetweenChapterOneAndTheZoneChapter) {
  const auto zone1 = R::Limits(1, 10);
  EXPECT_FLOAT_EQ(R::DragPanelY(300, 0, zone1), 0);  // nowhere to go
  EXPECT_FLOAT_EQ(R::DragPanelY(-300, 0, zone1), 0);
  // Zone 3 leaves two chapters to climb, so y may run from 0 down to -1218.
  const auto zone3 = R::Limits(3, 10);
  EXPECT_FLOAT_EQ(zone3.high, 2 * 609);
  EXPECT_FLOAT_EQ(R::DragPanelY(100, 0, zone3), -100);          // a finger down by 100 shows higher chapters
  EXPECT_FLOAT_EQ(R::DragPanelY(5000, 0, zone3), -2 * 609.0f);  // not past the zone chapter
  // The drag is subtracted from the starting y: -50 + 100 = 50, which is cut to 0.
  EXPECT_FLOAT_EQ(R::DragPanelY(-100, -50, zone3), 0);          // not below chapter 1
  // Here the second argument is added: -1200 - 80 = -1280, cut to -1218. Two lines on, -300 + 40 =
  // -260 lies within the limits and stays.
  EXPECT_FLOAT_EQ(R::SpringTarget(-1200, -80, zone3), -1218);   // the carry-on is clamped too
  EXPECT_FLOAT_EQ(R::SpringTarget(-300, 40, zone3), -260);  // a finger going up carries the strip up
  EXPECT_FLOAT_EQ(R::Limits(20, 10).high, 9 * 609.0f);         // the zone beyond the map is the last chapter
  // -1300 is a little over two chapters of 609, so the third is centred. Positions beyond either
  // end give the first or the last chapter instead of an index off the map.
  EXPECT_EQ(R::CenteredChapter(-1300, 10), 3);
  EXPECT_EQ(R::CenteredChapter(100, 10), 1);
  EXPECT_EQ(R::CenteredChapter(-99999, 10), 10);
}

// The window holds eight chapters. Insert returns the chapter whose object is taken over, or 0
// when nothing is displaced, either because there was room or because the chapter is already in.
TEST(MapRules, TheWindowReusesTheFarthestChapterAndKeepsTheTemplatesMatched) {
  R::ChapterWindow w;
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(w.Insert(c), 0);
  EXPECT_EQ(w.Insert(4), 0);  // already there
  EXPECT_EQ(w.Insert(9), 1);  // up: chapter 1's object shows 9
  EXPECT_EQ(w.chapters, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(w.Insert(1), 9);  // back down: 9's object shows 1 again
  EXPECT_EQ(w.chapters, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The bounds must follow the list after a reuse at either end, or the next Insert would judge
  // the farthest chapter from stale numbers.
  EXPECT_EQ(w.currentMin, 1);
  EXPECT_EQ(w.currentMax, 8);
  // A chapter may be built up to one above the zone, so zone 2 allows 3 and refuses 4. The map's
  // own count still wins: zone 20 does not make an eleventh chapter valid when there are ten.
  EXPECT_TRUE(R::ValidChapter(3, 2, 10));
  EXPECT_FALSE(R::ValidChapter(4, 2, 10));
  EXPECT_FALSE(R::ValidChapter(0, 2, 10));
  EXPECT_FALSE(R::ValidChapter(11, 20, 10));
}

// Each row gives one previous scene, result and set of flags with the exact popups expected. The
// vectors are compared whole, so a popup in the wrong place fails just like a missing one.
// SendLogs closes each expected queue.
TEST(MapRules, TheQueueBuildByPreviousSceneResultAndFlags) {
  struct Case {
    const char* what;
    std::string before;
    bool isGamePlay;
    int result;
    R::QueueFlags flags;
    bool newChapterFlag, gate;
    std::vector<P> expected;
  };
  R::QueueFlags none;
  R::QueueFlags firstClear;
  firstClear.IsClearStage = true;
  R::QueueFlags boostAndKey;
  // This flag carries the boost's id as text, while the others are plain switches.
  boostAndKey.IsOpenBoosts = "2";
  boostAndKey.IsKeyReceived = true;
  boostAndKey.IsOpenLocked = true;
  boostAndKey.IsCommingSoon = true;
  // A free open wins over the rest: although the stage was won and IsClearStage is set, its row
  // expects neither StageSuccess nor FirstGameClear, just the unlock and the logs.
  R::QueueFlags freeOpen;
  freeOpen.IsFreeOpen = true;
  freeOpen.IsOpenLocked = true;
  freeOpen.IsClearStage = true;
  R::QueueFlags openLocked;
  openLocked.IsOpenLocked = true;
  const Case cases[] = {
      {"a first clear", "GamePlay", true, 1, firstClear, true, false, {P::StageSuccess, P::FirstGameClear, P::SendLogs}},
      {"a fail", "GamePlay", true, -2, none, true, false, {P::StageFail, P::SendLogs}},
      {"a bomb", "GamePlay", true, -3, none, true, false, {P::StageFail, P::SendLogs}},
      {"quit from the settings", "GamePlay", true, 2, firstClear, true, false, {P::FirstGameClear, P::SendLogs}},
      {"retry from the settings", "GamePlay", true, 3, none, true, false, {P::StageReplay, P::SendLogs}},
      {"no stage played", "GamePlay", false, 1, none, true, false, {P::SendLogs}},
      {"flags after a stage", "GamePlay", true, 1, boostAndKey, true, false,
       {P::StageSuccess, P::OpenBoosts, P::KeyReceive, P::NewStageUnlock, P::CommingSoon, P::SendLogs}},
      {"a launch", "Loader", false, 0, none, false, false, {P::NewStageUpdate, P::SendLogs}},
      {"a launch at a gate", "Loader", false, 0, none, true, true, {P::AllClearLevelinStage, P::SendLogs}},
      {"a launch with the gate opening", "Loader", false, 0, openLocked, true, true, {P::NewStageUnlock, P::SendLogs}},
      {"a free open", "GamePlay", true, 1, freeOpen, true, false, {P::NewStageUnlock, P::SendLogs}},
      {"another scene", "WorldMap", true, 1, firstClear, true, false, {P::SendLogs}},
  };
  for (const auto& c : cases) {
    R::QueueInputs in;
    in.beforeScene = c.before;
    in.isGamePlay = c.isGamePlay;
    in.resultCode = c.result;
    in.newChapterFlag = c.newChapterFlag;
    in.waitingAtClosedGate = c.gate;
    // BuildQueue changes the flags it is given, so it gets a copy that it may write to; the row
    // itself is const.
    R::QueueFlags f = c.flags;
    EXPECT_EQ(R::BuildQueue(in, f), c.expected) << c.what;
  }
  // The build clears the flags it took; the boost's id stays until its popup shows.
  R::QueueInputs in;
  in.beforeScene = "GamePlay";
  R::QueueFlags f = boostAndKey;
  R::BuildQueue(in, f);
  EXPECT_FALSE(f.IsKeyReceived || f.IsOpenLocked || f.IsCommingSoon);
  EXPECT_EQ(f.IsOpenBoosts, "2");
}

// A social launch puts the spin and the bonus first, then the event and the invitation, and the
// flagged popups after them. With newChapterFlag already set, no NewStageUpdate joins the queue,
// unlike the plain launch in the table above.
TEST(MapRules, TheSocialLaunchQueuesItsPopupsInOrder) {
  R::QueueInputs in;
  in.beforeScene = "Loader";
  in.social = true;
  in.dailySpin = in.dailyBonus = true;
  in.androidOrEditor = in.xmasEvent = true;
  in.newChapterFlag = true;
  R::QueueFlags f;
  f.IsKeyReceived = true;
  EXPECT_EQ(R::BuildQueue(in, f), (std::vector<P>{P::MagicSpin, P::DailyBonus, P::XMasEvent, P::InviteFriends,
                                                  P::KeyReceive, P::SendLogs}));
}

}  // namespace

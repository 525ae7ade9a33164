#pragma once
// The world map's rules as plain functions: which stage nodes are open, how
// far the strip may scroll, which chapters the window holds, and which
// popups the entry queue shows. The components only apply them.
#include <optional>
#include <string>
#include <vector>

struct WOBBLIX;

namespace WX_MapRules {

constexpr float MapSize = 609;
constexpr int MaxLoadableChapterCount = 8;

// Stages 1..10 are chapter 1, 11..20 chapter 2: (stage - 1) / 10 + 1.
int ChapterOfStage(int stage);
// Node i (from 0) of chapter c.
inline int StageOfNode(int chapter, int i) { return chapter * 10 - 9 + i; }

// The tree's level_zone as a number; 1 when missing or not a number.
int LevelZone(const WOBBLIX* tree);

// The player waits in front of a closed gate: coming from "Loader" or
// "GamePlay", the first unopened gate record stands at level L.
bool WaitingAtGate(const std::string& beforeScene, const WOBBLIX* tree, int level);
// Any unopened gate record stands at level L (the entry queue's test).
bool AnyClosedGateAt(const WOBBLIX* tree, int level);

enum class NodeState { Locked, Frontier, Cleared };
// A: the last stage whose node is open.
int OpenLimit(int level, bool firstClear, bool waitingAtGate);
NodeState StateOf(int stage, int level, bool firstClear, bool waitingAtGate);
// The stage the marker stands on (before looking for its node).
int MarkerStage(int level, bool firstClear, bool waitingAtGate, int maxLevel);

// Panel y limits: the strip shows chapter 1 at the lowest and the zone
// chapter (at most the last chapter) at the highest.
struct DragLimits {
  float low = 0, high = 0;
};
DragLimits Limits(int levelZone, int maxChapter);
// The panel y for a drag distance from the panel y at the drag's start.
float DragPanelY(float dragDistance, float dragStartPanelY, DragLimits limits);
// The panel y a released drag springs to, carrying on by the last step.
float SpringTarget(float panelY, float lastStep, DragLimits limits);
// The chapter at the screen centre for a panel y, clamped to [1, maxChapter].
int CenteredChapter(float panelY, int maxChapter);
// A chapter the window may hold: 1..levelZone + 1 and at most maxChapter.
bool ValidChapter(int chapter, int levelZone, int maxChapter);

// The window of chapter objects: which chapter each object shows. Adding a
// chapter beyond eight reuses the farthest object, which keeps the odd and
// even templates matched.
struct ChapterWindow {
  // Chapter numbers shown by the objects, sorted.
  std::vector<int> chapters;
  int currentMin = 10000, currentMax = 0;
  // Which object (index before sorting) a new chapter takes: an existing one
  // of that chapter, a new one (-1 while fewer than eight exist), or the
  // reused farthest one. Returns the chapter the reused object showed, or 0.
  int Insert(int chapter);
};

// The popups of the map's entry queue.
enum class DefShowPopUp {
  FreeDailySpin = 0,
  DailyBonus = 1,
  InviteFriends = 2,
  MessageCenter = 3,
  StageSuccess = 4,
  StageFail = 5,
  KeyReceive = 6,
  NewStageUnlock = 7,
  OpenBoosts = 8,
  FirstGameClear = 9,
  AllClearLevelinStage = 10,
  CheckLoginReward = 11,
  SendLogs = 12,
  CommingSoon = 13,
  AttractMobileEvent = 14,
  SummerSpecialEvent = 15,
  NewStageUpdate = 16,
  HalloweenEvent = 17,
  ThanksGivingEvent = 18,
  XMasEvent = 19,
  NewYearEvent = 20,
  MagicSpin = 21,
  // Retry from the in-stage settings: the stage popup of that stage again.
  StageReplay = 100,
};
const char* Name(DefShowPopUp p);

// What the queue is built from. The flags are cleared by the build as it
// takes them (IsOpenBoosts stays until its popup shows).
struct QueueFlags {
  bool IsFreeOpen = false;
  bool IsOpenLocked = false;
  bool IsKeyReceived = false;
  bool IsClearStage = false;
  bool IsCommingSoon = false;
  std::string IsOpenBoosts = "-1";
};
struct QueueInputs {
  std::string beforeScene;
  bool social = false;
  bool isGamePlay = false;  // a stage was played since the last entry
  int resultCode = 0;
  bool newChapterFlag = false;  // the new-stages notice was seen
  bool dailySpin = false;       // the tree's dailyspin is "1"
  bool dailyBonus = false;
  bool waitingAtClosedGate = false;  // AnyClosedGateAt and the zone within the map
  bool attractMobileEvent = false;
  bool summerSaleAfterLoading = false;
  bool summerSaleAfterGame = false;
  bool androidOrEditor = false;
  bool thanksGivingEvent = false;
  bool xmasEvent = false;
  bool newYearEvent = false;
  // Stage 2's map lesson is due (WX_WorldMap_StartPoint::MapLessonDue).
  bool mapLessonDue = false;
};
std::vector<DefShowPopUp> BuildQueue(const QueueInputs& in, QueueFlags& flags);

}  // namespace WX_MapRules

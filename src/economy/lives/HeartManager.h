#pragma once
// Lives: one is spent at each stage start and one comes back every refill
// period while the player has fewer than the maximum. The count, the maximum
// and the last refill time live in the preferences; this component spends,
// adds, runs the refill routine and writes the map's lives labels.
#include <cstdint>
#include <string>

#include "app/prefs/WX_DateTime.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

// The refill arithmetic, apart from time and labels so it can be checked on
// its own.
struct HeartRefill {
  int count = 0;            // the count to store (unchanged when nothing was gained)
  int gained = 0;           // lives gained by this pass
  int restTime = 0;         // seconds to the next life
  WX_DateTime lastFeed;     // the refill period's start after this pass
  bool full = false;        // the count reached the maximum
  bool clockBehind = false; // the last refill lay ahead of the clock and is taken as now

  static HeartRefill Step(WX_DateTime now, WX_DateTime lastFeed, int count, int maxCount, int period);
  // "mm:ss" with at least two minute digits: 14:59, 09:05, 100:00.
  static std::string TimeText(int restTime);
};

class HeartManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "HeartManager";

  engine::ComponentRef<engine::TextMesh> Label_HeartTime;
  engine::ComponentRef<engine::TextMesh> Label_HeartCount;
  engine::ComponentRef<engine::TextMesh> FreeTimeTimer;

  int RestTime = 0;
  int maxHeartCount = 5;
  WX_DateTime lastFeedTime;
  bool isLoop = true;
  std::int64_t unLimitedTime = 0;

  static inline int feedHeartTimeSecEvent = 300;
  static inline int feedHeartTimeSec = 900;
  static inline int feedHeartTimeSecNormal = 900;
  static int FeedHeartTimeSec() { return feedHeartTimeSec; }
  static void Reset() { feedHeartTimeSec = feedHeartTimeSecNormal; }

  static HeartManager* Find();

  bool UseHeart();
  void AddHeart();
  void AddHeart_1() { Add(1); }
  void AddHeart_3() { Add(3); }
  void AddHeart_5() { Add(5); }
  void AddHeart_7() { Add(7); }
  void AddHeart_10() { Add(10); }
  void AddHeart_13() { Add(13); }
  void AddHeart_20() { Add(20); }
  void AddHeart_25() { Add(25); }
  void AddHeart_Full();
  // Lives from friends: never above the maximum; how many of n were taken.
  int AddHeartsUpToMax(int n);
  void SetMaxHeartPlus3();
  int GetCurrentHeartCount() const;
  void ViewHeartCount();
  void PresentTime(int restTime);
  void SetMaxHeartCount(int count) { maxHeartCount = count; }
  void SetFeedHeartTime(int sec) { feedHeartTimeSec = sec; }
  void CheckThankGivingEvent();
  void SetUnlimitedTime();
  void SetUnlimitedTime_1Day();
  void Init();
  void CheckAndFeedHeartCount() {}

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  WX_MESSAGES(HeartManager, {"AddHeart", &HeartManager::AddHeart}, {"ViewHeartCount", &HeartManager::ViewHeartCount})

 private:
  void Add(int n);
  void RestartRoutine();
  void StopRoutineLoop();
  void WriteTimeLabels(const std::string& text);
  engine::Routine PresentHeartTime();

  engine::RoutineHandle routine_{};
  bool warnedClockBehind_ = false;
};

#pragma once
// The popups shown one at a time on arriving at the map: the result of the
// stage just played, unlocked boosts, keys, an opened chapter, the first-clear
// step, the end-of-map notice, then the event log's upload. Built 0.2 s after
// the map starts from the previous scene, the result code and the flags the
// stage end and the gates raised; each popup's closed callback opens the next.
#include <deque>
#include <string>
#include <vector>

#include "economy/popups/PopupBase.h"
#include "economy/popups/WX_CallBackDelegate.h"
#include "platform/core/GameObject.h"
#include "worldmap/map/WX_MapRules.h"


// What the queue shows, given by the scene that holds the map's popups.
class WX_MapEntryPopups {
 public:
  virtual ~WX_MapEntryPopups() = default;
  // The key boxes and the gate raise IsKeyReceived and IsOpenLocked now, so
  // the build sees them.
  virtual void RaiseKeyFlags() = 0;
  // Opens the entry's popup with `next` as its closed callback; false when
  // the map has nothing to show for it.
  virtual bool Show(WX_MapRules::DefShowPopUp entry, WX_CallBackDelegate next) = 0;
  virtual void SendLogs() = 0;
};

class WX_WorldMap_StartPoint : public engine::Component, public PopupEntryQueue {
 public:
  using DefShowPopUp = WX_MapRules::DefShowPopUp;
  static constexpr float StartDelaySeconds = 0.2f;

  static inline bool IsOpenLocked = false;
  static inline bool IsKeyReceived = false;
  static inline bool IsFreeOpen = false;

  void SetPopups(WX_MapEntryPopups* popups) { mPopups = popups; }

  // A new entry into the map: whatever the last entry left is dropped.
  void NewEntry();
  // Starts the build 0.2 s later; refused while a run is under way.
  void Managed_Start();
  void CheckAndShow();
  void CheckAndShow_CallBack();
  // A popup handed to the queue: shown in the running queue before the
  // event log's upload, or at once when no queue runs.
  void AddShowPopupList(PopupBase& popup) override;

  // Stage 2's lesson on the map: due once stage 1's lesson is over and the
  // player stands at stage 2 with its lesson unplayed, on a return from a
  // stage (the stage scene is loaded).
  static bool MapLessonDue();
  // When due, the strip goes home, the map is held and the lesson's first
  // step shows; false otherwise.
  bool CheckTutor();

  bool Running() const { return mRunning; }
  // What is still to show, next first (tests).
  std::vector<DefShowPopUp> Pending() const;
  // Every entry built by the last run, in order (tests).
  const std::vector<DefShowPopUp>& LastBuilt() const { return mLastBuilt; }

  static void Reset() {
    IsOpenLocked = IsKeyReceived = IsFreeOpen = false;
  }

 private:
  struct Entry {
    DefShowPopUp kind;
    engine::ComponentRef<PopupBase> popup;  // for popups handed over
  };
  static constexpr DefShowPopUp AddedPopup = static_cast<DefShowPopUp>(101);
  engine::Routine StartCheckShow(int run);
  WX_MapRules::QueueInputs Inputs() const;
  WX_CallBackDelegate Continuation();

  WX_MapEntryPopups* mPopups = nullptr;
  std::deque<Entry> showPopUpList;
  std::vector<DefShowPopUp> mLastBuilt;
  bool mRunning = false;
  int mRun = 0;
};

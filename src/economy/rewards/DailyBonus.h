#pragma once
// The monthly attendance calendar of the map: one cell per day of the game
// data's history, the days passed covered and ticked, and the day due now
// handed out: a collect effect, the reward flying up, lives added at once and
// one note per reward in the message center, whose confirmation credits the
// coins, jewels or items of that note once. It closes by itself 3 s later. A
// second way in only shows the calendar, with a close button.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/records/BonusRecords.h"
#include "economy/popups/PopupBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Routine.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

class HeartManager;
class WX_MessageBadge;

// The fly-up of one reward: its icon, "x" and the amount rise and fade.
class DailyBonus_Anim : public engine::Component {
 public:
  engine::ObjectRef Jewel, Swap, Coin, Heart, Wand, Hammer;
  engine::ComponentRef<engine::TextMesh> Txt_value, Txt_x;
  std::vector<engine::ComponentRef<engine::Sprite>> mSprite;
  engine::ObjectRef Mover;
  float alphaValue = 1;

  void ShowAnim(const WX_REWARD& reward);
  void TweenUpdate();

 private:
  engine::TweenHandle move_{}, fade_{};
};

class DailyBonusManager : public engine::Component {
 public:
  // Some day of the history is due now.
  static bool CheckGetBonus();
  // The reward of a confirmed calendar note, credited once and saved with
  // the note's removal by the caller; false when nothing was waiting on it.
  static bool CreditMessage(const std::string& type);
  // The note of a reward: its text and its kind ("coin", "hammer", ...);
  // false for a reward the calendar does not know.
  static bool Note(const WX_REWARD& reward, std::string& text, std::string& kind);
};

class Popup_DailyBonus : public engine::Component {
 public:
  static constexpr const char* ObjectName = "Popup_DailyBonus";
  using WX_CallBackDelegate = std::function<void()>;
  // A copy of a scene template, made under the cell it is given.
  using Prefab = std::function<engine::GameObject*(engine::GameObject* cell)>;

  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Switch, Main;
  std::vector<engine::ObjectRef> BonusGrid;
  engine::ObjectRef Btn_Close;
  WX_MessageBadge* mWX_BT_Message_Count = nullptr;
  HeartManager* mHeartManager = nullptr;
  engine::ComponentRef<DailyBonus_Anim> mDailyBonus_Anim;
  engine::ComponentRef<engine::TextMesh> Label_date;
  Prefab Prf_Label, Prf_Blocker, Prf_Check, Prf_Coin, Prf_Hammer, Prf_Wand, Prf_Swap, Prf_Jewel, Prf_Heart,
      Prf_Package, Prf_Ani_Collect;
  bool isForceShow = false;
  std::optional<WX_HISTORY> currentHistory;

  void SetMapTouch(PopupMapLock* lock) { mMapLock = lock; }
  bool IsShown() const { return Switch && Switch->activeSelf(); }

  void ShowPopup(WX_CallBackDelegate callback);
  void ShowPopup_Force();
  void ClosePopup();
  void CloseTweenComplete();
  void SetBonusGrids();
  void AddMessageCenter(const std::string& day);
  // The note's type ("DailyBonus_4"); empty when it could not be added.
  std::string AddMessage(const std::string& getType, const std::string& commentStr);

 private:
  engine::Routine GetItem_Coroutine(engine::GameObject* currentGrid);
  void Open();
  void Place(const Prefab& prefab, engine::GameObject* cell) const;
  PopupMapLock& Lock() const;
  PopupMapLock* mMapLock = nullptr;
  engine::RoutineHandle collect_{};
  int nextId_ = 0;
};

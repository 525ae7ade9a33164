#pragma once
// The list lobby's own daily bonus: once a day 2000 coins, or twice as many
// after a rewarded video. The checker opens the popup when the lobby is
// shown and the bonus has not been taken today; the popup grants the coins,
// records the day and closes.
#include <vector>

#include "app/prefs/WX_DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Routine.h"
#include "platform/toolkit/ui/Text.h"

class WX_RewardVideo;

// The bonus is due when it was never taken or last taken on an earlier day
// of the game clock. A clock set back before that day gives nothing until
// the day after it comes round again.
struct DailyBonusRules {
  static bool IsDue(WX_DateTime attend, WX_DateTime now);
  static bool IsDueNow();
};

class DailyBonusChecker : public engine::Component {
 public:
  engine::ObjectRef goPopupDailyBounus;
  void OnEnable() override;

 private:
  engine::Routine OpenLater();
};

class Popup_NewDailyBonus : public engine::Component {
 public:
  std::vector<engine::ComponentRef<engine::ui::Text>> textQty;
  engine::ObjectRef goEnableAds, goDisableAds;
  int dailyBonusQty = 2000;
  WX_RewardVideo* mVideo = nullptr;

  // The popup hidden under parent, its buttons wired.
  static Popup_NewDailyBonus* Build(engine::GameObject* parent, float z, WX_RewardVideo& video);

  // Each time it is shown: the amount, and the video button while videos
  // can be had.
  void OnEnable() override;
  void OnClickClose();
  void OnClickDouble();
  // Closes without collecting: the bonus stays due.
  void Close();

 private:
  void Collect(int coins);
};

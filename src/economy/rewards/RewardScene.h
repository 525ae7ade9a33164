#pragma once
// The reward popups of a sprite scene, built under a parent and wired to the
// economy's shops and lives: the daily-bonus calendar, the prize wheel, the
// lucky draw, and the event popups (Thanksgiving's and the mobile event's).
#include "platform/core/GameObject.h"

class PopupMapLock;
struct EconomySet;
class Popup_DailyBonus;
class Popup_MagicSpin;
class Popup_LuckyJubbet_A;
class PopupThanksGivingEvent;
class PopupAttractMobileEvent;
class ThanksGivingEventManager;

struct RewardSet {
  Popup_DailyBonus* calendar = nullptr;
  Popup_MagicSpin* wheel = nullptr;
  Popup_LuckyJubbet_A* luckyDraw = nullptr;
  PopupThanksGivingEvent* thanksGiving = nullptr;
  PopupAttractMobileEvent* mobileEvent = nullptr;
  ThanksGivingEventManager* events = nullptr;
};

struct RewardScene {
  // Below the shops, which open over them.
  static constexpr float CalendarZ = -57, WheelZ = -58, LuckyDrawZ = -59, EventsZ = -56.5f;
  static RewardSet Build(engine::GameObject* parent, PopupMapLock& lock, const EconomySet& economy);
  // Only the lucky draw and what it needs, for its own scene.
  static Popup_LuckyJubbet_A* BuildLuckyDraw(engine::GameObject* parent, PopupMapLock& lock,
                                             const EconomySet& economy);
  // "LuckyDraw": the lucky draw on its own, with a button per mode (a testing aid).
  static void BuildLuckyDrawScene(engine::GameObject* root);
};

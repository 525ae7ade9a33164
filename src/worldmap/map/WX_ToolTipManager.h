#pragma once
// The map's short-lived tooltips: over a key box that still needs stars, over
// the chapter lock when its gate cannot be opened yet, and over the three
// pre-stage boosts (their name, or the level that unlocks them). One shows
// at a time and each hides 1.5 s after its last tap.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"

class WX_ToolTipManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "WX_ToolTipManager";
  static constexpr float ShowSeconds = 1.5f;

  engine::ObjectRef Description_LockedKeyBox;
  engine::ComponentRef<engine::TextMesh> Label_Description;
  engine::ObjectRef Description_LockedStage;
  engine::ComponentRef<engine::TextMesh> Label_Description_B;
  engine::ObjectRef Description_Item;
  engine::ComponentRef<engine::TextMesh> Label_Description_C;
  engine::ObjectRef Item_A, Item_B, Item_C;
  // The key box tapped last, kept for the layout.
  engine::ObjectRef saveItem;

  static WX_ToolTipManager* Find();

  void Click_KeyBox(engine::GameObject* item);
  void Click_StageLocked();
  void Click_MagicJubbets();
  void Click_ExtraMoves();
  void Click_DoublePoints();
  void Close_LevelTooltip();
  void BroadcastMessage_ChangeOrientation();

  // The texts, for the tests.
  static std::string KeyBoxText(const std::string& counter);
  static std::string LockText(int levelZone);
  static std::string BoostText(int boost, int level);

 private:
  void Show(engine::GameObject* panel);
  void Restart(engine::RoutineHandle& timer, engine::GameObject* panel);
  void ClickBoost(int boost, engine::ObjectRef& item, const char* name);
  engine::Routine TooltipTimer(engine::ObjectRef go);

  engine::RoutineHandle mTimer, mTimerB, mTimerC;
};

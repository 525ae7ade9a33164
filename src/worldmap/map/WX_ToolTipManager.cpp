/*
 * Fills, places and times three tooltip panels under one shared rule: showing one switches the
 * other two off. A tap enters through a Click_ method, which shows its panel, writes a text made
 * by one of the static text builders and restarts that panel's own timer. Counter, level and gate
 * are read at the moment of the tap, so no text has to be kept up to date in between.
 */
#include "worldmap/map/WX_ToolTipManager.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/records/RecordValue.h"
#include "platform/base/Log.h"
#include "worldmap/map/WX_MapRules.h"

namespace {
// x and y count from the item, while offset.z is the panel's own depth: an item at (50, 200, 8)
// with {0, 120, -30} puts the panel at (50, 320, -30).
void Place(engine::GameObject* panel, engine::GameObject* at, engine::Vec3 offset) {
  if (!panel || !at) return;
  const engine::Vec3 p = at->position();
  panel->SetPosition({p.x + offset.x, p.y + offset.y, offset.z});
}
}  // namespace

WX_ToolTipManager* WX_ToolTipManager::Find() {
  auto* go = engine::GameObject::Find(ObjectName);
  return go ? go->GetComponent<WX_ToolTipManager>() : nullptr;
}

std::string WX_ToolTipManager::KeyBoxText(const std::string& counter) {
  const auto slash = counter.find('/');
  if (slash == std::string::npos) return {};
  // "12/20" gives 12 and 20, so the text asks for 8 more stars. Without a slash, or with a half
  // that is no number, the result is empty and the caller shows nothing.
  const auto have = RecordValue::ParseNumber<int>(counter.substr(0, slash));
  const auto need = RecordValue::ParseNumber<int>(counter.substr(slash + 1));
  if (!have || !need) return {};
  return "You need " + std::to_string(*need - *have) + " more stars\nin this chapter to unlock\nthis key box.";
}

std::string WX_ToolTipManager::LockText(int levelZone) {
  // A zone stands for ten levels and the lock names the last of them: zone 3 asks for level 30.
  return "You need to beat Level\n" + std::to_string(levelZone * 10) + " to open this lock.";
}

std::string WX_ToolTipManager::BoostText(int boost, int level) {
  switch (boost) {
    // The limit is the level before the unlock: at level 3 boost 1 still reads "Reach level 4", at
    // level 4 it reads its name.
    case 1: return level > 3 ? "Magic Jubbets" : "Reach level 4";
    case 2: return level > 12 ? "Extra Moves" : "Reach level 13";
    case 3: return level > 20 ? "Double Points" : "Reach level 21";
    default: return {};
  }
}

void WX_ToolTipManager::Show(engine::GameObject* panel) {
  for (auto* p : {Description_LockedKeyBox.get(), Description_LockedStage.get(), Description_Item.get()})
    if (p) p->SetActive(p == panel);
}

engine::Routine WX_ToolTipManager::TooltipTimer(engine::ObjectRef go) {
  co_await engine::WaitSeconds{ShowSeconds};
  if (auto* g = go.get()) g->SetActive(false);
}

void WX_ToolTipManager::Restart(engine::RoutineHandle& timer, engine::GameObject* panel) {
  // Without the stop, the timer of an earlier tap would hide the panel too soon: taps at 0 s and 1
  // s would end it at 1.5 s instead of 2.5 s.
  StopRoutine(timer);
  timer = StartRoutine(TooltipTimer(panel));
}

void WX_ToolTipManager::Click_KeyBox(engine::GameObject* item) {
  // Kept before any check, so a null tap clears it and the layout has no old box to follow.
  saveItem = item;
  if (!item) return;
  engine::GameObject* counter = nullptr;
  for (auto* child : item->children())
    if (child->name() == "Flower_no") {
      counter = child;
      break;
    }
  auto* label = counter ? counter->GetComponent<engine::TextMesh>() : nullptr;
  if (!label) return;
  const std::string text = KeyBoxText(label->text());
  if (text.empty()) {
    // The key box writes its counter; anything else is not for a tooltip.
    spdlog::warn("tooltip: key box counter \"{}\" does not read as have/need", label->text());
    return;
  }
  auto* panel = Description_LockedKeyBox.get();
  Show(panel);
  Place(panel, item, {0, 120, -30});
  if (auto* t = Label_Description.get()) t->SetText(text);
  Restart(mTimer, panel);
}

void WX_ToolTipManager::Click_StageLocked() {
  auto* panel = Description_LockedStage.get();
  Show(panel);
  if (auto* t = Label_Description_B.get()) t->SetText(LockText(WX_MapRules::LevelZone(GamePlayDatasLink::Tree())));
  Restart(mTimerB, panel);
}

void WX_ToolTipManager::ClickBoost(int boost, engine::ObjectRef& item, const char* name) {
  if (!item) item = engine::GameObject::Find(name);
  auto* panel = Description_Item.get();
  Show(panel);
  // In front of its item, which may sit in a popup.
  if (auto* at = item.get(); panel && at) {
    // The depth counts from the item here, not fixed as in Place: an item at z -50 gets its panel
    // at -70.
    const engine::Vec3 p = at->position();
    panel->SetPosition({p.x, p.y + 70, p.z - 20});
  }
  if (auto* t = Label_Description_C.get()) t->SetText(BoostText(boost, UserDataManager::Instance().GameLevel()));
  Restart(mTimerC, panel);
}

void WX_ToolTipManager::Click_MagicJubbets() { ClickBoost(1, Item_A, "Item_A"); }
void WX_ToolTipManager::Click_ExtraMoves() { ClickBoost(2, Item_B, "Item_B"); }
void WX_ToolTipManager::Click_DoublePoints() { ClickBoost(3, Item_C, "Item_C"); }

void WX_ToolTipManager::Close_LevelTooltip() {
  if (auto* p = Description_LockedStage.get()) p->SetActive(false);
}

void WX_ToolTipManager::BroadcastMessage_ChangeOrientation() {
  if (auto* item = saveItem.get()) Place(Description_LockedKeyBox.get(), item, {0, 120, -30});
}

#pragma once
// Builds the gate's parts of the map scene and the key boxes of a chapter
// template.
#include "platform/core/GameObject.h"

class KeyboxManager;
class WX_LockedManager;
class WX_Popup_UnlockNextStage;
class Popup_NewStageUnlock;
class WX_Popup_KeyReceived;
class WX_WorldMap;
struct EconomySet;

struct WX_GateSet {
  KeyboxManager* keys = nullptr;
  WX_LockedManager* lock = nullptr;
  WX_Popup_UnlockNextStage* unlock = nullptr;
  Popup_NewStageUnlock* newStage = nullptr;
  WX_Popup_KeyReceived* keyReceived = nullptr;
};

struct WX_GateScene {
  // After the map's strip, queue and economy are built.
  static WX_GateSet Build(engine::GameObject* root, WX_WorldMap* map, const EconomySet& economy);
  // The chapter's three star boxes, kept by its chapter manager.
  static void AddKeyBoxes(engine::GameObject* chapter);
};

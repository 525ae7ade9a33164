#pragma once
// The block classes as the line puzzle carries them under its own prefix:
// each is the block class itself, with only what differs in the carried
// form. Nothing in the line puzzle's scenes uses them.
#include "blockpuzzle/BlockMap.h"
#include "blockpuzzle/BlockStagePopups.h"
#include "blockpuzzle/GameClearManager.h"

// The goal panel: does nothing when created; its start, which nothing
// calls, looks up the line puzzle's stage record and chooses no goal.
class WX_GamePlay_Img_Goals : public blockpuzzle::GamePlay_Img_Goals {
 public:
  void Start() override {}
  void Managed_Start() { CheckGoals(); }
  void CheckGoals() override;
};

// The level-failed popup: its map button only goes to the block map.
class WX_GamePlay_PopUp_LevelFailed : public blockpuzzle::GamePlay_PopUp_LevelFailed {
 public:
  void MoveWorldMap() override;
};

// The stage popup's item rows over the line puzzle's item list: buttons
// by unlock level, no counts.
class WX_WorldMap_Popup_RankAndStage_Items : public blockpuzzle::WorldMap_Popup_RankAndStage_Items {
 public:
  engine::TextMesh* Label_Add = nullptr;
  void SetItems(int CurrentStageNum) override;
};

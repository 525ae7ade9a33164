#pragma once
// The block classes as the line puzzle carries them under its own prefix:
// each is the block class itself, with only what differs in the carried
// form. Nothing in the line puzzle's scenes uses them.
#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/map/BlockMap.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/board/GameBlockSetter.h"
#include "blockpuzzle/flow/GameClearManager.h"
#include "board/WX_JubbetBlockPart.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"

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

// The block credit exchange as the line puzzle's stage popup sends it.
class WX_BlockCreditForMap final : public WX_BlockCreditExchange {
 public:
  void Request(const std::string& target_item, const std::string& target_id, const std::string& tag) override;
  static WX_BlockCreditForMap& Instance();
};

// The stage popup's item rows over the line puzzle's item list: buttons
// by unlock level, no counts.
class WX_WorldMap_Popup_RankAndStage_Items : public blockpuzzle::WorldMap_Popup_RankAndStage_Items {
 public:
  engine::TextMesh* Label_Add = nullptr;
  void SetItems(int CurrentStageNum) override;
};

// The block part of the line puzzle's piece view: a block view on the piece
// view's object, keeping its own settle state; its looks are the piece
// view's, so only the position follows.
class WX_JubbetBlock : public blockpuzzle::Block, public WX_JubbetBlockPart {
 public:
  void SetPos(int posX, int posY) override {
    PosX = posX;
    PosY = posY;
  }
  void ClickBlock() override { Block::ClickBlock(); }
  void CheckMoving() override { Block::CheckMoving(); }
  void AllTweenComplete() override { Block::AllTweenComplete(); }
  void CheckGameClear() override { Block::CheckGameClear(); }
  void CheckIsDestroyBlock() override { Block::CheckIsDestroyBlock(); }
  void TweenComplete(int posX, int posY) override { Block::TweenComplete(posX, posY); }
  bool CheckMaterial() override { return Block::CheckMaterial(); }
  bool DownMovePlay() override { return Block::DownMovePlay(); }
  void LeftMovePlay() override { Block::LeftMovePlay(); }
  void CheckMoveCount() override { Block::CheckMoveCount(); }
  void CheckBlankForPollutionJail() override { Block::CheckBlankForPollutionJail(); }
};

// The block part of the line puzzle's piece setter: the block setter with
// its views under the canvas it is handed, left where the pool had them.
class WX_GameJubbetSetterBlock : public blockpuzzle::GameBlockSetter, public WX_JubbetSetterBlockPart {
 public:
  void SetBlockPosPollution(engine::GameObject* block, int x, int y) override {
    GameBlockSetter::SetBlockPosPollution(block, x, y);
  }
  void ModifyBlock(engine::GameObject* canvas, int posX, int posY, int blockColor, int blockType) override {
    BlockCanvas = canvas;
    GameBlockSetter::ModifyBlock(posX, posY, blockColor, blockType);
  }
  void SetBlock_IsTouch(int i, int j) override { GameBlockSetter::SetBlock_IsTouch(i, j); }
  void SetBlock_IsMove(int i, int j) override { GameBlockSetter::SetBlock_IsMove(i, j); }
  void SetBlock_HitCount(int i, int j) override { GameBlockSetter::SetBlock_HitCount(i, j); }
  void CreateDomino(engine::GameObject* canvas, int posX, int posY) override {
    BlockCanvas = canvas;
    GameBlockSetter::CreateDomino(posX, posY);
  }
  void PresentBlockTile(engine::GameObject* canvas) override {
    BlockCanvas = canvas;
    GameBlockSetter::PresentBlockTile();
  }

 protected:
  void PlaceView(engine::GameObject*, int, int) override {}
};

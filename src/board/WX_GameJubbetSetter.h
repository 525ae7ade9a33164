#pragma once
// The piece setter: the board rules of which pieces may move and be touched
// and the colour a random piece draws from the stage's pool; on the stage
// scene it also owns the pooled piece objects, dresses them by type, colour
// and level, and clears the board's objects before a build.
#include <optional>

#include "board/WX_BoardNeighbours.h"
#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"
#include "board/WX_JubbetBlockPart.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

class WX_GameJubbetSetter : public engine::Component {
 public:
  // What the rule does to one flag of a type.
  enum class Rule { Keep, True, False };
  static Rule MoveRule(WX_DefType::JUBBET_TYPE type);
  static Rule TouchRule(WX_DefType::JUBBET_TYPE type);

  // The rules on cell [x][y] of the piece grid, by its type alone.
  static void SetJubbetAllowMove(int x, int y);
  static void SetJubbetAllowTouch(int x, int y);
  static void ApplyRules(WX_Data_Jubbet& cell);

  // A colour drawn uniformly from the stage's pool.
  static WX_DefType::JUBBET_COLOR DrawPoolColor();

  // The stage scene's layers and managers.
  engine::GameObject* JubbetCanvas = nullptr;
  engine::GameObject* WarpHoleCanvas = nullptr;
  engine::GameObject* ChocolateCanvas = nullptr;
  // The chocolate layer and the snowmen are the obstacle managers'.
  WX_BoardJoin mJoin;

  // Dresses the view of cell [x][y] from its type, colour and level; turns
  // the load-only types into the types the game plays with.
  void SetJubbetTypeAndColor(int x, int y);
  // The colour sprite and eye; a RANDOM piece draws its colour first.
  void SetColorType(int x, int y, bool isStopAnim);

  // One pooled piece object for every cell, as the stage decoding left them.
  void MakeBlockTile();
  // A fresh piece object for cell [x][y], dressed and placed from the cell's
  // record; its view, or null when the pool had none.
  WX_Jubbet* RebuildPiece(int x, int y);
  // A new piece of the type in the cell (refill).
  void MakeJubbet(int posX, int posY, WX_DefType::JUBBET_TYPE pType);
  static void SetJubbetPos(engine::GameObject* jubbet, int x, int y);
  // Every piece and chocolate object the pool handed out goes back.
  void ResetBlocks();
  void ResetWarpHole();
  // A pooled piece object, switched on under the piece layer, becomes the
  // cell's object and view (the cell forgets its old ones first).
  void TakePiece(int x, int y);

  // The block game's setter operations, carried here: they act through the
  // block part a joining scene sets, and do nothing but log without one.
  // The views they make go under JubbetCanvas.
  WX_JubbetSetterBlockPart* mBlockPart = nullptr;
  void SetBlockPosPollution(engine::GameObject* block, int x, int y);
  void ModifyBlock(int posX, int posY, int blockColor, int blockType);
  void SetBlock_IsTouch(int i, int j);
  void SetBlock_IsMove(int i, int j);
  void SetBlock_HitCount(int i, int j);
  void MakeBlockTileFromData() {}
  void CreateDomino(int posX, int posY);
  void PresentBlockTile();
};

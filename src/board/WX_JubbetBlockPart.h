#pragma once
// What the piece view and the piece setter carry of the block game: its
// view's tap and settle, and its setter's placing. The block game provides
// them (over its own view and setter) to a scene that joins these classes
// to a block board; the line puzzle's scenes join none.
namespace engine {
class GameObject;
}

// The block view's operations, on the block state of one piece view.
class WX_JubbetBlockPart {
 public:
  virtual ~WX_JubbetBlockPart() = default;
  // The cell the view stands for; nothing else of the view changes.
  virtual void SetPos(int posX, int posY) = 0;
  virtual void ClickBlock() = 0;
  virtual void CheckMoving() = 0;
  virtual void AllTweenComplete() = 0;
  virtual void CheckGameClear() = 0;
  virtual void CheckIsDestroyBlock() = 0;
  virtual void TweenComplete(int posX, int posY) = 0;
  virtual bool CheckMaterial() = 0;
  virtual bool DownMovePlay() = 0;
  virtual void LeftMovePlay() = 0;
  virtual void CheckMoveCount() = 0;
  virtual void CheckBlankForPollutionJail() = 0;
};

// The block setter's placing operations; new views go under canvas and
// keep the place they came from the pool with.
class WX_JubbetSetterBlockPart {
 public:
  virtual ~WX_JubbetSetterBlockPart() = default;
  virtual void SetBlockPosPollution(engine::GameObject* block, int x, int y) = 0;
  virtual void ModifyBlock(engine::GameObject* canvas, int posX, int posY, int blockColor, int blockType) = 0;
  virtual void SetBlock_IsTouch(int i, int j) = 0;
  virtual void SetBlock_IsMove(int i, int j) = 0;
  virtual void SetBlock_HitCount(int i, int j) = 0;
  virtual void CreateDomino(engine::GameObject* canvas, int posX, int posY) = 0;
  virtual void PresentBlockTile(engine::GameObject* canvas) = 0;
};

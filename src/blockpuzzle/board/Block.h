#pragma once
// The view of one block, on every pooled "Block" object: it shows a cell's
// colour and cover, takes the tap on its cell, and carries the state of a
// settle started on it (each view its own, so two settles can run side by
// side).
#include <vector>

#include "blockpuzzle/board/BlockMover.h"
#include "blockpuzzle/board/DefType.h"
#include "platform/core/Component.h"

namespace engine {
class Sprite;
class BoxCollider;
}  // namespace engine

namespace blockpuzzle {

struct BlockBoardParts;

// Settles the board after an item, a shot or a bomb chain took blocks off
// it: on the first block left in the view, or, with none left, on the
// board's own settle, so the move still ends in its end check (the view
// walks down, or the stage ends).
void SettleFromView(BlockBoardParts& parts);
// A view with no group left goes to its end check at once; where a group
// is left nothing happens. After what can leave the board without a tap
// and without a settle of its own: the start, the whisk, bought moves.
void SettleIfNoGroup(BlockBoardParts& parts);

class Block : public engine::Component {
 public:
  int PosX = 0, PosY = 0;
  DefType::BlockColor BlockColor = DefType::BlockColor::NoBlock;
  DefType::BlockType BlockType = DefType::BlockType::NoBlock;
  engine::Sprite* ImgBlockColor = nullptr;
  engine::Sprite* ImgBlockType = nullptr;
  engine::BoxCollider* mCollider = nullptr;
  BlockBoardParts* mParts = nullptr;

  // The settle started on this view.
  int tweenCount = 0;
  DefType::TweenType tweenType = DefType::TweenType::LeftMove;
  bool isCheckMoving = false;

  void SetPosAndType(int posX, int posY, int blockColor, int blockType);
  void SetBlockImgPos();
  void SetBlockTypeImgPos();

  // A tap on this view's cell.
  void ClickBlock();

  // The settle: plans a batch of falls or left shifts and runs the next
  // phase when the batch's last move completes, until nothing moves.
  void CheckMoving();
  bool DownMovePlay();
  void LeftMovePlay();
  void TweenComplete(int posX, int posY);
  // The end of a move: moves, the view and the refill.
  void AllTweenComplete();
  void CheckMoveCount();
  void CheckIsDestroyBlock();
  void CheckGameClear();
  bool CheckMaterial();

  // Fills empty cells under pollution patches with sugar cubes.
  void CheckBlankForPollutionJail();

 private:
  // Starts the planned falls; false when there are none.
  bool DownMovePlayOrNone();
  void StartLefts(const std::vector<Data_LeftMove>& lefts);
  // This view's TweenComplete, dropped once the view is gone.
  BlockMover::TweenComplete Completion();
};

}  // namespace blockpuzzle

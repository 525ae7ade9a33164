#pragma once
// Animates the moves of a settle batch and moves the cell records with
// them: each moving block holds "MoveBlock" until its tween completes. The
// records are exchanged at once, so the board data is already settled while
// the views slide.
#include <functional>
#include <vector>

#include "blockpuzzle/board/Data_Block.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace blockpuzzle {

struct BlockBoardParts;

class BlockMover : public engine::Component {
 public:
  // The cell the moved block has reached.
  using TweenComplete = std::function<void(int posX, int posY)>;

  BlockBoardParts* mParts = nullptr;

  void MoveBlocks(const std::vector<Data_DownMove>& moves, const TweenComplete& callback);
  void MoveBlocks(const std::vector<Data_LeftMove>& moves, const TweenComplete& callback);
  // All at once against the old board, over 1 s, with no hold and no
  // completion.
  void MoveBlocks(const std::vector<Data_XYMove>& moves);

  void MoveBlock(const Data_DownMove& move, const TweenComplete& callback);
  void MoveBlock(const Data_LeftMove& move, const TweenComplete& callback);
  void ChangePos(const Data_DownMove& move);
  void ChangePos(const Data_LeftMove& move);

  // The view's place of a cell; (0, 0, 0) off the board.
  static engine::Vec3 GetBlockPos(int posX, int posY);
  static float MoveSeconds(int cells) { return float(cells) * 0.05f + 0.2f; }

 private:
  // Slides the view of (x, y) to (toX, toY) and reports there when done.
  void Slide(int x, int y, int toX, int toY, float seconds, const TweenComplete& callback);
};

}  // namespace blockpuzzle

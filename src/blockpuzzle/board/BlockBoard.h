#pragma once
// The block board put together: the board's root object with its view
// window, and one object per board service, named as the services are
// known. The stage scene builds it once, joins it to its moves counter,
// score, goals and goal panel, and starts each stage on it.
#include "blockpuzzle/board/BlockBoardLinks.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
class ClipRect;
}  // namespace engine

namespace blockpuzzle {

class GameBalanceDatas;
class GameViewer;
class BlockChecker;
class BlockDestroyer;
class BombManager;
class BlockMover;
class GameBlockSetter;
class DropModeManager;
class BlockPercentChecker;
class BlockTouchManager;
class NetworkDataChecker;
class Block;

// Every service of the board and the stage flow's links; each service and
// each block view reaches the others through it.
struct BlockBoardParts {
  GameBalanceDatas* balance = nullptr;
  GameViewer* viewer = nullptr;
  BlockChecker* checker = nullptr;
  BlockDestroyer* destroyer = nullptr;
  BombManager* bombs = nullptr;
  BlockMover* mover = nullptr;
  GameBlockSetter* setter = nullptr;
  DropModeManager* drop = nullptr;
  BlockPercentChecker* percent = nullptr;
  BlockTouchManager* touch = nullptr;
  NetworkDataChecker* reader = nullptr;
  // The board's own settle, for a view with no block left to start one on.
  Block* settle = nullptr;
  BlockBoardJoin join;
};

class BlockBoard : public engine::Component {
 public:
  // Where the board's cell (0, 0) sits in the design space when the view
  // shows rows 0 to 8, and the window's size on screen.
  static constexpr float kOriginX = -260;
  static constexpr float kOriginY = -300;
  static constexpr float kWindowWidth = 9 * 65;
  static constexpr float kWindowHeight = 9 * 56;

  // Makes the board under `parent` and wires its services together.
  static BlockBoard* Build(engine::GameObject* parent);
  void Join(const BlockBoardJoin& join);

  // Reads the current stage's record (GamePlayDatas::GameStageNum) and
  // builds its board: false, with a log line and nothing built, when the
  // stage has no record or its record is refused.
  bool StartStage();

  BlockBoardParts& parts() { return parts_; }
  // The fixed frame the window's clip hangs on, and the root that slides.
  engine::GameObject* Frame = nullptr;
  engine::GameObject* Canvas = nullptr;
  engine::ClipRect* mClip = nullptr;

 private:
  BlockBoardParts parts_;
};

}  // namespace blockpuzzle

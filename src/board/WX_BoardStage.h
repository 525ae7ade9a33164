#pragma once
// The board of a stage in the "GamePlay" scene, put together: the stage
// picture, the background and warp marks, the pooled pieces, the line input,
// the turn routine and the undo stack. The stage controller builds it once
// into its scene, joins it to the clearing engine, the stage flow, the
// lessons, the boosters and the obstacle managers, and starts it for each
// stage.
#include <memory>
#include <optional>

#include "board/WX_BoardNeighbours.h"
#include "board/WX_Jubbet_Checker.h"
#include "board/WX_NetworkDataChecker.h"
#include "board/WX_RotatorManager.h"
#include "platform/core/Component.h"

namespace engine {
class ClipRect;
class GameObject;
}
class WX_BackgroundMapManager;
class WX_Img_Background;
class WX_GameJubbetSetter;
class WX_JubbetTouchManager;
class WX_JubbetDragManager;
class WX_JubbetLineSetter;
class WX_Jubbet_Mover;
class WX_UndoManager;

class WX_BoardStage : public engine::Component {
 public:
  // Where the board's cell (0, 0) sits in the design space.
  static constexpr float kOriginX = -264;
  static constexpr float kOriginY = -366.5f;
  // Repaints tried on a dead board at stage start.
  static constexpr int kMaxRepaints = 64;
  // Room the piece clip leaves beside and below the cells (design units).
  static constexpr float kPieceClipMargin = 12;

  // Makes the board objects under `parent` (the scene's root) and wires them.
  static WX_BoardStage* Build(engine::GameObject* parent);
  // Hands the board's neighbours to every board component; before this the
  // board cannot start.
  void Join(const WX_BoardJoin& join);
  const WX_BoardJoin& Joined() const { return join_; }

  // Decodes stage `stageNum` and starts its board. No record: a log line,
  // nullopt, nothing built.
  std::optional<WX_StageSettings> StartStage(int stageNum);
  // Starts the board as the board state holds it now (a replay, or a board
  // set up by a test).
  void StartBoard();

  // A dead board is repainted until a line can be drawn; false (and a log
  // line) when its cells never allow one.
  bool RepaintDeadBoard();
  // The last start left a line to draw.
  bool Playable() const { return playable_; }

  // Fits the piece layer's clip to the cells the stage has, so pieces that
  // refill from above the board show only once they cross its top edge.
  void FitPieceClip();

  engine::GameObject* Board = nullptr;
  WX_Img_Background* mImgBackground = nullptr;
  WX_BackgroundMapManager* mBackground = nullptr;
  WX_GameJubbetSetter* mSetter = nullptr;
  WX_JubbetTouchManager* mTouch = nullptr;
  WX_JubbetDragManager* mDrag = nullptr;
  WX_JubbetLineSetter* mLines = nullptr;
  WX_Jubbet_Mover* mMover = nullptr;
  WX_UndoManager* mUndo = nullptr;
  engine::ClipRect* mPieceClip = nullptr;
  WX_Jubbet_Checker mChecker;

  // The chocolate layer's parent, for the chocolate manager.
  engine::GameObject* ChocolateCanvas = nullptr;
  // The board's own creature.
  WX_RotatorManager mRotator;

  // The cell's piece goes back to the pool and the cell is empty.
  static void ClearCell(int x, int y);

 private:
  std::optional<WX_StageSettings> settings_;
  WX_BoardJoin join_;
  bool playable_ = false;
};

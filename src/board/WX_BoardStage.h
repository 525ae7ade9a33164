#pragma once
// The board of a stage in the "GamePlay" scene, put together: the stage
// picture, the background and warp marks, the pooled pieces, the line input,
// the turn routine, the undo stack and the least obstacle managers the turn
// calls. The stage controller builds it once into its scene and starts it for
// each stage; the stage glue installs the clearing engine and the stage flow
// through WX_BoardLinks and may replace any obstacle manager.
#include <memory>
#include <optional>

#include "board/WX_Jubbet_Checker.h"
#include "board/WX_NetworkDataChecker.h"
#include "board/WX_RotatorManager.h"
#include "obstacles/ButterFlyManager.h"
#include "obstacles/CannonManager.h"
#include "obstacles/GhostManager.h"
#include "obstacles/SnowBombManager.h"
#include "obstacles/SpiderManager.h"
#include "obstacles/TimeJubbetManager.h"
#include "obstacles/WX_GamePlay_BacteriaFactory.h"
#include "obstacles/WX_GamePlay_BacteriaManager.h"
#include "obstacles/WX_GamePlay_BringDownManager.h"
#include "obstacles/WX_GamePlay_ChameleonManager.h"
#include "obstacles/WX_GamePlay_ChocolateManager.h"
#include "obstacles/WX_GamePlay_InkManager.h"
#include "obstacles/WX_GamePlay_NinjaManager.h"
#include "obstacles/WX_GamePlay_PumpkinManager.h"
#include "obstacles/WX_GamePlay_TimeBombManager.h"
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
  static constexpr float kOriginY = -372;
  // Repaints tried on a dead board at stage start.
  static constexpr int kMaxRepaints = 64;
  // Room the piece clip leaves beside and below the cells (design units).
  static constexpr float kPieceClipMargin = 12;

  // Makes the board objects under `parent` (the scene's root) and wires them.
  static WX_BoardStage* Build(engine::GameObject* parent);

  // Decodes stage `stageNum` and starts its board. No record: a log line,
  // nullopt, nothing built.
  std::optional<WX_StageSettings> StartStage(int stageNum);
  // Starts the board as the board state holds it now (a replay, or a board
  // set up by a test).
  void StartBoard();

  // A dead board is repainted until a line can be drawn; false (and a log
  // line) when its cells never allow one.
  bool RepaintDeadBoard();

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

  // The turn's obstacle managers.
  WX_RotatorManager mRotator;
  SpiderManager mSpider;
  GhostManager mGhost;
  ButterFlyManager mButterFly;
  SnowBombManager mSnowBomb;
  CannonManager mCannon;
  TimeJubbetManager mTimeJubbet;
  WX_GamePlay_NinjaManager mNinja;
  WX_GamePlay_TimeBombManager mTimeBomb;
  WX_GamePlay_PumpkinManager mPumpkin;
  WX_GamePlay_InkManager mInk;
  WX_GamePlay_BacteriaManager mBacteria;
  WX_GamePlay_BacteriaFactory mBacteriaFactory;
  WX_GamePlay_ChameleonManager mChameleon;
  WX_GamePlay_BringDownManager mBringDown;
  WX_GamePlay_ChocolateManager mChocolate;

  // The cell's piece goes back to the pool and the cell is empty.
  static void ClearCell(int x, int y);

 private:
  std::optional<WX_StageSettings> settings_;
};

/*
 * Builds the board's object tree, wires its components to each other, and starts it anew for each
 * stage. Build comes first, Join then hands the neighbours to the setter, mover, undo, drag and
 * touch components, and only after that can StartStage or StartBoard run. StartStage loads a stage
 * and calls StartBoard, which works from the cells in WX_GamePlayDatas, so a board can also start
 * without loading. ClearCell changes those same shared cells.
 */
#include "board/WX_BoardStage.h"

#include <algorithm>

#include "board/WX_BackgroundMapManager.h"
#include "board/WX_BoardObstacles.h"
#include "board/WX_BoardTemplates.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetLineSetter.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "board/WX_UndoManager.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/core/draw/ClipRect.h"
#include "platform/toolkit/Sprite.h"

using D = WX_GamePlayDatas;

namespace {
// A smaller z draws in front: tiles at 0, chocolate at -2.5, pieces at -3, warp marks at -10,
// lines at -12.
engine::GameObject* Layer(const char* name, engine::GameObject* parent, float z) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->SetLocalPosition({0, 0, z});
  return go;
}
}  // namespace

WX_BoardStage* WX_BoardStage::Build(engine::GameObject* parent) {
  // Names already registered are kept, so building another board does not register them again.
  WX_BoardTemplates::Register();
  WX_Jubbet::InstallTypeFollower();

  engine::GameObject* picture = engine::GameObject::Create("Img_Background", parent);
  picture->SetLocalPosition({0, 0, 50});
  auto* pictureSprite = picture->AddComponent<engine::Sprite>("InGame/ingame001", engine::Vec2{960, 960});

  engine::GameObject* board = engine::GameObject::Create("Board", parent);
  board->SetLocalPosition({kOriginX, kOriginY, 0});
  auto* stage = board->AddComponent<WX_BoardStage>();
  stage->Board = board;
  stage->mImgBackground = picture->AddComponent<WX_Img_Background>();
  stage->mImgBackground->mSpriteRenderer = pictureSprite;
  stage->mImgBackground->SetImgs();

  engine::GameObject* tiles = Layer("UI_BlockBackground", board, 0);
  // Warp marks straddle two rows, so they sit over the pieces.
  engine::GameObject* warps = Layer("WarpHoleCanvas", board, -10);
  engine::GameObject* chocolates = Layer("ChocolateCanvas", board, -2.5f);
  engine::GameObject* pieces = Layer("JubbetCanvas", board, -3);
  // Only the pieces are clipped: lines, effects and goal flights leave the board.
  stage->mPieceClip = pieces->AddComponent<engine::ClipRect>();
  engine::GameObject* lines = Layer("JubbetLineCanvas", board, -12);

  auto* bg = board->AddComponent<WX_BackgroundMapManager>();
  bg->UI_BlockBackground = tiles;
  bg->WarpHoleCanvas = warps;
  stage->mBackground = bg;

  stage->ChocolateCanvas = chocolates;
  auto* setter = board->AddComponent<WX_GameJubbetSetter>();
  setter->JubbetCanvas = pieces;
  setter->WarpHoleCanvas = warps;
  setter->ChocolateCanvas = chocolates;
  stage->mSetter = setter;
  // The setter is a component of the same object as the stage that owns the checker, so the
  // captured pointer belongs to the same board.
  stage->mChecker.SetColorType = [setter](int x, int y, bool stop) { setter->SetColorType(x, y, stop); };

  auto* lineSetter = board->AddComponent<WX_JubbetLineSetter>();
  lineSetter->JubbetLineCanvas = lines;
  stage->mLines = lineSetter;

  auto* mover = board->AddComponent<WX_Jubbet_Mover>();
  mover->mChecker = &stage->mChecker;
  mover->mSetter = setter;
  mover->mRotatorManager = &stage->mRotator;
  stage->mMover = mover;

  auto* undo = board->AddComponent<WX_UndoManager>();
  undo->mWX_GameJubbetSetter = setter;
  undo->mWX_Jubbet_Mover = mover;
  stage->mUndo = undo;

  auto* drag = board->AddComponent<WX_JubbetDragManager>();
  drag->mWX_JubbetLineSetter = lineSetter;
  drag->mWX_Jubbet_Checker = &stage->mChecker;
  drag->mWX_UndoManager = undo;
  drag->mWX_Jubbet_Mover = mover;
  stage->mDrag = drag;
  // The mover and the undo manager are made before the drag manager, so their links back to it can
  // only be set here.
  mover->DragManagerScript = drag;
  undo->mWX_JubbetDragManager = drag;

  auto* touch = board->AddComponent<WX_JubbetTouchManager>();
  touch->mJubbetDragManager = drag;
  touch->mWX_Jubbet_Mover = mover;
  stage->mTouch = touch;
  return stage;
}

void WX_BoardStage::Join(const WX_BoardJoin& join) {
  // The join holds plain pointers and each component keeps its own copy, so the neighbours must
  // outlive the board's use of them, and a changed neighbour needs a new Join.
  join_ = join;
  mSetter->mJoin = join;
  mMover->mJoin = join;
  mUndo->mJoin = join;
  mDrag->mJoin = join;
  mTouch->mJoin = join;
}

std::optional<WX_StageSettings> WX_BoardStage::StartStage(int stageNum) {
  // Set before the loader runs, since the loader takes no argument. The number stays changed even
  // when no record is found.
  D::GameStageNum = stageNum;
  settings_ = WX_NetworkDataChecker::DistributeNetworkDatas();
  if (!settings_) return std::nullopt;
  StartBoard();
  return settings_;
}

void WX_BoardStage::StartBoard() {
  // Fetched first, so a board without its obstacle managers aborts before any state is touched.
  WX_BoardObstacles& obstacles = join_.Obstacles();
  WX_JubbetTouchManager::Reset();
  obstacles.ResetStage();
  mSetter->ResetWarpHole();
  mSetter->ResetBlocks();
  FitPieceClip();
  mBackground->Managed_Start();
  mBackground->SetTileMap();
  mSetter->MakeBlockTile();
  // When StartBoard is called directly, the mission is the one from the last StartStage, or false
  // if that loaded nothing or never ran.
  obstacles.StartStage(settings_ && settings_->mission == WX_StageSettings::Mission::TargetBring);
  // A dead board does not stop the start; the result is only kept for Playable.
  playable_ = RepaintDeadBoard();
  mImgBackground->SetImgs();
  mLines->Managed_Start();
  mMover->Managed_Start();
  mUndo->Managed_Start();
  mDrag->Managed_Start();
}

void WX_BoardStage::FitPieceClip() {
  if (!mPieceClip) return;
  // A record that names no size gets the whole grid.
  const int w = D::Board_Width > 0 ? std::min(D::Board_Width, D::kColumns) : D::kColumns;
  const int h = D::Board_Height > 0 ? std::min(D::Board_Height, D::kRows) : D::kRows;
  // The bounds start inside out, so the first cell found sets all four, and right stays -1 when
  // there is none.
  int left = w, right = -1, bottom = h, top = -1;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (D::JubbetTile[x][y].JubbetType() == WX_DefType::JUBBET_TYPE::EMPTY_1) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
    }
  // No cell at all: the whole board the record names.
  if (right < 0) {
    left = bottom = 0;
    right = w - 1;
    top = h - 1;
  }
  const float cw = static_cast<float>(D::JUBBET_SIZE_X), ch = static_cast<float>(D::JUBBET_SIZE_Y);
  // Cell (x, y) is centred at (x * cw, y * ch) in the layer. The sides and the
  // bottom leave room for a piece's glow and pop; nothing enters from there.
  const float l = (static_cast<float>(left) - 0.5f) * cw - kPieceClipMargin;
  const float r = (static_cast<float>(right) + 0.5f) * cw + kPieceClipMargin;
  const float b = (static_cast<float>(bottom) - 0.5f) * ch - kPieceClipMargin;
  const float t = (static_cast<float>(top) + 0.5f) * ch;
  // Cells in columns 1 to 3 give l = 0.5 cw - 12 and r = 3.5 cw + 12: a width of 3 cw + 24,
  // centred on column 2.
  mPieceClip->SetSize({std::max(0.0f, r - l), std::max(0.0f, t - b)});
  mPieceClip->SetCenter({(l + r) / 2, (b + t) / 2});
}

bool WX_BoardStage::RepaintDeadBoard() {
  for (int attempt = 0; attempt < kMaxRepaints; ++attempt) {
    // Tested before any repaint, so a board that already has a line keeps its colours.
    if (mChecker.Check3MatchJubbet().size() >= 3) return true;
    // True: not three matchable pieces touch anywhere, so no colours help.
    if (mChecker.CheckNoMatchJubbet()) break;
  }
  spdlog::warn("stage {}: no line can be drawn on this board", D::GameStageNum);
  return false;
}

void WX_BoardStage::ClearCell(int x, int y) {
  if (!D::IsValidJubbetTilePos(x, y)) return;
  WX_Data_Jubbet& cell = D::JubbetTile[x][y];
  // Only a piece that is still spawned is despawned, so one already returned to the pool is not
  // returned twice.
  if (cell.JubbetGameObject && engine::Pool::IsSpawned(cell.JubbetGameObject)) engine::Pool::Despawn(cell.JubbetGameObject);
  cell.JubbetGameObject = nullptr;
  cell.JubbetClass = nullptr;
  // EMPTY_2 keeps the cell part of the board, since the background and the clip leave out only
  // EMPTY_1. The view pointers are cleared first, so nothing that goes through the cell can reach
  // the returned piece.
  cell.SetJubbetType(WX_DefType::JUBBET_TYPE::EMPTY_2);
  cell.JubbetColor = WX_DefType::JUBBET_COLOR::NONE;
  cell.JubbetMagicType = WX_DefType::JUBBET_MAGIC::NORMAL;
  cell.AllowMove = cell.AllowTouch = false;
  cell.isTween = false;
}

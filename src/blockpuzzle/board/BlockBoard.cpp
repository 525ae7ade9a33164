/*
 * Builds the block board's objects and starts stages on them. Build creates the frame, the clipped
 * window, the sliding canvas and one object per service, then gives the services a pointer to the
 * shared parts so that they can reach each other. Join must follow before StartStage, which reads
 * the stage record, lays out the blocks, takes the starting block count and places the view.
 */
#include "blockpuzzle/board/BlockBoard.h"

#include <cstdlib>

#include "app/scenes/SceneKit.h"
#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/board/BlockChecker.h"
#include "blockpuzzle/board/BlockDestroyer.h"
#include "blockpuzzle/board/BlockMover.h"
#include "blockpuzzle/board/BlockPercentChecker.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/board/BombManager.h"
#include "blockpuzzle/board/DropModeManager.h"
#include "blockpuzzle/board/GameBalanceDatas.h"
#include "blockpuzzle/board/GameBlockSetter.h"
#include "blockpuzzle/board/GameViewer.h"
#include "blockpuzzle/board/NetworkDataChecker.h"
#include "platform/base/Log.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/draw/ClipRect.h"
#include "platform/toolkit/Sprite.h"

namespace blockpuzzle {

// Does not return: a link used before it is joined stops the program, with its name in the log.
void BlockBoardJoin::NotJoined(const char* what) {
  spdlog::critical("{}: used before its scene joined it", what);
  std::abort();
}

namespace {

using engine::GameObject;

// The view of one cell: the colour and, over it, the cover.
GameObject* MakeBlock(GameObject* parent) {
  GameObject* go = GameObject::Create(GameBlockSetter::kPoolName, parent);
  auto* view = go->AddComponent<Block>();
  view->mCollider = go->AddComponent<engine::BoxCollider>(engine::Vec2{float(GamePlayDatas::BLOCK_SIZE_X),
                                                                      float(GamePlayDatas::BLOCK_SIZE_Y)});
  GameObject* color = GameObject::Create("ImgBlockColor", go);
  view->ImgBlockColor = color->AddComponent<engine::Sprite>("blocks/Blue_1", engine::Vec2{66, 60});
  GameObject* cover = GameObject::Create("ImgBlockType", go);
  // The small negative z puts the cover just in front of the colour. It stays hidden until
  // SetBlockTypeImgPos shows it.
  cover->SetLocalPosition({0, 0, -0.0005f});
  cover->SetActive(false);
  view->ImgBlockType = cover->AddComponent<engine::Sprite>("blocks/RipCover", engine::Vec2{66, 60});
  return go;
}

}  // namespace

BlockBoard* BlockBoard::Build(GameObject* parent) {
  // The template is registered only if absent, so building another board reuses it.
  if (!engine::Templates::Has(GameBlockSetter::kPoolName))
    engine::Templates::Register(GameBlockSetter::kPoolName, &MakeBlock);

  GameObject* frame = GameObject::Create("BlockBoard", parent);
  auto* board = frame->AddComponent<BlockBoard>();
  board->Frame = frame;
  // The middle of cell (4, 4), and so of the 9 by 9 window. With cells of 65 by 56, as in the
  // window's size, that is (0, -76).
  const engine::Vec2 centre{kOriginX + 4 * GamePlayDatas::BLOCK_SIZE_X, kOriginY + 4 * GamePlayDatas::BLOCK_SIZE_Y};

  GameObject* back = GameObject::Create("Img_BoardBack", frame);
  back->SetLocalPosition({centre.x, centre.y, 5});
  // The extra 24 leaves a rim of 12 on each side: 609 by 528 around a window of 585 by 504.
  back->AddComponent<engine::Sprite>("blocks/Board_Back", engine::Vec2{kWindowWidth + 24, kWindowHeight + 24});

  // The window's clip stays put while the board's root slides under it.
  GameObject* window = GameObject::Create("BlockWindow", frame);
  // Exactly the rows in view: the rows beside them overlap it by the blocks' empty edges only.
  board->mClip = window->AddComponent<engine::ClipRect>(engine::Vec2{kWindowWidth + 6, kWindowHeight}, centre);
  GameObject* canvas = GameObject::Create("BlockCanvas", window);
  canvas->SetLocalPosition({kOriginX, kOriginY, 0});
  canvas->AddComponent<BlockCanvas>();
  board->Canvas = canvas;

  // The services keep the address of this member, so they must not be used once the board is gone.
  BlockBoardParts& p = board->parts_;
  p.balance = SceneKit::Part<GameBalanceDatas>(frame, "GameBalanceDatas");
  p.viewer = SceneKit::Part<GameViewer>(frame, "GameViewer");
  p.checker = SceneKit::Part<BlockChecker>(frame, "BlockChecker");
  p.destroyer = SceneKit::Part<BlockDestroyer>(frame, "BlockDestroyer");
  p.bombs = SceneKit::Part<BombManager>(frame, "BombManager");
  p.mover = SceneKit::Part<BlockMover>(frame, "BlockMover");
  p.setter = SceneKit::Part<GameBlockSetter>(frame, "GameBlockSetter");
  p.drop = SceneKit::Part<DropModeManager>(frame, "DropModeManager");
  p.percent = SceneKit::Part<BlockPercentChecker>(frame, "BlockPercentChecker");
  p.touch = SceneKit::Part<BlockTouchManager>(frame, "BlockTouchManager");
  p.reader = SceneKit::Part<NetworkDataChecker>(frame, "NetworkDataChecker");
  // This Block shows nothing: it gets no sprites or collider here, only the mParts its settle
  // needs.
  p.settle = SceneKit::Part<Block>(frame, "BoardSettle");
  p.settle->mParts = &p;

  p.viewer->BlockCanvas_Transform = canvas;
  // The viewer and the setter must hold the same canvas, or the blocks would not follow the view.
  p.setter->BlockCanvas = canvas;
  p.viewer->mParts = p.checker->mParts = p.destroyer->mParts = p.bombs->mParts = p.mover->mParts = &p;
  p.setter->mParts = p.drop->mParts = p.percent->mParts = p.reader->mParts = &p;
  return board;
}

// Has to come before StartStage, because reading the record writes the goals and the move count
// through these links.
void BlockBoard::Join(const BlockBoardJoin& join) { parts_.join = join; }

bool BlockBoard::StartStage() {
  // Goes first because it hands the setter the split maps for the new tile. A refusal returns
  // before the blocks already on the board are reset.
  if (!parts_.reader->DistributeNetworkDatas()) return false;
  GameBlockSetter& setter = *parts_.setter;
  setter.ResetBlocks();
  setter.InitGameDatas();
  setter.MakeBlockTile();
  setter.PresentBlockTile();
  // Comes after the tile is made and shown, so that the count starts from the finished board.
  parts_.percent->SetStartBlockCount();
  // A board of 9 rows fills the window exactly. One of 12 rows is moved to its top, and the end
  // check of each settle walks down from there.
  if (parts_.balance->TileHeight > 9) parts_.viewer->MoveTop();
  return true;
}

}  // namespace blockpuzzle

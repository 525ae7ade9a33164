/*
 * Moves the view window and slides the board's root to match. MovePoint does the work for the
 * other moves; the window fields change at once, while the slide ends in MovePoint_Complete, which
 * releases the input hold MovePoint took. Slide targets are measured from srcPos, not from where
 * the root stands.
 */
#include "blockpuzzle/board/GameViewer.h"

#include <cstdlib>

#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/board/GameBalanceDatas.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/core/GameObject.h"

namespace blockpuzzle {

void GameViewer::Start() { KeepSourcePosition(); }

void GameViewer::KeepSourcePosition() {
  // Taken once, since a later reading could catch the root already moved.
  if (hasSrcPos_ || !BlockCanvas_Transform) return;
  srcPos = BlockCanvas_Transform->localPosition();
  hasSrcPos_ = true;
}

void GameViewer::MovePoint(int topPosY) {
  if (topPosY < 8) return;
  KeepSourcePosition();
  engine::GameObject* root = BlockCanvas_Transform;
  if (root) {
    BlockTouchManager::AddTouch("MovePoint");
    // A slide still running jumps to its end and lets go of its hold.
    if (engine::Tween::IsRunning(moveTween)) {
      engine::Tween::Stop(moveTween);
      root->SetLocalPosition(moveTarget_);
      MovePoint_Complete();
    }
    moveTween = {};
    isMoving = true;
    const float s = root->localScale().y;
    // Going from top row 14 to 11 puts the root three rows below srcPos and takes 0.3 s.
    moveTarget_ = {srcPos.x, srcPos.y - s * GamePlayDatas::BLOCK_SIZE_Y * float(topPosY - (ViewHeight - 1)), srcPos.z};
    const float seconds = float(std::abs(CurrentTopPos - topPosY)) * 0.1f;
    engine::TweenOptions opts;
    opts.onComplete = [self = engine::ComponentRef<GameViewer>(this)](const std::any&) {
      if (GameViewer* v = self.get()) v->MovePoint_Complete();
    };
    moveTween = engine::Tween::MoveLocalTo(root, moveTarget_, seconds, engine::Ease::Linear, std::move(opts));
  }
  CurrentTopPos = topPosY;
  StartPosX = 0;
  StartPosY = topPosY - ViewHeight + 1;
  EndPosX = 8;
  EndPosY = topPosY;
}

void GameViewer::MovePoint_Complete() {
  BlockTouchManager::RemoveTouch("MovePoint");
  isMoving = false;
}

void GameViewer::MoveDown_XPoint(int point) {
  if (point > 0) MovePoint(CurrentTopPos - point);
}

void GameViewer::MoveTop() {
  const int height = mParts && mParts->balance ? mParts->balance->TileHeight : ViewHeight;
  MovePoint(height - 1);
}

void GameViewer::MoveBottom() { MovePoint(8); }

void GameViewer::CheckTopBlock() {
  if (!GamePlayDatas::BlockTile) return;
  const int h = BlockRules::StackHeight(*GamePlayDatas::BlockTile, Window());
  // With the top at row 14 and a stack 6 high, the new top is 14 + 6 - 9 = 11; a full window stays
  // put.
  if (ViewHeight - h > 0) MovePoint(CurrentTopPos + h - ViewHeight);
}

}  // namespace blockpuzzle

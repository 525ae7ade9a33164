#pragma once
// The nine-by-nine window over a taller board. Only its cells play; its
// bottom row is the floor of every fall. Moving it slides the board's root
// at 0.1 s per row, while the rules use the new window at once.
#include "blockpuzzle/board/BlockRules.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/time/Tween.h"

namespace engine {
class GameObject;
}

namespace blockpuzzle {

struct BlockBoardParts;

class GameViewer : public engine::Component {
 public:
  int StartPosX = 0, StartPosY = 0, EndPosX = 8, EndPosY = 8;
  bool isMoving = false;
  int ViewWidth = 9, ViewHeight = 9;
  engine::GameObject* BlockCanvas_Transform = nullptr;
  BlockBoardParts* mParts = nullptr;
  // The root's place showing rows 0 to 8.
  engine::Vec3 srcPos{};
  int CurrentTopPos = 8;
  engine::TweenHandle moveTween;

  void Start() override;

  // Moves the window so that its top row is topPosY; a target below row 8
  // is dropped whole.
  void MovePoint(int topPosY);
  void MoveDown_XPoint(int point);
  void MoveTop();
  void MoveBottom();
  // Lets the window follow the stack down.
  void CheckTopBlock();
  void MovePoint_Complete();

  ViewWindow Window() const { return {StartPosX, StartPosY, EndPosX, EndPosY}; }

 private:
  void KeepSourcePosition();
  bool hasSrcPos_ = false;
  engine::Vec3 moveTarget_{};
};

}  // namespace blockpuzzle

#pragma once
// One cell of the block board and the small records the planning passes and
// the drop table use.
#include "blockpuzzle/board/DefType.h"
#include "platform/core/GameObject.h"

namespace blockpuzzle {

class Block;

struct Data_Block {
  int PosX = 0;
  int PosY = 0;
  DefType::BlockColor BlockColor = static_cast<DefType::BlockColor>(0);
  DefType::BlockType BlockType = static_cast<DefType::BlockType>(0);
  // The pooled view showing the block, and its component; none while empty.
  engine::ObjectRef BlockGameObject;
  Block* BlockClass = nullptr;
  bool isTouch = false;
  bool isMove = false;
  int MaxHitCount = 0;
  int CurrentHitCount = 0;
  int DownMoveCount = 0;
  // This cell's shift in the latest left planning pass that covered it.
  int LeftMoveCount = 0;

  // Emptiness is judged by the colour alone; the type may keep a cover's.
  bool IsEmpty() const { return BlockColor == DefType::BlockColor::NoBlock; }

  // The touch and move flags and the hit counts a cell takes with its colour
  // and type whenever it receives a block.
  void ApplyRules() {
    ApplyTouchRule();
    ApplyMoveRule();
    ApplyHitRule();
  }
  void ApplyTouchRule() { isTouch = BlockColor != DefType::BlockColor::Obstacle; }
  void ApplyMoveRule() {
    using C = DefType::BlockColor;
    isMove = !(BlockColor == C::Obstacle || BlockColor == C::ButterImageCube || BlockColor == C::NoBlock ||
               BlockColor == C::IceBlock);
  }
  void ApplyHitRule() {
    using T = DefType::BlockType;
    if (BlockType == T::Ice) MaxHitCount = CurrentHitCount = 3;
    else if (BlockType == T::Ripped || BlockType == T::Pollution) MaxHitCount = CurrentHitCount = 1;
  }
};

struct Data_DropBlock {
  DefType::BlockColor BlockColor = DefType::BlockColor::NoBlock;
  int DropPer = 0;

  bool operator==(const Data_DropBlock&) const = default;
};

struct Data_Blank {
  int PosX = 0, PosY = 0;
  bool operator==(const Data_Blank&) const = default;
};

struct Data_BlockPos {
  int PosX = 0, PosY = 0;
  DefType::BlockColor BlockColor = DefType::BlockColor::NoBlock;
  bool operator==(const Data_BlockPos&) const = default;
};

struct Data_DownMove {
  int PosX = 0, PosY = 0, MoveCount = 0;
  bool operator==(const Data_DownMove&) const = default;
};

struct Data_LeftMove {
  int PosX = 0, PosY = 0, MoveCount = 0;
  bool operator==(const Data_LeftMove&) const = default;
};

struct Data_XYMove {
  int PosX = 0, PosY = 0, MoveX = 0, MoveY = 0;
  DefType::BlockColor BlockColor = DefType::BlockColor::NoBlock;
  bool operator==(const Data_XYMove&) const = default;
};

// Declared for the pollution layer; nothing makes one.
struct Data_Pollution {
  int PosX = 0, PosY = 0, Count = 0;
};

}  // namespace blockpuzzle

#pragma once
// The block game's enumerations and the colour classes its rules use.
#include <string_view>

namespace blockpuzzle {

struct DefType {
  // What stands in a cell. A new record holds 0, which is none of these.
  enum class BlockColor : int {
    NoBlock = -1,
    BlueBlock = 1,
    GreenBlock = 2,
    RedBlock = 3,
    YellowBlock = 4,
    Obstacle = 5,
    IceBlock = 6,
    ButterImageCube = 7,
    Stone = 8,
    Bomb = 9,
    RipCover = 10,
    ZR_Material = 11,
    Pollution = 12,
    PinkBlock = 16,
    SkyBlock = 17,
    ZR_Random = 18,
  };

  // The cell's kind and cover.
  enum class BlockType : int {
    NoBlock = -1,
    Basic = 1,
    Obstacle = 2,
    Butter = 3,
    Ice = 4,
    Stone = 5,
    Bomb = 6,
    Ripped = 7,
    ZR_Material = 8,
    Pollution = 9,
  };

  // The phase of a settle.
  enum class TweenType : int { LeftMove = 0, DownMove = 1 };

  enum class ZR_TouchType : int { Normal = 0, Balloon = 1, Hammer = 2 };

  // Declared with their values; no rule reads them.
  enum class GameMode : int { Score = 0, Clear = 1, BringDown = 2, FloorStainRemove = 3 };
  enum class DropType : int { Drop = 0, Not_Drop = 1 };
  enum class MoveLimit : int { True = 0, False = 1 };
};

using BlockColor = DefType::BlockColor;
using BlockType = DefType::BlockType;

// The six colours a stage's palette is made of, in their fixed order.
inline constexpr BlockColor kBasicColors[] = {BlockColor::BlueBlock,   BlockColor::GreenBlock, BlockColor::RedBlock,
                                              BlockColor::YellowBlock, BlockColor::PinkBlock,  BlockColor::SkyBlock};

constexpr bool IsBasic(BlockColor c) {
  switch (c) {
    case BlockColor::BlueBlock:
    case BlockColor::GreenBlock:
    case BlockColor::RedBlock:
    case BlockColor::YellowBlock:
    case BlockColor::PinkBlock:
    case BlockColor::SkyBlock: return true;
    default: return false;
  }
}

// Never falls or shifts, and stops what falls or shifts onto it.
constexpr bool IsFixed(BlockColor c) {
  return c == BlockColor::Obstacle || c == BlockColor::ButterImageCube || c == BlockColor::IceBlock;
}

// Falls and shifts.
constexpr bool IsLoose(BlockColor c) {
  return IsBasic(c) || c == BlockColor::Bomb || c == BlockColor::ZR_Material || c == BlockColor::Pollution ||
         c == BlockColor::Stone;
}

// The sprite of a colour in the "blocks" collection; empty for a colour
// without one (the view then keeps what it showed).
constexpr std::string_view ColorSprite(BlockColor c) {
  switch (c) {
    case BlockColor::BlueBlock: return "Blue_1";
    case BlockColor::GreenBlock: return "Green_1";
    case BlockColor::RedBlock: return "Red_1";
    case BlockColor::YellowBlock: return "Yellow_1";
    case BlockColor::Obstacle: return "Obstacle";
    case BlockColor::IceBlock: return "Ice";
    case BlockColor::ButterImageCube: return "Butter";
    case BlockColor::Stone: return "Stone";
    case BlockColor::Bomb: return "Bomb";
    case BlockColor::RipCover: return "RipCover";
    case BlockColor::ZR_Material: return "Material";
    case BlockColor::Pollution: return "Pollution";
    case BlockColor::PinkBlock: return "Pink_1";
    case BlockColor::SkyBlock: return "Sky_1";
    case BlockColor::ZR_Random: return "Random";
    default: return {};
  }
}

// Ice by the hits it has left: whole at three, then cracked once and twice.
// Ice that no landing can break (no hits to lose) shows whole.
constexpr std::string_view IceSprite(int hitsLeft) {
  if (hitsLeft == 2) return "Ice_Crack_1";
  if (hitsLeft == 1) return "Ice_Crack_2";
  return "Ice";
}

}  // namespace blockpuzzle

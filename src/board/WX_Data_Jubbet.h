#pragma once
// One board cell, one planned move and one cell position.
#include "board/WX_DefType.h"

namespace engine {
class GameObject;
}
class WX_Jubbet;  // the piece view

class WX_Data_Jubbet {
 public:
  using JUBBET_TYPE = WX_DefType::JUBBET_TYPE;

  // The view that shows this cell's piece; not owned.
  WX_Jubbet* JubbetClass = nullptr;
  int PosX = 0;
  int PosY = 0;

  JUBBET_TYPE JubbetType() const { return jubbetType_; }
  // A live view follows the cell's type.
  void SetJubbetType(JUBBET_TYPE type);

  WX_DefType::JUBBET_COLOR JubbetColor = WX_DefType::JUBBET_COLOR::RANDOM;
  WX_DefType::JUBBET_BG_TYPE Jubbet_BG_Type = WX_DefType::JUBBET_BG_TYPE::NONE;
  int Warp_ID = 0;
  // The piece's scene object; on an under-layer cell its chocolate. Not owned.
  engine::GameObject* JubbetGameObject = nullptr;
  bool isTween = false;
  bool isWarpHole = false;
  bool isDestroy = false;
  bool AllowTouch = false;
  bool AllowMove = false;
  WX_DefType::JUBBET_MAGIC JubbetMagicType = WX_DefType::JUBBET_MAGIC::NORMAL;
  bool HorizontalStartPoint = false;
  bool VerticalStartPoint = false;
  bool isShowMagicJubbetParade = false;
  WX_DefType::DESTROY_TYPE DestroyType = WX_DefType::DESTROY_TYPE::NORMAL;
  WX_DefType::TARGET_CHOCOLATE TargetChocolate = WX_DefType::TARGET_CHOCOLATE::NORMAL;
  bool IsBringDownPoint = false;
  int JubbetLevel = 1;
  bool IsPumpkinAciton = false;
  bool IsInkAciton = false;
  int GhostIsStun = 0;
  bool WillMoveGhost = false;
  bool IsButterFlyMove = false;
  bool IsSpiderActiong = false;
  bool IsNinJaTarget = false;

  // Memberwise copy; the view and object pointers are shared, not duplicated.
  WX_Data_Jubbet DeepCopy() const { return *this; }

  // Copies every field of `saved` but keeps this cell's own view and object,
  // so whoever rebuilds the pieces still finds the ones on the board.
  void RestoreDataFrom(const WX_Data_Jubbet& saved);

  // Set by the piece view so that a type change reaches a live view.
  using ViewTypeFollower = void (*)(WX_Jubbet& view, JUBBET_TYPE type);
  static ViewTypeFollower FollowViewType;

 private:
  JUBBET_TYPE jubbetType_ = JUBBET_TYPE::EMPTY_1;
};

// One planned move of a piece's data; a refill comes from row 11.
struct WX_Data_Move {
  int srcPosX = 0;
  int srcPosY = 0;
  int dstPosX = 0;
  int dstPosY = 0;

  bool operator==(const WX_Data_Move&) const = default;
};

struct Data_JubbetPos {
  int PosX = 0;
  int PosY = 0;

  bool operator==(const Data_JubbetPos&) const = default;
};

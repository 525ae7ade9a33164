#pragma once
// Magic pieces: which cleared cells fire a beam (the start points), the guide
// line that shows the rows and columns a drawn line will sweep, the flying
// beam pictures, and the magic balls that long lines earn.
#include <functional>
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

class WX_BoardLessons;

class WX_MagicJubbetManager : public engine::Component {
 public:
  using JM = WX_DefType::JUBBET_MAGIC;
  using CellList = std::vector<WX_Data_Jubbet*>;

  // Start points, one per cell position; read for position and flags only.
  std::vector<WX_Data_Jubbet> magicStartPointList;
  // One entry per marked cell, the marker in JubbetGameObject.
  std::vector<WX_Data_Jubbet> guideLineList;
  // The drawn line's own magic pieces.
  CellList firstMagicJubbetList;
  // Waiting balls: the cell where each was earned and its object.
  std::vector<WX_Data_Jubbet> magicJubbetPosList;

  int currentMagicJubbetLevel = 1;
  int needJubbetCountForMagicJubbet_1 = 7;
  int needJubbetCountForMagicJubbet_2 = 5;
  int needJubbetCountForMagicJubbet_3 = 3;

  engine::GameObject* JubbetGuideLineCanvas = nullptr;
  engine::GameObject* JubbetEffectTextCanvas = nullptr;
  engine::GameObject* MagicJubbetCanvas = nullptr;
  // The stage lessons (the ball lesson pins its cell); set by the scene.
  WX_BoardLessons* mLessons = nullptr;

  void Managed_Start() { Reset(); }
  void ForceDelete();
  void Reset() { currentMagicJubbetLevel = 0; }

  // Start points and guide line.
  void CheckLines(const CellList& dragJubbetList);
  void CheckLine_Rotation(const WX_Data_Jubbet& data, bool isHORIZONTAL, bool isVERTICAL);
  // True when a start point already stands there (nothing added).
  bool AddMagicStartPoint(const WX_Data_Jubbet& startPointData);
  JM CheckMagicJubbetStartPoint(const WX_Data_Jubbet& jubbetData) const;
  // Every magic piece on the board fires along its own stripes.
  void SetStartPoint();
  void ClearMagicStartPointList() { magicStartPointList.clear(); }
  void ResetGuideLine();

  // Beam pictures.
  void ShootMagicJubbetEffect(int posX, int posY, JM magicType);
  void ShootMagicJubbetEffect_Half(int posX, int posY, WX_DefType::CANNON_SHOOT_TYPE cannonType);

  // Magic balls.
  void CheckMagicJubbet(const CellList& dragJubbetList);
  void DeleteMagicJubet(const WX_Data_Jubbet& currentJubbet);
  static bool CheckInsertMagicJubbet();
  // A random eligible piece; pinned (the ball lesson runs), the lesson's
  // cell while that cell is eligible. Null when none is eligible.
  static WX_Data_Jubbet* PickBallTarget(bool tutorialPin);
  // Makes the piece magic as a ball does: horizontal or vertical at random.
  static void MakeMagic(WX_Data_Jubbet& target);
  // Lands every waiting ball that finds a piece: the piece turns magic and
  // `fly` sends the ball's picture there. Balls that find none keep waiting.
  void LandWaitingBalls(bool tutorialPin,
                        const std::function<void(WX_Data_Jubbet& ball, const WX_Data_Jubbet& target)>& fly);
  engine::Routine ExcuteMagicJubbet_Coroutine();
  void ExcuteMagicJubbet();
  int GetMagicJubbetPosListCount() const { return static_cast<int>(magicJubbetPosList.size()); }

 private:
  void LandBalls(bool tutorialPin);
  void ShootBeam(int posX, int posY, float rotationZ, bool flipX, float dx, float dy);
  engine::Routine TweenComplete_Coroutine(engine::GameObject* ball);
};

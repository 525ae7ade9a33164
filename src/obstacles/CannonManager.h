#pragma once
// Cannons: the lists of two- and three-turn cannons, their turn phase and
// the completion flag the turn's hand-back reads.
#include <vector>

#include "board/WX_GamePlayDatas.h"
#include "platform/core/Routine.h"

class CannonManager {
 public:
  enum class CannonTurn { Turn_1, Turn_2, Turn_3, Shoot_Complete };

  // False while a cannon shot is being resolved.
  bool isLogicComplete = true;
  CannonTurn Turn2Count = CannonTurn::Turn_1;
  CannonTurn Turn3Count = CannonTurn::Turn_1;
  std::vector<WX_Data_Jubbet*> Cannon2List;
  std::vector<WX_Data_Jubbet*> Cannon3List;

  virtual ~CannonManager() = default;

  void FindCannons() {
    Turn2Count = Turn3Count = CannonTurn::Turn_1;
    Cannon2List.clear();
    Cannon3List.clear();
    for (auto& column : WX_GamePlayDatas::JubbetTile)
      for (auto& cell : column) {
        if (cell.JubbetType() == WX_DefType::JUBBET_TYPE::CANNON_3) Cannon3List.push_back(&cell);
        if (cell.JubbetType() == WX_DefType::JUBBET_TYPE::CANNON_2) Cannon2List.push_back(&cell);
      }
  }
  bool ExsistCannon(int type) const {
    if (type == 2) return !Cannon2List.empty();
    if (type == 3) return !Cannon3List.empty();
    return false;
  }
  // The cannons' turn; the turn waits for it.
  virtual engine::Routine AddTurn() {
    isLogicComplete = false;
    isLogicComplete = true;
    co_return;
  }
  virtual void AttackCannon_Turn3_Complete() {
    Turn3Count = CannonTurn::Turn_1;
    isLogicComplete = true;
  }
};

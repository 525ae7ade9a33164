#pragma once
// Snowmen: every clear of a drawn line beside one and every beam over it
// punches it; each turn in which it was punched makes it angrier, and at the
// third it casts a blizzard that freezes the plain and time pieces around it
// into ice, then starts over.
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "platform/core/time/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class WX_Jubbet;
class WX_CreatureClearing;

class SnowBombManager {
 public:
  // Owns the routines and tweens the manager starts besides its phase.
  engine::Component* mOwner = nullptr;

  virtual ~SnowBombManager() = default;

  static constexpr int kBlizzardStage = 4;
  static constexpr float kBeforeFreeze = 0.1f;
  static constexpr float kAfterFreeze = 1.0f;

  // The snowmen in the order they were dressed; every one counts.
  std::vector<WX_Jubbet*> SnowBombList;

  // Joined by the stage scene.
  WX_CreatureClearing* mStage = nullptr;

  // Stage start and replay: no snowman is registered.
  void Managed_Start() { SnowBombList.clear(); }
  void AddSnowBombList(WX_Jubbet* snowBomb);
  // The snowman's idle look of step 1 to 3 on the cell's view.
  void SetSnowBomb(int x, int y, int step);
  // A cleared cell punches the snowmen beside it; a beam cell punches only
  // a snowman it stands on.
  virtual void CheckSnowBomb(int x, int y);
  void SnowBombAttack(WX_Jubbet& snowBomb);
  // The snowman phase; the turn waits for it.
  engine::Routine AddCountSnowBomb();
  engine::Routine ShootIce(WX_Jubbet& snowBomb);
  void ChageIce(int x, int y);
  // Punches never carry over into the next turn.
  void ResetIsChange();

  // The eight cells a blizzard freezes, in order.
  static std::vector<Data_JubbetPos> FreezeOrder(int x, int y);

 private:
  void Punch(int x, int y);
};

#pragma once
// What the obstacle managers need of the stage flow above them. The stage
// implements it and hands it to WX_ObstacleManagers when its scene is built;
// tests hand over fakes.

class WX_ObstacleStage {
 public:
  virtual ~WX_ObstacleStage() = default;
  // The stage's goals are met (asked before the time pieces explode).
  virtual bool CheckGameClear() = 0;
  // One more ice cream delivered.
  virtual void Add1_CurrentBringTargetCount() = 0;
  // A cell's last chocolate went: the chocolate goal counts again.
  virtual void CheckCurrentQuota() = 0;
  // A delivered ice cream flies from the cell to its goal counter.
  virtual void ThrowJubbet_Bring(int x, int y) = 0;
  // The time pieces went off: the bomb slide opens.
  virtual void ShowBombSlide() = 0;
};

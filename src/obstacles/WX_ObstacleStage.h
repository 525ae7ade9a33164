#pragma once
// What the obstacle managers need of the stage flow above them. The stage
// implements it and hands it to WX_ObstacleManagers when its scene is built.
class WX_ObstacleStage {
 public:
  virtual ~WX_ObstacleStage() = default;
  // The stage's goals are met (asked before the time pieces explode).
  virtual bool CheckGameClear() = 0;
  // One more ice cream delivered.
  virtual void Add1_CurrentBringTargetCount() = 0;
};

#pragma once
// The list lobby's entry: each time it is shown the game runs at normal
// speed again, the lobby boosts start unbought, and a frame later the result
// of the stage just played opens its panel before the lobby music starts.
#include "platform/core/GameObject.h"
#include "platform/core/time/Routine.h"

class LobbyManager : public engine::Component {
 public:
  void OnEnable() override;
  // By the stage's result code: the success panel, the stage panel again
  // (retry) or the failed panel; shown once per stage.
  void CheckResult();

 private:
  engine::Routine AfterEntry();
};

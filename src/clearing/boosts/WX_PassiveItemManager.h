#pragma once
// The boosts bought before a stage, applied once when the goals have been
// shown: magic balls, five extra moves, double points, two bonus moves. Each
// applied boost is noted in the stage's end log, in the order applied.
#include <functional>

#include "platform/core/Component.h"

struct GameEndLogData;
class WX_MagicBallLauncher;
class WX_ScoreChain;

class WX_PassiveItemManager : public engine::Component {
 public:
  WX_MagicBallLauncher* mMagicBalls = nullptr;
  WX_ScoreChain* mScore = nullptr;
  // One move more with its sound and label (WX_GameMoveManager.Add1Moves).
  std::function<void()> Add1Moves;
  // The stage's end log; unset: WX_GamePlayDatas.mGameEndLogData.
  std::function<GameEndLogData*()> EndLog;

  void ExcuteItem();
  void Run_MaggicJubbet();
  void Run_ExtraMoves();
  void Run_BonusMoves();

  // Writes the code into the first empty boost slot; nothing when all four are used.
  static void RecordCode(GameEndLogData& log, int code);

 private:
  GameEndLogData* Log();
  void AddMoves(int n);
};

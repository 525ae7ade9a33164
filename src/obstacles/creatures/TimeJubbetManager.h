#pragma once
// Time pieces: one countdown of turns shared by every time piece on the
// board, their badges, and the explosion when it runs out with the goals
// unmet; the bomb slide opens half a second later.
#include <memory>

class WX_ObstacleStage;
class WX_CreatureClearing;

class TimeJubbetManager {
 public:
  static constexpr const char* kLockName = "TimeJubbetManager";
  static constexpr float kSlideDelay = 0.5f;

  WX_ObstacleStage* mStage = nullptr;
  WX_CreatureClearing* mClearing = nullptr;

  virtual ~TimeJubbetManager() = default;

  // One turn less on the countdown (never below 0), badges rewritten.
  void NextTimeJubbet();
  // The countdown ran out before the goals were met: the pieces explode,
  // input is locked and the bomb slide opens after kSlideDelay; true.
  virtual bool CheckGameOver();
  void SetTextCounts();

 private:
  void GameOver();
  void GameOverExplosion();
  // Ends with the manager: a slide due after it is gone never opens.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

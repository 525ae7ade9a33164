#pragma once
// Magic balls that do not come from long lines: the magic-piece boost's
// balls, flying in from just below the board's bottom right cell, and the
// end parade's balls, one per move left, flying from the moves counter and
// scoring 1000 each. They join the magic manager's list of waiting balls, so
// a line ball still waiting flies with them.
#include "board/WX_Data_Jubbet.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class WX_MagicJubbetManager;
class WX_ScoreChain;
class WX_GamePlay_EffectManager;

class WX_MagicBallLauncher : public engine::Component {
 public:
  static constexpr int kStartX = 6;
  static constexpr int kStartY = -1;
  static constexpr float kPassiveFlight = 0.5f;
  static constexpr float kParadeFlight = 0.2f;

  WX_MagicJubbetManager* mMagicJubbetManager = nullptr;
  WX_ScoreChain* mScore = nullptr;
  WX_GamePlay_EffectManager* mEffectManager = nullptr;
  // Where parade balls start (the moves counter).
  engine::ObjectRef Label_Moves_Transform;

  void ChangeMagicJubbetForPassive(int count);
  void ChangeMagicJubbetForParade(int count);
  void ExcuteMagicJubbet_Passive();
  void ExcuteMagicJubbet_LastJubbet();

  // Parade points scored so far (tests and the floating labels).
  int paradePoints = 0;

 private:
  void AddBalls(int count, float z);
  void Land(bool parade);
  engine::Routine TweenComplete_Passive_Coroutine(engine::GameObject* ball);
  engine::Routine TweenComplete_ForParade_Coroutine(engine::GameObject* ball, int x, int y);
};

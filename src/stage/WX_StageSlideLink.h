#pragma once
// The stage's side of the slides' hooks: the goal, score and move managers,
// the board's input locks and line, and the boosters, as the in-game slides
// and popups see them.
#include <functional>
#include <string>

#include "stage/slides/SlideHooks.h"

class WX_GameClearManager;
class WX_GameScoreManager;
class WX_GameMoveManager;
class WX_Jubbet_Mover;

class WX_StageSlideLink : public SlideStage {
 public:
  WX_GameClearManager* clear = nullptr;
  WX_GameScoreManager* score = nullptr;
  WX_GameMoveManager* moves = nullptr;
  WX_Jubbet_Mover* mover = nullptr;

  // The parts that other engineers' components answer; unset: nothing.
  std::function<bool()> IsDrawing;
  std::function<void()> ResetDragLine;
  std::function<bool()> MoverIsMove;
  std::function<bool(eIngameItem, SlideBoosterFrom)> UseBooster;
  std::function<void()> SetTextCounts;
  std::function<void()> JewelShop;
  std::function<void()> TutorialReset;

  SlideGoals Goals() const override;
  bool IsParadeJubbet() const override;
  void ClearAlreadyFail() override;
  long long CurrentScore() const override;
  int GetFlowrCountOfScore() const override;
  void Add1Moves() override;
  void Click_5MovesItem() override;
  void AddTouch(const std::string& lock) override;
  void RemoveTouch(const std::string& lock) override;
  bool IsDrawingLine() const override { return IsDrawing && IsDrawing(); }
  void ResetDrag() override;
  bool IsBoardBusy() const override;
  bool UseBoosterFromSlide(eIngameItem item, SlideBoosterFrom from) override;
  void SetTimeJubbetTextCounts() override;
  void ShowJewelShop() override;
  void ResetTutorial() override;
};

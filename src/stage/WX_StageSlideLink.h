#pragma once
// The stage's side of the slides' hooks: the goal, score and move managers,
// the board's input locks and line, and the boosters, as the in-game slides
// and popups see them.
#include <string>

#include "stage/slides/SlideHooks.h"

class WX_GameClearManager;
class WX_GameScoreManager;
class WX_GameMoveManager;
class WX_Jubbet_Mover;
class WX_JubbetDragManager;
class WX_ObstacleManagers;
class WX_StageBoosters;
class WX_StageLessons;
class JewelShop;

class WX_StageSlideLink : public SlideStage {
 public:
  // Everything the slides reach, handed over when the scene is built.
  struct Parts {
    WX_GameClearManager& clear;
    WX_GameScoreManager& score;
    WX_GameMoveManager& moves;
    WX_Jubbet_Mover& mover;
    WX_JubbetDragManager& drag;
    WX_ObstacleManagers& obstacles;
    WX_StageBoosters& boosters;
    JewelShop& jewelShop;
    WX_StageLessons& lessons;
  };
  explicit WX_StageSlideLink(const Parts& parts) : p_(parts) {}

  SlideGoals Goals() const override;
  bool IsParadeJubbet() const override;
  void ClearAlreadyFail() override;
  long long CurrentScore() const override;
  int GetFlowrCountOfScore() const override;
  void Add1Moves() override;
  void Click_5MovesItem() override;
  void AddTouch(const std::string& lock) override;
  void RemoveTouch(const std::string& lock) override;
  bool IsDrawingLine() const override;
  void ResetDrag() override;
  bool IsBoardBusy() const override;
  bool UseBoosterFromSlide(eIngameItem item, SlideBoosterFrom from) override;
  void SetTimeJubbetTextCounts() override;
  void ShowJewelShop() override;
  void ResetTutorial() override;
  void ShowTutorial(bool on) override;

 private:
  Parts p_;
};

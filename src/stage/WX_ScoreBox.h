#pragma once
// A star gauge of the heads-up display: a bar that fills as the score rises
// to the stage's third star point, with three star flowers along it that open
// when their point is reached. WX_ScoreBox is the portrait one,
// WX_ScoreBox_Land its landscape twin with its own geometry.
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"
#include "stage/WX_StageRules.h"

class WX_GameScoreManager;

class WX_ScoreBox : public engine::Component {
 public:
  WX_ScoreBox() = default;
  explicit WX_ScoreBox(const WX_StageRules::GaugeGeometry& geometry) : geometry_(geometry) {}

  engine::ObjectRef Flower_01, Flower_02, Flower_03;
  engine::ObjectRef Flower_01_Open_Renderer, Flower_02_Open_Renderer, Flower_03_Open_Renderer;
  engine::ObjectRef MaskGO;
  // The drawn fill that follows the mask; optional.
  engine::ComponentRef<engine::Sprite> FillSprite;
  int flowerPoint_1 = 0, flowerPoint_2 = 0, flowerPoint_3 = 0;
  WX_GameScoreManager* mWX_GameScoreManager = nullptr;

  float gauge_start() const { return geometry_.gauge_start; }
  float gauge_end() const { return geometry_.gauge_end; }

  void Managed_Start();
  void SetFlowerPos(int p1, int p2, int p3);
  void SetFlowerGauge();

 private:
  void PlaceMask(float x);
  WX_StageRules::GaugeGeometry geometry_ = WX_StageRules::PortraitGauge;
};

class WX_ScoreBox_Land : public WX_ScoreBox {
 public:
  WX_ScoreBox_Land() : WX_ScoreBox(WX_StageRules::LandscapeGauge) {}
};

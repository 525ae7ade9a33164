/*
 * Draws the star gauge from the current score and three star points, with positions worked out by
 * WX_StageRules from the box's geometry. SetFlowerPos stores the points, closes the flowers and
 * places them; SetFlowerGauge then moves the mask and opens or closes each flower. SetFlowerPos
 * has to come first, since with the initial points of 0 even a score of 0 reaches all three.
 */
#include "stage/WX_ScoreBox.h"

#include "app/ui/WX_SoundManager.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "stage/WX_GameScoreManager.h"

namespace {
void Show(const engine::ObjectRef& obj, bool on) {
  if (auto* o = obj.get()) o->SetActive(on);
}
bool Shown(const engine::ObjectRef& obj) { return obj && obj->activeSelf(); }
}  // namespace

void WX_ScoreBox::PlaceMask(float x) {
  if (auto* m = MaskGO.get()) m->SetLocalPosition({x, geometry_.maskY, -3});
  if (auto* fill = FillSprite.get()) {
    // The fill grows from the gauge's start as the mask moves right.
    const float width = x - geometry_.maskEmptyX;
    // A width of half a unit or less hides the fill, as at the empty position, where the width is
    // 0.
    fill->gameObject()->SetActive(width > 0.5f);
    fill->SetSize({width, fill->size().y});
  }
}

void WX_ScoreBox::Managed_Start() { PlaceMask(geometry_.maskEmptyX); }

void WX_ScoreBox::SetFlowerPos(int p1, int p2, int p3) {
  if (p3 <= 0)
    engine::Log::WarnOnce("scorebox-p3-" + std::to_string(WX_GamePlayDatas::GameStageNum),
                          "WX_ScoreBox: stage " + std::to_string(WX_GamePlayDatas::GameStageNum) +
                              " has no third star point above 0; its gauge stays empty");
  flowerPoint_1 = p1;
  flowerPoint_2 = p2;
  flowerPoint_3 = p3;
  Show(Flower_01_Open_Renderer, false);
  Show(Flower_02_Open_Renderer, false);
  Show(Flower_03_Open_Renderer, false);
  const float y = geometry_.flowerY;
  if (auto* f = Flower_01.get()) f->SetLocalPosition({WX_StageRules::FlowerX(geometry_, p1, p3), y, -7});
  if (auto* f = Flower_02.get()) f->SetLocalPosition({WX_StageRules::FlowerX(geometry_, p2, p3), y, -11});
  // For p3 above 0 this equals FlowerX at p3: in portrait, -227.8 + 147.8 = -80.
  if (auto* f = Flower_03.get()) f->SetLocalPosition({geometry_.gauge_end, y, -15});
}

void WX_ScoreBox::SetFlowerGauge() {
  const double score = mWX_GameScoreManager ? mWX_GameScoreManager->CurrentScore() : 0;
  PlaceMask(WX_StageRules::MaskX(geometry_, score, flowerPoint_3));
  const struct {
    int point;
    const engine::ObjectRef& open;
  } flowers[] = {{flowerPoint_3, Flower_03_Open_Renderer},
                 {flowerPoint_2, Flower_02_Open_Renderer},
                 {flowerPoint_1, Flower_01_Open_Renderer}};
  for (const auto& f : flowers) {
    // Acts only when a flower's state changes, so the sound plays once per opening. A score that
    // falls back below the point, as after an undo, closes the flower silently.
    if (score >= f.point && !Shown(f.open)) {
      WX_SoundManager::PlaySound_GetStarInGame();
      Show(f.open, true);
    } else if (score < f.point && Shown(f.open)) {
      Show(f.open, false);
    }
  }
}

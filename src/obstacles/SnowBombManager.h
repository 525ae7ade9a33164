#pragma once
// The snowman manager: the stage flag the stage loader sets, the snowman
// slots, the snowman look by step and the snowmen's turn phase.
#include <array>

#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/toolkit/Sprite.h"

class SnowBombManager {
 public:
  std::array<WX_Jubbet*, 10> SnowBombList{};

  virtual ~SnowBombManager() = default;
  // A cleared cell next to a snowman punches it.
  virtual void CheckSnowBomb(int /*x*/, int /*y*/) {}

  // The first free slot takes the view; with every slot taken it is left out.
  void AddSnowBombList(WX_Jubbet* snowBomb) {
    for (auto& slot : SnowBombList)
      if (!slot) {
        slot = snowBomb;
        return;
      }
  }

  // The snowman of step 1 to 3 on the cell's view.
  void SetSnowBomb(int x, int y, int step) {
    if (!WX_GamePlayDatas::IsSnowBombStage || !WX_GamePlayDatas::IsValidJubbetTilePos(x, y)) return;
    WX_Jubbet* v = WX_GamePlayDatas::JubbetTile[x][y].JubbetClass;
    if (!v) return;
    if (v->Img_Jubbet) v->Img_Jubbet->gameObject()->SetActive(false);
    if (step < 1 || step > 3) return;
    v->SnowBombCount = step;
    auto show = [](engine::GameObject* o, bool on) {
      if (o) o->SetActive(on);
    };
    show(v->SnowBomb, true);
    show(v->Ob_Defeat, false);
    show(v->Ob_Snowman_hammer, false);
    show(v->Ob_Snowman_magic, false);
    show(v->Ob_Snowman_idle_1, step == 1);
    show(v->Ob_Snowman_idle_2, step == 2);
    show(v->Ob_Snowman_idle_3, step == 3);
    engine::GameObject* idle = step == 1 ? v->Ob_Snowman_idle_1 : step == 2 ? v->Ob_Snowman_idle_2 : v->Ob_Snowman_idle_3;
    if (idle) idle->SetLocalPosition({5.9f, 1.4f, 0});
  }

  // Snowmen punched this turn start the next one fresh.
  void ResetIsChange() {
    if (!WX_GamePlayDatas::IsSnowBombStage) return;
    for (WX_Jubbet* v : SnowBombList)
      if (v) v->isChangeSnowBomb = false;
  }

  // The snowmen's turn; the turn waits for it.
  virtual engine::Routine AddCountSnowBomb() { co_return; }
};

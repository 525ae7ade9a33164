#pragma once
// The chocolate layer under the pieces. The layer levels live on the
// under-layer grid; the break effects and the goal recount are the layer's
// own to add.
#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "board/Chocolate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"

class WX_GamePlay_ChocolateManager {
 public:
  // Parent of the chocolate objects.
  engine::GameObject* ChocolateCanvas = nullptr;

  virtual ~WX_GamePlay_ChocolateManager() = default;

  // One hit at `level`: 3 and 2 lower the layer by one only when it is at
  // that level; 1 removes every layer whatever is left.
  virtual void DestroyChocolateTiles(int x, int y, int level) {
    if (!WX_GamePlayDatas::IsValidJubbetTilePos(x, y)) return;
    using TC = WX_DefType::TARGET_CHOCOLATE;
    TC& layer = WX_GamePlayDatas::ExternalTile[x][y].TargetChocolate;
    if (level == 3 && layer == TC::CHOCOLATE_3) layer = TC::CHOCOLATE_2;
    else if (level == 2 && layer == TC::CHOCOLATE_2) layer = TC::CHOCOLATE_1;
    else if (level == 1) layer = TC::NORMAL;
  }

  // Places a chocolate object of level 1 to 3 under the cell and records it
  // on the under-layer; any other level does nothing.
  void SetChocolateTiles(int x, int y, int type) {
    if (type < 1 || type > 3 || !WX_GamePlayDatas::IsValidJubbetTilePos(x, y)) return;
    static constexpr const char* kTemplates[] = {"Chocolate", "Chocolate_2", "Chocolate_3"};
    engine::GameObject* go = engine::Pool::Spawn(kTemplates[type - 1], ChocolateCanvas);
    WX_Data_Jubbet& under = WX_GamePlayDatas::ExternalTile[x][y];
    if (go) {
      go->SetParent(ChocolateCanvas, false);
      go->SetLocalPosition(WX_Utils::GetPos(x, y));
      go->SetLocalScale({1, 1, 1});
      if (auto* c = go->GetComponent<Chocolate>()) {
        c->PosX = x;
        c->PosY = y;
      }
    }
    under.JubbetGameObject = go;
    under.PosX = x;
    under.PosY = y;
    under.TargetChocolate = static_cast<WX_DefType::TARGET_CHOCOLATE>(type);
  }
};

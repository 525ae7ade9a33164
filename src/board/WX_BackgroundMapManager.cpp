/*
 * Draws what lies behind the pieces from the cell data WX_GamePlayDatas holds. Managed_Start
 * empties the tile layer and SetTileMap then fills it, so running SetTileMap twice in a row would
 * stack tiles. Each cell is offered to SetWarpHole, then, if filled, gets a tile that reaches into
 * its filled neighbours and a checker tile over it. The stage picture is separate and depends on
 * the stage number alone.
 */
#include "board/WX_BackgroundMapManager.h"

#include <vector>

#include "app/WX_Utils.h"
#include "board/WX_BoardTemplates.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/toolkit/Sprite.h"

using D = WX_GamePlayDatas;

void WX_BackgroundMapManager::Managed_Start() {
  if (!UI_BlockBackground) return;
  // The children are copied into a local list, so destroying them cannot disturb the walk.
  std::vector<engine::GameObject*> children = UI_BlockBackground->children();
  for (engine::GameObject* child : children) engine::GameObject::Destroy(child);
}

void WX_BackgroundMapManager::SetTileMap() {
  const int W = D::kColumns, H = D::kRows;
  // Only EMPTY_1 counts as no cell; an EMPTY_2 cell still gets its tile.
  auto filled = [](int a, int b) { return D::JubbetTile[a][b].JubbetType() != WX_DefType::JUBBET_TYPE::EMPTY_1; };
  for (int x = 0; x < W; ++x)
    for (int y = 0; y < H; ++y) {
      // Runs before the check below, so a mark can stand on an unfilled cell too.
      SetWarpHole(x, y);
      if (!filled(x, y)) continue;
      engine::GameObject* tile = engine::Templates::Instantiate(Background_Tile, UI_BlockBackground);
      if (tile) {
        tile->SetLocalScale({1, 1, 1});
        engine::Vec3 pos{88.0f * x, 88.0f * y, 0};
        auto* sprite = tile->GetComponent<engine::Sprite>();
        engine::Vec2 size = sprite ? sprite->size() : engine::Vec2{88, 88};
        bool innerRow = y > 0 && y < H - 1, innerCol = x > 0 && x < W - 1;
        // Three filled cells on the right stretch the tile 10 that way: 88 becomes 98 and the
        // centre moves 5, so the left edge stays 44 from the cell's centre and the right one goes
        // from 44 to 54. innerRow keeps y + 1 and y - 1 inside the array.
        if (x + 1 < W && innerRow && filled(x + 1, y) && filled(x + 1, y + 1) && filled(x + 1, y - 1)) {
          size.x += 10;
          pos.x += 5;
        }
        if (x > 0 && innerRow && filled(x - 1, y) && filled(x - 1, y + 1) && filled(x - 1, y - 1)) {
          size.x += 10;
          pos.x -= 5;
        }
        // With no cell above, the tile grows 10 to each side, so its centre stays put.
        if (innerCol && y < H - 1 && !filled(x, y + 1) && filled(x - 1, y) && filled(x + 1, y)) size.x += 20;
        if (innerCol && y > 0 && !filled(x, y - 1) && filled(x - 1, y) && filled(x + 1, y)) size.x += 20;
        if (x == 0 && innerRow && filled(0, y + 1) && filled(0, y - 1)) size.y += 20;
        if (innerCol && y < H - 1 && filled(x, y + 1) && filled(x - 1, y + 1) && filled(x + 1, y + 1)) {
          size.y += 10;
          pos.y += 5;
        }
        if (innerCol && y > 0 && filled(x, y - 1) && filled(x - 1, y - 1) && filled(x + 1, y - 1)) {
          size.y += 10;
          pos.y -= 5;
        }
        if (sprite) {
          sprite->SetSize(size);
          // At the art's own size nine slices draw what one copy does.
          bool stretched = size.x != WX_BoardTemplates::kJoinedTileArt || size.y != WX_BoardTemplates::kJoinedTileArt;
          sprite->SetSliced(stretched);
        }
        tile->SetLocalPosition(pos);
      }
      engine::GameObject* checker =
          engine::Templates::Instantiate((x + y) % 2 == 0 ? Tile_0 : Tile_1, UI_BlockBackground);
      if (checker) {
        checker->SetLocalScale({1, 1, 1});
        checker->SetLocalPosition({88.0f * x, 88.0f * y, -1});
      }
    }
}

void WX_BackgroundMapManager::SetWarpHole(int posX, int posY) {
  auto type = D::ExternalTile[posX][posY].Jubbet_BG_Type;
  bool in = type == WX_DefType::JUBBET_BG_TYPE::WARP_IN, out = type == WX_DefType::JUBBET_BG_TYPE::WARP_OUT;
  if (!in && !out) return;
  engine::GameObject* mark = engine::Templates::Instantiate(in ? Warphole_in : Warphole_out, WarpHoleCanvas);
  if (!mark) return;
  engine::Vec3 p = WX_Utils::GetPos(posX, posY);
  p.y += in ? -57.0f : 57.0f;
  mark->SetLocalPosition(p);
  mark->SetLocalScale({1, 1, 1});
}

std::string WX_Img_Background::PictureName(int gameStageNum) {
  // Ten stages share a picture: 1 to 10 give 1, 280 gives 28, and 281 gives 29, which wraps to 1.
  int n = (gameStageNum - 1) / 10 + 1;
  if (gameStageNum > 280) n %= 28;
  if (n <= 0) n = 1;
  return std::string(n < 10 ? "InGame/ingame00" : "InGame/ingame0") + std::to_string(n);
}

void WX_Img_Background::SetImgs() {
  if (mSpriteRenderer) mSpriteRenderer->SetSprite(PictureName(D::GameStageNum));
}

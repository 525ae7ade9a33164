#pragma once
// What lies behind the pieces: joined background tiles under every playing
// cell, a checkerboard over them, the warp marks, and the stage picture of
// the stage's chapter.
#include <string>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

class WX_BackgroundMapManager : public engine::Component {
 public:
  engine::GameObject* UI_BlockBackground = nullptr;
  engine::GameObject* WarpHoleCanvas = nullptr;
  // Template names.
  std::string Background_Tile = "Background_Tile";
  std::string Tile_0 = "Tile_0";
  std::string Tile_1 = "Tile_1";
  std::string Warphole_in = "Warphole_in";
  std::string Warphole_out = "Warphole_out";

  // Every tile of the last stage goes.
  void Managed_Start();
  void SetTileMap();
  void SetWarpHole(int posX, int posY);
};

class WX_Img_Background : public engine::Component {
 public:
  engine::Sprite* mSpriteRenderer = nullptr;

  void OnEnable() override { SetImgs(); }
  void SetImgs();
  // "InGame/ingame001" .. "InGame/ingame028" by the stage's chapter.
  static std::string PictureName(int gameStageNum);
};

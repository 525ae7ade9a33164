#pragma once
// The champagne gauge: large actions fill it, at 20 points the bottle arms,
// and a tap on the armed bottle aims a column shot that clears the view's
// column (bombs go off, ripped covers take a hit).
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

namespace blockpuzzle {

struct BlockBoardParts;
class GamePlay_BT_Item_Champagin_Excute;
class GamePlay_PopUp_UseItem;

// Clears column c over the view as one action; the settle follows unless a
// bomb went off (its routine settles). No move is spent.
void ColumnShot(BlockBoardParts& parts, int c);

class ChampaginPointChecker : public engine::Component {
 public:
  static constexpr int kFull = 20;
  int CurrentChampaginPoint = 0;
  bool isReadyChampagin = false;
  GamePlay_BT_Item_Champagin_Excute* mGamePlay_BT_Item_Champagin_Excute = nullptr;

  // Gauge points for an action of n blocks.
  static int PointsFor(int destroyBlockCount);
  void AddChampaginPoint(int destroyBlockCount);
  void ForceReady();
  void Reset();
  void CheckShootChampagin();
};

class GamePlay_BT_Item_Champagin_Excute : public engine::Component {
 public:
  engine::GameObject* Img_Bottle = nullptr;
  engine::GameObject* Itm_Champagne = nullptr;
  GamePlay_PopUp_UseItem* mGamePlay_PopUp_UseItem = nullptr;
  BlockBoardParts* mParts = nullptr;
  ChampaginPointChecker* mChampaginPointChecker = nullptr;
  int posX = 0, posY = 0;
  bool isShoot = false;
  // The armed animation ("Anim_Img_Bottle") runs.
  bool isAnimating = false;

  void Update() override;
  void Reset();
  void SetPercent(int per);
  void ReadyShoot();
  void ClickChampagin();
  void SetPosPointImg(int _posX, int _posY);
  void Click_OK();
  void Click_Cancel();

 private:
  float animTime_ = 0;
};

}  // namespace blockpuzzle

#pragma once
// The champagne gauge: large actions fill it, at 20 points the bottle arms,
// and a tap on the armed bottle aims a column shot that clears the view's
// column (bombs go off, ripped covers take a hit). The rocket panel fires
// the same shot from nine column buttons.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/messages/Messages.h"

namespace engine {
class GameObject;
class Camera;
}  // namespace engine

namespace blockpuzzle {

struct BlockBoardParts;
class GamePlay_BT_Item_Champagin_Excute;
class GamePlay_PopUp_UseItem;
class UI_Rocket;

// Clears column c over the view as one action; the settle follows unless a
// bomb went off (its routine settles). No move is spent.
void ColumnShot(BlockBoardParts& parts, int c);

class ChampaginPointChecker : public engine::Component {
 public:
  static constexpr int kFull = 20;
  int CurrentChampaginPoint = 0;
  bool isReadyChampagin = false;
  GamePlay_BT_Item_Champagin_Excute* mGamePlay_BT_Item_Champagin_Excute = nullptr;
  // The scene offers the rocket whenever the gauge arms.
  UI_Rocket* mUI_Rocket = nullptr;

  // Gauge points for an action of n blocks.
  static int PointsFor(int destroyBlockCount);
  void AddChampaginPoint(int destroyBlockCount);
  void ForceReady();
  void Reset();
  void CheckShootChampagin();
  // One charge, one shot: after either shot, and at a replay, the gauge
  // starts again and neither the bottle nor the rocket is armed.
  void Disarm();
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
  // Reset, and the bottle no longer tappable.
  void Disarm();
  void SetPercent(int per);
  void ReadyShoot();
  void ClickChampagin();
  void SetPosPointImg(int _posX, int _posY);
  void Click_OK();
  void Click_Cancel();

 private:
  float animTime_ = 0;
};

// The rocket panel: its shoot button opens nine column buttons under the
// hold "Click_Shoot"; OK fires the column shot on the chosen column and
// clears the gauge's ready flag (the bottle stays armed).
class UI_Rocket : public engine::Component {
 public:
  static constexpr int kColumns = 9;
  static constexpr const char* kHold = "Click_Shoot";
  ChampaginPointChecker* mChampaginPointChecker = nullptr;
  engine::GameObject* BT_Shoot = nullptr;
  engine::GameObject* BT_Cancel = nullptr;
  engine::GameObject* BT_OK = nullptr;
  engine::GameObject* Img_Rocket = nullptr;
  // TouchPoint_0 to TouchPoint_8, one per board column.
  std::array<engine::GameObject*, kColumns> TouchPoint{};
  // Shown with the column buttons: the bar that holds OK and cancel.
  engine::GameObject* Img_RocketBar = nullptr;
  BlockBoardParts* mParts = nullptr;
  // The bottle's and the colour pot's aim; the rocket waits while it is open.
  GamePlay_PopUp_UseItem* mGamePlay_PopUp_UseItem = nullptr;
  int selectLine = 5;

  void ReadyShoot();
  // The offer goes: the charge was spent or the stage starts again.
  void Withdraw();
  void Click_Shoot();
  void Click_TouchPoint(int column);
  template <int N>
  void Click_TouchPoint_N() {
    Click_TouchPoint(N);
  }
  void Click_OK();
  void Click_Cancel();
  // The panel is aiming (the column buttons show).
  bool IsAiming() const;

  WX_MESSAGES(UI_Rocket, {"ReadyShoot", &UI_Rocket::ReadyShoot}, {"Click_Shoot", &UI_Rocket::Click_Shoot},
              {"Click_OK", &UI_Rocket::Click_OK}, {"Click_Cancel", &UI_Rocket::Click_Cancel},
              {"Click_TouchPoint_0", &UI_Rocket::Click_TouchPoint_N<0>},
              {"Click_TouchPoint_1", &UI_Rocket::Click_TouchPoint_N<1>},
              {"Click_TouchPoint_2", &UI_Rocket::Click_TouchPoint_N<2>},
              {"Click_TouchPoint_3", &UI_Rocket::Click_TouchPoint_N<3>},
              {"Click_TouchPoint_4", &UI_Rocket::Click_TouchPoint_N<4>},
              {"Click_TouchPoint_5", &UI_Rocket::Click_TouchPoint_N<5>},
              {"Click_TouchPoint_6", &UI_Rocket::Click_TouchPoint_N<6>},
              {"Click_TouchPoint_7", &UI_Rocket::Click_TouchPoint_N<7>},
              {"Click_TouchPoint_8", &UI_Rocket::Click_TouchPoint_N<8>})

 private:
  void ShowAim(bool on);
};

// Makes a plain object with a collider a button: every frame the pointer is
// pressed and the first object under it is this one, FunctionName goes to
// Target, so a finger sliding over such buttons follows from one to the
// next. A mouse moving unpressed on its way to another button moves nothing.
class CheckTouchForRocket : public engine::Component {
 public:
  static constexpr float kRayLength = 1000;
  engine::GameObject* Target = nullptr;
  std::string FunctionName;
  // The camera the ray starts from; the main camera when none is set.
  engine::Camera* mCamera = nullptr;

  void Update() override { CheckTouch(); }
  void CheckTouch();
};

}  // namespace blockpuzzle

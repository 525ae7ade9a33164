#pragma once
// The time pieces went off before the stage was cleared: the goal status,
// +5 bomb turns or +5 moves for jewels, the hammer or the wand; or give up
// (result code -3). Lives on the scene object "Slide_BombExplode", the
// receiver of the bomb-turn exchange; only Switch goes on and off.
#include <any>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Messages.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/slides/SlideBlocks.h"

class Slide_BombExplode : public engine::Component {
 public:
  using WX_CallBackDelegate = std::function<void()>;
  static constexpr const char* ObjectName = "Slide_BombExplode";

  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Main, Switch;
  SlideItemSlots mItems;
  SlideGoalRows mRows;
  engine::ComponentRef<engine::TextMesh> mWX_UI_Ruby;
  // 0 nothing more, 1 give up, 2 bought, 3 hammer, 4 wand.
  int closeType = 0;

  void ShowPopup();
  void ShowPopup(WX_CallBackDelegate callback);
  void SetClearCondition();
  void SetItemView();
  void Click_Plus5Times();
  void Click_Plus5Moves();
  void ShowNeedJewelPopup();
  void Response_Protocol_Exchange_Jewel(const std::any& answer);
  void Click_Hammer();
  void Click_Wand();
  void Close_ForGameOver();
  void Add1Moves();
  void ClosePopup();
  void CloseTweenComplete();
  void BroadcastMessage_ChangeOrientation();

  bool IsOpen() const { return Switch && Switch->activeSelf(); }

  WX_MESSAGES(Slide_BombExplode, {"ShowPopup", &Slide_BombExplode::ShowPopupMsg},
              {"Response_Protocol_Exchange_Jewel", &Slide_BombExplode::Response_Protocol_Exchange_Jewel},
              {"Click_Plus5Times", &Slide_BombExplode::Click_Plus5Times},
              {"Click_Plus5Moves", &Slide_BombExplode::Click_Plus5Moves},
              {"Click_Hammer", &Slide_BombExplode::Click_Hammer}, {"Click_Wand", &Slide_BombExplode::Click_Wand},
              {"Close_ForGameOver", &Slide_BombExplode::Close_ForGameOver},
              {"BroadcastMessage_ChangeOrientation", &Slide_BombExplode::BroadcastMessage_ChangeOrientation})

 private:
  void ShowPopupMsg() { ShowPopup(); }
  void Open(WX_CallBackDelegate callback, bool withRows);
  void UseBooster(eIngameItem item, int type, const char* button);
  void ContinueAfterPurchase();
};

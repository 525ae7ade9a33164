#pragma once
// Out of moves with the goals not reached: the goal status, +5 moves for
// jewels, the hammer or the wand; or give up (result code -1). Lives on the
// scene object "Slide_NoMoreMoves", which stays on: the jewel exchange's
// answer is delivered to that name. Only Switch goes on and off.
#include <any>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Messages.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/slides/SlideBlocks.h"

class Slide_NoMoreMoves : public engine::Component {
 public:
  using WX_CallBackDelegate = std::function<void()>;
  static constexpr const char* ObjectName = "Slide_NoMoreMoves";

  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Main, Switch;
  SlideItemSlots mItems;
  SlideGoalRows mRows;
  engine::ComponentRef<engine::TextMesh> mWX_UI_Ruby;  // the jewel balance
  // 0 nothing more, 1 give up, 2 moves bought, 3 hammer, 4 wand.
  int closeType = 0;

  void ShowPopup();
  void ShowPopup(WX_CallBackDelegate callback);
  void SetClearCondition();
  void SetItemView();
  void Click_Plus5Moves();
  void ShowNeedJewelPopup();
  void Response_Protocol_Exchange_Jewel(const std::any& answer);
  engine::Routine Add5Moves_Coroutine();
  void Add1Moves();
  void Click_Hammer();
  void Click_Wand();
  void Close_ForGameOver();
  void ClosePopup();
  void CloseTweenComplete();
  void BroadcastMessage_ChangeOrientation();

  bool IsOpen() const { return Switch && Switch->activeSelf(); }
  // Exchange answers applied so far; the bomb slide's +5 moves waits on one.
  static int AnswerCount() { return answers_; }
  static void Reset() { answers_ = 0; }

  WX_MESSAGES(Slide_NoMoreMoves, {"ShowPopup", &Slide_NoMoreMoves::ShowPopupMsg},
              {"Response_Protocol_Exchange_Jewel", &Slide_NoMoreMoves::Response_Protocol_Exchange_Jewel},
              {"Click_Plus5Moves", &Slide_NoMoreMoves::Click_Plus5Moves},
              {"Click_Hammer", &Slide_NoMoreMoves::Click_Hammer}, {"Click_Wand", &Slide_NoMoreMoves::Click_Wand},
              {"Close_ForGameOver", &Slide_NoMoreMoves::Close_ForGameOver},
              {"BroadcastMessage_ChangeOrientation", &Slide_NoMoreMoves::BroadcastMessage_ChangeOrientation})

 private:
  void ShowPopupMsg() { ShowPopup(); }
  void Open(WX_CallBackDelegate callback, bool withRows);
  void UseBooster(eIngameItem item, int type, const char* button);
  static inline int answers_ = 0;
};

// The slides' shared reading of the jewel answer and the items' prices.
namespace SlideExchange {
// The jewel balance the answer carries; none when it carries no number.
std::optional<int> AnswerJewel(const std::any& answer);
// The item's jewel price; none when the tree has no such item.
std::optional<int> Price(const char* iid);
void RefreshJewelLabel(const engine::ComponentRef<engine::TextMesh>& label);
}  // namespace SlideExchange

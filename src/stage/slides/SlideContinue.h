#pragma once
// What the two "keep playing?" slides (out of moves, time pieces gone off)
// share: the goal status, the booster slots, the jewel balance, opening and
// closing, the hammer and the wand, and giving up with the slide's own result
// code. Each slide adds its own purchases.
#include <any>
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/slides/SlideBlocks.h"

class SlideContinue : public engine::Component {
 public:
  using WX_CallBackDelegate = std::function<void()>;

  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Main, Switch;
  SlideItemSlots mItems;
  SlideGoalRows mRows;
  engine::ComponentRef<engine::TextMesh> mWX_UI_Ruby;  // the jewel balance
  // The prices on the slide's buy buttons.
  std::vector<SlidePrice> mPrices;
  // 0 nothing more, 1 give up, 2 bought, 3 hammer, 4 wand.
  int closeType = 0;

  void ShowPopup();
  void ShowPopup(WX_CallBackDelegate callback);
  void SetClearCondition();
  void SetItemView();
  void ShowNeedJewelPopup();
  void Click_Hammer();
  void Click_Wand();
  void Close_ForGameOver();
  void Add1Moves();
  void ClosePopup();
  void CloseTweenComplete();
  void BroadcastMessage_ChangeOrientation();

  bool IsOpen() const { return Switch && Switch->activeSelf(); }

  WX_MESSAGES(SlideContinue, {"ShowPopup", &SlideContinue::ShowPopupMsg},
              {"Click_Hammer", &SlideContinue::Click_Hammer}, {"Click_Wand", &SlideContinue::Click_Wand},
              {"Close_ForGameOver", &SlideContinue::Close_ForGameOver},
              {"BroadcastMessage_ChangeOrientation", &SlideContinue::BroadcastMessage_ChangeOrientation})

 protected:
  enum class Exchange { NoItem, ShortOfJewels, Requested };
  // Asks the server to exchange jewels for item iid (as targetItem) when the
  // player has its price; sends the player to the jewel shop when short. what
  // names the goods in the log line of an item the game data lacks.
  Exchange RequestExchange(const char* iid, const char* targetItem, const char* what);

  // Takes the jewel balance an exchange answer carries and shows it; false
  // (logged, nothing changed) for an answer without one, so nothing is added
  // for an answer that does not say what was paid.
  bool TakeJewelAnswer(const std::any& answer);

  // name: the slide's object and log name; giveUpCode: the stage result of
  // giving up; from: which slide the booster use is booked to.
  SlideContinue(const char* name, int giveUpCode, SlideBoosterFrom from)
      : name_(name), giveUpCode_(giveUpCode), from_(from) {}

 private:
  void ShowPopupMsg() { ShowPopup(); }
  void Open(WX_CallBackDelegate callback, bool withRows);
  void UseBooster(eIngameItem item, int type, const char* button);

  const char* name_;
  int giveUpCode_;
  SlideBoosterFrom from_;
};

#pragma once
// The lucky draw: five closed pieces side by side; the player taps one and
// the server draws the values of all five cards and names the one the player
// gets. That card is revealed first with a coloured burst and its prize
// picture, the other four a second later; the balances come from the answer
// and are saved as it arrives. A paid draw then sets up again for the next; the free draw
// closes. A draw refused or sent to the jewel shop leaves the pieces to tap
// again and a way out. The same popup carries a panel of five daily cards.
#include <array>
#include <functional>
#include <string>

#include "economy/popups/PopupBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Routine.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/TextMesh.h"

class JewelShop;
class WX_UI_Coin;
class WX_UI_Ruby;
struct QUENLOR_Daily_Card;

// The prize picture of one piece, by the rank of its card's value.
class LuckyJubbet_Reward : public engine::Component {
 public:
  engine::ObjectRef Reward001, Reward002, Reward003, Reward004, Reward005;
  engine::ObjectRef TextLabel;
  void SetReward(int rank);
};

class Popup_LuckyJubbet_A : public engine::Component {
 public:
  static constexpr const char* ObjectName = "Popup_LuckyJubbet_A";
  static constexpr int Cards = 5;
  enum class DefLuckyJubbetType { Free = 0, CostAtStart = 1, CostWorlMap = 2 };
  using WX_CallBackDelegate = std::function<void()>;
  using Prefab = std::function<engine::GameObject*(engine::GameObject* parent)>;
  template <class T>
  using Five = std::array<T, Cards>;

  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Main, Switch, DailyReward, LuckyJubbet;
  engine::ComponentRef<engine::Animator> LuckyJubbet_Animator;
  engine::ObjectRef btn_Close, btn_Continue;
  // Card k of the five is index k - 1.
  Five<engine::ObjectRef> Jubbet, btn_Jubbet, img_light, img_gem, ef_luckyJubbetSmoke;
  Five<engine::ComponentRef<engine::TextMesh>> Label_price, Label_RewardValue;
  Five<engine::ComponentRef<LuckyJubbet_Reward>> mLuckyJubbet_Reward;
  // A burst with the states "Blue", "Green", "Orange", "Red" and "Purple".
  Prefab mEffect_Jubbet_Explosion;
  JewelShop* mPopUp_Ruby = nullptr;
  WX_UI_Coin* mUI_Coin = nullptr;
  WX_UI_Ruby* mUI_Ruby = nullptr;
  engine::ComponentRef<engine::TextMesh> Label_DailyBonus;
  Five<engine::ComponentRef<engine::TextMesh>> Label_Day, Label_BonusValue;
  Five<engine::ObjectRef> img_check;
  // Says why a draw did not happen.
  engine::ComponentRef<engine::TextMesh> Label_Notice;
  static constexpr const char* FreeRefusedText = "Today's free draw could not be made.";
  static constexpr const char* PaidRefusedText = "The draw could not be made.\nNo jewels were taken.";
  DefLuckyJubbetType currentLuckyJubbetType = DefLuckyJubbetType::Free;
  bool allowTouch = true;
  bool isLoading = false;

  void SetMapTouch(PopupMapLock* lock) { mMapLock = lock; }
  bool IsShown() const { return Switch && Switch->activeSelf(); }
  // The first "DAILYSPIN_PRICE" option's jewels; 0 without one.
  static int Price();
  // Each card's rank: how many of the five values are not above its own.
  static Five<int> Ranks(const Five<int>& values);

  void SetLuckyJubbet_Free_AtGameStart();
  void SetLuckyJubbet_AtWorldMap();
  void SetLuckyJubbet_AtGameStart();
  void ResetLuckyJubbet();

  void ShowPopup_Lucky();
  void ShowPopup();
  void ShowPopup(WX_CallBackDelegate callback);
  void ShowTweenComplete();
  void ClosePopup();
  void CloseTweenComplete();
  void Click_DailyShare() { ClosePopup(); }

  // Card `card` (1 to 5) tapped; which one is not sent: the server chooses.
  void Click_Jubbet(int card);
  void PressDown(int card);
  void PressUp();
  bool CheckCost() const;

  void Protocol_Daily_Card_Complete(const QUENLOR_Daily_Card& answer);
  // No answer came: nothing was taken, and the pieces take a tap again.
  void NetworkFail();

  void SetDailyPopUp();
  bool isViewDailyReward();

  WX_MESSAGES(Popup_LuckyJubbet_A, {"Protocol_Daily_Card_Complete", &Popup_LuckyJubbet_A::OnAnswer},
              {"NetworkFail", &Popup_LuckyJubbet_A::NetworkFail})

 private:
  void OnAnswer(const std::any& arg);
  void SetUp(DefLuckyJubbetType mode, bool clearPictures, bool paid, bool closeButton, bool continueButton);
  void PressTweens(bool on);
  engine::Routine PlaySmoke();
  engine::Routine PlayExplotion(std::string card);
  engine::Routine StartAction_Reward(QUENLOR_Daily_Card answer);
  // The pieces take a tap again once the jewel shop a pick opened closes.
  engine::Routine RearmAfterShop();
  void Rearm();
  PopupMapLock& Lock() const;
  PopupMapLock* mMapLock = nullptr;
  engine::RoutineHandle reveal_{}, shopWait_{};
};

// The press highlight of a piece: its popup hears the press and the release.
class LuckyJubbet_Press : public engine::Component {
 public:
  engine::ComponentRef<Popup_LuckyJubbet_A> popup;
  int card = 1;
  void OnPointerDown() override;
  void OnPointerUp() override;
};

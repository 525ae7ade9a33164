#pragma once
// The prize wheel of the map: eight prize slots, one every 45 degrees, and a
// pointer. One free spin a day, or a paid one for 2 jewels at any time; the
// server draws the prize. The wheel then turns in 45-degree steps that slow
// down towards the end, stops on the prize and shows it. The prize goes to
// the player's own balances and counts and is saved as soon as the answer
// comes; a spin that gets no answer gives back what it took.
#include <functional>
#include <string>
#include <vector>

#include "app/records/BonusRecords.h"
#include "economy/popups/PopupBase.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Routine.h"
#include "platform/core/time/Tween.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/ClipPlayer.h"
#include "platform/toolkit/TextMesh.h"

class HeartManager;
class JewelShop;
class WX_UI_Coin;
class WX_UI_Ruby;
struct QUENLOR_Daily_Card;

class Popup_MagicSpin : public engine::Component {
 public:
  static constexpr const char* ObjectName = "Popup_MagicSpin";
  static constexpr int SpinJewels = 2;
  static constexpr float RestAngle = 337.5f;
  enum class FSMStateType { None = 0, Idle = 1, Spin = 2 };
  // One for the whole program: the back key is ignored while it is Spin.
  static inline FSMStateType FSMState = FSMStateType::None;

  using WX_CallBackDelegate = std::function<void()>;
  // An icon template made under the given parent, with a "Label_Title" child.
  using Prefab = std::function<engine::GameObject*(engine::GameObject* parent)>;

  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Switch, Main;
  engine::ObjectRef Btn_spin_free, Btn_spin_cash, Btn_spin_freeGrey, Btn_spin_cashGrey;
  engine::ComponentRef<engine::BoxCollider> Btn_spin_free_BoxCollider, Btn_spin_cash_BoxCollider,
      Btn_Close_BoxCollider;
  engine::ObjectRef Spin;
  std::vector<engine::ObjectRef> Rewards;
  Prefab Coin_1, Heart_1, Jewel_1, Hammer, Wand, Swap;
  engine::ComponentRef<engine::Animator> PinAnimator;
  engine::ComponentRef<engine::ClipPlayer> SpinEffect, LastEffect;
  engine::ObjectRef ShowPos;
  // Says why a spin did not happen.
  engine::ComponentRef<engine::TextMesh> Label_Notice;
  WX_UI_Ruby* mGemBox = nullptr;
  WX_UI_Coin* mCoinBox = nullptr;
  HeartManager* mHeartManager = nullptr;
  JewelShop* mPopUp_Ruby = nullptr;

  int spinCount = 0;
  engine::TweenHandle spinTweener{};
  int addCount = 0;
  int reward_idx = 0;
  float spinTime = 0.1f;
  RecordList<WX_DAILYBONUSREWARD> DAILYBONUSREWARDs, DAILYBONUSREWARDs_Next;

  void SetMapTouch(PopupMapLock* lock) { mMapLock = lock; }
  bool IsShown() const { return Switch && Switch->activeSelf(); }
  // Seconds the wheel turns for a prize index, and where it comes to rest.
  static double TurnSeconds(int rewardIndex);
  static float RestAngleOf(int rewardIndex);

  void ShowPopup(WX_CallBackDelegate callback);
  void ShowPopup_Force();
  void SetFree();
  void SetPay();
  void SetFreeGrey();
  void SetPayGrey();
  void SetItems();
  void SetItems_Spec(int num, const WX_DAILYBONUSREWARD& reward);
  void PlaySpin();
  void ShowNeedJewelPopup();
  void PlaySpin_NetworkComplete(const QUENLOR_Daily_Card& answer);
  // No answer came: what the spin took goes back and the wheel is free again.
  void NetworkFail();
  void RotationSpin();
  void EffectStop(engine::ClipPlayer& clip);
  void LastEffectStop(engine::ClipPlayer& clip);
  void ShowGetItem();
  void ClosePopup();
  void CloseTweenComplete();
  void BroadcastMessage_ChangeOrientation();

  static void Reset() { FSMState = FSMStateType::None; }

  WX_MESSAGES(Popup_MagicSpin, {"PlaySpin_NetworkComplete", &Popup_MagicSpin::OnAnswer},
              {"NetworkFail", &Popup_MagicSpin::NetworkFail})

 private:
  void OnAnswer(const std::any& arg);
  engine::Routine ShowItemCoroutine();
  engine::Routine StopTimer();
  const Prefab* TemplateOf(const WX_DAILYBONUSREWARD& row) const;
  void Credit(const WX_DAILYBONUSREWARD& row);
  void TouchAreas(bool on);
  void SlideIn();
  void Notice(const std::string& text);
  PopupMapLock& Lock() const;
  PopupMapLock* mMapLock = nullptr;
  int takenJewels_ = 0;
  bool tookFreeSpin_ = false;
};

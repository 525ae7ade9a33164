#pragma once
// The wallet of the sprite scenes: coin and jewel balance labels, the coin
// shop (coins for jewels), the jewel shop (jewel packs by purchase) and the
// need-more popups that lead into them.
#include <any>
#include <vector>

#include "economy/shops/JewelShop.h"
#include "economy/shops/ShopPopup.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

class IapManager;

// The labels also follow the balance-changed message, so a balance written
// anywhere never leaves one showing an old count.
class WX_UI_Coin : public engine::Component {
 public:
  engine::ComponentRef<engine::TextMesh> Label_CoinCount;
  void Awake() override;
  void Managed_Start() { ResetCount(); }
  void ResetCount();

  // Coins the balance already holds that the labels leave out until they
  // are announced (a gift the map's popup tells of).
  static void Withhold(int coins);
  // The withheld coins come in: every coin label counts up to the balance.
  static void CountUpWithheld(float seconds);
  static void Reset() { withheld_ = 0; }

 private:
  void Show(long long coins);
  engine::Routine CountUp(long long from, float seconds);

  engine::Subscription sub_;
  engine::RoutineHandle counting_;
  static inline int withheld_ = 0;
};

class WX_UI_Ruby : public engine::Component {
 public:
  engine::ComponentRef<engine::TextMesh> Label_RubyCount, Label_RubyCount_B;
  void Awake() override;
  void Managed_Start() { ResetCount(); }
  void ResetCount();

 private:
  engine::Subscription sub_;
};

class PopUp_Ruby;

class PopUp_Coin : public ShopPopup {
 public:
  static constexpr const char* ObjectName = "Popup_BuyCoins";

  WX_UI_Coin* mUI_Coin = nullptr;
  WX_UI_Ruby* mUI_Ruby = nullptr;
  engine::ObjectRef CoinShop001, CoinShop002, CoinShop003, Img_coin;
  PopUp_Ruby* mPopUp_Ruby = nullptr;
  int mCoinType = 1;

  int coinType() const { return mCoinType; }
  void set_coinType(int t) { mCoinType = t; }

  void ShowPopUp();
  void ClosePopUp();
  void ClickItem_1();
  void ClickItem_2();
  void ClickItem_3();
  void BuyItem(int pack);
  void ShowNeedJewelPopup();
  void Response_Protocol_Exchange_Jewel(const std::any& answer);

  WX_MESSAGES(PopUp_Coin, {"ShowPopUp", &PopUp_Coin::ShowPopUp}, {"ClosePopUp", &PopUp_Coin::ClosePopUp},
              {"Response_Protocol_Exchange_Jewel", &PopUp_Coin::Response_Protocol_Exchange_Jewel})
};

class PopUp_Ruby : public ShopPopup, public JewelShop {
 public:
  static constexpr const char* ObjectName = "Popup_BuyJewels";

  WX_UI_Ruby* mUI_Ruby = nullptr;
  engine::ObjectRef btn_restorePuchase;
  // Labels of the booster popup and the in-game slides, refreshed after a purchase.
  WX_UI_Ruby* BuyBooster_GemBox = nullptr;
  WX_UI_Ruby* NoMoreMoves_GemBox = nullptr;
  WX_UI_Ruby* Slide_BombExplode_GemBox = nullptr;
  IapManager* mIap = nullptr;

  void ShowPopUp() override;
  bool IsShown() const override { return ShopPopup::IsShown(); }
  void ShowPopUp_NoClickSound();
  void ClosePopUp();
  void ClickItem(int type);
  void SuccessBuyJewel();
  void Response_Protocol_Buy_Jewel(const std::any& answer);
  void SetRubyCount() {}

  WX_MESSAGES(PopUp_Ruby, {"ShowPopUp", &PopUp_Ruby::ShowPopUp}, {"ClosePopUp", &PopUp_Ruby::ClosePopUp},
              {"Response_Protocol_Buy_Jewel", &PopUp_Ruby::Response_Protocol_Buy_Jewel})

 private:
  void Open(bool clickSound);
  void AfterPurchase();
};

class WX_Popup_NeedMoreCoins : public ShopPopup {
 public:
  PopUp_Coin* mPopUp_Coin = nullptr;
  void ShowPopup();
  void ClosePopup();
  void Click_GotoStore();
};

class Popup_NeedMoreJewels : public ShopPopup {
 public:
  PopUp_Ruby* mPopUp_Ruby = nullptr;
  void ShowPopup_();
  void ClosePopup();
  void Click_GotoStore();
};

#pragma once
// The four boosts picked before a stage on its start popup: magic pieces,
// five extra moves and double points bought for coins (a second tap takes
// the boost back and refunds it), and bonus moves taken from the player's
// count. Coin boosts picked are remembered ("Item_1" to "Item_3") and bought
// again when the popup next opens; leaving for the map refunds them. The
// picks reach the stage as the four flags of WX_GamePlayDatas.
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

class WX_BoostPanelHost;

class WX_BoostsBuyManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "WX_BoostsBuyManager";

  bool isBuy_01 = false, isBuy_02 = false, isBuy_03 = false, isBuy_04 = false;
  int item1_Cost = 0, item2_Cost = 0, item3_Cost = 0;
  int item4_Count = 0;

  engine::ObjectRef Lock01, Lock02, Lock03, Lock04;  // the picked marks
  engine::ComponentRef<engine::TextMesh> Label_ItemPrice01, Label_ItemPrice02, Label_ItemPrice03;
  engine::ComponentRef<engine::TextMesh> Label_ItemCount04, Label_Add;
  WX_BoostPanelHost* mHost = nullptr;

  // Every time the map starts: the picks are dropped, nothing refunded.
  void Managed_Start();
  void SetItemView();
  void SetItemPriceText();
  void Click_Item1_MagicJubbet();
  void Click_Item2_ExtraMoves();
  void Click_Item3_DoublePoints();
  void NoSound_Click_Item1_MagicJubbet(bool isNeedCoinPopup);
  void NoSound_Click_Item2_ExtraMoves(bool isNeedCoinPopup);
  void NoSound_Click_Item3_DoublePoints(bool isNeedCoinPopup);
  void Click_Item4_BonusMoves();
  void RefundItem_ForClosePopup();
  // The start view's silent re-buy of the remembered coin boosts, 1 to 3.
  void SetSaveData_ItemCheck();

  bool IsBuy(int k) const;

  WX_MESSAGES(WX_BoostsBuyManager, {"Managed_Start", &WX_BoostsBuyManager::Managed_Start},
              {"SetItemView", &WX_BoostsBuyManager::SetItemView},
              {"Click_Item1_MagicJubbet", &WX_BoostsBuyManager::Click_Item1_MagicJubbet},
              {"Click_Item2_ExtraMoves", &WX_BoostsBuyManager::Click_Item2_ExtraMoves},
              {"Click_Item3_DoublePoints", &WX_BoostsBuyManager::Click_Item3_DoublePoints},
              {"Click_Item4_BonusMoves", &WX_BoostsBuyManager::Click_Item4_BonusMoves},
              {"RefundItem_ForClosePopup", &WX_BoostsBuyManager::RefundItem_ForClosePopup})

 private:
  // Boost k (1 to 3): its pick, stage flag, price and remembered pick.
  void Toggle(int k, bool isNeedCoinPopup);
  bool& Pick(int k);
  int Cost(int k) const;
  WX_BoostPanelHost& Host();
};

namespace WX_BoostPrices {
// The coin price of a boost record: halved up to level 500 and 80 % above
// it while the holiday event runs in the social mode, truncated toward zero.
int Price(int recordPrice, bool social, bool holiday, int level);
}  // namespace WX_BoostPrices

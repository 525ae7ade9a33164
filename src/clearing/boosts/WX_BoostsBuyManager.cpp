/*
 * Runs the pre-stage boost panel, where a tap picks or drops a boost, moves coins and redraws the
 * labels. The click methods and their silent variants meet in Toggle, which keeps the pick, the
 * stage flag, the remembered choice and the balance in step for boosts 1 to 3. Boost 4 draws on a
 * count and costs no coins. Costs and count come from the item records through SetItemPriceText,
 * which has to run before the first pick, since the costs start at 0.
 */
#include "clearing/boosts/WX_BoostsBuyManager.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "clearing/boosts/WX_BoostPanelHost.h"
#include <cstdlib>

#include "platform/base/Log.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/base/Numbers.h"

namespace {
using D = WX_GamePlayDatas;

void On(const engine::ObjectRef& o, bool on) {
  if (auto* g = o.get()) g->SetActive(on);
}
void Text(const engine::ComponentRef<engine::TextMesh>& t, const std::string& s) {
  if (auto* l = t.get()) l->SetText(s);
}

// Expects k from 1 to 3, as Pick and Cost do: a value other than 1 or 2 lands on the third boost
// without an error.
bool& StageFlag(int k) {
  return k == 1 ? D::Is_Item_MaggicJubbet : k == 2 ? D::Is_Item_ExtraMoves : D::Is_Item_DoublePoints;
}

int Remembered(int k) {
  return k == 1 ? WX_PreferenceManager::GetItem_1_OnOff()
         : k == 2 ? WX_PreferenceManager::GetItem_2_OnOff()
                  : WX_PreferenceManager::GetItem_3_OnOff();
}

void Remember(int k, int on) {
  if (k == 1) WX_PreferenceManager::SetItem_1_OnOff(on);
  if (k == 2) WX_PreferenceManager::SetItem_2_OnOff(on);
  if (k == 3) WX_PreferenceManager::SetItem_3_OnOff(on);
  // A pick is remembered across a restart, also one that ends the hard way.
  engine::PlayerPrefs::Save();
}
}  // namespace

// Both conditions must hold for a discount. A record price of 2500 then becomes 1250 at level 500
// and 2000 at level 501, and 2999 at level 500 is cut from 1499.5 to 1499.
int WX_BoostPrices::Price(int recordPrice, bool social, bool holiday, int level) {
  if (!social || !holiday) return recordPrice;
  const float factor = level <= 500 ? 0.5f : 0.8f;
  return static_cast<int>(static_cast<float>(recordPrice) * factor);
}

void WX_BoostsBuyManager::Managed_Start() { isBuy_01 = isBuy_02 = isBuy_03 = isBuy_04 = false; }

bool WX_BoostsBuyManager::IsBuy(int k) const {
  switch (k) {
    case 1: return isBuy_01;
    case 2: return isBuy_02;
    case 3: return isBuy_03;
    default: return isBuy_04;
  }
}

bool& WX_BoostsBuyManager::Pick(int k) { return k == 1 ? isBuy_01 : k == 2 ? isBuy_02 : isBuy_03; }

int WX_BoostsBuyManager::Cost(int k) const { return k == 1 ? item1_Cost : k == 2 ? item2_Cost : item3_Cost; }

WX_BoostPanelHost& WX_BoostsBuyManager::Host() {
  if (!mHost) {
    // The scene builds the panel with its host; a panel without one is a bug.
    spdlog::critical("WX_BoostsBuyManager: built without a host");
    std::abort();
  }
  return *mHost;
}

void WX_BoostsBuyManager::SetItemPriceText() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  // Without item records the last costs, count and labels stay as they are.
  if (!tree || !tree->ITEMINFO || !tree->ITEMINFO->ITEMs) return;
  const bool social = SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Facebook;
  // An absent time left and the text "0" both mean that no event runs.
  const bool holiday = tree->xmas_event_left_time && *tree->xmas_event_left_time != "0";
  const int level = UserDataManager::Instance().GameLevel();
  engine::ComponentRef<engine::TextMesh>* labels[3] = {&Label_ItemPrice01, &Label_ItemPrice02, &Label_ItemPrice03};
  int* costs[3] = {&item1_Cost, &item2_Cost, &item3_Cost};
  for (const WX_ITEM& item : *tree->ITEMINFO->ITEMs) {
    const std::string iid = item.iid.value_or("");
    if (iid == "1" || iid == "2" || iid == "3") {
      // The id is a single digit here, so "1" gives index 0 and "3" gives index 2, matching the
      // order of both arrays.
      const int k = iid[0] - '1';
      *costs[k] = WX_BoostPrices::Price(ParseLenient(item.price), social, holiday, level);
      Text(*labels[k], WX_Utils::AddComma(std::to_string(*costs[k])));
    } else if (iid == "4") {
      item4_Count = UserDataManager::Instance().BonusMoves(ParseLenient(item.leftCount));
    }
  }
}

void WX_BoostsBuyManager::SetItemView() {
  On(Lock01, isBuy_01);
  On(Lock02, isBuy_02);
  On(Lock03, isBuy_03);
  On(Lock04, isBuy_04);
  // Goes before the two labels below, because it refreshes the item4_Count they are built from.
  SetItemPriceText();
  Text(Label_Add, item4_Count != 0 ? "USE" : "ADD");
  Text(Label_ItemCount04, std::to_string(item4_Count));
}

// Drops a picked boost and returns its cost, or buys an unpicked one if the balance covers it.
// With 5000 coins and a cost of 3000, the first call leaves 2000 and the second brings back 5000.
// With too few coins the pick, flag, balance and remembered choice all stay unchanged, and
// isNeedCoinPopup decides whether the shop opens.
void WX_BoostsBuyManager::Toggle(int k, bool isNeedCoinPopup) {
  auto& user = UserDataManager::Instance();
  const int balance = user.Coin();
  const int cost = Cost(k);
  if (Pick(k)) {
    Remember(k, 0);
    WX_SoundManager::PlaySound_GetCoin();
    StageFlag(k) = false;
    Pick(k) = false;
    user.SetCoin(engine::SatAdd(balance, cost));
    Host().RefreshCoinCounter();
  } else if (balance >= cost) {
    Remember(k, 1);
    StageFlag(k) = true;
    Pick(k) = true;
    user.SetCoin(balance - cost);
    Host().RefreshCoinCounter();
  } else if (isNeedCoinPopup) {
    Host().ShowCoinShop();
  }
  SetItemView();
}

void WX_BoostsBuyManager::NoSound_Click_Item1_MagicJubbet(bool isNeedCoinPopup) { Toggle(1, isNeedCoinPopup); }
void WX_BoostsBuyManager::NoSound_Click_Item2_ExtraMoves(bool isNeedCoinPopup) { Toggle(2, isNeedCoinPopup); }
void WX_BoostsBuyManager::NoSound_Click_Item3_DoublePoints(bool isNeedCoinPopup) { Toggle(3, isNeedCoinPopup); }

void WX_BoostsBuyManager::Click_Item1_MagicJubbet() {
  WX_SoundManager::PlaySound_ButtonClick();
  Toggle(1, true);
}
void WX_BoostsBuyManager::Click_Item2_ExtraMoves() {
  WX_SoundManager::PlaySound_ButtonClick();
  Toggle(2, true);
}
void WX_BoostsBuyManager::Click_Item3_DoublePoints() {
  WX_SoundManager::PlaySound_ButtonClick();
  Toggle(3, true);
}

// Picking here leaves item4_Count as it is; the use is counted off when
// WX_PassiveItemManager::Run_BonusMoves applies the boost. With no moves left nothing is picked,
// and the game state chooses the dialog: friend picker for Facebook, login suggestion for Guest,
// none otherwise.
void WX_BoostsBuyManager::Click_Item4_BonusMoves() {
  WX_SoundManager::PlaySound_ButtonClick();
  if (isBuy_04) {
    D::Is_Item_BonusMoves = false;
    isBuy_04 = false;
  } else if (item4_Count > 0) {
    D::Is_Item_BonusMoves = true;
    isBuy_04 = true;
  } else if (SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Facebook) {
    Host().ShowAskBonusMoves();
  } else if (SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Guest) {
    Host().ShowLoginSuggestion();
  }
  SetItemView();
}

void WX_BoostsBuyManager::RefundItem_ForClosePopup() {
  for (int k = 1; k <= 3; ++k) {
    if (!Pick(k)) continue;
    WX_SoundManager::PlaySound_ButtonClick();
    Toggle(k, true);
    // Toggle has just remembered this boost as off. Writing 1 afterwards keeps the choice, so that
    // SetSaveData_ItemCheck can buy it again.
    Remember(k, 1);
  }
}

// Skips boosts already picked, since toggling those would drop and refund them. Lower numbers get
// the coins first: 4000 coins against costs of 2000, 3000 and 1500 buy boosts 1 and 3 and leave
// 500. A boost that is too dear opens no shop and stays remembered.
void WX_BoostsBuyManager::SetSaveData_ItemCheck() {
  for (int k = 1; k <= 3; ++k)
    if (Remembered(k) != 0 && !Pick(k)) Toggle(k, false);
}

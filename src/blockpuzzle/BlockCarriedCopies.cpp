/*
 * Connects the carried block classes to the line puzzle's data through GamePlayDatasLink, and
 * passes map moves and credit requests on to the block game's own classes.
 */
#include "blockpuzzle/BlockCarriedCopies.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/records/RecordValue.h"
#include "blockpuzzle/records/BlockProtocol.h"
#include "blockpuzzle/ZRSceneManager.h"
#include "platform/core/GameObject.h"

void WX_GamePlay_Img_Goals::CheckGoals() {
  // The record is looked up and no goal follows from it.
  (void)GamePlayDatasLink::StageRecordCount();
}

void WX_GamePlay_PopUp_LevelFailed::MoveWorldMap() {
  if (auto* m = blockpuzzle::ZRSceneManager::Find()) m->MoveToScene("WorldMap");
}

void WX_WorldMap_Popup_RankAndStage_Items::SetItems(int CurrentStageNum) {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  if (!tree || !tree->ITEMINFO || !tree->ITEMINFO->ITEMs) return;
  engine::GameObject* buttons[4] = {BT_Item_1_Ladle, BT_Item_2_Champagne, BT_Item_3_ColorPot, BT_Item_4_Whisk};
  int slot = 0;
  for (const WX_ITEM& it : *tree->ITEMINFO->ITEMs) {
    const std::string id = it.iid.value_or("");
    // Item ids 1, 2, 4 and 5 map to buttons 0 to 3; other ids and unset buttons are skipped.
    const int k = id == "1" ? 0 : id == "2" ? 1 : id == "4" ? 2 : id == "5" ? 3 : -1;
    if (k < 0 || !buttons[k]) continue;
    // The comparison is strict: unlock level 5 shows the button from stage 6 on. Only shown
    // buttons advance slot, so they take places 1, 2, 3 without gaps, in record order.
    if (ParseLenient<int>(it.unlock_level) < CurrentStageNum) {
      buttons[k]->SetActive(true);
      SetItemPos(buttons[k], ++slot);
    } else {
      buttons[k]->SetActive(false);
    }
  }
}

void WX_BlockCreditForMap::Request(const std::string& target_item, const std::string& target_id,
                                   const std::string& tag) {
  blockpuzzle::Protocol_Exchange_Credit::Request(target_item, target_id, tag);
}

WX_BlockCreditForMap& WX_BlockCreditForMap::Instance() {
  static WX_BlockCreditForMap exchange;
  return exchange;
}

#pragma once
// The moves left in a stage and the two moves labels of the heads-up display
// (portrait and landscape). The board spends one per committed line, boosts
// add some at the start, the end parade turns the rest into magic balls and
// the player can buy five more for jewels. On the object "GameMoveManager".
#include <any>
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

class WX_BoardStage;
class JewelShop;
class WX_Jubbet_Mover;
class WX_GameClearManager;
class WX_Slide_BuyExtraMoves;

class WX_GameMoveManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "GameMoveManager";

  int CurrentMoves = 0;
  engine::ComponentRef<engine::TextMesh> Label_Moves_Count, Label_Moves_Count_Land;
  bool isUnlimited = false;
  std::string UnlimitedMark = "-";
  bool isSetUnlimitedView = false;

  WX_Jubbet_Mover* mWX_Jubbet_Mover = nullptr;
  WX_GameClearManager* mWX_GameClearManager = nullptr;
  WX_Slide_BuyExtraMoves* mWX_Slide_BuyExtraMoves = nullptr;
  // The board (a line being drawn, an armed booster) and the jewel shop.
  WX_BoardStage* mBoard = nullptr;
  JewelShop* mJewelShop = nullptr;

  void ResetMoves(int moves);
  bool UseMoves();
  int GetCurrentMoves() const { return CurrentMoves; }
  void Add1Moves();
  void SetMoveCurrentView();
  void Refresh_Label();
  // Both labels at once, as the end parade writes them.
  void SetLabels(const std::string& text);
  void ShowBuyExtraMoves();
  void Click_5MovesItem();
  void ShowNeedJewelPopup();
  void Response_Protocol_Exchange_Jewel(const std::any& answer);
  engine::Routine Add5Moves_Coroutine();
  bool CheckMoves() const { return CurrentMoves > 0; }
  void Add5Moves();

  // True while buying moves must wait: an armed booster, a turn playing
  // out, the end parade, a line in progress.
  bool PurchaseBlocked() const;

  WX_MESSAGES(WX_GameMoveManager,
              {"Response_Protocol_Exchange_Jewel", &WX_GameMoveManager::Response_Protocol_Exchange_Jewel},
              {"ShowBuyExtraMoves", &WX_GameMoveManager::ShowBuyExtraMoves},
              {"Click_5MovesItem", &WX_GameMoveManager::Click_5MovesItem})
};

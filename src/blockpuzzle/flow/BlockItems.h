#pragma once
// The block stage's item bar (ladle, champagne, colour pot, whisk and the
// separate +5 moves button), the aiming popup the colour pot and the
// champagne shot pick a cell with, and the buy popup the map's stage popup
// shares. Counts come from the block data's item list and change only by
// the answers of the item-use and credit-exchange requests.
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "blockpuzzle/board/Data_Block.h"
#include "blockpuzzle/board/DefType.h"
#include "platform/core/Component.h"
#include "platform/core/messages/Messages.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace blockpuzzle {

struct BlockBoardParts;
struct ITEM;
class BlockGrid;
struct ViewWindow;
class GameMoveManager;
class GameClearManager;
class ChampaginPointChecker;
class GamePlay_BT_Item_Champagin_Excute;
class GamePlay_PopUp_GameFailed;
class UI_Ruby;
class UI_Coin;

// The item list of the block data, in its order; empty without data.
const std::vector<ITEM>& BlockItemList();
// Whole-number fields of an item; absent or bad text reads 0.
int ItemUnlock(const ITEM& item);
int ItemLeft(const ITEM& item);

class WorldMap_Popup_BuyItem : public engine::Component {
 public:
  enum class ItemType : int {
    Coin_1, Coin_2, Coin_3, Gem_1, Gem_2, Gem_3, Gem_4, Gem_5, Gem_6, Life_1, Life_2, Life_3, Life_4, Life_5,
    Item_1_Ladle, Item_2_Champagne, Item_3_AddMove, Item_4_ColorPot, Item_5_Whisk,
  };
  // The offer texts of a type; null outside the table.
  static const std::pair<const char*, const char*>* Texts(ItemType type);
  // The popup under root, hidden (the map and the stage scene each have one).
  static WorldMap_Popup_BuyItem* Build(engine::GameObject* root);

  engine::TextMesh* Label_Item = nullptr;
  engine::TextMesh* Label_Cost = nullptr;
  engine::GameObject* Img_Background = nullptr;
  GamePlay_PopUp_GameFailed* PopUp_GameFailed_02 = nullptr;
  std::string sendGOName, sendMethodName;
  bool isFromFaild = false;

  // What shows again once the popup has gone, bought or not: the map's
  // stage popup (the stage scene has none).
  std::function<void()> onClosed;

  void ShowBuyItem(const std::string& _gameObjectName, const std::string& _methodName, ItemType _itemType);
  void ShowBuyItemForFaild(const std::string& _gameObjectName, const std::string& _methodName, ItemType _itemType);
  void ClickBuy();
  void ClickClose();
  // The type an item id is offered as ("1" the ladle ... "5" the whisk).
  static ItemType TypeOfItem(const std::string& iid);

 private:
  void Hide();
};

// After a purchase of item iid: when it was refused, a notice says why (too
// few gems, with the gem shop offered, or too few coins); false when it was
// bought.
bool ExplainRefusedExchange(const std::string& iid);

class GamePlay_PopUp_UseItem : public engine::Component {
 public:
  enum class DefItemType : int { None = 0, Ladle = 1, ColorPot = 2, Champagin = 3, Whisk = 4 };
  using DelegateTouchPos = std::function<void(int x, int y)>;

  engine::GameObject* Switch = nullptr;
  // The aim cells, one per cell of the view, renamed "Touch_<row>_<column>"
  // with board coordinates whenever the popup opens.
  std::vector<engine::GameObject*> aimCells;
  BlockBoardParts* mParts = nullptr;
  std::vector<std::pair<const void*, DelegateTouchPos>> EventTouchPos;
  DefItemType CurrentItemType = DefItemType::None;
  class BT_Item_ColorPot* mBT_Item_ColorPot = nullptr;
  GamePlay_BT_Item_Champagin_Excute* mGamePlay_BT_Item_Champagin_Excute = nullptr;

  void AddHandler(const void* owner, DelegateTouchPos fn) { EventTouchPos.emplace_back(owner, std::move(fn)); }
  void RemoveHandler(const void* owner);
  void Update() override { CheckTouch(); }
  void CheckTouch();
  void ShowItemPopUp(DefItemType type);
  void CloseItemPopUp();
  // An aim is open: no other aim, item or shot starts over it.
  bool IsOpen() const;
  void ClickOK();
  void ClickCancel();
};

class GamePlay_ItemManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "GamePlay_ItemManager";
  enum class DefPlusMoveType : int { Non = 0, NotUse = 1, Used = 2 };
  // Bar slots 1 to 4.
  static constexpr float kSlotX[4] = {-252.5154f, -133.0106f, -13.50589f, 105.0112f};

  struct Slot {
    engine::GameObject* button = nullptr;
    engine::GameObject* plus = nullptr;
    engine::TextMesh* count = nullptr;
  };

  UI_Ruby* mUI_Ruby = nullptr;
  UI_Coin* mUI_Coin = nullptr;
  engine::GameObject* BT_5Moves = nullptr;
  GameMoveManager* mGameMoveManager = nullptr;
  GameClearManager* mGameClearManager = nullptr;
  WorldMap_Popup_BuyItem* mWorldMap_Popup_BuyItem = nullptr;
  DefPlusMoveType PlusMoveType = DefPlusMoveType::Non;
  GamePlay_PopUp_GameFailed* PopUp_GameFailed_02 = nullptr;
  Slot Item_Ladle, Item_Champagne, Item_ColorPot, Item_Whisk;
  int ItemCount_Ladle = 0, ItemCount_Champagne = 0, ItemCount_ColorPot = 0, ItemCount_Whisk = 0;

  void Start() override;
  void SetPlus5MoveItemType();
  void SetBottomItemUI();
  static void SetItemPos(engine::GameObject* item, int itemPos);
  void BuyPlus5MoveItem();
  void BuyPlus5MoveItemForFaild();
  void BuyItem_AddMove5();
  void Response_Protocol_Exchange_Credit(const std::any& arg);
  void Response_Protocol_Exchange_Credit_BottomItem(const std::any& arg);
  void Response_Protocol_Use_Item(const std::any& arg);

  WX_MESSAGES(GamePlay_ItemManager, {"BuyItem_AddMove5", &GamePlay_ItemManager::BuyItem_AddMove5},
              {"Response_Protocol_Exchange_Credit", &GamePlay_ItemManager::Response_Protocol_Exchange_Credit},
              {"Response_Protocol_Exchange_Credit_BottomItem",
               &GamePlay_ItemManager::Response_Protocol_Exchange_Credit_BottomItem},
              {"Response_Protocol_Use_Item", &GamePlay_ItemManager::Response_Protocol_Use_Item})
};

// The bar's item buttons. Each buys through the buy popup when its count
// is 0; the popup's buy sends "BuyItem" back to the button's object.
class GamePlay_BT_Item_Whisk : public engine::Component {
 public:
  static constexpr const char* ObjectName = "BT_Item_Whisk";
  WorldMap_Popup_BuyItem* mWorldMap_Popup_BuyItem = nullptr;
  GamePlay_ItemManager* mGamePlay_ItemManager = nullptr;
  BlockBoardParts* mParts = nullptr;

  void ExcuteItem();
  void BuyItem();
  // False when the view holds no basic block: nothing moves.
  bool RunWhisk();
  engine::Routine HoldWhileMoving();
  WX_MESSAGES(GamePlay_BT_Item_Whisk, {"BuyItem", &GamePlay_BT_Item_Whisk::BuyItem})
};

class BT_Item_ColorPot : public engine::Component {
 public:
  static constexpr const char* ObjectName = "BT_Item_ColorPot";
  WorldMap_Popup_BuyItem* mWorldMap_Popup_BuyItem = nullptr;
  GamePlay_PopUp_UseItem* mGamePlay_PopUp_UseItem = nullptr;
  BlockBoardParts* mParts = nullptr;
  engine::GameObject* Itm_Cursor = nullptr;
  engine::GameObject* Itm_ColorPot = nullptr;
  GamePlay_ItemManager* mGamePlay_ItemManager = nullptr;
  int posX = 0, posY = 0;

  void ExcuteItem();
  void BuyItem();
  void SetPosPointImg(int _posX, int _posY);
  void Click_OK();
  void Click_Cancel();
  // False, removing nothing, when the aimed cell is empty.
  bool DestroyPointBlock();
  WX_MESSAGES(BT_Item_ColorPot, {"BuyItem", &BT_Item_ColorPot::BuyItem})
};

class GamePlay_BT_Item_Champagin : public engine::Component {
 public:
  static constexpr const char* ObjectName = "BT_Item_Champagin";
  ChampaginPointChecker* mChampaginPointChecker = nullptr;
  WorldMap_Popup_BuyItem* mWorldMap_Popup_BuyItem = nullptr;
  GamePlay_ItemManager* mGamePlay_ItemManager = nullptr;

  void ExcuteItem();
  void BuyItem();
  WX_MESSAGES(GamePlay_BT_Item_Champagin, {"BuyItem", &GamePlay_BT_Item_Champagin::BuyItem})
};

// The whisk's plan over the view: every basic block gets a new cell drawn
// from the collected cells, then each colour of two or more has its second
// block swapped next to its first where a neighbour cell exists. draw(n)
// gives an index below n.
std::vector<Data_XYMove> WhiskMoves(const BlockGrid& grid, const ViewWindow& view,
                                    const std::function<int(int)>& draw);
// A target beside `data`'s target, the first in list order; -1 when none.
int FindAroundSameBlock(const std::vector<Data_XYMove>& movePosList, const Data_XYMove& data);
bool ChangeBlock(int blockCount, DefType::BlockColor blockColor, std::vector<Data_XYMove>& movePosList);

}  // namespace blockpuzzle

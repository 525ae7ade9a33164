/*
 * Runs the items a player uses during a stage: the item bar, the buy popup, the aiming popup and
 * the whisk, colour pot and champagne buttons. A button does nothing while a touch hold is on;
 * with stock it acts or opens the aim, and without stock it opens the buy popup. The popup keeps
 * the name of an object and a method, and Buy sends that message, which starts the exchange
 * request. Answers overwrite the balances or item list in GamePlayDatas::GAMEINFOs, and
 * SetBottomItemUI then derives the bar and the ItemCount fields from that list.
 */
#include "blockpuzzle/flow/BlockItems.h"

#include <algorithm>

#include "app/records/RecordValue.h"
#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/records/BlockAnswerRecords.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/flow/BlockChampagne.h"
#include "blockpuzzle/board/BlockDestroyer.h"
#include "blockpuzzle/map/BlockGemShop.h"
#include "blockpuzzle/records/BlockGuestAnswers.h"
#include "blockpuzzle/board/BlockMover.h"
#include "blockpuzzle/records/BlockProtocol.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/flow/GameClearManager.h"
#include "blockpuzzle/flow/GameMoveManager.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/board/GameViewer.h"
#include "blockpuzzle/ZRSceneManager.h"
#include "blockpuzzle/ZRSoundManager.h"
#include "economy/popups/PopupKit.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/input/Input.h"
#include "platform/toolkit/TextMesh.h"

namespace blockpuzzle {

namespace {
using C = DefType::BlockColor;
using BuyType = WorldMap_Popup_BuyItem::ItemType;

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

// The result refers into GAMEINFOs, so do not keep it, or an ITEM from it, across a response that
// assigns ITEMINFO. Without a tree or item list it refers to a shared empty list, and loops over
// it simply do nothing.
const std::vector<ITEM>& BlockItemList() {
  static const std::vector<ITEM> none;
  const auto& tree = GamePlayDatas::GAMEINFOs;
  return tree && tree->ITEMINFO ? tree->ITEMINFO->ITEMs : none;
}

int ItemUnlock(const ITEM& item) { return ParseLenient<int>(item.unlock_level); }
int ItemLeft(const ITEM& item) { return ParseLenient<int>(item.left_count); }

// ---- buy popup

const std::pair<const char*, const char*>* WorldMap_Popup_BuyItem::Texts(ItemType type) {
  // The row number is the ItemType value, so rows must stay in the enum's order. These texts are
  // only shown; ExplainRefusedExchange takes its price from the offer, so a changed price has to
  // be changed here too.
  static const std::pair<const char*, const char*> kTexts[] = {
      {"Coin 3000", "Gem 9"},     {"Coin 15000", "Gem 29"},  {"Coin 30000", "Gem 49"},
      {"Gem 20", "1.9 USD"},      {"Gem 52", "4.9 USD"},     {"Gem 110", "9.9 USD"},
      {"Gem 235", "19.9 USD"},    {"Gem 625", "49.9 USD"},   {"Gem 1450", "99.9 USD"},
      {"Life 1", "Gem 2"},        {"Life 3", "Gem 5"},       {"Full Life", "Gem 8"},
      {"Max Life +3", "Gem 59"},  {"1 Day Unlimited Lives", "Gem 99"},
      {"Ladle x3", "Coin 3000"},  {"Champagne x3", "Gem 19"}, {"+5 Moves", "Gem 9"},
      {"ColorPot x3", "Gem 29"},  {"Whisk x1", "Gem 19"},
  };
  const int i = static_cast<int>(type);
  // A type outside the table gives null, which callers must check.
  return i >= 0 && i < int(std::size(kTexts)) ? &kTexts[i] : nullptr;
}

WorldMap_Popup_BuyItem* WorldMap_Popup_BuyItem::Build(engine::GameObject* root) {
  namespace K = PopupKit;
  K::Frame b = K::MakeFrame(root, "WorldMap_Popup_BuyItem", -150);
  auto* p = b.root->AddComponent<WorldMap_Popup_BuyItem>();
  // Only this inner object is switched on and off. The component sits on the root, apart from what
  // is hidden.
  p->Img_Background = b.sw;
  K::Panel(b.main, {480, 360}, "Shop", 150);
  p->Label_Item = K::Lbl(b.main, "Label_Item", "", 32, {0, 50, -0.1f}, K::kInk, std::nullopt);
  p->Label_Cost = K::Lbl(b.main, "Label_Cost", "", 28, {0, 0, -0.1f}, K::kInk, std::nullopt);
  K::Btn(b.main, "BT_Buy", "ui/Button_Long", {200, 80}, {-110, -100, -1}, "Buy", 30, [p] { p->ClickBuy(); });
  K::Btn(b.main, "BT_Close", "ui/Button_Long_Orange", {200, 80}, {110, -100, -1}, "Close", 30,
         [p] { p->ClickClose(); });
  return p;
}

void WorldMap_Popup_BuyItem::ShowBuyItem(const std::string& _gameObjectName, const std::string& _methodName,
                                         ItemType _itemType) {
  ZRSceneManager* scenes = ZRSceneManager::Find();
  // The hold keeps board and item taps out while the popup covers a running stage. Hide makes the
  // same scene test before it removes the hold.
  if (scenes && scenes->IsShowing("GamePlay")) BlockTouchManager::AddTouch("WorldMap_Popup_BuyItem");
  // Only names are kept, and the receiver is looked up when Buy is pressed. Callers therefore need
  // a findable object name and a method registered under exactly this text.
  sendGOName = _gameObjectName;
  sendMethodName = _methodName;
  Show(Img_Background, true);
  if (const auto* t = Texts(_itemType)) {
    if (Label_Item) Label_Item->SetText(t->first);
    if (Label_Cost) Label_Cost->SetText(t->second);
  }
}

void WorldMap_Popup_BuyItem::ShowBuyItemForFaild(const std::string& _gameObjectName, const std::string& _methodName,
                                                 ItemType _itemType) {
  // Makes Hide bring the game-over offer back if the player closes the popup without buying.
  isFromFaild = true;
  ShowBuyItem(_gameObjectName, _methodName, _itemType);
}

void WorldMap_Popup_BuyItem::Hide() {
  ZRSceneManager* scenes = ZRSceneManager::Find();
  if (scenes && scenes->IsShowing("GamePlay")) BlockTouchManager::RemoveTouch("WorldMap_Popup_BuyItem");
  Show(Img_Background, false);
  if (isFromFaild) {
    // Cleared before the offer shows, so a later ordinary purchase does not bring it back.
    isFromFaild = false;
    if (PopUp_GameFailed_02) PopUp_GameFailed_02->ShowPopUp();
  }
}

void WorldMap_Popup_BuyItem::ClickClose() {
  Hide();
  if (onClosed) onClosed();
}

void WorldMap_Popup_BuyItem::ClickBuy() {
  // Must precede Hide, which would otherwise reopen the game-over offer on top of the purchase.
  // Hide in turn precedes the message, so the popup's touch hold is gone when the receiver runs.
  isFromFaild = false;
  Hide();
  engine::GameObject* target = engine::GameObject::Find(sendGOName);
  // A missing object or an unknown method is only logged; the popup is closed by then and onClosed
  // still runs.
  if (!target || !engine::SendMessage(target, sendMethodName))
    spdlog::error("buy popup: no \"{}\" took {}", sendGOName, sendMethodName);
  // After the purchase's answer, so what shows again shows its counts.
  if (onClosed) onClosed();
}

WorldMap_Popup_BuyItem::ItemType WorldMap_Popup_BuyItem::TypeOfItem(const std::string& iid) {
  if (iid == "1") return ItemType::Item_1_Ladle;
  if (iid == "2") return ItemType::Item_2_Champagne;
  if (iid == "3") return ItemType::Item_3_AddMove;
  if (iid == "4") return ItemType::Item_4_ColorPot;
  // Any id other than "1" to "4" ends up here, not only "5".
  return ItemType::Item_5_Whisk;
}

bool ExplainRefusedExchange(const std::string& iid) {
  // Read straight after Request by the callers, so it relies on the outcome being known when
  // Request returns. True from this function means the exchange was refused, even if no notice
  // could be shown.
  if (Protocol_Exchange_Credit::LastAnswered) return false;
  Popup_BlockNotice* notice = Popup_BlockNotice::Find();
  const BlockOffer* offer = BlockGuestAnswers::FindOffer(iid);
  const auto* texts = WorldMap_Popup_BuyItem::Texts(WorldMap_Popup_BuyItem::TypeOfItem(iid));
  const std::string name = texts ? texts->first : "It";
  const ZESTREL* tree = GamePlayDatas::GAMEINFOs ? &*GamePlayDatas::GAMEINFOs : nullptr;
  if (!notice) return true;
  if (!offer || !tree) {
    notice->Show("Shop", name + " cannot be bought now.");
    return true;
  }
  // The balance is read in the currency of the offer. For a price of 29 gems and a balance of 20
  // the player reads both numbers and gets a button to the gem shop.
  const int have = ParseTolerant<int>(offer->forCoin ? tree->coin : tree->credit, 0);
  const std::string price = std::to_string(offer->price), balance = std::to_string(have);
  // The money would have sufficed, so the refusal had another cause and the text must not speak of
  // a shortage.
  if (have >= offer->price) notice->Show("Shop", name + " cannot be bought now.");
  else if (offer->forCoin)
    notice->Show("Not enough coins",
                 name + " costs " + price + " coins; you have " + balance + ". Cleared stages pay coins.");
  else
    notice->Show("Not enough gems", name + " costs " + price + " gems; you have " + balance + ".", "Get gems", [] {
      // Looked up when the button is pressed, not captured, so a shop that is gone by then is
      // simply skipped.
      if (Popup_Gem* shop = Popup_Gem::Find()) shop->ShowPopup();
    });
  return true;
}

// ---- aiming popup

void GamePlay_PopUp_UseItem::RemoveHandler(const void* owner) {
  // The owner pointer is the key: every handler added under it goes, and other owners' handlers
  // stay.
  std::erase_if(EventTouchPos, [owner](const auto& h) { return h.first == owner; });
}

void GamePlay_PopUp_UseItem::CheckTouch() {
  // Runs on while the pointer is held, so a finger sliding over the board keeps moving the aim.
  if (!Switch || !Switch->activeInHierarchy() || !engine::Input::GetPointer()) return;
  const engine::Vec3 p = engine::Input::PointerPosition();
  engine::BoxCollider* hit = engine::Input::Pick({p.x, p.y}, 1000);
  if (!hit) return;
  const std::string& name = hit->gameObject()->name();
  const auto at = name.find("Touch_");
  if (at == std::string::npos) return;
  // Cuts the 6 characters of "Touch_" out: "Touch_12_3" becomes "12_3", which gives y 12 and x 3.
  // The row comes first in the name, while handlers take x first. ShowItemPopUp writes these
  // names, so the two must change together.
  std::string rest = name.substr(0, at) + name.substr(at + 6);
  const auto cut = rest.find('_');
  if (cut == std::string::npos) return;
  const auto y = RecordValue::ParseNumber<int>(rest.substr(0, cut));
  const auto x = RecordValue::ParseNumber<int>(rest.substr(cut + 1));
  if (!x || !y) return;
  // A copy: a handler may remove itself.
  auto handlers = EventTouchPos;
  for (auto& h : handlers) h.second(*x, *y);
}

void GamePlay_PopUp_UseItem::ShowItemPopUp(DefItemType type) {
  CurrentItemType = type;
  if (mParts) {
    const GameViewer& view = *mParts->viewer;
    // The aim cells run row by row, nine to a row, and are renamed at each opening to the board
    // cells now in view. With StartPosY 5 and StartPosX 0, cell 20 is column 2, row 2 and becomes
    // "Touch_7_2".
    for (std::size_t i = 0; i < aimCells.size(); ++i) {
      const int col = int(i % 9), row = int(i / 9);
      aimCells[i]->SetName("Touch_" + std::to_string(view.StartPosY + row) + "_" + std::to_string(view.StartPosX + col));
    }
  }
  Show(Switch, true);
}

bool GamePlay_PopUp_UseItem::IsOpen() const { return Switch && Switch->activeSelf(); }

// Leaves the handlers registered; each item removes its own before calling this.
void GamePlay_PopUp_UseItem::CloseItemPopUp() {
  CurrentItemType = DefItemType::None;
  Show(Switch, false);
}

// The popup only passes the press on by CurrentItemType. The item's own Click_OK closes the popup,
// and after that the type is None, so a second press does nothing.
void GamePlay_PopUp_UseItem::ClickOK() {
  if (CurrentItemType == DefItemType::ColorPot && mBT_Item_ColorPot) mBT_Item_ColorPot->Click_OK();
  else if (CurrentItemType == DefItemType::Champagin && mGamePlay_BT_Item_Champagin_Excute)
    mGamePlay_BT_Item_Champagin_Excute->Click_OK();
}

void GamePlay_PopUp_UseItem::ClickCancel() {
  if (CurrentItemType == DefItemType::ColorPot && mBT_Item_ColorPot) mBT_Item_ColorPot->Click_Cancel();
  else if (CurrentItemType == DefItemType::Champagin && mGamePlay_BT_Item_Champagin_Excute)
    mGamePlay_BT_Item_Champagin_Excute->Click_Cancel();
}

// ---- item bar

void GamePlay_ItemManager::Start() {
  // A stage with unlimited moves skips this, so neither PlusMoveType nor the +5 button is touched.
  if (mGameMoveManager && !mGameMoveManager->isUnlimited) SetPlus5MoveItemType();
  SetBottomItemUI();
}

void GamePlay_ItemManager::SetPlus5MoveItemType() {
  for (const ITEM& it : BlockItemList()) {
    if (it.iid != "3") continue;
    // The button is already on at the unlock level itself: unlock 8 shows it at stage 8.
    const bool on = GamePlayDatas::GameStageNum >= ItemUnlock(it);
    PlusMoveType = on ? DefPlusMoveType::NotUse : DefPlusMoveType::Non;
    Show(BT_5Moves, on);
    return;
  }
}

void GamePlay_ItemManager::SetItemPos(engine::GameObject* item, int itemPos) {
  // Positions count from 1, while kSlotX counts from 0; anything outside 1 to 4 moves nothing.
  if (!item || itemPos < 1 || itemPos > 4) return;
  item->SetLocalPosition({kSlotX[itemPos - 1], 72, 0});
}

void GamePlay_ItemManager::SetBottomItemUI() {
  // Counts only the buttons shown, so locked items leave no gap: with the ladle and colour pot
  // open and champagne locked between them, the pot takes slot 2. The order is that of the item
  // list.
  int slot = 0;
  for (const ITEM& it : BlockItemList()) {
    const std::string id = it.iid.value_or("");
    Slot* s = nullptr;
    int* count = nullptr;
    if (id == "1") s = &Item_Ladle, count = &ItemCount_Ladle;
    else if (id == "2") s = &Item_Champagne, count = &ItemCount_Champagne;
    else if (id == "4") s = &Item_ColorPot, count = &ItemCount_ColorPot;
    else if (id == "5") s = &Item_Whisk, count = &ItemCount_Whisk;
    // Skips "3", the extra moves, which have their own button, and ids the bar does not know.
    if (!s) continue;
    if (ItemUnlock(it) >= GamePlayDatas::GameStageNum) {
      Show(s->button, false);
      continue;
    }
    Show(s->button, true);
    SetItemPos(s->button, ++slot);
    const int left = ItemLeft(it);
    // Either the plus or the number shows: at 0 left the plus invites a purchase, from 1 on the
    // count stands there.
    Show(s->plus, left <= 0);
    if (s->count) {
      s->count->gameObject()->SetActive(left > 0);
      if (left > 0) s->count->SetText(std::to_string(left));
    }
    *count = std::max(left, 0);
  }
}

void GamePlay_ItemManager::BuyPlus5MoveItem() {
  if (mWorldMap_Popup_BuyItem) mWorldMap_Popup_BuyItem->ShowBuyItem(ObjectName, "BuyItem_AddMove5", BuyType::Item_3_AddMove);
}

void GamePlay_ItemManager::BuyPlus5MoveItemForFaild() {
  // Closed first so the two popups do not overlap; closing the buy popup without buying shows it
  // again.
  if (PopUp_GameFailed_02) PopUp_GameFailed_02->ClosePopUp();
  if (mWorldMap_Popup_BuyItem)
    mWorldMap_Popup_BuyItem->ShowBuyItemForFaild(ObjectName, "BuyItem_AddMove5", BuyType::Item_3_AddMove);
}

void GamePlay_ItemManager::BuyItem_AddMove5() {
  // Called by name from the buy popup, so the method name is part of the contract with
  // ShowBuyItem.
  Protocol_Exchange_Credit::Request("item", "3", "GamePlay_ItemManager");
  // Refused after a game over: the offer again under the notice, so gems
  // got in the shop can still buy the moves, and No thanks leads on.
  if (ExplainRefusedExchange("3") && mGameClearManager && mGameClearManager->IsOver() && PopUp_GameFailed_02)
    PopUp_GameFailed_02->ShowPopUp();
}

void GamePlay_ItemManager::Response_Protocol_Exchange_Credit(const std::any& arg) {
  // The pointer form of any_cast gives null for an argument of another type, so a wrong answer is
  // ignored instead of throwing.
  const auto* rec = std::any_cast<ZESTREL_Exchange_Credit>(&arg);
  if (!rec || !GamePlayDatas::GAMEINFOs) return;
  GamePlayDatas::GAMEINFOs->coin = rec->coin;
  GamePlayDatas::GAMEINFOs->credit = rec->credit;
  if (mUI_Ruby) mUI_Ruby->ResetCount();
  if (mUI_Coin) mUI_Coin->ResetCount();
  // The new balances are stored before the counters are reset, and the moves are added before
  // ContinueAfterMoves, so the stage goes on with them.
  if (mGameMoveManager) mGameMoveManager->Add5Moves();
  if (mGameClearManager) mGameClearManager->ContinueAfterMoves();
}

void GamePlay_ItemManager::Response_Protocol_Exchange_Credit_BottomItem(const std::any& arg) {
  const auto* rec = std::any_cast<ZESTREL_Exchange_Credit>(&arg);
  if (!rec || !GamePlayDatas::GAMEINFOs) return;
  GamePlayDatas::GAMEINFOs->coin = rec->coin;
  GamePlayDatas::GAMEINFOs->credit = rec->credit;
  // Replaces the list behind BlockItemList, so SetBottomItemUI must follow to bring the buttons
  // and ItemCount fields in line.
  GamePlayDatas::GAMEINFOs->ITEMINFO = rec->ITEMINFO;
  if (mUI_Ruby) mUI_Ruby->ResetCount();
  if (mUI_Coin) mUI_Coin->ResetCount();
  SetBottomItemUI();
}

void GamePlay_ItemManager::Response_Protocol_Use_Item(const std::any& arg) {
  const auto* rec = std::any_cast<ZESTREL_Use_Item>(&arg);
  if (!rec || !GamePlayDatas::GAMEINFOs) return;
  // Nothing is subtracted locally after a use; the count on the bar changes when this answer's
  // list is taken over.
  GamePlayDatas::GAMEINFOs->ITEMINFO = rec->ITEMINFO;
  SetBottomItemUI();
}

// ---- whisk

int FindAroundSameBlock(const std::vector<Data_XYMove>& movePosList, const Data_XYMove& data) {
  for (std::size_t i = 0; i < movePosList.size(); ++i) {
    const Data_XYMove& m = movePosList[i];
    // Compares destinations, not colours: the first entry landing directly above, below, left or
    // right of data is returned. Diagonals fail, and so does data itself, with both differences 0.
    const int dx = m.MoveX - data.MoveX, dy = m.MoveY - data.MoveY;
    if ((dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1))) return int(i);
  }
  return -1;
}

// Tries to put two blocks of one colour side by side by swapping destinations only, so every cell
// still receives exactly one block. If the first red lands on (2,3), some block on (2,4) and the
// second red on (7,5), the second red goes to (2,4) and that block to (7,5). On false the list is
// unchanged.
bool ChangeBlock(int blockCount, C blockColor, std::vector<Data_XYMove>& movePosList) {
  if (blockCount < 2) return false;
  int first = -1, second = -1;
  for (std::size_t i = 0; i < movePosList.size(); ++i) {
    if (movePosList[i].BlockColor != blockColor) continue;
    if (first < 0) first = int(i);
    else {
      second = int(i);
      break;
    }
  }
  if (first < 0 || second < 0) return false;
  const int found = FindAroundSameBlock(movePosList, movePosList[first]);
  if (found < 0) return false;
  // If the neighbour found is the second block itself, the pair already touches and the swaps
  // change nothing.
  std::swap(movePosList[second].MoveX, movePosList[found].MoveX);
  std::swap(movePosList[second].MoveY, movePosList[found].MoveY);
  return true;
}

// Shuffles the view's basic blocks among the cells they already occupy, so covers, obstacles and
// empty cells stay put. draw(n) must return an index from 0 to n - 1.
std::vector<Data_XYMove> WhiskMoves(const BlockGrid& grid, const ViewWindow& view,
                                    const std::function<int(int)>& draw) {
  std::vector<Data_BlockPos> pool;
  std::vector<Data_XYMove> moves;
  for (int x = 0; x < grid.Width(); ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y) {
      const Data_Block* c = grid.At(x, y);
      if (!c || !IsBasic(c->BlockColor)) continue;
      pool.push_back({x, y, c->BlockColor});
      moves.push_back({x, y, x, y, c->BlockColor});
    }
  for (Data_XYMove& m : moves) {
    if (pool.empty()) break;
    int pick = draw(int(pool.size()));
    // Avoids leaving a block in place, with at most 10 redraws. The limit is needed because the
    // last block may find only its own cell left, where redrawing could never help.
    for (int redraw = 0; redraw < 10 && pool[pick].PosX == m.PosX && pool[pick].PosY == m.PosY; ++redraw)
      pick = draw(int(pool.size()));
    m.MoveX = pool[pick].PosX;
    m.MoveY = pool[pick].PosY;
    // A used destination leaves the pool, so no two blocks get the same cell.
    pool.erase(pool.begin() + pick);
  }
  static constexpr C kOrder[] = {C::RedBlock, C::YellowBlock, C::BlueBlock, C::SkyBlock, C::PinkBlock, C::GreenBlock};
  // Runs after all destinations are drawn, since ChangeBlock compares and swaps finished ones.
  for (C color : kOrder) {
    const int n = int(std::count_if(moves.begin(), moves.end(), [color](const auto& m) { return m.BlockColor == color; }));
    ChangeBlock(n, color, moves);
  }
  return moves;
}

bool GamePlay_BT_Item_Whisk::RunWhisk() {
  if (!mParts || !GamePlayDatas::BlockTile) return false;
  std::vector<Data_XYMove> moves = WhiskMoves(*GamePlayDatas::BlockTile, mParts->viewer->Window(),
                                              [](int n) { return engine::Random::Range(0, n); });
  // False tells ExcuteItem that nothing was stirred, and no use is then requested.
  if (moves.empty()) return false;
  ZRSoundManager::PlaySound_Whisk();
  mParts->mover->MoveBlocks(moves);
  StartRoutine(HoldWhileMoving());
  return true;
}

engine::Routine GamePlay_BT_Item_Whisk::HoldWhileMoving() {
  // The views slide for a second to cells the board already holds them in.
  BlockTouchManager::AddTouch("RunWhisk");
  // Has to last as long as the slide, or taps would reach blocks that are still drawn elsewhere.
  co_await engine::WaitSeconds{1.0f};
  BlockTouchManager::RemoveTouch("RunWhisk");
  // A stir that paired no colour may leave nothing to tap.
  if (mParts) SettleIfNoGroup(*mParts);
}

void GamePlay_BT_Item_Whisk::ExcuteItem() {
  if (BlockTouchManager::IsTouch()) return;
  if (mGamePlay_ItemManager && mGamePlay_ItemManager->ItemCount_Whisk > 0) {
    // A view without basic blocks has nothing to stir: no item is spent.
    if (RunWhisk()) Protocol_Use_Item::Request("5");
  } else if (mWorldMap_Popup_BuyItem) {
    // The popup sends "BuyItem" back to this object by name, so the string must match the
    // registered method.
    mWorldMap_Popup_BuyItem->ShowBuyItem(ObjectName, "BuyItem", BuyType::Item_5_Whisk);
  }
}

void GamePlay_BT_Item_Whisk::BuyItem() {
  Protocol_Exchange_Credit::Request("item", "5", "BuyItemInGamePlay");
  ExplainRefusedExchange("5");
}

// ---- colour pot

void BT_Item_ColorPot::ExcuteItem() {
  // The pot shares the aiming popup with the champagne bottle, so an open aim of either must end
  // first.
  if (BlockTouchManager::IsTouch() || (mGamePlay_PopUp_UseItem && mGamePlay_PopUp_UseItem->IsOpen())) return;
  if (!mGamePlay_ItemManager || mGamePlay_ItemManager->ItemCount_ColorPot <= 0) {
    if (mWorldMap_Popup_BuyItem) mWorldMap_Popup_BuyItem->ShowBuyItem(ObjectName, "BuyItem", BuyType::Item_4_ColorPot);
    return;
  }
  if (!mGamePlay_PopUp_UseItem || !mParts) return;
  // Registered under this, the same key Click_Cancel uses to remove it.
  mGamePlay_PopUp_UseItem->AddHandler(this, [this](int x, int y) { SetPosPointImg(x, y); });
  mGamePlay_PopUp_UseItem->ShowItemPopUp(GamePlay_PopUp_UseItem::DefItemType::ColorPot);
  Show(Itm_Cursor, true);
  Show(Itm_ColorPot, true);
  // Replaces the aim left from an earlier use, so OK always acts on a position set since this
  // opening.
  SetPosPointImg(0, mParts->viewer->StartPosY);
}

void BT_Item_ColorPot::SetPosPointImg(int _posX, int _posY) {
  // Stored even for an empty cell, where the pictures stay behind; DestroyPointBlock then refuses
  // that aim.
  posX = _posX;
  posY = _posY;
  const Data_Block* cell = GamePlayDatas::Cell(posX, posY);
  if (!cell || cell->BlockColor == C::NoBlock || !cell->BlockGameObject) return;
  const engine::Vec3 w = cell->BlockGameObject->position();
  for (engine::GameObject* pic : {Itm_Cursor, Itm_ColorPot}) {
    if (!pic) continue;
    // The cell's world position is turned into each picture's parent space, because the two may
    // hang under different parents.
    const engine::Vec3 l = pic->parent() ? pic->parent()->InverseTransformPoint(w) : w;
    pic->SetLocalPosition({l.x, l.y, -80});
  }
}

void BT_Item_ColorPot::Click_Cancel() {
  if (mGamePlay_PopUp_UseItem) {
    mGamePlay_PopUp_UseItem->RemoveHandler(this);
    mGamePlay_PopUp_UseItem->CloseItemPopUp();
  }
  Show(Itm_Cursor, false);
  Show(Itm_ColorPot, false);
}

void BT_Item_ColorPot::Click_OK() {
  // Serves as the common clean-up: handler, popup and pictures go, while posX and posY remain for
  // DestroyPointBlock.
  Click_Cancel();
  // The use is requested only after blocks were removed, so an aim at an empty cell costs no item.
  if (DestroyPointBlock()) Protocol_Use_Item::Request("4");
}

bool BT_Item_ColorPot::DestroyPointBlock() {
  const Data_Block* aimed = GamePlayDatas::Cell(posX, posY);
  if (!mParts || !aimed || aimed->BlockColor == C::NoBlock) {
    spdlog::info("colour pot: aimed at an empty cell; nothing removed");
    return false;
  }
  const C color = aimed->BlockColor;
  ZRSoundManager::PlaySound_ColorPot();
  const GameViewer& view = *mParts->viewer;
  // Collected in full before anything is destroyed, so the colour comparison runs on an unchanged
  // board. Only colour decides, and cells outside the view are left alone.
  BlockList group;
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y)
      if (Data_Block* c = GamePlayDatas::Cell(x, y); c && c->BlockColor == color) group.push_back(c);
  mParts->destroyer->DestroyBlocks(group);
  SettleFromView(*mParts);
  return true;
}

void BT_Item_ColorPot::BuyItem() {
  Protocol_Exchange_Credit::Request("item", "4", "BuyItemInGamePlay");
  ExplainRefusedExchange("4");
}

// ---- champagne

void GamePlay_BT_Item_Champagin::ExcuteItem() {
  if (BlockTouchManager::IsTouch()) return;
  if (mGamePlay_ItemManager && mGamePlay_ItemManager->ItemCount_Champagne > 0) {
    // Using this item fires nothing by itself: it fills the gauge at once, and the player still
    // aims and confirms through the bottle or the rocket.
    Protocol_Use_Item::Request("2");
    if (mChampaginPointChecker) mChampaginPointChecker->ForceReady();
  } else if (mWorldMap_Popup_BuyItem) {
    mWorldMap_Popup_BuyItem->ShowBuyItem(ObjectName, "BuyItem", BuyType::Item_2_Champagne);
  }
}

void GamePlay_BT_Item_Champagin::BuyItem() {
  // Only asks for the purchase; the gauge is not touched until the item is used from the bar.
  Protocol_Exchange_Credit::Request("item", "2", "BuyItemInGamePlay");
  ExplainRefusedExchange("2");
}

}  // namespace blockpuzzle

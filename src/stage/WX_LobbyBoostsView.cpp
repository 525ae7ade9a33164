/*
 * Builds a row of three boost slots, a purchase popup for each slot and one shop, all as scene
 * objects under a given parent. Build makes a slot with its icon and badges, then its popup, and
 * joins the two through _goPopup; popups and shop start out inactive. The WX_LobbyPopups and
 * WX_RewardVideo passed in are kept by address in the buttons and popups, so both must outlive the
 * built objects. BuildScene takes them from a component on the scene's root and shows the row on a
 * plain background.
 */
#include "stage/WX_LobbyBoostsView.h"

#include "services/AdNetworkManager.h"

#include <memory>
#include <string>

#include "app/GamePlay.h"
#include "clearing/ButtonBoostItem.h"
#include "clearing/Popup_BoostItem.h"
#include "economy/LobbyButtons.h"
#include "economy/PopupKit.h"
#include "platform/core/BoxCollider.h"
#include "platform/toolkit/ui/Button.h"
#include "platform/toolkit/ui/Image.h"
#include "platform/toolkit/ui/Text.h"

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using PopupKit::kDeep;
using PopupKit::kInk;
using PopupKit::kWhite;
using PopupKit::Obj;

GameObject* Image(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec3 pos) {
  GameObject* go = Obj(parent, name, pos);
  go->AddComponent<engine::ui::Image>(sprite, size);
  return go;
}

engine::ui::Text* Text(GameObject* parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                       engine::Color color = kWhite) {
  GameObject* go = Obj(parent, name, pos);
  auto* t = go->AddComponent<engine::ui::Text>(text, size);
  t->SetColor(color);
  // Only kWhite text gets the outline here; a label in another colour, such as the scene's title,
  // is drawn without it.
  if (color == kWhite) t->SetOutline(kDeep);
  return t;
}

// pressed: the sprite has a pressed look of its own (sprite + "_Pressed").
engine::ui::Button* Button(GameObject* parent, const std::string& name, const std::string& sprite, Vec2 size,
                           Vec3 pos, bool pressed = true) {
  // The collider takes the size of the sprite, so the touch area follows the size given here, not
  // the artwork's own.
  GameObject* go = Image(parent, name, sprite, size, pos);
  go->AddComponent<engine::BoxCollider>(size);
  auto* b = go->AddComponent<engine::ui::Button>();
  if (pressed) b->SetPressedSprite(sprite + "_Pressed");
  return b;
}

// The index into both arrays is also cast to eBoost, so their order must follow that enum; moving
// one entry would sell a boost under another's name and picture.
const char* kIcons[3] = {"boosters/Boost_MagicJubbet", "boosters/Boost_ExtraMoves", "boosters/Boost_DoublePoints"};
const char* kNames[3] = {"MAGIC PIECES", "+5 MOVES", "DOUBLE POINTS"};

// Makes the popup of boost i and hands its price label and buttons to the Popup_BoostItem
// component. Names count from 1, so i = 0 gives "Popup_BoostItem_1".
Popup_BoostItem* MakePopup(GameObject* parent, int i, WX_LobbyPopups& popups, WX_RewardVideo& video) {
  GameObject* go = Obj(parent, std::string("Popup_BoostItem_") + std::to_string(i + 1), {0, 0, -20});
  auto* p = go->AddComponent<Popup_BoostItem>();
  p->_boost = static_cast<eBoost>(i);
  p->mPopups = &popups;
  p->mVideo = &video;
  // The popup sits at z -20 and this collider at local z 1, so at -19 it lies behind the popup's
  // own buttons but in front of a row at z 0. Without it, touches beside the panel could reach the
  // slots.
  go->AddComponent<engine::BoxCollider>(Vec2{720, 1040}, Vec3{0, 0, 1});
  Image(go, "Dim", "title/Loading_Cover", {720, 1040}, {0, 0, 2})->GetComponent<engine::Sprite>()->SetColor(
      {0, 0, 0, 120});
  GameObject* content = Obj(go, "Content");
  PopupKit::Panel(content, {520, 460}, kNames[i], 190);
  Image(content, "Img_Glow", "boosters/Offer_Glow", {200, 200}, {0, 60, 0.1f});
  Image(content, "Img_Boost", kIcons[i], {120, 120}, {0, 60, 0});
  engine::ui::Button* coin = Button(content, "BT_Coin", "ui/Button_Long", {220, 84}, {-116, -110, 0});
  Image(coin->gameObject(), "Coin", "hud/Coin", {34, 34}, {-66, 4, -0.1f});
  p->_textCoin = Text(coin->gameObject(), "Label_Price", "0", 26, {16, 5, -0.1f});
  p->_btnCoin = coin;
  engine::ui::Button* ads = Button(content, "BT_Ads", "boosters/Button_Video", {220, 84}, {116, -110, 0});
  Text(ads->gameObject(), "Label_Free", "FREE", 26, {26, 5, -0.1f});
  p->_btnAds = ads;
  engine::ui::Button* close = Button(content, "BT_Close", "ui/Button_Close", {64, 64}, {230, 190, -0.3f});
  // The target is the popup's root, not "Content", so the dim and the large collider close
  // together with the panel.
  close->gameObject()->AddComponent<BtnCloseTarget>()->goTarget = go;
  go->SetActive(false);
  return p;
}

// At z -25 the shop lies in front of the popups at -20, so it can open over one of them. It has a
// dim and a collider of its own for the same reason as they do.
PopUp_BoostShop* MakeShop(GameObject* parent) {
  GameObject* go = Obj(parent, "PopUp_BoostShop", {0, 0, -25});
  auto* shop = go->AddComponent<PopUp_BoostShop>();
  go->AddComponent<engine::BoxCollider>(Vec2{720, 1040}, Vec3{0, 0, 1});
  Image(go, "Dim", "title/Loading_Cover", {720, 1040}, {0, 0, 2})->GetComponent<engine::Sprite>()->SetColor(
      {0, 0, 0, 120});
  PopupKit::Panel(go, {560, 420}, "SPECIAL SHOP", 170);
  // Pointers to the three click methods, so that one loop can give each slot its own handler.
  void (PopUp_BoostShop::*items[3])() = {&PopUp_BoostShop::ClickItem_1, &PopUp_BoostShop::ClickItem_2,
                                         &PopUp_BoostShop::ClickItem_3};
  for (int i = 0; i < 3; ++i) {
    // The slots stand at x -160, 0 and 160. The last argument is false because the slot sprite
    // gets no "_Pressed" look.
    engine::ui::Button* slot = Button(go, "Item_" + std::to_string(i + 1), "slides/Slot_Item", {130, 130},
                                      {-160.0f + 160 * i, 0, 0}, false);
    Image(slot->gameObject(), "Icon", kIcons[i], {80, 80}, {0, 4, -0.1f});
    // The method pointer is copied into the closure, because items and i are gone by the time the
    // slot is clicked.
    slot->Subscribe([shop, click = items[i]] { (shop->*click)(); }, shop);
  }
  Button(go, "BT_Close", "ui/Button_Close", {64, 64}, {250, 170, -0.3f})->Subscribe([shop] { shop->ClickClose(); },
                                                                                   shop);
  go->SetActive(false);
  return shop;
}

// The scene on its own: the row, its popups and the two stand-ins it needs.
class LobbyBoostsScene : public engine::Component {
 public:
  // Members of the component rather than locals of BuildScene, since the buttons and popups keep
  // their addresses after the build has returned.
  WX_LobbyPopupsKit popups;
  WX_AdRewardVideo video;
  // BoostManager is one shared instance, so it is cleared here instead of starting the scene with
  // what an earlier one left in it.
  void Start() override { BoostManager::Instance().Clear(); }
};
}  // namespace

// The reward callback is only passed on; whether and when it runs is decided by AdNetworkManager,
// so callers must not count on it having run at return.
void WX_AdRewardVideo::ShowRewardAd(std::function<void()> onReward) {
  AdNetworkManager::Instance()->ShowRewardAd(std::move(onReward));
}

void WX_LobbyPopupsKit::PopupTarget(GameObject* popup) { BtnPopupTarget::PopupTarget(popup); }
void WX_LobbyPopupsKit::CloseTarget(GameObject* popup) { BtnCloseTarget::CloseTarget(popup); }

void PopUp_BoostShop::ShowPopUp() {
  gameObject()->SetActive(true);
  GamePlay::RefreshAllSceneText(gameObject());
}

void PopUp_BoostShop::ClickClose() { gameObject()->SetActive(false); }

// Only the row is placed at `at`; popups and shop hang on parent itself, so moving the row leaves
// them where they are. The shop is not tied to a slot here and reaches the caller through the
// returned set.
WX_LobbyBoostSet WX_LobbyBoostsView::Build(GameObject* parent, Vec3 at, WX_LobbyPopups& popups,
                                           WX_RewardVideo& video) {
  WX_LobbyBoostSet set;
  GameObject* row = Obj(parent, "LobbyBoosts", at);
  for (int i = 0; i < 3; ++i) {
    engine::ui::Button* b =
        Button(row, "ButtonBoostItem_" + std::to_string(i + 1), "slides/Slot_Item", {120, 120},
               {-150.0f + 150 * i, 0, 0}, false);
    GameObject* go = b->gameObject();
    Image(go, "Icon", kIcons[i], {80, 80}, {0, 4, -0.1f});
    auto* item = go->AddComponent<ButtonBoostItem>();
    item->_boost = static_cast<eBoost>(i);
    item->mPopups = &popups;
    // Both badges share one spot and are made active; choosing between them is left to the
    // ButtonBoostItem that receives them.
    item->_goBought = Image(go, "Bought", "boosters/Boost_Picked", {44, 44}, {40, 40, -0.3f});
    item->_goAdd = Image(go, "Add", "boosters/Badge_Plus", {44, 44}, {40, 40, -0.3f});
    set.buttons[i] = item;
    set.popups[i] = MakePopup(parent, i, popups, video);
    item->_goPopup = set.popups[i]->gameObject();
  }
  set.shop = MakeShop(parent);
  return set;
}

void WX_LobbyBoostsView::BuildScene(engine::Scene& scene) {
  GameObject* root = scene.root();
  // The holder must exist before Build is called, because Build takes references to its two
  // members.
  auto* holder = root->AddComponent<LobbyBoostsScene>();
  Image(root, "Background", "board/Stage_Background", {640, 960}, {0, 0, 10});
  Text(root, "Title", "BOOSTS", 40, {0, 140, 0}, PopupKit::kGold);
  Build(root, {0, 0, 0}, holder->popups, holder->video);
}

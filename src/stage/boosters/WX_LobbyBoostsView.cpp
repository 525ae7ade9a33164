/*
 * Builds the lobby's three boost buttons, a purchase popup for each and the special shop, and
 * returns them together in a WX_LobbyBoostSet. One index runs through it all: it picks the icon
 * and the name, is cast to eBoost, and pairs a button with its popup. Buttons and popups keep the
 * addresses of the WX_LobbyPopups and WX_RewardVideo passed in, so these must outlive them. The
 * two small adapter classes forward such calls to the lobby's popup targets and to the ad manager.
 */
#include "stage/boosters/WX_LobbyBoostsView.h"

#include <memory>
#include <string>

#include "app/ui/GamePlay.h"
#include "clearing/boosts/ButtonBoostItem.h"
#include "clearing/boosts/Popup_BoostItem.h"
#include "economy/lobby/LobbyButtons.h"
#include "economy/lobby/LobbyKit.h"
#include "economy/popups/PopupKit.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/ui/Button.h"
#include "platform/toolkit/ui/Image.h"
#include "platform/toolkit/ui/Text.h"
#include "services/AdNetworkManager.h"

namespace {
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using LobbyKit::Button;
using LobbyKit::Image;
using LobbyKit::Text;
using PopupKit::Obj;

// The index into these arrays is also cast to eBoost, so the entries must stay in that enum's
// order; a swapped pair would show one boost and sell another.
const char* kIcons[3] = {"boosters/Boost_MagicJubbet", "boosters/Boost_ExtraMoves", "boosters/Boost_DoublePoints"};
const char* kNames[3] = {"MAGIC PIECES", "+5 MOVES", "DOUBLE POINTS"};

// Lays out the coin button at x = -116 and the video button at x = 116. Popup_BoostItem receives
// both buttons and the price text; no click is subscribed here.
Popup_BoostItem* MakePopup(GameObject* parent, int i, WX_LobbyPopups& popups, WX_RewardVideo& video) {
  LobbyKit::Popup frame =
      LobbyKit::MakePopup(parent, std::string("Popup_BoostItem_") + std::to_string(i + 1), -20, {520, 460}, kNames[i]);
  GameObject* go = frame.root;
  auto* p = go->AddComponent<Popup_BoostItem>();
  p->_boost = static_cast<eBoost>(i);
  p->mPopups = &popups;
  p->mVideo = &video;
  GameObject* content = frame.content;
  Image(content, "Img_Glow", "boosters/Offer_Glow", {200, 200}, {0, 60, 0.1f});
  Image(content, "Img_Boost", kIcons[i], {120, 120}, {0, 60, 0});
  engine::ui::Button* coin = Button(content, "BT_Coin", "ui/Button_Long", {220, 84}, {-116, -110, 0});
  Image(coin->gameObject(), "Coin", "hud/Coin", {34, 34}, {-66, 4, -0.1f});
  p->_textCoin = Text(coin->gameObject(), "Label_Price", "0", 26, {16, 5, -0.1f});
  p->_btnCoin = coin;
  engine::ui::Button* ads = Button(content, "BT_Ads", "boosters/Button_Video", {220, 84}, {116, -110, 0});
  Text(ads->gameObject(), "Label_Free", "FREE", 26, {26, 5, -0.1f});
  p->_btnAds = ads;
  return p;
}

}  // namespace

PopUp_BoostShop* WX_LobbyBoostsView::BuildShop(GameObject* parent, float z) {
  GameObject* go = Obj(parent, "PopUp_BoostShop", {0, 0, z});
  auto* shop = go->AddComponent<PopUp_BoostShop>();
  // Covers the same 720 by 1040 area as the dim picture, so the popup's collider reaches well
  // beyond its 560 by 420 window.
  go->AddComponent<engine::BoxCollider>(Vec2{720, 1040}, Vec3{0, 0, 1});
  Image(go, "Dim", "title/Loading_Cover", {720, 1040}, {0, 0, 2})->GetComponent<engine::Sprite>()->SetColor(
      {0, 0, 0, 120});
  PopupKit::Panel(go, {560, 420}, "SPECIAL SHOP", 170);
  // Lets the loop give each slot its own handler; the pointer is copied into the listener because
  // this table is gone once BuildShop returns.
  void (PopUp_BoostShop::*items[3])() = {&PopUp_BoostShop::ClickItem_1, &PopUp_BoostShop::ClickItem_2,
                                         &PopUp_BoostShop::ClickItem_3};
  for (int i = 0; i < 3; ++i) {
    engine::ui::Button* slot = Button(go, "Item_" + std::to_string(i + 1), "slides/Slot_Item", {130, 130},
                                      {-160.0f + 160 * i, 0, 0}, false);
    Image(slot->gameObject(), "Icon", kIcons[i], {80, 80}, {0, 4, -0.1f});
    slot->Subscribe([shop, click = items[i]] { (shop->*click)(); }, shop);
  }
  Button(go, "BT_Close", "ui/Button_Close", {64, 64}, {250, 170, -0.3f})->Subscribe([shop] { shop->ClickClose(); },
                                                                                   shop);
  // Built hidden; ShowPopUp and ClickClose switch this same object on and off, so it is built once
  // and reused.
  go->SetActive(false);
  return shop;
}

namespace {

// The scene on its own: the row, its popups and the two stand-ins it needs.
class LobbyBoostsScene : public engine::Component {
 public:
  // Both live in the component on the scene's root because Build stores their addresses; as locals
  // of BuildScene they would be gone before the first click.
  WX_LobbyPopupsKit popups;
  WX_AdRewardVideo video;
  // The boost manager is a shared instance, so what it holds from before is cleared when the scene
  // starts.
  void Start() override { BoostManager::Instance().Clear(); }
};
}  // namespace

bool WX_AdRewardVideo::EnableAds() const { return AdNetworkManager::Instance()->EnableAds(); }

void WX_AdRewardVideo::ShowRewardAd(std::function<void()> onReward) {
  AdNetworkManager::Instance()->ShowRewardAd(std::move(onReward));
}

void WX_LobbyPopupsKit::PopupTarget(GameObject* popup) { BtnPopupTarget::PopupTarget(popup); }
void WX_LobbyPopupsKit::CloseTarget(GameObject* popup) { BtnCloseTarget::CloseTarget(popup); }

void PopUp_BoostShop::ShowPopUp() {
  gameObject()->SetActive(true);
  // The refresh is given this popup's object as its root, not the whole scene.
  GamePlay::RefreshAllSceneText(gameObject());
}

void PopUp_BoostShop::ClickClose() { gameObject()->SetActive(false); }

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
    // Both marks take the same corner spot of the slot, so showing them together would lay one
    // over the other.
    item->_goBought = Image(go, "Bought", "boosters/Boost_Picked", {44, 44}, {40, 40, -0.3f});
    item->_goAdd = Image(go, "Add", "boosters/Badge_Plus", {44, 44}, {40, 40, -0.3f});
    set.buttons[i] = item;
    // The popup hangs on parent and not on the row, so the position given in at moves the buttons
    // without moving the popup.
    set.popups[i] = MakePopup(parent, i, popups, video);
    item->_goPopup = set.popups[i]->gameObject();
  }
  set.shop = BuildShop(parent);
  return set;
}

void WX_LobbyBoostsView::BuildScene(engine::Scene& scene) {
  GameObject* root = scene.root();
  auto* holder = root->AddComponent<LobbyBoostsScene>();
  Image(root, "Background", "board/Stage_Background", {640, 960}, {0, 0, 10});
  Text(root, "Title", "BOOSTS", 40, {0, 140, 0}, PopupKit::kGold);
  // The returned set can be dropped, as the objects stay in the scene's tree.
  Build(root, {0, 0, 0}, holder->popups, holder->video);
}

/*
 * Wires the map's top bar to the economy. Build first has EconomyScene make the shops, the lives
 * manager and the settings popup, then builds the tabs and stores the matching shop in each. A tap
 * runs the tab's ClickButton, which opens the stored shop. The touch lock handed to the economy
 * passes its calls on to WX_ChapterMover and keeps no state of its own.
 */
#include "worldmap/map/WX_MapHud.h"

#include "app/scenes/ScreenComponents.h"
#include "economy/lives/HeartManager.h"
#include "economy/lives/LivesShop.h"
#include "economy/popups/PopupKit.h"
#include "economy/popups/SettingsPopups.h"
#include "economy/shops/WalletShops.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/ScreenAnchor.h"
#include "platform/toolkit/Sprite.h"
#include "services/AdFreeCoinJewelManager.h"
#include "services/IapManager.h"
#include "worldmap/map/WX_ChapterMover.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using namespace PopupKit;

void WX_ChapterTouchLock::AddTouch(const std::string& holder) { WX_ChapterMover::AddTouch(holder); }
void WX_ChapterTouchLock::RemoveTouch(const std::string& holder) { WX_ChapterMover::RemoveTouch(holder); }
WX_ChapterTouchLock& WX_ChapterTouchLock::Instance() {
  // Built on the first call and kept until the program ends, so a reference to it stays good while
  // the map's popups come and go.
  static WX_ChapterTouchLock lock;
  return lock;
}

// A tab whose shop pointer was left null ignores the tap; the other two tabs follow the same rule.
void WorldMap_BT_CoinTab::ClickButton() {
  if (mPopUp_Coin) mPopUp_Coin->ShowPopUp();
}
void WorldMap_BT_GemTab::ClickButton() {
  if (mPopUp_Ruby) mPopUp_Ruby->ShowPopUp();
}
void WorldMap_BT_HeartTab::ClickButton() {
  if (mPopUp_Heart) mPopUp_Heart->ShowPopUp();
}

namespace {

// A tab: a rounded plate with its icon on the left, its label and a plus.
template <class Tab>
Tab* MakeTab(GameObject* bar, const std::string& name, float x, float width, const std::string& icon,
             Vec2 iconSize) {
  auto* tab = Spr(bar, name, "slides/Panel_Rows", {width, 60}, {x, 0, 0}, 24);
  tab->AddComponent<engine::BoxCollider>(Vec2{width, 60});
  tab->AddComponent<engine::Clickable>()->SetPressedScale(0.94f);
  // Both ends are measured from the plate's centre: at width 170 the icon sits at x -61 and the
  // plus at 67.
  Spr(tab, "Icon", icon, iconSize, {-width / 2 + 24, 2, -0.1f});
  Spr(tab, "Plus", "icons/Icon_Plus", {34, 34}, {width / 2 - 18, 0, -0.1f});
  auto* t = tab->AddComponent<Tab>();
  tab->GetComponent<engine::Clickable>()->AddListener([t] { t->ClickButton(); });
  return t;
}

}  // namespace

EconomySet WX_MapHud::Build(GameObject* root) {
  // The hearts option has to stay on, as set.hearts is used below without a null check.
  EconomySet set = EconomyScene::Build(root, WX_ChapterTouchLock::Instance(), *IapManager::Instance(),
                                       {.hearts = true, .mapSettings = true});
  auto* anchor = Obj(root, "UI_Top_Anchor");
  anchor->AddComponent<engine::ScreenAnchor>(engine::Anchor::UpperCenter, Vec2{0, -48});
  anchor->AddComponent<SafeAreaAnchor>();
  auto* bar = Obj(anchor, "UI_Top", {0, 0, -10});

  // The x values are centres: this tab covers -295 to -125 and the coin tab starts at -105, so
  // widening one tab means moving its neighbours.
  auto* heart = MakeTab<WorldMap_BT_HeartTab>(bar, "BT_HeartTab", -210, 170, "hud/Heart", {52, 48});
  heart->mPopUp_Heart = set.livesShop;
  GameObject* heartTab = heart->gameObject();
  // The lookup depends on the name "Icon" that MakeTab gives the sprite. The count hangs under the
  // heart and moves with it, while the timer hangs under the tab itself.
  set.hearts->Label_HeartCount = Lbl(heartTab->FindChild("Icon"), "Label_HeartCount", "5", 22, {0, -1, -0.1f});
  set.hearts->FreeTimeTimer = Lbl(heartTab, "FreeTimeTimer", "Full", 22, {14, 0, -0.1f});

  auto* coin = MakeTab<WorldMap_BT_CoinTab>(bar, "BT_CoinTab", -10, 190, "hud/Coin", {44, 44});
  coin->mPopUp_Coin = set.coinShop;
  auto* coinLabel = coin->gameObject()->AddComponent<WX_UI_Coin>();
  // The label is assigned before ResetCount runs, so the component already has its text; the gem
  // tab keeps the same order.
  coinLabel->Label_CoinCount = Lbl(coin->gameObject(), "Label_CoinCount", "0", 22, {8, 0, -0.1f});
  coinLabel->ResetCount();

  auto* gem = MakeTab<WorldMap_BT_GemTab>(bar, "BT_GemTab", 170, 140, "hud/Jewel", {44, 44});
  gem->mPopUp_Ruby = set.jewelShop;
  auto* gemLabel = gem->gameObject()->AddComponent<WX_UI_Ruby>();
  gemLabel->Label_RubyCount = Lbl(gem->gameObject(), "Label_RubyCount", "0", 22, {4, 0, -0.1f});
  gemLabel->ResetCount();

  auto* settings = set.mapSettings;
  // Captures the popup's pointer, not the local set, which is gone when the tap comes.
  auto* gear = Btn(bar, "BT_Setting", "ui/Button_Round", {56, 56}, {284, 0, 0}, "", 0, [settings] {
    if (settings) settings->ShowPopup();
  });
  Spr(gear, "Img", "icons/Icon_Settings", {34, 34}, {0, 3, -0.1f});

  // A free reward for a watched video, on the right below the social row
  // (the special sale's button has the same place on the left).
  auto* video = Btn(root, "BtnAdFreeCoinJewel", "ui/Button_Round", {76, 76}, {266, 282, -10}, "", 0, [] {});
  Spr(video, "Play", "icons/Icon_Play", {26, 26}, {16, -16, -0.2f});
  auto* free = video->AddComponent<BtnAdFreeCoinJewel>();
  // The coin and the jewel share one spot, so they would overlap if both were shown.
  free->_goCoin = Spr(video, "Coin", "hud/Coin", {42, 42}, {-4, 6, -0.1f});
  free->_goJewel = Spr(video, "Jewel", "hud/Jewel", {42, 42}, {-4, 6, -0.1f});
  auto* box = Spr(video, "LabelBox", "slides/Panel_Rows", {88, 32}, {0, -52, -0.3f}, 14);
  free->_goLabelBox = box;
  free->_textTime = Lbl(box, "Time", "00:00", 20, {0, 0, -0.1f});
  free->_arrShinyEffect.push_back(Spr(video, "Shine", "ui/Badge_New", {34, 34}, {28, 28, -0.3f}));

  set.hearts->gameObject()->SetActive(true);
  return set;
}

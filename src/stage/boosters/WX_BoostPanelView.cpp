/*
 * Builds the boost panel from sprites, labels and colliders and wires them to a
 * WX_BoostsBuyManager, which does the buying. Build fills the manager's fields with the marks and
 * labels it is to change and stores the host's address, so the host has to outlive the panel.
 * BuildScene puts the same panel in a scene of its own, where HostHolder on the root owns the host
 * and starts the panel.
 */
#include "stage/boosters/WX_BoostPanelView.h"

#include <memory>
#include <string>

#include "app/prefs/UserDataManager.h"
#include "clearing/boosts/WX_BoostPanelHost.h"
#include "clearing/boosts/WX_BoostsBuyManager.h"
#include "economy/popups/PopupKit.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/Sprite.h"

namespace {
using engine::GameObject;
using engine::Vec3;
using PopupKit::Btn;
using PopupKit::kInk;
using PopupKit::Lbl;
using PopupKit::Obj;
using PopupKit::Spr;

// The scene on its own shows the coins beside the panel; the other asks have
// nobody to go to there.
class StandaloneHost : public WX_LeastBoostPanelHost {
 public:
  engine::ComponentRef<engine::TextMesh> coins;
  void RefreshCoinCounter() override {
    if (auto* l = coins.get()) l->SetText(std::to_string(UserDataManager::Instance().Coin()));
  }
};

// Owns the scene's host for as long as the scene lives, and opens the panel
// on the first frame, once the game data is in.
class HostHolder : public engine::Component {
 public:
  std::unique_ptr<StandaloneHost> host = std::make_unique<StandaloneHost>();
  // Set by BuildScene after Build returns; Start uses it directly, so it has to be in place before
  // the first frame.
  WX_BoostsBuyManager* panel = nullptr;
  void Start() override {
    // As the stage popup opens its start view: refresh, then buy the
    // remembered picks again.
    panel->Managed_Start();
    panel->SetItemView();
    panel->SetSaveData_ItemCheck();
    // Comes last so that the label shows the coins left after the remembered picks are bought.
    host->RefreshCoinCounter();
  }
};
}  // namespace

WX_BoostsBuyManager* WX_BoostPanelView::Build(GameObject* parent, Vec3 at, WX_BoostPanelHost& host) {
  GameObject* root = Obj(parent, WX_BoostsBuyManager::ObjectName, at);
  auto* m = root->AddComponent<WX_BoostsBuyManager>();
  m->mHost = &host;
  Spr(root, "Panel_Back", "slides/Panel_Rows", {560, 200}, {0, 0, 0.5f}, 30);
  // Ties a slot's picture to its click handler and to the manager's field for its picked mark, so
  // one loop can build all four.
  struct Slot {
    const char* icon;
    void (WX_BoostsBuyManager::*click)();
    engine::ObjectRef* mark;
  };
  const Slot slots[4] = {
      {"boosters/Boost_MagicJubbet", &WX_BoostsBuyManager::Click_Item1_MagicJubbet, &m->Lock01},
      {"boosters/Boost_ExtraMoves", &WX_BoostsBuyManager::Click_Item2_ExtraMoves, &m->Lock02},
      {"boosters/Boost_DoublePoints", &WX_BoostsBuyManager::Click_Item3_DoublePoints, &m->Lock03},
      {"boosters/Boost_BonusMoves", &WX_BoostsBuyManager::Click_Item4_BonusMoves, &m->Lock04},
  };
  // Three entries for four slots: the bonus moves show a count badge and the ADD label instead of
  // a price.
  engine::ComponentRef<engine::TextMesh>* prices[3] = {&m->Label_ItemPrice01, &m->Label_ItemPrice02,
                                                       &m->Label_ItemPrice03};
  for (int i = 0; i < 4; ++i) {
    const std::string n = "0" + std::to_string(i + 1);
    // Slots stand 130 apart and centred, at x = -195, -65, 65 and 195. The price row follows the
    // same step: the first coin is at -229 and its label at -187.
    GameObject* slot = Spr(root, "Item" + n, "slides/Slot_Item", {110, 110}, {-195.0f + 130 * i, 22, 0});
    Spr(slot, "Item" + n + "_Icon", slots[i].icon, {72, 72}, {0, 4, -0.1f});
    slot->AddComponent<engine::BoxCollider>(engine::Vec2{110, 110});
    // The listener outlives the local table, so the member pointer is copied and captured by
    // value.
    auto click = slots[i].click;
    slot->AddComponent<engine::Clickable>()->AddListener([m, click] { (m->*click)(); });
    GameObject* mark = Spr(slot, "Lock" + n, "boosters/Boost_Picked", {44, 44}, {38, 38, -0.3f});
    mark->SetActive(false);
    *slots[i].mark = mark;
    if (i < 3) {
      Spr(root, "Coin" + n, "hud/Coin", {28, 28}, {-195.0f + 130 * i - 34, -58, 0});
      *prices[i] = Lbl(root, "Label_ItemPrice" + n, "0", 22, {-195.0f + 130 * i + 8, -58, 0}, kInk, std::nullopt);
    }
  }
  // Sits at x = 157, y = 60, the upper left corner of the fourth slot; the picked mark has the
  // upper right one, at x = 233.
  GameObject* count = Spr(root, "Count04", "boosters/Badge_Count", {40, 40}, {195 - 38, 60, -0.4f});
  m->Label_ItemCount04 = Lbl(count, "Label_ItemCount04", "0", 20, {0, 1, -0.1f});
  m->Label_Add = Lbl(root, "Label_Add", "ADD", 22, {195, -58, 0}, kInk, std::nullopt);
  return m;
}

void WX_BoostPanelView::BuildScene(engine::Scene& scene) {
  GameObject* root = scene.root();
  auto* holder = root->AddComponent<HostHolder>();
  Spr(root, "Background", "board/Stage_Background", {640, 960}, {0, 0, 10});
  PopupKit::Panel(Obj(root, "Frame"), {600, 460}, "BOOSTS", 190);
  GameObject* coinBox = Spr(root, "Coin_Box", "slides/Panel_Rows", {170, 54}, {0, 110, -1}, 24);
  Spr(coinBox, "Coin_Icon", "hud/Coin", {36, 36}, {-56, 0, -0.1f});
  // The label is handed to the host here, ahead of the refresh in HostHolder's Start.
  holder->host->coins = Lbl(coinBox, "Coin_Label", "0", 24, {12, 0, -0.1f});
  WX_BoostsBuyManager* panel = Build(root, {0, -20, -1}, *holder->host);
  holder->panel = panel;
  Btn(root, "BT_Back", "ui/Button_Long_Orange", {240, 80}, {0, -170, -1}, "BACK", 28,
      [panel] { panel->RefundItem_ForClosePopup(); });
}

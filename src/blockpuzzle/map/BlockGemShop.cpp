/*
 * Sells gem packs through the platform store and keeps the shown balance in step with the answer.
 * Build lays out one row per pack, whose button leads to Buy, and Buy only starts the purchase.
 * Credit sends the request for a paid product, and Response_Protocol_Buy_Credit writes the
 * returned balance into GAMEINFOs and refreshes the popup. ShowPopup and ClosePopup share
 * holding_, which pairs each touch hold with one release.
 */
#include "blockpuzzle/map/BlockGemShop.h"

#include "blockpuzzle/records/BlockAnswerRecords.h"
#include "blockpuzzle/records/BlockProtocol.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/ZRSceneManager.h"
#include "economy/popups/PopupKit.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/TextMesh.h"
#include "protocol/ProtocolBase.h"
#include "services/BRIapManager.h"

namespace blockpuzzle {

namespace {
using Type = WorldMap_Popup_BuyItem::ItemType;
}  // namespace

// The one table behind the rows, the product ids and the lookup. It is built on first use and
// never changes, so pointers from FindGemPack stay valid after the call.
const std::vector<BlockGemPack>& BlockGemPacks() {
  static const std::vector<BlockGemPack> packs = {
      {Type::Gem_1, 20, "block_gem_20"},   {Type::Gem_2, 52, "block_gem_52"},   {Type::Gem_3, 110, "block_gem_110"},
      {Type::Gem_4, 235, "block_gem_235"}, {Type::Gem_5, 625, "block_gem_625"}, {Type::Gem_6, 1450, "block_gem_1450"},
  };
  return packs;
}

// Compares the text of the ids; an unknown product gives null, which callers have to check.
const BlockGemPack* FindGemPack(const std::string& productId) {
  for (const BlockGemPack& p : BlockGemPacks())
    if (productId == p.productId) return &p;
  return nullptr;
}

// ---- store

std::vector<std::string> BlockGemStore::ProductIds() const {
  std::vector<std::string> ids;
  for (const BlockGemPack& p : BlockGemPacks()) ids.push_back(p.productId);
  return ids;
}

void BlockGemStore::Credit(const std::string& productId) {
  spdlog::info("block gems: {} paid for", productId);
  Protocol_Buy_Credit::Request(ProtocolBase::DeviceOwnRule().value_or(""), productId);
}

BlockGemStore& BlockGemStore::Instance() {
  static BlockGemStore store;
  return store;
}

// ---- shop

Popup_Gem* Popup_Gem::Build(engine::GameObject* root) {
  namespace K = PopupKit;
  K::Frame f = K::MakeFrame(root, ObjectName, -150);
  auto* p = f.root->AddComponent<Popup_Gem>();
  p->Switch = f.sw;
  K::Panel(f.main, {520, 700}, "Gems", 320);
  p->Label_Credit = K::Lbl(f.main, "Label_Credit", "", 28, {0, 250, -0.1f}, K::kInk, std::nullopt);
  const auto& packs = BlockGemPacks();
  for (std::size_t i = 0; i < packs.size(); ++i) {
    const BlockGemPack pack = packs[i];
    const auto* texts = WorldMap_Popup_BuyItem::Texts(pack.type);
    // Rows step down by 78 from 170, so the sixth sits at -220; a seventh would land at -298, on
    // top of the Close button.
    const float y = 170.0f - 78.0f * float(i);
    K::Spr(f.main, "Img_Gem_" + std::to_string(i + 1), "hud/Jewel", {44, 44}, {-190, y, -0.1f});
    K::Lbl(f.main, "Label_Gem_" + std::to_string(i + 1), texts ? texts->first : "", 28, {-60, y, -0.1f}, K::kInk,
           std::nullopt);
    // The handler captures the pack by value because the loop's copy is gone by the time the
    // button is pressed.
    p->BT_Packs.push_back(K::Btn(f.main, "BT_Gem_" + std::to_string(i + 1), "ui/Button_Long", {190, 68},
                                 {140, y, -1}, texts ? texts->second : "", 26, [p, pack] { p->Buy(pack); }));
  }
  K::Btn(f.main, "BT_Close", "ui/Button_Long_Orange", {200, 80}, {0, -300, -1}, "Close", 30, [p] { p->ClosePopup(); });
  return p;
}

Popup_Gem* Popup_Gem::Find() { return FindOnObject<Popup_Gem>(ObjectName); }

bool Popup_Gem::IsOpen() const { return Switch && Switch->activeSelf(); }

void Popup_Gem::ShowBalance() {
  const std::string credit = GamePlayDatas::GAMEINFOs ? GamePlayDatas::GAMEINFOs->credit.value_or("0") : "0";
  if (Label_Credit) Label_Credit->SetText("You have " + credit + " gems");
}

void Popup_Gem::ShowPopup() {
  ZRSceneManager* scenes = ZRSceneManager::Find();
  // The hold is taken only over the stage scene, and holding_ keeps a second ShowPopup from adding
  // another that one close would not release.
  if (!holding_ && scenes && scenes->IsShowing("GamePlay")) {
    BlockTouchManager::AddTouch(kHold);
    holding_ = true;
  }
  ShowBalance();
  if (Switch) Switch->SetActive(true);
}

void Popup_Gem::ClosePopup() {
  // Goes by holding_ and not by the scene now showing, so the release matches what ShowPopup did.
  if (holding_) BlockTouchManager::RemoveTouch(kHold);
  holding_ = false;
  if (Switch) Switch->SetActive(false);
}

void Popup_Gem::Buy(const BlockGemPack& pack) {
  spdlog::info("block gems: asking the store for {}", pack.productId);
  // The gems come with the completed purchase (BlockGemStore::Credit);
  // this answer only says whether the store took it.
  BRLib::Iap::BRIapManager::Instance()->Purchase(pack.productId, [id = std::string(pack.productId)](bool ok) {
    if (!ok) spdlog::info("block gems: the store did not sell {}", id);
  });
}

void Popup_Gem::Response_Protocol_Buy_Credit(const std::any& arg) {
  // The pointer form of any_cast yields null for another record type instead of throwing.
  const auto* rec = std::any_cast<ZESTREL_Buy_Credit>(&arg);
  if (!rec || !GamePlayDatas::GAMEINFOs) return;
  // The answer carries the balance itself, so it replaces the old value and is not added to it.
  GamePlayDatas::GAMEINFOs->credit = rec->credit;
  ShowBalance();
  if (mUI_Ruby) mUI_Ruby->ResetCount();
}

}  // namespace blockpuzzle

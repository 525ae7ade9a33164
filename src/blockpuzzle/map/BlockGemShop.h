#pragma once
// The block game's gems bought with money: the six packs of the buy popup's
// gem offers, each a product of the game's store. A completed purchase asks
// the block server to add the pack's gems (Protocol_Buy_Credit), whose
// answer the gem shop ("Popup_Gem") shows; the gems are kept in the save
// that keeps the store's record of the transaction, so a pack is credited
// once even when the program ends at any moment.
#include <any>
#include <string>
#include <vector>

#include "blockpuzzle/flow/BlockItems.h"
#include "platform/core/Component.h"
#include "platform/core/messages/Messages.h"
#include "services/IapManager.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace blockpuzzle {

struct BlockGemPack {
  WorldMap_Popup_BuyItem::ItemType type;  // its texts in the buy popup's table
  int gems;
  const char* productId;  // the store's product
};
const std::vector<BlockGemPack>& BlockGemPacks();
const BlockGemPack* FindGemPack(const std::string& productId);

// The packs in the store's catalogue, and their crediting.
class BlockGemStore final : public IapOtherProducts {
 public:
  std::vector<std::string> ProductIds() const override;
  void Credit(const std::string& productId) override;
  static BlockGemStore& Instance();
};

class Popup_Gem : public engine::Component {
 public:
  static constexpr const char* ObjectName = "Popup_Gem";
  static constexpr const char* kHold = "Popup_Gem";
  // The shop under root, hidden (each block scene has one).
  static Popup_Gem* Build(engine::GameObject* root);
  static Popup_Gem* Find();

  engine::GameObject* Switch = nullptr;
  engine::TextMesh* Label_Credit = nullptr;
  std::vector<engine::GameObject*> BT_Packs;  // one per pack, in BlockGemPacks' order
  UI_Ruby* mUI_Ruby = nullptr;

  void ShowPopup();
  void ClosePopup();
  bool IsOpen() const;
  // Asks the store for the pack; the store's own panel confirms it.
  void Buy(const BlockGemPack& pack);
  // The credit purchase's answer: the new balance on the counters.
  void Response_Protocol_Buy_Credit(const std::any& arg);

  WX_MESSAGES(Popup_Gem, {"Response_Protocol_Buy_Credit", &Popup_Gem::Response_Protocol_Buy_Credit})

 private:
  void ShowBalance();
  bool holding_ = false;
};

}  // namespace blockpuzzle

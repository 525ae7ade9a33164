#pragma once
// Jewel packs bought through the store: the manager registers the catalogue
// with the purchase library, starts the store, and credits a pack's jewels
// and saves the balances before the caller hears of the purchase, so a
// bought pack is never lost and never credited twice.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/messages/Reactive.h"

enum class eStoreType { Invalid = 0, jewel_30 = 1, jewel_50 = 2, jewel_110 = 3, jewel_235 = 4 };

// One catalogue entry; the per-store product ids are settings
// ("services.iap.products").
struct StoreData {
  std::string type = "Consumable";
  std::string id;
  std::string google, apple, amazon, mac, facebook;

  eStoreType StoreType() const { return StringIdToEnum(id); }
  static eStoreType StringIdToEnum(const std::string& id);
  static const char* Name(eStoreType t);
  static const std::vector<StoreData>& Datas();
  static const StoreData* GetById(const std::string& id);
  static const StoreData* GetById(eStoreType t) { return GetById(Name(t)); }
  static void Reset();
};

// Packs another part of the game sells through the same store (the block
// puzzle's gems): their product ids, and the crediting of a completed
// purchase, kept in the save that also keeps the store's record of it.
class IapOtherProducts {
 public:
  virtual ~IapOtherProducts() = default;
  virtual std::vector<std::string> ProductIds() const = 0;
  virtual void Credit(const std::string& productId) = 0;
};

class IapManager : public Singleton<IapManager> {
 public:
  // Before Init: the other packs go into the catalogue, their completed
  // purchases to them.
  static void SetOtherProducts(IapOtherProducts* other) { other_ = other; }
  static void Init();
  // Jewels of a pack; 0 for Invalid.
  static int JewelsOf(eStoreType product);
  static std::string ProductId(eStoreType product) { return StoreData::Name(product); }

  // Told instead of a purchase that the balance could not hold.
  static constexpr const char* FullPurseText =
      "Your jewels are at the game's limit.\nSpend some before you buy more.";
  void Purchase(eStoreType id, std::function<void(bool success)> callback);
  void Restore();
  engine::ReactiveProperty<std::string>& ObsLocalizedPrice(eStoreType id);
  static void CallbackSuccess(const std::string& id);

 private:
  void RegisterMsg();
  void SetInfoOfficial();
  engine::Subscription restoreSub_;
  static inline IapOtherProducts* other_ = nullptr;
};

// The jewel shop's restore button: each click (with the click sound) asks
// the store to hand over again what was paid and not yet credited.
class BtnRestore : public engine::Component {
 public:
  static constexpr const char* ObjectName = "BT_Restore";
  void Awake() override;
};

// The special sale's purchase: what a finished bundle purchase goes to.
class UnibillPurchaseTarget {
 public:
  virtual ~UnibillPurchaseTarget() = default;
  virtual void BuyItem() = 0;
};

// The older purchase manager on the object "UnibillInappManager": it buys
// the special sale's bundle through the store and, once the store took the
// payment, hands over to the sale popup, which sends the bundle request.
class UnibillInappManager : public engine::Component {
 public:
  static constexpr const char* ObjectName = "UnibillInappManager";
  static constexpr int SummerEventPackIndex = 8;

  // Set by the sale popup before it buys; cleared when that popup goes.
  UnibillPurchaseTarget* PopupSepcialSummerSaleScript = nullptr;

  static UnibillInappManager* GetInstance();
  // The store id of each item ("services.iap.unibill_items").
  static std::string ItemId(const std::string& key);
  void PurchaseItem(int index);
  // The special sale's bundle, once the store has completed its purchase.
  static void GrantBundle();
  static void Reset() { mUnibillInappManager = {}; }

 private:
  static inline engine::ComponentRef<UnibillInappManager> mUnibillInappManager;
};

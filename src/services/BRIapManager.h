#pragma once
// The small purchase library: one facade in front of the implementation that
// drives the platform's purchase store (here the local store stand-in). The
// game describes its products once, starts the store, buys by product id
// with a result callback and reads localized prices; completed purchases
// reach the game through a success callback, once per store transaction.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "platform/core/messages/Reactive.h"
#include "platform/services/StoreStandIn.h"

namespace BRLib::Iap {

enum class IapType { Invalid = 0, Official = 1 };
using IapResult = std::function<void(bool)>;
using IapSuccess = std::function<void(const std::string& id)>;

struct MsgIapRestore {
  bool result = false;
};

class IIapInfo {
 public:
  virtual ~IIapInfo() = default;
  virtual IapType Type() const = 0;
};

class IapInfoOfficial : public IIapInfo {
 public:
  struct Product {
    std::string id;
    std::string type = "Consumable";
    std::map<std::string, std::string> ids;  // store name -> that store's product id
  };
  std::vector<Product> Products;
  IapSuccess Success;
  bool AmazonSandboxMode = false;
  IapType Type() const override { return IapType::Official; }
};

class IIap {
 public:
  virtual ~IIap() = default;
  virtual bool IsInit() const = 0;
  virtual void SetInfo(const IIapInfo& info) = 0;
  virtual void Init() = 0;
  virtual std::string LocalizedPrice(const std::string& id) const = 0;
  virtual engine::ReactiveProperty<std::string>& ObsLocalizedPrice(const std::string& id) = 0;
  virtual void Purchase(const std::string& id, IapResult callback) = 0;
  virtual void Restore() = 0;
};

namespace Impl {

class IapOfficial : public IIap, public engine::StoreStandIn::Listener {
 public:
  // Key of the store transactions already credited (kept with the balances).
  static constexpr const char* CreditedKey = "Iap_CreditedTransactions";

  // owner: the component whose frames carry the next-frame answers.
  explicit IapOfficial(engine::Component* owner) : owner_(owner) {}

  bool IsInit() const override { return isInit.Value(); }
  void SetInfo(const IIapInfo& info) override;
  void Init() override;
  std::string LocalizedPrice(const std::string& id) const override;
  engine::ReactiveProperty<std::string>& ObsLocalizedPrice(const std::string& id) override;
  void Purchase(const std::string& id, IapResult callback) override;
  void Restore() override;

  void OnPurchaseCompleted(const std::string& storeId, const std::string& transactionId) override;
  void OnPurchaseFailed(const std::string& storeId, const std::string& reason) override;

  bool Pending() const { return static_cast<bool>(ispResult); }
  // The waiting purchase gives up (no answer within the time-out): the
  // caller hears false; a later completion is credited all the same.
  void GiveUpPending();

  engine::ReactiveProperty<bool> isInit{false};

 private:
  std::optional<std::string> StoreIdOf(const std::string& id) const;
  std::optional<std::string> IdOfStoreId(const std::string& storeId) const;
  void PurchaseResult(const std::optional<std::string>& id, bool result);
  void Later(std::function<void()> fn);
  static std::string StoreName();

  engine::Component* owner_;
  std::vector<IapInfoOfficial::Product> products_;
  IapSuccess iapSuccess;
  IapResult ispResult;
  std::map<std::string, std::unique_ptr<engine::ReactiveProperty<std::string>>> prices_;
  std::vector<engine::Subscription> priceSubs_;
  int pendingSerial_ = 0;
  std::string pendingId_;  // product of the waiting request
};

}  // namespace Impl

class BRIapManager : public Singleton<BRIapManager> {
 public:
  void SetInfo(const IIapInfo& info);
  void CreateImpl(IapType type);
  void Init();
  bool IsInit() const { return iapImpl && iapImpl->IsInit(); }
  void Purchase(const std::string& id, IapResult callback);
  std::string LocalizedPrice(const std::string& id) const;
  engine::ReactiveProperty<std::string>& ObsLocalizedPrice(const std::string& id);
  void Restore();
  IIap* Iap() const { return iapImpl.get(); }

 private:
  std::unique_ptr<IIap> iapImpl;
};

}  // namespace BRLib::Iap

#include "services/BRIapManager.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/time/Routine.h"
#include "platform/stores/PlayerPrefs.h"
#include "services/ServiceWaits.h"

namespace BRLib::Iap {

namespace {

// The store transactions already credited, oldest first; a bounded list is
// enough, since a store redelivers only what it has not seen finished.
constexpr std::size_t kKeptTransactions = 200;
std::vector<std::string> Credited() {
  auto j = nlohmann::json::parse(engine::PlayerPrefs::GetString(Impl::IapOfficial::CreditedKey, "[]"), nullptr, false);
  std::vector<std::string> out;
  if (j.is_array())
    for (auto& t : j)
      if (t.is_string()) out.push_back(t.get<std::string>());
  return out;
}
// A store forgets a finished transaction, so only a credit that reached the
// file may finish it. One that did not is handed over again at the next
// start; the mark, once some later save takes it, keeps it from counting twice.
void FinishOnceSaved(const std::string& tx) {
  if (engine::PlayerPrefs::Save()) {
    engine::StoreStandIn::FinishTransaction(tx);
    return;
  }
  spdlog::warn("IapOfficial: transaction {} is not saved yet; the store keeps it for the next start", tx);
}
void MarkCredited(const std::string& tx) {
  auto list = Credited();
  list.push_back(tx);
  if (list.size() > kKeptTransactions) list.erase(list.begin(), list.end() - kKeptTransactions);
  engine::PlayerPrefs::SetString(Impl::IapOfficial::CreditedKey, nlohmann::json(list).dump());
}
}  // namespace

namespace Impl {

std::string IapOfficial::StoreName() { return engine::Settings::GetString("services.store.name", "AmazonApps"); }

void IapOfficial::Later(std::function<void()> fn) {
  if (owner_) owner_->StartRoutine(ServiceWaits::Get().NextFrame(std::move(fn)));
}

void IapOfficial::SetInfo(const IIapInfo& info) {
  if (info.Type() != IapType::Official) return;
  const auto& official = static_cast<const IapInfoOfficial&>(info);
  iapSuccess = official.Success;
  products_ = official.Products;
  for (const auto& p : products_) spdlog::info("IapOfficial AddProduct : {}", p.id);
}

void IapOfficial::Init() {
  if (engine::StoreStandIn::Init(this)) {
    isInit.SetValue(true);
    spdlog::info("IapOfficial Init Success");
    // What an earlier run was paid for and did not credit comes now, as a
    // store hands its pending purchases to a listener that has just started.
    Later([] { engine::StoreStandIn::DeliverUnfinished(); });
  } else {
    isInit.SetValue(false);
    spdlog::warn("IapOfficial Init Failed {}", "PurchasingUnavailable");
  }
}

std::optional<std::string> IapOfficial::StoreIdOf(const std::string& id) const {
  for (const auto& p : products_)
    if (p.id == id) {
      auto it = p.ids.find(StoreName());
      if (it != p.ids.end() && !it->second.empty()) return it->second;
    }
  return std::nullopt;
}

std::optional<std::string> IapOfficial::IdOfStoreId(const std::string& storeId) const {
  for (const auto& p : products_) {
    auto it = p.ids.find(StoreName());
    if (it != p.ids.end() && it->second == storeId) return p.id;
  }
  return std::nullopt;
}

std::string IapOfficial::LocalizedPrice(const std::string& id) const {
  if (!isInit.Value()) return {};
  const auto storeId = StoreIdOf(id);
  const auto product = storeId ? engine::StoreStandIn::FindProduct(*storeId) : std::nullopt;
  return product ? product->price : std::string();
}

engine::ReactiveProperty<std::string>& IapOfficial::ObsLocalizedPrice(const std::string& id) {
  auto& slot = prices_[id];
  if (!slot) {
    slot = std::make_unique<engine::ReactiveProperty<std::string>>();
    auto* price = slot.get();
    priceSubs_.push_back(isInit.Subscribe([this, price, id](const bool& on) {
      price->SetValue(on ? LocalizedPrice(id) : std::string());
    }));
  }
  return *slot;
}

void IapOfficial::Purchase(const std::string& id, IapResult callback) {
  const auto storeId = isInit.Value() ? StoreIdOf(id) : std::nullopt;
  if (storeId && ispResult) {
    // One purchase at a time: the second is refused, the first keeps its answer.
    spdlog::warn("IapOfficial Purchase refused: another purchase waits for the store");
    if (callback) Later([callback] { callback(false); });
    return;
  }
  if (!storeId) {
    if (callback) Later([callback] { callback(false); });
    return;
  }
  // Kept before the store is asked: a store may answer before Purchase returns.
  ispResult = callback ? std::move(callback) : [](bool) {};
  pendingId_ = id;
  const int serial = ++pendingSerial_;
  if (!engine::StoreStandIn::Purchase(*storeId)) {
    auto cb = std::move(ispResult);
    ispResult = nullptr;
    Later([cb] { cb(false); });
    return;
  }
  if (!ispResult || serial != pendingSerial_) return;  // answered already
  const float timeout = static_cast<float>(engine::Settings::GetDouble("services.iap.answer_timeout_seconds", 30));
  if (owner_)
    owner_->StartRoutine(ServiceWaits::Get().AfterRealtime(timeout, [this, serial] {
      if (serial == pendingSerial_ && ispResult) GiveUpPending();
    }));
}

void IapOfficial::GiveUpPending() {
  if (!ispResult) return;
  spdlog::warn("IapOfficial Purchase Failed {}", "no answer from the store");
  auto result = std::move(ispResult);
  ispResult = nullptr;
  ++pendingSerial_;
  result(false);
}

void IapOfficial::OnPurchaseCompleted(const std::string& storeId, const std::string& transactionId) {
  const auto id = IdOfStoreId(storeId);
  const auto credited = Credited();
  if (std::find(credited.begin(), credited.end(), transactionId) != credited.end()) {
    spdlog::warn("IapOfficial: transaction {} was credited before; nothing added", transactionId);
    FinishOnceSaved(transactionId);
    return;
  }
  // Marked before the credit so that the balance save carries both.
  if (id) MarkCredited(transactionId);
  PurchaseResult(id, true);
  FinishOnceSaved(transactionId);
}

void IapOfficial::OnPurchaseFailed(const std::string& storeId, const std::string& reason) {
  spdlog::info("IapOfficial Purchase Failed {}", reason);
  PurchaseResult(IdOfStoreId(storeId), false);
}

void IapOfficial::PurchaseResult(const std::optional<std::string>& id, bool result) {
  if (!id) {
    spdlog::warn("IapOfficial: the store answered for a product we do not sell");
    return;
  }
  if (result && iapSuccess) iapSuccess(*id);
  // Another product's answer (one delivered again) is not this request's.
  if (ispResult && *id == pendingId_) {
    auto cb = std::move(ispResult);
    ispResult = nullptr;
    ++pendingSerial_;
    cb(result);
  }
}

void IapOfficial::Restore() {
  // The desktop's store restores as the Apple stores do: what was paid and
  // never finished is handed over again; then the outcome is published.
  if (!isInit.Value()) return;
  Later([] {
    const bool ok = engine::StoreStandIn::Restore();
    spdlog::info("IapOfficial Restore {}", ok ? "True" : "False");
    engine::MessageBroker::Publish(MsgIapRestore{ok});
  });
}

}  // namespace Impl

void BRIapManager::SetInfo(const IIapInfo& info) {
  CreateImpl(info.Type());
  if (iapImpl) iapImpl->SetInfo(info);
}

void BRIapManager::CreateImpl(IapType type) {
  if (type == IapType::Official) iapImpl = std::make_unique<Impl::IapOfficial>(this);
}

void BRIapManager::Init() {
  if (iapImpl) iapImpl->Init();
}

void BRIapManager::Purchase(const std::string& id, IapResult callback) {
  if (iapImpl) {
    iapImpl->Purchase(id, std::move(callback));
    return;
  }
  if (callback) StartRoutine(ServiceWaits::Get().NextFrame([callback] { callback(false); }));
}

std::string BRIapManager::LocalizedPrice(const std::string& id) const {
  return iapImpl ? iapImpl->LocalizedPrice(id) : std::string();
}

engine::ReactiveProperty<std::string>& BRIapManager::ObsLocalizedPrice(const std::string& id) {
  static engine::ReactiveProperty<std::string> none;
  return iapImpl ? iapImpl->ObsLocalizedPrice(id) : none;
}

void BRIapManager::Restore() {
  if (iapImpl) iapImpl->Restore();
}

}  // namespace BRLib::Iap

/*
 * Sells the jewel packs and the summer bundle through the purchase library and hands out what was
 * paid for. Init gives the library one catalogue, built from the settings, the packs of other_ and
 * the bundle. Purchase and PurchaseItem only start a purchase and take down the waiting display
 * once it is answered. The goods themselves go out through CallbackSuccess, which picks the
 * receiver by product id, so a purchase delivered with no caller waiting takes the same path.
 */
#include "services/IapManager.h"

#include <algorithm>

#include "app/ui/Indicator.h"
#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_NoticeBanner.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/toolkit/Clickable.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Settings.h"
#include "platform/services/Toast.h"
#include "protocol/PurchaseRequests.h"
#include "services/BRIapManager.h"
#include "services/ServiceWaits.h"

namespace {
// Unset means the settings have not been read; an empty list means they were read and held no
// product. Keeping the two apart lets Datas read and log its error once, not at every call.
std::optional<std::vector<StoreData>>& Catalogue() {
  static std::optional<std::vector<StoreData>> c;
  return c;
}
// One text in three roles: the product id given to the library, the settings key of the store's
// id, and the value CallbackSuccess compares with.
constexpr const char* kSummerPack = "summer_event_pack";
}  // namespace

// These texts are also the product ids, so they must equal the "id" entries in the settings. A new
// pack needs a case here, a place in StringIdToEnum's list and an amount in JewelsOf; if one is
// left out, CallbackSuccess credits nothing for it.
const char* StoreData::Name(eStoreType t) {
  switch (t) {
    case eStoreType::jewel_30: return "jewel_30";
    case eStoreType::jewel_50: return "jewel_50";
    case eStoreType::jewel_110: return "jewel_110";
    case eStoreType::jewel_235: return "jewel_235";
    case eStoreType::Invalid: break;
  }
  return "Invalid";
}

eStoreType StoreData::StringIdToEnum(const std::string& id) {
  for (eStoreType t : {eStoreType::jewel_30, eStoreType::jewel_50, eStoreType::jewel_110, eStoreType::jewel_235})
    if (id == Name(t)) return t;
  return eStoreType::Invalid;
}

// Read on first use and kept until Reset, which also ends the life of this reference and of the
// pointers GetById returned.
const std::vector<StoreData>& StoreData::Datas() {
  if (!Catalogue()) {
    std::vector<StoreData> list;
    const auto* all = engine::Settings::Find("services.iap.products");
    if (all && all->is_array())
      for (const auto& e : *all) {
        if (!e.is_object()) continue;
        StoreData d;
        d.id = e.value("id", "");
        d.google = e.value("google", "");
        d.apple = e.value("apple", "");
        d.amazon = e.value("amazon", "");
        d.mac = e.value("mac", "");
        d.facebook = e.value("facebook", "");
        // An entry without an id is dropped, as nothing could look it up; a missing store id
        // merely stays empty.
        if (!d.id.empty()) list.push_back(std::move(d));
      }
    if (list.empty()) spdlog::error("purchases: no products in the settings (services.iap.products)");
    Catalogue() = std::move(list);
  }
  return *Catalogue();
}

const StoreData* StoreData::GetById(const std::string& id) {
  for (const auto& d : Datas())
    if (d.id == id) return &d;
  return nullptr;
}

void StoreData::Reset() { Catalogue().reset(); }

int IapManager::JewelsOf(eStoreType product) {
  switch (product) {
    case eStoreType::jewel_30: return 30;
    case eStoreType::jewel_50: return 50;
    case eStoreType::jewel_110: return 110;
    case eStoreType::jewel_235: return 235;
    case eStoreType::Invalid: break;
  }
  return 0;
}

// SetInfoOfficial reads other_ during this call, so packs set afterwards do not reach the
// catalogue.
void IapManager::Init() {
  auto* self = Instance();
  self->RegisterMsg();
  self->SetInfoOfficial();
  BRLib::Iap::BRIapManager::Instance()->Init();
}

// Only announces the result, and only a good one; nothing is credited here. The subscription is
// kept in a member because the handler must outlive this call.
void IapManager::RegisterMsg() {
  restoreSub_ = engine::MessageBroker::Receive<BRLib::Iap::MsgIapRestore>(
      [](const BRLib::Iap::MsgIapRestore& m) {
        if (m.result) engine::Toast::Show("Restore complete");
      },
      this);
}

void IapManager::SetInfoOfficial() {
  BRLib::Iap::IapInfoOfficial info;
  info.Success = [](const std::string& id) { CallbackSuccess(id); };
  for (const auto& d : StoreData::Datas())
    info.Products.push_back({d.id,
                             d.type,
                             {{"GooglePlay", d.google},
                              {"AppleAppStore", d.apple},
                              {"AmazonApps", d.amazon},
                              {"MacAppStore", d.mac},
                              {"FacebookStore", d.facebook}}});
  // Another part's packs, one id for every store.
  if (other_)
    for (const std::string& id : other_->ProductIds())
      info.Products.push_back(
          {id, "Consumable", {{"GooglePlay", id}, {"AppleAppStore", id}, {"AmazonApps", id}, {"MacAppStore", id}, {"FacebookStore", id}}});
  // The special sale's bundle, sold through the older manager.
  const std::string bundle = UnibillInappManager::ItemId(kSummerPack);
  // Without a store id in the settings the bundle is left out of the catalogue.
  if (!bundle.empty())
    info.Products.push_back({kSummerPack,
                             "Consumable",
                             {{"GooglePlay", bundle},
                              {"AppleAppStore", bundle},
                              {"AmazonApps", bundle},
                              {"MacAppStore", bundle},
                              {"FacebookStore", bundle}}});
  BRLib::Iap::BRIapManager::Instance()->SetInfo(info);
}

void IapManager::Purchase(eStoreType id, std::function<void(bool success)> callback) {
  // A pack that would not fit whole under the balance's limit is refused
  // before the store takes any payment.
  const int jewels = JewelsOf(id);
  // Written as a subtraction so that the sum cannot overflow. For jewel_110 a balance of exactly
  // kMaxBalance - 110 still passes and ends at the limit; one jewel more is refused.
  if (jewels > 0 && UserDataManager::Instance().Jewel() > UserData::kMaxBalance - jewels) {
    spdlog::info("purchases: {} refused, the jewels would pass the balance's limit", StoreData::Name(id));
    WX_NoticeBanner::Tell(FullPurseText, WX_NoticeBanner::ShowSeconds);
    // The refusal is answered a frame later, so the caller does not get its callback while still
    // inside Purchase.
    if (callback) StartRoutine(ServiceWaits::Get().NextFrame([callback] { callback(false); }));
    return;
  }
  // Paired with the Dec in the answer below, which runs for success and failure alike and comes
  // before the callback.
  Indicator::Inc();
  BRLib::Iap::BRIapManager::Instance()->Purchase(StoreData::Name(id), [callback = std::move(callback)](bool ok) {
    Indicator::Dec();
    if (callback) callback(ok);
  });
}

void IapManager::Restore() { BRLib::Iap::BRIapManager::Instance()->Restore(); }

// Needs a Clickable on the same object; without one the error is logged and the button does
// nothing.
void BtnRestore::Awake() {
  auto* click = gameObject()->GetComponent<engine::Clickable>();
  if (!click) return (void)spdlog::error("BtnRestore: its object has no button");
  click->AddListener([] {
    WX_SoundManager::PlaySound_ButtonClick();
    IapManager::Instance()->Restore();
  });
}

engine::ReactiveProperty<std::string>& IapManager::ObsLocalizedPrice(eStoreType id) {
  return BRLib::Iap::BRIapManager::Instance()->ObsLocalizedPrice(StoreData::Name(id));
}

// The order decides who gets an id: first the bundle, then the other packs, last the jewel
// catalogue. Each of the first two returns, so one purchase reaches one receiver.
void IapManager::CallbackSuccess(const std::string& id) {
  spdlog::info("Iap success : {}", id);
  // The bundle is granted here too, so that one delivered again after a
  // restart, with no popup waiting, still comes.
  if (id == kSummerPack) return UnibillInappManager::GrantBundle();
  if (other_) {
    // ProductIds returns a new vector each time, so it is held here: begin and end must come from
    // the same one.
    const std::vector<std::string> others = other_->ProductIds();
    if (std::find(others.begin(), others.end(), id) != others.end()) return other_->Credit(id);
  }
  const StoreData* entry = StoreData::GetById(id);
  // A settings entry whose id is no pack name, say "jewel_500", maps to Invalid and so to 0
  // jewels.
  const int jewels = entry ? JewelsOf(entry->StoreType()) : 0;
  // Nothing to credit (the bundle, or a product we do not know): nothing saved.
  if (jewels <= 0) return;
  auto& user = UserDataManager::Instance();
  // Purchase's limit check is not repeated, because by now the store has been paid.
  user.SetJewel(engine::SatAdd(user.Jewel(), jewels));
  user.Save();
}

// Looks the object up again whenever the kept reference is empty. Returns null if the object or
// its component is missing, so callers must check.
UnibillInappManager* UnibillInappManager::GetInstance() {
  if (!mUnibillInappManager.get()) {
    auto* go = engine::GameObject::Find(ObjectName);
    mUnibillInappManager = go ? go->GetComponent<UnibillInappManager>() : nullptr;
  }
  return mUnibillInappManager.get();
}

std::string UnibillInappManager::ItemId(const std::string& key) {
  return engine::Settings::GetString("services.iap.unibill_items." + key);
}

// Only SummerEventPackIndex can be bought. Both ways out must hide the loading display shown at
// the start.
void UnibillInappManager::PurchaseItem(int index) {
  auto* scenes = WX_SceneManager::FindInstance();
  if (scenes) scenes->ShowLoading(false);
  if (index != SummerEventPackIndex) {
    spdlog::warn("UnibillInappManager: no item {} to buy", index);
    if (scenes) scenes->HideLoading_Force();
    return;
  }
  // A completed purchase is granted by the success callback before this answer.
  BRLib::Iap::BRIapManager::Instance()->Purchase(kSummerPack, [](bool) {
    // Looked up afresh, since the answer may come after the scene manager found above has gone.
    if (auto* s = WX_SceneManager::FindInstance()) s->HideLoading_Force();
  });
}

void UnibillInappManager::GrantBundle() {
  // Paid: the bundle is granted even when its popup has gone meanwhile.
  auto* m = GetInstance();
  // With a popup registered, the popup sends the request; otherwise it is sent from here, with
  // nothing to do on completion.
  if (m && m->PopupSepcialSummerSaleScript) m->PopupSepcialSummerSaleScript->BuyItem();
  else ProtocolBuySummerPack::Request([] {});
}

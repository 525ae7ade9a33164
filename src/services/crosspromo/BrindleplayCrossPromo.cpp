/*
 * Starts the run's promotion state and answers from it. Init loads the settings and makes an empty
 * info before the downloader starts, since the lists are filtered by the asset's id; kept lists
 * are read only with settings.
 */
#include "services/crosspromo/BrindleplayCrossPromo.h"

#include "services/crosspromo/CacheManager.h"
#include "services/crosspromo/NetworkCrossPromo.h"

namespace Brindleplay::CrossPromo {

void BrindleplayCrossPromo::Init() {
  PromoAsset = CrossPromoAsset::Load();
  Info = std::make_unique<CrossPromoInfo>();
  _network = NetworkCrossPromo::CreateGameObject();
  Brinndleplay::CrossPromo::Util::CacheManager::CreateCacheIfNoExist();
  if (PromoAsset) NetworkCrossPromo::ReadKeptLists();
  _network->GetGameInfoAndDownload();
}

bool BrindleplayCrossPromo::Possible() { return Info && Info->RandomSelector && Info->RandomSelector->Count() > 0; }

// The own record's group wins; RunGroup answers when that record is missing or has none.
std::string BrindleplayCrossPromo::Group() {
  return GetSelfPromo && !GetSelfPromo->group.empty() ? GetSelfPromo->group : RunGroup;
}

void BrindleplayCrossPromo::Reset() {
  _network = nullptr;
  PromoAsset.reset();
  Info.reset();
  GetSelfPromo = nullptr;
  ListFromCache = WeightsFromCache = false;
  RunGroup.clear();
}

}  // namespace Brindleplay::CrossPromo

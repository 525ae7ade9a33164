/*
 * Turns the promotion's JSON files into a weighted choice of games. JsonHelper parses the game
 * list and the weights, SetAllGame finds the own record and keeps the games with an Android
 * package, and SetAllPer joins them with the weights and rebuilds the selector that
 * SelectRandomPromo draws from. SetAllGame has to come first, because SetAllPer works on the list
 * it leaves. The own record, its group and the settings are shared through BrindleplayCrossPromo's
 * statics.
 */
#include "services/crosspromo/CrossPromoInfo.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/base/JsonDepth.h"
#include "platform/base/Settings.h"
#include "services/crosspromo/BrindleplayCrossPromo.h"
#include "services/crosspromo/CacheManager.h"

namespace Brindleplay::CrossPromo {

using Brinndleplay::CrossPromo::Util::CacheManager;
using Brinndleplay::CrossPromo::Util::DynamicRandomSelector;
using Brinndleplay::CrossPromo::Util::PromoLog;

// Drops one closing slash so that GetDownloadUrl can add its own: "host/promo/" and "a.json" give
// "host/promo/a.json", without a double slash.
std::string CrossPromoAsset::Url() const {
  return url.ends_with("/") ? url.substr(0, url.size() - 1) : url;
}

std::string CrossPromoAsset::GetDownloadUrl(const std::string& filename) const { return Url() + "/" + filename; }

std::optional<CrossPromoAsset> CrossPromoAsset::Load() {
  CrossPromoAsset a;
  a.url = engine::Settings::GetString("services.crosspromo.url");
  a.url_debug = engine::Settings::GetString("services.crosspromo.url_debug");
  a.id = engine::Settings::GetString("services.crosspromo.id");
  if (a.url.empty() && a.id.empty()) {
    // The usual case: this build promotes nothing.
    PromoLog::Log("no promotion in the settings");
    return std::nullopt;
  }
  // A missing id logs this line and the next one; a missing address logs this one only. Either way
  // no asset is returned.
  if (a.id.empty() || a.url.empty()) PromoLog::LogE("Cross Promo Asset Empty (Menu - Tools/Brindleplay Prom/Asset)");
  if (a.id.empty()) {
    PromoLog::LogE("Cross Promo Asset Id Empty (Menu - Tools/Brindleplay Prom/Asset)");
    return std::nullopt;
  }
  // Without an address every file would be asked of "/<name>".
  if (a.url.empty()) return std::nullopt;
  return a;
}

// Empty when the store's host is not set or, off iOS, when the game has no Android package; the
// panel then opens nothing.
std::string GamePromo::link() const {
  const bool iphone = engine::Settings::GetString("protocol.runtime_platform") == "ios";
  const std::string host = engine::Settings::GetString(iphone ? "services.links.app_store" : "services.links.google_play");
  if (host.empty()) return {};
  if (iphone) return host + "/app/id" + std::to_string(apple_id);
  if (bundle_id_android.empty()) return {};
  return host + "/store/apps/details?id=" + engine::HttpClient::UrlEncode(bundle_id_android);
}

// Nothing is kept here, so each call may give another letter; json_url stores the first.
std::string GamePromo::DrawGroup() const {
  DynamicRandomSelector<std::string> selector(-1, 32);
  selector.Add("a", float(per_a));
  selector.Add("b", float(per_b));
  return selector.Build(-1).SelectRandomItem();
}

// Not a plain getter: the first call draws the group and stores it in RunGroup, from where
// SetAllGame gives it to a later own record, so a new list does not draw again. With id "x" and
// group "b" the file is "x_b.json".
std::string GamePromo::json_url() {
  if (group.empty()) group = DrawGroup();
  BrindleplayCrossPromo::RunGroup = group;
  const auto& asset = BrindleplayCrossPromo::PromoAsset;
  return asset ? asset->GetDownloadUrl(id + "_" + group + ".json") : std::string();
}

std::string GamePromo::media_url() const {
  const auto& asset = BrindleplayCrossPromo::PromoAsset;
  return asset ? asset->GetDownloadUrl(file) : std::string();
}

std::string GamePromo::mefiafile_fullpath() const { return CacheManager::Path() + file; }

bool GamePromo::exist_mediafile() const { return CacheManager::IsFileExist(file); }

namespace {
using nlohmann::json;

// Refused unparsed when nested past any promotion file's depth.
json ParseOutside(const std::string& text) {
  json doc = engine::ParseJsonBounded(text);
  if (doc.is_discarded()) throw std::runtime_error("the promotion file is not JSON, or nested too deep");
  return doc;
}

const json& Array(const json& doc) {
  if (!doc.is_array()) throw std::runtime_error("the promotion file is not a JSON array");
  return doc;
}
template <class T>
void Take(const json& o, const char* key, T& field) {
  // A missing or null key leaves the field's default; text where a number belongs makes get throw,
  // which ends the whole parse.
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return;
  field = it->get<T>();
}
}  // namespace

std::vector<GamePromo> JsonHelper::GamesFromJsonArray(const std::string& text) {
  std::vector<GamePromo> games;
  const json doc = ParseOutside(text);  // kept: the loop runs over it
  for (const json& o : Array(doc)) {
    if (!o.is_object()) throw std::runtime_error("a promoted game is not a JSON object");
    GamePromo g;
    Take(o, "id", g.id);
    Take(o, "name", g.name);
    Take(o, "apple_id", g.apple_id);
    Take(o, "bundle_id_apple", g.bundle_id_apple);
    Take(o, "bundle_id_android", g.bundle_id_android);
    Take(o, "file", g.file);
    Take(o, "per_a", g.per_a);
    Take(o, "per_b", g.per_b);
    games.push_back(std::move(g));
  }
  return games;
}

std::vector<GamePromoPer> JsonHelper::PercentsFromJsonArray(const std::string& text) {
  std::vector<GamePromoPer> per;
  const json doc = ParseOutside(text);
  for (const json& o : Array(doc)) {
    if (!o.is_object()) throw std::runtime_error("a weight is not a JSON object");
    GamePromoPer p;
    Take(o, "id", p.id);
    Take(o, "per", p.per);
    per.push_back(std::move(p));
  }
  return per;
}

void CrossPromoInfo::SetAllGame(std::vector<GamePromo> allgame) {
  const std::string self = BrindleplayCrossPromo::PromoAsset ? BrindleplayCrossPromo::PromoAsset->id : std::string();
  BrindleplayCrossPromo::GetSelfPromo = nullptr;
  std::vector<GamePromoRef> kept;
  for (auto& g : allgame) {
    auto ref = std::make_shared<GamePromo>(std::move(g));
    // Looked for before the package filter, so the own record is found even without an Android
    // package. The first record with the id wins.
    if (!BrindleplayCrossPromo::GetSelfPromo && ref->id == self) {
      BrindleplayCrossPromo::GetSelfPromo = ref;
      ref->group = BrindleplayCrossPromo::RunGroup;
    }
    if (!ref->bundle_id_android.empty()) kept.push_back(std::move(ref));
  }
  AllGame = std::move(kept);
}

void CrossPromoInfo::SetAllPer(std::vector<GamePromoPer> allPer) {
  const std::string self = BrindleplayCrossPromo::PromoAsset ? BrindleplayCrossPromo::PromoAsset->id : std::string();
  // Weights of zero or less and the game's own id are left out, so that the game does not promote
  // itself.
  AllPercent.clear();
  for (auto& p : allPer)
    if (p.per > 0 && p.id != self) AllPercent.push_back(std::move(p));
  std::vector<GamePromoRef> joined;
  if (AllGame)
    for (const auto& g : *AllGame)
      for (const auto& p : AllPercent)
        if (p.id == g->id) joined.push_back(g);
  // AllGame shrinks to the games with a weight; one dropped here returns with the next SetAllGame.
  // For games x, y and weights y, z, only y stays.
  AllGame = std::move(joined);
  CreateRandomSelector();
}

void CrossPromoInfo::CreateRandomSelector() {
  RandomSelector = std::make_unique<DynamicRandomSelector<GamePromoRef>>(-1, 32);
  for (const auto& p : AllPercent) {
    if (!AllGame) break;
    for (const auto& g : *AllGame)
      if (g->id == p.id) {
        // The film is looked for only now, so one that arrives later needs a new selector before
        // it can be drawn.
        if (g->exist_mediafile()) RandomSelector->Add(g, p.per);
        break;
      }
  }
  // An empty selector stays unbuilt; Possible and SelectRandomPromo test Count() before a draw.
  if (RandomSelector->Count() > 0) RandomSelector->Build(-1);
}

GamePromoRef CrossPromoInfo::SelectRandomPromo() {
  if (!RandomSelector || RandomSelector->Count() == 0) return nullptr;
  return RandomSelector->SelectRandomItem();
}

GamePromoRef CrossPromoInfo::GetGamePromo(const std::string& id) const {
  if (AllGame)
    for (const auto& g : *AllGame)
      if (g->id == id) return g;
  return nullptr;
}

}  // namespace Brindleplay::CrossPromo

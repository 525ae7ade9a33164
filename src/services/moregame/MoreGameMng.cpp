#include "services/moregame/MoreGameMng.h"

#include <nlohmann/json.hpp>

#include "app/WX_DateTime.h"
#include "platform/base/JsonDepth.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/services/AddressOpener.h"
#include "services/crosspromo/CacheManager.h"

namespace BR::MoreGame {

using Brinndleplay::CrossPromo::Util::CacheManager;

namespace {
constexpr std::uintmax_t kMaxListBytes = 1 << 20;
constexpr std::uintmax_t kMaxPictureBytes = 4 << 20;

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
}  // namespace

void MoreGameInfo::OpenLink() { engine::AddressOpener::Open(Link); }

std::string MoreGameMng::PictureFile(int id) { return "MoreGame_img_" + std::to_string(id) + ".jpg"; }

std::vector<MoreGameJson> MoreGameMng::ReadList(const std::string& text) {
  const auto doc = engine::ParseJsonBounded(text);
  if (!doc.is_array()) throw std::runtime_error("the more-games list is not a JSON array (or nested too deep)");
  std::vector<MoreGameJson> list;
  for (const auto& o : doc) {
    if (!o.is_object()) throw std::runtime_error("a more-games entry is not a JSON object");
    MoreGameJson e;
    auto take = [&o](const char* key, auto& field) {
      if (auto it = o.find(key); it != o.end() && !it->is_null()) field = it->get<std::decay_t<decltype(field)>>();
    };
    take("id", e.id);
    take("linkaos", e.linkaos);
    take("linkios", e.linkios);
    take("linkmac", e.linkmac);
    list.push_back(std::move(e));
  }
  return list;
}

void MoreGameMng::Init(std::string rootUrl, int appid) {
  if (rootUrl.empty() && appid == 0) {
    spdlog::info("more games: no list in the settings");
    return;
  }
  if (rootUrl.empty()) return (void)spdlog::warn("Error MoreGame Root Url");
  if (appid == 0) return (void)spdlog::warn("Error MoreGame App Id");
  if (!_rootUrl.empty() && _appid != 0) return;
  if (!rootUrl.ends_with("/")) rootUrl += "/";
  _rootUrl = std::move(rootUrl);
  _appid = appid;
  if (auto kept = CacheManager::ReadFile(platformInfoFile, kMaxListBytes)) {
    try {
      TakeList(*kept, true);
    } catch (const std::exception&) {
      spdlog::warn("more games: the kept list cannot be read; waiting for the server");
    }
  }
  // A new query each time: no cache on the way answers for the server.
  const std::string url = _rootUrl + engine::HttpClient::UrlEncode(platformInfoFile) +
                          "?nocache=" + WX_DateTime::UtcNow().ToTickText();
  StartRoutine(Download(url, platformInfoFile, true, nullptr, 0));
}

void MoreGameMng::TakeList(const std::string& text, bool kept) {
  std::vector<MoreGameJson> possible;
  for (const MoreGameJson& e : ReadList(text))
    if (e.Possible(_appid)) possible.push_back(e);
  if (kept) {
    // The kept pictures only: the server's list asks for them again.
    auto list = std::make_shared<std::vector<std::shared_ptr<IMoreGameInfo>>>();
    for (const MoreGameJson& e : possible) {
      std::optional<engine::Picture> picture;
      if (auto bytes = CacheManager::ReadFile(PictureFile(e.id), kMaxPictureBytes))
        picture = engine::AddPicture("moregame_" + std::to_string(e.id), Bytes(*bytes), kMaxPictureSide);
      list->push_back(std::make_shared<MoreGameInfo>(e.linkaos, picture));
    }
    _collectionInfo.SetValue(std::move(list));
    possible_.SetValue(!_collectionInfo.Value()->empty());
    return;
  }
  MakeInfo(possible);
}

void MoreGameMng::MakeInfo(const std::vector<MoreGameJson>& values) {
  auto list = std::make_shared<std::vector<std::shared_ptr<IMoreGameInfo>>>();
  const MoreGameList before = _collectionInfo.Value();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // A tile keeps the picture it showed until the new one comes.
    std::optional<engine::Picture> shown;
    if (before && i < before->size()) shown = (*before)[i]->Sprite().Value();
    auto info = std::make_shared<MoreGameInfo>(values[i].linkaos, shown);
    GetTextureUrl(values[i].id, info);
    list->push_back(std::move(info));
  }
  _collectionInfo.SetValue(std::move(list));
  possible_.SetValue(!_collectionInfo.Value()->empty());
}

void MoreGameMng::GetTextureUrl(int id, std::shared_ptr<IMoreGameInfo> into) {
  StartRoutine(Download(_rootUrl + "img/" + std::to_string(id) + ".jpg", PictureFile(id), false, std::move(into), id));
}

engine::Routine MoreGameMng::Download(std::string url, std::string keepAs, bool list,
                                      std::shared_ptr<IMoreGameInfo> into, int id) {
  if (!http_) http_ = std::make_unique<engine::HttpQueue>();
  for (int attempt = 1;; ++attempt) {
    struct Answer {
      bool done = false;
      engine::HttpResponse r;
    };
    auto a = std::make_shared<Answer>();
    engine::HttpRequestOptions request;
    request.timeoutSeconds = engine::Settings::GetDouble("services.more_games.request_timeout_seconds", 10.0);
    request.maxBodyBytes = list ? kMaxListBytes : kMaxPictureBytes;
    request.file = !list;
    http_->Get(url, std::move(request), [a](const engine::HttpResponse& r) {
      a->r = r;
      a->done = true;
    });
    co_await engine::WaitUntil{[ask = a.get()] { return ask->done; }};
    if (a->r.Ok()) {
      if (list) {
        try {
          TakeList(a->r.body, false);
        } catch (const std::exception&) {
          co_return (void)spdlog::warn("MoreGameInfo can not be downloaded.");
        }
        CacheManager::WriteFile(keepAs, Bytes(a->r.body));
        co_return;
      }
      if (auto picture = engine::AddPicture("moregame_" + std::to_string(id), Bytes(a->r.body), kMaxPictureSide)) {
        CacheManager::WriteFile(keepAs, Bytes(a->r.body));
        into->Sprite().SetValue(picture);
        co_return;
      }
    }
    if (attempt >= retryCount) break;
    co_await engine::WaitRealtime{retryDelay};
  }
  if (list) spdlog::warn("MoreGameInfo can not be downloaded.");
  else spdlog::warn("MoreGameInfo Image({}) can not be downloaded.", id);
}

void MoreGameMng::Update() {
  if (http_) http_->Poll();
}

}  // namespace BR::MoreGame

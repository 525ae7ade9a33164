/*
 * Keeps a collection of promoted games for one app id, filled first from the cache folder and then
 * from the server. Init takes the kept list through TakeList and starts Download for the server's
 * one, which passes through TakeList as well and then has MakeInfo ask for the tiles' pictures.
 * Pictures are decoded, shown by ShowDecoded and written to the cache; ids in refused_ are not
 * requested. Update must keep running, since it polls the HTTP queue and the decoder that the
 * routines wait for.
 */
#include "services/moregame/MoreGameMng.h"

#include <nlohmann/json.hpp>

#include "app/prefs/WX_DateTime.h"
#include "platform/base/JsonDepth.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/services/AddressOpener.h"
#include "services/crosspromo/CacheManager.h"

namespace BR::MoreGame {

using Brinndleplay::CrossPromo::Util::CacheFolder;

namespace {
constexpr std::uintmax_t kMaxListBytes = 1 << 20;
constexpr std::uintmax_t kMaxPictureBytes = 4 << 20;

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}
}  // namespace

void MoreGameInfo::OpenLink() { engine::AddressOpener::Open(Link); }

std::string MoreGameMng::PictureFile(int id) { return "MoreGame_img_" + std::to_string(id) + ".jpg"; }

namespace {
CacheFolder Folder() { return CacheFolder(MoreGameMng::CacheFolderName); }
}  // namespace

// One bad entry throws and rejects the whole list; Init and Download catch it and go on with what
// they have.
std::vector<MoreGameJson> MoreGameMng::ReadList(const std::string& text) {
  const auto doc = engine::ParseJsonBounded(text);
  if (!doc.is_array()) throw std::runtime_error("the more-games list is not a JSON array (or nested too deep)");
  std::vector<MoreGameJson> list;
  for (const auto& o : doc) {
    if (!o.is_object()) throw std::runtime_error("a more-games entry is not a JSON object");
    MoreGameJson e;
    auto take = [&o](const char* key, auto& field) {
      // A missing key and an explicit null both keep the default; a value of the wrong type
      // throws.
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
  // Having neither setting is an ordinary case and is only noted; having just one is warned about
  // below.
  if (rootUrl.empty() && appid == 0) {
    spdlog::info("more games: no list in the settings");
    return;
  }
  if (rootUrl.empty()) return (void)spdlog::warn("Error MoreGame Root Url");
  if (appid == 0) return (void)spdlog::warn("Error MoreGame App Id");
  // The first complete pair wins: a later call neither changes the address nor starts a second
  // download.
  if (!_rootUrl.empty() && _appid != 0) return;
  if (!rootUrl.ends_with("/")) rootUrl += "/";
  _rootUrl = std::move(rootUrl);
  _appid = appid;
  if (auto kept = Folder().ReadFile(platformInfoFile, kMaxListBytes)) {
    try {
      // Shown before the server is asked; a kept list that cannot be read only costs this early
      // showing.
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

// Both the kept and the server's text come through here. ReadList throws before the collection is
// touched, so a bad text leaves the present tiles alone.
void MoreGameMng::TakeList(const std::string& text, bool kept) {
  std::vector<MoreGameJson> possible;
  for (const MoreGameJson& e : ReadList(text))
    if (e.Possible(_appid)) possible.push_back(e);
  // A tile and a picture request each: a list of thousands would flood both.
  if (possible.size() > kMaxEntries) {
    spdlog::warn("more games: the list has {} games; the first {} are shown", possible.size(), kMaxEntries);
    possible.resize(kMaxEntries);
  }
  if (kept) {
    // The kept pictures only: the server's list asks for them again.
    auto list = std::make_shared<std::vector<std::shared_ptr<IMoreGameInfo>>>();
    for (const MoreGameJson& e : possible) {
      auto info = std::make_shared<MoreGameInfo>(e.linkaos, std::nullopt);
      if (Folder().IsFileExist(PictureFile(e.id))) {
        // Decoding ends later, when this component may be gone, so the callback checks a reference
        // instead of using this.
        engine::ComponentRef<MoreGameMng> self(this);
        decoder_.DecodeFile(Folder().Path() + PictureFile(e.id), kMaxPictureBytes, kMaxPictureSide,
                            [self, id = e.id, info](engine::PictureDecoder::Result r) {
                              // A tile keeps a newer picture that came meanwhile.
                              if (auto* m = self.get(); m && !info->Sprite().Value()) m->ShowDecoded(id, std::move(r), info);
                            });
      }
      list->push_back(std::move(info));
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
    // The former list may be absent or shorter, so the place is checked before it is read.
    if (before && i < before->size()) shown = (*before)[i]->Sprite().Value();
    auto info = std::make_shared<MoreGameInfo>(values[i].linkaos, shown);
    if (!refused_.count(values[i].id)) GetTextureUrl(values[i].id, info);
    list->push_back(std::move(info));
  }
  _collectionInfo.SetValue(std::move(list));
  possible_.SetValue(!_collectionInfo.Value()->empty());
}

void MoreGameMng::GetTextureUrl(int id, std::shared_ptr<IMoreGameInfo> into) {
  StartRoutine(Download(_rootUrl + "img/" + std::to_string(id) + ".jpg", PictureFile(id), false, std::move(into), id));
}

// The strings are taken by value because the routine goes on after its caller has returned.
engine::Routine MoreGameMng::Download(std::string url, std::string keepAs, bool list,
                                      std::shared_ptr<IMoreGameInfo> into, int id) {
  if (!http_) http_ = std::make_unique<engine::HttpQueue>();
  for (int attempt = 1;; ++attempt) {
    struct Answer {
      bool done = false;
      engine::HttpResponse r;
    };
    // Each attempt has its own answer, so done starts false again.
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
          // Taken before it is written, so an unreadable list never replaces the kept one; it is
          // not tried again either.
          TakeList(a->r.body, false);
        } catch (const std::exception&) {
          co_return (void)spdlog::warn("MoreGameInfo can not be downloaded.");
        }
        Folder().WriteFile(keepAs, Bytes(a->r.body));
        co_return;
      }
      // Decoded on the decoder's thread; the frames go on meanwhile.
      struct Decoded {
        bool done = false;
        engine::PictureDecoder::Result r;
      };
      auto d = std::make_shared<Decoded>();
      decoder_.Decode(a->r.body, kMaxPictureSide, [d](engine::PictureDecoder::Result r) {
        d->r = std::move(r);
        d->done = true;
      });
      co_await engine::WaitUntil{[dec = d.get()] { return dec->done; }};
      // Noted before the result is moved away; only a picture that could be decoded is kept on
      // disk.
      const bool good = d->r.pixels.has_value();
      ShowDecoded(id, std::move(d->r), into);
      // A picture that came and was refused would come the same again.
      if (good) Folder().WriteFile(keepAs, Bytes(a->r.body));
      co_return;
    }
    // Leaves before the delay, so the last failure is reported at once: a retryCount of 3 would
    // mean 3 requests and 2 waits.
    if (attempt >= retryCount) break;
    co_await engine::WaitRealtime{retryDelay};
  }
  if (list) spdlog::warn("MoreGameInfo can not be downloaded.");
  else spdlog::warn("MoreGameInfo Image({}) can not be downloaded.", id);
}

void MoreGameMng::ShowDecoded(int id, engine::PictureDecoder::Result r, const std::shared_ptr<IMoreGameInfo>& into) {
  if (!r.pixels) {
    // insert reports true only for a new id, so each refused picture is logged once.
    if (refused_.insert(id).second)
      spdlog::warn("MoreGameInfo Image({}) is not a picture a tile can show (damaged, cut short or over {} px); "
                   "not asked for again", id, kMaxPictureSide);
    return;
  }
  // When no picture comes back, the tile keeps what it showed.
  if (auto picture = engine::AddPixels("moregame_" + std::to_string(id), std::move(*r.pixels)))
    into->Sprite().SetValue(picture);
}

void MoreGameMng::Update() {
  // The queue is made by the first download; until then there is only the decoder to poll.
  if (http_) http_->Poll();
  decoder_.Poll();
}

}  // namespace BR::MoreGame

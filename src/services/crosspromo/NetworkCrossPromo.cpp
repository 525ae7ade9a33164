/*
 * Runs the promotion's download passes as coroutines and puts what they bring into the static
 * state of BrindleplayCrossPromo. ReadKeptLists can fill that state from the cache folder first,
 * marking it with ListFromCache and WeightsFromCache. A pass starts in GetGameInfoAndDownload,
 * goes through DownloadGameInfo and reaches DownloadMediaFiles only when that sets its flag. Get
 * sends the requests and Update polls their queue. Failed starts a later pass through RetryInfo,
 * or on a 404 drops the kept copy.
 */
#include "services/crosspromo/NetworkCrossPromo.h"

#include <cmath>
#include <exception>

#include "platform/base/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/messages/MessageBroker.h"
#include "services/crosspromo/CacheManager.h"

namespace Brindleplay::CrossPromo {

using Brinndleplay::CrossPromo::Util::CacheManager;
using Brinndleplay::CrossPromo::Util::PromoLog;
using Brinndleplay::CrossPromo::Util::UnityWebRequestExtension;
using P = BrindleplayCrossPromo;

namespace {
std::uintmax_t MaxJsonBytes() {
  return std::uintmax_t(engine::Settings::GetInt("services.crosspromo.max_json_bytes", 1 << 20));
}

std::string GroupFile(const GamePromo& self, const std::string& group) { return self.id + "_" + group + ".json"; }

void Keep(const std::string& name, const std::string& text) {
  CacheManager::Lists().WriteFile(name, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void Published() {
  if (engine::MessageBroker::SubscriberCount<P::MsgOnInitialize>() > 0)
    engine::MessageBroker::Publish(P::MsgOnInitialize{});
}
}  // namespace

NetworkCrossPromo* NetworkCrossPromo::CreateGameObject() {
  return engine::GameObject::Create(ObjectName)->AddComponent<NetworkCrossPromo>();
}

void NetworkCrossPromo::Awake() { engine::GameObject::DontDestroyOnLoad(gameObject()); }

void NetworkCrossPromo::Update() {
  if (http_) http_->Poll();
}

void NetworkCrossPromo::GetGameInfoAndDownload() { StartRoutine(DownloadGameInfoAndMedia()); }

std::shared_ptr<NetworkCrossPromo::Answer> NetworkCrossPromo::Get(const std::string& url, bool list) {
  if (!http_) http_ = std::make_unique<engine::HttpQueue>();
  engine::HttpRequestOptions request;
  if (list) {
    UnityWebRequestExtension::Nocache(request);
    request.timeoutSeconds = engine::Settings::GetDouble("services.crosspromo.request_timeout_seconds", 10.0);
    request.maxBodyBytes = MaxJsonBytes();
  } else {
    // A film may take a while, but a server that stops sending must not
    // hold the queue for ever.
    request.timeoutSeconds = engine::Settings::GetDouble("services.crosspromo.media_timeout_seconds", 120.0);
    request.maxBodyBytes = std::size_t(engine::Settings::GetInt("services.crosspromo.max_media_bytes", 32 << 20));
    request.file = true;
  }
  auto answer = std::make_shared<Answer>();
  // The callback shares ownership of the answer, so a response that comes after the waiting
  // routine is gone still has somewhere to go. done is set last, once the response is complete.
  http_->Get(url, std::move(request), [answer](const engine::HttpResponse& r) {
    answer->response = r;
    answer->done = true;
  });
  return answer;
}

engine::Routine NetworkCrossPromo::DownloadGameInfoAndMedia() {
  // Shared because the inner routine returns no value; while it stays false, no film is asked for.
  auto ok = std::make_shared<bool>(false);
  co_await DownloadGameInfo(ok);
  if (*ok) co_await DownloadMediaFiles();
}

bool NetworkCrossPromo::Failed(const char* what, const engine::HttpResponse& r, const std::string& keptName) {
  PromoLog::Log(std::string(what) + " " + std::to_string(r.status) + " " +
                (r.error.empty() ? "HTTP " + std::to_string(r.status) : r.error));
  if (r.status != 404) {
    StartRoutine(RetryInfo());
    return false;
  }
  // The server no longer has it: what was kept of it goes too.
  if (keptName == InfoFile) {
    // Only state that came from the cache is thrown away. The weights go with the list, since they
    // belong to a record in it.
    if (P::ListFromCache) {
      P::Info = std::make_unique<CrossPromoInfo>();
      P::GetSelfPromo = nullptr;
      P::ListFromCache = P::WeightsFromCache = false;
    }
  } else if (P::WeightsFromCache && P::Info) {
    P::Info->AllPercent.clear();
    // A selector holds its own copy of the weights, so it is made again once they are cleared;
    // otherwise it would go on drawing by the old ones.
    P::Info->CreateRandomSelector();
    P::WeightsFromCache = false;
  }
  if (CacheManager::Lists().IsFileExist(keptName)) CacheManager::Lists().DeleteFile(keptName);
  return false;
}

engine::Routine NetworkCrossPromo::DownloadGameInfo(std::shared_ptr<bool> ok) {
  if (!P::Info) co_return;
  // A list already taken from the server is not asked for again, so a retry after failed weights
  // goes straight to the group file.
  if ((!P::Info->AllGame || P::ListFromCache) && P::PromoAsset) {
    // The answer is copied out: the wait's condition holds only a plain
    // pointer to it, kept alive by this frame.
    auto listAsk = Get(P::PromoAsset->GetDownloadUrl(InfoFile), true);
    co_await engine::WaitUntil{[ask = listAsk.get()] { return ask->done; }};
    const engine::HttpResponse list = listAsk->response;
    // An error page is never taken for the list.
    if (!list.Ok()) co_return (void)Failed("Failed to Promo Info Download", list, InfoFile);
    if (list.body.empty()) co_return PromoLog::Log("Json Empty");
    try {
      // The text is parsed before SetAllGame runs, so an unreadable body leaves the present list
      // in place and is not written to the cache. It ends the pass without a retry.
      P::Info->SetAllGame(JsonHelper::GamesFromJsonArray(list.body));
    } catch (const std::exception& e) {
      co_return PromoLog::Log(e.what());
    }
    P::ListFromCache = false;
    Keep(InfoFile, list.body);
  }
  // No record for this game means no weights to wait for; the films are fetched all the same.
  if (!P::GetSelfPromo) {
    *ok = true;
    co_return;
  }
  std::string url;
  try {
    url = P::GetSelfPromo->json_url();
  } catch (const std::exception& e) {
    co_return PromoLog::Log(e.what());
  }
  // Built after json_url, which draws the group when there is none: id "x" and group "a" give
  // x_a.json.
  const std::string groupFile = GroupFile(*P::GetSelfPromo, P::GetSelfPromo->group);
  auto groupAsk = Get(url, true);
  co_await engine::WaitUntil{[ask = groupAsk.get()] { return ask->done; }};
  const engine::HttpResponse r = groupAsk->response;
  if (!r.Ok()) co_return (void)Failed("Failed to Promo Game Info Download", r, groupFile);
  if (r.body.empty()) co_return PromoLog::Log("Json Empty");
  // The list may have been read again meanwhile: its own record counts.
  if (!P::GetSelfPromo || !P::Info) co_return;
  try {
    P::Info->SetAllPer(JsonHelper::PercentsFromJsonArray(r.body));
  } catch (const std::exception& e) {
    co_return PromoLog::Log(e.what());
  }
  P::WeightsFromCache = false;
  Keep(groupFile, r.body);
  PromoLog::Log("Group " + P::GetSelfPromo->group);
  Published();
  *ok = true;
}

engine::Routine NetworkCrossPromo::RetryInfo() {
  // List and group failures count against the same _retry, which a pass that succeeds does not
  // reset.
  if (_retry > MaxRetry) co_return;
  // Milliseconds turned into seconds: _retry 3 gives 2^3 * 100 = 800, so 0.8 s; the last one
  // allowed, 10, gives 102.4 s.
  const float wait = static_cast<float>(std::pow(2.0, _retry) * 100.0) * 0.001f;
  ++_retry;
  co_await engine::WaitSeconds{wait};
  GetGameInfoAndDownload();
}

engine::Routine NetworkCrossPromo::DownloadMediaFiles() {
  if (!P::Info || !P::Info->AllGame) co_return;
  // A copy: the list may be replaced while a film comes.
  const std::vector<GamePromoRef> games = *P::Info->AllGame;
  for (const GamePromoRef& game : games) {
    if (game->exist_mediafile()) continue;
    // The name comes from the downloaded list and becomes a file name in the cache folder, so it
    // is checked before anything is requested.
    if (!CacheManager::IsSafeName(game->file)) {
      PromoLog::LogW("a promoted game's film has a name that cannot be a file; not fetched");
      continue;
    }
    auto filmAsk = Get(game->media_url(), false);
    co_await engine::WaitUntil{[ask = filmAsk.get()] { return ask->done; }};
    const engine::HttpResponse r = filmAsk->response;
    // A cut or oversized film reports an error and is not kept.
    if (!r.Ok()) continue;
    if (!CacheManager::WriteFile(game->file, {reinterpret_cast<const std::uint8_t*>(r.body.data()), r.body.size()}))
      continue;
    // Rebuilt after each film, so a game can be drawn as soon as its film is there, not only after
    // the whole list.
    if (P::Info) P::Info->CreateRandomSelector();
    PromoLog::Log("Downloaded Mediafile " + game->file);
  }
  if (P::Info) P::Info->CreateRandomSelector();
}

void NetworkCrossPromo::ReadKeptLists() {
  auto list = CacheManager::Lists().ReadFile(InfoFile, MaxJsonBytes());
  if (!list || !P::Info) return;
  try {
    P::Info->SetAllGame(JsonHelper::GamesFromJsonArray(*list));
  } catch (const std::exception& e) {
    PromoLog::LogW(std::string("the kept list of games cannot be read: ") + e.what());
    P::Info = std::make_unique<CrossPromoInfo>();
    return;
  }
  // Marks the list as provisional: the next pass still asks for info.json, and a 404 drops it.
  P::ListFromCache = true;
  GamePromo* self = P::GetSelfPromo.get();
  if (!self) return;
  // The group whose weights were kept; with both kept, drawn as ever.
  const bool a = CacheManager::Lists().IsFileExist(GroupFile(*self, "a"));
  const bool b = CacheManager::Lists().IsFileExist(GroupFile(*self, "b"));
  if (!a && !b) return;
  try {
    // With only b kept the result is "b" without a draw, so the weights on disk can be used.
    // DrawGroup throws when both shares are 0, hence its place inside the try.
    self->group = a && b ? self->DrawGroup() : a ? "a" : "b";
    P::RunGroup = self->group;
    auto weights = CacheManager::Lists().ReadFile(GroupFile(*self, self->group), MaxJsonBytes());
    if (!weights) return;
    P::Info->SetAllPer(JsonHelper::PercentsFromJsonArray(*weights));
  } catch (const std::exception& e) {
    PromoLog::LogW(std::string("the kept weights cannot be read: ") + e.what());
    return;
  }
  P::WeightsFromCache = true;
  PromoLog::Log("Group " + self->group + " (kept)");
  Published();
}

}  // namespace Brindleplay::CrossPromo

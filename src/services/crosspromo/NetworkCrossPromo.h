#pragma once
// The video promotion's downloader, on its own object "NetworkCrossPromotion"
// kept across scene loads. A pass reads the list of games ("info.json"),
// then the weights of this game's A/B group, then fetches the film of every
// game of the group that is not cached yet, one at a time. A failed list is
// tried again after 0.1 s, 0.2 s, 0.4 s ... (at most 11 times in a run); a
// 404 is not. Requests go through an HTTP queue of its own: a slow or dead
// server never holds up a frame.
//
// The two lists are kept in the cache folder too, so a later launch
// without the server still shows what it cached; an answer of 404 for
// either drops the kept copy, since the server no longer promotes it.
//
// Settings "services.crosspromo": "request_timeout_seconds" (the lists, 10),
// "media_timeout_seconds" (a film, 120), "max_json_bytes", "max_media_bytes".
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/time/Routine.h"
#include "platform/net/HttpQueue.h"
#include "services/crosspromo/BrindleplayCrossPromo.h"

namespace Brindleplay::CrossPromo {

class NetworkCrossPromo : public engine::Component, public INetwork {
 public:
  static constexpr const char* ObjectName = "NetworkCrossPromotion";
  static constexpr const char* InfoFile = "info.json";
  static constexpr int MaxRetry = 10;

  int _retry = 0;

  static NetworkCrossPromo* CreateGameObject();
  void Awake() override;
  void Update() override;

  void GetGameInfoAndDownload() override;
  engine::Routine DownloadGameInfoAndMedia();
  engine::Routine RetryInfo();
  engine::Routine DownloadMediaFiles();

  // The lists a previous launch kept: read before anything is asked of the
  // server, so the promotion can show from the first frame.
  static void ReadKeptLists();
  // Requests sent or waiting (tests).
  int Outstanding() const { return http_ ? http_->Outstanding() : 0; }

 private:
  struct Answer {
    bool done = false;
    engine::HttpResponse response;
  };
  std::shared_ptr<Answer> Get(const std::string& url, bool list);
  engine::Routine DownloadGameInfo(std::shared_ptr<bool> ok);
  // A failed list's log line, retry and kept copy; false: the pass ends.
  bool Failed(const char* what, const engine::HttpResponse& r, const std::string& keptName);

  std::unique_ptr<engine::HttpQueue> http_;
};

}  // namespace Brindleplay::CrossPromo

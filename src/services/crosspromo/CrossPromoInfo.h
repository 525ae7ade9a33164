#pragma once
// What the video promotion stands on: where its files are and which game
// this is (the settings "services.crosspromo"), the promoted games and the
// weights of this game's A/B group as read from their two JSON files, and
// the weighted pick among the games whose film is already cached.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/crosspromo/RandomSelector.h"

namespace Brindleplay::CrossPromo {

// Settings "services.crosspromo": "url" (base address of the promotion
// files), "url_debug" (read by nothing) and "id" (this game's id in them).
class CrossPromoAsset {
 public:
  std::string url, url_debug, id;

  // url without one trailing "/".
  std::string Url() const;
  const std::string& Id() const { return id; }
  std::string GetDownloadUrl(const std::string& filename) const;

  // None, with its log line, when the settings name no address or no id:
  // then nothing is downloaded.
  static std::optional<CrossPromoAsset> Load();
};

struct GamePromo {
  std::string id;
  std::string name;
  std::int64_t apple_id = 0;
  std::string bundle_id_apple;
  std::string bundle_id_android;
  std::string file;
  int per_a = 50;
  int per_b = 50;
  // Drawn for this game's own record when its group file is asked for.
  std::string group;

  // The store page: App Store on an iPhone, Google Play elsewhere (hosts
  // "services.links.app_store" and "services.links.google_play"); empty
  // when the settings name no host.
  std::string link() const;
  // "<url>/<id>_<group>.json"; draws the group first when it has none.
  std::string json_url();
  std::string media_url() const;
  const std::string& mediafile() const { return file; }
  std::string mefiafile_fullpath() const;
  bool exist_mediafile() const;
  bool exist_store_url() const { return !bundle_id_android.empty(); }
  // "a" or "b" by per_a and per_b; throws when both are 0.
  std::string DrawGroup() const;
};
using GamePromoRef = std::shared_ptr<GamePromo>;

struct GamePromoPer {
  std::string id;
  float per = 0;
};

// The two files are top-level JSON arrays of objects; missing keys keep
// their defaults, unknown keys are skipped, anything else fails the read.
class JsonHelper {
 public:
  static std::vector<GamePromo> GamesFromJsonArray(const std::string& text);
  static std::vector<GamePromoPer> PercentsFromJsonArray(const std::string& text);
};

class CrossPromoInfo {
 public:
  std::optional<std::vector<GamePromoRef>> AllGame;
  std::vector<GamePromoPer> AllPercent;
  std::unique_ptr<Brinndleplay::CrossPromo::Util::DynamicRandomSelector<GamePromoRef>> RandomSelector;

  void SetAllGame(std::vector<GamePromo> allgame);
  void SetAllPer(std::vector<GamePromoPer> allPer);
  void CreateRandomSelector();
  GamePromoRef SelectRandomPromo();
  GamePromoRef GetGamePromo(const std::string& id) const;
};

}  // namespace Brindleplay::CrossPromo

#pragma once
// The more-games list: the maker's other games, a picture and a store link
// each, from a web folder ("services.more_games": "root_url" and this
// game's "app_id"). The list file "MoreGame - aos.json" is asked for once a
// run, each picture "img/<id>.jpg" once it is known; both are tried 5 times,
// 5 seconds apart. What arrives is kept in the more-games cache folder,
// and a launch shows the kept list and pictures at once, until the server
// answers again. The tiles are published as a reactive list. Pictures are
// decoded off the game thread; one that arrives but is refused (damaged,
// cut short, larger than a tile takes) is not asked for again in the run.
// A list longer than kMaxEntries is cut there, with a log line.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "platform/core/messages/Reactive.h"
#include "platform/core/time/Routine.h"
#include "platform/net/HttpQueue.h"
#include "platform/render/PictureDecode.h"
#include "platform/render/PictureDecoder.h"
#include <set>

namespace BR::MoreGame {

struct MoreGameJson {
  int id = 0;
  std::string linkaos, linkios, linkmac;

  const std::string& link() const { return linkaos; }
  // Another game with an Android link.
  bool Possible(int appid) const { return id != appid && !linkaos.empty(); }
};

class IMoreGameInfo {
 public:
  virtual ~IMoreGameInfo() = default;
  virtual engine::ReactiveProperty<std::optional<engine::Picture>>& Sprite() = 0;
  virtual void OpenLink() = 0;
};

class MoreGameInfo : public IMoreGameInfo {
 public:
  MoreGameInfo(std::string link, std::optional<engine::Picture> spr) : Link(std::move(link)), Sprite_(std::move(spr)) {}
  engine::ReactiveProperty<std::optional<engine::Picture>>& Sprite() override { return Sprite_; }
  void OpenLink() override;

  std::string Link;

 private:
  engine::ReactiveProperty<std::optional<engine::Picture>> Sprite_;
};

using MoreGameList = std::shared_ptr<const std::vector<std::shared_ptr<IMoreGameInfo>>>;

class MoreGameMng : public Singleton<MoreGameMng> {
 public:
  static constexpr int retryCount = 5;
  static constexpr float retryDelay = 5.0f;
  static constexpr const char* platformInfoFile = "MoreGame - aos.json";
  static constexpr int kMaxPictureSide = 1024;
  static constexpr std::size_t kMaxEntries = 50;
  // The cache folder's own name.
  static constexpr const char* CacheFolderName = "MoreGame";

  static MoreGameMng* Instance() { return Singleton<MoreGameMng>::Instance(); }

  void Init(std::string rootUrl, int appid);
  void MakeInfo(const std::vector<MoreGameJson>& values);
  // A request for game id's picture; the tile's picture follows it.
  void GetTextureUrl(int id, std::shared_ptr<IMoreGameInfo> into);

  engine::ReactiveProperty<MoreGameList>& CollectionInfo() { return _collectionInfo; }
  engine::ReactiveProperty<bool>& Possible() { return possible_; }
  const std::string& rootUrl() const { return _rootUrl; }
  int Outstanding() const { return (http_ ? http_->Outstanding() : 0) + decoder_.Outstanding(); }
  bool Refused(int id) const { return refused_.count(id) > 0; }

  static std::vector<MoreGameJson> ReadList(const std::string& text);

  void Update() override;

 private:
  engine::Routine Download(std::string url, std::string keepAs, bool list, std::shared_ptr<IMoreGameInfo> into, int id);
  void TakeList(const std::string& text, bool kept);
  static std::string PictureFile(int id);
  // The decoded picture into the tile, or the id refused for the run.
  void ShowDecoded(int id, engine::PictureDecoder::Result r, const std::shared_ptr<IMoreGameInfo>& into);

  engine::ReactiveProperty<MoreGameList> _collectionInfo;
  engine::ReactiveProperty<bool> possible_{false};
  std::string _rootUrl;
  int _appid = 0;
  std::unique_ptr<engine::HttpQueue> http_;
  engine::PictureDecoder decoder_;
  std::set<int> refused_;
};

}  // namespace BR::MoreGame

#include "platform/services/VideoPlayer.h"

#include <filesystem>
#include <map>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace engine {

namespace {
// A file decoded once while it stays the same: every show prepares again.
std::optional<Picture> PosterOf(const std::string& path, std::uintmax_t size) {
  struct Kept {
    std::uintmax_t size;
    std::filesystem::file_time_type time;
    std::optional<Picture> poster;
  };
  static std::map<std::string, Kept> kept;
  std::error_code ec;
  const auto time = std::filesystem::last_write_time(path, ec);
  if (auto it = kept.find(path); it != kept.end() && it->second.size == size && it->second.time == time)
    if (!it->second.poster || RuntimeImages::Find(it->second.poster->sprite)) return it->second.poster;
  std::optional<Picture> poster;
  if (size <= VideoPlayer::kMaxPosterBytes)
    if (auto bytes = Files::Read(path, VideoPlayer::kMaxPosterBytes))
      poster = AddPicture("video_" + std::filesystem::path(path).stem().string(), *bytes, VideoPlayer::kMaxPosterSide);
  kept[path] = {size, time, poster};
  return poster;
}
}  // namespace

void VideoPlayer::SetUrl(std::string path) { url_ = std::move(path); }

void VideoPlayer::Prepare() {
  prepared_ = playing_ = false;
  preparing_ = true;
}

void VideoPlayer::Stop() {
  playing_ = false;
  preparing_ = false;
}

int VideoPlayer::SubscribePrepared(Handler handler) {
  prepared_handlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void VideoPlayer::UnsubscribePrepared(int id) {
  std::erase_if(prepared_handlers_, [id](const auto& h) { return h.first == id; });
}

void VideoPlayer::Update() {
  if (!preparing_) return;
  preparing_ = false;
  std::error_code ec;
  const auto size = std::filesystem::file_size(url_, ec);
  if (ec || size == 0 || !std::filesystem::is_regular_file(url_, ec)) {
    spdlog::info("video player (local stand-in): nothing to prepare at {}", std::filesystem::path(url_).filename().string());
    return;
  }
  poster_ = PosterOf(url_, size);
  width_ = poster_ ? poster_->width : kDefaultWidth;
  height_ = poster_ ? poster_->height : kDefaultHeight;
  prepared_ = true;
  playing_ = playOnAwake;
  // A handler may unsubscribe itself.
  auto handlers = prepared_handlers_;
  for (auto& [id, handler] : handlers) handler(*this);
}

}  // namespace engine

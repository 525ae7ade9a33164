/*
 * Prepares a still picture for a path and tells its subscribers when that is done; no film is
 * decoded. Prepare only marks the request, and the next Update checks the file, uses a kept result
 * or starts a decode. Each way that finds a usable file ends in Complete, which sets the size and
 * calls the handlers. A serial number, raised by Prepare and Stop, tells a current decode result
 * from an outdated one.
 */
#include "platform/services/VideoPlayer.h"

#include <filesystem>
#include <map>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {
// A file decoded once while it stays the same: every show prepares again.
struct Kept {
  std::uintmax_t size;
  std::filesystem::file_time_type time;
  std::optional<Picture> poster;
};
std::map<std::string, Kept>& KeptPosters() {
  static std::map<std::string, Kept> kept;
  return kept;
}
// An entry counts while size and write time both match. It must also still have its sprite
// registered, unless it records that the file gave no poster.
const Kept* KeptPoster(const std::string& path, std::uintmax_t size, std::filesystem::file_time_type time) {
  auto& kept = KeptPosters();
  if (auto it = kept.find(path); it != kept.end() && it->second.size == size && it->second.time == time)
    if (!it->second.poster || RuntimeImages::Find(it->second.poster->sprite)) return &it->second;
  return nullptr;
}
}  // namespace

void VideoPlayer::SetUrl(std::string path) { url_ = std::move(path); }

void VideoPlayer::Prepare() {
  prepared_ = playing_ = false;
  preparing_ = true;
  ++serial_;
}

void VideoPlayer::Stop() {
  playing_ = false;
  preparing_ = false;
  // A decode already under way is not halted; the new serial makes its result pass this player by.
  ++serial_;
}

int VideoPlayer::SubscribePrepared(Handler handler) {
  prepared_handlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void VideoPlayer::UnsubscribePrepared(int id) {
  std::erase_if(prepared_handlers_, [id](const auto& h) { return h.first == id; });
}

void VideoPlayer::Update() {
  decoder_.Poll();
  if (!preparing_) return;
  // Cleared before the checks, so one Prepare makes one attempt, whatever comes of it.
  preparing_ = false;
  std::error_code ec;
  const auto size = std::filesystem::file_size(url_, ec);
  // A missing, empty or irregular file ends the attempt without Complete: prepared_ stays false
  // and the handlers are not called.
  if (ec || size == 0 || !std::filesystem::is_regular_file(url_, ec)) {
    spdlog::info("video player (local stand-in): nothing to prepare at {}", std::filesystem::path(url_).filename().string());
    return;
  }
  const auto time = std::filesystem::last_write_time(url_, ec);
  if (const Kept* kept = KeptPoster(url_, size, time)) return Complete(kept->poster);
  // A film is no picture: nothing to decode, no poster.
  if (size > kMaxPosterBytes) {
    // The missing poster is remembered too, so the next Prepare of the same file ends at the
    // lookup above.
    KeptPosters()[url_] = {size, time, std::nullopt};
    return Complete(std::nullopt);
  }
  // The decode may outlast this component, so the callback holds a reference it can test, not a
  // bare this.
  ComponentRef<VideoPlayer> self(this);
  decoder_.DecodeFile(url_, kMaxPosterBytes, kMaxPosterSide,
                      [self, serial = serial_, path = url_, size, time](PictureDecoder::Result r) {
                        std::optional<Picture> poster;
                        if (r.pixels)
                          poster = AddPixels("video_" + std::filesystem::path(path).stem().string(), std::move(*r.pixels));
                        // Stored before the serial is checked: even when this player has moved on,
                        // the next show of the file can use the result.
                        KeptPosters()[path] = {size, time, poster};
                        auto* player = self.get();
                        if (player && player->serial_ == serial) player->Complete(std::move(poster));
                      });
}

void VideoPlayer::Complete(std::optional<Picture> poster) {
  poster_ = std::move(poster);
  // Without a poster the default size stands in, so handlers find a width and height either way.
  width_ = poster_ ? poster_->width : kDefaultWidth;
  height_ = poster_ ? poster_->height : kDefaultHeight;
  prepared_ = true;
  playing_ = playOnAwake;
  // A handler may unsubscribe itself.
  auto handlers = prepared_handlers_;
  // The loop runs over the copy, so a handler removed by an earlier one in this round is still
  // called once more.
  for (auto& [id, handler] : handlers) handler(*this);
}

}  // namespace engine

#pragma once
// The engine's video player as a desktop has it: no decoder for films, so
// it "plays" a local file by showing its poster frame. A file that is a
// picture (the first frame of a GIF, a PNG or a JPEG) is its own poster;
// any other readable file has none, and whoever shows the player draws a
// card of its own in its place. Preparing reads and decodes the file off
// the game thread (it came from a download) and completes on the frame its
// poster is ready; a file that is missing or empty never completes, as a
// film that cannot be prepared does not.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/PictureDecode.h"
#include "platform/render/PictureDecoder.h"

namespace engine {

class VideoPlayer : public Component {
 public:
  // Films have no size of their own here: a poster-less one is 16:9.
  static constexpr int kDefaultWidth = 320, kDefaultHeight = 180;
  static constexpr int kMaxPosterSide = 1024;
  static constexpr std::uintmax_t kMaxPosterBytes = 8u * 1024u * 1024u;

  using Handler = std::function<void(VideoPlayer&)>;

  void SetUrl(std::string path);
  const std::string& url() const { return url_; }
  void Prepare();
  void Stop();
  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  // Starts playing once prepared (a player's own setting).
  bool playOnAwake = true;

  // The prepared frame's size, and its picture when the file is one.
  int width() const { return width_; }
  int height() const { return height_; }
  const std::optional<Picture>& poster() const { return poster_; }

  // Raised once a preparation completes.
  int SubscribePrepared(Handler handler);
  void UnsubscribePrepared(int id);

  void Update() override;

 private:
  void Complete(std::optional<Picture> poster);

  std::string url_;
  PictureDecoder decoder_;
  // Bumped by each Prepare and Stop: a poster of an older one is not taken.
  int serial_ = 0;
  bool preparing_ = false, prepared_ = false, playing_ = false;
  int width_ = 0, height_ = 0;
  std::optional<Picture> poster_;
  std::vector<std::pair<int, Handler>> prepared_handlers_;
  int nextId_ = 1;
};

}  // namespace engine

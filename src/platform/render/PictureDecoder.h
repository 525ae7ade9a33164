#pragma once
// Pictures decoded off the game thread: the bytes (or a file, read there
// too) go to a worker of this decoder's own, and the result comes back on
// the game thread, in the order the jobs finished, when it calls Poll
// (once a frame). A picture from outside never holds up a frame, however
// large or slow it is to read.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/WorkQueue.h"
#include "platform/render/PictureDecode.h"

namespace engine {

class PictureDecoder {
 public:
  struct Result {
    std::optional<Pixels> pixels;
    // Broken: a GIF that is damaged (its callers may tell it apart).
    GifStatus gif = GifStatus::NotGif;
    // The file was missing, empty or over its byte bound.
    bool unread = false;
  };
  using Done = std::function<void(Result)>;

  // Going away, it waits for the job in hand; the queued ones are dropped
  // unanswered.

  void Decode(std::string bytes, int maxSide, Done done);
  void DecodeFile(std::filesystem::path path, std::uintmax_t maxBytes, int maxSide, Done done);

  // Runs the callbacks of the finished jobs; returns how many.
  int Poll();
  // Queued, in hand or finished and not yet handed back.
  int Outstanding() const;

 private:
  struct Job {
    std::string bytes;
    std::optional<std::filesystem::path> path;
    std::uintmax_t maxBytes = 0;
    int maxSide = 0;
    Done done;
    Result result;
  };
  static void Work(Job& job);

  WorkQueue<Job> work_{&PictureDecoder::Work};
};

}  // namespace engine

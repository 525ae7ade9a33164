/*
 * Queues decode jobs on a WorkQueue and delivers their results from Poll. Decode fills a job with
 * bytes and DecodeFile with a path; Work turns either into a Result, and Poll passes it to the
 * job's callback.
 */
#include "platform/render/PictureDecoder.h"

#include "platform/base/Files.h"

namespace engine {

void PictureDecoder::Decode(std::string bytes, int maxSide, Done done) {
  Job job;
  job.bytes = std::move(bytes);
  job.maxSide = maxSide;
  job.done = std::move(done);
  work_.Add(std::move(job));
}

void PictureDecoder::DecodeFile(std::filesystem::path path, std::uintmax_t maxBytes, int maxSide, Done done) {
  Job job;
  job.path = std::move(path);
  job.maxBytes = maxBytes;
  job.maxSide = maxSide;
  job.done = std::move(done);
  work_.Add(std::move(job));
}

void PictureDecoder::Work(Job& job) {
  std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(job.bytes.data()), job.bytes.size()};
  // Declared outside the branch because bytes views its data until decoding ends.
  std::optional<std::vector<std::uint8_t>> file;
  if (job.path) {
    file = Files::Read(*job.path, job.maxBytes);
    if (file && !file->empty()) bytes = *file;
    else job.result.unread = true;
  }
  if (!job.result.unread) {
    GifFrame gif = DecodeGifFirstFrame(bytes, job.maxSide);
    job.result.gif = gif.status;
    if (gif.status == GifStatus::Ok) job.result.pixels = std::move(gif.pixels);
    else if (gif.status == GifStatus::NotGif) job.result.pixels = DecodePngOrJpeg(bytes, job.maxSide);
  }
  // Releases the encoded bytes now, as the finished job still waits for Poll; clear alone may keep
  // the capacity.
  job.bytes.clear();
  job.bytes.shrink_to_fit();
}

int PictureDecoder::Poll() {
  std::vector<Job> done = work_.TakeFinished();
  for (Job& job : done)
    if (job.done) job.done(std::move(job.result));
  return int(done.size());
}

int PictureDecoder::Outstanding() const { return work_.Outstanding(); }

}  // namespace engine

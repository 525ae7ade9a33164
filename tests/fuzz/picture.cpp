// module: social
// A cached profile picture's bytes: a GIF's first frame, or a PNG or JPEG.
// Whatever the file, decoding ends; a picture it gives fills its whole size.
#include "FuzzSupport.h"
#include "social/WX_BufferManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  auto gif = WX_BufferManager::GetGIF(bytes);
  if (gif.status == WX_BufferManager::GifStatus::Ok && !gif.pixels.Valid()) fuzz::Fail("a GIF frame without its pixels");
  if (gif.status != WX_BufferManager::GifStatus::Ok && !gif.pixels.rgba.empty())
    fuzz::Fail("a refused GIF still gave pixels");
  if (gif.status == WX_BufferManager::GifStatus::NotGif)
    if (auto image = WX_BufferManager::DecodeImage(bytes); image && !image->Valid()) fuzz::Fail("an image without its pixels");
  return 0;
}

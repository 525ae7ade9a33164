#pragma once
// Rasterised SVG art kept on disk between runs, so a start does not pay for
// rasterising again. An entry is named by the SVG's content hash and the
// raster size; it is checked whole (header, size, pixel checksum) before it
// is used, and a broken or stale one is made again, never trusted.
#include <SDL.h>

#include <cstdint>
#include <filesystem>

#include "platform/render/SdlHandles.h"

namespace engine {

class RasterCache {
 public:
  // An empty folder switches the cache off.
  explicit RasterCache(std::filesystem::path folder);

  // The ABGR8888 raster SDL_image made of this content when asked for w x h
  // (it keeps the image's proportions, so it may be smaller), or null.
  sdl::Surface Load(std::uint64_t content, int w, int h) const;
  // Keeps that raster for the next run; failures are logged once.
  void Store(std::uint64_t content, int w, int h, const SDL_Surface* raster) const;

  std::filesystem::path EntryPath(std::uint64_t content, int w, int h) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine

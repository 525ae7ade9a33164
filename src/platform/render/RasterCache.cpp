/*
 * Keeps rasters as files made of a fixed header and raw 32-bit pixels. Store writes this layout
 * and Load reads it back, both finding the file through EntryPath, so content hash, requested size
 * and SDL_image version must all match. An entry that fails a check is a miss: Load returns null.
 */
#include "platform/render/RasterCache.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

constexpr char kMagic[8] = {'W', 'X', 'R', 'A', 'S', 'T', '0', '1'};

// Written and read as raw memory, so changing a member, its type or the order changes the file
// format and needs a new kMagic.
struct Header {
  char magic[8];
  std::uint32_t w, h;
  std::uint64_t content;
  std::uint64_t checksum;
};

// Word by word, so checking a full-screen raster costs well under a millisecond.
std::uint64_t Checksum(const std::uint32_t* px, std::size_t n) {
  // The count seeds the hash and each step feeds on the last, so the number and order of pixels
  // matter too.
  std::uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
  for (std::size_t i = 0; i < n; ++i) {
    h = (h ^ px[i]) * 0xff51afd7ed558ccdull;
    h ^= h >> 29;
  }
  return h;
}

// Rasters from another SDL_image may differ: they are other entries.
unsigned LibraryVersion() {
  const SDL_version* v = IMG_Linked_Version();
  return v->major * 10000u + v->minor * 100u + v->patch;
}

}  // namespace

RasterCache::RasterCache(fs::path folder) : folder_(std::move(folder)) {}

fs::path RasterCache::EntryPath(std::uint64_t content, int w, int h) const {
  char name[80];
  // w and h are the size asked for, not the raster's own, which is in the header and may be
  // smaller.
  std::snprintf(name, sizeof name, "%016llx-%dx%d-%u.raster", static_cast<unsigned long long>(content), w, h,
                LibraryVersion());
  return folder_ / name;
}

sdl::Surface RasterCache::Load(std::uint64_t content, int w, int h) const {
  if (folder_.empty()) return nullptr;
  std::ifstream in(EntryPath(content, w, h), std::ios::binary);
  if (!in) return nullptr;
  Header head{};
  if (!in.read(reinterpret_cast<char*>(&head), sizeof head) || std::memcmp(head.magic, kMagic, sizeof kMagic) != 0 ||
      head.w < 1 || head.h < 1 || head.w > std::uint32_t(w) || head.h > std::uint32_t(h) || head.content != content)
    return nullptr;
  const int rw = int(head.w), rh = int(head.h);
  const std::size_t n = std::size_t(rw) * std::size_t(rh);
  sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, rw, rh, 32, SDL_PIXELFORMAT_ABGR8888));
  // The pixels are read in one run, which needs rows without padding.
  if (!s || s->pitch != rw * 4) return nullptr;
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  // The peek refuses a file with bytes left over after the pixels.
  if (!in.read(reinterpret_cast<char*>(px), std::streamsize(n * 4)) || in.peek() != EOF) return nullptr;
  if (Checksum(px, n) != head.checksum) return nullptr;
  return s;
}

void RasterCache::Store(std::uint64_t content, int w, int h, const SDL_Surface* raster) const {
  if (folder_.empty() || !raster || raster->format->format != SDL_PIXELFORMAT_ABGR8888 ||
      raster->pitch != raster->w * 4)
    return;
  const auto* px = static_cast<const std::uint32_t*>(raster->pixels);
  const std::size_t n = std::size_t(raster->w) * std::size_t(raster->h);
  Header head{};
  std::memcpy(head.magic, kMagic, sizeof kMagic);
  head.w = std::uint32_t(raster->w);
  head.h = std::uint32_t(raster->h);
  head.content = content;
  head.checksum = Checksum(px, n);
  // Written aside and renamed, so a run that stops half-way leaves no entry.
  const fs::path final = EntryPath(content, w, h);
  fs::path part = final;
  part += ".part";
  std::error_code ec;
  fs::create_directories(folder_, ec);
  {
    // This scope closes the stream before the rename, so buffered data is written out first.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&head), sizeof head);
    out.write(reinterpret_cast<const char*>(px), std::streamsize(n * 4));
    if (!out) {
      Log::WarnOnce("raster-cache", "the raster cache cannot be written in " + folder_.string());
      // Closed before the removal because some platforms refuse to delete an open file.
      out.close();
      fs::remove(part, ec);
      return;
    }
  }
  fs::rename(part, final, ec);
  if (ec) Log::WarnOnce("raster-cache", "the raster cache cannot be written in " + folder_.string() + ": " + ec.message());
}

}  // namespace engine

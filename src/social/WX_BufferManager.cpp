#include "social/WX_BufferManager.h"

#include <SDL_image.h>
#include <gif_lib.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/render/SdlHandles.h"

namespace {
using Bytes = std::span<const std::uint8_t>;

// giflib reads through this and gets no byte beyond the end.
struct MemoryReader {
  Bytes bytes;
  std::size_t pos = 0;
};

int ReadGif(GifFileType* gif, GifByteType* out, int wanted) {
  auto* r = static_cast<MemoryReader*>(gif->UserData);
  if (wanted <= 0) return 0;
  const std::size_t n = std::min<std::size_t>(std::size_t(wanted), r->bytes.size() - r->pos);
  if (n) std::memcpy(out, r->bytes.data() + r->pos, n);
  r->pos += n;
  return int(n);
}

struct GifCloser {
  void operator()(GifFileType* g) const {
    int err = 0;
    DGifCloseFile(g, &err);
  }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

bool HasGifSignature(Bytes b) {
  return b.size() >= 6 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0);
}

// The frame's palette indexes, row by row from the top (an interlaced frame
// stores its rows in four passes).
bool ReadIndexes(GifFileType* gif, int w, int h, std::vector<GifPixelType>& out) {
  out.assign(std::size_t(w) * h, 0);
  auto row = [&](int y) { return DGifGetLine(gif, out.data() + std::size_t(y) * w, w) == GIF_OK; };
  if (!gif->Image.Interlace) {
    for (int y = 0; y < h; ++y)
      if (!row(y)) return false;
    return true;
  }
  static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < h; y += kStep[pass])
      if (!row(y)) return false;
  return true;
}

std::uint32_t Big32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Every chunk whole and matching its checksum, the size in bounds, an end:
// libpng can spend a minute on a cut or damaged file before it gives up.
bool WellFormedPng(Bytes b) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) return false;
  std::size_t at = 8;
  bool first = true;
  while (b.size() - at >= 12) {
    const std::uint32_t length = Big32(&b[at]);
    if (length > b.size() - at - 12) return false;
    const std::uint8_t* type = &b[at + 4];
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, uInt(length + 4));
    if (crc != Big32(type + 4 + length)) return false;
    if (first) {
      if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return false;
      const std::uint32_t w = Big32(type + 4), h = Big32(type + 8);
      if (w == 0 || h == 0 || w > std::uint32_t(WX_BufferManager::kMaxSide) || h > std::uint32_t(WX_BufferManager::kMaxSide))
        return false;
      first = false;
    }
    if (std::memcmp(type, "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  return false;
}

engine::Pixels FromSurface(SDL_Surface* s) {
  engine::sdl::Surface rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
  engine::Pixels p;
  if (!rgba) return p;
  p.width = rgba->w;
  p.height = rgba->h;
  p.rgba.resize(std::size_t(p.width) * p.height * 4);
  for (int y = 0; y < p.height; ++y)
    std::memcpy(p.rgba.data() + std::size_t(y) * p.width * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                std::size_t(p.width) * 4);
  return p;
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > WX_BufferManager::kMaxBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) return std::nullopt;
  return bytes;
}

// The file counts as cached when it is longer than a broken download.
bool Cached(const std::filesystem::path& path, std::uintmax_t& size) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  size = std::filesystem::file_size(path, ec);
  return !ec && size >= WX_BufferManager::kMinBytes;
}
}  // namespace

WX_BufferManager::GifResult WX_BufferManager::GetGIF(Bytes bytes) {
  GifResult result;
  if (!HasGifSignature(bytes)) return result;
  result.status = GifStatus::Broken;
  MemoryReader reader{bytes};
  int err = 0;
  GifHandle gif(DGifOpen(&reader, &ReadGif, &err));
  if (!gif) return result;
  const int sw = gif->SWidth, sh = gif->SHeight;
  if (sw <= 0 || sh <= 0 || sw > kMaxSide || sh > kMaxSide) return result;

  // The first frame, and the transparency of the graphic control before it.
  std::optional<int> transparent;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) != GIF_OK) return result;
    if (type == TERMINATE_RECORD_TYPE) return result;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK) return result;
      if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock gcb{};
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
          transparent = gcb.TransparentColor == NO_TRANSPARENT_COLOR ? std::nullopt : std::optional(gcb.TransparentColor);
      }
      while (block)
        if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK) return result;
      continue;
    }
    if (type == IMAGE_DESC_RECORD_TYPE) break;
    return result;
  }
  if (DGifGetImageDesc(gif.get()) != GIF_OK) return result;
  const GifImageDesc& d = gif->Image;
  if (d.Width <= 0 || d.Height <= 0 || d.Left < 0 || d.Top < 0 || d.Left + d.Width > sw || d.Top + d.Height > sh)
    return result;
  const ColorMapObject* palette = d.ColorMap ? d.ColorMap : gif->SColorMap;
  if (!palette || !palette->Colors || palette->ColorCount <= 0) return result;
  std::vector<GifPixelType> indexes;
  if (!ReadIndexes(gif.get(), d.Width, d.Height, indexes)) return result;

  engine::Pixels& px = result.pixels;
  px.width = sw;
  px.height = sh;
  px.rgba.assign(std::size_t(sw) * sh * 4, 0);
  for (int r = 0; r < d.Height; ++r)
    for (int c = 0; c < d.Width; ++c) {
      const int index = indexes[std::size_t(r) * d.Width + c];
      if (transparent && index == *transparent) continue;
      if (index >= palette->ColorCount) {
        px = {};
        return result;
      }
      const GifColorType& colour = palette->Colors[index];
      std::uint8_t* p = &px.rgba[(std::size_t(d.Top + r) * sw + std::size_t(d.Left + c)) * 4];
      p[0] = colour.Red, p[1] = colour.Green, p[2] = colour.Blue, p[3] = 255;
    }
  result.status = GifStatus::Ok;
  return result;
}

std::optional<engine::Pixels> WX_BufferManager::DecodeImage(Bytes bytes) {
  if (bytes.empty() || bytes.size() > std::size_t(INT32_MAX)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return std::nullopt;
  const char* type = IMG_isPNG(rw) ? (WellFormedPng(bytes) ? "PNG" : nullptr) : IMG_isJPG(rw) ? "JPG" : nullptr;
  engine::sdl::Surface s(type ? IMG_LoadTyped_RW(rw, 0, type) : nullptr);
  SDL_RWclose(rw);
  if (!s || s->w <= 0 || s->h <= 0 || s->w > kMaxSide || s->h > kMaxSide) return std::nullopt;
  engine::Pixels p = FromSurface(s.get());
  if (!p.Valid()) return std::nullopt;
  return p;
}

bool WX_BufferManager::IsPictureName(std::string_view id) {
  const bool ok = !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
  });
  if (!ok) engine::Log::WarnOnce("picture-id:" + std::string(id.substr(0, 64)),
                                 "picture cache: a user id that is not letters and digits names no picture");
  return ok;
}

std::optional<std::filesystem::path> WX_BufferManager::CachePath(const std::string& id) {
  if (!IsPictureName(id)) return std::nullopt;
  return engine::Paths::DataDir() / ("__" + id);
}

std::string WX_BufferManager::PictureAddress(const std::string& id) {
  // Dots too: an id of dots must not climb the address's path.
  std::string segment;
  for (char ch : engine::HttpClient::UrlEncode(id)) segment += ch == '.' ? std::string("%2E") : std::string(1, ch);
  return engine::Settings::GetString("social.graph_url") + "/" + segment + "/picture?width=50&height=50";
}

bool WX_BufferManager::CachePicture(const std::string& id, const std::filesystem::path& source) {
  const auto target = CachePath(id);
  if (!target) return false;
  auto bytes = ReadBytes(source);
  if (!bytes || bytes->size() < kMinBytes) {
    spdlog::warn("picture cache: the picture of a friend is missing, empty or too large; the face stays");
    return false;
  }
  const GifStatus gif = GetGIF(*bytes).status;
  const bool readable = gif == GifStatus::Ok || (gif == GifStatus::NotGif && DecodeImage(*bytes));
  if (!readable) {
    spdlog::warn("picture cache: a friend's picture is not a readable GIF, PNG or JPEG; not taken");
    return false;
  }
  if (auto kept = ReadBytes(*target); kept && *kept == *bytes) return true;
  // Written beside it and moved over it, so a reader never sees half a file.
  std::filesystem::path temp = *target;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out.write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()))) {
      spdlog::warn("picture cache: a picture could not be written to the data folder");
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, *target, ec);
  if (ec) {
    spdlog::warn("picture cache: a picture could not be stored: {}", ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

void WX_BufferManager::CachePictures(const engine::SocialProfile& profile) {
  if (!profile.picture.empty()) CachePicture(profile.id, profile.picture);
  for (const auto& f : profile.friends)
    if (!f.picture.empty()) CachePicture(f.id, f.picture);
}

WX_BufferManager* WX_BufferManager::FindInstance() {
  auto* go = engine::GameObject::Find(ObjectName);
  return go ? go->GetComponent<WX_BufferManager>() : nullptr;
}

WX_BufferManager* WX_BufferManager::Create(engine::GameObject* parent) {
  return engine::GameObject::Create(ObjectName, parent)->AddComponent<WX_BufferManager>();
}

void WX_BufferManager::GetImg(const std::string&, const std::string& fileName, ResponseImgDelegate callback) {
  StartRoutine(Load(fileName, std::move(callback)));
}

engine::Routine WX_BufferManager::Load(std::string fileName, ResponseImgDelegate callback) {
  const auto path = CachePath(fileName);
  std::uintmax_t size = 0;
  if (!path || !Cached(*path, size)) co_return;
  // The read is not instant on a device; nobody is called back while still asking.
  co_await engine::WaitFrame{};
  auto texture = ReadFile(fileName, *path);
  if (texture && callback) callback(std::move(*texture));
}

std::optional<std::optional<WX_Texture>> WX_BufferManager::ReadFile(const std::string& fileName,
                                                                   const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  const auto time = std::filesystem::last_write_time(path, ec);
  if (ec) return std::optional<WX_Texture>{};
  if (auto it = decoded_.find(fileName); it != decoded_.end() && it->second.size == size && it->second.time == time)
    return std::optional<WX_Texture>{it->second.texture};
  auto bytes = ReadBytes(path);
  if (!bytes || bytes->empty()) {
    spdlog::warn("picture cache: a cached picture could not be read");
    return std::optional<WX_Texture>{};
  }
  GifResult gif = GetGIF(*bytes);
  if (gif.status == GifStatus::Broken) {
    engine::Log::WarnOnce("picture-broken:" + fileName, "picture cache: a cached GIF is broken; it is not shown");
    return std::nullopt;
  }
  std::optional<engine::Pixels> pixels;
  if (gif.status == GifStatus::Ok)
    pixels = std::move(gif.pixels);
  else
    pixels = DecodeImage(*bytes);
  if (!pixels) {
    engine::Log::WarnOnce("picture-bad:" + fileName, "picture cache: a cached picture is no readable PNG or JPEG");
    return std::optional<WX_Texture>{};
  }
  WX_Texture texture{"", pixels->width, pixels->height};
  if (auto it = decoded_.find(fileName); it != decoded_.end()) engine::RuntimeImages::Remove(it->second.texture.sprite);
  texture.sprite = engine::RuntimeImages::Add("face", std::move(*pixels));
  decoded_[fileName] = Decoded{size, time, texture};
  return std::optional<WX_Texture>{texture};
}

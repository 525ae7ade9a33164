/*
 * Turns sprite names into textures, through three layers: decoded images by name, rasters of SVG
 * art by name and size in a bounded memory cache, and a disk cache by content hash and size. Load
 * finds the image, Get or GetStepped chooses a size, and Make fills a raster on a miss. PNGs and
 * runtime images have a single texture that lives with the image. Textures handed out are borrowed
 * from the store, and BeginFrame has to run each frame to renew the budget of exact sizes.
 */
#include "platform/render/SpriteStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/render/RuntimeImages.h"
#include "platform/render/SoftBlit.h"
#include "platform/render/SvgInfo.h"

namespace engine {
namespace {
// Longest side, in pixels, that an SVG raster is asked for.
constexpr int kMaxRaster = 4096;

// The name must be longer than the extension, so ".svg" by itself does not match.
bool HasExtension(const std::string& name, const char* ext) {
  std::size_t n = std::char_traits<char>::length(ext);
  return name.size() > n && name.compare(name.size() - n, n, ext) == 0;
}

}  // namespace

// Takes over the surface and returns a raster whose texture is null on failure, which callers must
// check. With a software renderer it also tries to provide the pixels for direct drawing.
SpriteStore::Raster SpriteStore::MakeRaster(sdl::Surface s) {
  Raster r;
  if (keepPixels_ && s->format->format == SDL_PIXELFORMAT_ABGR8888) {
    // A software renderer's texture is pixels in memory: drawn straight from
    // through a view of them, not from a second copy.
    r.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h));
    void* px = nullptr;
    int pitch = 0;
    if (r.texture && SDL_LockTexture(r.texture.get(), nullptr, &px, &pitch) == 0) {
      // Row by row, since the texture's pitch may differ from the surface's.
      for (int y = 0; y < s->h; ++y)
        std::memcpy(static_cast<std::uint8_t*>(px) + std::size_t(y) * pitch,
                    static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * s->pitch, std::size_t(s->w) * 4);
      SDL_UnlockTexture(r.texture.get());
      // This surface neither copies nor owns px, so it is usable only as long as the texture
      // lives.
      r.pixels.reset(SDL_CreateRGBSurfaceWithFormatFrom(px, s->w, s->h, 32, pitch, SDL_PIXELFORMAT_ABGR8888));
    }
    if (r.pixels) {
      SDL_SetTextureBlendMode(r.texture.get(), SDL_BLENDMODE_BLEND);
      r.id = nextId_++;
      r.opaque = softblit::IsOpaque(r.pixels.get());
      r.view = true;
      return r;
    }
    // Drops a half-made attempt, so that the ordinary route below starts from an empty raster.
    r = Raster{};
  }
  r.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (!r.texture) return r;
  SDL_SetTextureBlendMode(r.texture.get(), SDL_BLENDMODE_BLEND);
  r.id = nextId_++;
  Uint32 format = 0;
  SDL_QueryTexture(r.texture.get(), &format, nullptr, nullptr, nullptr);
  // Kept only where the texture holds these very pixels.
  if (keepPixels_ && format == SDL_PIXELFORMAT_ABGR8888 && s->format->format == format) {
    r.opaque = softblit::IsOpaque(s.get());
    r.pixels = std::move(s);
  }
  return r;
}

// The pointers are borrowed from the raster. Images outside the raster cache pass no place, and
// Keep then ignores them.
SpriteStore::Drawable SpriteStore::ToDrawable(const Raster& r, const Image& img, const void* place) {
  int w = 0, h = 0;
  SDL_QueryTexture(r.texture.get(), nullptr, nullptr, &w, &h);
  return Drawable{r.texture.get(), w, h, img.natural, r.pixels.get(), r.opaque, r.id, true, place};
}

SpriteStore::SpriteStore(SDL_Renderer* renderer, std::size_t rasterCapacity, std::size_t rasterBytes,
                         RasterCache diskCache, int exactPerFrame)
    : renderer_(renderer),
      rasters_(rasterCapacity, rasterBytes),
      disk_(std::move(diskCache)),
      exactPerFrame_(exactPerFrame),
      exactLeft_(exactPerFrame) {
  SDL_RendererInfo info{};
  keepPixels_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

float SpriteStore::RasterStep(float scale) {
  if (!(scale > 0)) return 1.0f / 256;
  // The small subtraction keeps a scale that is already a step, give or take float noise, from
  // moving to the next one. Scale 1 stays 1, while 1.05 gives 0.56 steps, rounded up to 1, which
  // is 2^(1/8) or about 1.09.
  float steps = std::ceil(std::log2(scale) * 8.0f - 1e-4f);
  return std::exp2(steps / 8.0f);
}

Vec2 SpriteStore::SizedRaster(Vec2 natural, float width, float height) {
  const int w = std::clamp(int(std::lround(width)), 1, kMaxRaster);
  const int h = std::clamp(int(std::lround(height)), 1, kMaxRaster);
  // The smaller ratio keeps the proportions: art of 100 x 50 asked for at 200 x 75 takes 1.5 and
  // gives 150 x 75. Both natural sides must be above zero.
  const float scale = std::min(float(w) / natural.x, float(h) / natural.y);
  return {std::ceil(natural.x * scale), std::ceil(natural.y * scale)};
}

// Looks in the last hit, the map, the runtime images and then the files. The pointer stays good
// because map entries do not move when others are added and none is erased here.
SpriteStore::Image* SpriteStore::Load(const std::string& name) {
  // A drawing asks a sprite's size, colour and raster one after another.
  if (lastImage_ && name == lastName_) return lastImage_;
  if (auto it = images_.find(name); it != images_.end()) {
    if (!it->second) return nullptr;
    lastName_ = name;
    return lastImage_ = &*it->second;
  }
  std::optional<Image> result;
  if (const Pixels* px = RuntimeImages::Find(name); px && name.rfind(RuntimeImages::Collection, 0) == 0) {
    // Copied: the surface must own its pixels for as long as the raster lives.
    sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, px->width, px->height, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) {
      for (int y = 0; y < px->height; ++y)
        std::memcpy(static_cast<std::uint8_t*>(s->pixels) + std::size_t(y) * s->pitch,
                    px->rgba.data() + std::size_t(y) * px->width * 4, std::size_t(px->width) * 4);
      Image img;
      img.natural = {float(px->width), float(px->height)};
      img.png = MakeRaster(std::move(s));
      if (img.png.texture) result = std::move(img);
    }
    // Not remembered when missing: the name may be added later.
    if (!result) return nullptr;
    return &*(images_[name] = std::move(result));
  }
  std::optional<std::filesystem::path> path;
  bool svg = false;
  // A name with its extension is looked up exactly; without one, the SVG wins over a PNG of the
  // same name.
  if (HasExtension(name, ".svg") || HasExtension(name, ".png")) {
    path = Resources::Find("sprites/" + name);
    svg = HasExtension(name, ".svg");
  } else if ((path = Resources::Find("sprites/" + name + ".svg"))) {
    svg = true;
  } else {
    path = Resources::Find("sprites/" + name + ".png");
  }
  if (path && svg) {
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    Image img;
    img.svg = true;
    img.svgData = ss.str();
    // Identifies the art in the disk cache, so edited art does not pick up rasters of its old
    // content.
    img.hash = ContentHash(img.svgData);
    // The size is read from the text where it is plain; only other art is
    // rasterised to learn it.
    SvgInfo info = ReadSvgInfo(img.svgData);
    img.plain = info.plain;
    if (info.size) {
      img.natural = *info.size;
      result = std::move(img);
    } else {
      // The stream reads svgData in place, and the SVG loader leaves it open, so it is closed here
      // while the text still exists.
      SDL_RWops* rw = SDL_RWFromConstMem(img.svgData.data(), int(img.svgData.size()));
      sdl::Surface s(rw ? IMG_LoadSVG_RW(rw) : nullptr);
      if (rw) SDL_RWclose(rw);
      if (s) {
        img.natural = {float(s->w), float(s->h)};
        result = std::move(img);
      } else {
        Log::WarnOnce("sprite-bad:" + name, "sprite \"" + name + "\" is not a readable SVG: " + IMG_GetError());
      }
    }
  } else if (path) {
    sdl::Surface s(IMG_Load(path->string().c_str()));
    if (s) {
      Image img;
      img.natural = {float(s->w), float(s->h)};
      img.png = MakeRaster(std::move(s));
      if (img.png.texture) result = std::move(img);
    }
    if (!result) Log::WarnOnce("sprite-bad:" + name, "sprite \"" + name + "\" is not a readable PNG: " + IMG_GetError());
  }
  auto& slot = images_[name];
  slot = std::move(result);
  return slot ? &*slot : nullptr;
}

std::optional<Vec2> SpriteStore::NaturalSize(const std::string& name) {
  Image* img = Load(name);
  if (!img) return std::nullopt;
  return img->natural;
}

// No value means either a missing sprite or art that is not plain; NaturalSize tells the two
// apart.
std::optional<Color> SpriteStore::PlainColor(const std::string& name) {
  Image* img = Load(name);
  return img ? img->plain : std::nullopt;
}

std::optional<SpriteStore::Drawable> SpriteStore::Rasterise(const std::string& name, Image& img, int w, int h) {
  decltype(rasters_)::Place place = nullptr;
  // The view key spares a string copy on a hit; the owning key is built only for a miss.
  if (Raster* r = rasters_.Find(RasterKeyView{name, w, h}, &place)) return ToDrawable(*r, img, place);
  return Make(RasterKey{name, w, h}, img);
}

// Tries the disk first, then rasterises and stores the result there. A failure is not remembered,
// so the next request tries again, though the warning appears once.
std::optional<SpriteStore::Drawable> SpriteStore::Make(RasterKey key, Image& img) {
  const std::string& name = key.name;
  const int w = key.width, h = key.height;
  sdl::Surface s = disk_.Load(img.hash, w, h);
  if (!s) {
    SDL_RWops* rw = SDL_RWFromConstMem(img.svgData.data(), int(img.svgData.size()));
    s.reset(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (!s) {
      Log::WarnOnce("sprite-raster:" + name, "sprite \"" + name + "\" cannot be rasterised: " + IMG_GetError());
      return std::nullopt;
    }
    disk_.Store(img.hash, w, h, s.get());
  }
  Raster r = MakeRaster(std::move(s));
  if (!r.texture) return std::nullopt;
  decltype(rasters_)::Place place = nullptr;
  // The key is passed without being moved from, as name still refers to the string inside it.
  Raster& kept = rasters_.Put(key, std::move(r), &place);
  return ToDrawable(kept, img, place);
}

std::optional<SpriteStore::Drawable> SpriteStore::GetStepped(const std::string& name, float scale) {
  Image* img = Load(name);
  if (!img) return std::nullopt;
  // A PNG comes at its own size whatever the scale.
  if (!img->svg) return ToDrawable(img->png, *img);
  float step = RasterStep(scale);
  // A natural side of 64 at scale 1.05 uses the step 1.09 and becomes 70 pixels.
  int w = std::clamp(int(std::lround(img->natural.x * step)), 1, kMaxRaster);
  int h = std::clamp(int(std::lround(img->natural.y * step)), 1, kMaxRaster);
  return Rasterise(name, *img, w, h);
}

std::optional<SpriteStore::Drawable> SpriteStore::Get(const std::string& name, float width, float height) {
  Image* img = Load(name);
  if (!img) return std::nullopt;
  if (img->svg) {
    int w = std::clamp(int(std::lround(width)), 1, kMaxRaster);
    int h = std::clamp(int(std::lround(height)), 1, kMaxRaster);
    decltype(rasters_)::Place place = nullptr;
    // An exact raster already in memory costs nothing from the budget.
    if (Raster* r = rasters_.Find(RasterKeyView{name, w, h}, &place)) return ToDrawable(*r, *img, place);
    if (exactLeft_ > 0) {
      // Spent before the attempt, so rasters read from disk and failed ones count as well.
      --exactLeft_;
      return Make(RasterKey{name, w, h}, *img);
    }
    // Out of this frame's budget: a step now, the exact size a later frame.
    auto stepped = GetStepped(name, std::max(width / img->natural.x, height / img->natural.y));
    // Lets the caller know that a later request may return a different raster.
    if (stepped) stepped->settled = false;
    return stepped;
  }
  return GetStepped(name, std::max(width / img->natural.x, height / img->natural.y));
}

}  // namespace engine

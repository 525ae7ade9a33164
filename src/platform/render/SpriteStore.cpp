#include "platform/render/SpriteStore.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace engine {
namespace {
constexpr int kMaxRaster = 4096;

bool HasExtension(const std::string& name, const char* ext) {
  std::size_t n = std::char_traits<char>::length(ext);
  return name.size() > n && name.compare(name.size() - n, n, ext) == 0;
}

sdl::Texture ToTexture(SDL_Renderer* r, SDL_Surface* s) {
  sdl::Texture t(SDL_CreateTextureFromSurface(r, s));
  if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  return t;
}
}  // namespace

SpriteStore::SpriteStore(SDL_Renderer* renderer, std::size_t rasterCapacity, int exactPerFrame)
    : renderer_(renderer), rasters_(rasterCapacity), exactPerFrame_(exactPerFrame), exactLeft_(exactPerFrame) {}

float SpriteStore::RasterStep(float scale) {
  if (!(scale > 0)) return 1.0f / 256;
  float steps = std::ceil(std::log2(scale) * 8.0f - 1e-4f);
  return std::exp2(steps / 8.0f);
}

SpriteStore::Image* SpriteStore::Load(const std::string& name) {
  if (auto it = images_.find(name); it != images_.end()) return it->second ? &*it->second : nullptr;
  std::optional<Image> result;
  std::optional<std::filesystem::path> path;
  bool svg = false;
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
    SDL_RWops* rw = SDL_RWFromConstMem(img.svgData.data(), int(img.svgData.size()));
    sdl::Surface s(rw ? IMG_LoadSVG_RW(rw) : nullptr);
    if (rw) SDL_RWclose(rw);
    if (s) {
      img.natural = {float(s->w), float(s->h)};
      result = std::move(img);
    } else {
      Log::WarnOnce("sprite-bad:" + name, "sprite \"" + name + "\" is not a readable SVG: " + IMG_GetError());
    }
  } else if (path) {
    sdl::Surface s(IMG_Load(path->string().c_str()));
    if (s) {
      Image img;
      img.natural = {float(s->w), float(s->h)};
      img.png = ToTexture(renderer_, s.get());
      if (img.png) result = std::move(img);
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

std::optional<SpriteStore::Drawable> SpriteStore::Raster(const std::string& name, Image& img, int w, int h) {
  RasterKey key{name, w, h};
  if (sdl::Texture* t = rasters_.Find(key)) {
    int tw = 0, th = 0;
    SDL_QueryTexture(t->get(), nullptr, nullptr, &tw, &th);
    return Drawable{t->get(), tw, th, img.natural};
  }
  SDL_RWops* rw = SDL_RWFromConstMem(img.svgData.data(), int(img.svgData.size()));
  sdl::Surface s(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
  if (rw) SDL_RWclose(rw);
  if (!s) {
    Log::WarnOnce("sprite-raster:" + name, "sprite \"" + name + "\" cannot be rasterised: " + IMG_GetError());
    return std::nullopt;
  }
  sdl::Texture tex = ToTexture(renderer_, s.get());
  if (!tex) return std::nullopt;
  sdl::Texture& stored = rasters_.Put(key, std::move(tex));
  return Drawable{stored.get(), s->w, s->h, img.natural};
}

std::optional<SpriteStore::Drawable> SpriteStore::GetStepped(const std::string& name, float scale) {
  Image* img = Load(name);
  if (!img) return std::nullopt;
  if (!img->svg) {
    int w = 0, h = 0;
    SDL_QueryTexture(img->png.get(), nullptr, nullptr, &w, &h);
    return Drawable{img->png.get(), w, h, img->natural};
  }
  float step = RasterStep(scale);
  int w = std::clamp(int(std::lround(img->natural.x * step)), 1, kMaxRaster);
  int h = std::clamp(int(std::lround(img->natural.y * step)), 1, kMaxRaster);
  return Raster(name, *img, w, h);
}

std::optional<SpriteStore::Drawable> SpriteStore::Get(const std::string& name, float width, float height) {
  Image* img = Load(name);
  if (!img) return std::nullopt;
  if (img->svg) {
    int w = std::clamp(int(std::lround(width)), 1, kMaxRaster);
    int h = std::clamp(int(std::lround(height)), 1, kMaxRaster);
    bool cached = rasters_.Find(RasterKey{name, w, h}) != nullptr;
    if (cached || exactLeft_ > 0) {
      if (!cached) --exactLeft_;
      return Raster(name, *img, w, h);
    }
  }
  return GetStepped(name, std::max(width / img->natural.x, height / img->natural.y));
}

}  // namespace engine

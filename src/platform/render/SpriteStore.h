#pragma once
// Sprite images by name ("collection/name" -> assets/sprites/collection/name.svg
// or .png) as textures of one renderer. SVG art is rasterised at the size it
// is drawn, in steps, so it stays crisp without a new raster every frame of a
// scale tween.
#include <SDL.h>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/LruCache.h"
#include "platform/render/SdlHandles.h"

namespace engine {

class SpriteStore {
 public:
  struct Drawable {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // texture pixels
    Vec2 natural;                // the image's own size
  };

  SpriteStore(SDL_Renderer* renderer, std::size_t rasterCapacity, int exactPerFrame = 16);

  // A new frame: the budget of exact-size rasters starts again.
  void BeginFrame() { exactLeft_ = exactPerFrame_; }

  // The image's own size, or nullopt when the sprite does not exist.
  std::optional<Vec2> NaturalSize(const std::string& name);

  // A texture for drawing the sprite at width x height output pixels; nullopt
  // when missing (the caller draws the placeholder). SVGs come rasterised at
  // that very size when it is cached or the frame's budget allows (a 1:1
  // copy is far cheaper than a scaled one), else at the next step above.
  std::optional<Drawable> Get(const std::string& name, float width, float height);
  // Rasterised at one uniform scale (output pixels per image pixel), in steps.
  std::optional<Drawable> GetStepped(const std::string& name, float scale);

  // The raster scale an SVG drawn at `scale` is made at: the next step of
  // 2^(1/8) at or above it, so textures are at most ~9% larger than drawn.
  static float RasterStep(float scale);

  std::size_t CachedRasters() const { return rasters_.Size(); }

 private:
  struct Image {
    bool svg = false;
    Vec2 natural;
    std::string svgData;
    sdl::Texture png;
  };
  struct RasterKey {
    std::string name;
    int width, height;
    bool operator==(const RasterKey&) const = default;
  };
  struct RasterKeyHash {
    std::size_t operator()(const RasterKey& k) const {
      return std::hash<std::string>()(k.name) ^ (std::size_t(k.width) * 73856093u) ^ (std::size_t(k.height) * 19349663u);
    }
  };

  // nullptr when missing; misses are remembered so the disk is asked once.
  Image* Load(const std::string& name);
  std::optional<Drawable> Raster(const std::string& name, Image& img, int w, int h);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, std::optional<Image>> images_;
  LruCache<RasterKey, sdl::Texture, RasterKeyHash> rasters_;
  int exactPerFrame_;
  int exactLeft_;
};

}  // namespace engine

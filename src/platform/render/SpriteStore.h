#pragma once
// Sprite images by name ("collection/name" -> assets/sprites/collection/name.svg
// or .png) as textures of one renderer. SVG art is rasterised at the size it
// is drawn, in steps, so it stays crisp without a new raster every frame of a
// scale tween.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/LruCache.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SdlHandles.h"

namespace engine {

class SpriteStore {
 public:
  struct Drawable {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // texture pixels
    Vec2 natural;                // the image's own size
    // The texture's pixels (ABGR8888) for drawing straight into a software
    // target, or nullptr; id tells rasters apart even when memory is reused.
    SDL_Surface* pixels = nullptr;
    bool opaque = false;  // every pixel has alpha 255
    std::uint64_t id = 0;
    // The raster a later frame asking the same gets too: not one of the
    // steps a frame out of its exact-size budget is given meanwhile.
    bool settled = true;
    const void* place = nullptr;  // where the store keeps it (Keep)
  };

  // At most rasterCapacity rasters of rasterBytes in all are kept in memory;
  // they are also kept on disk in diskCache between runs.
  SpriteStore(SDL_Renderer* renderer, std::size_t rasterCapacity, std::size_t rasterBytes, RasterCache diskCache,
              int exactPerFrame = 16);

  // A new frame: the budget of exact-size rasters starts again, and what the
  // frame is handed stays valid until the next one.
  void BeginFrame() {
    exactLeft_ = exactPerFrame_;
    rasters_.Protect();
  }

  // The image's own size, or nullopt when the sprite does not exist.
  std::optional<Vec2> NaturalSize(const std::string& name);
  // The colour of art that is one opaque colour throughout: it is filled,
  // never rasterised.
  std::optional<Color> PlainColor(const std::string& name);

  // A texture for drawing the sprite at width x height output pixels; nullopt
  // when missing (the caller draws the placeholder). SVGs come rasterised at
  // that very size when it is cached or the frame's budget allows (a 1:1
  // copy is far cheaper than a scaled one), else at the next step above.
  std::optional<Drawable> Get(const std::string& name, float width, float height);
  // Rasterised at one uniform scale (output pixels per image pixel), in steps.
  std::optional<Drawable> GetStepped(const std::string& name, float scale);
  // What a Drawable of the last frame was drawn from, used in this frame
  // too, as Get would: a renderer drawing it again without asking keeps it.
  void Keep(const Drawable& d) {
    if (d.place) rasters_.Keep(d.place);
  }

  // The raster scale an SVG drawn at `scale` is made at: the next step of
  // 2^(1/8) at or above it, so textures are at most ~9% larger than drawn.
  static float RasterStep(float scale);
  // The size of the raster SDL_image makes of art of this natural size when
  // asked for the size it is drawn at.
  static Vec2 SizedRaster(Vec2 natural, float width, float height);

  std::size_t CachedRasters() const { return rasters_.Size(); }
  std::size_t CachedRasterBytes() const { return rasters_.TotalCost(); }

 private:
  // A texture with, when the software target can take them directly, its pixels.
  struct Raster {
    sdl::Texture texture;  // destroyed after pixels, which may view its memory
    sdl::Surface pixels;
    bool opaque = false;
    bool view = false;  // pixels are the texture's own
    std::uint64_t id = 0;
  };
  struct RasterBytes {
    std::size_t operator()(const Raster& r) const {
      return sdl::TextureBytes()(r.texture) + (r.view ? 0 : sdl::SurfaceBytes()(r.pixels));
    }
  };
  struct Image {
    bool svg = false;
    Vec2 natural;
    std::string svgData;
    std::uint64_t hash = 0;  // of svgData
    std::optional<Color> plain;
    Raster png;
  };
  struct RasterKey {
    std::string name;
    int width, height;
    bool operator==(const RasterKey&) const = default;
  };
  // A key to look a raster up by, without a copy of the name.
  struct RasterKeyView {
    std::string_view name;
    int width, height;
    friend bool operator==(const RasterKey& a, const RasterKeyView& b) {
      return a.width == b.width && a.height == b.height && a.name == b.name;
    }
  };
  struct RasterKeyHash {
    using is_transparent = void;
    static std::size_t Of(std::string_view name, int w, int h) {
      return std::hash<std::string_view>()(name) ^ (std::size_t(w) * 73856093u) ^ (std::size_t(h) * 19349663u);
    }
    std::size_t operator()(const RasterKey& k) const { return Of(k.name, k.width, k.height); }
    std::size_t operator()(const RasterKeyView& k) const { return Of(k.name, k.width, k.height); }
  };

  // nullptr when missing; misses are remembered so the disk is asked once.
  Image* Load(const std::string& name);
  std::optional<Drawable> Rasterise(const std::string& name, Image& img, int w, int h);
  // The raster of key, not held yet: from the disk cache or rasterised.
  std::optional<Drawable> Make(RasterKey key, Image& img);
  Raster MakeRaster(sdl::Surface surface);
  static Drawable ToDrawable(const Raster& r, const Image& img, const void* place = nullptr);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, std::optional<Image>> images_;
  std::string lastName_;  // the image Load found last (entries stay put)
  Image* lastImage_ = nullptr;
  LruCache<RasterKey, Raster, RasterKeyHash, RasterBytes> rasters_;
  RasterCache disk_;
  std::uint64_t nextId_ = 1;
  bool keepPixels_ = false;  // a software renderer, whose target can be drawn into directly
  int exactPerFrame_;
  int exactLeft_;
};

}  // namespace engine

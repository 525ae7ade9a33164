#pragma once
// Text labels through SDL2_ttf: fonts by file name (assets/fonts first, then
// the DejaVu folder), characters they lack from fallback fonts, rendered
// texts kept as textures in a bounded cache.
#include <SDL.h>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/LruCache.h"
#include "platform/render/SdlHandles.h"

namespace engine {

class TextRenderer {
 public:
  struct Style {
    std::string font;
    int pixelSize = 24;
    Color color;  // alpha is left to the caller (texture alpha mod)
    float wrapPixels = 0;
    TextAlign align = TextAlign::Center;
    std::optional<Color> outline;
    std::optional<Color> shadow;
  };
  struct Drawable {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    const void* place = nullptr;  // where the renderer keeps it (Keep)
  };

  // At most `capacity` texts of `bytes` in all are kept as textures.
  TextRenderer(SDL_Renderer* renderer, std::size_t capacity, std::size_t bytes);

  // A new frame: what it is handed stays valid until the next one. Texts the
  // last frame did not draw are let go: a timer's or a counter's old values
  // never come back, and a closed popup's texts are soon made again.
  void BeginFrame() {
    texts_.DropUnused();
    texts_.Protect();
  }

  // nullopt for empty text or when no font can be had.
  std::optional<Drawable> Get(const std::string& text, const Style& style);
  // A text of the last frame drawn again without asking Get: kept as if asked.
  void Keep(const Drawable& d) {
    if (d.place) texts_.Keep(d.place);
  }
  // Pixel size of the plain text (no outline or shadow), as Get renders it.
  Vec2 Measure(const std::string& text, const std::string& font, int pixelSize, float wrapPixels);

  static int OutlinePixels(int pixelSize);
  static int ShadowPixels(int pixelSize);

  std::size_t CachedTexts() const { return texts_.Size(); }
  std::size_t CachedTextBytes() const { return texts_.TotalCost(); }

 private:
  // A stretch of text that one font draws; "\n" alone ends a line.
  struct Run {
    std::string font;  // file path
    std::string text;
  };
  TTF_Font* Font(const std::string& name, int pixelSize, int outline);
  TTF_Font* Open(const std::string& path, int pixelSize, int outline);
  sdl::Surface RenderSurface(const std::string& text, const Style& style);
  // Empty when the label's font has every character; otherwise the runs,
  // characters no font has replaced by a stand-in.
  std::vector<Run> FontRuns(const std::string& text, const std::string& font, int pixelSize);
  sdl::Surface RenderRuns(const std::vector<Run>& runs, int pixelSize, int outline, SDL_Color color, TextAlign align);

  SDL_Renderer* renderer_;
  std::map<std::tuple<std::string, int, int>, sdl::Font> fonts_;
  LruCache<std::string, sdl::Texture, std::hash<std::string>, sdl::TextureBytes> texts_;
  LruCache<std::string, Vec2> measures_;
  std::string key_;  // Get's key, made again for each text
};

// Where a font file name resolves: assets/fonts/<name>, else the system's
// DejaVu folder. Empty means DejaVu Sans Bold. nullopt for names with
// folders in them or files that do not exist.
std::optional<std::string> ResolveFont(const std::string& name);

}  // namespace engine

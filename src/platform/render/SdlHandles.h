/*
 * Wraps raw SDL pointers in unique_ptr types whose stateless deleters call the matching SDL
 * release function, and sizes cached surfaces and textures in bytes. The handles know nothing of
 * each other, so their holder must let textures go before the renderer that made them.
 */
#pragma once
// Owning handles for the SDL objects the renderer keeps.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <memory>

namespace engine::sdl {

struct WindowDeleter {
  void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
};
struct FontDeleter {
  void operator()(TTF_Font* p) const { TTF_CloseFont(p); }
};

using Window = std::unique_ptr<SDL_Window, WindowDeleter>;
using Renderer = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

// What a cached surface or texture holds, for caches bounded in bytes.
struct SurfaceBytes {
  // Pitch times height, so row padding counts too; a null surface costs 0.
  std::size_t operator()(const Surface& s) const { return s ? std::size_t(s->pitch) * std::size_t(s->h) : 0; }
};
struct TextureBytes {
  std::size_t operator()(const Texture& t) const {
    int w = 0, h = 0;
    if (t) SDL_QueryTexture(t.get(), nullptr, nullptr, &w, &h);
    // Counted at four bytes a pixel: 256 x 128 gives 131072. A null texture leaves both sides 0.
    return std::size_t(w) * std::size_t(h) * 4;
  }
};

}  // namespace engine::sdl

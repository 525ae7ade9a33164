#pragma once
// Pixel loops for the headless software target: an ABGR8888 image over the
// ARGB8888 screen, with exactly the arithmetic of SDL's own per-pixel-alpha
// blitter (so frames stay bit-identical), several pixels at a time.
#include <SDL.h>

#include <cstdint>

namespace engine::softblit {

// True when every pixel of an ABGR8888 surface has alpha 255.
bool IsOpaque(const SDL_Surface* abgr);

// Which pixel loops: the best the CPU has, or (tests) one of them.
enum class Path { Best, Scalar, Avx2 };

// Blends (or, for an opaque image, copies) the w x h block of src at (sx, sy)
// onto dst at (dx, dy). src is ABGR8888, dst ARGB8888; no clipping here.
void Draw(const SDL_Surface* src, int sx, int sy, SDL_Surface* dst, int dx, int dy, int w, int h, bool opaque,
          Path path = Path::Best);

}  // namespace engine::softblit

// The headless renderer draws plain copies itself instead of through SDL;
// its frames are only right if every path gives SDL's own pixels, bit for bit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>

#include "platform/render/SdlHandles.h"
#include "platform/render/SoftBlit.h"

namespace {

using engine::sdl::Surface;

Surface Make(int w, int h, Uint32 format) { return Surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)); }

// Every alpha from 0 to 255 turns up, beside fully clear and fully opaque runs.
void Fill(SDL_Surface* s, std::mt19937& rng, bool opaque) {
  auto* px = static_cast<std::uint32_t*>(s->pixels);
  for (int i = 0; i < s->w * s->h; ++i) {
    std::uint32_t v = rng();
    if (opaque || (i / 9) % 5 == 0) v |= 0xff000000u;
    if ((i / 9) % 5 == 1) v &= 0x00ffffffu;
    px[i] = v;
  }
}

bool Same(const SDL_Surface* a, const SDL_Surface* b) {
  return std::memcmp(a->pixels, b->pixels, std::size_t(a->pitch) * a->h) == 0;
}

}  // namespace

TEST(SoftBlit, ScalarAndAvx2GiveSdlsPixelsBitForBit) {
  std::mt19937 rng(7);
  const bool avx2 = SDL_HasAVX2();
  // Widths around the eight-pixel step, a part of the source, an odd place.
  for (int w : {1, 7, 8, 9, 15, 37, 64, 79}) {
    for (bool opaque : {false, true}) {
      SCOPED_TRACE("width " + std::to_string(w) + (opaque ? " opaque" : " blended"));
      Surface src = Make(w + 3, 12, SDL_PIXELFORMAT_ABGR8888), dst = Make(90, 20, SDL_PIXELFORMAT_ARGB8888);
      Fill(src.get(), rng, opaque);
      // A row opaque throughout amid blended ones, as the inside of most art.
      auto* row4 = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(src->pixels) + 4 * src->pitch);
      for (int x = 0; x < src->w; ++x) row4[x] |= 0xff000000u;
      Fill(dst.get(), rng, false);
      Surface sdlOut = Make(90, 20, SDL_PIXELFORMAT_ARGB8888);
      SDL_BlitSurface(dst.get(), nullptr, sdlOut.get(), nullptr);
      SDL_SetSurfaceBlendMode(src.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_Rect from{2, 1, w, 10}, to{5, 3, w, 10};
      SDL_BlitSurface(src.get(), &from, sdlOut.get(), &to);
      for (bool useAvx2 : {false, true}) {
        if (useAvx2 && !avx2) continue;
        Surface ours = Make(90, 20, SDL_PIXELFORMAT_ARGB8888);
        SDL_BlitSurface(dst.get(), nullptr, ours.get(), nullptr);
        engine::softblit::Draw(src.get(), 2, 1, ours.get(), 5, 3, w, 10, opaque,
                               useAvx2 ? engine::softblit::Path::Avx2 : engine::softblit::Path::Scalar);
        EXPECT_TRUE(Same(ours.get(), sdlOut.get())) << (useAvx2 ? "AVX2" : "scalar");
      }
    }
  }
  if (!avx2) GTEST_SKIP() << "no AVX2 on this CPU: only the scalar path was compared";
}

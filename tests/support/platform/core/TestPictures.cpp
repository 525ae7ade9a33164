/*
 * Makes JPEG bytes in memory by painting a gradient on an SDL surface and letting SDL_image encode
 * it. The size in the encoded frame header can then be overwritten while the compressed data stays
 * as it was. The "bomb" joins both steps on an 8 x 8 picture.
 */
#include "platform/core/TestPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "platform/render/SdlHandles.h"

namespace engine::test {

std::vector<std::uint8_t> Jpeg(int width, int height) {
  sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = std::uint8_t(x * 5), p[1] = std::uint8_t(y * 3), p[2] = 200, p[3] = 255;
    }
  // Room for the raw pixels plus 4096 spare bytes, 4352 for 8 x 8; the write position afterwards
  // gives the real length.
  std::vector<std::uint8_t> out(std::size_t(width) * height * 4 + 4096);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
  IMG_SaveJPG_RW(s.get(), rw, 0, 90);
  out.resize(std::size_t(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  return out;
}

std::vector<std::uint8_t> ClaimingSize(std::vector<std::uint8_t> b, int width, int height) {
  // FF C0 (baseline) or FF C2 (progressive) opens the frame header. Two length bytes and one
  // precision byte follow, so the height is at i + 5 and the width at i + 7, high byte first:
  // 16000 is written 3E 80. Sizes above 65535 lose their upper bits.
  for (std::size_t i = 2; i + 9 < b.size(); ++i)
    if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
      b[i + 5] = std::uint8_t(height >> 8), b[i + 6] = std::uint8_t(height);
      b[i + 7] = std::uint8_t(width >> 8), b[i + 8] = std::uint8_t(width);
      return b;
    }
  throw std::runtime_error("no JPEG frame header");
}

std::string JpegBomb(int width, int height) {
  const auto b = ClaimingSize(Jpeg(8, 8), width, height);
  return std::string(b.begin(), b.end());
}

}  // namespace engine::test

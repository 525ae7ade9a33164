/*
 * Draws a block of ABGR pixels onto an ARGB target row by row. Draw picks one row function for the
 * whole block, copying or blending, scalar or AVX2, and steps both surfaces by their own pitch.
 * The vector loops repeat the scalar arithmetic lane by lane, so a change to BlendOne must be made
 * in Blend8 as well or the two paths give different frames. IsOpaque tells a caller beforehand
 * whether the cheaper copy will do.
 */
#include "platform/render/SoftBlit.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WX_SOFTBLIT_X86 1
#endif

namespace engine::softblit {
namespace {

// SDL's blend of one ABGR pixel over one ARGB pixel, rounding and all.
inline std::uint32_t BlendOne(std::uint32_t s, std::uint32_t d) {
  std::uint32_t alpha = s >> 24;
  if (alpha == 0) return d;
  std::uint32_t s1 = s & 0xff00ff;
  // Swaps red and blue, so source and target have their channels in the same places from here on.
  s1 = ((s1 >> 16) & 0xff) | ((s1 & 0xff) << 16);
  // The formula below would lose a level here: 255 over 0 at alpha 255 gives 255 * 255 >> 8 = 254.
  if (alpha == 0xff) return (s & 0xff00ff00) | s1;
  std::uint32_t d1 = d & 0xff00ff;
  // Red and blue are mixed in one word, 16 bits apart. A negative difference wraps modulo 2^32 and
  // the mask drops the excess bits, so the arithmetic must stay unsigned.
  d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
  std::uint32_t sg = s & 0xff00, dg = d & 0xff00;
  // Green 0 over 255 at alpha 128 wraps in the same way and comes out as 127.
  dg = (dg + ((sg - dg) * alpha >> 8)) & 0xff00;
  // The shift rounds down, so an opaque target does not stay at 255: alpha 128 over 255 gives 128
  // + (255 * 127 >> 8) = 254.
  std::uint32_t da = alpha + ((d >> 24) * (alpha ^ 0xff) >> 8);
  return d1 | dg | (da << 24);
}

// 0xff112233 becomes 0xff332211: alpha and green stay, the outer two colours trade places.
inline std::uint32_t Swap(std::uint32_t s) { return (s & 0xff00ff00) | ((s >> 16) & 0xff) | ((s & 0xff) << 16); }

void BlendRow(const std::uint32_t* s, std::uint32_t* d, int n) {
  for (int i = 0; i < n; ++i) d[i] = BlendOne(s[i], d[i]);
}
void CopyRow(const std::uint32_t* s, std::uint32_t* d, int n) {
  for (int i = 0; i < n; ++i) d[i] = Swap(s[i]);
}

#ifdef WX_SOFTBLIT_X86
// Eight pixels of BlendOne at once.
__attribute__((target("avx2"))) inline __m256i Blend8(__m256i sv, __m256i dv, __m256i a, __m256i clear) {
  const __m256i rb = _mm256_set1_epi32(0x00ff00ff), g = _mm256_set1_epi32(0x0000ff00);
  const __m256i ag = _mm256_set1_epi32(int(0xff00ff00u)), ff = _mm256_set1_epi32(0xff);
  __m256i s1 = _mm256_and_si256(sv, rb);
  s1 = _mm256_or_si256(_mm256_srli_epi32(s1, 16), _mm256_and_si256(_mm256_slli_epi32(s1, 16), rb));
  __m256i d1 = _mm256_and_si256(dv, rb);
  // The low 32 bits of the product and a logical shift match the unsigned wrap of the scalar code;
  // an arithmetic shift would not be the same operation.
  d1 = _mm256_and_si256(
      _mm256_add_epi32(d1, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(s1, d1), a), 8)), rb);
  __m256i sg = _mm256_and_si256(sv, g), dg = _mm256_and_si256(dv, g);
  dg = _mm256_and_si256(
      _mm256_add_epi32(dg, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(sg, dg), a), 8)), g);
  __m256i da = _mm256_add_epi32(
      a, _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(dv, 24), _mm256_xor_si256(a, ff)), 8));
  __m256i out = _mm256_or_si256(_mm256_or_si256(d1, dg), _mm256_slli_epi32(da, 24));
  // Every lane was computed with the general formula, so the two exceptions are put in afterwards:
  // alpha 255 takes the swapped source, and alpha 0 keeps the target untouched.
  out = _mm256_blendv_epi8(out, _mm256_or_si256(_mm256_and_si256(sv, ag), s1), _mm256_cmpeq_epi32(a, ff));
  return _mm256_blendv_epi8(out, dv, clear);
}

// Lanes below n (n < 8) on, for the pixels past the last whole eight.
__attribute__((target("avx2"))) inline __m256i Lanes(int n) {
  // Lanes(3) sets lanes 0, 1 and 2 to all ones and the rest to zero, the form the masked loads and
  // stores take.
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// ABGR to ARGB: what a blend of an opaque pixel comes to.
__attribute__((target("avx2"))) inline __m256i Swap8(__m256i sv) {
  // The byte shuffle works within each 128-bit half, hence the same sixteen indices twice.
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15,  //
                                         2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
  return _mm256_shuffle_epi8(sv, order);
}

__attribute__((target("avx2"))) void BlendRowAvx2(const std::uint32_t* s, std::uint32_t* d, int n) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi32(0xff);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    __m256i a = _mm256_srli_epi32(sv, 24);
    __m256i clear = _mm256_cmpeq_epi32(a, zero);
    // -1 means all 32 mask bytes are set, that is, all eight pixels have alpha 0.
    if (_mm256_movemask_epi8(clear) == -1) continue;  // nothing to draw here
    // The inside of most art is opaque: what is under it does not matter.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, full)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), Swap8(sv));
      continue;
    }
    __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), Blend8(sv, dv, a, clear));
  }
  if (i == n) return;
  // The tail in the same registers: lanes past the row are neither read nor written.
  __m256i lanes = Lanes(n - i);
  // Masked-off lanes load as zero, so they count as clear and cannot defeat the early return
  // below.
  __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), lanes);
  __m256i a = _mm256_srli_epi32(sv, 24);
  __m256i clear = _mm256_cmpeq_epi32(a, zero);
  if (_mm256_movemask_epi8(clear) == -1) return;
  __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), lanes);
  _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), lanes, Blend8(sv, dv, a, clear));
}

// Alpha is carried over from the source as it is, which matches a blend only when it is 255
// throughout.
__attribute__((target("avx2"))) void CopyRowAvx2(const std::uint32_t* s, std::uint32_t* d, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), Swap8(sv));
  }
  if (i == n) return;
  __m256i lanes = Lanes(n - i);
  __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), lanes);
  _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), lanes, Swap8(sv));
}

// Asked once, at static initialisation, rather than for each block drawn.
const bool kAvx2 = __builtin_cpu_supports("avx2");
#endif

}  // namespace

// A null surface or one in another format is reported as not opaque, which sends the caller to the
// blend.
bool IsOpaque(const SDL_Surface* abgr) {
  if (!abgr || abgr->format->format != SDL_PIXELFORMAT_ABGR8888) return false;
  for (int y = 0; y < abgr->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(abgr->pixels) +
                                                              std::ptrdiff_t(y) * abgr->pitch);
    // ANDing a whole row leaves the top byte at 0xff only if each pixel had it; one alpha of 0xfe
    // clears a bit, and the scan stops after that row.
    std::uint32_t all = 0xff000000;
    for (int x = 0; x < abgr->w; ++x) all &= row[x];
    if ((all & 0xff000000) != 0xff000000) return false;
  }
  return true;
}

void Draw(const SDL_Surface* src, int sx, int sy, SDL_Surface* dst, int dx, int dy, int w, int h, bool opaque,
          Path path) {
  // Pitch is in bytes while x counts pixels, so the row offset is added to the address before
  // going back to a pixel pointer.
  auto row = [](auto* base, int pitch, int x, int y) {
    return reinterpret_cast<decltype(base)>(reinterpret_cast<std::uintptr_t>(base) + std::ptrdiff_t(y) * pitch) + x;
  };
  const auto* s0 = static_cast<const std::uint32_t*>(src->pixels);
  auto* d0 = static_cast<std::uint32_t*>(dst->pixels);
  void (*fn)(const std::uint32_t*, std::uint32_t*, int) = opaque ? CopyRow : BlendRow;
  (void)path;  // only x86 has another path
#ifdef WX_SOFTBLIT_X86
  // Path::Avx2 is taken without asking the CPU, so whoever requests it must know it is supported;
  // Best falls back to the scalar loops.
  if (path == Path::Avx2 || (path == Path::Best && kAvx2)) fn = opaque ? CopyRowAvx2 : BlendRowAvx2;
#endif
  for (int y = 0; y < h; ++y) fn(row(s0, src->pitch, sx, sy + y), row(d0, dst->pitch, dx, dy + y), w);
}

}  // namespace engine::softblit

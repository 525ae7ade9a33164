/*
 * Turns encoded bytes into RGBA pixels in memory, choosing the decoder by the signature at the
 * front. DecodePicture tries the GIF path first and goes on to JPEG or PNG only when the GIF
 * signature is absent; a damaged GIF ends there. Each path checks the claimed size against maxSide
 * before it allocates pixels. AddPicture and AddPixels hand the pixels to RuntimeImages and return
 * the sprite name it gives, with the size.
 */
#include "platform/render/PictureDecode.h"

#include <SDL_image.h>
#include <gif_lib.h>
#include <zlib.h>

// libjpeg's header wants the C types first.
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/render/SdlHandles.h"

namespace engine {

namespace {
using Bytes = std::span<const std::uint8_t>;

// giflib reads through this and gets no byte beyond the end.
struct MemoryReader {
  Bytes bytes;
  std::size_t pos = 0;
};

int ReadGif(GifFileType* gif, GifByteType* out, int wanted) {
  auto* r = static_cast<MemoryReader*>(gif->UserData);
  if (wanted <= 0) return 0;
  // n is capped by what remains, so pos never passes the end and the subtraction cannot wrap. A
  // count shorter than wanted is a read error to giflib.
  const std::size_t n = std::min<std::size_t>(std::size_t(wanted), r->bytes.size() - r->pos);
  if (n) std::memcpy(out, r->bytes.data() + r->pos, n);
  r->pos += n;
  return int(n);
}

// Lets GifHandle close the file on every early return; the close error is dropped because the
// result is settled by then.
struct GifCloser {
  void operator()(GifFileType* g) const {
    int err = 0;
    DGifCloseFile(g, &err);
  }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

bool HasGifSignature(Bytes b) {
  return b.size() >= 6 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0);
}

// The frame's palette indexes, row by row from the top (an interlaced frame
// stores its rows in four passes).
bool ReadIndexes(GifFileType* gif, int w, int h, std::vector<GifPixelType>& out) {
  out.assign(std::size_t(w) * h, 0);
  auto row = [&](int y) { return DGifGetLine(gif, out.data() + std::size_t(y) * w, w) == GIF_OK; };
  if (!gif->Image.Interlace) {
    for (int y = 0; y < h; ++y)
      if (!row(y)) return false;
    return true;
  }
  // Pass 0 takes rows 0, 8, 16 and so on, the last pass the odd rows. With h = 5 the stored rows
  // land at 0, 4, 2, 1, 3.
  static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < h; y += kStep[pass])
      if (!row(y)) return false;
  return true;
}

std::uint32_t Big32(const std::uint8_t* p) {
  // The casts come before the shifts because a byte promotes to int, where 0x80 << 24 does not
  // fit.
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Every chunk whole and matching its checksum, the size in bounds, an end:
// libpng can spend a minute on a cut or damaged file before it gives up.
bool WellFormedPng(Bytes b, int maxSide) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) return false;
  std::size_t at = 8;
  bool first = true;
  // A chunk takes at least 12 bytes: length, type and checksum, 4 each. at never passes the end,
  // so the subtraction cannot wrap.
  while (b.size() - at >= 12) {
    const std::uint32_t length = Big32(&b[at]);
    // Compared this way round so that a huge length overflows nothing: with 40 bytes left, the
    // data may take up to 28.
    if (length > b.size() - at - 12) return false;
    const std::uint8_t* type = &b[at + 4];
    // The checksum covers type and data but not the length field, hence length + 4 bytes from
    // type; the stored value follows them.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), type, uInt(length + 4));
    if (crc != Big32(type + 4 + length)) return false;
    if (first) {
      if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return false;
      const std::uint32_t w = Big32(type + 4), h = Big32(type + 8);
      if (w == 0 || h == 0 || w > std::uint32_t(maxSide) || h > std::uint32_t(maxSide))
        return false;
      first = false;
    }
    // Bytes after IEND are not looked at, while running out of chunks before it refuses the file.
    if (std::memcmp(type, "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  return false;
}

bool HasJpegSignature(Bytes b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

// libjpeg reports through these: a fault jumps back out of the decode, and
// any warning (a file cut short, damaged data it would paint grey) marks
// the picture refused.
struct JpegErrors {
  // Has to stay the first member: libjpeg hands back a pointer to it, which both handlers cast to
  // JpegErrors.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  int warnings = 0;
};
[[noreturn]] void JpegFail(j_common_ptr c) { std::longjmp(reinterpret_cast<JpegErrors*>(c->err)->jump, 1); }
void JpegMessage(j_common_ptr c, int level) {
  // libjpeg marks warnings with a negative level; levels from 0 up are trace messages and are
  // ignored.
  if (level < 0) ++reinterpret_cast<JpegErrors*>(c->err)->warnings;
}

// The size is read from the header before a single pixel is decoded; out
// belongs to the caller, so nothing the jump skips owns memory.
bool DecodeJpegInto(Bytes b, int maxSide, int& width, int& height, std::vector<std::uint8_t>& out) {
  jpeg_decompress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.mgr);
  errors.mgr.error_exit = &JpegFail;
  errors.mgr.emit_message = &JpegMessage;
  // Comes before the first call that can fail, since JpegFail needs a filled jump buffer. A fault
  // in any later libjpeg call resumes here with 1.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, b.data(), static_cast<unsigned long>(b.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 || info.image_height == 0 ||
      info.image_width > JDIMENSION(maxSide) || info.image_height > JDIMENSION(maxSide)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Set between these two calls because jpeg_read_header fills in a default colour space and
  // jpeg_start_decompress acts on the choice. Four bytes a pixel match the row size used below.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  width = int(info.output_width);
  height = int(info.output_height);
  out.assign(std::size_t(width) * std::size_t(height) * 4, 0);
  while (info.output_scanline < info.output_height && errors.warnings == 0) {
    JSAMPROW row = out.data() + std::size_t(info.output_scanline) * std::size_t(width) * 4;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
  }
  const bool whole = info.output_scanline == info.output_height && errors.warnings == 0;
  // Finishing with rows still unread is itself an error in libjpeg, so a partial decode goes
  // straight to destroy. Finishing reads on to the end marker and can warn, hence the second look
  // at warnings below.
  if (whole) jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return whole && errors.warnings == 0;
}

Pixels FromSurface(SDL_Surface* s) {
  sdl::Surface rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
  Pixels p;
  if (!rgba) return p;
  p.width = rgba->w;
  p.height = rgba->h;
  p.rgba.resize(std::size_t(p.width) * p.height * 4);
  // Copied row by row because the surface's pitch may be wider than width * 4, while Pixels has no
  // padding.
  for (int y = 0; y < p.height; ++y)
    std::memcpy(p.rgba.data() + std::size_t(y) * p.width * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                std::size_t(p.width) * 4);
  return p;
}

}  // namespace

GifFrame DecodeGifFirstFrame(Bytes bytes, int maxSide) {
  GifFrame result;
  if (!HasGifSignature(bytes)) return result;
  // From here on every early return means Broken; Ok is set only after the last pixel.
  result.status = GifStatus::Broken;
  MemoryReader reader{bytes};
  int err = 0;
  GifHandle gif(DGifOpen(&reader, &ReadGif, &err));
  if (!gif) return result;
  const int sw = gif->SWidth, sh = gif->SHeight;
  if (sw <= 0 || sh <= 0 || sw > maxSide || sh > maxSide) return result;

  // The first frame, and the transparency of the graphic control before it.
  std::optional<int> transparent;
  // Walks the records up to the first image. Of several graphic controls before it, the last one
  // read decides the transparency.
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) != GIF_OK) return result;
    if (type == TERMINATE_RECORD_TYPE) return result;
    if (type == EXTENSION_RECORD_TYPE) {
      int code = 0;
      GifByteType* block = nullptr;
      if (DGifGetExtension(gif.get(), &code, &block) != GIF_OK) return result;
      if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
        GraphicsControlBlock gcb{};
        if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
          transparent = gcb.TransparentColor == NO_TRANSPARENT_COLOR ? std::nullopt : std::optional(gcb.TransparentColor);
      }
      // The sub-blocks are drained to the null that ends them; otherwise the next record type
      // would be read from the middle of this extension.
      while (block)
        if (DGifGetExtensionNext(gif.get(), &block) != GIF_OK) return result;
      continue;
    }
    if (type == IMAGE_DESC_RECORD_TYPE) break;
    return result;
  }
  if (DGifGetImageDesc(gif.get()) != GIF_OK) return result;
  const GifImageDesc& d = gif->Image;
  // Keeping the frame within the screen is what keeps the pixel offset computed below inside
  // px.rgba.
  if (d.Width <= 0 || d.Height <= 0 || d.Left < 0 || d.Top < 0 || d.Left + d.Width > sw || d.Top + d.Height > sh)
    return result;
  const ColorMapObject* palette = d.ColorMap ? d.ColorMap : gif->SColorMap;
  if (!palette || !palette->Colors || palette->ColorCount <= 0) return result;
  std::vector<GifPixelType> indexes;
  if (!ReadIndexes(gif.get(), d.Width, d.Height, indexes)) return result;

  Pixels& px = result.pixels;
  px.width = sw;
  px.height = sh;
  px.rgba.assign(std::size_t(sw) * sh * 4, 0);
  for (int r = 0; r < d.Height; ++r)
    for (int c = 0; c < d.Width; ++c) {
      const int index = indexes[std::size_t(r) * d.Width + c];
      // Tested before the palette bound, so a transparent index beyond the palette is accepted.
      if (transparent && index == *transparent) continue;
      if (index >= palette->ColorCount) {
        // Emptied so that a Broken result carries no half-painted picture.
        px = {};
        return result;
      }
      const GifColorType& colour = palette->Colors[index];
      // With sw = 10, Left = 2 and Top = 1, r = 0 and c = 3 give (1 * 10 + 5) * 4 = byte 60.
      std::uint8_t* p = &px.rgba[(std::size_t(d.Top + r) * sw + std::size_t(d.Left + c)) * 4];
      p[0] = colour.Red, p[1] = colour.Green, p[2] = colour.Blue, p[3] = 255;
    }
  result.status = GifStatus::Ok;
  return result;
}

std::optional<Pixels> DecodePngOrJpeg(Bytes bytes, int maxSide) {
  // SDL_RWFromConstMem takes its size as an int.
  if (bytes.empty() || bytes.size() > std::size_t(INT32_MAX)) return std::nullopt;
  if (HasJpegSignature(bytes)) {
    Pixels p;
    if (!DecodeJpegInto(bytes, maxSide, p.width, p.height, p.rgba) || !p.Valid()) return std::nullopt;
    return p;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return std::nullopt;
  const char* type = IMG_isPNG(rw) && WellFormedPng(bytes, maxSide) ? "PNG" : nullptr;
  // The 0 leaves rw open after the load, so it is closed here once whether or not a load took
  // place.
  sdl::Surface s(type ? IMG_LoadTyped_RW(rw, 0, type) : nullptr);
  SDL_RWclose(rw);
  if (!s || s->w <= 0 || s->h <= 0 || s->w > maxSide || s->h > maxSide) return std::nullopt;
  Pixels p = FromSurface(s.get());
  if (!p.Valid()) return std::nullopt;
  return p;
}

std::optional<Pixels> DecodePicture(Bytes bytes, int maxSide) {
  GifFrame gif = DecodeGifFirstFrame(bytes, maxSide);
  if (gif.status == GifStatus::Ok) return std::move(gif.pixels);
  if (gif.status == GifStatus::Broken) return std::nullopt;
  return DecodePngOrJpeg(bytes, maxSide);
}

}  // namespace engine

namespace engine {

std::optional<Picture> AddPicture(const std::string& base, std::span<const std::uint8_t> bytes, int maxSide) {
  auto pixels = DecodePicture(bytes, maxSide);
  if (!pixels) return std::nullopt;
  return AddPixels(base, std::move(*pixels));
}

std::optional<Picture> AddPixels(const std::string& base, Pixels pixels) {
  Picture p;
  // The size is read before pixels is moved away.
  p.width = pixels.width;
  p.height = pixels.height;
  p.sprite = RuntimeImages::Add(base, std::move(pixels));
  if (p.sprite.empty()) return std::nullopt;
  return p;
}

}  // namespace engine

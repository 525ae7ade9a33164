/*
 * Packs and unpacks whole buffers in memory with zlib. Two small holders own the zlib streams, so
 * each early return releases them. Decompression works through a fixed chunk and checks the size
 * limit as it goes, while compression sizes its output beforehand and runs in one call.
 */
#include <zlib.h>

#include <climits>

#include "platform/crypto/Crypto.h"

namespace engine::crypto {
namespace {

struct Inflater {
  z_stream s{};
  // Set once init succeeds; the destructor ends only a stream that was started.
  bool ok = false;
  // 15 + 32: window of 32 KiB, gzip or zlib header detected from the bytes.
  Inflater() { ok = inflateInit2(&s, 15 + 32) == Z_OK; }
  ~Inflater() {
    if (ok) inflateEnd(&s);
  }
  // A copy would end the same zlib state twice.
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;
};

struct Deflater {
  z_stream s{};
  bool ok = false;
  // 15 + 16: gzip wrapper rather than zlib.
  Deflater() { ok = deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
  ~Deflater() {
    if (ok) deflateEnd(&s);
  }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
};

}  // namespace

std::optional<std::string> GzipDecompress(std::string_view compressed, std::size_t maxOutput) {
  // zlib counts input in uInt, so a longer input would be cut short by the cast below.
  if (compressed.empty() || compressed.size() > UINT_MAX) return std::nullopt;
  Inflater z;
  if (!z.ok) return std::nullopt;
  z.s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  z.s.avail_in = static_cast<uInt>(compressed.size());

  std::string out;
  char chunk[16384];
  for (;;) {
    z.s.next_out = reinterpret_cast<Bytef*>(chunk);
    z.s.avail_out = sizeof chunk;
    int rc = inflate(&z.s, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) return std::nullopt;  // corrupt, or truncated (Z_BUF_ERROR)
    std::size_t got = sizeof chunk - z.s.avail_out;
    // Checked before appending, over all members together. With a limit of 20000, a first full
    // chunk of 16384 passes and a second one makes 32768 and is refused.
    if (out.size() + got > maxOutput) return std::nullopt;
    out.append(chunk, got);
    if (rc == Z_STREAM_END) {
      if (z.s.avail_in == 0) return out;
      // Concatenated gzip members are one file; anything else after the end is not.
      if (inflateReset(&z.s) != Z_OK) return std::nullopt;
    }
  }
}

std::optional<std::string> GzipCompress(std::string_view data) {
  if (data.size() > UINT_MAX) return std::nullopt;
  Deflater z;
  if (!z.ok) return std::nullopt;
  // deflateBound gives the worst-case size for this stream's settings, which lets a single
  // Z_FINISH call complete.
  std::string out(deflateBound(&z.s, static_cast<uLong>(data.size())), '\0');
  z.s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.s.avail_in = static_cast<uInt>(data.size());
  z.s.next_out = reinterpret_cast<Bytef*>(out.data());
  z.s.avail_out = static_cast<uInt>(out.size());
  if (deflate(&z.s, Z_FINISH) != Z_STREAM_END) return std::nullopt;
  // total_out is the length really written; the rest of the buffer is unused.
  out.resize(z.s.total_out);
  return out;
}

}  // namespace engine::crypto

// JPEGs from outside: the size is read from the header before any pixel is
// decoded, and a file cut short is refused, never shown half grey.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/TestPictures.h"
#include "platform/render/PictureDecode.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

using engine::test::Jpeg;
Bytes Claiming(const Bytes& b, int w, int h) { return engine::test::ClaimingSize(b, w, h); }

TEST(PictureDecodeJpeg, TheHeaderSizeAndACutFileAreRefusedAWholeOneDecodes) {
  const Bytes good = Jpeg(64, 48);
  auto p = engine::DecodePicture(good, 1024);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->width, 64);
  EXPECT_EQ(p->height, 48);
  EXPECT_EQ(p->rgba.size(), 64u * 48u * 4u);
  EXPECT_EQ(p->rgba[3], 255);

  struct Case {
    const char* what;
    Bytes bytes;
    int maxSide;
  };
  const Case refused[] = {
      {"claims 16000 x 16000", Claiming(good, 16000, 16000), 1024},
      {"claims 30000 x 30000", Claiming(good, 30000, 30000), 1024},
      {"one side over the bound", Claiming(good, 64, 1025), 1024},
      {"larger than this caller takes", good, 63},
      {"cut in the middle", Bytes(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)), 1024},
      {"end marker missing", Bytes(good.begin(), good.end() - 2), 1024},
      {"header only", Bytes(good.begin(), good.begin() + 200), 1024},
      {"signature only", Bytes{0xFF, 0xD8, 0xFF}, 1024},
  };
  for (const Case& c : refused) EXPECT_FALSE(engine::DecodePicture(c.bytes, c.maxSide)) << c.what;
  // The same refusal for every kind's decoder.
  EXPECT_FALSE(engine::DecodePngOrJpeg(Claiming(good, 16000, 16000), 1024));
}

}  // namespace

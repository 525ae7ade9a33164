// The profile-picture cache on files a network or a player could leave in
// the data folder: GIFs made by hand byte for byte (good and broken), PNGs,
// and user ids that try to name files outside the folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>
#include <set>
#include <vector>

#include "platform/base/Paths.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/LogCapture.h"
#include "platform/core/TestPictures.h"
#include "platform/render/SdlHandles.h"
#include "platform/stores/TempDataDir.h"
#include "social/WX_BufferManager.h"

namespace {
using Bytes = std::vector<std::uint8_t>;
using Status = WX_BufferManager::GifStatus;

void Put16(Bytes& b, int v) {
  b.push_back(std::uint8_t(v & 0xFF));
  b.push_back(std::uint8_t(v >> 8));
}

// A GIF of one frame whose pixels are stored as 9-bit literal codes (LZW
// minimum code size 8), so any index can be written, even one the palette
// does not have.
struct Gif {
  int width = 4, height = 3;
  std::vector<std::uint32_t> global = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};  // RGB
  std::vector<std::uint32_t> local;
  std::optional<int> transparent;
  int left = 1, top = 1, frameW = 2, frameH = 2;
  bool interlaced = false;
  std::vector<int> indexes = {0, 1, 2, 3};  // in stored order

  static void Table(Bytes& b, const std::vector<std::uint32_t>& t) {
    for (auto c : t) {
      b.push_back(std::uint8_t(c >> 16));
      b.push_back(std::uint8_t(c >> 8));
      b.push_back(std::uint8_t(c));
    }
  }
  static int SizeField(std::size_t n) {
    int f = 0;
    while ((std::size_t(2) << f) < n) ++f;
    return f;
  }

  Bytes Build() const {
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(b, width);
    Put16(b, height);
    b.push_back(std::uint8_t(global.empty() ? 0 : 0x80 | 0x70 | SizeField(global.size())));
    b.push_back(0);
    b.push_back(0);
    Table(b, global);
    if (transparent) {
      b.insert(b.end(), {0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, std::uint8_t(*transparent), 0x00});
    }
    b.push_back(0x2C);
    Put16(b, left);
    Put16(b, top);
    Put16(b, frameW);
    Put16(b, frameH);
    b.push_back(std::uint8_t((local.empty() ? 0 : 0x80 | SizeField(local.size())) | (interlaced ? 0x40 : 0)));
    Table(b, local);
    b.push_back(8);
    // Clear, the literals (a clear again before the codes would widen), end.
    std::vector<int> codes = {256};
    int sinceClear = 0;
    for (int i : indexes) {
      if (sinceClear == 250) {
        codes.push_back(256);
        sinceClear = 0;
      }
      codes.push_back(i);
      ++sinceClear;
    }
    codes.push_back(257);
    Bytes data;
    std::uint32_t acc = 0;
    int bits = 0;
    for (int c : codes) {
      acc |= std::uint32_t(c) << bits;
      bits += 9;
      while (bits >= 8) {
        data.push_back(std::uint8_t(acc & 0xFF));
        acc >>= 8;
        bits -= 8;
      }
    }
    if (bits) data.push_back(std::uint8_t(acc));
    for (std::size_t at = 0; at < data.size(); at += 255) {
      const std::size_t n = std::min<std::size_t>(255, data.size() - at);
      b.push_back(std::uint8_t(n));
      b.insert(b.end(), data.begin() + at, data.begin() + at + n);
    }
    b.push_back(0);
    b.push_back(0x3B);
    return b;
  }
};

std::uint32_t At(const engine::Pixels& p, int x, int y) {
  const std::uint8_t* q = &p.rgba[(std::size_t(y) * p.width + x) * 4];
  return std::uint32_t(q[0]) << 24 | std::uint32_t(q[1]) << 16 | std::uint32_t(q[2]) << 8 | q[3];
}

// One colour, or with noise in the low bits so that it stays above the size
// a cached file needs.
Bytes Png(int w, int h, std::uint32_t rgba, bool noisy = false, bool jpeg = false) {
  engine::sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      const std::uint8_t n = noisy ? std::uint8_t((x * 37 + y * 91) % 7) : 0;
      p[0] = std::uint8_t(rgba >> 24) ^ n, p[1] = std::uint8_t(rgba >> 16), p[2] = std::uint8_t(rgba >> 8), p[3] = std::uint8_t(rgba);
    }
  Bytes out(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
  if (jpeg)
    IMG_SaveJPG_RW(s.get(), rw, 0, 95);
  else
    IMG_SavePNG_RW(s.get(), rw, 0);
  out.resize(std::size_t(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  return out;
}

void Write(const std::filesystem::path& p, const Bytes& b) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Padded past the trailer to an exact size: the decoder stops at the frame.
Bytes PaddedTo(Bytes b, std::size_t n) {
  b.resize(n, 0);
  return b;
}
}  // namespace

TEST(PictureCacheGif, FirstFrameOverTheScreenWithItsTransparency) {
  Gif g;
  g.transparent = 1;
  auto r = WX_BufferManager::GetGIF(g.Build());
  ASSERT_EQ(r.status, Status::Ok);
  ASSERT_EQ(r.pixels.width, 4);
  ASSERT_EQ(r.pixels.height, 3);
  // Uncovered by the frame: transparent black.
  EXPECT_EQ(At(r.pixels, 0, 0), 0u);
  EXPECT_EQ(At(r.pixels, 3, 2), 0u);
  // Row 0 of the array is the GIF's top row; the frame starts at (1, 1).
  EXPECT_EQ(At(r.pixels, 1, 1), 0xFF0000FFu);
  EXPECT_EQ(At(r.pixels, 2, 1), 0u) << "the transparent index stays clear";
  EXPECT_EQ(At(r.pixels, 1, 2), 0x0000FFFFu);
  EXPECT_EQ(At(r.pixels, 2, 2), 0xFFFFFFFFu);

  g.transparent.reset();
  r = WX_BufferManager::GetGIF(g.Build());
  ASSERT_EQ(r.status, Status::Ok);
  EXPECT_EQ(At(r.pixels, 2, 1), 0x00FF00FFu) << "the same index without the flag is drawn";
}

TEST(PictureCacheGif, LocalTableAndInterlacedRows) {
  Gif g;
  g.local = {0x111111, 0x222222};
  g.indexes = {1, 1, 0, 1};
  auto r = WX_BufferManager::GetGIF(g.Build());
  ASSERT_EQ(r.status, Status::Ok);
  EXPECT_EQ(At(r.pixels, 1, 1), 0x222222FFu);
  EXPECT_EQ(At(r.pixels, 1, 2), 0x111111FFu);

  // Eight rows stored in the passes 0 | 4 | 2 6 | 1 3 5 7, each row its own index.
  Gif tall;
  tall.width = 1, tall.height = 8, tall.left = 0, tall.top = 0, tall.frameW = 1, tall.frameH = 8;
  tall.global.assign(8, 0);
  for (int i = 0; i < 8; ++i) tall.global[i] = std::uint32_t(i * 16);
  tall.interlaced = true;
  tall.indexes = {0, 4, 2, 6, 1, 3, 5, 7};
  r = WX_BufferManager::GetGIF(tall.Build());
  ASSERT_EQ(r.status, Status::Ok);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(At(r.pixels, 0, y), (std::uint32_t(y * 16) << 8) | 0xFF) << "row " << y;
}

TEST(PictureCacheGif, BrokenFilesAreRefused) {
  struct Case {
    const char* what;
    Gif gif;
  };
  std::vector<Case> cases;
  auto add = [&](const char* what, auto change) {
    Gif g;
    change(g);
    cases.push_back({what, g});
  };
  add("frame right of the screen", [](Gif& g) { g.left = 3; });
  add("frame below the screen", [](Gif& g) { g.top = 2; });
  add("frame larger than the screen", [](Gif& g) { g.left = 0, g.top = 0, g.frameW = 5, g.frameH = 1, g.indexes.assign(5, 0); });
  add("screen of no pixels", [](Gif& g) { g.width = 0, g.height = 0; });
  add("screen too large to hold", [](Gif& g) { g.width = 60000, g.height = 60000; });
  add("frame of no pixels", [](Gif& g) { g.frameW = 0, g.indexes.clear(); });
  add("index beyond the palette", [](Gif& g) { g.indexes = {0, 200, 1, 2}; });
  add("index beyond the local palette", [](Gif& g) { g.local = {0x101010, 0x202020}; g.indexes = {0, 1, 2, 1}; });
  add("no palette at all", [](Gif& g) { g.global.clear(); });
  add("fewer pixels than the frame", [](Gif& g) { g.indexes = {0, 1}; });
  for (const auto& c : cases) EXPECT_EQ(WX_BufferManager::GetGIF(c.gif.Build()).status, Status::Broken) << c.what;

  // Every cut of a good file, down to its signature: refused, never read past its end.
  const Bytes good = Gif{}.Build();
  for (std::size_t n = 6; n + 1 < good.size(); ++n) {
    Bytes cut(good.begin(), good.begin() + std::ptrdiff_t(n));
    EXPECT_EQ(WX_BufferManager::GetGIF(cut).status, Status::Broken) << n << " bytes";
  }
  EXPECT_EQ(WX_BufferManager::GetGIF(Bytes{'G', 'I', 'F'}).status, Status::NotGif);
  EXPECT_EQ(WX_BufferManager::GetGIF(Png(2, 2, 0x336699FF)).status, Status::NotGif);
}

TEST(PictureCacheImage, PngAndJpegOnly) {
  auto png = WX_BufferManager::DecodeImage(Png(3, 2, 0x336699FF));
  ASSERT_TRUE(png);
  EXPECT_EQ(png->width, 3);
  EXPECT_EQ(At(*png, 2, 1), 0x336699FFu);
  auto jpeg = WX_BufferManager::DecodeImage(Png(16, 8, 0x336699FF, false, true));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 16);
  EXPECT_EQ(jpeg->height, 8);
  // A GIF is not the loader's: its first frame is taken by GetGIF alone.
  EXPECT_FALSE(WX_BufferManager::DecodeImage(Gif{}.Build()));
  EXPECT_FALSE(WX_BufferManager::DecodeImage(Bytes(200, 'x')));
  Bytes half = Png(40, 40, 0x123456FF);
  half.resize(half.size() / 2);
  EXPECT_FALSE(WX_BufferManager::DecodeImage(half));
  Bytes damaged = Png(40, 40, 0x123456FF, true);
  damaged[damaged.size() - 20] ^= 0x5A;  // inside the image data: its checksum no longer holds
  EXPECT_FALSE(WX_BufferManager::DecodeImage(damaged));
}

TEST(PictureCacheNames, OnlyLettersAndDigitsNameAFile) {
  engine::test::LogCapture log;
  TempDataDir data;
  for (const char* id : {"ann", "1001", "Ann42"}) {
    auto p = WX_BufferManager::CachePath(id);
    ASSERT_TRUE(p) << id;
    EXPECT_EQ(p->parent_path(), engine::Paths::DataDir());
    EXPECT_EQ(p->filename().string(), std::string("__") + id);
  }
  for (const char* id : {"../x", "..", "a/b", "", ".", "a.b", "AI_1", "a\\b", "é"})
    EXPECT_FALSE(WX_BufferManager::CachePath(id)) << id;
  EXPECT_TRUE(log.Contains("not letters and digits"));

  EXPECT_EQ(WX_BufferManager::PictureAddress("ann"), "https://graph.facebook.com/ann/picture?width=50&height=50");
  EXPECT_EQ(WX_BufferManager::PictureAddress("../x?y"),
            "https://graph.facebook.com/%2E%2E%2Fx%3Fy/picture?width=50&height=50");
  EXPECT_EQ(WX_BufferManager::PictureAddress(".."), "https://graph.facebook.com/%2E%2E/picture?width=50&height=50");
}

TEST(PictureCacheNames, FillingWritesOnlyIntoTheDataFolder) {
  // The cache's data folder sits inside a folder of this test's own, so that
  // anything written beside or above the cache shows there.
  TempDataDir temp;
  const auto outside = temp.Path() / "player";
  const auto cacheDir = outside / "data";
  std::filesystem::create_directories(cacheDir / "sub");
  engine::Paths::SetDataDir(cacheDir / "sub");
  auto listing = [&] {
    std::set<std::string> names;
    for (auto& e : std::filesystem::recursive_directory_iterator(outside))
      names.insert(std::filesystem::relative(e.path(), outside).string());
    return names;
  };
  const auto source = temp.Path() / "ann.png";
  Write(source, Png(24, 24, 0xAA5500FF, true));
  const auto before = listing();
  for (const char* id : {"../x", "..", "a/b", "../../evil", "x/../../y"})
    EXPECT_FALSE(WX_BufferManager::CachePicture(id, source)) << id;
  EXPECT_EQ(listing(), before);

  // Only readable pictures are taken.
  const auto text = temp.Path() / "notes.txt";
  Write(text, Bytes(300, 'a'));
  EXPECT_FALSE(WX_BufferManager::CachePicture("ann", text));
  EXPECT_FALSE(WX_BufferManager::CachePicture("ann", temp.Path() / "missing.png"));
  EXPECT_EQ(listing(), before);
  EXPECT_TRUE(WX_BufferManager::CachePicture("ann", source));
  auto after = before;
  after.insert("data/sub/__ann");
  EXPECT_EQ(listing(), after) << "the one file, no part file left";

  // A picture too large is refused saying so, once however often a login
  // copies it.
  const auto big = temp.Path() / "big.png";
  Write(big, Png(1100, 4, 0xAA5500FF));
  engine::test::LogCapture log;
  for (int login = 0; login < 3; ++login) EXPECT_FALSE(WX_BufferManager::CachePicture("big", big));
  int said = 0;
  for (const auto& line : log.Lines()) said += line.find("1100 x 4 px, more than 1024 a side") != std::string::npos;
  EXPECT_EQ(said, 1);
  EXPECT_FALSE(log.Contains("not a readable"));
}

namespace {
struct CacheLoad : ::testing::Test {
  TempDataDir data;
  engine::test::HeadlessEngine eng;
  WX_BufferManager* cache = nullptr;
  void SetUp() override {
    cache = WX_BufferManager::Create(nullptr);
    eng.Start();
  }
  // What the callback brought: nothing at all, none, or a texture.
  struct Answer {
    bool called = false;
    std::optional<WX_Texture> texture;
  };
  void Ask(const std::string& id, Answer& a) {
    cache->GetImg(WX_BufferManager::PictureAddress(id), id, [&a](std::optional<WX_Texture> t) {
      a.called = true;
      a.texture = std::move(t);
    });
    EXPECT_FALSE(a.called) << "called back during the ask";
  }
  Answer Load(const std::string& id) {
    Answer a;
    Ask(id, a);
    Wait();
    return a;
  }
  void Wait() {
    eng.Step(2);
    // Decoded on the cache's own thread: the frames go on meanwhile.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (cache->Decoding() > 0 && std::chrono::steady_clock::now() < until) {
      eng.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    eng.Step();
  }
};
}  // namespace

TEST_F(CacheLoad, FilesAndWhatTheCallbackGets) {
  Write(data.Path() / "__small", PaddedTo(Gif{}.Build(), 100));
  Write(data.Path() / "__big", PaddedTo(Gif{}.Build(), 101));
  Write(data.Path() / "__photo", Png(30, 20, 0x2040A0FF, true));
  Write(data.Path() / "__junk", Bytes(300, 'j'));
  Gif broken;
  broken.left = 3;
  Write(data.Path() / "__broken", PaddedTo(broken.Build(), 200));

  EXPECT_FALSE(Load("small").called) << "100 bytes count as missing";
  EXPECT_FALSE(Load("nobody").called);
  EXPECT_FALSE(Load("broken").called) << "a broken GIF ends the load";
  auto junk = Load("junk");
  EXPECT_TRUE(junk.called);
  EXPECT_FALSE(junk.texture);
  // A few hundred bytes that claim 16,000 x 16,000: refused from the header.
  const std::string bomb = engine::test::JpegBomb();
  Write(data.Path() / "__bomb", Bytes(bomb.begin(), bomb.end()));
  auto refused = Load("bomb");
  EXPECT_TRUE(refused.called);
  EXPECT_FALSE(refused.texture);

  auto big = Load("big");
  ASSERT_TRUE(big.texture);
  EXPECT_EQ(big.texture->width, 4);
  const engine::Pixels* px = engine::RuntimeImages::Find(big.texture->sprite);
  ASSERT_TRUE(px);
  EXPECT_EQ(At(*px, 1, 1), 0xFF0000FFu);

  auto photo = Load("photo");
  ASSERT_TRUE(photo.texture);
  EXPECT_EQ(photo.texture->width, 30);
  EXPECT_EQ(photo.texture->height, 20);
  // Asked again, the unchanged file is not decoded again.
  EXPECT_EQ(Load("photo").texture->sprite, photo.texture->sprite);

  for (const char* id : {"../x", "..", "a/b"}) EXPECT_FALSE(Load(id).called) << id;
}

// Two rows asking for one picture at once both show the same picture, and
// it stays there (the second decode does not take the first away).
TEST_F(CacheLoad, TwoAsksAtOnceShareOnePicture) {
  Write(data.Path() / "__photo", Png(30, 20, 0x2040A0FF, true));
  Answer first, second;
  Ask("photo", first);
  Ask("photo", second);
  Wait();
  ASSERT_TRUE(first.texture && second.texture);
  EXPECT_EQ(first.texture->sprite, second.texture->sprite);
  EXPECT_TRUE(engine::RuntimeImages::Find(first.texture->sprite));
}

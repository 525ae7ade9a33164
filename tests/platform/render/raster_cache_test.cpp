// What the start-up relies on: an SVG's size read from its text, plain art
// found, and a disk cache of rasters that never hands back a broken entry.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/base/Paths.h"
#include "platform/render/RasterCache.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SpriteStore.h"
#include "platform/render/SvgInfo.h"

namespace fs = std::filesystem;
using engine::Color;
using engine::RasterCache;
using engine::ReadSvgInfo;
using engine::Vec2;

namespace {

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Width 0 asks for the SVG's own size. The stream only points into svg and is not freed by the
// loader, so it is closed here; a failed load leaves the handle null.
engine::sdl::Surface Rasterise(const std::string& svg, int w = 0, int h = 0) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  engine::sdl::Surface s(w ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw));
  SDL_RWclose(rw);
  return s;
}

// Every piece of our art: the size read from the text is SDL_image's, and so
// is the size of a raster asked for at another shape.
TEST(SvgInfo, EveryArtworkSizeIsWhatSdlImageMakes) {
  int checked = 0;
  for (const auto& e : fs::recursive_directory_iterator(engine::Paths::AssetsDir() / "sprites")) {
    if (e.path().extension() != ".svg") continue;
    SCOPED_TRACE(e.path().filename().string());
    const std::string svg = Slurp(e.path());
    const auto info = ReadSvgInfo(svg);
    ASSERT_TRUE(info.size.has_value());
    auto own = Rasterise(svg);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(*info.size, (Vec2{float(own->w), float(own->h)}));
    for (Vec2 drawn : {Vec2{57.4f, 130.2f}, Vec2{301, 29}}) {
      // The raster is asked for in whole pixels, 57.4 x 130.2 as 57 x 130, yet may come out
      // smaller since the artwork's proportions are kept. SizedRaster gets the unrounded size and
      // has to foretell the result.
      auto sized = Rasterise(svg, int(std::lround(drawn.x)), int(std::lround(drawn.y)));
      EXPECT_EQ(engine::SpriteStore::SizedRaster(*info.size, drawn.x, drawn.y), (Vec2{float(sized->w), float(sized->h)}));
    }
    ++checked;
  }
  // Without a lower bound, a folder with no SVGs in it would pass with nothing checked.
  EXPECT_GT(checked, 100);
}

TEST(SvgInfo, OnlyOneOpaqueRectangleOverTheWholeImageIsPlain) {
  const std::string head = "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='32'";
  struct Case {
    std::string svg;
    std::optional<Color> plain;
  };
  // The refused cases each spoil the first one in one way: rounded corners, opacity, an outline,
  // an offset, a short side, a gradient, a second shape, a viewBox that scales, no fill. A wrong
  // yes would swap a real drawing for a flat rectangle. Colours are read two digits a channel, so
  // #ff8000 is 255, 128, 0, and the short #fff is white.
  const Case cases[] = {
      {head + "><rect width='64' height='32' fill='#ff8000'/></svg>", Color{255, 128, 0, 255}},
      {head + " viewBox='0 0 64 32'><!-- cover --><rect x='0' y='0' width='64' height='32' fill='#fff'/></svg>",
       Color::White()},
      {head + "><rect width='64' height='32' fill='#ff8000' rx='4'/></svg>", std::nullopt},
      {head + "><rect width='64' height='32' fill='#ff8000' fill-opacity='0.5'/></svg>", std::nullopt},
      {head + "><rect width='64' height='32' fill='#ff8000' stroke='#000'/></svg>", std::nullopt},
      {head + "><rect x='1' width='64' height='32' fill='#ff8000'/></svg>", std::nullopt},
      {head + "><rect width='60' height='32' fill='#ff8000'/></svg>", std::nullopt},
      {head + "><rect width='64' height='32' fill='url(#g)'/></svg>", std::nullopt},
      {head + "><rect width='64' height='32' fill='#ff8000'/><circle r='3'/></svg>", std::nullopt},
      {head + " viewBox='0 0 32 16'><rect width='64' height='32' fill='#ff8000'/></svg>", std::nullopt},
      {head + "><rect width='64' height='32'/></svg>", std::nullopt},  // black by default: left to SDL_image
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg);
    EXPECT_EQ(ReadSvgInfo(c.svg).plain, c.plain);
  }
  EXPECT_FALSE(ReadSvgInfo("<svg width='10em' height='3'/>").size.has_value()) << "units are SDL_image's to read";
  EXPECT_FALSE(ReadSvgInfo("not svg").size.has_value());
}

// Gives each test a raster folder named after its process and removes it afterwards. dir is
// declared before cache because members are initialised in that order and cache is built from dir.
class RasterCacheTest : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("wx_rasters_" + std::to_string(::getpid()));
  RasterCache cache{dir};
  void TearDown() override { fs::remove_all(dir); }

  static engine::sdl::Surface Pattern(int w, int h) {
    engine::sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888));
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    // The factor is odd, so the products are all different modulo 2^32 and a shifted or swapped
    // pixel cannot go unseen. Indexing straight through works because 32-bit rows have no padding.
    for (int i = 0; i < w * h; ++i) px[i] = 0x9e3779b9u * std::uint32_t(i + 1);
    return s;
  }
  // A null surface equals nothing, not even another null. Sizes are compared first, so the byte
  // count taken from a also fits b.
  static bool Same(const SDL_Surface* a, const SDL_Surface* b) {
    return a && b && a->w == b->w && a->h == b->h &&
           std::memcmp(a->pixels, b->pixels, std::size_t(a->pitch) * a->h) == 0;
  }
};

TEST_F(RasterCacheTest, AnEntryComesBackAsItWasStoredUnderItsContentAndSize) {
  auto raster = Pattern(30, 20);
  cache.Store(42, 31, 20, raster.get());  // asked for 31 wide, made 30: keyed by the ask
  EXPECT_TRUE(Same(cache.Load(42, 31, 20).get(), raster.get()));
  EXPECT_EQ(cache.Load(43, 31, 20), nullptr) << "other content";
  EXPECT_EQ(cache.Load(42, 30, 20), nullptr) << "another size";
  EXPECT_EQ(RasterCache({}).Load(42, 31, 20), nullptr);
}

// Each way an entry can go bad on disk: it is refused, never half used.
TEST_F(RasterCacheTest, BrokenEntriesAreRefused) {
  auto raster = Pattern(16, 16);
  const fs::path file = cache.EntryPath(7, 16, 16);
  struct Damage {
    const char* what;
    void (*apply)(const fs::path&);
  };
  const Damage damages[] = {
      {"cut short", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 5); }},
      {"a pixel changed",
       [](const fs::path& f) {
         // in together with out opens the file without emptying it, so just one byte is
         // overwritten.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(std::streamoff(fs::file_size(f) - 9));
         io.put('\x5a');
       }},
      {"the header changed",
       [](const fs::path& f) {
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(2);
         io.put('?');
       }},
      {"bytes added", [](const fs::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << "xx"; }},
      {"empty", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    cache.Store(7, 16, 16, raster.get());
    // Stored afresh and seen to load, so the null after the damage is due to the damage alone.
    ASSERT_NE(cache.Load(7, 16, 16), nullptr);
    d.apply(file);
    EXPECT_EQ(cache.Load(7, 16, 16), nullptr);
  }
}

// The sprite store takes a cached raster instead of rasterising, and makes a
// broken one again (and keeps the good one for next time).
TEST_F(RasterCacheTest, TheSpriteStoreUsesGoodEntriesAndRebuildsBrokenOnes) {
  // Inside the fixture's folder, so TearDown removes it along with the cache.
  const fs::path assets = dir / "assets";
  fs::create_directories(assets / "sprites" / "t");
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='20'>"
      "<circle cx='10' cy='10' r='9' fill='#3080ff'/></svg>";
  std::ofstream(assets / "sprites" / "t" / "dot.svg") << svg;
  const fs::path oldAssets = engine::Paths::AssetsDir();
  engine::Paths::SetAssetsDir(assets);
  // The store's cache key is the hash of the SVG text, so the same string must be written to the
  // file and hashed here.
  const std::uint64_t content = engine::ContentHash(svg);
  const auto made = Rasterise(svg, 40, 40);

  engine::sdl::Surface target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  engine::sdl::Renderer renderer(SDL_CreateSoftwareRenderer(target.get()));
  auto planted = Pattern(40, 40);
  // Plants a pattern that looks nothing like the dot under the dot's own key: if the store returns
  // it, it came from disk and was not rasterised.
  cache.Store(content, 40, 40, planted.get());
  {
    engine::SpriteStore store(renderer.get(), 8, 1 << 20, RasterCache(dir));
    auto d = store.Get("t/dot", 40, 40);
    ASSERT_TRUE(d && d->pixels);
    EXPECT_TRUE(Same(d->pixels, planted.get())) << "a good entry is used as it is";
  }
  fs::resize_file(cache.EntryPath(content, 40, 40), 100);
  {
    // A new store has no raster in memory from the first, so it must go to the damaged entry on
    // disk.
    engine::SpriteStore store(renderer.get(), 8, 1 << 20, RasterCache(dir));
    auto d = store.Get("t/dot", 40, 40);
    ASSERT_TRUE(d && d->pixels);
    EXPECT_TRUE(Same(d->pixels, made.get())) << "a broken entry is rasterised again";
  }
  EXPECT_TRUE(Same(cache.Load(content, 40, 40).get(), made.get())) << "and written back whole";
  // The assets folder is shared by the whole process, so tests that run later need the old one
  // back.
  engine::Paths::SetAssetsDir(oldAssets);
}

}  // namespace

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RendererChoice.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SvgInfo.h"
#include "platform/render/TextRenderer.h"

namespace fs = std::filesystem;
using engine::Color;
using engine::DrawCommand;
using engine::DrawList;
using engine::RenderBackend;
using engine::TextRenderer;
using engine::Vec2;
namespace sdl = engine::sdl;
using Kind = DrawCommand::Kind;

namespace {

// The window test opens no real window, whoever runs it.
[[maybe_unused]] const bool kDummyVideo = (::setenv("SDL_VIDEODRIVER", "dummy", 0), true);

struct Rgba {
  int r, g, b, a;
};

std::string Square(int size, const std::string& fill) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(size) + "' height='" +
         std::to_string(size) + "'><rect width='" + std::to_string(size) + "' height='" + std::to_string(size) +
         "' fill='" + fill + "'/></svg>";
}

// Writes a few sprites into a temporary assets folder and renders headless.
class RenderTest : public ::testing::Test {
 protected:
  fs::path dir;     // holds assets/ and the screenshots
  fs::path assets;
  std::unique_ptr<RenderBackend> backend;

  void SetUp() override {
    static int counter = 0;
    dir = fs::temp_directory_path() / ("wx_render_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    assets = dir / "assets";
    fs::create_directories(assets / "sprites" / "test");
    Write("red.svg", Square(40, "#ff0000"));
    Write("white.svg", Square(40, "#ffffff"));
    // Left half red, right half blue: shows rotation and flips.
    Write("halves.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
          "<rect width='20' height='40' fill='#ff0000'/><rect x='20' width='20' height='40' fill='#0000ff'/></svg>");
    // 30x30 frame: a 10 px blue border around a yellow middle.
    Write("frame.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'>"
          "<rect width='30' height='30' fill='#0000ff'/><rect x='10' y='10' width='10' height='10' fill='#ffff00'/></svg>");
    engine::Paths::SetAssetsDir(assets);
    engine::Log::ResetOnce();
    backend = RenderBackend::Create({});
    ASSERT_NE(backend, nullptr);
  }
  void TearDown() override {
    backend.reset();
    fs::remove_all(dir);
  }
  void Write(const std::string& name, const std::string& svg) {
    std::ofstream(assets / "sprites" / "test" / name) << svg;
  }

  // Renders, saves the PNG and reads it back.
  std::shared_ptr<SDL_Surface> Shot(DrawList& list, Color clear = Color::Black()) {
    backend->Render(list, clear);
    fs::path png = dir / "shot.png";
    EXPECT_TRUE(backend->SaveScreenshot(png));
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    EXPECT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return std::shared_ptr<SDL_Surface>(rgba, SDL_FreeSurface);
  }
};

// A pixel at a design-space point (origin at the centre, y up).
Rgba At(const std::shared_ptr<SDL_Surface>& s, float x, float y) {
  int px = int(x + s->w / 2.0f), py = int(s->h / 2.0f - y);
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch + px * 4;
  return {p[0], p[1], p[2], p[3]};
}

void ExpectColor(Rgba got, int r, int g, int b, int tolerance = 3) {
  EXPECT_NEAR(got.r, r, tolerance);
  EXPECT_NEAR(got.g, g, tolerance);
  EXPECT_NEAR(got.b, b, tolerance);
}

// Expected colours at design-space points: {x, y, r, g, b}.
struct Px {
  float x, y;
  int r, g, b;
};
void ExpectPixels(const std::shared_ptr<SDL_Surface>& s, std::initializer_list<Px> expected) {
  for (const Px& e : expected) {
    SCOPED_TRACE("pixel at " + std::to_string(e.x) + "," + std::to_string(e.y));
    ExpectColor(At(s, e.x, e.y), e.r, e.g, e.b);
  }
}

DrawCommand SpriteAt(const std::string& name, Vec2 c, float z = 0) {
  DrawCommand d;
  d.kind = Kind::Sprite;
  d.sprite = name;
  d.center = c;
  d.z = z;
  return d;
}

DrawCommand FillAt(Vec2 c, Vec2 size, Color color, float z = 0) {
  DrawCommand d;
  d.kind = Kind::Fill;
  d.center = c;
  d.size = size;
  d.color = color;
  d.z = z;
  return d;
}

struct LogCapture {
  std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
  std::shared_ptr<spdlog::logger> old = spdlog::default_logger();
  LogCapture() { spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink)); }
  ~LogCapture() { spdlog::set_default_logger(old); }
  int Count(const std::string& text) {
    int n = 0;
    for (const auto& line : sink->last_formatted())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }
};

}  // namespace

TEST_F(RenderTest, SpriteFillTintAndLabelLandWhereTheyAreDrawn) {
  DrawList list;
  list.Add(SpriteAt("test/red", {-200, 300}));  // own size 40x40
  list.Add(FillAt({100, 100}, {60, 30}, {0, 255, 0, 255}));
  DrawCommand tinted = SpriteAt("test/white", {200, -300});
  tinted.color = {0, 0, 255, 255};
  list.Add(tinted);
  DrawCommand half = SpriteAt("test/white", {0, -300});
  half.color = {255, 255, 255, 128};
  list.Add(half);
  DrawCommand label;
  label.kind = Kind::Text;
  label.text = "WWW";
  label.fontSize = 48;
  label.color = {255, 255, 0, 255};
  label.center = {0, 0};
  list.Add(label);

  auto s = Shot(list);
  ASSERT_EQ(s->w, 640);
  ASSERT_EQ(s->h, 960);
  ExpectPixels(s, {
      {-200, 300, 255, 0, 0},
      {-200 + 18, 300 + 18, 255, 0, 0},  // inside the corner
      {-200 + 24, 300, 0, 0, 0},         // just outside
      {100 + 28, 100 + 13, 0, 255, 0},
      {100, 100 + 17, 0, 0, 0},
      {200, -300, 0, 0, 255},
  });
  ExpectColor(At(s, 0, -300), 128, 128, 128, 4);
  // The label: yellow glyph pixels near the centre, nothing far from it.
  int yellow = 0;
  for (int x = -60; x <= 60; ++x) {
    Rgba p = At(s, float(x), 0);
    if (p.r > 200 && p.g > 200 && p.b < 60) ++yellow;
  }
  EXPECT_GT(yellow, 10);
  ExpectColor(At(s, 0, 60), 0, 0, 0);
  ExpectColor(At(s, -200, 0), 0, 0, 0);
}

// Plain art is filled, not rasterised, and must still give the very pixels
// its raster gave: the same squares as art SDL_image has to rasterise (an
// attribute that changes nothing defeats the plain test) over a busy ground,
// with fades, tints, clips, odd sizes and half-pixel positions.
TEST_F(RenderTest, PlainArtIsFilledWithThePixelsItsRasterWouldGive) {
  Write("red_raster.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
        "<rect width='40' height='40' fill='#ff0000' stroke='none'/></svg>");
  Write("tall.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                    "<rect x='0' y='0' width='64' height='64' fill='#fff'/></svg>");
  Write("tall_raster.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
                           "<rect x='0' y='0' width='64' height='64' fill='#fff' stroke='none'/></svg>");
  struct Case {
    const char* name;
    Vec2 centre, size;
    Color tint;
    bool clip;
  };
  const Case cases[] = {
      {"red", {-200, 300}, {}, Color::White(), false},
      {"red", {0.5f, 300.25f}, {57.3f, 21.6f}, Color::White(), false},
      {"red", {200, 300}, {90, 90}, {255, 255, 255, 77}, false},
      {"red", {-200, 0}, {120, 80}, {40, 200, 90, 255}, true},
      {"tall", {0, 0}, {720, 1040}, {0, 0, 0, 140}, false},  // the dimmed screen behind a slide
      {"tall", {100, -200}, {2400, 2400}, {255, 255, 255, 200}, false},
      {"tall", {150, -350}, {33, 70}, {255, 128, 0, 255}, false},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  for (int a = 1; a < 256; a += 51)
    all.push_back({"red", {0, 0}, {600, 900}, {Uint8(a), Uint8(255 - a), Uint8(a / 2), Uint8(a)}, false});
  for (const Case& c : all) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.centre.x) + "," + std::to_string(c.centre.y));
    std::shared_ptr<SDL_Surface> shots[2];
    for (int i = 0; i < 2; ++i) {
      DrawList list;
      for (int k = 0; k < 8; ++k)
        list.Add(FillAt({-280.0f + 80 * k, 0}, {60, 960}, {Uint8(30 * k), Uint8(255 - 30 * k), 90, 255}, 10));
      DrawCommand d = SpriteAt(std::string("test/") + c.name + (i ? "_raster" : ""), c.centre);
      d.size = c.size;
      d.color = c.tint;
      if (c.clip) d.clip = engine::Rect{{c.centre.x + 7.5f, c.centre.y}, {61, 33}};
      list.Add(d);
      shots[i] = Shot(list);
    }
    ASSERT_EQ(shots[0]->pitch, shots[1]->pitch);
    EXPECT_EQ(std::memcmp(shots[0]->pixels, shots[1]->pixels, std::size_t(shots[0]->pitch) * shots[0]->h), 0);
  }
  // Nothing plain reached the raster cache: it was never rasterised.
  const std::uint64_t plain = engine::ContentHash(
      "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'>"
      "<rect x='0' y='0' width='64' height='64' fill='#fff'/></svg>");
  char prefix[20];
  std::snprintf(prefix, sizeof prefix, "%016llx", static_cast<unsigned long long>(plain));
  int rasters = 0, plainRasters = 0;
  for (const auto& e : fs::directory_iterator(engine::Paths::CacheDir() / "rasters")) {
    ++rasters;
    plainRasters += e.path().filename().string().rfind(prefix, 0) == 0;
  }
  EXPECT_GT(rasters, 0) << "the rasterised twins are cached";
  EXPECT_EQ(plainRasters, 0);
}

TEST_F(RenderTest, NearerIsDrawnOnTopWhateverTheSubmissionOrder) {
  DrawList list;
  list.Add(FillAt({0, 0}, {100, 100}, {255, 0, 0, 255}, -1));  // nearer, added first
  list.Add(FillAt({0, 0}, {100, 100}, {0, 255, 0, 255}, 0));
  list.Add(FillAt({200, 0}, {50, 50}, {0, 0, 255, 255}, 2));
  list.Add(FillAt({200, 0}, {50, 50}, {255, 255, 255, 255}, 2));  // same z: later on top
  auto s = Shot(list);
  ExpectColor(At(s, 0, 0), 255, 0, 0);
  ExpectColor(At(s, 200, 0), 255, 255, 255);
}

TEST_F(RenderTest, RotationIsCounterClockwiseAndFlipsMirror) {
  // "halves" is red on the left, blue on the right; drawn 200x200 at the origin.
  struct Case {
    float rotation;
    bool flipX;
    Vec2 bluePoint, redPoint;
  };
  const Case cases[] = {
      {0, false, {50, 0}, {-50, 0}},
      {0, true, {-50, 0}, {50, 0}},
      {90, false, {0, 50}, {0, -50}},   // the right side turns up
      {-90, false, {0, -50}, {0, 50}},
      {180, false, {-50, 0}, {50, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rotation " + std::to_string(c.rotation) + (c.flipX ? " flipped" : ""));
    DrawList list;
    DrawCommand d = SpriteAt("test/halves", {0, 0});
    d.size = {200, 200};
    d.rotation = c.rotation;
    d.flipX = c.flipX;
    list.Add(d);
    auto s = Shot(list);
    ExpectColor(At(s, c.bluePoint.x, c.bluePoint.y), 0, 0, 255, 6);
    ExpectColor(At(s, c.redPoint.x, c.redPoint.y), 255, 0, 0, 6);
  }
}

TEST_F(RenderTest, SlicedKeepsItsCornersUnscaled) {
  DrawList list;
  DrawCommand d = SpriteAt("test/frame", {0, 0});
  d.kind = Kind::Sliced;
  d.size = {300, 120};  // from 30x30: the middle stretches, the 10 px borders stay
  d.borderL = d.borderT = d.borderR = d.borderB = 10;
  list.Add(d);
  auto s = Shot(list);
  // Left edge at x = -150, top at y = 60.
  ExpectPixels(s, {
      {-150 + 5, 60 - 5, 0, 0, 255},    // in the corner
      {-150 + 15, 60 - 15, 255, 255, 0},  // scaled corners would still be blue here
      {150 - 15, -60 + 15, 255, 255, 0},
      {150 - 5, 0, 0, 0, 255},            // right edge band
      {0, 60 - 5, 0, 0, 255},              // top edge band
      {0, 0, 255, 255, 0},
      {0, 60 + 5, 0, 0, 0},
  });
}

// A panel stretched over most of the screen: its middle and side edges come
// out as rows all alike, and only a row of each is kept, drawn down to the
// bottom and cut by a clip as the whole stretch would be. A label the frame
// no longer draws is let go.
TEST_F(RenderTest, StretchedPanelsKeepARowOfTheirMiddleAndUndrawnTextsGo) {
  // A see-through middle that shades from left to right, on blue borders.
  Write("shaded.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='30' height='30'><defs><linearGradient id='g'>"
        "<stop offset='0' stop-color='#ff0000'/><stop offset='1' stop-color='#00ff00' stop-opacity='0.5'/>"
        "</linearGradient></defs><rect width='30' height='30' fill='#0000ff'/>"
        "<rect x='10' y='10' width='10' height='10' fill='url(#g)'/></svg>");
  // mark: a small fill on the bottom border, so the next frame is drawn again
  // in part, over the panel's edge.
  auto frame = [](bool label, bool mark) {
    DrawList list;
    list.Add(FillAt({0, 0}, {640, 960}, {255, 255, 255, 255}, 10));
    DrawCommand panel = SpriteAt("test/shaded", {0, 0});
    panel.kind = Kind::Sliced;
    panel.size = {600, 900};
    panel.borderL = panel.borderT = panel.borderR = panel.borderB = 10;
    list.Add(panel);
    if (mark) list.Add(FillAt({-200, -442}, {20, 4}, {255, 255, 0, 255}, -1));
    if (label) {
      DrawCommand text;
      text.kind = Kind::Text;
      text.text = "09:59";
      text.center = {0, 300};
      list.Add(text);
    }
    return list;
  };
  auto same = [](Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  DrawList first = frame(true, false);
  auto s = Shot(first);
  const Rgba top = At(s, -200, 400);
  EXPECT_TRUE(same(top, At(s, -200, -439.5f))) << "the middle's last row as its first";
  EXPECT_GT(top.r, 150);
  const Rgba right = At(s, 250, -430);
  EXPECT_GT(right.g, right.r);
  ExpectPixels(s, {{-295, -445, 0, 0, 255}, {295, 0, 0, 0, 255}, {0, -447, 0, 0, 255}, {0, 470, 255, 255, 255}});
  RenderBackend::Held held = backend->HeldNow();
  EXPECT_EQ(held.texts, 1u);
  EXPECT_LT(held.bytes, 600u * 900 * 4 / 20) << "kept for a panel of 600x900";

  // The label the first frame drew is kept through the next, which might
  // still draw it, then goes.
  for (std::size_t texts : {1u, 0u}) {
    SCOPED_TRACE(texts);
    DrawList marked = frame(false, texts == 1);
    s = Shot(marked);
    EXPECT_GT(backend->LastDrawnPixels(), 0);
    EXPECT_LT(backend->LastDrawnPixels(), 640 * 960 / 2) << "drawn again in part";
    EXPECT_TRUE(same(At(s, -200, -439.5f), top));
    ExpectPixels(s, {{-200, -442, texts == 1 ? 255 : 0, texts == 1 ? 255 : 0, texts == 1 ? 0 : 255}});
    EXPECT_EQ(backend->HeldNow().texts, texts);
  }
}

// Opaque art may be copied instead of blended, and plain copies are drawn
// straight into the headless screen: see-through parts, fades, tints and clips
// must still come out as blending would make them.
TEST_F(RenderTest, OpaqueAndSeeThroughArtBlendOverWhatIsBelow) {
  // Left third opaque red, middle third half-transparent blue, right third empty.
  Write("thirds.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='40'>"
        "<rect width='20' height='40' fill='#ff0000'/>"
        "<rect x='20' width='20' height='40' fill='#0000ff' fill-opacity='0.5'/></svg>");
  DrawList list;
  list.Add(FillAt({0, 0}, {640, 960}, {0, 255, 0, 255}, 10));  // green under everything
  list.Add(SpriteAt("test/thirds", {-200, 300}));
  DrawCommand faded = SpriteAt("test/red", {0, 300});
  faded.color = {255, 255, 255, 128};
  list.Add(faded);
  DrawCommand tinted = SpriteAt("test/white", {200, 300});
  tinted.color = {255, 0, 255, 255};
  list.Add(tinted);
  DrawCommand clipped = SpriteAt("test/red", {-200, 0});
  clipped.size = {100, 100};
  clipped.clip = engine::Rect{{-200, 25}, {100, 50}};  // the upper half only
  list.Add(clipped);
  DrawCommand sliced = SpriteAt("test/thirds", {200, 0});
  sliced.kind = Kind::Sliced;
  sliced.size = {180, 80};
  sliced.borderL = sliced.borderR = 10;
  list.Add(sliced);
  list.Add(SpriteAt("test/red", {-330, -470}));  // mostly off the screen
  auto s = Shot(list);
  ExpectPixels(s, {
      {-200 - 20, 300, 255, 0, 0},
      {-200, 300, 0, 127, 128},
      {-200 + 20, 300, 0, 255, 0},
      {0, 300, 128, 127, 0},
      {200, 300, 255, 0, 255},
      {-200, 30, 255, 0, 0},
      {-200, -30, 0, 255, 0},
      {200 - 85, 0, 255, 0, 0},   // left border, drawn as it is
      {200 + 85, 0, 0, 255, 0},   // right border: empty
      {200 + 55, 30, 0, 255, 0},  // the middle stretched: empty on its right
      {-319, -479, 255, 0, 0},
      {-300, -450, 0, 255, 0},
  });
}

// A stretched copy that reaches past the screen's edge (map art, a friend
// panel at the bottom) is drawn by the engine from a stretch it keeps, and
// must give what SDL's software renderer draws for it, bit for bit, at
// every edge, opaque or not.
TEST_F(RenderTest, AStretchReachingPastTheEdgeGivesSdlsOwnPixels) {
  sdl::Surface art(SDL_CreateRGBSurfaceWithFormat(0, 61, 47, 32, SDL_PIXELFORMAT_RGBA32));
  auto* px = static_cast<std::uint32_t*>(art->pixels);
  for (int y = 0; y < art->h; ++y)
    for (int x = 0; x < art->w; ++x) {
      const std::uint32_t a = x < 20 ? 255u : std::uint32_t(x * 4 + y) & 0xff;
      px[y * art->pitch / 4 + x] = (a << 24) | std::uint32_t((x * 37) & 0xff) << 16 | std::uint32_t((y * 53) & 0xff) << 8 |
                                   std::uint32_t(x * y & 0xff);
    }
  ASSERT_EQ(IMG_SavePNG(art.get(), (assets / "sprites" / "test" / "grad.png").string().c_str()), 0);
  const Vec2 places[] = {{-300, 0}, {0, 460}, {310, -20}, {5, -470}, {-310, 470}, {0, 0}};
  for (Vec2 at : places) {
    SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
    DrawList list;
    DrawCommand d = SpriteAt("test/grad.png", at);
    d.size = {130.6f, 95.3f};
    list.Add(d);
    backend = RenderBackend::Create({});
    backend->Render(list, Color{10, 20, 30, 255});
    // The same copy through SDL alone.
    sdl::Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888));
    sdl::Renderer sw(SDL_CreateSoftwareRenderer(screen.get()));
    sdl::Surface loaded(IMG_Load((assets / "sprites" / "test" / "grad.png").string().c_str()));
    sdl::Texture tex(SDL_CreateTextureFromSurface(sw.get(), loaded.get()));
    ASSERT_TRUE(tex);
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sw.get(), 10, 20, 30, 255);
    SDL_RenderClear(sw.get());
    SDL_FRect dst{320 + at.x - d.size.x / 2, 480 - at.y - d.size.y / 2, d.size.x, d.size.y};
    SDL_RenderCopyF(sw.get(), tex.get(), nullptr, &dst);
    SDL_RenderPresent(sw.get());
    auto got = backend->Pixels();
    std::size_t wrong = 0;
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 640; ++x)
        wrong += got[std::size_t(y) * 640 + std::size_t(x)] !=
                 static_cast<const std::uint32_t*>(screen->pixels)[y * screen->pitch / 4 + x];
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(backend->HeldNow().slices, 1u) << "stretched once and kept: drawn by the engine, not SDL";
  }
}

// In software only what changed since the last frame is drawn again; every
// frame must still be the one a whole redraw makes, whatever moved, turned,
// scaled, faded, came, went or changed places, under clips and off the edges.
// Two wanderers cross what SDL scales and turns, which is cut at the edge of
// a redrawn part only where that gives the pixels of a whole draw.
TEST_F(RenderTest, PartialRedrawsGiveTheFramesOfWholeRedraws) {
  Write("glow.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'><defs><radialGradient id='g'>"
        "<stop offset='0' stop-color='#ffee88'/><stop offset='1' stop-color='#ff4400' stop-opacity='0'/>"
        "</radialGradient></defs><circle cx='24' cy='24' r='24' fill='url(#g)'/></svg>");
  Write("checks.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='42' height='42'><rect width='42' height='42' fill='#204080'/>"
        "<rect width='7' height='7' fill='#ffffff'/><rect x='14' width='7' height='7' fill='#ff0000'/>"
        "<rect x='7' y='7' width='7' height='7' fill='#00ff00'/><rect x='21' y='14' width='7' height='21' "
        "fill='#ffff00'/><rect x='35' y='28' width='7' height='14' fill='#000000' fill-opacity='0.5'/></svg>");
  engine::RenderConfig wholeConfig;
  wholeConfig.partialRedraws = false;
  auto whole = RenderBackend::Create(wholeConfig);
  ASSERT_NE(whole, nullptr);
  // The wanderers move every frame; everything else changes on every third
  // frame, each at a phase of its own, as a few things at a time do in play.
  auto frame = [](int n) {
    int phase = 0;
    auto step = [&] { return (n + phase++) / 3; };
    DrawList list;
    DrawCommand back = SpriteAt("test/halves", {0, 0}, 20);
    back.size = {640, 960};  // opaque art, stretched
    list.Add(back);
    int f = step();
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) {
        if (row == 2 && col == 1 && f % 5 == 2) continue;  // a tile that goes and comes back
        DrawCommand tile = SpriteAt("test/frame", {-150 + col * 96.0f, 250 - row * 96.0f}, 10);
        tile.kind = Kind::Sliced;
        tile.size = {100, 100};  // overlapping its neighbours
        tile.borderL = tile.borderT = tile.borderR = tile.borderB = 10;
        if (row == 1 && col == 2 && f % 3 != 1) tile.color = {200, 255, 200, 255};  // tinted: SDL stretches it
        list.Add(tile);
      }
    list.Add(SpriteAt("test/glow", {-330 + n * 19.0f, 100}, 5));
    f = step();
    DrawCommand past = SpriteAt("test/checks", {300 + (f % 2) * 2.0f, 100}, 8);  // stretched, past the right edge
    past.size = {90, 130};
    list.Add(past);
    list.Add(SpriteAt("test/checks", {-330 + n * 19.0f, -140}, 5));
    // The row the second wanderer crosses.
    f = step();
    DrawCommand edge = SpriteAt("test/checks", {-320 + (f % 2) * 3.0f, -150}, 9);  // sliced, half off the screen
    edge.kind = Kind::Sliced;
    edge.size = {90, 70};
    edge.borderL = edge.borderT = edge.borderR = edge.borderB = 8;
    list.Add(edge);
    f = step();
    DrawCommand pulse = SpriteAt("test/checks", {-210, -150}, 6);
    pulse.scale = {1.1f + 0.07f * float(f % 3), 1.1f + 0.07f * float(f % 3)};
    pulse.color = {255, 220, 220, 255};
    list.Add(pulse);
    f = step();
    DrawCommand spun = SpriteAt("test/checks", {-100, -150}, 6);
    spun.rotation = 20.0f + float(f % 3) * 11.0f;
    list.Add(spun);
    f = step();
    DrawCommand big;
    big.kind = Kind::Text;
    big.text = "big " + std::to_string(f % 2);
    big.center = {10, -150};
    big.scale = {1.5f, 1.5f};
    big.z = 6;
    list.Add(big);
    f = step();
    DrawCommand tilted = big;
    tilted.text = "tilted";
    tilted.center = {110, -150};
    tilted.scale = {1, 1};
    tilted.rotation = 12.0f + float(f % 2);
    tilted.align = engine::TextAlign::Left;
    list.Add(tilted);
    f = step();
    DrawCommand turnedFill = FillAt({250, -150}, {60, 14}, {255, 255, 0, 255}, 6);
    turnedFill.rotation = 30.0f + float(f % 3) * 15.0f;
    list.Add(turnedFill);
    f = step();
    DrawCommand line;
    line.kind = Kind::Line;
    line.center = {-300, -120};
    line.lineEnd = {300, -180 + (f % 2) * 4.0f};
    line.lineWidth = 3;
    line.color = {0, 255, 255, 200};
    line.z = 7;
    list.Add(line);
    // Elsewhere.
    f = step();
    DrawCommand faded = SpriteAt("test/glow", {-120, -300}, 4);
    faded.color.a = std::uint8_t(100 + f * 9);
    list.Add(faded);
    f = step();
    list.Add(SpriteAt("test/red", {-100, 120}, f % 2 ? 4.0f : 8.0f));  // over, then under the tiles
    f = step();
    if (f % 2 == 0) list.Add(SpriteAt("test/white", {260, 200}, 7));
    f = step();
    DrawCommand plain = SpriteAt("test/red", {f * 5.0f, -330}, 3);
    plain.scale = {1.5f, 1.5f};
    list.Add(plain);
    f = step();
    list.Add(SpriteAt("test/nothing_here", {-250, -400 + f * 4.0f}, 3));
    f = step();
    DrawCommand clipped = SpriteAt("test/glow", {170 + (f % 7) * 9.0f, 330}, 2);
    clipped.clip = engine::Rect{{200, 330}, {100, 40}};
    list.Add(clipped);
    f = step();
    DrawCommand label;
    label.kind = Kind::Text;
    label.text = "score " + std::to_string(f * 10);
    label.center = {0, 420};
    label.outline = Color{0, 0, 0, 255};
    list.Add(label);
    f = step();
    list.Add(FillAt({100 + f * 2.0f, -30}, {30, 20}, {0, 0, 255, 160}, 1));
    return list;
  };
  const long long all = 640 * 960;
  int partial = 0;
  for (int n = 0; n < 36; ++n) {
    SCOPED_TRACE("frame " + std::to_string(n));
    DrawList a = frame(n), b = frame(n);
    backend->Render(a, Color{20, 30, 60, 255});
    whole->Render(b, Color{20, 30, 60, 255});
    auto got = backend->Pixels(), want = whole->Pixels();
    ASSERT_EQ(got.size(), want.size());
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < got.size(); ++i) wrong += got[i] != want[i];
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(whole->LastDrawnPixels(), all);
    if (backend->LastDrawnPixels() > 0 && backend->LastDrawnPixels() < all) ++partial;
  }
  EXPECT_GE(partial, 30) << "frames that were drawn again only in part";
  // The same frame again changes nothing.
  DrawList again = frame(35);
  backend->Render(again, Color{20, 30, 60, 255});
  EXPECT_EQ(backend->LastDrawnPixels(), 0);
}

TEST_F(RenderTest, MissingSpriteDrawsMagentaAndLogsItsNameOnce) {
  LogCapture log;
  DrawList list;
  list.Add(SpriteAt("test/nothing_here", {0, 0}));  // no size: 64x64
  DrawCommand sized = SpriteAt("test/nothing_here", {200, 200});
  sized.size = {100, 20};
  list.Add(sized);
  auto s = Shot(list);
  ExpectPixels(s, {
      {0, 0, 255, 0, 255},
      {30, 30, 255, 0, 255},
      {36, 0, 0, 0, 0},
      {245, 200, 255, 0, 255},
      {200, 215, 0, 0, 0},
  });
  backend->Render(list, Color::Black());
  EXPECT_EQ(backend->SpriteSize("test/nothing_here"), (Vec2{0, 0}));
  EXPECT_EQ(log.Count("test/nothing_here"), 1);
  // A name that climbs out of the assets folder is just as missing.
  std::ofstream(dir / "outside.svg") << Square(40, "#ff0000");
  EXPECT_EQ(backend->SpriteSize("../../outside"), (Vec2{0, 0}));
  EXPECT_EQ(backend->SpriteSize("test/../test/red"), (Vec2{40, 40}));
}

TEST_F(RenderTest, ClipRectangleCutsDrawing) {
  DrawList list;
  DrawCommand d = FillAt({0, 0}, {200, 200}, {255, 255, 255, 255});
  d.clip = engine::Rect{{50, 0}, {50, 50}};  // x 25..75, y -25..25
  list.Add(d);
  DrawCommand after = FillAt({0, 200}, {20, 20}, {0, 255, 0, 255});  // unclipped
  list.Add(after);
  auto s = Shot(list);
  ExpectPixels(s, {
      {50, 0, 255, 255, 255},
      {70, 20, 255, 255, 255},
      {0, 0, 0, 0, 0},
      {50, 40, 0, 0, 0},
      {0, 200, 0, 255, 0},
  });
}

TEST_F(RenderTest, PngSpritesLineAndNaturalSizes) {
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 0, 255, 255, 255));
  ASSERT_EQ(IMG_SavePNG(img, (assets / "sprites" / "test" / "cyan.png").string().c_str()), 0);
  SDL_FreeSurface(img);

  EXPECT_EQ(backend->SpriteSize("test/cyan"), (Vec2{16, 8}));
  EXPECT_EQ(backend->SpriteSize("test/red"), (Vec2{40, 40}));

  DrawList list;
  DrawCommand d = SpriteAt("test/cyan", {0, 0});
  d.scale = {4, 4};  // 64x32
  list.Add(d);
  DrawCommand line;
  line.kind = Kind::Line;
  line.center = {-200, -200};
  line.lineEnd = {200, -200};
  line.lineWidth = 10;
  line.color = {255, 0, 0, 255};
  list.Add(line);
  auto s = Shot(list);
  ExpectPixels(s, {
      {30, 14, 0, 255, 255},
      {0, 20, 0, 0, 0},
      {0, -200, 255, 0, 0},
      {0, -196, 255, 0, 0},
      {0, -210, 0, 0, 0},
  });
}

// A window's start asks a child process which renderer it gets; what the
// child said is kept for the display, so the next start opens at once and
// has it checked a few seconds in, mending a memory that went stale.
TEST_F(RenderTest, AWindowRemembersItsDisplaysRendererAndChecksItLater) {
  const fs::path memory = engine::Paths::CacheDir() / "window-renderer";
  fs::remove(memory);
  engine::RenderConfig window;
  window.headless = false;
  backend = RenderBackend::Create(window);
  ASSERT_TRUE(backend);
  auto kept = engine::RecallRenderer(memory, engine::DisplayKey());
  ASSERT_TRUE(kept) << "the first start waited for the child and kept its answer";
  EXPECT_EQ(kept->name, "none");
  backend.reset();

  // A stale memory: this display once had a GPU.
  const engine::RendererFacts gpu{"opengl", true, "Mesa Intel(R) UHD Graphics 620"};
  ASSERT_TRUE(engine::RememberRenderer(memory, engine::DisplayKey(), gpu));
  backend = RenderBackend::Create(window);
  ASSERT_TRUE(backend) << "SDL's own renderer is made when the remembered one cannot be";
  std::vector<engine::InputEvent> events;
  backend->PollEvents(events);
  EXPECT_EQ(engine::RecallRenderer(memory, engine::DisplayKey()), gpu) << "checked only once the game runs";
  for (int i = 0; i < 100 && engine::RecallRenderer(memory, engine::DisplayKey()) == gpu; ++i) {
    backend->WaitEvents(0.1);
    backend->PollEvents(events);
  }
  EXPECT_EQ(engine::RecallRenderer(memory, engine::DisplayKey()), kept) << "the check's answer is kept for next time";
}

TEST_F(RenderTest, MeasureTextFollowsLengthLinesAndWrap) {
  Vec2 one = backend->MeasureText("Wobble", "", 24, 0);
  Vec2 two = backend->MeasureText("Wobble Wobble", "", 24, 0);
  Vec2 lines = backend->MeasureText("Wobble\nWobble", "", 24, 0);
  Vec2 wrapped = backend->MeasureText("Wobble Wobble", "", 24, one.x + 10);
  Vec2 big = backend->MeasureText("Wobble", "", 48, 0);
  EXPECT_GT(one.x, 0);
  EXPECT_GT(two.x, one.x * 1.8f);
  EXPECT_NEAR(lines.x, one.x, 1);
  EXPECT_GT(lines.y, one.y * 1.8f);
  EXPECT_LE(wrapped.x, one.x + 10);
  EXPECT_NEAR(wrapped.y, lines.y, 1);
  EXPECT_NEAR(big.x, one.x * 2, one.x * 0.1f);
  EXPECT_EQ(backend->MeasureText("", "", 24, 0), (Vec2{0, 0}));
  // An unknown font falls back to the default one.
  EXPECT_EQ(backend->MeasureText("Wobble", "NoSuchFont.ttf", 24, 0), one);
  EXPECT_EQ(backend->MeasureText("Wobble", "../../etc/passwd", 24, 0), one);
}

// Names in scripts the label's font lacks are drawn from the fallback fonts,
// each character by the first font that has it, side by side; a character
// no font has is the stand-in U+FFFD, never the font's empty box. The ink of
// a label is the ink of its parts as each font draws them alone.
TEST_F(RenderTest, CharactersTheFontLacksComeFromFallbackFontsNeverAsBoxes) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  const std::string cjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  const std::string symbols = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
  constexpr int kSize = 40;
  auto labelInk = [&](const std::string& text) {
    DrawList list;
    DrawCommand label;
    label.kind = Kind::Text;
    label.text = text;
    label.fontSize = kSize;
    label.color = {255, 255, 255, 255};
    list.Add(label);
    auto s = Shot(list);
    int ink = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) ink += static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4] > 128;
    return ink;
  };
  auto fontInk = [&](const std::string& path, const std::string& text) {
    TTF_Font* font = TTF_OpenFont(path.c_str(), kSize);
    EXPECT_NE(font, nullptr) << path << " (a package of scripts/setup.sh)";
    if (!font) return 0;
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    int ink = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) ink += static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3] > 128;
    SDL_FreeSurface(s);
    SDL_FreeSurface(raw);
    TTF_CloseFont(font);
    return ink;
  };
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, std::string>> parts;
  };
  const Case cases[] = {
      {"\u738B\u5C0F\u660E", {{cjk, "\u738B\u5C0F\u660E"}}},
      {"\uAE40\uBBFC\uC900", {{cjk, "\uAE40\uBBFC\uC900"}}},
      {"\U0001F338", {{symbols, "\U0001F338"}}},
      {"Mia \u738B\U0001F338", {{dejavu, "Mia "}, {cjk, "\u738B"}, {symbols, "\U0001F338"}}},
      {"Z\U0010FFFD", {{dejavu, "Z\uFFFD"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int want = 0;
    for (const auto& [font, part] : c.parts) want += fontInk(font, part);
    ASSERT_GT(want, 50);
    EXPECT_NEAR(labelInk(c.text), want, want / 25);
  }
}

// The loading cover hides everything under it: nothing there is rasterised,
// rendered as text or drawn. Anything short of an opaque whole-screen cover
// leaves the drawing under it as it was.
TEST_F(RenderTest, NothingUnderAnOpaqueScreenCoverIsMadeOrDrawn) {
  auto plainCover = [](Color tint, Vec2 size) {
    DrawCommand d = SpriteAt("test/white", {0, 0}, -10);
    d.size = size;
    d.color = tint;
    return d;
  };
  DrawCommand clipped = plainCover({0, 0, 0, 255}, {2400, 2400});
  clipped.clip = engine::Rect{{0, 0}, {600, 900}};
  struct Case {
    const char* name;
    DrawCommand cover;
    bool hides;
  } cases[] = {
      {"opaque sprite over the screen", plainCover({0, 0, 0, 255}, {2400, 2400}), true},
      {"opaque fill over the screen", FillAt({0, 0}, {700, 1000}, {0, 0, 0, 255}, -10), true},
      {"translucent sprite", plainCover({0, 0, 0, 254}, {2400, 2400}), false},
      {"sprite short of the screen's edge", plainCover({0, 0, 0, 255}, {639, 2400}), false},
      {"fill short of the screen's edge", FillAt({0, 0}, {600, 1000}, {0, 0, 0, 255}, -10), false},
      {"clipped sprite", clipped, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend = RenderBackend::Create({});
    DrawList list;
    list.Add(SpriteAt("test/halves", {-100, 0}));
    DrawCommand label;
    label.kind = Kind::Text;
    label.text = "under";
    label.color = {255, 255, 255, 255};
    list.Add(label);
    list.Add(c.cover);
    auto s = Shot(list);
    EXPECT_EQ(backend->HeldNow().rasters == 0 && backend->HeldNow().texts == 0, c.hides);
    if (c.hides) ExpectPixels(s, {{-110, 0, 0, 0, 0}, {0, 0, 0, 0, 0}});
  }
  // Without a cover the same list draws as ever.
  DrawList list;
  list.Add(SpriteAt("test/halves", {-100, 0}));
  ExpectPixels(Shot(list), {{-110, 0, 255, 0, 0}});
  EXPECT_EQ(backend->HeldNow().rasters, 1u);
}

// A label is laid out by its measure and drawn by its render: they must agree.
TEST_F(RenderTest, AMeasuredLineIsAsLargeAsItsRender) {
  sdl::Surface target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  sdl::Renderer renderer(SDL_CreateSoftwareRenderer(target.get()));
  ASSERT_TRUE(renderer);
  TextRenderer texts(renderer.get(), 64, 8u << 20);
  // Plain words, digits, accents, a glyph the font lacks, spaces at the ends.
  const char* lines[] = {"Wobble", "MOVES", "12,550", "Draw a line, pop the jubbets!", "\xc3\xa9t\xc3\xa9 \xc3\xb1",
                         "\xf0\x9f\x98\x80 smile", "  lead", "trail  ", " ", "j"};
  for (int px : {9, 24, 37, 96})
    for (const char* line : lines) {
      SCOPED_TRACE(std::string(line) + " at " + std::to_string(px));
      TextRenderer::Style style;
      style.pixelSize = px;
      auto drawn = texts.Get(line, style);
      ASSERT_TRUE(drawn);
      EXPECT_EQ(texts.Measure(line, "", px, 0), (Vec2{float(drawn->width), float(drawn->height)}));
    }
}

TEST_F(RenderTest, OutlineAndShadowSurroundTheGlyphs) {
  DrawList list;
  DrawCommand label;
  label.kind = Kind::Text;
  label.text = "I";
  label.fontSize = 96;
  label.color = {255, 255, 255, 255};
  label.outline = Color{255, 0, 0, 255};
  label.shadow = Color{0, 0, 255, 255};
  list.Add(label);
  auto s = Shot(list, {0, 255, 0, 255});
  // Along a row through the glyph: green, then red outline, then white.
  bool sawRed = false, sawWhite = false, sawBlue = false;
  for (int x = -40; x <= 40; ++x) {
    Rgba p = At(s, float(x), 0);
    if (p.r > 200 && p.g < 50 && p.b < 50) sawRed = true;
    if (p.r > 240 && p.g > 240 && p.b > 240) sawWhite = true;
    if (p.b > 200 && p.r < 50 && p.g < 50) sawBlue = true;
  }
  EXPECT_TRUE(sawRed);
  EXPECT_TRUE(sawWhite);
  EXPECT_TRUE(sawBlue);
}

TEST(RenderWindow, LetterboxedWindowScreenshotAndPointerEvents) {
  std::unique_ptr<RenderBackend> window = RenderBackend::Create({false, 1280, 800, "test"});
  if (!window) GTEST_SKIP() << "no video driver that can open a window";
  DrawList list;
  list.Add(FillAt({0, 0}, {640, 960}, {255, 255, 255, 255}));
  window->Render(list, {0, 0, 255, 255});
  fs::path png = fs::temp_directory_path() / ("wx_render_window_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(window->SaveScreenshot(png));
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  ASSERT_NE(raw, nullptr);
  std::shared_ptr<SDL_Surface> s(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  SDL_FreeSurface(raw);
  fs::remove(png);
  ASSERT_EQ(s->w, 1280);
  ASSERT_EQ(s->h, 800);
  auto px = [&](int x, int y) {
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  ExpectColor(px(100, 400), 0, 0, 0);      // the bar
  ExpectColor(px(640, 400), 255, 255, 255);
  ExpectColor(px(1200, 10), 0, 0, 0);

  auto push = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
  };
  std::vector<engine::InputEvent> drained;
  window->PollEvents(drained);  // whatever the window sent while opening
  push(SDL_MOUSEBUTTONDOWN, 100, 400);  // in the bar: dropped
  push(SDL_MOUSEBUTTONDOWN, 640, 400);
  push(SDL_MOUSEMOTION, 1270, 400);  // into the bar: clamped
  push(SDL_MOUSEBUTTONUP, 1270, 400);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  std::vector<engine::InputEvent> ev;
  window->PollEvents(ev);
  using T = engine::InputEvent::Type;
  ASSERT_EQ(ev.size(), 5u);
  EXPECT_EQ(ev[0].type, T::PointerDown);
  EXPECT_NEAR(ev[0].position.x, 0, 0.01);
  EXPECT_NEAR(ev[0].position.y, 0, 0.01);
  EXPECT_EQ(ev[1].type, T::PointerMove);
  EXPECT_NEAR(ev[1].position.x, 320, 0.01);
  EXPECT_EQ(ev[2].type, T::PointerUp);
  EXPECT_EQ(ev[3].type, T::KeyDown);
  EXPECT_EQ(ev[3].key, "Escape");
  EXPECT_EQ(ev[4].type, T::Quit);
}

TEST(RenderBackendLife, SeveralBackendsInSequenceEachDraw) {
  for (int i = 0; i < 3; ++i) {
    auto b = RenderBackend::Create({});
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->SaveScreenshot(fs::temp_directory_path() / "wx_never.png"));  // nothing rendered yet
    DrawList list;
    DrawCommand t;
    t.kind = Kind::Text;
    t.text = "again";
    list.Add(t);
    b->Render(list, Color::Black());
    EXPECT_GT(b->MeasureText("again", "", 24, 0).x, 0);
  }
}

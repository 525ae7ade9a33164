#include "platform/render/RenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__unix__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/render/Letterbox.h"
#include "platform/render/LruCache.h"
#include "platform/render/RendererChoice.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SoftBlit.h"
#include "platform/render/SpriteStore.h"
#include "platform/render/TextRenderer.h"

namespace engine {
namespace {
constexpr std::size_t kRasterCapacity = 512;
constexpr std::size_t kTextCapacity = 512;
// A stage's rasters come near the first, so a session fills them within its
// first visits; they bound what a long run can gather.
constexpr std::size_t kRasterBytes = 24u << 20;
constexpr std::size_t kTextBytes = 2u << 20;
constexpr std::size_t kStretchBytes = 8u << 20;
constexpr float kPlaceholderSize = 64;
constexpr std::size_t kStretchCapacity = 256;
// How long a start waits for the probe when nothing is remembered, and how
// far into a start that remembers its renderer the probe checks it.
constexpr int kProbeWaitMs = 5000;
constexpr int kProbeCheckDelayMs = 3000;

// Xlib's own answer to a lost display is exit(), whose clean-up calls into
// SDL on the dead connection and never returns; this one ends the program
// as the program asked, before anything else looks at the display.
void (*gDisplayLost)() = nullptr;

int DisplayGone(void*) {
  spdlog::error("the display is gone: the game ends, keeping what it has saved");
  if (gDisplayLost) gDisplayLost();
  std::_Exit(1);
}

// X11 only: SDL loads Xlib itself; its handler is set through the loaded copy.
void WatchDisplay(std::string_view driver) {
#if defined(__unix__)
  if (driver != "x11") return;
  void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  using Handler = int (*)(void*);
  using SetHandler = Handler (*)(Handler);
  auto set = xlib ? reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler")) : nullptr;
  if (set) set(&DisplayGone);
  else Log::WarnOnce("display-watch", "the window's display cannot be watched: losing it would hang the game");
#else
  (void)driver;
#endif
}

void InitLibrariesOnce() {
  static bool done = false;
  if (done) return;
  done = true;
#if defined(__GLIBC__)
  // Rasters and texts come and go as surfaces of tens of KB to a few MB.
  // glibc would move its threshold for giving such blocks their own pages up
  // after the first is freed, and the heap they then share stays as large as
  // it ever was; a fixed threshold hands each one back when it goes.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) spdlog::warn("PNG sprites unavailable: {}", IMG_GetError());
  if (TTF_WasInit() == 0 && TTF_Init() != 0) spdlog::warn("text unavailable: {}", TTF_GetError());
}

SDL_FPoint P(Vec2 v) { return {v.x, v.y}; }

SDL_Vertex Vertex(Vec2 p, Color c) { return SDL_Vertex{P(p), SDL_Color{c.r, c.g, c.b, c.a}, SDL_FPoint{0, 0}}; }

// A part of a raster stretched to a size, as SDL's software renderer makes it.
struct StretchKey {
  std::uint64_t raster;
  int x, y, w, h, dw, dh;
  bool operator==(const StretchKey&) const = default;
};
struct StretchKeyHash {
  std::size_t operator()(const StretchKey& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.raster);
    for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh}) h = h * 1000003u ^ std::size_t(v);
    return h;
  }
};

// Output pixels as far out as drawing between these edges can reach, with a
// pixel to spare on each side. Edges that are not numbers reach everywhere.
constexpr float kFar = 1e6f;
int Lo(float v) { return v == v ? int(std::clamp(std::floor(v), -kFar, kFar)) - 1 : -int(kFar); }
int Hi(float v) { return v == v ? int(std::clamp(std::ceil(v), -kFar, kFar)) + 1 : int(kFar); }
SDL_Rect Around(float x0, float y0, float x1, float y1) {
  int l = Lo(x0), t = Lo(y0);
  return {l, t, Hi(x1) - l, Hi(y1) - t};
}
SDL_Rect Around(const SDL_FRect& r) { return Around(r.x, r.y, r.x + r.w, r.y + r.h); }
// Whatever is turned about a pivot and reaches no farther than radius from it;
// SDL's turned images are a little larger than the turned rectangle.
SDL_Rect Spun(Vec2 pivot, float radius) {
  radius += 2;
  return Around(pivot.x - radius, pivot.y - radius, pivot.x + radius, pivot.y + radius);
}
bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}
long long Area(const SDL_Rect& r) { return Empty(r) ? 0 : (long long)r.w * r.h; }

// What a command draws, worked out before anything is drawn, so that only the
// parts of the screen that changed need drawing again.
struct Plan {
  enum class Op : std::uint8_t { None, Fill, Line, Placeholder, Plain, Turned, Copy, Sliced, Text };
  Op op = Op::None;
  // Drawn with its clip cut down to a part of bounds, that part gets the
  // pixels a whole draw gives it. Not so where SDL scales straight onto the
  // screen, cutting its source in fractions of a pixel at the clip: such a
  // drawing is only ever redrawn whole. (What SDL turns, or scales reaching
  // past the screen's edge, it makes whole in a buffer and then copies 1:1.)
  bool exact = true;
  SDL_Rect bounds{0, 0, 0, 0};  // output pixels it may touch, within the screen and its clip
  std::uint64_t look = 0;       // the raster it is drawn from: the same command may get a finer one later
  SDL_FRect dst{};              // Plain, Turned, Copy, Sliced, Text
  Vec2 size, scale;             // Placeholder
  Color plain;
  SpriteStore::Drawable img;
  TextRenderer::Drawable text;
  bool settled = true;  // the plan a later frame makes of the same command (see SpriteStore::Drawable)
};

// Changed parts of the screen beyond this many are drawn as the one around them all.
constexpr std::size_t kMaxParts = 16;
// How far ahead in the other frame a command is looked for when they differ.
constexpr std::size_t kLookAhead = 8;
}  // namespace

struct RenderBackend::Impl {
  RenderConfig config;
  bool videoInit = false;
  bool eventless = false;  // a video driver that never has input (dummy, offscreen)
  sdl::Window window;
  // Software drawing (headless, or a window without a hardware renderer) goes
  // into this surface; a window gets the parts that changed copied to it.
  sdl::Surface target;
  sdl::Renderer renderer;
  std::unique_ptr<SpriteStore> sprites;
  std::unique_ptr<TextRenderer> texts;

  Letterbox box;
  SDL_Rect viewport{0, 0, int(kDesignWidth), int(kDesignHeight)};
  std::optional<SDL_Rect> currentClip;
  SDL_Rect clipPixels{0, 0, 0, 0};  // where drawing lands now; empty = nowhere
  SDL_Rect basePixels{0, 0, 0, 0};  // the same, before it is cut to a part of the screen
  // In software at design size, plain copies are drawn straight into the target (see DirectCopy).
  bool direct = false;
  bool sdlPending = false;  // SDL holds queued draws not yet on the target
  LruCache<StretchKey, sdl::Surface, StretchKeyHash, sdl::SurfaceBytes> stretched{kStretchCapacity, kStretchBytes};
  bool rendered = false;
  // The last frame: what a partial redraw compares with, and what a window
  // screenshot redraws (a hardware back buffer is gone after present).
  std::vector<DrawCommand> lastCommands;
  std::vector<Plan> lastPlans, plans;
  std::vector<char> reused;        // plans[i] is lastPlans[i], for the same command
  std::size_t firstPlanned = 0;    // plans before it lie under a cover (see MakePlans)
  std::size_t lastFirst = 0;
  bool lastDirect = false;
  bool plansKept = false;          // lastCommands are lastPlans' commands
  Color lastClear;
  SDL_Rect lastViewport{0, 0, 0, 0};
  bool wholeNext = true;          // the next frame is drawn whole
  std::vector<SDL_Rect> damage;   // the parts drawn again this frame
  long long drawnPixels = 0;

  // A renderer remembered from an earlier run on this display, checked by a
  // probe that answers while the game runs. A changed answer is kept for the
  // next start (this one goes on as it began: a GL it did not load stays so,
  // and one it loaded was checked when it was made).
  RendererProbe recheck;
  RendererFacts known;
  std::string display;
  std::filesystem::path memory;

  void Recheck() {
    if (recheck.Done()) return;
    std::optional<RendererFacts> now = recheck.Answer(0);
    if (!recheck.Done() || !now || *now == known) return;
    spdlog::info("this display's renderer is now SDL's {} ({}); the next start draws with it", now->name,
                 now->glRenderer.empty() ? "not GL" : now->glRenderer);
    RememberRenderer(memory, display, *now);
  }

  ~Impl() {
    texts.reset();
    sprites.reset();
    renderer.reset();
    target.reset();
    window.reset();
    if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // A software target of this size, with its renderer and the caches of
  // textures made for it.
  bool MakeTarget(int w, int h) {
    texts.reset();
    sprites.reset();
    stretched.Clear();
    renderer.reset();
    target.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (target) renderer.reset(SDL_CreateSoftwareRenderer(target.get()));
    if (!renderer) return false;
    MakeCaches();
    lastCommands.clear();
    lastPlans.clear();
    wholeNext = true;
    return true;
  }

  void MakeCaches() {
    sprites = std::make_unique<SpriteStore>(renderer.get(), kRasterCapacity, kRasterBytes,
                                            RasterCache(Paths::CacheDir() / "rasters"));
    texts = std::make_unique<TextRenderer>(renderer.get(), kTextCapacity, kTextBytes);
  }

  // A software window's target follows the size of the window's surface.
  bool FollowWindow() {
    SDL_Surface* screen = SDL_GetWindowSurface(window.get());
    if (!screen) {
      Log::WarnOnce("window-surface", std::string("the window cannot be drawn: ") + SDL_GetError());
      return false;
    }
    if (target && target->w == screen->w && target->h == screen->h) return true;
    if (!MakeTarget(screen->w, screen->h)) {
      Log::WarnOnce("window-target", std::string("no drawing surface for the window: ") + SDL_GetError());
      return false;
    }
    return true;
  }

  void UpdateLayout() {
    int w = int(kDesignWidth), h = int(kDesignHeight);
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
    box = Letterbox::Fit(w, h);
    viewport = {int(std::lround(box.offsetX)), int(std::lround(box.offsetY)),
                int(std::lround(kDesignWidth * box.scale)), int(std::lround(kDesignHeight * box.scale))};
  }

  // Where a command with this clip may draw: the screen, cut by the clip.
  SDL_Rect BaseClip(const std::optional<Rect>& clip) const {
    SDL_Rect want = viewport;
    if (clip) {
      Vec2 tl = box.ToOutput({clip->center.x - clip->size.x * 0.5f, clip->center.y + clip->size.y * 0.5f});
      Vec2 br = box.ToOutput({clip->center.x + clip->size.x * 0.5f, clip->center.y - clip->size.y * 0.5f});
      SDL_Rect r{int(std::lround(tl.x)), int(std::lround(tl.y)), int(std::lround(br.x - tl.x)),
                 int(std::lround(br.y - tl.y))};
      if (!SDL_IntersectRect(&r, &viewport, &want)) want = {viewport.x, viewport.y, 0, 0};
    }
    return want;
  }

  // part: the part of the screen being drawn again, or nullptr for all of it.
  void SetClip(const std::optional<Rect>& clip, const SDL_Rect* part) {
    SDL_Rect want = BaseClip(clip);
    basePixels = Empty(want) ? SDL_Rect{0, 0, 0, 0} : want;
    if (part) {
      SDL_Rect cut;
      want = SDL_IntersectRect(&want, part, &cut) ? cut : SDL_Rect{viewport.x, viewport.y, 0, 0};
    }
    if (currentClip && SDL_RectEquals(&*currentClip, &want)) return;
    currentClip = want;
    clipPixels = want.w > 0 && want.h > 0 ? want : SDL_Rect{0, 0, 0, 0};
    if (want.w <= 0 || want.h <= 0) {
      // SDL takes an empty rectangle as "no clipping"; a 1x1 box outside shows nothing.
      SDL_Rect none{-2, -2, 1, 1};
      SDL_RenderSetClipRect(renderer.get(), &none);
    } else {
      SDL_RenderSetClipRect(renderer.get(), &want);
    }
  }

  // Corners of a rectangle of the given design size around c.center, rotated.
  void Quad(const DrawCommand& c, Vec2 size, Vec2 out[4]) {
    float rad = c.rotation * std::numbers::pi_v<float> / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    Vec2 h{size.x * 0.5f, size.y * 0.5f};
    const Vec2 local[4] = {{-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
    for (int i = 0; i < 4; ++i) {
      Vec2 w{c.center.x + local[i].x * cs - local[i].y * sn, c.center.y + local[i].x * sn + local[i].y * cs};
      out[i] = box.ToOutput(w);
    }
  }

  void FillQuad(const Vec2 q[4], Color color) {
    SDL_Vertex v[4] = {Vertex(q[0], color), Vertex(q[1], color), Vertex(q[2], color), Vertex(q[3], color)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer.get(), nullptr, v, 4, idx, 6);
    sdlPending = true;
  }

  void Fill(const DrawCommand& c) {
    Vec2 size{std::abs(c.size.x * c.scale.x), std::abs(c.size.y * c.scale.y)};
    if (size.x <= 0 || size.y <= 0 || c.color.a == 0) return;
    if (c.rotation == 0) {
      Vec2 tl = box.ToOutput({c.center.x - size.x * 0.5f, c.center.y + size.y * 0.5f});
      SDL_FRect r{tl.x, tl.y, size.x * box.scale, size.y * box.scale};
      SDL_SetRenderDrawColor(renderer.get(), c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(renderer.get(), &r);
      sdlPending = true;
      return;
    }
    Vec2 q[4];
    Quad(c, size, q);
    FillQuad(q, c.color);
  }

  void Line(const DrawCommand& c) {
    Vec2 a = box.ToOutput(c.center), b = box.ToOutput(c.lineEnd);
    float dx = b.x - a.x, dy = b.y - a.y;
    float len = std::sqrt(dx * dx + dy * dy);
    float half = c.lineWidth * box.scale * 0.5f;
    if (len <= 0 || half <= 0 || c.color.a == 0) return;
    Vec2 n{-dy / len * half, dx / len * half};
    Vec2 q[4] = {{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}};
    FillQuad(q, c.color);
  }

  static SDL_RendererFlip Flip(const DrawCommand& c) {
    int f = SDL_FLIP_NONE;
    if (c.flipX != (c.scale.x < 0)) f |= SDL_FLIP_HORIZONTAL;
    if (c.flipY != (c.scale.y < 0)) f |= SDL_FLIP_VERTICAL;
    return SDL_RendererFlip(f);
  }

  // An opaque image drawn unturned at full alpha covers what is under it:
  // SDL can copy it instead of blending, to the same pixels.
  void Tint(const SpriteStore::Drawable& img, Color c, bool turned) {
    SDL_SetTextureColorMod(img.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(img.texture, c.a);
    bool cover = img.opaque && c.a == 255 && !turned;
    SDL_SetTextureBlendMode(img.texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    sdlPending = true;
  }

  // Draws an untinted, unturned copy straight into the software target with
  // the arithmetic SDL's software renderer would use: its truncation of the
  // destination, its clipping, its linear stretch and its per-pixel blend.
  // False when SDL must draw it instead.
  bool DirectCopy(const SpriteStore::Drawable& img, const SDL_Rect& src, const SDL_FRect& df) {
    if (!direct || !img.pixels) return false;
    SDL_Rect d{int(df.x), int(df.y), int(df.w), int(df.h)};
    if (d.w <= 0 || d.h <= 0 || src.w <= 0 || src.h <= 0) return false;
    SDL_Rect shown;
    if (!SDL_IntersectRect(&d, &clipPixels, &shown)) return true;  // off the screen or the clip
    const SDL_Surface* from = img.pixels;
    int sx = src.x + shown.x - d.x, sy = src.y + shown.y - d.y;
    if (src.w != d.w || src.h != d.h) {
      // SDL clips a stretched copy in fractions of a source pixel; only copies
      // the screen and their clip show whole are done here (and a part of the
      // screen drawn again cuts those exactly), and those reaching past the
      // screen's edge, which SDL stretches whole and then copies as they show.
      SDL_Rect whole;
      if (PastTheEdge(d)) {
        if (std::size_t(d.w) * std::size_t(d.h) * 4 > kStretchBytes / 4) return false;  // left to SDL's own buffer
      } else if (!SDL_IntersectRect(&d, &basePixels, &whole) || !SDL_RectEquals(&whole, &d)) {
        return false;
      }
      StretchKey key{img.id, src.x, src.y, src.w, src.h, d.w, d.h};
      sdl::Surface* s = stretched.Find(key);
      if (!s) {
        sdl::Surface made = Stretch(img.pixels, src, d.w, d.h);
        if (!made) return false;
        s = &stretched.Put(key, std::move(made));
      }
      from = s->get();
      sx = shown.x - d.x;
      sy = shown.y - d.y;
    }
    if (sdlPending) SDL_RenderFlush(renderer.get());
    sdlPending = false;
    if (from->h == 1) {  // one row, or a stretch whose rows are all alike
      for (int y = 0; y < shown.h; ++y)
        softblit::Draw(from, sx, 0, target.get(), shown.x, shown.y + y, shown.w, 1, img.opaque);
      return true;
    }
    softblit::Draw(from, sx, sy, target.get(), shown.x, shown.y, shown.w, shown.h, img.opaque);
    return true;
  }

  // A stretched copy to d (its truncated output rectangle) that reaches past
  // the target's edge: SDL's software renderer stretches such a copy whole
  // into a buffer of its own and copies that 1:1, whatever the clip.
  bool PastTheEdge(const SDL_Rect& d) const {
    return target && (d.x < 0 || d.y < 0 || d.x + d.w > target->w || d.y + d.h > target->h);
  }
  bool PastTheEdge(const SDL_FRect& df) const { return PastTheEdge(SDL_Rect{int(df.x), int(df.y), int(df.w), int(df.h)}); }

  // Part of a raster stretched to w x h as SDL's linear stretch makes it.
  // Panels stretch their middles and side edges over much of the screen,
  // where every row comes out alike: then only the first row is kept.
  static sdl::Surface Stretch(SDL_Surface* from, SDL_Rect src, int w, int h) {
    sdl::Surface made(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888));
    SDL_Rect all{0, 0, w, h};
    if (!made || SDL_SoftStretchLinear(from, &src, made.get(), &all) != 0) return nullptr;
    const auto* px = static_cast<const std::uint8_t*>(made->pixels);
    std::size_t row = std::size_t(w) * 4;
    for (int y = 1; y < h; ++y)
      if (std::memcmp(px, px + std::ptrdiff_t(y) * made->pitch, row) != 0) return made;
    if (h == 1) return made;
    sdl::Surface one(SDL_CreateRGBSurfaceWithFormat(0, w, 1, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!one) return made;
    std::memcpy(one->pixels, px, row);
    return one;
  }

  // Art of one opaque colour is never rasterised: only its part on screen is
  // filled, where a raster of it would have landed. SDL's fill blends a
  // tinted colour to the same pixels as its copy of a tinted raster.
  void PlainSprite(Color plain, Color tint, const SDL_FRect& df) {
    SDL_Rect d{int(df.x), int(df.y), int(df.w), int(df.h)}, shown;
    if (d.w <= 0 || d.h <= 0 || !SDL_IntersectRect(&d, &clipPixels, &shown)) return;
    auto mod = [](std::uint8_t a, std::uint8_t b) { return std::uint8_t(a * b / 255); };
    SDL_SetRenderDrawColor(renderer.get(), mod(plain.r, tint.r), mod(plain.g, tint.g), mod(plain.b, tint.b), tint.a);
    SDL_RenderFillRect(renderer.get(), &shown);
    sdlPending = true;
  }

  // Bounds of a filled rectangle (size times scale around c.center, turned by c.rotation).
  void FillBounds(const DrawCommand& c, Vec2 sizeIn, Vec2 scale, Plan& p) const {
    Vec2 size{std::abs(sizeIn.x * scale.x), std::abs(sizeIn.y * scale.y)};
    if (size.x <= 0 || size.y <= 0 || c.color.a == 0) return;
    if (c.rotation == 0) {
      Vec2 tl = box.ToOutput({c.center.x - size.x * 0.5f, c.center.y + size.y * 0.5f});
      p.bounds = Around(tl.x, tl.y, tl.x + size.x * box.scale, tl.y + size.y * box.scale);
    } else {
      p.bounds = Spun(box.ToOutput(c.center), std::hypot(size.x, size.y) * 0.5f * box.scale);
      p.exact = false;
    }
  }

  void PlanPlaceholder(const DrawCommand& c, Vec2 size, Vec2 scale, Plan& p) const {
    p.op = Plan::Op::Placeholder;
    p.size = {size.x != 0 ? size.x : kPlaceholderSize, size.y != 0 ? size.y : kPlaceholderSize};
    p.scale = scale;
    FillBounds(c, p.size, p.scale, p);
  }

  void PlanSprite(const DrawCommand& c, Plan& p) {
    if (c.sprite.empty()) {
      Log::WarnOnce("sprite-empty", "a sprite was drawn without a name");
      return;
    }
    auto natural = sprites->NaturalSize(c.sprite);
    if (!natural) {
      Log::WarnOnce("sprite:" + c.sprite, "sprite \"" + c.sprite + "\" not found");
      PlanPlaceholder(c, c.size, c.scale, p);
      return;
    }
    Vec2 design{(c.size.x != 0 ? c.size.x : natural->x) * std::abs(c.scale.x),
                (c.size.y != 0 ? c.size.y : natural->y) * std::abs(c.scale.y)};
    if (design.x <= 0 || design.y <= 0 || c.color.a == 0) return;
    float w = design.x * box.scale, h = design.y * box.scale;
    const bool turned = std::fmod(c.rotation, 360.0f) != 0;
    if (auto plain = sprites->PlainColor(c.sprite); plain && c.kind != DrawCommand::Kind::Sliced && !turned) {
      // Where a raster of it would land: SDL_image keeps the image's
      // proportions, and a raster within a pixel of the drawn size is drawn 1:1.
      Vec2 r = SpriteStore::SizedRaster(*natural, w, h);
      if (std::abs(r.x - w) <= 1 && std::abs(r.y - h) <= 1) w = r.x, h = r.y;
      Vec2 centre = box.ToOutput(c.center);
      p.op = Plan::Op::Plain;
      p.plain = *plain;
      p.dst = SDL_FRect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
      p.bounds = Around(p.dst);
      return;
    }
    // Sliced art is rasterised at its own size on screen: its corners are drawn 1:1.
    float sliceScale = box.scale * std::max(std::abs(c.scale.x), std::abs(c.scale.y));
    auto img = c.kind == DrawCommand::Kind::Sliced
                   ? sprites->Get(c.sprite, natural->x * sliceScale, natural->y * sliceScale)
                   : sprites->Get(c.sprite, w, h);
    if (!img) {
      PlanPlaceholder(c, design, {1, 1}, p);
      return;
    }
    p.img = *img;
    p.look = img->id;
    p.settled = img->settled;
    Vec2 centre = box.ToOutput(c.center);
    const bool untinted = c.color == Color::White();
    if (c.kind == DrawCommand::Kind::Sliced) {
      p.op = Plan::Op::Sliced;
      p.dst = SDL_FRect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
      if (turned || Flip(c) != SDL_FLIP_NONE) {
        p.bounds = Spun(centre, std::hypot(w, h) * 0.5f);
        return;
      }
      // Every piece is copied straight (corners 1:1, the rest from stretched
      // copies) when the whole of it shows or only the screen's edge cuts
      // it; else SDL stretches some onto the screen.
      p.bounds = Around(p.dst);
      SDL_Rect whole{int(std::lround(p.dst.x)), int(std::lround(p.dst.y)),
                     int(std::lround(p.dst.x + w)) - int(std::lround(p.dst.x)),
                     int(std::lround(p.dst.y + h)) - int(std::lround(p.dst.y))};
      const SDL_Rect base = BaseClip(c.clip);
      p.exact = direct && untinted && img->pixels && (Contains(base, whole) || SDL_RectEquals(&base, &viewport));
      return;
    }
    // A raster within a pixel of the drawn size is copied 1:1, which is far
    // cheaper in software than a scaled copy and looks the same.
    if (std::abs(img->width - w) <= 1 && std::abs(img->height - h) <= 1) {
      w = float(img->width);
      h = float(img->height);
    }
    p.dst = SDL_FRect{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    if (turned || Flip(c) != SDL_FLIP_NONE) {
      p.op = Plan::Op::Turned;
      p.bounds = Spun(centre, std::hypot(w, h) * 0.5f);
      return;
    }
    p.op = Plan::Op::Copy;
    p.bounds = Around(p.dst);
    SDL_Rect d{int(p.dst.x), int(p.dst.y), int(p.dst.w), int(p.dst.h)};
    bool oneToOne = d.w == img->width && d.h == img->height;
    p.exact = oneToOne || PastTheEdge(d) || (direct && untinted && img->pixels && Contains(BaseClip(c.clip), d));
  }

  void PlanText(const DrawCommand& c, Plan& p) {
    if (c.text.empty() || c.color.a == 0) return;
    TextRenderer::Style style;
    style.font = c.font;
    style.pixelSize = std::max(1, int(std::lround(c.fontSize * box.scale)));
    style.color = c.color;
    style.wrapPixels = c.wrapWidth > 0 ? c.wrapWidth * box.scale : 0;
    style.align = c.align;
    style.outline = c.outline;
    style.shadow = c.shadow;
    auto t = texts->Get(c.text, style);
    if (!t) return;
    p.op = Plan::Op::Text;
    p.text = *t;
    float w = t->width * std::abs(c.scale.x), h = t->height * std::abs(c.scale.y);
    Vec2 anchor = box.ToOutput(c.center);
    float left = anchor.x - w * 0.5f;
    if (c.align == TextAlign::Left) left = anchor.x;
    if (c.align == TextAlign::Right) left = anchor.x - w;
    p.dst = SDL_FRect{left, anchor.y - h * 0.5f, w, h};
    if (std::fmod(c.rotation, 360.0f) != 0 || Flip(c) != SDL_FLIP_NONE) {
      // Turned about its anchor: as far out as its farthest corner.
      float dx = std::max(std::abs(left - anchor.x), std::abs(left + w - anchor.x));
      p.bounds = Spun(anchor, std::hypot(dx, h * 0.5f));
      return;
    }
    p.bounds = Around(p.dst);
    p.exact = (int(p.dst.w) == t->width && int(p.dst.h) == t->height) || PastTheEdge(p.dst);
  }

  Plan MakePlan(const DrawCommand& c) {
    Plan p;
    switch (c.kind) {
      case DrawCommand::Kind::Sprite:
      case DrawCommand::Kind::Sliced: PlanSprite(c, p); break;
      case DrawCommand::Kind::Text: PlanText(c, p); break;
      case DrawCommand::Kind::Fill:
        p.op = Plan::Op::Fill;
        FillBounds(c, c.size, c.scale, p);
        break;
      case DrawCommand::Kind::Line: {
        p.op = Plan::Op::Line;
        Vec2 a = box.ToOutput(c.center), b = box.ToOutput(c.lineEnd);
        float half = std::abs(c.lineWidth) * box.scale * 0.5f + 1;
        p.bounds = Around(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
                          std::max(a.y, b.y) + half);
        p.exact = false;
        break;
      }
    }
    SDL_Rect base = BaseClip(c.clip), in;
    p.bounds = p.op != Plan::Op::None && SDL_IntersectRect(&p.bounds, &base, &in) ? in : SDL_Rect{0, 0, 0, 0};
    return p;
  }

  // The commands drawn: from the nearest one that covers the whole screen
  // with an opaque colour (the loading cover) on. What lies under it is not
  // even looked at: no raster or text is made for it.
  void MakePlans(const std::vector<DrawCommand>& cmds) {
    plans.clear();
    plans.resize(cmds.size());
    // Only an opaque fill or plain sprite given a size at least the screen's
    // can cover it; either is planned without a raster. Most frames have
    // none, so the rest is passed over on what the command itself says.
    auto mayCover = [&](const DrawCommand& c) {
      if (c.color.a != 255 || (c.kind != DrawCommand::Kind::Fill && c.kind != DrawCommand::Kind::Sprite)) return false;
      if (std::abs(c.size.x * c.scale.x) < kDesignWidth || std::abs(c.size.y * c.scale.y) < kDesignHeight) return false;
      return c.kind == DrawCommand::Kind::Fill || (!c.sprite.empty() && sprites->PlainColor(c.sprite));
    };
    std::size_t first = cmds.size();
    while (first > 0) {
      const DrawCommand& c = cmds[--first];
      if (mayCover(c) && Covers(c, MakePlan(c))) break;
    }
    // A command drawn alike at the same place in the last frame keeps its
    // plan (most of a frame, where only a few things move), its raster and
    // text kept as asking for them would. All are kept before any new plan
    // is made, which may let go of what was not used yet in this frame.
    reused.assign(cmds.size(), 0);
    if (plansKept && SDL_RectEquals(&viewport, &lastViewport) && direct == lastDirect) {
      for (std::size_t i = std::max(first, lastFirst); i < std::min(cmds.size(), lastPlans.size()); ++i) {
        const Plan& p = lastPlans[i];
        if (!p.settled || !(cmds[i] == lastCommands[i])) continue;
        plans[i] = p;
        reused[i] = 1;
        if (p.op == Plan::Op::Turned || p.op == Plan::Op::Copy || p.op == Plan::Op::Sliced) sprites->Keep(p.img);
        if (p.op == Plan::Op::Text) texts->Keep(p.text);
      }
    }
    for (std::size_t i = first; i < cmds.size(); ++i)
      if (!reused[i]) plans[i] = MakePlan(cmds[i]);
    firstPlanned = first;
  }

  // Whether the command's plan paints every pixel of the screen opaque.
  bool Covers(const DrawCommand& c, const Plan& p) const {
    SDL_Rect base = BaseClip(c.clip);
    if (!SDL_RectEquals(&base, &viewport)) return false;
    SDL_Rect painted;
    if (p.op == Plan::Op::Plain) {
      painted = {int(p.dst.x), int(p.dst.y), int(p.dst.w), int(p.dst.h)};  // as PlainSprite fills it
    } else if (p.op == Plan::Op::Fill && c.rotation == 0) {
      // SDL rounds a float rectangle's edges: a pixel inside on each side is sure.
      Vec2 size{std::abs(c.size.x * c.scale.x), std::abs(c.size.y * c.scale.y)};
      Vec2 tl = box.ToOutput({c.center.x - size.x * 0.5f, c.center.y + size.y * 0.5f});
      painted = {int(std::ceil(tl.x)) + 1, int(std::ceil(tl.y)) + 1, int(size.x * box.scale) - 2,
                 int(size.y * box.scale) - 2};
    } else {
      return false;
    }
    return Contains(painted, viewport);
  }

  void Paint(const DrawCommand& c, const Plan& p) {
    switch (p.op) {
      case Plan::Op::None: break;
      case Plan::Op::Fill: Fill(c); break;
      case Plan::Op::Line: Line(c); break;
      case Plan::Op::Placeholder: {
        DrawCommand box = c;
        box.kind = DrawCommand::Kind::Fill;
        box.size = p.size;
        box.scale = p.scale;
        box.color = Color{255, 0, 255, c.color.a};
        Fill(box);
        break;
      }
      case Plan::Op::Plain: PlainSprite(p.plain, c.color, p.dst); break;
      case Plan::Op::Turned:
        // Smoothed in software, at a cost: the game turns only a few sprites at once.
        Tint(p.img, c.color, true);
        SDL_RenderCopyExF(renderer.get(), p.img.texture, nullptr, &p.dst, -double(c.rotation), nullptr, Flip(c));
        break;
      case Plan::Op::Copy:
        if (c.color == Color::White() && DirectCopy(p.img, SDL_Rect{0, 0, p.img.width, p.img.height}, p.dst)) break;
        Tint(p.img, c.color, false);
        SDL_RenderCopyF(renderer.get(), p.img.texture, nullptr, &p.dst);
        break;
      case Plan::Op::Sliced: Sliced(c, p.img, p.dst); break;
      case Plan::Op::Text: Text(c, p); break;
    }
  }

  // Nine pieces: corners keep their size, edges stretch one way, the middle both.
  void Sliced(const DrawCommand& c, const SpriteStore::Drawable& img, const SDL_FRect& dst) {
    float kx = img.width / img.natural.x, ky = img.height / img.natural.y;  // texture px per image px
    float sx = box.scale * std::abs(c.scale.x), sy = box.scale * std::abs(c.scale.y);  // output px per image px
    float L = std::max(0.0f, c.borderL), R = std::max(0.0f, c.borderR);
    float T = std::max(0.0f, c.borderT), B = std::max(0.0f, c.borderB);
    // Borders wider than the image itself are cut back to it.
    if (L + R > img.natural.x) { float f = img.natural.x / (L + R); L *= f; R *= f; }
    if (T + B > img.natural.y) { float f = img.natural.y / (T + B); T *= f; B *= f; }
    const float srcX[4] = {0, L * kx, img.width - R * kx, float(img.width)};
    const float srcY[4] = {0, T * ky, img.height - B * ky, float(img.height)};
    SDL_RendererFlip flip = Flip(c);
    bool fx = flip & SDL_FLIP_HORIZONTAL, fy = flip & SDL_FLIP_VERTICAL;
    float dl = (fx ? R : L) * sx, dr = (fx ? L : R) * sx;
    float dt = (fy ? B : T) * sy, db = (fy ? T : B) * sy;
    // Drawn smaller than its corners: the corners shrink to fit.
    if (dl + dr > dst.w) { float f = dst.w / (dl + dr); dl *= f; dr *= f; }
    if (dt + db > dst.h) { float f = dst.h / (dt + db); dt *= f; db *= f; }
    float dstX[4] = {dst.x, dst.x + dl, dst.x + dst.w - dr, dst.x + dst.w};
    float dstY[4] = {dst.y, dst.y + dt, dst.y + dst.h - db, dst.y + dst.h};
    SDL_FPoint pivot{dst.x + dst.w * 0.5f, dst.y + dst.h * 0.5f};
    bool plain = flip == SDL_FLIP_NONE && std::fmod(c.rotation, 360.0f) == 0;
    bool untinted = plain && c.color == Color::White();
    bool tinted = false;
    if (plain) {
      // Pieces that share whole-pixel edges leave no seam between them.
      for (float& x : dstX) x = std::round(x);
      for (float& y : dstY) y = std::round(y);
    }
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        int sc = fx ? 2 - col : col, sr = fy ? 2 - row : row;
        SDL_Rect src{int(std::lround(srcX[sc])), int(std::lround(srcY[sr])),
                     int(std::lround(srcX[sc + 1])) - int(std::lround(srcX[sc])),
                     int(std::lround(srcY[sr + 1])) - int(std::lround(srcY[sr]))};
        SDL_FRect d{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
        if (src.w <= 0 || src.h <= 0 || d.w <= 0 || d.h <= 0) continue;
        if (untinted && DirectCopy(img, src, d)) continue;
        if (!tinted) Tint(img, c.color, !plain);
        tinted = true;
        if (plain) {
          SDL_RenderCopyF(renderer.get(), img.texture, &src, &d);
          continue;
        }
        SDL_FPoint centre{pivot.x - d.x, pivot.y - d.y};
        SDL_RenderCopyExF(renderer.get(), img.texture, &src, &d, -double(c.rotation), &centre, flip);
      }
    }
  }

  void Text(const DrawCommand& c, const Plan& p) {
    const TextRenderer::Drawable& t = p.text;
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.texture, c.color.a);
    sdlPending = true;
    if (std::fmod(c.rotation, 360.0f) != 0 || Flip(c) != SDL_FLIP_NONE) {
      Vec2 anchor = box.ToOutput(c.center);
      SDL_FPoint pivot{anchor.x - p.dst.x, p.dst.h * 0.5f};
      SDL_RenderCopyExF(renderer.get(), t.texture, nullptr, &p.dst, -double(c.rotation), &pivot, Flip(c));
      return;
    }
    SDL_RenderCopyF(renderer.get(), t.texture, nullptr, &p.dst);
  }

  // The parts of the screen to draw again: where commands changed, came or
  // went, grown until every drawing that cannot be cut at an edge lies inside
  // one of them whole. False when that is most of the screen.
  bool FindDamage(const std::vector<DrawCommand>& cmds) {
    const std::vector<DrawCommand>& old = lastCommands;
    auto same = [&](std::size_t i, std::size_t j) {
      if (i == j && reused[j]) return true;
      const Plan &a = lastPlans[i], &b = plans[j];
      return a.look == b.look && a.exact == b.exact && SDL_RectEquals(&a.bounds, &b.bounds) && old[i] == cmds[j];
    };
    auto hurt = [&](const Plan& p) {
      if (!Empty(p.bounds)) damage.push_back(p.bounds);
    };
    // Both frames are in drawing order: what both have in that order, drawn
    // alike, leaves its pixels as they are.
    std::size_t i = 0, j = 0;
    while (i < old.size() && j < cmds.size()) {
      if (same(i, j)) {
        ++i, ++j;
        continue;
      }
      std::size_t k = 1;
      for (; k <= kLookAhead; ++k) {
        if (i + k < old.size() && same(i + k, j)) {
          for (; k > 0; --k) hurt(lastPlans[i++]);
          break;
        }
        if (j + k < cmds.size() && same(i, j + k)) {
          for (; k > 0; --k) hurt(plans[j++]);
          break;
        }
      }
      if (k > kLookAhead) hurt(lastPlans[i++]), hurt(plans[j++]);
    }
    for (; i < old.size(); ++i) hurt(lastPlans[i]);
    for (; j < cmds.size(); ++j) hurt(plans[j]);
    if (damage.size() > 8 * kMaxParts) {
      for (std::size_t n = 1; n < damage.size(); ++n) SDL_UnionRect(&damage[0], &damage[n], &damage[0]);
      damage.resize(1);
    }
    // Too many parts: the two whose joint rectangle adds the least become one.
    while (damage.size() > kMaxParts) {
      std::size_t ba = 0, bb = 1;
      long long best = 0;
      for (std::size_t a = 0; a < damage.size(); ++a)
        for (std::size_t b = a + 1; b < damage.size(); ++b) {
          SDL_Rect u;
          SDL_UnionRect(&damage[a], &damage[b], &u);
          long long added = Area(u) - Area(damage[a]) - Area(damage[b]);
          if ((a == 0 && b == 1) || added < best) ba = a, bb = b, best = added;
        }
      SDL_UnionRect(&damage[ba], &damage[bb], &damage[ba]);
      damage.erase(damage.begin() + std::ptrdiff_t(bb));
    }
    for (bool grew = !damage.empty(); grew;) {
      grew = false;
      for (const Plan& p : plans) {
        if (p.exact || Empty(p.bounds)) continue;
        for (SDL_Rect& d : damage)
          if (SDL_HasIntersection(&d, &p.bounds) && !Contains(d, p.bounds)) {
            SDL_UnionRect(&d, &p.bounds, &d);
            grew = true;
          }
      }
      for (std::size_t a = 0; a < damage.size(); ++a)
        for (std::size_t b = a + 1; b < damage.size();) {
          if (!SDL_HasIntersection(&damage[a], &damage[b])) {
            ++b;
            continue;
          }
          SDL_UnionRect(&damage[a], &damage[b], &damage[a]);
          damage.erase(damage.begin() + std::ptrdiff_t(b));
          b = a + 1;
          grew = true;
        }
    }
    long long area = 0;
    for (const SDL_Rect& d : damage) area += Area(d);
    return area * 2 < Area(viewport);
  }

  void DrawWhole(const std::vector<DrawCommand>& cmds, Color clear) {
    sdlPending = true;
    currentClip.reset();
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    const SDL_Rect all{0, 0, target ? target->w : 0, target ? target->h : 0};
    if (!target || !SDL_RectEquals(&viewport, &all)) SDL_RenderClear(renderer.get());  // the bars
    SDL_SetRenderDrawColor(renderer.get(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer.get(), &viewport);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      SetClip(cmds[i].clip, nullptr);
      Paint(cmds[i], plans[i]);
    }
  }

  // One part of the screen (within the design screen) drawn again: cleared,
  // then every command that reaches into it, cut to it.
  void DrawPart(const std::vector<DrawCommand>& cmds, const SDL_Rect& part, Color clear) {
    sdlPending = true;
    currentClip.reset();
    SetClip(std::nullopt, &part);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer.get(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer.get(), &part);
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      if (!SDL_HasIntersection(&plans[i].bounds, &part)) continue;
      SetClip(cmds[i].clip, &part);
      Paint(cmds[i], plans[i]);
    }
  }

  // The frame's changes onto the window (a software window) or the back
  // buffer shown (a hardware one).
  void Present(bool whole) {
    SDL_RenderPresent(renderer.get());
    if (!window || !target) return;
    SDL_Surface* screen = SDL_GetWindowSurface(window.get());
    if (!screen) return;
    SDL_SetSurfaceBlendMode(target.get(), SDL_BLENDMODE_NONE);
    if (whole) {
      SDL_BlitSurface(target.get(), nullptr, screen, nullptr);
      SDL_UpdateWindowSurface(window.get());
      return;
    }
    for (SDL_Rect r : damage) SDL_BlitSurface(target.get(), &r, screen, &r);
    SDL_UpdateWindowSurfaceRects(window.get(), damage.data(), int(damage.size()));
  }

  // The last frame drawn again whole, into a hardware back buffer.
  void Redraw() {
    UpdateLayout();
    sprites->BeginFrame();
    texts->BeginFrame();
    MakePlans(lastCommands);
    DrawWhole(lastCommands, lastClear);
  }

  void Frame(const std::vector<DrawCommand>& cmds, Color clear) {
    if (window && target && !FollowWindow()) return;
    UpdateLayout();
    sprites->BeginFrame();
    texts->BeginFrame();
    direct = target && box.scale == 1 && viewport.x == 0 && viewport.y == 0 &&
             target->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(target.get());
    MakePlans(cmds);
    damage.clear();
    bool whole = !target || !config.partialRedraws || wholeNext || !(clear == lastClear) ||
                 !SDL_RectEquals(&viewport, &lastViewport) || !FindDamage(cmds);
    if (whole) {
      DrawWhole(cmds, clear);
      drawnPixels = Area(SDL_Rect{0, 0, target ? target->w : 0, target ? target->h : 0});
      Present(true);
    } else {
      drawnPixels = 0;
      for (const SDL_Rect& part : damage) {
        DrawPart(cmds, part, clear);
        drawnPixels += Area(part);
      }
      if (!damage.empty()) Present(false);
    }
    if (!target) {
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer.get(), &w, &h);
      drawnPixels = Area(SDL_Rect{0, 0, w, h});
    }
    wholeNext = false;
    // Kept for the next frame's comparison, or a hardware window's screenshot.
    plansKept = config.partialRedraws || !target;
    if (plansKept) lastCommands = cmds;
    lastPlans.swap(plans);
    lastFirst = firstPlanned;
    lastDirect = direct;
    lastClear = clear;
    lastViewport = viewport;
  }
};

std::unique_ptr<RenderBackend> RenderBackend::Create(const RenderConfig& config) {
  InitLibrariesOnce();
  auto impl = std::make_unique<Impl>();
  impl->config = config;
  if (config.headless) {
    if (!impl->MakeTarget(int(kDesignWidth), int(kDesignHeight))) {
      spdlog::error("headless renderer cannot be created: {}", SDL_GetError());
      return nullptr;
    }
  } else {
    // Asked of a child process: a GL in software, once loaded, stays
    // resident. What it said last time on this display is taken at once and
    // only checked, a few seconds in; else the window is made while it asks.
    const std::string display = DisplayKey();
    const std::filesystem::path memory = Paths::CacheDir() / "window-renderer";
    std::optional<RendererFacts> known = RecallRenderer(memory, display);
    RendererProbe probe = RendererProbe::Start(known ? kProbeCheckDelayMs : 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      spdlog::error("no video device: {}", SDL_GetError());
      return nullptr;
    }
    impl->videoInit = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    WatchDisplay(driver ? driver : "");
    impl->eventless = driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen");
    int w = config.windowWidth > 0 ? config.windowWidth : int(kDesignWidth);
    int h = config.windowHeight > 0 ? config.windowHeight : int(kDesignHeight);
    impl->window.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!impl->window) {
      spdlog::error("window cannot be created: {}", SDL_GetError());
      return nullptr;
    }
    std::optional<RendererFacts> probed = known;
    if (known) {
      impl->recheck = std::move(probe);
      impl->known = *known;
      impl->display = display;
      impl->memory = memory;
    } else if ((probed = probe.Answer(kProbeWaitMs))) {
      RememberRenderer(memory, display, *probed);
    }
    std::optional<RendererFacts> facts = probed;
    if (!probed || !DrawInSoftware(*probed)) {
      impl->renderer.reset(
          SDL_CreateRenderer(impl->window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
      if (impl->renderer) facts = FactsOf(impl->renderer.get());
      // The probe could not tell, or this renderer differs from the one it saw.
      if (impl->renderer && DrawInSoftware(*facts)) impl->renderer.reset();
    }
    if (impl->renderer) {
      spdlog::info("drawing with SDL's {} renderer ({})", facts->name,
                   facts->glRenderer.empty() ? "not GL" : facts->glRenderer);
      impl->MakeCaches();
    } else {
      // In software the frame is drawn into a surface of our own, where only
      // what changed is drawn again, and copied to the window's.
      if (facts) {
        spdlog::info("drawing in software: SDL's renderer is {}{}", facts->name,
                     facts->glRenderer.empty() ? "" : " on " + facts->glRenderer);
      } else {
        spdlog::info("no hardware renderer ({}); drawing in software", SDL_GetError());
      }
      // X11 shows a window's surface through shared memory; SDL would
      // otherwise show it through a texture of the GL just passed over.
      if (driver && std::string_view(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      if (!impl->FollowWindow()) {
        spdlog::error("renderer cannot be created: {}", SDL_GetError());
        return nullptr;
      }
    }
  }
  impl->UpdateLayout();
  return std::unique_ptr<RenderBackend>(new RenderBackend(std::move(impl)));
}

void RenderBackend::OnDisplayLost(void (*end)()) { gDisplayLost = end; }

RenderBackend::RenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RenderBackend::~RenderBackend() = default;

bool RenderBackend::Headless() const { return !impl_->window; }

long long RenderBackend::LastDrawnPixels() const { return impl_->drawnPixels; }

std::vector<std::uint32_t> RenderBackend::Pixels() const {
  const SDL_Surface* t = impl_->target.get();
  if (!t) return {};
  std::vector<std::uint32_t> out(std::size_t(t->w) * std::size_t(t->h));
  for (int y = 0; y < t->h; ++y)
    std::memcpy(out.data() + std::size_t(y) * std::size_t(t->w), static_cast<const std::uint8_t*>(t->pixels) + y * t->pitch,
                std::size_t(t->w) * 4);
  return out;
}

RenderBackend::Held RenderBackend::HeldNow() const {
  const Impl& i = *impl_;
  return {i.sprites->CachedRasters(), i.texts->CachedTexts(), i.stretched.Size(),
          i.sprites->CachedRasterBytes() + i.texts->CachedTextBytes() + i.stretched.TotalCost()};
}

void RenderBackend::Render(DrawList& list, Color clear) {
  list.Sort();
  impl_->Frame(list.Commands(), clear);
  impl_->rendered = true;
}

bool RenderBackend::SaveScreenshot(const std::filesystem::path& png) {
  if (!impl_->rendered) {
    spdlog::warn("screenshot {} asked before the first frame", png.filename().string());
    return false;
  }
  std::error_code ec;
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ec);
  SDL_Surface* shot = impl_->target.get();
  sdl::Surface read;
  if (!impl_->target) {
    impl_->Redraw();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer.get(), &w, &h);
    read.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!read || SDL_RenderReadPixels(impl_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, read->pixels,
                                      read->pitch) != 0) {
      spdlog::error("screenshot cannot be read back: {}", SDL_GetError());
      return false;
    }
    shot = read.get();
  }
  if (IMG_SavePNG(shot, png.string().c_str()) != 0) {
    spdlog::error("screenshot {} cannot be written: {}", png.filename().string(), IMG_GetError());
    return false;
  }
  return true;
}

void RenderBackend::WaitEvents(double seconds) {
  if (seconds <= 0) return;
  if (!impl_->window) {
    SDL_Delay(Uint32(seconds * 1000));
    return;
  }
  // Where the video driver cannot block on its events, SDL's wait polls
  // every millisecond; the drivers that have no events at all just sleep.
  if (impl_->eventless) {
    SDL_Delay(Uint32(seconds * 1000));
    return;
  }
  SDL_WaitEventTimeout(nullptr, std::max(1, int(seconds * 1000)));
}

void RenderBackend::PollEvents(std::vector<InputEvent>& out) {
  if (!impl_->window) return;
  impl_->Recheck();
  int ww = 0, wh = 0;
  SDL_GetWindowSize(impl_->window.get(), &ww, &wh);
  Letterbox box = Letterbox::Fit(ww, wh);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    InputEvent ev;
    switch (e.type) {
      case SDL_QUIT:
        ev.type = InputEvent::Type::Quit;
        out.push_back(ev);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          impl_->wholeNext = true;
          SDL_GetWindowSize(impl_->window.get(), &ww, &wh);
          box = Letterbox::Fit(ww, wh);
          ev.type = InputEvent::Type::WindowResized;
          out.push_back(ev);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                   e.window.event == SDL_WINDOWEVENT_SHOWN) {
          // What was on screen is gone: the next frame draws it again.
          impl_->wholeNext = true;
          ev.type = InputEvent::Type::Exposed;
          out.push_back(ev);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) break;  // a held Escape is one back press
        ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        ev.key = SDL_GetKeyName(e.key.keysym.sym);
        out.push_back(ev);
        break;
      case SDL_TEXTINPUT:
        ev.type = InputEvent::Type::Text;
        ev.key = e.text.text;
        out.push_back(ev);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        Vec2 p = e.type == SDL_MOUSEMOTION ? Vec2{float(e.motion.x), float(e.motion.y)}
                                           : Vec2{float(e.button.x), float(e.button.y)};
        if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
        // A press in the bars is not a touch of the game; moves and releases
        // clamp to the edge so a drag that leaves the screen still ends.
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        auto d = box.ToDesign(p, !down);
        if (!d) break;
        ev.type = down ? InputEvent::Type::PointerDown
                  : e.type == SDL_MOUSEBUTTONUP ? InputEvent::Type::PointerUp
                                                : InputEvent::Type::PointerMove;
        ev.position = *d;
        out.push_back(ev);
        break;
      }
      default: break;
    }
  }
}

Vec2 RenderBackend::SpriteSize(const std::string& sprite) {
  if (sprite.empty()) return {};
  auto n = impl_->sprites->NaturalSize(sprite);
  if (!n) {
    Log::WarnOnce("sprite:" + sprite, "sprite \"" + sprite + "\" not found");
    return {};
  }
  return *n;
}

Vec2 RenderBackend::MeasureText(const std::string& text, const std::string& font, int size, float wrapWidth) {
  return impl_->texts->Measure(text, font, std::max(1, size), std::max(0.0f, wrapWidth));
}

}  // namespace engine

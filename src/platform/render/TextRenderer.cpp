/*
 * Renders styled text to textures and measures it, with caches for open fonts, finished textures
 * and sizes. Get builds a key from the text and style, and on a miss RenderSurface draws the body,
 * then the ring and shadow around it. FontRuns decides whether the chosen font has all the
 * characters; if not, RenderRuns lays out pieces from several fonts itself instead of leaving it
 * to SDL_ttf. Font pointers belong to fonts_, which is emptied only at the start of RenderSurface,
 * so none may be held across a call to it.
 */
#include "platform/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"
#include "platform/base/Utf8.h"

namespace engine {
namespace {
constexpr const char* kDefaultFont = "DejaVuSans-Bold.ttf";
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu";
// Number of open fonts at which RenderSurface empties the font cache.
constexpr std::size_t kMaxFonts = 48;
// For characters a label's font lacks (names in Chinese, Japanese, Korean,
// emoji), tried in order; what none has is drawn as U+FFFD, never as an
// empty box. Both come with the Debian packages of scripts/setup.sh.
constexpr const char* kFallbackFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
};
constexpr Uint32 kStandIn = utf8::kReplacement;

// Converts without taking ownership: the caller still frees s. Null gives null, so a failed render
// passes straight through.
sdl::Surface ToArgb(SDL_Surface* s) {
  return sdl::Surface(s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
}

std::uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + std::ptrdiff_t(y) * s->pitch);
}

// Source-over onto a surface that may itself be transparent. SDL's blit
// darkens edges drawn onto a transparent target, which shows as a fringe.
void Over(SDL_Surface* dst, SDL_Surface* src, int dx, int dy, const Color* tint = nullptr) {
  for (int y = 0; y < src->h; ++y) {
    int ty = y + dy;
    // Clips to the target, so offsets may be negative or reach past its edges.
    if (ty < 0 || ty >= dst->h) continue;
    const std::uint32_t* sp = Row(src, y);
    std::uint32_t* dp = Row(dst, ty);
    for (int x = 0; x < src->w; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= dst->w) continue;
      std::uint32_t s = sp[x];
      std::uint32_t a = s >> 24;
      if (tint) {
        // A tint replaces the source colour and scales its alpha, rounded: 200 with a tint alpha
        // of 128 gives 25727 / 255 = 100. One rendered shape can thus serve as ring or shadow.
        a = (a * tint->a + 127) / 255;
        s = (std::uint32_t(tint->r) << 16) | (std::uint32_t(tint->g) << 8) | tint->b;
      }
      if (a == 0) continue;
      std::uint32_t d = dp[tx];
      std::uint32_t da = d >> 24;
      if (a == 255 || da == 0) {  // the usual cases: nothing to mix
        dp[tx] = (a << 24) | (s & 0xffffff);
        continue;
      }
      float sa = a / 255.0f, dA = da / 255.0f;
      // Combined coverage: alpha 128 over alpha 128 gives about 0.752, stored as 192. It is above
      // zero here because a is, so the division in mix is defined.
      float oa = sa + dA * (1 - sa);
      auto mix = [&](int shift) {
        float sc = float((s >> shift) & 0xff), dc = float((d >> shift) & 0xff);
        return std::uint32_t((sc * sa + dc * dA * (1 - sa)) / oa + 0.5f) << shift;
      };
      dp[tx] = (std::uint32_t(oa * 255 + 0.5f) << 24) | mix(16) | mix(8) | mix(0);
    }
  }
}

// Cleared to full transparency, so the first layer drawn by Over is stored as it is, without
// mixing.
sdl::Surface Blank(int w, int h) {
  sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (s) SDL_FillRect(s.get(), nullptr, 0);
  return s;
}

int WrapAlign(TextAlign a) {
  switch (a) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_CENTER;
  }
}

// May be called again at no cost. A failure is only logged, and Font then returns null for as long
// as the library is not initialised.
void EnsureTtf() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::WarnOnce("ttf-init", std::string("text cannot be drawn: ") + TTF_GetError());
}
}  // namespace

std::optional<std::string> ResolveFont(const std::string& name) {
  std::string file = name.empty() ? kDefaultFont : name;
  // The name must be a plain file name, so that it cannot lead out of the font directories.
  if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos || file == "." || file == "..")
    return std::nullopt;
  if (auto p = Resources::Find("fonts/" + file)) return p->string();
  std::error_code ec;
  std::filesystem::path sys = std::filesystem::path(kDejaVuDir) / file;
  // The error_code overload reports a failed lookup as false instead of throwing.
  if (std::filesystem::is_regular_file(sys, ec)) return sys.string();
  return std::nullopt;
}

// At 32 pixels the outline is 2.56, rounded to 3, and the shadow 2.24, rounded to 2; small text
// still gets one pixel.
int TextRenderer::OutlinePixels(int pixelSize) { return std::max(1, int(std::lround(pixelSize * 0.08f))); }
int TextRenderer::ShadowPixels(int pixelSize) { return std::max(1, int(std::lround(pixelSize * 0.07f))); }

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::size_t capacity, std::size_t bytes)
    : renderer_(renderer), texts_(capacity, bytes), measures_(capacity * 2) {
  EnsureTtf();
}

// An unknown font falls back to the default with one warning. Null means that no usable font could
// be opened. The pointer stays owned by fonts_.
TTF_Font* TextRenderer::Font(const std::string& name, int pixelSize, int outline) {
  if (TTF_WasInit() == 0) return nullptr;
  auto path = ResolveFont(name);
  if (!path) {
    Log::WarnOnce("font:" + name, "font \"" + name + "\" not found; using " + kDefaultFont);
    path = ResolveFont("");
    if (!path) {
      Log::WarnOnce("font-default", std::string("default font ") + kDefaultFont + " not found; no text is drawn");
      return nullptr;
    }
  }
  return Open(*path, pixelSize, outline);
}

// Outline width is part of the key because it is a setting of the open font: body and ring need
// separate handles. A failed open is not stored and is tried again next time.
TTF_Font* TextRenderer::Open(const std::string& path, int pixelSize, int outline) {
  auto key = std::make_tuple(path, pixelSize, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  sdl::Font f(TTF_OpenFont(path.c_str(), pixelSize));
  if (!f) {
    Log::WarnOnce("font-open:" + path, "font " + path + " cannot be opened: " + TTF_GetError());
    return nullptr;
  }
  if (outline > 0) TTF_SetFontOutline(f.get(), outline);
  return fonts_.emplace(key, std::move(f)).first->second.get();
}

// Splits text into stretches that share a font file. An empty result means that no splitting is
// needed, or that there is no font at all, which RenderSurface checks beforehand.
std::vector<TextRenderer::Run> TextRenderer::FontRuns(const std::string& text, const std::string& font, int px) {
  std::vector<Run> runs;
  TTF_Font* primary = Font(font, px, 0);
  if (!primary) return runs;
  // Repeats the lookup made by Font, so the path names the file that primary was opened from.
  auto path = ResolveFont(font);
  if (!path) path = ResolveFont("");
  bool mixed = false;
  for (std::size_t at = 0; at < text.size();) {
    Uint32 c = utf8::Next(text, at);
    std::string source = *path;
    if (c != '\n' && !TTF_GlyphIsProvided32(primary, c)) {
      mixed = true;
      source.clear();
      for (const char* f : kFallbackFonts)
        if (TTF_Font* other = std::filesystem::exists(f) ? Open(f, px, 0) : nullptr;
            other && TTF_GlyphIsProvided32(other, c)) {
          source = f;
          break;
        }
      if (source.empty()) {
        source = *path;
        c = TTF_GlyphIsProvided32(primary, kStandIn) ? kStandIn : '?';
      }
    }
    // A newline has a run to itself, and what follows starts a new one, because RenderRuns
    // recognises a line end by a run that is exactly "\n".
    if (runs.empty() || runs.back().font != source || c == '\n' || runs.back().text == "\n") runs.push_back({source, ""});
    utf8::Append(runs.back().text, c);
  }
  if (!mixed) runs.clear();
  return runs;
}

// Runs of one font each, side by side on a common baseline and line under
// line as their newlines say; the outline pass draws each run's ring where
// its body goes, so ring and body meet as TTF's own wrapped text does.
sdl::Surface TextRenderer::RenderRuns(const std::vector<Run>& runs, int px, int outline, SDL_Color color,
                                      TextAlign align) {
  struct Placed {
    sdl::Surface s;
    int x = 0, y = 0;
  };
  std::vector<Placed> placed;
  std::vector<std::pair<std::size_t, int>> lineEnds;  // first piece after the line, its width
  int y = 0, width = 0, lineW = 0, lineAscent = 0, lineDescent = 0;
  std::size_t lineStart = 0;
  auto endLine = [&] {
    // Pieces arrive with y at minus their own ascent. With ascents of 30 and 24 the line takes 30,
    // so the second piece starts 6 lower and the baselines meet.
    for (std::size_t i = lineStart; i < placed.size(); ++i) placed[i].y += y + lineAscent;
    lineEnds.push_back({placed.size(), lineW});
    width = std::max(width, lineW);
    // An empty line has no pieces and no metrics, so px gives it its height.
    y += std::max(lineAscent + lineDescent, px);
    lineStart = placed.size();
    lineW = lineAscent = lineDescent = 0;
  };
  for (const Run& r : runs) {
    if (r.text == "\n") {
      endLine();
      continue;
    }
    // Metrics come from the font without outline even in the outline pass, which gives both passes
    // the same positions.
    TTF_Font* body = Open(r.font, px, 0);
    TTF_Font* font = outline > 0 ? Open(r.font, px, outline) : body;
    if (!body || !font) continue;
    sdl::Surface s = ToArgb(sdl::Surface(TTF_RenderUTF8_Blended(font, r.text.c_str(), color)).get());
    if (!s) continue;
    // The outlined image has a margin on both sides; taking it off leaves the body's width, so the
    // rings overlap instead of pushing each other apart.
    const int advance = s->w - 2 * outline;
    lineAscent = std::max(lineAscent, TTF_FontAscent(body));
    lineDescent = std::max(lineDescent, -TTF_FontDescent(body));
    placed.push_back({std::move(s), lineW, -TTF_FontAscent(body)});
    lineW += advance;
  }
  // The last line has no newline to close it.
  endLine();
  sdl::Surface out = Blank(std::max(1, width + 2 * outline), std::max(1, y + 2 * outline));
  if (!out) return out;
  std::size_t piece = 0;
  for (const auto& [end, w] : lineEnds) {
    // With a widest line of 100, a line of 60 moves by 40 when right-aligned and by 20 when
    // centred.
    const int shift = align == TextAlign::Left ? 0 : align == TextAlign::Right ? width - w : (width - w) / 2;
    for (; piece < end; ++piece) Over(out.get(), placed[piece].s.get(), placed[piece].x + shift, placed[piece].y);
  }
  return out;
}

sdl::Surface TextRenderer::RenderSurface(const std::string& text, const Style& style) {
  // Window resizes bring new pixel sizes; reopening is cheap, growing is not.
  // Only here, before any font of this text is held.
  if (fonts_.size() >= kMaxFonts) fonts_.clear();
  int px = std::max(1, style.pixelSize);
  TTF_Font* font = Font(style.font, px, 0);
  if (!font) return nullptr;
  // Zero means that only newlines break lines, so a positive width below one pixel is raised to 1
  // instead of turning wrapping off.
  Uint32 wrap = style.wrapPixels > 0 ? Uint32(std::max(1.0f, std::floor(style.wrapPixels))) : 0;
  // Drawn fully opaque whatever the style's alpha; Get leaves that alpha out of the key to match.
  SDL_Color fg{style.color.r, style.color.g, style.color.b, 255};
  // Text the font draws whole wraps as TTF wraps it; text with characters
  // from other fonts keeps its own lines (names, cut to fit, have one).
  const std::vector<Run> runs = FontRuns(text, style.font, px);
  auto render = [&](TTF_Font* f, int outline, SDL_Color c, Uint32 w) {
    // With several fonts, f and w are not used: RenderRuns opens its own fonts and does not wrap.
    if (!runs.empty()) return RenderRuns(runs, px, outline, c, style.align);
    // Alignment is kept in the font, which other texts share, so it is set before each render.
    TTF_SetFontWrappedAlign(f, WrapAlign(style.align));
    return ToArgb(sdl::Surface(TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), c, w)).get());
  };
  sdl::Surface body = render(font, 0, fg, wrap);
  if (!body) return nullptr;

  if (style.outline) {
    int o = OutlinePixels(px);
    TTF_Font* ofont = Font(style.font, px, o);
    if (ofont) {
      SDL_Color oc{style.outline->r, style.outline->g, style.outline->b, 255};
      // The ring may be wider by its margin on both sides, to keep its line breaks with the
      // body's.
      sdl::Surface ring = render(ofont, o, oc, wrap ? wrap + 2 * o : 0);
      if (ring) {
        sdl::Surface both = Blank(std::max(ring->w, body->w + 2 * o), std::max(ring->h, body->h + 2 * o));
        if (both) {
          Color ringTint = *style.outline;
          // Ring first, body on top and moved in by o, the margin the ring has around the same
          // letters. The outline's alpha comes in through the tint, since the ring was rendered
          // opaque.
          Over(both.get(), ring.get(), 0, 0, &ringTint);
          Over(both.get(), body.get(), o, o);
          body = std::move(both);
        }
      }
    }
  }
  if (style.shadow) {
    int d = ShadowPixels(px);
    // The shadow is taken from the body with its ring and lies d pixels down and right. If this
    // surface cannot be made, the text is returned without a shadow.
    sdl::Surface both = Blank(body->w + d, body->h + d);
    if (both) {
      Color tint = *style.shadow;
      Over(both.get(), body.get(), d, d, &tint);
      Over(both.get(), body.get(), 0, 0);
      body = std::move(both);
    }
  }
  return body;
}

std::optional<TextRenderer::Drawable> TextRenderer::Get(const std::string& text, const Style& style) {
  if (text.empty()) return std::nullopt;
  // Asked for every text of every frame drawn: the key is made in a buffer
  // kept for it, the style's numbers as they are.
  std::string& key = key_;
  key.assign(text);
  key += '\x1f';
  key += style.font;
  key += '\x1f';
  // Raw bytes, good only for a key that stays in this process.
  auto put = [&key](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof v); };
  auto putColor = [&](const std::optional<Color>& c) {
    // The leading byte tells an absent colour from a present one of all zeros.
    const std::uint8_t none[5] = {0, 0, 0, 0, 0}, some[5] = {1, c ? c->r : std::uint8_t(0), c ? c->g : std::uint8_t(0),
                                                              c ? c->b : std::uint8_t(0), c ? c->a : std::uint8_t(0)};
    key.append(reinterpret_cast<const char*>(c ? some : none), 5);
  };
  put(style.pixelSize);
  // Whole pixels suffice, as RenderSurface floors the width: 120.2 and 120.9 share a texture.
  put(int(style.wrapPixels));
  put(int(style.align));
  // Alpha is fixed at 255, so fading a text does not render it anew at each level.
  putColor(Color{style.color.r, style.color.g, style.color.b, 255});
  putColor(style.outline);
  putColor(style.shadow);
  decltype(texts_)::Place place = nullptr;
  if (sdl::Texture* t = texts_.Find(key, &place)) {
    int w = 0, h = 0;
    SDL_QueryTexture(t->get(), nullptr, nullptr, &w, &h);
    return Drawable{t->get(), w, h, place};
  }
  sdl::Surface s = RenderSurface(text, style);
  if (!s) return std::nullopt;
  sdl::Texture tex(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (!tex) return std::nullopt;
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  int w = s->w, h = s->h;
  // The cache now owns the texture, and the result refers to the stored one, not to the emptied
  // tex.
  sdl::Texture& stored = texts_.Put(key, std::move(tex), &place);
  return Drawable{stored.get(), w, h, place};
}

Vec2 TextRenderer::Measure(const std::string& text, const std::string& font, int pixelSize, float wrapPixels) {
  if (text.empty()) return {};
  // Colour, outline and shadow are not in the key, since the size does not take them into account.
  std::string key = text + '\x1f' + font + '\x1f' + std::to_string(pixelSize) + '\x1f' + std::to_string(int(wrapPixels));
  if (Vec2* v = measures_.Find(key)) return *v;
  // One line unwrapped, all of it in the label's font: the font's metrics
  // give the size its render has, without rendering it (most labels, and
  // every one a screen starts with).
  const int px = std::max(1, pixelSize);
  // An empty FontRuns result is what allows the main font's metrics to be used; mixed text has to
  // be laid out to know its size.
  if (wrapPixels <= 0 && text.find_first_of("\r\n") == std::string::npos && FontRuns(text, font, px).empty()) {
    int w = 0, h = 0;
    if (TTF_Font* f = Font(font, px, 0); f && TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) {
      // Text of zero width gets zero height as well.
      Vec2 size = w > 0 ? Vec2{float(w), float(h)} : Vec2{};
      measures_.Put(key, size);
      return size;
    }
  }
  Style style;
  style.font = font;
  style.pixelSize = pixelSize;
  style.wrapPixels = wrapPixels;
  sdl::Surface s = RenderSurface(text, style);
  // A failed render counts as zero size and is remembered like any other result.
  Vec2 size = s ? Vec2{float(s->w), float(s->h)} : Vec2{};
  measures_.Put(key, size);
  return size;
}

}  // namespace engine

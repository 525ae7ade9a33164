#include "platform/render/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/Paths.h"

namespace engine {
namespace {
constexpr const char* kDefaultFont = "DejaVuSans-Bold.ttf";
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu";
constexpr std::size_t kMaxFonts = 48;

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
    if (ty < 0 || ty >= dst->h) continue;
    const std::uint32_t* sp = Row(src, y);
    std::uint32_t* dp = Row(dst, ty);
    for (int x = 0; x < src->w; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= dst->w) continue;
      std::uint32_t s = sp[x];
      std::uint32_t a = s >> 24;
      if (tint) {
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
      float oa = sa + dA * (1 - sa);
      auto mix = [&](int shift) {
        float sc = float((s >> shift) & 0xff), dc = float((d >> shift) & 0xff);
        return std::uint32_t((sc * sa + dc * dA * (1 - sa)) / oa + 0.5f) << shift;
      };
      dp[tx] = (std::uint32_t(oa * 255 + 0.5f) << 24) | mix(16) | mix(8) | mix(0);
    }
  }
}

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

std::string ColorKey(const std::optional<Color>& c) {
  if (!c) return "-";
  return std::to_string(c->r) + "," + std::to_string(c->g) + "," + std::to_string(c->b) + "," + std::to_string(c->a);
}

void EnsureTtf() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::WarnOnce("ttf-init", std::string("text cannot be drawn: ") + TTF_GetError());
}
}  // namespace

std::optional<std::string> ResolveFont(const std::string& name) {
  std::string file = name.empty() ? kDefaultFont : name;
  if (file.find('/') != std::string::npos || file.find('\\') != std::string::npos || file == "." || file == "..")
    return std::nullopt;
  if (auto p = Resources::Find("fonts/" + file)) return p->string();
  std::error_code ec;
  std::filesystem::path sys = std::filesystem::path(kDejaVuDir) / file;
  if (std::filesystem::is_regular_file(sys, ec)) return sys.string();
  return std::nullopt;
}

int TextRenderer::OutlinePixels(int pixelSize) { return std::max(1, int(std::lround(pixelSize * 0.08f))); }
int TextRenderer::ShadowPixels(int pixelSize) { return std::max(1, int(std::lround(pixelSize * 0.07f))); }

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::size_t capacity, std::size_t bytes)
    : renderer_(renderer), texts_(capacity, bytes), measures_(capacity * 2) {
  EnsureTtf();
}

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
  auto key = std::make_tuple(*path, pixelSize, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  // Window resizes bring new pixel sizes; reopening is cheap, growing is not.
  if (fonts_.size() >= kMaxFonts) fonts_.clear();
  sdl::Font f(TTF_OpenFont(path->c_str(), pixelSize));
  if (!f) {
    Log::WarnOnce("font-open:" + *path, "font " + *path + " cannot be opened: " + TTF_GetError());
    return nullptr;
  }
  if (outline > 0) TTF_SetFontOutline(f.get(), outline);
  return fonts_.emplace(key, std::move(f)).first->second.get();
}

sdl::Surface TextRenderer::RenderSurface(const std::string& text, const Style& style) {
  int px = std::max(1, style.pixelSize);
  TTF_Font* font = Font(style.font, px, 0);
  if (!font) return nullptr;
  Uint32 wrap = style.wrapPixels > 0 ? Uint32(std::max(1.0f, std::floor(style.wrapPixels))) : 0;
  SDL_Color fg{style.color.r, style.color.g, style.color.b, 255};
  TTF_SetFontWrappedAlign(font, WrapAlign(style.align));
  sdl::Surface body = ToArgb(sdl::Surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fg, wrap)).get());
  if (!body) return nullptr;

  if (style.outline) {
    int o = OutlinePixels(px);
    TTF_Font* ofont = Font(style.font, px, o);
    if (ofont) {
      TTF_SetFontWrappedAlign(ofont, WrapAlign(style.align));
      SDL_Color oc{style.outline->r, style.outline->g, style.outline->b, 255};
      sdl::Surface ring = ToArgb(
          sdl::Surface(TTF_RenderUTF8_Blended_Wrapped(ofont, text.c_str(), oc, wrap ? wrap + 2 * o : 0)).get());
      if (ring) {
        sdl::Surface both = Blank(std::max(ring->w, body->w + 2 * o), std::max(ring->h, body->h + 2 * o));
        if (both) {
          Color ringTint = *style.outline;
          Over(both.get(), ring.get(), 0, 0, &ringTint);
          Over(both.get(), body.get(), o, o);
          body = std::move(both);
        }
      }
    }
  }
  if (style.shadow) {
    int d = ShadowPixels(px);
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
  std::string key = text;
  key += '\x1f';
  key += style.font + '\x1f' + std::to_string(style.pixelSize) + '\x1f' + std::to_string(int(style.wrapPixels)) +
         '\x1f' + std::to_string(int(style.align)) + '\x1f' +
         ColorKey(Color{style.color.r, style.color.g, style.color.b, 255}) + '\x1f' + ColorKey(style.outline) +
         '\x1f' + ColorKey(style.shadow);
  if (sdl::Texture* t = texts_.Find(key)) {
    int w = 0, h = 0;
    SDL_QueryTexture(t->get(), nullptr, nullptr, &w, &h);
    return Drawable{t->get(), w, h};
  }
  sdl::Surface s = RenderSurface(text, style);
  if (!s) return std::nullopt;
  sdl::Texture tex(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (!tex) return std::nullopt;
  SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
  int w = s->w, h = s->h;
  sdl::Texture& stored = texts_.Put(key, std::move(tex));
  return Drawable{stored.get(), w, h};
}

Vec2 TextRenderer::Measure(const std::string& text, const std::string& font, int pixelSize, float wrapPixels) {
  if (text.empty()) return {};
  std::string key = text + '\x1f' + font + '\x1f' + std::to_string(pixelSize) + '\x1f' + std::to_string(int(wrapPixels));
  if (Vec2* v = measures_.Find(key)) return *v;
  Style style;
  style.font = font;
  style.pixelSize = pixelSize;
  style.wrapPixels = wrapPixels;
  sdl::Surface s = RenderSurface(text, style);
  Vec2 size = s ? Vec2{float(s->w), float(s->h)} : Vec2{};
  measures_.Put(key, size);
  return size;
}

}  // namespace engine

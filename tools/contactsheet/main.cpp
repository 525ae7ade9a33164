// Renders every sprite of one collection into a PNG grid, name and drawn size
// under each cell, so the art can be looked at the way the game draws it.
//   tool_contactsheet <collection> <out.png> [--zoom Z] [--font FILE.ttf]
// Exits 1 when a sprite fails to load or an SVG uses something our renderer
// ignores (text, filters, masks, clip paths, stylesheets), so CI can run it.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Paths.h"

namespace fs = std::filesystem;

namespace {

// Each cell is 200 wide and 180 + 34 = 214 high. The checker is drawn in squares of 10, so kCellW
// and kImageH must stay multiples of 10 or the last squares spill past the cell.
constexpr int kCellW = 200;
constexpr int kImageH = 180;
// Holds two lines of text, the name 2 pixels down and the size 18 pixels down.
constexpr int kLabelH = 34;
constexpr int kColumns = 5;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

// An empty `problems` means the sprite passed. A null `image` means nothing could be drawn, but
// the two are independent: an SVG with an unsupported feature usually still has an image.
struct Sprite {
  std::string name;
  int width = 0, height = 0;  // drawn size in design pixels
  Surface image;
  std::vector<std::string> problems;
};

// An unreadable file gives an empty string, which LoadSprite then reports as a missing root size.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The root element's width and height are the sprite's drawn size.
bool RootSize(const std::string& svg, int& w, int& h) {
  // Only the root tag is searched for the size, so a child's width cannot be taken for it. [^>]*
  // also crosses line breaks, so the tag may span several lines.
  std::smatch root;
  if (!std::regex_search(svg, root, std::regex("<svg\\b[^>]*>"))) return false;
  const std::string tag = root.str();
  std::smatch m;
  // The leading \s keeps stroke-width from matching. The value must be a bare number: "48px" is
  // refused, "64.9" is cut to 64, and "0.5" becomes 0 and fails the final check.
  if (!std::regex_search(tag, m, std::regex("\\swidth=\"([0-9.]+)\""))) return false;
  w = static_cast<int>(std::stod(m[1]));
  if (!std::regex_search(tag, m, std::regex("\\sheight=\"([0-9.]+)\""))) return false;
  h = static_cast<int>(std::stod(m[1]));
  return w > 0 && h > 0;
}

// Works on the raw text with regular expressions, not on a parsed tree, and reports each rule at
// most once per file however often it matches.
std::vector<std::string> Unsupported(const std::string& svg) {
  static const std::vector<std::pair<std::string, std::string>> rules = {
      {"<text\\b", "text element"},      {"<filter\\b|\\sfilter=", "filter"},
      {"<mask\\b|\\smask=", "mask"},     {"<clipPath\\b|\\sclip-path=", "clip path"},
      {"<style\\b", "stylesheet"},       {"<image\\b", "embedded image"},
      {"<use\\b", "use reference"},      {"<pattern\\b", "pattern"},
  };
  std::vector<std::string> out;
  for (const auto& [re, what] : rules)
    if (std::regex_search(svg, std::regex(re))) out.push_back("uses a " + what);
  // nanosvg reads bare numbers on a bounding-box gradient as user units, so
  // "0.5" lands half a pixel from the corner; only percentages scale.
  static const std::regex gradient("<(linear|radial)Gradient\\b[^>]*>");
  // The closing quote must follow the digits, so "0.5" and "1" match while "50%" does not. Plain
  // zeros such as "0" or "0.0" pass too, since they mean the same in either unit.
  static const std::regex bareCoord("\\s(x1|y1|x2|y2|cx|cy|r|fx|fy)=\"(0*\\.[0-9]*[1-9][0-9]*|[1-9][0-9.]*)\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), gradient); it != std::sregex_iterator(); ++it) {
    const std::string tag = it->str();
    // Gradients in userSpaceOnUse are meant to have bare numbers, so they are left out.
    if (tag.find("userSpaceOnUse") == std::string::npos && std::regex_search(tag, bareCoord)) {
      out.push_back("gradient coordinates need % in bounding-box units");
      break;
    }
  }
  return out;
}

// Failures are returned in `problems` instead of stopping the run, so one bad file still leaves
// the rest of the sheet. The zoom applies to SVG only; a PNG keeps its pixel size.
Sprite LoadSprite(const fs::path& file, float zoom) {
  Sprite s;
  s.name = file.stem().string();
  if (file.extension() == ".png") {
    s.image.reset(IMG_Load(file.string().c_str()));
    if (!s.image) {
      s.problems.push_back(std::string("does not load: ") + IMG_GetError());
      return s;
    }
    s.width = s.image->w;
    s.height = s.image->h;
    return s;
  }
  const std::string text = ReadFile(file);
  s.problems = Unsupported(text);
  // Must succeed before the scale is worked out, which divides by both width and height.
  if (!RootSize(text, s.width, s.height)) {
    s.problems.push_back("root <svg> has no width and height");
    return s;
  }
  // Native size (times the zoom), shrunk only when it would not fit its cell.
  const float k = std::min({zoom, static_cast<float>(kCellW - 8) / static_cast<float>(s.width),
                            static_cast<float>(kImageH - 8) / static_cast<float>(s.height)});
  // A 400 x 100 sprite at zoom 1 gets k = min(1, 192/400, 172/100) = 0.48 and is rendered at 192 x
  // 48. The max with 1 keeps a very thin sprite from rounding to zero pixels. The stream reads
  // `text` in place, so the string has to outlive the load.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  s.image.reset(IMG_LoadSizedSVG_RW(rw, std::max(1, static_cast<int>(s.width * k + 0.5f)),
                                    std::max(1, static_cast<int>(s.height * k + 0.5f))));
  // The SVG loader leaves the stream open, so it is closed here whether or not the load worked.
  SDL_RWclose(rw);
  if (!s.image) s.problems.push_back(std::string("does not render: ") + IMG_GetError());
  return s;
}

// SDL_MapRGB gives full alpha, so filled areas are opaque in the RGBA sheet.
void Fill(SDL_Surface* dst, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Rect rc{x, y, w, h};
  SDL_FillRect(dst, &rc, SDL_MapRGB(dst->format, r, g, b));
}

// `cx` is the centre of the text and `y` its top. Without a font it does nothing, which lets the
// sheet be drawn unlabelled.
void Label(SDL_Surface* dst, TTF_Font* font, const std::string& text, int cx, int y, SDL_Color c) {
  if (!font || text.empty()) return;
  Surface t(TTF_RenderUTF8_Blended(font, text.c_str(), c));
  if (!t) return;
  SDL_Rect rc{cx - t->w / 2, y, t->w, t->h};
  SDL_BlitSurface(t.get(), nullptr, dst, &rc);
}

// Returns the first candidate that opens, so a chosen file that fails falls back to the system
// font. The result is null when none opens.
Font OpenFont(const std::string& chosen, int size) {
  std::vector<std::string> candidates;
  if (!chosen.empty()) candidates.push_back(chosen);
  // Where Debian's fonts-dejavu-core puts it.
  candidates.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  for (const auto& c : candidates)
    if (TTF_Font* f = TTF_OpenFont(c.c_str(), size)) return Font(f);
  return nullptr;
}

// Status 2 keeps a bad command line apart from 1, which stands for failed sprites or output.
int Usage() {
  std::fprintf(stderr, "usage: tool_contactsheet <collection> <out.png> [--zoom Z] [--font FILE.ttf]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> positional;
  float zoom = 1.0f;
  std::string fontFile;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given last, without its value, fails this test and ends in the "--" branch below,
    // which prints the usage.
    if (a == "--zoom" && i + 1 < argc) {
      zoom = std::stof(argv[++i]);
    } else if (a == "--font" && i + 1 < argc) {
      fontFile = argv[++i];
    } else if (a.rfind("--", 0) == 0) {
      return Usage();
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() != 2 || zoom <= 0) return Usage();
  const std::string collection = positional[0];
  const fs::path out = positional[1];
  if (collection.find("..") != std::string::npos) return Usage();

  const fs::path dir = engine::Paths::AssetsDir() / "sprites" / collection;
  std::vector<fs::path> files;
  // With an error code a missing directory gives an empty range instead of an exception, and the
  // check after the loop reports it.
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file() && (e.path().extension() == ".svg" || e.path().extension() == ".png"))
      files.push_back(e.path());
  if (ec || files.empty()) {
    std::fprintf(stderr, "no sprites in collection '%s'\n", collection.c_str());
    return 1;
  }
  // Directory order is unspecified; sorting keeps the cells and messages in the same order on
  // every run.
  std::sort(files.begin(), files.end());

  if (TTF_Init() != 0) {
    std::fprintf(stderr, "SDL_ttf: %s\n", TTF_GetError());
    return 1;
  }
  // Counts problems, not sprites: one sprite with two problems adds 2. The fonts live in the block
  // below so that they are closed before the final TTF_Quit.
  int failures = 0;
  {
    Font nameFont = OpenFont(fontFile, 13);
    Font sizeFont = OpenFont(fontFile, 11);
    // A missing font is only a warning and does not change the exit status.
    if (!nameFont) std::fprintf(stderr, "no font found; the sheet has no labels (use --font)\n");

    std::vector<Sprite> sprites;
    for (const auto& f : files) {
      sprites.push_back(LoadSprite(f, zoom));
      for (const auto& p : sprites.back().problems) {
        std::fprintf(stderr, "%s/%s: %s\n", collection.c_str(), f.filename().string().c_str(), p.c_str());
        ++failures;
      }
    }

    // `files` was not empty, so cols is at least 1 and the division is valid. Seven sprites give 5
    // columns and (7 + 4) / 5 = 2 rows; three give 3 columns and 1 row.
    const int cols = std::min<int>(kColumns, static_cast<int>(sprites.size()));
    const int rows = (static_cast<int>(sprites.size()) + cols - 1) / cols;
    const int cellH = kImageH + kLabelH;
    // The extra 28 pixels are the title strip; the cell offset `cy` below adds the same 28, so
    // change both together.
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, cols * kCellW, rows * cellH + 28, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) {
      std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
      TTF_Quit();
      return 1;
    }
    Fill(sheet.get(), 0, 0, sheet->w, sheet->h, 250, 250, 252);
    Label(sheet.get(), nameFont.get(), collection + " (" + std::to_string(sprites.size()) + ")", sheet->w / 2, 6,
          {40, 40, 60, 255});
    for (size_t i = 0; i < sprites.size(); ++i) {
      const Sprite& s = sprites[i];
      // With 5 columns, sprite 6 lands in column 1, row 1: cx = 200, cy = 28 + 214 = 242.
      const int cx = static_cast<int>(i % static_cast<size_t>(cols)) * kCellW;
      const int cy = 28 + static_cast<int>(i / static_cast<size_t>(cols)) * cellH;
      // A checker behind the sprite shows what is transparent.
      for (int y = 0; y < kImageH; y += 10)
        for (int x = 0; x < kCellW; x += 10) {
          const bool dark = ((x + y) / 10) % 2 == 0;
          Fill(sheet.get(), cx + x, cy + y, 10, 10, dark ? 205 : 225, dark ? 208 : 228, dark ? 215 : 235);
        }
      if (s.image) {
        // Blending lets the checker show through transparent pixels instead of being overwritten
        // by them.
        SDL_SetSurfaceBlendMode(s.image.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect rc{cx + (kCellW - s.image->w) / 2, cy + (kImageH - s.image->h) / 2, s.image->w, s.image->h};
        SDL_BlitSurface(s.image.get(), nullptr, sheet.get(), &rc);
      } else {
        // A magenta square, centred in the image area, stands in for a sprite without an image.
        Fill(sheet.get(), cx + 60, cy + 50, 80, 80, 255, 0, 255);
      }
      // A red name marks any problem, even when the sprite was drawn.
      const SDL_Color ink = s.problems.empty() ? SDL_Color{30, 30, 50, 255} : SDL_Color{200, 0, 0, 255};
      Label(sheet.get(), nameFont.get(), s.name, cx + kCellW / 2, cy + kImageH + 2, ink);
      Label(sheet.get(), sizeFont.get(), std::to_string(s.width) + " x " + std::to_string(s.height),
            cx + kCellW / 2, cy + kImageH + 18, {100, 100, 120, 255});
    }
    // The sheet is written even when sprites had problems, so they can be looked at.
    if (IMG_SavePNG(sheet.get(), out.string().c_str()) != 0) {
      std::fprintf(stderr, "cannot write %s: %s\n", out.string().c_str(), IMG_GetError());
      ++failures;
    }
    std::printf("%s: %zu sprites, %d problems -> %s\n", collection.c_str(), sprites.size(), failures,
                out.string().c_str());
  }
  TTF_Quit();
  return failures == 0 ? 0 : 1;
}

// Draws the stage pictures and the chapter art as SVG, one theme per chapter:
//   tool_stageart [--out assets/sprites]
// writes InGame/ingame001..028 (behind the board), Lobby/w_Stage000..027
// (the map's chapter backdrops) and worldmap/m_stage000..027 (the chapter
// navigator's badges), every one 512 x 512. Placement is seeded per chapter,
// so the files only change when this program does.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Random.h"

namespace fs = std::filesystem;
using engine::Random;

namespace {

// The colours are pasted unchanged into SVG attributes, so each must be a valid SVG colour. They
// point at string literals, which live as long as the program.
struct Theme {
  const char* skyTop;
  const char* skyBottom;
  const char* hillFar;
  const char* hillNear;
  const char* accent;  // the motif's main colour
  int motif;           // 0 lollipops, 1 mushrooms, 2 snow, 3 flowers, 4 stars, 5 candles
};

// Bright skies and soft grounds; neighbouring chapters differ.
const Theme kThemes[] = {
    {"#8fd8ff", "#e6f7ff", "#9be38a", "#5ed16a", "#ff4b5c", 0}, {"#ffd6ec", "#fff4fa", "#ffb3d9", "#ff8cc6", "#a66cff", 4},
    {"#ffe9a8", "#fff9e6", "#ffc97a", "#ff9a3c", "#ff4b5c", 5}, {"#b8f0ff", "#f0fcff", "#b9e8c0", "#7fd48a", "#ffd23f", 3},
    {"#c9e4ff", "#ffffff", "#e8f2ff", "#cfe3ff", "#3fa9ff", 2}, {"#e3d4ff", "#f7f2ff", "#c7a8ff", "#a66cff", "#ffd23f", 4},
    {"#c8f7c5", "#f3fff2", "#8fdc8a", "#4fbf5a", "#ff9a3c", 1}, {"#ffd0b0", "#fff1e8", "#ffb08a", "#ff8a5c", "#5ed16a", 0},
    {"#a8e6ff", "#e8f9ff", "#9fd6f0", "#6bbce6", "#ff4b5c", 3}, {"#ffe0f0", "#fffafc", "#d8f0b0", "#a8dc70", "#ff4b5c", 1},
    {"#d0e8ff", "#ffffff", "#f0f6ff", "#d6e6fa", "#a66cff", 2}, {"#fff0a8", "#fffbe6", "#ffe070", "#ffcc33", "#3fa9ff", 5},
    {"#b0f0e0", "#effffa", "#80dcc0", "#4cc7a0", "#ff8cc6", 3}, {"#ffc8c8", "#fff0f0", "#ffa0a0", "#ff7a7a", "#ffd23f", 0},
};
// Fourteen themes serve 28 pictures of each kind, so pictures 14 apart share one. Adding a theme
// changes which colours later pictures get, beyond the new entry itself.
constexpr int kThemeCount = sizeof(kThemes) / sizeof(kThemes[0]);

// A 512 x 512 picture in a theme's sky and land gradients; seeds the
// placement so each picture comes out the same every run.
class Svg {
 public:
  // Random is one shared generator, so the constructor must run before any R() call for the
  // picture, and a second Svg made midway would restart the sequence. The ids "sky" and "land" are
  // what the fills refer to as url(#sky) and url(#land).
  Svg(const Theme& t, std::uint64_t seed) {
    Random::Seed(seed);
    Gradient("sky", t.skyTop, t.skyBottom);
    Gradient("land", t.hillFar, t.hillNear);
  }
  // Hands out the stream itself for the drawing helpers to append to. The reference is good for as
  // long as the Svg lives.
  std::ostringstream& Body() { return body_; }
  void Gradient(const std::string& id, const char* top, const char* bottom) {
    defs_ << "    <linearGradient id=\"" << id << "\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">\n"
          << "      <stop offset=\"0\" stop-color=\"" << top << "\"/>\n"
          << "      <stop offset=\"1\" stop-color=\"" << bottom << "\"/>\n    </linearGradient>\n";
  }
  // Puts the document together from the two streams, definitions ahead of the shapes. It changes
  // nothing, so it could be called before the drawing is complete.
  std::string Text() const {
    std::ostringstream s;
    s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size_ << "\" height=\"" << size_
      << "\" viewBox=\"0 0 " << size_ << " " << size_ << "\">\n  <defs>\n"
      << defs_.str() << "  </defs>\n" << body_.str() << "</svg>\n";
    return s.str();
  }

 private:
  int size_ = 512;
  std::ostringstream defs_;
  std::ostringstream body_;
};

// Both ends count: hi + 1 is passed so that hi itself can come up. R(0, 3) gives 0, 1, 2 or 3.
int R(int lo, int hi) { return Random::Range(lo, hi + 1); }

// Four bumps of 180 run from -phase to 720 - phase, so phase must lie between 0 and 208 to cover
// the 512 width; callers use 0 to 90. A quadratic curve reaches half way to its control point, so
// with baseY 420 and height 60 the crest is at 390, not 360.
void Hill(std::ostringstream& b, int baseY, int height, const char* fill, int phase) {
  // A rolling ridge of bumps across the picture, from left of it to right.
  b << "  <path d=\"M" << -phase << " 512 L" << -phase << " " << baseY;
  for (int k = 0; k < 4; ++k) {
    const int x0 = k * 180 - phase, x1 = x0 + 90, x2 = x0 + 180;
    b << " Q" << x1 << " " << baseY - height << " " << x2 << " " << baseY;
  }
  b << " L" << 720 - phase << " 512 Z\" fill=\"" << fill << "\"/>\n";
}

// All parts scale from s: the base is 4 * s wide, with a smaller puff left and a larger one right.
// The arithmetic is in integers and multiplies first, so s = 18 gives a puff radius of 18 * 3 / 4
// = 13.
void Cloud(std::ostringstream& b, int x, int y, int s) {
  b << "  <g fill=\"#ffffff\" opacity=\"0.9\">\n"
    << "    <ellipse cx=\"" << x << "\" cy=\"" << y << "\" rx=\"" << 2 * s << "\" ry=\"" << s << "\"/>\n"
    << "    <circle cx=\"" << x - s << "\" cy=\"" << y - s / 2 << "\" r=\"" << s * 3 / 4 << "\"/>\n"
    << "    <circle cx=\"" << x + s / 2 << "\" cy=\"" << y - s * 3 / 4 << "\" r=\"" << s << "\"/>\n  </g>\n";
}

// The size is fixed and the halo reaches 46 from the centre, so a centre at least 46 from the
// edges keeps it whole. The callers' minimum of 60 leaves 14 spare.
void Sun(std::ostringstream& b, int x, int y) {
  b << "  <circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"46\" fill=\"#fff3b0\" opacity=\"0.7\"/>\n"
    << "  <circle cx=\"" << x << "\" cy=\"" << y << "\" r=\"32\" fill=\"#ffd23f\" stroke=\"#f5b400\" stroke-width=\"3\"/>\n"
    << "  <circle cx=\"" << x - 10 << "\" cy=\"" << y - 4 << "\" r=\"3.5\" fill=\"#7a4a00\"/>\n"
    << "  <circle cx=\"" << x + 10 << "\" cy=\"" << y - 4 << "\" r=\"3.5\" fill=\"#7a4a00\"/>\n"
    << "  <path d=\"M" << x - 11 << " " << y + 8 << " Q" << x << " " << y + 18 << " " << x + 11 << " " << y + 8
    << "\" fill=\"none\" stroke=\"#7a4a00\" stroke-width=\"3\" stroke-linecap=\"round\"/>\n";
}

// One friendly motif standing on the ground at (x, y), scaled by s.
void Motif(std::ostringstream& b, const Theme& t, int x, int y, double s) {
  // Each motif is drawn around its foot at 0,0 with negative y going up. Scaling happens about
  // that point, so (x, y) stays on the ground at any s. A new motif has to follow this to stand
  // properly.
  b << "  <g transform=\"translate(" << x << " " << y << ") scale(" << s << ")\">\n";
  switch (t.motif) {
    case 0:  // lollipop
      b << "    <rect x=\"-4\" y=\"-70\" width=\"8\" height=\"70\" rx=\"4\" fill=\"#fff7ea\" stroke=\"#d9c7a8\" stroke-width=\"2\"/>\n"
        << "    <circle cx=\"0\" cy=\"-88\" r=\"28\" fill=\"" << t.accent << "\" stroke=\"#ffffff\" stroke-width=\"5\"/>\n"
        << "    <path d=\"M-14 -88 Q0 -104 14 -88 Q0 -72 -6 -88\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"5\" stroke-linecap=\"round\"/>\n";
      break;
    case 1:  // mushroom
      b << "    <rect x=\"-12\" y=\"-40\" width=\"24\" height=\"40\" rx=\"10\" fill=\"#fff3e0\" stroke=\"#e0c9a6\" stroke-width=\"2\"/>\n"
        << "    <path d=\"M-38 -38 Q-36 -84 0 -86 Q36 -84 38 -38 Z\" fill=\"" << t.accent << "\" stroke=\"#ffffff\" stroke-width=\"3\"/>\n"
        << "    <circle cx=\"-16\" cy=\"-58\" r=\"7\" fill=\"#ffffff\"/><circle cx=\"12\" cy=\"-68\" r=\"6\" fill=\"#ffffff\"/>\n";
      break;
    case 2:  // snowman-shaped drift with a snowflake
      b << "    <circle cx=\"0\" cy=\"-26\" r=\"26\" fill=\"#ffffff\" stroke=\"#cfe0f5\" stroke-width=\"3\"/>\n"
        << "    <circle cx=\"0\" cy=\"-66\" r=\"18\" fill=\"#ffffff\" stroke=\"#cfe0f5\" stroke-width=\"3\"/>\n"
        << "    <circle cx=\"-6\" cy=\"-70\" r=\"2.5\" fill=\"#44475e\"/><circle cx=\"6\" cy=\"-70\" r=\"2.5\" fill=\"#44475e\"/>\n"
        << "    <polygon points=\"0,-64 12,-61 0,-58\" fill=\"#ff9a3c\"/>\n"
        << "    <path d=\"M-20 -48 L20 -48\" stroke=\"" << t.accent << "\" stroke-width=\"7\" stroke-linecap=\"round\"/>\n";
      break;
    case 3:  // flower
      b << "    <path d=\"M0 0 Q-6 -30 0 -60\" fill=\"none\" stroke=\"#4fbf5a\" stroke-width=\"6\" stroke-linecap=\"round\"/>\n"
        << "    <ellipse cx=\"-12\" cy=\"-24\" rx=\"12\" ry=\"6\" fill=\"#5ed16a\"/>\n";
      // One circle, turned about the flower's centre at (0, -66) in steps of 72 degrees, makes
      // five even petals 16 units out.
      for (int k = 0; k < 5; ++k)
        b << "    <circle cx=\"0\" cy=\"-82\" r=\"12\" fill=\"" << t.accent << "\" transform=\"rotate(" << k * 72
          << " 0 -66)\"/>\n";
      b << "    <circle cx=\"0\" cy=\"-66\" r=\"10\" fill=\"#ffd23f\" stroke=\"#f5b400\" stroke-width=\"2\"/>\n";
      break;
    case 4:  // star on a stick
      b << "    <rect x=\"-3\" y=\"-60\" width=\"6\" height=\"60\" rx=\"3\" fill=\"#ffffff\" opacity=\"0.9\"/>\n"
        << "    <polygon points=\"0,-108 9,-86 32,-84 14,-70 20,-48 0,-60 -20,-48 -14,-70 -32,-84 -9,-86\" fill=\""
        << t.accent << "\" stroke=\"#ffffff\" stroke-width=\"4\" stroke-linejoin=\"round\"/>\n"
        << "    <circle cx=\"-6\" cy=\"-76\" r=\"2.5\" fill=\"#44475e\"/><circle cx=\"6\" cy=\"-76\" r=\"2.5\" fill=\"#44475e\"/>\n";
      break;
    // Motif 5 arrives here, and so would any number without a case of its own.
    default:  // cupcake with a candle
      b << "    <path d=\"M-26 -34 L-20 0 L20 0 L26 -34 Z\" fill=\"#ffb3d9\" stroke=\"#ff8cc6\" stroke-width=\"2\"/>\n"
        << "    <ellipse cx=\"0\" cy=\"-40\" rx=\"32\" ry=\"16\" fill=\"#ffffff\"/>\n"
        << "    <rect x=\"-4\" y=\"-74\" width=\"8\" height=\"28\" rx=\"3\" fill=\"" << t.accent << "\"/>\n"
        << "    <ellipse cx=\"0\" cy=\"-82\" rx=\"6\" ry=\"9\" fill=\"#ffd23f\"/>\n";
      break;
  }
  b << "  </g>\n";
}

// A stage picture: sky, sun, clouds, two ridges and motifs, all kept to the
// edges so the board in the middle stays calm.
std::string StagePicture(int n) {
  // Stage pictures count from 1, so 1 and 15 both use the first theme.
  const Theme& t = kThemes[(n - 1) % kThemeCount];
  // The three kinds of picture seed from 1000, 2000 and 3000 plus their number, which keeps their
  // sequences apart.
  Svg svg(t, 1000 + n);
  auto& b = svg.Body();
  // SVG paints in document order, so the calls go from back to front: sky, sun, clouds, ridges,
  // motifs, specks. Moving a call changes both what covers what and the random numbers that later
  // calls receive.
  b << "  <rect x=\"0\" y=\"0\" width=\"512\" height=\"512\" fill=\"url(#sky)\"/>\n";
  Sun(b, R(60, 120), R(60, 90));
  for (int k = 0; k < 3; ++k) Cloud(b, R(180 + k * 100, 220 + k * 100) % 480, R(50, 150), R(16, 24));
  // The far ridge goes first, so the nearer and lower one hides its foot. Separate random phases
  // keep their bumps from lining up.
  Hill(b, 420, R(40, 70), t.hillFar, R(0, 90));
  Hill(b, 470, R(30, 50), t.hillNear, R(0, 90));
  // Centres are 140 apart with up to 15 of shift either way, so neighbours stay at least 110
  // apart. Feet land between 474 and 486, on the near ridge.
  for (int k = 0; k < 4; ++k) Motif(b, t, 40 + k * 140 + R(-15, 15), 480 + R(-6, 6), 0.6 + 0.1 * R(0, 3));
  b << "  <g fill=\"#ffffff\" opacity=\"0.5\">\n";
  for (int k = 0; k < 8; ++k) b << "    <circle cx=\"" << R(10, 500) << "\" cy=\"" << R(170, 380) << "\" r=\"" << R(2, 5) << "\"/>\n";
  b << "  </g>\n";
  return svg.Text();
}

// A chapter backdrop of the map: a winding path from bottom to top through
// the chapter's landscape, where the stage nodes will sit.
std::string ChapterPicture(int c) {
  // Adding kThemeCount - 1 steps back one theme without a negative index for c = 0, which gets the
  // last theme. Chapter 1 gets the first, the same as stage picture 1.
  const Theme& t = kThemes[(c + kThemeCount - 1) % kThemeCount];
  Svg svg(t, 2000 + c);
  auto& b = svg.Body();
  b << "  <rect x=\"0\" y=\"0\" width=\"512\" height=\"512\" fill=\"url(#land)\"/>\n";
  // The sky is laid over the land with a wavy lower edge, which becomes the horizon.
  b << "  <path d=\"M0 0 L512 0 L512 90 Q384 130 256 96 Q128 62 0 110 Z\" fill=\"url(#sky)\"/>\n";
  Cloud(b, R(90, 180), 46, 18);
  Cloud(b, R(330, 430), 40, 15);
  // Soft patches of lighter ground.
  b << "  <g fill=\"#ffffff\" opacity=\"0.18\">\n";
  for (int k = 0; k < 6; ++k)
    b << "    <ellipse cx=\"" << R(40, 470) << "\" cy=\"" << R(150, 490) << "\" rx=\"" << R(40, 80) << "\" ry=\"" << R(18, 34) << "\"/>\n";
  b << "  </g>\n";
  // One control x to the left and one to the right of the middle make the path swing both ways.
  // They are drawn once and used by both strokes below, so the strokes follow the same curve.
  const int a = R(120, 200), d = R(310, 390);
  // Starts at y = 520, below the picture's edge, so the road runs off the bottom with no visible
  // end. The curve is repeated for the dashed centre line; edit both together or the dashes leave
  // the road.
  b << "  <path d=\"M256 520 C" << a << " 430 " << d << " 330 256 260 C" << a << " 190 " << d << " 150 256 100\" fill=\"none\""
    << " stroke=\"#fff6dc\" stroke-width=\"44\" stroke-linecap=\"round\"/>\n";
  b << "  <path d=\"M256 520 C" << a << " 430 " << d << " 330 256 260 C" << a << " 190 " << d << " 150 256 100\" fill=\"none\""
    << " stroke=\"#f0d9a8\" stroke-width=\"6\" stroke-dasharray=\"14 18\" stroke-linecap=\"round\"/>\n";
  // Motifs alternate, left at 30 to 110 and right at 400 to 480, to keep clear of the winding
  // path. They go from top to bottom, so a lower one, which looks nearer, covers a higher one.
  for (int k = 0; k < 5; ++k) {
    const bool left = k % 2 == 0;
    Motif(b, t, left ? R(30, 110) : R(400, 480), 170 + k * 75 + R(-10, 10), 0.5 + 0.1 * R(0, 2));
  }
  return svg.Text();
}

// The navigator's badge of a chapter: a round medallion with the motif.
std::string ChapterBadge(int c) {
  const Theme& t = kThemes[(c + kThemeCount - 1) % kThemeCount];
  // Nothing below draws a random number, so a badge depends on its theme alone: chapters 1 and 15
  // get the same picture.
  Svg svg(t, 3000 + c);
  auto& b = svg.Body();
  // Three layers: a white disc, the sky 20 units inside it, and land whose lower edge is an arc of
  // the sky's radius, 220, so it follows the rim.
  b << "  <circle cx=\"256\" cy=\"256\" r=\"240\" fill=\"#ffffff\"/>\n"
    << "  <circle cx=\"256\" cy=\"256\" r=\"220\" fill=\"url(#sky)\"/>\n"
    << "  <path d=\"M40 300 Q150 250 256 290 Q362 330 472 290 A220 220 0 0 1 40 300 Z\" fill=\"url(#land)\"/>\n";
  Cloud(b, 170, 170, 22);
  Motif(b, t, 256, 372, 1.9);
  // Comes last to lie over the artwork. At radius 230 and width 14 it covers 223 to 237, inside
  // the white band from 220 to 240.
  b << "  <circle cx=\"256\" cy=\"256\" r=\"230\" fill=\"none\" stroke=\"" << t.accent << "\" stroke-width=\"14\"/>\n";
  return svg.Text();
}

// Binary mode keeps line ends the same on every platform, so the files do not differ by system.
// The flush comes before the test because a full disk may show up only when buffered text is
// written out.
bool Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

// Zero padding gives names of one width, 7 becoming "007", so they sort in number order.
std::string Three(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Draws the stage pictures and chapter art."};
  std::string out = "assets/sprites";
  app.add_option("--out", out, "the sprites folder");
  // The macro returns from main by itself for --help or a bad argument, so nothing is drawn in
  // those cases.
  CLI11_PARSE(app, argc, argv);
  int failed = 0;
  // Write returns true on success, so the negation adds 1 for a failure and the loop carries on.
  // This set counts from 1 to 28, the two below from 0 to 27, to fit their file names.
  for (int n = 1; n <= 28; ++n) failed += !Write(fs::path(out) / "InGame" / ("ingame" + Three(n) + ".svg"), StagePicture(n));
  for (int n = 0; n < 28; ++n) {
    failed += !Write(fs::path(out) / "Lobby" / ("w_Stage" + Three(n) + ".svg"), ChapterPicture(n));
    failed += !Write(fs::path(out) / "worldmap" / ("m_stage" + Three(n) + ".svg"), ChapterBadge(n));
  }
  if (failed) {
    std::printf("%d files could not be written under %s\n", failed, out.c_str());
    return 1;
  }
  // The total is written out by hand: 3 sets of 28. Update it when a loop's range changes.
  std::printf("wrote 84 pictures under %s\n", out.c_str());
  return 0;
}

#pragma once
// What the scene hands the renderer each frame. World units are design pixels:
// the 640x960 portrait screen, origin at its centre, y up. A command with a
// smaller z is nearer the camera and drawn later (on top); equal z keeps
// submission order.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  static constexpr Color White() { return {255, 255, 255, 255}; }
  static constexpr Color Black() { return {0, 0, 0, 255}; }
  friend bool operator==(const Color&, const Color&) = default;
};

// An axis-aligned rectangle in world units: centre and size.
struct Rect {
  Vec2 center;
  Vec2 size;
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class TextAlign { Left, Center, Right };

struct DrawCommand {
  enum class Kind { Sprite, Sliced, Text, Fill, Line };
  Kind kind = Kind::Sprite;
  float z = 0;

  // Placement in world units. For sprites, size is the drawn size (0,0 means
  // the image's own size times scale). Rotation in degrees, counter-clockwise.
  // The renderer draws size * scale (a zero size axis takes the image's own
  // size); a negative scale axis mirrors like a flip.
  Vec2 center;
  Vec2 size;
  Vec2 scale{1, 1};
  float rotation = 0;
  bool flipX = false, flipY = false;
  Color color;  // tint and alpha

  // Sprite and Sliced: "collection/name" under assets/sprites.
  std::string sprite;
  // Sliced: border widths in the image's own pixels (left, top, right, bottom).
  float borderL = 0, borderT = 0, borderR = 0, borderB = 0;

  // Text: UTF-8, '\n' breaks lines; wrapWidth > 0 wraps at that width.
  // The block is centred on center vertically; horizontally center is its
  // left edge, middle or right edge for Left, Center, Right. color.a fades the
  // whole label, outline and shadow included.
  std::string text;
  std::string font;  // file name under the DejaVu folder or assets/fonts; empty = DejaVu Sans Bold
  int fontSize = 24;
  TextAlign align = TextAlign::Center;
  float wrapWidth = 0;
  std::optional<Color> outline;  // drawn around the glyphs
  std::optional<Color> shadow;   // drawn offset down-right

  // Line: from center to lineEnd with the given width.
  Vec2 lineEnd;
  float lineWidth = 2;

  // Optional clip rectangle in world units (scroll areas), in the same space
  // as center.
  std::optional<Rect> clip;

  // Equal commands draw the same pixels (the renderer redraws only what changed).
  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

class DrawList {
 public:
  void Add(DrawCommand cmd) { Emplace() = std::move(cmd); }
  // A default command at the end, to be filled in place. Cleared commands
  // are reused, so their names and texts keep their room: a frame of the
  // same sprites as the last makes no allocations.
  DrawCommand& Emplace();
  // Empties the list; its commands are kept for Emplace.
  void Clear() {
    used_ = 0;
    pass_ = ++passes_;
  }
  // Which filling this is, unique across lists: what a drawing component
  // works out once per frame is kept for the pass it was worked out in.
  std::uint64_t Pass() const { return pass_; }
  // Sorts far to near, stable so equal z keeps submission order.
  void Sort();
  // Trades commands with other (a renderer keeping a frame hands back the one
  // before, whose commands the next filling reuses).
  void Swap(DrawList& other) {
    Trim();
    other.Trim();
    cmds_.swap(other.cmds_);
    std::swap(used_, other.used_);
  }
  const std::vector<DrawCommand>& Commands() const {
    Trim();
    return cmds_;
  }
  std::vector<DrawCommand>& Commands() {
    Trim();
    return cmds_;
  }

 private:
  // Cleared commands past used_ are dropped before anyone sees the list.
  void Trim() const {
    if (used_ < cmds_.size()) cmds_.resize(used_);
    used_ = cmds_.size();
  }
  mutable std::vector<DrawCommand> cmds_;
  mutable std::size_t used_ = 0;
  static inline std::uint64_t passes_ = 0;
  std::uint64_t pass_ = ++passes_;
  std::vector<DrawCommand> sorted_;
  struct Key {
    float z;
    std::uint32_t index;
  };
  std::vector<Key> keys_, merge_;
};

}  // namespace engine

#pragma once
// Pictures made while the game runs (a friend's decoded profile picture),
// drawn by sprites named "pictures/<name>" like any art. A name is never
// given other pixels: a new picture takes a new name, so what the renderer
// keeps of an old one can never show in its place.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Straight (not premultiplied) RGBA, 4 bytes a pixel, rows from the top.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  bool Valid() const { return width > 0 && height > 0 && rgba.size() == std::size_t(width) * height * 4; }
};

class RuntimeImages {
 public:
  static constexpr const char* Collection = "pictures";

  // Keeps the pixels under a fresh name made from base; returns the sprite
  // name to draw them by ("pictures/<base>_<n>"), or empty for pixels that
  // are not a picture.
  static std::string Add(const std::string& base, Pixels pixels);
  // The pixels of "pictures/<name>" (or the bare name), or nullptr.
  static const Pixels* Find(const std::string& sprite);
  // Forgets a picture; sprites still naming it draw the missing-art box.
  static void Remove(const std::string& sprite);
  static std::size_t Count();
  static void Reset();
};

}  // namespace engine

#pragma once
// Pictures from bytes that came from outside (a download, a friend's
// profile): the first frame of a GIF, a PNG or a JPEG, as straight RGBA.
// Anything damaged, cut short or larger than maxSide on a side is refused,
// never half decoded; the size of each kind is read from its header first,
// so a small file that claims a huge picture costs nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/render/RuntimeImages.h"

namespace engine {

enum class GifStatus { NotGif, Broken, Ok };
struct GifFrame {
  GifStatus status = GifStatus::NotGif;
  Pixels pixels;
};

// The first frame over the logical screen, uncovered pixels transparent.
// A GIF whose frame leaves the screen, whose indexes leave its palette or
// whose data ends early is Broken.
GifFrame DecodeGifFirstFrame(std::span<const std::uint8_t> bytes, int maxSide);
// PNG or JPEG; none for anything else or a broken file.
std::optional<Pixels> DecodePngOrJpeg(std::span<const std::uint8_t> bytes, int maxSide);
// Any of the three.
std::optional<Pixels> DecodePicture(std::span<const std::uint8_t> bytes, int maxSide);

}  // namespace engine

namespace engine {

// A decoded picture kept in RuntimeImages, drawn by a sprite of that name.
struct Picture {
  std::string sprite;
  int width = 0, height = 0;
  friend bool operator==(const Picture&, const Picture&) = default;
};
// None for bytes that are not a picture within maxSide.
std::optional<Picture> AddPicture(const std::string& base, std::span<const std::uint8_t> bytes, int maxSide);
// Pixels decoded already (off the game thread) kept the same way.
std::optional<Picture> AddPixels(const std::string& base, Pixels pixels);

}  // namespace engine

#pragma once
// What can be told of an SVG from its text alone, without rasterising it:
// its own size, and whether it is one opaque colour throughout (a single
// rectangle over the whole image), which is drawn as a fill instead.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/render/DrawList.h"

namespace engine {

struct SvgInfo {
  // The size SDL_image gives the image; nullopt when the text does not say
  // it plainly (units, percentages), so the caller must rasterise to learn it.
  std::optional<Vec2> size;
  std::optional<Color> plain;
};

SvgInfo ReadSvgInfo(std::string_view svg);

// A 64-bit FNV-1a hash of the bytes: names art by its content.
std::uint64_t ContentHash(std::string_view bytes);

}  // namespace engine

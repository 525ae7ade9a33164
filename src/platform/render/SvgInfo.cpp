/*
 * Parses SVG text for a size and, for one narrow shape of document, a single fill colour. Each
 * check gives up on anything it does not recognise, and an empty answer sends the caller to real
 * rasterising, so loosening a check risks wrong drawings while tightening one only costs speed.
 */
#include "platform/render/SvgInfo.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

// A plain number, optionally in "px"; anything else is left to SDL_image.
std::optional<float> Length(const pugi::xml_attribute& a) {
  std::string_view s = a.value();
  // A bare "px" keeps its letters and so fails to parse.
  if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be the number: "100" and "100px" pass, "50%" and " 100" do not. A missing
  // attribute reads as empty and fails too, and the negated comparison also refuses NaN.
  if (ec != std::errc() || end != s.data() + s.size() || !(v > 0)) return std::nullopt;
  return v;
}

std::optional<Color> OpaqueFill(std::string_view s) {
  // Only #rgb and #rrggbb fit these lengths, so forms with an alpha digit are refused, and s[0]
  // exists below.
  if (s.size() != 4 && s.size() != 7) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int v[6];
  for (std::size_t i = 1; i < s.size(); ++i)
    if ((v[i - 1] = hex(s[i])) < 0) return std::nullopt;
  auto ch = [&](int i) {
    // Short digits are doubled: in "#f80" the 8 becomes 8 * 17 = 136, the same as "88".
    return static_cast<std::uint8_t>(s.size() == 4 ? v[i] * 17 : v[2 * i] * 16 + v[2 * i + 1]);
  };
  return Color{ch(0), ch(1), ch(2), 255};
}

// One rectangle from corner to corner of a w x h image, filled with an
// opaque colour and nothing else (no stroke, rounding, opacity or transform).
std::optional<Color> PlainRect(const pugi::xml_node& svg, Vec2 size) {
  pugi::xml_node only;
  for (pugi::xml_node n : svg.children()) {
    if (n.type() == pugi::node_comment) continue;
    // Text, a second element or any other kind of node means more than one rectangle.
    if (n.type() != pugi::node_element || only) return std::nullopt;
    only = n;
  }
  if (!only || std::string_view(only.name()) != "rect") return std::nullopt;
  std::optional<Color> fill;
  for (pugi::xml_attribute a : only.attributes()) {
    std::string_view name = a.name(), value = a.value();
    if (name == "x" || name == "y") {
      if (value != "0") return std::nullopt;
    } else if (name == "width" || name == "height") {
      auto v = Length(a);
      // Exact comparison works because both numbers come through the same parser.
      if (!v || *v != (name == "width" ? size.x : size.y)) return std::nullopt;
    } else if (name == "fill") {
      fill = OpaqueFill(value);
    } else {
      // Whatever else is set, such as rx, style or opacity, could change the look.
      return std::nullopt;
    }
  }
  // The loop checks these only when present, so their absence is caught here.
  if (!only.attribute("width") || !only.attribute("height")) return std::nullopt;
  return fill;
}

}  // namespace

SvgInfo ReadSvgInfo(std::string_view text) {
  SvgInfo info;
  pugi::xml_document doc;
  if (!doc.load_buffer(text.data(), text.size())) return info;
  pugi::xml_node svg = doc.child("svg");
  if (!svg) return info;
  auto w = Length(svg.attribute("width")), h = Length(svg.attribute("height"));
  if (!w || !h) return info;
  // The reported size is rounded up, 10.5 to 11, while the rectangle is compared with the
  // unrounded one.
  info.size = Vec2{std::ceil(*w), std::ceil(*h)};
  // A viewBox other than the image's own box would scale the drawing.
  pugi::xml_attribute vb = svg.attribute("viewBox");
  // Compared as text: 24 by 24 expects "0 0 24 24". A box written differently but meaning the same
  // merely loses the shortcut.
  const std::string ownBox =
      "0 0 " + std::string(svg.attribute("width").value()) + " " + svg.attribute("height").value();
  if (!vb || vb.value() == ownBox) info.plain = PlainRect(svg, {*w, *h});
  return info;
}

std::uint64_t ContentHash(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  // Unsigned bytes matter: a sign-extended one above 0x7f would change the upper bits of the hash.
  for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  return h;
}

}  // namespace engine

#pragma once
// Draws a line or block of text at its object's world position.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Tinted.h"

namespace engine {

class TextLabel : public Tinted {
 public:
  TextLabel() = default;
  explicit TextLabel(std::string text, int fontSize = 24) : text_(std::move(text)), fontSize_(fontSize) {}

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  // File name under the fonts folder; empty is the default bold face.
  const std::string& font() const { return font_; }
  void SetFont(std::string font);
  TextAlign align() const { return align_; }
  void SetAlign(TextAlign a);
  // 0: no wrapping.
  float wrapWidth() const { return wrapWidth_; }
  void SetWrapWidth(float w);
  const std::optional<Color>& outline() const { return outline_; }
  void SetOutline(std::optional<Color> c);
  float zOffset() const { return zOffset_; }
  void SetZOffset(float z);

  void Render(DrawList& list, const Camera& camera) override;

 private:
  std::string text_;
  int fontSize_ = 24;
  std::string font_;
  TextAlign align_ = TextAlign::Center;
  float wrapWidth_ = 0;
  std::optional<Color> outline_;
  float zOffset_ = 0;
};

namespace detail {
// A text draw command with the font size and wrap width scaled by the
// object's scale and the camera zoom: how every text component draws.
DrawCommand TextCommand(const std::string& text, const std::string& font, int fontSize, TextAlign align,
                        float wrapWidth, Vec3 lossyScale, float zoom);
}  // namespace detail

}  // namespace engine

/*
 * Turns a label's text and its object's transform into one draw command. detail::TextCommand does
 * the scaling, and Render adds place, depth, rotation and colors.
 */
#include "platform/core/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

void TextLabel::SetText(std::string text) {
  // Setting the same text again does not mark the world dirty, so callers may do it every frame.
  if (text == text_) return;
  text_ = std::move(text);
  detail::World::MarkDirty();
}
void TextLabel::SetFontSize(int size) {
  fontSize_ = std::max(size, 1);
  detail::World::MarkDirty();
}
void TextLabel::SetFont(std::string font) {
  font_ = std::move(font);
  detail::World::MarkDirty();
}
void TextLabel::SetAlign(TextAlign a) {
  align_ = a;
  detail::World::MarkDirty();
}
void TextLabel::SetWrapWidth(float w) {
  wrapWidth_ = std::max(w, 0.0f);
  detail::World::MarkDirty();
}
void TextLabel::SetOutline(std::optional<Color> c) {
  outline_ = c;
  detail::World::MarkDirty();
}
void TextLabel::SetZOffset(float z) {
  zOffset_ = z;
  detail::World::MarkDirty();
}

// Font size follows the y scale and wrap width the x scale, both without sign. Size 24 at y scale
// 0.5 and zoom 1.5 gives 18; width 200 at x scale 2 gives 600. The size is rounded and kept at 1
// or more, and a wrap width of 0 stays 0, which still means no wrapping.
DrawCommand detail::TextCommand(const std::string& text, const std::string& font, int fontSize, TextAlign align,
                                float wrapWidth, Vec3 lossyScale, float zoom) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Text;
  cmd.text = text;
  cmd.font = font;
  cmd.fontSize = std::max(1, static_cast<int>(std::lround(fontSize * std::fabs(lossyScale.y) * zoom)));
  cmd.align = align;
  cmd.wrapWidth = wrapWidth * std::fabs(lossyScale.x) * zoom;
  return cmd;
}

void TextLabel::Render(DrawList& list, const Camera& camera) {
  if (color_.a == 0 || text_.empty()) return;
  GameObject* o = gameObject();
  Vec3 p = o->position();
  DrawCommand cmd = detail::TextCommand(text_, font_, fontSize_, align_, wrapWidth_, o->lossyScale(), camera.Zoom());
  cmd.outline = outline_;
  cmd.color = color_;
  cmd.z = p.z + zOffset_;
  cmd.center = camera.WorldToDesign(p);
  cmd.rotation = o->rotationZ();
  list.Add(std::move(cmd));
}

}  // namespace engine

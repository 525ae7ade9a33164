/*
 * Keeps a label's settings apart from the snapshot that gets drawn. Setters for text and style
 * change the settings and mark the label dirty; Rebuild copies them into built_, measures the
 * block and asks for a redraw. Render takes text, style and size from built_, so such a change
 * shows only after Commit, OnEnable or LateUpdate has run. Colour and z offset skip the snapshot
 * and are read live at draw time.
 */
#include "platform/toolkit/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Utf8.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/core/draw/ClipRect.h"

namespace engine {

namespace {

// Font size and wrap width follow the object's scale and the camera's zoom.
void TextCommand(DrawCommand& cmd, const std::string& text, const std::string& font, int fontSize, TextAlign align,
                 float wrapWidth, Vec3 lossyScale, float zoom) {
  cmd.kind = DrawCommand::Kind::Text;
  cmd.text = text;
  cmd.font = font;
  // Height follows the y scale and wrap width the x scale: size 24 at y scale 0.5 and zoom 1.5
  // gives 18. The absolute value keeps a mirrored object's size positive, and the floor of 1
  // covers a scale near zero.
  cmd.fontSize = std::max(1, static_cast<int>(std::lround(fontSize * std::fabs(lossyScale.y) * zoom)));
  cmd.align = align;
  cmd.wrapWidth = wrapWidth * std::fabs(lossyScale.x) * zoom;
}

}  // namespace

TextMesh::TextMesh(std::string text, int fontSize) : text_(std::move(text)), fontSize_(std::max(fontSize, 1)) {}

// Asks for no redraw itself; Rebuild does that once there is a new form to draw.
void TextMesh::Touch() { dirty_ = true; }

void TextMesh::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Touch();
}
// Measures with wrap width 0 and line breaks turned to spaces, so the result is a single line. It
// reads the settings, not the last build, so a font or size set just before already counts.
std::string TextMesh::Fitted(const std::string& text, float maxWidth) const {
  std::string line = text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  auto width = [&](const std::string& t) { return Engine::GetRenderer().MeasureText(t, font_, fontSize_, 0).x; };
  if (line.empty() || width(line) <= maxWidth) return line;
  // Where each character starts, so a cut never splits one.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < line.size(); ++i)
    if (utf8::StartsChar(line, i)) starts.push_back(i);
  // Keeps the first chars characters: starts[chars] is the byte where the next one begins, so
  // chars must stay below starts.size(). Trailing spaces go, so the ellipsis touches the last
  // word.
  auto cut = [&](std::size_t chars) {
    std::string t = line.substr(0, starts[chars]);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t + "\u2026";
  };
  // A lone character cannot be shortened, so it comes back whole even when it is too wide.
  if (starts.size() < 2) return line;
  // The most characters that fit with the ellipsis; at least one shows.
  std::size_t lo = 1, hi = starts.size() - 1;
  // Binary search for the longest cut that fits. Rounding mid up makes lo = mid always advance;
  // rounding down would loop forever at hi = lo + 1. With 5 characters lo is 1 and hi is 4: mid 3
  // fits, mid 4 does not, and 3 are kept. A cut of one is the fallback and is never measured.
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (width(cut(mid)) <= maxWidth) lo = mid;
    else hi = mid - 1;
  }
  return cut(lo);
}

// The cut is made once; a later change of font or size does not fit the text again.
void TextMesh::SetTextFitted(const std::string& text, float maxWidth) { SetText(Fitted(text, maxWidth)); }

void TextMesh::SetFontSize(int size) {
  size = std::max(size, 1);
  if (size == fontSize_) return;
  fontSize_ = size;
  Touch();
}
void TextMesh::SetFont(std::string font) {
  if (font == font_) return;
  font_ = std::move(font);
  Touch();
}
void TextMesh::SetAlign(TextAlign a) {
  if (a == align_) return;
  align_ = a;
  Touch();
}
void TextMesh::SetAnchor(Anchor a) {
  if (a == anchor_) return;
  anchor_ = a;
  Touch();
}
void TextMesh::SetWrapWidth(float w) {
  // A negative width counts as 0, which means no wrapping.
  w = std::max(w, 0.0f);
  if (w == wrapWidth_) return;
  wrapWidth_ = w;
  Touch();
}
void TextMesh::SetOutline(std::optional<Color> c) {
  outline_ = c;
  // Setting a colour drops the other style; passing none clears just this one and leaves the
  // shadow alone.
  if (c) shadow_.reset();
  Touch();
}
void TextMesh::SetShadow(std::optional<Color> c) {
  shadow_ = c;
  if (c) outline_.reset();
  Touch();
}
void TextMesh::SetZOffset(float z) {
  zOffset_ = z;
  // Render reads the offset directly, so a redraw is enough and the mesh stays as built.
  detail::World::MarkDirty();
}

void TextMesh::Commit() {
  if (dirty_) Rebuild();
}

void TextMesh::Rebuild() {
  built_.text = text_;
  built_.font = font_;
  built_.fontSize = fontSize_;
  built_.align = align_;
  built_.anchor = anchor_;
  built_.wrapWidth = wrapWidth_;
  built_.outline = outline_;
  built_.shadow = shadow_;
  // Empty text has size zero without asking the renderer.
  built_.size = text_.empty() ? Vec2{} : Engine::GetRenderer().MeasureText(text_, font_, fontSize_, wrapWidth_);
  dirty_ = false;
  ++builds_;
  detail::World::MarkDirty();
}

int TextMesh::RebuildAllUnder(const GameObject* root) {
  if (!root) return 0;
  int n = 0;
  // Starting from the children leaves out labels on root itself.
  for (GameObject* child : root->children()) {
    child->VisitTree([&](GameObject* o) {
      for (TextMesh* t : o->GetComponents<TextMesh>()) {
        t->Rebuild();
        ++n;
      }
      return true;
    }, true);
  }
  return n;
}

void TextMesh::OnEnable() { Commit(); }
void TextMesh::LateUpdate() { Commit(); }

void TextMesh::Render(DrawList& list, const Camera& camera) {
  const Built& b = built_;
  if (color_.a == 0 || b.text.empty()) return;
  GameObject* o = gameObject();
  // The draw command places text by its left edge, middle or right edge for
  // the alignment, and by its vertical middle.
  Vec2 lc = CenterFromAnchor(b.anchor, b.size);
  // Moves from the block's centre to the edge the draw command expects. For a block 100 wide
  // anchored MiddleLeft the centre is at x 50; left alignment takes off 50, so the text starts
  // exactly at the object's position.
  if (b.align == TextAlign::Left) lc.x -= b.size.x / 2;
  if (b.align == TextAlign::Right) lc.x += b.size.x / 2;
  Vec3 at = lc.x == 0 && lc.y == 0 ? o->position() : o->TransformPoint({lc.x, lc.y, 0});
  DrawCommand& cmd = list.Emplace();
  TextCommand(cmd, b.text, b.font, b.fontSize, b.align, b.wrapWidth, o->lossyScale(), camera.Zoom());
  cmd.outline = b.outline;
  cmd.shadow = b.shadow;
  cmd.color = color_;
  cmd.z = o->position().z + zOffset_;
  cmd.center = camera.WorldToDesign(at);
  cmd.rotation = o->rotationZ();
  cmd.clip = ClipRect::For(o, camera, list);
}

}  // namespace engine

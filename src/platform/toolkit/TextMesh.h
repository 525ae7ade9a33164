#pragma once
// A text label whose drawn form (the "mesh": text, measured size, style) is
// rebuilt on demand. Setters only mark it dirty; Commit() rebuilds at once.
// A dirty label also rebuilds itself in LateUpdate and when switched on, so a
// forgotten Commit never leaves stale text on screen for more than a frame.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/draw/Tinted.h"
#include "platform/toolkit/Anchor.h"

namespace engine {

class TextMesh : public Tinted {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string text, int fontSize = 24);

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // The text on one line, cut with "…" to at most maxWidth local units (a
  // name in a row that has only so much room).
  void SetTextFitted(const std::string& text, float maxWidth);
  // That cut alone, at this label's font and size.
  std::string Fitted(const std::string& text, float maxWidth) const;
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  // File name under the fonts folder; empty is the default bold face.
  const std::string& font() const { return font_; }
  void SetFont(std::string font);
  TextAlign align() const { return align_; }
  void SetAlign(TextAlign a);
  // Which point of the text block sits at the object's position.
  Anchor anchor() const { return anchor_; }
  void SetAnchor(Anchor a);
  // Lines wrap at this width in local units; 0 keeps lines as written.
  float wrapWidth() const { return wrapWidth_; }
  void SetWrapWidth(float w);
  // Outline and shadow are exclusive, as the label styles are.
  const std::optional<Color>& outline() const { return outline_; }
  void SetOutline(std::optional<Color> c);
  const std::optional<Color>& shadow() const { return shadow_; }
  void SetShadow(std::optional<Color> c);
  float zOffset() const { return zOffset_; }
  void SetZOffset(float z);

  bool dirty() const { return dirty_; }
  // Rebuilds the mesh now if anything changed since the last build.
  void Commit();
  // Rebuilds the mesh now, changed or not.
  void Rebuild();
  // The text and size of the last build.
  const std::string& builtText() const { return built_.text; }
  Vec2 builtSize() const { return built_.size; }
  int buildCount() const { return builds_; }

  // Rebuilds every text mesh below root (root itself excluded), inactive ones
  // too, depth first in child order. Returns how many were rebuilt.
  static int RebuildAllUnder(const GameObject* root);

  void OnEnable() override;
  void LateUpdate() override;
  void Render(DrawList& list, const Camera& camera) override;

 private:
  void Touch();

  struct Built {
    std::string text, font;
    int fontSize = 24;
    TextAlign align = TextAlign::Center;
    Anchor anchor = Anchor::MiddleCenter;
    float wrapWidth = 0;
    std::optional<Color> outline, shadow;
    Vec2 size;
  };

  std::string text_;
  int fontSize_ = 24;
  std::string font_;
  TextAlign align_ = TextAlign::Center;
  Anchor anchor_ = Anchor::MiddleCenter;
  float wrapWidth_ = 0;
  std::optional<Color> outline_, shadow_;
  float zOffset_ = 0;
  bool dirty_ = true;
  Built built_;
  int builds_ = 0;
};

}  // namespace engine

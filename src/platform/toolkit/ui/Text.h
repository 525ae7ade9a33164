#pragma once
// A UI-kit text: a text mesh that rebuilds as soon as its text changes
// (the UI kit has no separate rebuild step).
#include "platform/toolkit/TextMesh.h"

namespace engine::ui {

class Text : public TextMesh {
 public:
  Text() = default;
  explicit Text(std::string text, int fontSize = 24) : TextMesh(std::move(text), fontSize) {}
  void SetText(std::string text) {
    TextMesh::SetText(std::move(text));
    Commit();
  }
};

}  // namespace engine::ui

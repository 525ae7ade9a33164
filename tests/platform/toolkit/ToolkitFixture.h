#pragma once
// A headless engine stepped frame by frame, with scripted pointer input in
// design space (the built-in camera maps it 1:1 onto world units).
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Renderer.h"
#include "platform/toolkit/Toolkit.h"

namespace toolkit_test {

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Toolkit::Reset();
    engine::EngineOptions o;
    o.firstScene = "";
    engine::Engine::Init(o);
    engine::Engine::Start();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Toolkit::Reset();
  }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step();
  }
  static void Send(engine::InputEvent::Type t, engine::Vec2 p) {
    engine::Input::Feed({t, p, {}});
    engine::Engine::Step();
  }
  static void Press(engine::Vec2 p) { Send(engine::InputEvent::Type::PointerDown, p); }
  static void Move(engine::Vec2 p) { Send(engine::InputEvent::Type::PointerMove, p); }
  static void Release(engine::Vec2 p) { Send(engine::InputEvent::Type::PointerUp, p); }
  static void Tap(engine::Vec2 p) {
    Press(p);
    Release(p);
  }
  // Press, move in even steps (one a frame), release.
  static void Drag(engine::Vec2 from, engine::Vec2 to, int steps, bool release = true) {
    Press(from);
    for (int i = 1; i <= steps; ++i) {
      float f = float(i) / steps;
      Move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    if (release) Release(to);
  }

  static const std::vector<engine::DrawCommand>& LastDraw() {
    engine::Engine::MarkDirty();
    engine::Engine::Step();
    return dynamic_cast<engine::NullRenderer&>(engine::Engine::GetRenderer()).last;
  }
};

}  // namespace toolkit_test

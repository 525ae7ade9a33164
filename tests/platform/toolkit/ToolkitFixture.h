#pragma once
// The toolkit's tests run on the shared headless engine (started, no first
// scene), with the toolkit's own registries cleared around each test.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/HeadlessEngine.h"
#include "platform/toolkit/Toolkit.h"

namespace toolkit_test {

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Toolkit::Reset();
    eng_ = std::make_unique<engine::test::HeadlessEngine>();
    eng_->Start();
  }
  void TearDown() override {
    eng_.reset();
    engine::Toolkit::Reset();
  }

  void Frames(int n) { eng_->Step(n); }
  void Press(engine::Vec2 p) {
    eng_->PointerDown(p);
    eng_->Step();
  }
  void Move(engine::Vec2 p) {
    eng_->PointerMove(p);
    eng_->Step();
  }
  void Release(engine::Vec2 p) {
    eng_->PointerUp(p);
    eng_->Step();
  }
  void Tap(engine::Vec2 p) { eng_->Tap(p); }
  // Press, move in even steps (one a frame), release.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps, bool release = true) {
    Press(from);
    for (int i = 1; i <= steps; ++i) {
      float f = float(i) / steps;
      Move({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    if (release) Release(to);
  }

  // How many frames were drawn so far (a frame with no change draws nothing).
  int Renders() const { return eng_->renderer().frames; }

  const std::vector<engine::DrawCommand>& LastDraw() {
    engine::Engine::MarkDirty();
    eng_->Step();
    return eng_->renderer().Last();
  }

 private:
  std::unique_ptr<engine::test::HeadlessEngine> eng_;
};

}  // namespace toolkit_test

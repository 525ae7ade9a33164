#pragma once
// What the engine needs of a renderer. The program adapts the SDL backend to
// this; tests run with the null renderer.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/InputEvent.h"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(DrawList& list, Color clear) = 0;
  virtual bool SaveScreenshot(const std::filesystem::path& png) = 0;
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  // Returns when an event is waiting or after `seconds`, whichever is first.
  virtual void WaitEvents(double seconds) = 0;
  virtual Vec2 SpriteSize(const std::string& sprite) = 0;
  virtual Vec2 MeasureText(const std::string& text, const std::string& font, int size, float wrapWidth) = 0;
};

// Draws nothing; remembers the last draw list so tests can look at it.
class NullRenderer : public Renderer {
 public:
  // Takes the list's commands (and hands back the last frame's). Nobody may
  // look, so they are sorted when first asked for.
  void Render(DrawList& list, Color) override {
    last_.Swap(list);
    sorted_ = false;
    ++frames;
  }
  // The last frame's commands, far to near.
  const std::vector<DrawCommand>& Last() const {
    if (!sorted_) last_.Sort();
    sorted_ = true;
    return last_.Commands();
  }
  bool SaveScreenshot(const std::filesystem::path&) override { return false; }
  void PollEvents(std::vector<InputEvent>&) override {}
  // No events ever come: the whole wait is slept.
  void WaitEvents(double seconds) override {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  }
  Vec2 SpriteSize(const std::string&) override { return {0, 0}; }
  Vec2 MeasureText(const std::string& text, const std::string&, int size, float) override {
    return {static_cast<float>(text.size()) * size * 0.6f, static_cast<float>(size)};
  }

  int frames = 0;

 private:
  mutable DrawList last_;
  mutable bool sorted_ = true;
};

}  // namespace engine

#pragma once
// Draws a DrawList with SDL2: into a window, or headless into a 640x960
// software surface. Everything the scene sees is in design space.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/InputEvent.h"

namespace engine {

struct RenderConfig {
  bool headless = true;
  int windowWidth = 640, windowHeight = 960;
  std::string title = "Wobblix";
};

class RenderBackend {
 public:
  // nullptr (and a log line) when SDL or the window cannot be set up.
  static std::unique_ptr<RenderBackend> Create(const RenderConfig& config);
  virtual ~RenderBackend();
  RenderBackend(const RenderBackend&) = delete;
  RenderBackend& operator=(const RenderBackend&) = delete;

  // Sorts by z (far to near), draws, presents.
  void Render(DrawList& list, Color clear);
  // The last rendered frame as PNG; 640x960 when headless, window size otherwise.
  bool SaveScreenshot(const std::filesystem::path& png);
  // Window events; pointer positions in design space. Nothing when headless.
  // Only the left button is the pointer. A press in the letterbox bars is
  // dropped; moves and releases there are clamped to the screen's edge so a
  // drag that leaves the screen still ends. Held keys do not repeat.
  void PollEvents(std::vector<InputEvent>& out);
  // Until an event waits or `seconds` pass; headless it only sleeps.
  void WaitEvents(double seconds);
  // Natural size in design pixels; {0,0} if the sprite does not exist.
  Vec2 SpriteSize(const std::string& sprite);
  // Size of a label in design pixels (wrapWidth 0 = no wrapping).
  Vec2 MeasureText(const std::string& text, const std::string& font, int size, float wrapWidth);

  bool Headless() const;

  struct Impl;

 private:
  explicit RenderBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

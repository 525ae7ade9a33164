#pragma once
// Draws a DrawList with SDL2: into a window, or headless into a 640x960
// software surface. Everything the scene sees is in design space.
#include <cstddef>
#include <cstdint>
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
  // Drawing in software, only the parts of the screen that changed since the
  // last frame are drawn again (to the pixels a whole redraw gives). Off, every
  // frame is drawn whole: benchmarks of whole frames, tests that compare.
  bool partialRedraws = true;
};

class RenderBackend {
 public:
  // nullptr (and a log line) when SDL or the window cannot be set up.
  static std::unique_ptr<RenderBackend> Create(const RenderConfig& config);
  // What ends the program when its window's display goes away under it (an
  // X server that ends, a remote display dropped): called once, from the
  // first call that finds the connection gone, and it must not return.
  // Nothing may touch the window then. Unset, the program ends at once
  // with status 1.
  static void OnDisplayLost(void (*end)());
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
  // Output pixels the last Render drew again: the whole output for a full
  // redraw, 0 when nothing had changed.
  long long LastDrawnPixels() const;
  // The frame on screen, ARGB8888 row by row, when drawn in software; else empty.
  std::vector<std::uint32_t> Pixels() const;

  // What is kept for drawing: textures of rasters and texts, stretched
  // slices, and the bytes of their pixels.
  struct Held {
    std::size_t rasters = 0, texts = 0, slices = 0, bytes = 0;
    bool operator==(const Held&) const = default;
  };
  Held HeldNow() const;

  struct Impl;

 private:
  explicit RenderBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

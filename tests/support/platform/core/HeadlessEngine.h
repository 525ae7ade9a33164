#pragma once
// A clean headless engine for a test: everything is reset when it is made
// and when it goes away. Frames are 1/60 s; pointer points are design space
// (origin at the screen centre, y up).
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/draw/Renderer.h"

namespace engine::test {

class HeadlessEngine {
 public:
  explicit HeadlessEngine(EngineOptions options = {});
  ~HeadlessEngine();
  HeadlessEngine(const HeadlessEngine&) = delete;
  HeadlessEngine& operator=(const HeadlessEngine&) = delete;

  // The start-up phases and the first frame (only once).
  void Start();
  // Frames; starts the engine first when needed (that counts as a frame).
  void Step(int frames = 1);
  // Enough frames to cover `seconds` of unscaled time.
  void RunSeconds(float seconds);
  // Steps until pred holds, at most maxFrames; returns whether it held.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600);

  // Queued for the next frame.
  void PointerDown(Vec2 design);
  void PointerMove(Vec2 design);
  void PointerUp(Vec2 design);
  void Key(const std::string& name);
  // Down in one frame, up in the next.
  void Tap(Vec2 design);
  // Down and up within one frame, as a quick finger or a mouse click may
  // land, then that frame.
  void TapSameFrame(Vec2 design);
  // Taps the design point over an object's world position.
  void TapObject(GameObject* obj);

  // What the last render drew.
  const NullRenderer& renderer() const { return *renderer_; }

 private:
  NullRenderer* renderer_ = nullptr;
};

}  // namespace engine::test

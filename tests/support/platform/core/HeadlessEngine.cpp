/*
 * Drives the global engine by hand: the constructor gives it a fresh state and a renderer that
 * needs no window, input is queued, and Step runs the frames that consume it. The state belongs to
 * Engine, so only one of these can be in use at a time.
 */
#include "platform/core/HeadlessEngine.h"

#include <cmath>

#include "platform/core/draw/Camera.h"
#include "platform/core/input/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/time/Time.h"

namespace engine::test {

HeadlessEngine::HeadlessEngine(EngineOptions options) {
  Engine::Reset();
  options.headless = true;
  Engine::Init(options);
  auto r = std::make_unique<NullRenderer>();
  // The engine takes ownership on the next line; this pointer only borrows the renderer.
  renderer_ = r.get();
  Engine::SetRenderer(std::move(r));
}

HeadlessEngine::~HeadlessEngine() { Engine::Reset(); }

void HeadlessEngine::Start() {
  if (Engine::Started()) return;
  // Most tests have no first scene; an unregistered one is just skipped.
  if (!SceneManager::IsRegistered(Engine::Options().firstScene)) {
    EngineOptions o = Engine::Options();
    o.firstScene.clear();
    Engine::Init(o);
  }
  Engine::Start();
}

void HeadlessEngine::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // On a fresh engine Step(3) is Start plus two steps.
    if (!Engine::Started()) Start();
    else Engine::Step();
  }
}

void HeadlessEngine::RunSeconds(float seconds) {
  // The small allowance stops a quotient that rounding left just above a whole number from costing
  // an extra frame.
  Step(static_cast<int>(std::ceil(seconds / Time::kHeadlessFrame - 1e-6)));
}

bool HeadlessEngine::StepUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step();
  }
  // Checked once more, so a condition met by the last frame still counts.
  return pred();
}

void HeadlessEngine::PointerDown(Vec2 p) { Input::Feed({InputEvent::Type::PointerDown, p, {}}); }
void HeadlessEngine::PointerMove(Vec2 p) { Input::Feed({InputEvent::Type::PointerMove, p, {}}); }
void HeadlessEngine::PointerUp(Vec2 p) { Input::Feed({InputEvent::Type::PointerUp, p, {}}); }

void HeadlessEngine::Key(const std::string& name) {
  Input::Feed({InputEvent::Type::KeyDown, {}, name});
  Input::Feed({InputEvent::Type::KeyUp, {}, name});
}

void HeadlessEngine::Tap(Vec2 p) {
  PointerDown(p);
  Step();
  PointerUp(p);
  Step();
}

void HeadlessEngine::TapSameFrame(Vec2 p) {
  PointerDown(p);
  PointerUp(p);
  Step();
}

void HeadlessEngine::TapObject(GameObject* obj) { Tap(Camera::Main()->WorldToDesign(obj->position())); }

}  // namespace engine::test

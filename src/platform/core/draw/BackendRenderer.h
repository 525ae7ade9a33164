/*
 * Forwards the Renderer calls unchanged to one RenderBackend that it owns. Instances come from
 * Create, which checks the backend before handing it to the private constructor; the forwarding
 * methods rely on that and dereference backend_ without a check.
 */
#pragma once
// The SDL render backend as the engine's renderer.
#include <memory>

#include "platform/core/draw/Renderer.h"
#include "platform/render/RenderBackend.h"

namespace engine {

class BackendRenderer : public Renderer {
 public:
  // Null (the backend logs why) when SDL cannot be set up.
  static std::unique_ptr<BackendRenderer> Create(const RenderConfig& config);

  void Render(DrawList& list, Color clear) override { backend_->Render(list, clear); }
  bool SaveScreenshot(const std::filesystem::path& png) override { return backend_->SaveScreenshot(png); }
  void PollEvents(std::vector<InputEvent>& out) override { backend_->PollEvents(out); }
  void WaitEvents(double seconds) override { backend_->WaitEvents(seconds); }
  Vec2 SpriteSize(const std::string& sprite) override { return backend_->SpriteSize(sprite); }
  Vec2 MeasureText(const std::string& text, const std::string& font, int size, float wrapWidth) override {
    return backend_->MeasureText(text, font, size, wrapWidth);
  }
  // The reference is valid only as long as this renderer lives.
  const RenderBackend& Backend() const { return *backend_; }

 private:
  explicit BackendRenderer(std::unique_ptr<RenderBackend> b) : backend_(std::move(b)) {}
  std::unique_ptr<RenderBackend> backend_;
};

}  // namespace engine

/*
 * Wraps a newly created RenderBackend in a BackendRenderer and passes a null result on to the
 * caller.
 */
#include "platform/core/draw/BackendRenderer.h"

namespace engine {

std::unique_ptr<BackendRenderer> BackendRenderer::Create(const RenderConfig& config) {
  auto backend = RenderBackend::Create(config);
  if (!backend) return nullptr;
  return std::unique_ptr<BackendRenderer>(new BackendRenderer(std::move(backend)));
}

}  // namespace engine

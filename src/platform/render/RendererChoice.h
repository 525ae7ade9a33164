#pragma once
// Whether a window is drawn through SDL's accelerated renderer or in software
// by the engine (only what changed drawn again). OpenGL that runs on the CPU
// (Mesa's llvmpipe, softpipe, swrast) reports itself accelerated, yet every
// frame it draws whole costs the CPU far more than a partial redraw.
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct RendererFacts {
  std::string name;          // SDL's renderer name ("opengl", "opengles2", ...); "none": no accelerated one
  bool accelerated = false;  // SDL says SDL_RENDERER_ACCELERATED
  std::string glRenderer;    // the GL_RENDERER string of its context; empty when not GL
  bool operator==(const RendererFacts&) const = default;
};

// GL implemented in software, by its GL_RENDERER string.
bool IsSoftwareGl(std::string_view glRenderer);
// True when the engine's own software drawing beats this renderer.
bool DrawInSoftware(const RendererFacts& facts);

// What SDL made of a renderer.
RendererFacts FactsOf(SDL_Renderer* renderer);

// The renderer SDL would make for a window, found in a child process that
// opens a hidden window of its own, so that this process never loads a
// software GL it will not use (llvmpipe alone stays ~75 MB resident once
// loaded). Call before this process starts SDL's video; nullopt when the
// child cannot tell (no fork, no display, a crash, a hang).
std::optional<RendererFacts> ProbeWindowRenderer(int timeoutMs = 5000);

// The probe's answer as the child writes it and the parent reads it.
std::string EncodeFacts(const RendererFacts& facts);
std::optional<RendererFacts> DecodeFacts(std::string_view text);

}  // namespace engine

#pragma once
// Whether a window is drawn through SDL's accelerated renderer or in software
// by the engine (only what changed drawn again). OpenGL that runs on the CPU
// (Mesa's llvmpipe, softpipe, swrast) reports itself accelerated, yet every
// frame it draws whole costs the CPU far more than a partial redraw.
#include <SDL.h>

#include <filesystem>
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
// loaded). Start it before this process starts SDL's video; its answer is
// read when it has come, so the window can be made meanwhile. The child is
// ended when the probe goes.
class RendererProbe {
 public:
  // The child waits delayMs before it asks: a start that already knows the
  // answer only checks it, once the game runs.
  static RendererProbe Start(int delayMs = 0);
  RendererProbe() = default;
  RendererProbe(RendererProbe&& other) noexcept;
  RendererProbe& operator=(RendererProbe&& other) noexcept;
  ~RendererProbe();

  // Looks for the answer, waiting at most timeoutMs (0: not at all).
  // nullopt while it has not come, and for good once the child could not
  // tell (no fork, no display, a crash, a hang past the wait).
  std::optional<RendererFacts> Answer(int timeoutMs);
  // Answered, or given up on: Answer has nothing more to say.
  bool Done() const { return fd_ < 0; }

 private:
  void Finish(bool ended);
  int pid_ = -1;
  int fd_ = -1;
  std::string text_;
  std::optional<RendererFacts> facts_;
};

// Starts a probe and waits for it; nullopt when the child cannot tell.
std::optional<RendererFacts> ProbeWindowRenderer(int timeoutMs = 5000);

// What a probe said on a display, kept between runs in a file: the next
// start on the same display uses it at once and only checks it later.
// A display is this machine's name with the display SDL is pointed at.
std::string DisplayKey();
std::optional<RendererFacts> RecallRenderer(const std::filesystem::path& file, const std::string& displayKey);
// False (and a log line) when it could not be written.
bool RememberRenderer(const std::filesystem::path& file, const std::string& displayKey, const RendererFacts& facts);

// The probe's answer as the child writes it and the parent reads it.
std::string EncodeFacts(const RendererFacts& facts);
std::optional<RendererFacts> DecodeFacts(std::string_view text);

}  // namespace engine

#include "platform/render/RendererChoice.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>

#if defined(__unix__)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace engine {

bool IsSoftwareGl(std::string_view glRenderer) {
  std::string low(glRenderer);
  std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (std::string_view soft : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (low.find(soft) != std::string::npos) return true;
  return false;
}

bool DrawInSoftware(const RendererFacts& facts) {
  return !facts.accelerated || facts.name == "software" || IsSoftwareGl(facts.glRenderer);
}

RendererFacts FactsOf(SDL_Renderer* renderer) {
  RendererFacts f;
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return f;
  f.name = info.name ? info.name : "";
  f.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  // SDL's GL renderers leave their context current once made.
  if (f.name.rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext()) {
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
      if (const GLubyte* s = get(GL_RENDERER)) f.glRenderer = reinterpret_cast<const char*>(s);
  }
  return f;
}

std::string EncodeFacts(const RendererFacts& facts) {
  auto line = [](std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s + '\n';
  };
  return std::string(facts.accelerated ? "1\n" : "0\n") + line(facts.name) + line(facts.glRenderer);
}

std::optional<RendererFacts> DecodeFacts(std::string_view text) {
  std::string_view lines[3];
  for (std::string_view& l : lines) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    l = text.substr(0, end);
    text.remove_prefix(end + 1);
  }
  if (!text.empty() || (lines[0] != "0" && lines[0] != "1") || lines[1].empty()) return std::nullopt;
  return RendererFacts{std::string(lines[1]), lines[0] == "1", std::string(lines[2])};
}

std::optional<RendererFacts> ProbeWindowRenderer(int timeoutMs) {
#if defined(__unix__)
  // A child of a process with a display open would share its connection.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return std::nullopt;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return std::nullopt;
  }
  if (pid == 0) {
    // Nothing of this process is cleaned up: _exit leaves it to the system.
    close(fds[0]);
    std::string out;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
      SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
      // No accelerated renderer at all: SDL's software one is what a window gets.
      if (w) out = EncodeFacts(r ? FactsOf(r) : RendererFacts{"none", false, ""});
    }
    for (std::size_t done = 0; done < out.size();) {
      ssize_t n = write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += std::size_t(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  bool ended = false;  // the child closed its end
  while (!ended && text.size() <= 4096) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    int ready = poll(&p, 1, int(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buf[256];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    if (n == 0) ended = true;
    text.append(buf, std::size_t(n));
  }
  close(fds[0]);
  if (!ended) kill(pid, SIGKILL);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return DecodeFacts(text);
#else
  (void)timeoutMs;
  return std::nullopt;
#endif
}

}  // namespace engine

/*
 * Finds out in a forked child which renderer SDL would give a window, and judges from that whether
 * drawing in software is the better choice. The child sends its facts through a pipe as three
 * lines of text; the parent gathers them without blocking, reaps the child and decodes them only
 * after a clean exit. An open pipe end marks a probe as still running, so a descriptor of -1 means
 * there is no child left to end. The same three lines, below a line naming the display, form the
 * file that carries an answer to the next run.
 */
#include "platform/render/RendererChoice.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <span>
#include <utility>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

#if defined(__unix__)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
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

// Default facts are not accelerated, so a renderer SDL could not describe also ends up drawn in
// software.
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

// Newlines inside a field become spaces, so the text always has three lines: an accelerated
// "opengl" on "llvmpipe" gives "1\nopengl\nllvmpipe\n".
std::string EncodeFacts(const RendererFacts& facts) {
  auto line = [](std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s + '\n';
  };
  return std::string(facts.accelerated ? "1\n" : "0\n") + line(facts.name) + line(facts.glRenderer);
}

// Strict, because the text may be cut short or come from an old file: a missing final newline,
// extra text, a flag other than 0 or 1, or an empty name gives nullopt. Only the GL string may be
// empty.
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

#if defined(__unix__)
RendererProbe RendererProbe::Start(int delayMs) {
  RendererProbe probe;
  // A child of a process with a display open would share its connection.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return probe;
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return probe;
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return probe;
  }
  if (pid == 0) {
    // Nothing of this process is cleaned up: _exit leaves it to the system.
    // It goes with the game, whatever ends the game.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(fds[0]);
    if (delayMs > 0) usleep(useconds_t(delayMs) * 1000);
    // Stays empty when video or the window fails; the child still exits with 0, and the parent
    // decodes the empty text to nullopt.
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
  // While the parent held a write end itself, its read would never return 0 and the answer would
  // never count as complete.
  close(fds[1]);
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  probe.pid_ = pid;
  probe.fd_ = fds[0];
  return probe;
}

std::optional<RendererFacts> RendererProbe::Answer(int timeoutMs) {
  if (fd_ < 0) return facts_;
  // Fixed once before the loop, so interrupted calls and partial reads do not lengthen the wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
  for (;;) {
    char buf[256];
    ssize_t n = read(fd_, buf, sizeof buf);
    if (n > 0) {
      text_.append(buf, std::size_t(n));
      if (text_.size() > 4096) break;  // not an answer
      // One read may hold only part of the answer; it is whole only at end of file.
      continue;
    }
    if (n == 0) {  // the child closed its end
      Finish(true);
      return facts_;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) break;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      if (timeoutMs <= 0) return std::nullopt;  // only a look: asked again later
      // A wait that runs out gives the child up for good, unlike a look with timeout 0, which
      // leaves it running.
      break;
    }
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, int(left.count())) < 0 && errno != EINTR) break;
  }
  Finish(false);
  return facts_;
}

// ended: the child closed its end, its answer whole; else it is given up on.
void RendererProbe::Finish(bool ended) {
  close(fd_);
  fd_ = -1;
  // Must come before waitpid, which would otherwise block on a hung child.
  if (!ended) kill(pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  // A child that crashed after writing leaves facts_ empty, even if its text would decode.
  if (ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) facts_ = DecodeFacts(text_);
}
#else
RendererProbe RendererProbe::Start(int) { return {}; }
std::optional<RendererFacts> RendererProbe::Answer(int) { return std::nullopt; }
void RendererProbe::Finish(bool) {}
#endif

// The members' initial -1 values let the assignment see that there is no child to end here.
RendererProbe::RendererProbe(RendererProbe&& other) noexcept { *this = std::move(other); }

RendererProbe& RendererProbe::operator=(RendererProbe&& other) noexcept {
  if (this == &other) return *this;
  // Ends this probe's own child before its pid and descriptor are overwritten.
  if (fd_ >= 0) Finish(false);
  // The source is left with -1, so its destructor does not kill the child that moved here.
  pid_ = std::exchange(other.pid_, -1);
  fd_ = std::exchange(other.fd_, -1);
  text_ = std::move(other.text_);
  facts_ = std::move(other.facts_);
  return *this;
}

RendererProbe::~RendererProbe() {
  if (fd_ >= 0) Finish(false);
}

std::optional<RendererFacts> ProbeWindowRenderer(int timeoutMs) {
  // The temporary probe lasts until the answer has been copied out; its destructor then ends a
  // child still running.
  return RendererProbe::Start().Answer(timeoutMs);
}

std::string DisplayKey() {
  std::string key = "display";
  char host[256] = {};
#if defined(__unix__)
  // The last byte stays zero, which ends a name that was cut to fit.
  if (gethostname(host, sizeof host - 1) != 0) host[0] = 0;
#endif
  const char* parts[] = {host, std::getenv("SDL_VIDEODRIVER"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")};
  for (const char* part : parts) {
    // Unset and empty count alike, and the dash keeps each part in its place: host "box" with only
    // DISPLAY=":0" gives "display box - :0 -".
    std::string p = part && *part ? part : "-";
    std::replace(p.begin(), p.end(), '\n', ' ');
    key += ' ' + p;
  }
  return key;
}

std::optional<RendererFacts> RecallRenderer(const std::filesystem::path& file, const std::string& displayKey) {
  auto bytes = Files::Read(file, 4096);
  if (!bytes) return std::nullopt;
  std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  // Comparing the newline too keeps a key ending in "wayland-1" from matching a file written for
  // "wayland-10". A match also proves the text long enough for the substr below.
  if (text.substr(0, displayKey.size() + 1) != displayKey + '\n') return std::nullopt;  // another display's
  return DecodeFacts(text.substr(displayKey.size() + 1));
}

bool RememberRenderer(const std::filesystem::path& file, const std::string& displayKey, const RendererFacts& facts) {
  // Facts with an empty name can be written, but RecallRenderer will not return them.
  std::string text = displayKey + '\n' + EncodeFacts(facts);
  std::string error;
  if (Files::WriteWhole(file, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error))
    return true;
  Log::WarnOnce("renderer-memory", "the window's renderer cannot be remembered: " + error);
  return false;
}

}  // namespace engine

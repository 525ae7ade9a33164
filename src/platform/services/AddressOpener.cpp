#include "platform/services/AddressOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/core/Engine.h"

extern char** environ;

namespace engine {

namespace {
std::vector<std::string>& Record() {
  static std::vector<std::string> opened;
  return opened;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

// Only the scheme and host go to the log: a path may carry ids.
std::string Site(std::string_view address) {
  const auto start = address.find("://") + 3;
  const auto end = address.find_first_of("/?#", start);
  return std::string(address.substr(0, end));
}
}  // namespace

bool AddressOpener::IsWebAddress(std::string_view address) {
  std::size_t rest = 0;
  if (StartsWithNoCase(address, "https://")) rest = 8;
  else if (StartsWithNoCase(address, "http://")) rest = 7;
  else return false;
  if (address.size() > 2048 || address.size() == rest) return false;
  // The host may not be empty (no "https:///path").
  if (address[rest] == '/' || address[rest] == '?' || address[rest] == '#') return false;
  return std::none_of(address.begin(), address.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7F;
  });
}

bool AddressOpener::Open(const std::string& address) {
  if (!IsWebAddress(address)) {
    spdlog::warn("address opener: refused an address that is not http or https");
    return false;
  }
  if (Engine::IsHeadless()) {
    spdlog::info("address opener (headless): {}", Site(address));
    Record().push_back(address);
    return true;
  }
  const std::string program = Settings::GetString("services.links.opener", kProgram);
  if (!Spawn(program, address)) return false;
  spdlog::info("address opener: {}", Site(address));
  return true;
}

bool AddressOpener::Spawn(const std::string& program, const std::string& address) {
  // The address is the program's only argument: nothing in it is read as an
  // option or by a shell.
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    spdlog::warn("address opener: cannot start {}: {}", program, std::strerror(rc));
    return false;
  }
  // Reaped off the frame: the opener may take a moment to hand over.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

const std::vector<std::string>& AddressOpener::Opened() { return Record(); }

void AddressOpener::Reset() { Record().clear(); }

}  // namespace engine

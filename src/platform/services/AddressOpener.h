#pragma once
// The platform's web-address opener (a store page, the privacy page, a
// promoted game). In the window the desktop's own opener, xdg-open, gets
// the address as its one argument, started directly and never through a
// shell; headless (tests, screenshots, the bot) the addresses are only
// recorded, so nothing opens on the machine running them. Only http and
// https addresses are opened.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AddressOpener {
 public:
  static constexpr const char* kProgram = "xdg-open";

  // http:// or https:// with a host, no spaces or control characters.
  static bool IsWebAddress(std::string_view address);
  // False (and a log line) for an address that is not a web address or
  // that the opener could not be started for.
  static bool Open(const std::string& address);
  // Starts program (looked up on PATH; "services.links.opener", default
  // xdg-open) with the address as its one argument and does not wait.
  static bool Spawn(const std::string& program, const std::string& address);

  // What was opened headless, in order.
  static const std::vector<std::string>& Opened();
  static void Reset();
};

}  // namespace engine

#pragma once
// An HTTP server on 127.0.0.1 (a port of its own) that serves files by path
// until it is stopped: each path answers with its status and body, after a
// delay, or cut off after some bytes with the full length announced (a
// server that dies mid-file). Unknown paths are 404. Every request's path
// is recorded in the order they came.
#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class FileServer {
 public:
  struct Route {
    int status = 200;
    std::string body;
    int delayMs = 0;
    std::optional<std::size_t> cutAfter;
    // Further header lines, each ending in "\r\n" ("Location: ...").
    std::string headers;
    Route(int s = 200, std::string b = {}, int delay = 0, std::optional<std::size_t> cut = std::nullopt)
        : status(s), body(std::move(b)), delayMs(delay), cutAfter(cut) {}
  };

  FileServer();
  ~FileServer();
  FileServer(const FileServer&) = delete;
  FileServer& operator=(const FileServer&) = delete;

  // path as it goes on the wire, "/info.json"; replaces an earlier route.
  void Set(const std::string& path, Route route);
  // The base address without a trailing "/".
  std::string Url() const;
  // Request paths without their query, in order.
  std::vector<std::string> Paths() const;
  // Full request targets, query included.
  std::vector<std::string> Targets() const;
  // The requests' bodies (a form's fields), in the same order.
  std::vector<std::string> Bodies() const;
  // Closes the port: later requests find nobody.
  void Stop();

 private:
  void Serve();
  void Answer(int client);

  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::vector<std::string> targets_;
  std::vector<std::string> bodies_;
  std::thread thread_;
  std::vector<std::thread> clients_;
};

}  // namespace engine::test

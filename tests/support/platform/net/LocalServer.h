#pragma once
// An HTTP server on 127.0.0.1 for tests: answers a fixed number of requests,
// one canned answer each (after an optional delay), records what arrived, and
// gives up when no request comes within its wait, whatever happens.
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class LocalServer {
 public:
  struct Answer {
    std::string headers;  // extra header lines, each ending in \r\n
    std::string body;
    int delayMs = 0;  // before answering
  };

  explicit LocalServer(std::vector<Answer> answers, int acceptWaitMs = 5000);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  std::string Url(const std::string& path) const;
  int Port() const { return port_; }
  // Valid once the destructor has joined, or after the client had its answer.
  const std::vector<std::string>& Requests() const { return requests_; }
  // Waits until the server has stopped serving, then says what arrived.
  const std::vector<std::string>& Finish();

 private:
  void Serve();

  std::vector<Answer> answers_;
  int acceptWaitMs_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::vector<std::string> requests_;
};

// The body of a recorded request.
std::string BodyOf(const std::string& request);

}  // namespace engine::test

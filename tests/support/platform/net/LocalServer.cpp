/*
 * Plays a fixed script on one thread: for each answer in turn it waits for a connection, records
 * the request, sleeps if asked and replies, whatever path was requested. The socket listens before
 * the thread starts, so a client can connect as soon as the object exists. After Finish has joined
 * the thread, the list of requests no longer changes.
 */
#include "platform/net/LocalServer.h"

#include "platform/net/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace engine::test {

namespace {
std::string ReadRequest(int client) {
  std::string data;
  char buf[4096];
  // npos stands for "headers not complete yet"; the total is worked out once, when the blank line
  // arrives.
  std::size_t wanted = std::string::npos;
  while (true) {
    pollfd p{client, POLLIN, 0};
    // Three seconds of silence end the read, and what came so far is recorded as the request.
    if (poll(&p, 1, 3000) <= 0) break;
    ssize_t n = read(client, buf, sizeof(buf));
    if (n <= 0) break;
    data.append(buf, static_cast<std::size_t>(n));
    const auto end = data.find("\r\n\r\n");
    if (end != std::string::npos && wanted == std::string::npos) {
      const auto cl = data.find("Content-Length: ");
      std::size_t length = cl != std::string::npos && cl < end ? std::stoul(data.substr(cl + 16)) : 0;
      wanted = end + 4 + length;
    }
    if (wanted != std::string::npos && data.size() >= wanted) break;
  }
  return data;
}
}  // namespace

LocalServer::LocalServer(std::vector<Answer> answers, int acceptWaitMs)
    : answers_(std::move(answers)), acceptWaitMs_(acceptWaitMs) {
  fd_ = ListenOnLoopback(port_, 4);
  thread_ = std::thread([this] { Serve(); });
}

LocalServer::~LocalServer() {
  if (thread_.joinable()) thread_.join();
  close(fd_);
}

const std::vector<std::string>& LocalServer::Finish() {
  // A joined thread is no longer joinable, so Finish may be called again and the destructor skips
  // its own join.
  if (thread_.joinable()) thread_.join();
  return requests_;
}

std::string LocalServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalServer::Serve() {
  for (const Answer& answer : answers_) {
    pollfd p{fd_, POLLIN, 0};
    // One missing connection ends the whole script, so a join cannot wait forever for requests
    // that never come.
    if (poll(&p, 1, acceptWaitMs_) <= 0) return;
    int client = accept(fd_, nullptr, nullptr);
    if (client < 0) return;
    requests_.push_back(ReadRequest(client));
    if (answer.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
    std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answer.body.size()) +
                        "\r\nConnection: close\r\n" + answer.headers + "\r\n" + answer.body;
    (void)!write(client, reply.data(), reply.size());
    close(client);
  }
}

std::string BodyOf(const std::string& request) {
  const auto end = request.find("\r\n\r\n");
  return end == std::string::npos ? "" : request.substr(end + 4);
}

}  // namespace engine::test

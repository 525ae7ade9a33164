/*
 * Serves canned routes over plain sockets: one thread accepts connections and gives each a thread
 * of its own, which reads the request, records it, looks up the route and writes the reply. Routes
 * and records are shared with the test under one mutex, so a route can be replaced while requests
 * are being served. The waiting loops poll or sleep in short slices and look at the stop flag, so
 * a silent client or a long delay does not hold up stopping.
 */
#include "platform/net/FileServer.h"

#include "platform/net/Loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace engine::test {

namespace {
const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}
}  // namespace

FileServer::FileServer() {
  fd_ = ListenOnLoopback(port_, 16);
  thread_ = std::thread([this] { Serve(); });
}

FileServer::~FileServer() { Stop(); }

void FileServer::Stop() {
  // A second call returns here, so the destructor after an explicit Stop neither joins nor closes
  // twice.
  if (stopping_.exchange(true)) return;
  // The accepting thread goes first: it alone adds to clients_, so the list can then be walked
  // without a lock. The socket is closed last because that thread polls it.
  if (thread_.joinable()) thread_.join();
  for (auto& t : clients_) t.join();
  clients_.clear();
  close(fd_);
}

void FileServer::Set(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::string FileServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> FileServer::Targets() const {
  std::lock_guard lock(mutex_);
  return targets_;
}

std::vector<std::string> FileServer::Bodies() const {
  std::lock_guard lock(mutex_);
  return bodies_;
}

std::vector<std::string> FileServer::Paths() const {
  std::vector<std::string> paths;
  // Targets() takes the lock and returns a copy, so this must not lock as well. Without a "?" the
  // whole target is kept.
  for (const std::string& t : Targets()) paths.push_back(t.substr(0, t.find('?')));
  return paths;
}

void FileServer::Serve() {
  while (!stopping_) {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    const int client = accept(fd_, nullptr, nullptr);
    if (client >= 0) clients_.emplace_back([this, client] { Answer(client); });
  }
}

void FileServer::Answer(int client) {
  std::string data;
  char buf[4096];
  while (data.find("\r\n\r\n") == std::string::npos && !stopping_) {
    pollfd p{client, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = read(client, buf, sizeof(buf));
    if (n <= 0) break;
    data.append(buf, std::size_t(n));
  }
  // A form's body too: a socket closed with bytes unread is reset, and the
  // client may lose the answer.
  if (const auto end = data.find("\r\n\r\n"); end != std::string::npos) {
    const auto cl = data.find("Content-Length: ");
    // The length counts the body only, and the 4 is the blank line: headers ending at 100 with a
    // length of 20 want 124 bytes.
    const std::size_t wanted = cl != std::string::npos && cl < end ? end + 4 + std::stoul(data.substr(cl + 16)) : 0;
    while (data.size() < wanted && !stopping_) {
      pollfd p{client, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      const ssize_t n = read(client, buf, sizeof(buf));
      if (n <= 0) break;
      data.append(buf, std::size_t(n));
    }
  }
  // "GET /path?query HTTP/1.1"
  const auto start = data.find(' ') + 1;
  // The target lies between the first two spaces: "GET /a?x=1 HTTP/1.1" gives "/a?x=1".
  const std::string target = data.substr(start, data.find(' ', start) - start);
  Route route{404, "not found"};
  {
    std::lock_guard lock(mutex_);
    // Recorded before the delay and the reply, so a client that has its answer finds its request
    // already listed.
    targets_.push_back(target);
    if (const auto end = data.find("\r\n\r\n"); end != std::string::npos) bodies_.push_back(data.substr(end + 4));
    // The route is copied, so the lock is not held through the delay.
    if (auto it = routes_.find(target.substr(0, target.find('?'))); it != routes_.end()) route = it->second;
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(route.delayMs);
  while (!stopping_ && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  std::string reply = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) +
                      "\r\nContent-Length: " + std::to_string(route.body.size()) + "\r\nConnection: close\r\n" +
                      route.headers + "\r\n";
  // With a body of 10 bytes and a cut at 4, the client is promised 10 and gets 4 before the close.
  reply += route.cutAfter ? route.body.substr(0, *route.cutAfter) : route.body;
  if (!stopping_) (void)!write(client, reply.data(), reply.size());
  close(client);
}

}  // namespace engine::test

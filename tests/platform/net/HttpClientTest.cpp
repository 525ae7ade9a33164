#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/crypto/Crypto.h"
#include "platform/net/HttpClient.h"

namespace {

std::string GzipBytes(const std::string& plain) { return engine::crypto::GzipCompress(plain).value(); }

// Serves a fixed number of requests on 127.0.0.1 with one canned answer each,
// records what arrived, and gives up after a few seconds whatever happens.
class LocalServer {
 public:
  struct Answer {
    std::string headers;  // extra header lines, each ending in \r\n
    std::string body;
  };

  explicit LocalServer(std::vector<Answer> answers) : answers_(std::move(answers)) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    listen(fd_, 4);
    socklen_t len = sizeof(addr);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalServer() {
    thread_.join();
    close(fd_);
  }

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Valid once the destructor has joined, or after the client returned.
  const std::vector<std::string>& Requests() const { return requests_; }

 private:
  void Serve() {
    for (const Answer& answer : answers_) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0) return;
      int client = accept(fd_, nullptr, nullptr);
      if (client < 0) return;
      requests_.push_back(ReadRequest(client));
      std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answer.body.size()) +
                          "\r\nConnection: close\r\n" + answer.headers + "\r\n" + answer.body;
      (void)!write(client, reply.data(), reply.size());
      close(client);
    }
  }

  static std::string ReadRequest(int client) {
    std::string data;
    char buf[4096];
    std::size_t wanted = std::string::npos;
    while (true) {
      pollfd p{client, POLLIN, 0};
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

  std::vector<Answer> answers_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::vector<std::string> requests_;
};

std::string BodyOf(const std::string& request) {
  const auto end = request.find("\r\n\r\n");
  return end == std::string::npos ? "" : request.substr(end + 4);
}

}  // namespace

TEST(HttpClient, EncodesFormFieldsInOrder) {
  const std::pair<engine::HttpFields, std::string> cases[] = {
      {{{"device", "aws"}, {"version", "182"}, {"access_token", ""}}, "device=aws&version=182&access_token="},
      {{{"z", "1"}, {"a", "2"}}, "z=1&a=2"},
      {{{"recvURL", "{\"to\":[1,2]}"}}, "recvURL=%7B%22to%22%3A%5B1%2C2%5D%7D"},
      {{{"a b", "x&y=z+w~._-"}}, "a%20b=x%26y%3Dz%2Bw~._-"},
      {{{"name", "\xC3\xA9"}}, "name=%C3%A9"},
      {{}, ""},
  };
  for (const auto& [fields, expected] : cases) EXPECT_EQ(engine::HttpClient::EncodeForm(fields), expected);
}

TEST(HttpClient, PostsFormAndReadsPlainAndGzipAnswers) {
  const std::string xml = "<QUENLOR session_key=\"100\"/>";
  LocalServer server({{"", "plain answer"},
                      {"Content-Encoding: gzip\r\n", GzipBytes(xml)},
                      {"", GzipBytes("gzip body without header")},
                      {"Content-Type: image/png\r\n", std::string("\x89PNG\0\1\2", 7)}});
  engine::HttpClient client;

  auto r1 = client.PostForm(server.Url("/m_xml_game_start.php"),
                            {{"device", "aws"}, {"gid", "12"}, {"note", "a b&c"}});
  ASSERT_TRUE(r1.Ok()) << r1.error;
  EXPECT_EQ(r1.body, "plain answer");

  auto r2 = client.PostForm(server.Url("/m_xml_game_end.php"), {{"result", "success"}});
  ASSERT_TRUE(r2.Ok()) << r2.error;
  EXPECT_EQ(r2.contentEncoding, "gzip");
  EXPECT_EQ(r2.body, xml);

  auto r3 = client.Get(server.Url("/plain.xml"));
  ASSERT_TRUE(r3.Ok()) << r3.error;
  EXPECT_EQ(r3.body, "gzip body without header");

  auto r4 = client.Download(server.Url("/pic.png"));
  ASSERT_TRUE(r4.Ok()) << r4.error;
  EXPECT_EQ(r4.body, std::string("\x89PNG\0\1\2", 7));

  const auto& requests = server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].rfind("POST /m_xml_game_start.php HTTP/1.1\r\n", 0), 0u);
  EXPECT_NE(requests[0].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
  EXPECT_EQ(BodyOf(requests[0]), "device=aws&gid=12&note=a%20b%26c");
  EXPECT_NE(requests[1].find("Accept-Encoding: gzip"), std::string::npos);
  EXPECT_EQ(requests[2].rfind("GET /plain.xml", 0), 0u);
}

TEST(HttpClient, ReportsFailuresInsteadOfAnswers) {
  // Nothing listens on this port: a port we bound and closed again.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
  socklen_t len = sizeof(addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  const int port = ntohs(addr.sin_port);
  close(fd);

  engine::HttpClient client({.timeoutSeconds = 2, .connectTimeoutSeconds = 1});
  auto refused = client.Get("http://127.0.0.1:" + std::to_string(port) + "/x");
  EXPECT_FALSE(refused.Ok());
  EXPECT_FALSE(refused.error.empty());

  auto badScheme = client.Get("file:///etc/hostname");
  EXPECT_FALSE(badScheme.Ok());
  EXPECT_TRUE(badScheme.body.empty());

  // A server that claims gzip but sends garbage, and one that answers too much.
  LocalServer server({{"Content-Encoding: gzip\r\n", "\x1F\x8Bnot really gzip"},
                      {"", std::string(4096, 'x')}});
  auto corrupt = client.Get(server.Url("/bad"));
  EXPECT_FALSE(corrupt.Ok());
  engine::HttpClient small({.maxBodyBytes = 1024});
  auto big = small.Get(server.Url("/big"));
  EXPECT_FALSE(big.Ok());
}

TEST(HttpClient, SpotsGzipBodiesByTheirMagic) {
  EXPECT_TRUE(engine::LooksGzipped(GzipBytes("x")));
  EXPECT_FALSE(engine::LooksGzipped("<QUENLOR/>"));
  EXPECT_FALSE(engine::LooksGzipped("\x1F"));
}

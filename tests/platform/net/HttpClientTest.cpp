/*
 * Drives HttpClient and HttpQueue against a small local server and checks both the answers and the
 * raw requests it received. The server is given its answers as header lines, body and sometimes a
 * delay, and hands them out in the order the requests come. HttpClient calls return once the
 * answer or an error is there, while HttpQueue calls return before that and leave the callback to
 * a later Poll. Form encoding and gzip spotting are checked without any connection.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/crypto/Crypto.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpQueue.h"
#include "platform/net/LocalServer.h"

namespace {

std::string GzipBytes(const std::string& plain) { return engine::crypto::GzipCompress(plain).value(); }

using engine::test::BodyOf;
using engine::test::LocalServer;

}  // namespace

TEST(HttpClient, EncodesFormFieldsInOrder) {
  // Fields keep their given order, z before a, and an empty value keeps its '='. A space becomes
  // %20 rather than '+', a real '+' becomes %2B, and text beyond ASCII is escaped byte by byte:
  // the two bytes of one accented letter give %C3%A9.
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
  // The third answer is gzip without a header to say so. The fourth holds a zero byte, so its
  // length 7 is given; without it the string would end after four bytes.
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
  // rfind from position 0 that returns 0 means "starts with".
  EXPECT_EQ(requests[0].rfind("POST /m_xml_game_start.php HTTP/1.1\r\n", 0), 0u);
  EXPECT_NE(requests[0].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
  // The '&' inside the value is escaped, or the server would read a fourth field.
  EXPECT_EQ(BodyOf(requests[0]), "device=aws&gid=12&note=a%20b%26c");
  EXPECT_NE(requests[1].find("Accept-Encoding: gzip"), std::string::npos);
  EXPECT_EQ(requests[2].rfind("GET /plain.xml", 0), 0u);
}

TEST(HttpClient, ReportsFailuresInsteadOfAnswers) {
  // Nothing listens on this port: a port we bound and closed again.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Port 0 lets the system pick a free port; getsockname then tells which one it was.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
  socklen_t len = sizeof(addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  const int port = ntohs(addr.sin_port);
  close(fd);

  engine::HttpClient client({.timeoutSeconds = 2, .connectTimeoutSeconds = 1, .headers = {}});
  auto refused = client.Get("http://127.0.0.1:" + std::to_string(port) + "/x");
  EXPECT_FALSE(refused.Ok());
  EXPECT_FALSE(refused.error.empty());

  auto badScheme = client.Get("file:///etc/hostname");
  EXPECT_FALSE(badScheme.Ok());
  EXPECT_TRUE(badScheme.body.empty());

  // A server that claims gzip but sends garbage, and one that answers too much.
  LocalServer server({{"Content-Encoding: gzip\r\n", "\x1F\x8Bnot really gzip"},
                      {"", std::string(4096, 'x')}});
  // The first two bytes look like gzip but the rest cannot be unpacked, which must be a failure
  // and not a raw body.
  auto corrupt = client.Get(server.Url("/bad"));
  EXPECT_FALSE(corrupt.Ok());
  engine::HttpClient small({.maxBodyBytes = 1024, .headers = {}});
  auto big = small.Get(server.Url("/big"));
  EXPECT_FALSE(big.Ok());
}

TEST(HttpClient, SpotsGzipBodiesByTheirMagic) {
  EXPECT_TRUE(engine::LooksGzipped(GzipBytes("x")));
  EXPECT_FALSE(engine::LooksGzipped("<QUENLOR/>"));
  EXPECT_FALSE(engine::LooksGzipped("\x1F"));
}

// The queue sends on its own thread with the client's headers and time-out,
// and hands answers back only when the game thread polls.
TEST(HttpQueue, AnswersComeBackOnThePollingThreadWithHeadersAndTimeOuts) {
  LocalServer server({{"", "slow answer", 300}, {"", "too late", 2500}});
  engine::HttpQueue queue({.timeoutSeconds = 1, .connectTimeoutSeconds = 1, .headers = {"User-Agent: Wobblix-test"}});
  std::vector<std::string> got;
  // Starts as the id of no thread, so the comparison below fails if the callback never runs.
  std::thread::id answeredOn;
  // Poll runs the callbacks on this thread, so they may touch these locals without a lock.
  queue.PostForm(server.Url("/m_xml_version.php"), {{"version", "182"}}, [&](const engine::HttpResponse& r) {
    got.push_back(r.Ok() ? r.body : "failed");
    answeredOn = std::this_thread::get_id();
  });
  queue.Get(server.Url("/slow"), [&](const engine::HttpResponse& r) { got.push_back(r.Ok() ? r.body : "failed"); });
  EXPECT_EQ(queue.Outstanding(), 2) << "the posting call does not wait for the answer";
  EXPECT_TRUE(got.empty());
  // At most 500 rounds of 10 ms, about 5 seconds: room for the first answer's 300 ms and the
  // second's time-out of 1 second.
  for (int i = 0; i < 500 && queue.Outstanding() > 0; ++i) {
    queue.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(got, (std::vector<std::string>{"slow answer", "failed"})) << "the second outlasted its time-out";
  EXPECT_EQ(answeredOn, std::this_thread::get_id());
  const auto& requests = server.Finish();
  ASSERT_GE(requests.size(), 1u);
  EXPECT_NE(requests[0].find("User-Agent: Wobblix-test\r\n"), std::string::npos);
  EXPECT_EQ(BodyOf(requests[0]), "version=182");
}

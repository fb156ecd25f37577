/*
 * Checks which addresses web requests may use, how a response is read, and how requests end in
 * both a scripted client and the curl one. The pattern is the same for both clients: Get returns a
 * shared request at once, and later Poll calls move it to a response or an error. The scripted
 * client takes its time from the argument of Poll, so its tests need no waiting. The curl client
 * is polled in a loop against a loopback server, and the fixture records its slowest poll.
 */
#include "engine/platform/web_request.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/platform/curl_web_client.h"
#include "tests/support/loopback_http_server.h"

namespace engine {
namespace {

using testing_support::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

TEST(WebUrlPolicyTest, HttpsEverywherePlainHttpOnlyToLoopback) {
  // clang-format off
  const struct { const char* url; bool allowed; } cases[] = {
      {"https://example.com/", true},
      {"https://example.com:8443/path?q=1", true},
      {"http://127.0.0.1:8080/", true},
      {"http://127.1.2.3/", true},
      {"http://[::1]:9000/", true},
      {"http://localhost:9000/", true},
      {"http://LOCALHOST/", true},
      {"http://example.com/", false},
      {"http://10.0.0.1/", false},
      {"http://127.0.0.1.example.com/", false},
      {"http://127.0.0.1@example.com/", false},  // the host is example.com
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"https://exa mple.com/", false},
      {"not a url", false},
      {"", false},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(!WebUrlRefusal(c.url).has_value(), c.allowed) << c.url;
  // An IPv4 address mapped into IPv6 is judged by the IPv4 address inside it.
  EXPECT_TRUE(IsLoopbackAddress("::ffff:127.0.0.1"));
  EXPECT_FALSE(IsLoopbackAddress("::ffff:10.0.0.1"));
}

TEST(WebRequestTest, HeadersAreFoundWithoutRegardToCase) {
  WebRequest request("https://example.com/");
  // Two headers differ only in case here; the lookup below must return the first, "x".
  request.Finish(200, {{"Content-Type", "text/html"}, {"DATE", "x"}, {"date", "y"}}, "");
  EXPECT_EQ(request.GetResponseHeader("date"), "x");
  EXPECT_EQ(request.GetResponseHeader("Content-type"), "text/html");
  EXPECT_FALSE(request.GetResponseHeader("Server").has_value());
}

TEST(ScriptedWebClientTest, RepliesLateOnceOrNeverLikeTheRealOne) {
  ScriptedWebClient web(WebSettings{5, 10});
  web.Reply("https://a.test/", ScriptedReply{200, {{"Date", "d"}}, "", 1.0});
  // A one-time reply goes before the standing one, even when added after it. The first Get of this
  // address is therefore refused and the second gets the 200.
  web.ReplyOnce("https://a.test/", ScriptedReply{.failure = "connection refused"});
  web.Reply("https://slow.test/", ScriptedReply{.never = true});

  auto refused = web.Get("https://a.test/");
  auto late = web.Get("https://a.test/");
  auto never = web.Get("https://slow.test/");
  auto unknown = web.Get("https://other.test/");
  auto blocked = web.Get("http://example.com/");
  // A refused address ends its request inside Get, before any poll.
  EXPECT_TRUE(blocked->isDone());
  EXPECT_NE(blocked->error().find("loopback"), std::string::npos);

  // Poll takes the current time, not a step: the values 0, 1.0 and 9.9 add up to more than the
  // limit of 10, yet the silent request is still open at 9.9.
  web.Poll(0);
  EXPECT_EQ(refused->error(), "connection refused");
  EXPECT_EQ(unknown->error(), "no reply scripted");
  EXPECT_FALSE(late->isDone());
  web.Poll(1.0);
  ASSERT_TRUE(late->hasResponse());
  EXPECT_EQ(late->GetResponseHeader("date"), "d");
  web.Poll(9.9);
  EXPECT_FALSE(never->isDone());
  web.Poll(10.0);
  EXPECT_EQ(never->error(), "timed out");
  EXPECT_EQ(web.pending(), 0u);
  EXPECT_EQ(web.requested().size(), 4u);  // the blocked address never went out
}

// The real client against a server on this machine. Each test polls as the
// frames would and checks that no poll waits on the network.
class CurlWebClientTest : public ::testing::Test {
 protected:
  std::shared_ptr<WebRequest> RunToEnd(CurlWebClient& web, const std::string& url,
                                       double limitSeconds = 5) {
    auto request = web.Get(url);
    const auto start = std::chrono::steady_clock::now();
    // Past the limit the loop gives up and returns the unfinished request, so a stuck client fails
    // the caller's checks instead of hanging the test.
    while (!request->isDone()) {
      const auto before = std::chrono::steady_clock::now();
      web.Poll(0);
      slowestPoll = std::max(slowestPoll, std::chrono::steady_clock::now() - before);
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(limitSeconds))
        break;
      // The sleep lies outside the measured span, so it does not count towards slowestPoll.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return request;
  }
  // Call this after RunToEnd; before it, slowestPoll is still zero.
  void ExpectNoFrameBlocked() {
    // A frame polls without waiting: far below the server's delays.
    EXPECT_LT(slowestPoll, std::chrono::milliseconds(150));
  }

  // Keeps the maximum over every RunToEnd call in one test.
  std::chrono::steady_clock::duration slowestPoll{};
};

TEST_F(CurlWebClientTest, ReadsTheResponseAndItsHeaders) {
  LoopbackHttpServer server([](const std::string&) {
    return Reply{200, {{"DaTe", "Mon, 03 Jun 2024 09:00:00 GMT"}, {"X-Folded", "a"}}, "hello"};
  });
  CurlWebClient web;
  auto request = RunToEnd(web, server.Url("/time"));
  ASSERT_TRUE(request->hasResponse()) << request->error();
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->GetResponseHeader("date"), "Mon, 03 Jun 2024 09:00:00 GMT");
  EXPECT_EQ(request->text(), "hello");
  EXPECT_EQ(server.paths(), std::vector<std::string>{"/time"});
  ExpectNoFrameBlocked();
}

TEST_F(CurlWebClientTest, RedirectIsTheResponseAndIsNotFollowed) {
  LoopbackHttpServer server([](const std::string&) {
    return Reply{302, {{"Location", "/elsewhere"}, {"Date", "Mon, 03 Jun 2024 09:00:00 GMT"}}};
  });
  CurlWebClient web;
  auto request = RunToEnd(web, server.Url("/"));
  ASSERT_TRUE(request->hasResponse());
  EXPECT_EQ(request->responseCode(), 302);
  EXPECT_TRUE(request->GetResponseHeader("date").has_value());
  // Following the redirect would have added a second path.
  EXPECT_EQ(server.paths().size(), 1u);
}

TEST_F(CurlWebClientTest, FailuresEndTheRequestWithTheirReason) {
  LoopbackHttpServer slow([](const std::string&) { return Reply{.delaySeconds = 3}; });
  LoopbackHttpServer closing([](const std::string&) { return Reply{.closeAtOnce = true}; });
  LoopbackHttpServer big([](const std::string&) { return Reply{200, {}, std::string(5000, 'x')}; });
  // The 3 second delay outlasts the half-second limits, and the 5000 byte body exceeds the 1000
  // bytes allowed.
  CurlWebClient web(WebSettings{0.5, 0.5, 1000});

  auto timedOut = RunToEnd(web, slow.Url());
  EXPECT_EQ(timedOut->error(), "timed out");
  auto closed = RunToEnd(web, closing.Url());
  EXPECT_TRUE(closed->isDone());
  EXPECT_FALSE(closed->hasResponse());
  auto refused =
      RunToEnd(web, "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::RefusedPort()) + "/");
  EXPECT_TRUE(refused->isDone());
  EXPECT_FALSE(refused->hasResponse());
  EXPECT_FALSE(refused->error().empty());
  auto tooLarge = RunToEnd(web, big.Url());
  EXPECT_NE(tooLarge->error().find("larger than 1000 bytes"), std::string::npos);
  ExpectNoFrameBlocked();
  EXPECT_EQ(web.pending(), 0u);
}

TEST_F(CurlWebClientTest, ARequestTheGameDropsIsAbandoned) {
  LoopbackHttpServer slow([](const std::string&) { return Reply{.delaySeconds = 2}; });
  CurlWebClient web;
  // The returned pointer is dropped at once, so pending must reach zero within two polls, long
  // before the reply due after 2 seconds.
  web.Get(slow.Url());
  web.Poll(0);
  web.Poll(0);
  EXPECT_EQ(web.pending(), 0u);
}

}  // namespace
}  // namespace engine

/*
 * Checks how the current time is taken from the date header of a web response, and how a clock
 * started from it moves on. Scripted replies stand in for the network, and a request completes
 * only when the client is polled. The clock takes elapsed seconds as an argument, so no test waits
 * for real time.
 */
#include "engine/platform/server_time.h"

#include <gtest/gtest.h>

#include "engine/platform/web_request.h"

namespace engine {
namespace {

const Instant kNow = *ParseIso8601("2024-06-03T09:00:00Z");

TEST(ServerTimeTest, AProbeReadsTheDateOrSaysWhyNot) {
  ScriptedWebClient web;
  // clang-format off
  const struct { const char* name; ScriptedReply reply; const char* time; const char* error; } cases[] = {
      {"good",      {200, {{"Date", "Mon, 03 Jun 2024 09:30:00 GMT"}}}, "2024-06-03T09:30:00Z", ""},
      {"redirect",  {301, {{"date", "Mon, 03 Jun 2024 09:30:00 GMT"}}}, "2024-06-03T09:30:00Z", ""},
      {"no-header", {200, {{"Server", "x"}}}, nullptr, "the response has no date header"},
      {"bad-date",  {200, {{"Date", "Mon, 3 Jun 2024 09:30:00 GMT"}}}, nullptr,
                    "the date header \"Mon, 3 Jun 2024 09:30:00 GMT\" is not an HTTP date: the day must have 2 digits"},
      {"refused",   {.failure = "connection refused"}, nullptr, "no response: connection refused"},
  };
  // clang-format on
  for (const auto& c : cases) {
    const std::string url = std::string("https://time.test/") + c.name;
    // The reply has to be in place before the request is made, and each case has its own address,
    // so replies do not mix.
    web.Reply(url, c.reply);
    ServerTimeRequest probe(web, url, kNow);
    EXPECT_FALSE(probe.isDone()) << c.name;
    web.Poll(0);
    ASSERT_TRUE(probe.isDone()) << c.name;
    // A null time marks a case that must fail. The redirect case expects a time, so the status
    // code does not matter, and its header name is found in lower case too.
    if (c.time)
      EXPECT_EQ(FormatIso8601(probe.time().value()), c.time) << c.name;
    else
      EXPECT_FALSE(probe.time().has_value()) << c.name;
    EXPECT_EQ(probe.error(), c.error) << c.name;
  }
}

TEST(ServerTimeTest, TrustedClockMovesWithMonotonicTimeOnly) {
  TrustedClock clock;
  EXPECT_FALSE(clock.Now(3).has_value());
  clock.Accept(kNow, 10);
  EXPECT_EQ(clock.Now(10), kNow);
  // 70.5 - 10 = 60.5 s have passed since the time was accepted, which is 60500 ms.
  EXPECT_EQ(clock.Now(70.5), kNow + std::chrono::milliseconds(60500));
  EXPECT_EQ(clock.Now(5), kNow) << "never before the time it was read";
}

}  // namespace
}  // namespace engine

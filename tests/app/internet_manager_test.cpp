// The network probe against a web server on this machine: good dates in
// each of the three forms, and every kind of failure, each of which keeps
// the last good server time, writes its reason to the log and never holds
// up a frame.

#include "src/app/internet_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/curl_web_client.h"
#include "engine/platform/http_date.h"
#include "src/state/trusted_time.h"
#include "tests/support/http_dates.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

using testing_support::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

engine::Instant At(const char* iso) { return *engine::ParseIso8601(iso); }

class InternetManagerTest : public ::testing::Test {
 protected:
  InternetManagerTest() {
    InternetManager::ResetForTests();
    // The probe's times feed the one trusted clock; these dates are older
    // than the game's version.
    TrustedTime::ResetForTests();
    TrustedTime::earliestServerTime = At("2020-01-01T00:00:00Z");
    auto config = engine::RuntimeConfig::ForTests(testing_support::FixturesRoot(), data.path());
    // Short time-outs, so a silent server costs the test little.
    config.web = std::make_unique<engine::CurlWebClient>(engine::WebSettings{0.3, 0.3});
    runtime = std::make_unique<engine::Runtime>(std::move(config));
    for (auto [name, index] : {std::pair{"Loading", 0}, {"MainMenu", 1}})
      runtime->RegisterScreen(name, index, [](engine::Runtime& r) { r.CreateObject("Canvas"); });
    engine::GameObject* holder = runtime->CreateObject("InternetManager");
    holder->DontDestroyOnLoad();
    manager = holder->AddComponent<InternetManager>();
    manager->timeUrl = server.Url("/");
    manager->noInternetPanel = [](engine::GameObject* canvas) {
      return canvas->AddChild("Banner");
    };
  }
  ~InternetManagerTest() override {
    runtime.reset();
    InternetManager::ResetForTests();
    TrustedTime::ResetForTests();
  }

  // Runs frames (with a little real time between them, for the server)
  // until the probe has ended once more; notes the longest frame.
  bool NextProbe() {
    const int before = manager->probesDone();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (manager->probesDone() == before && std::chrono::steady_clock::now() < deadline) {
      const auto start = std::chrono::steady_clock::now();
      runtime->Step(1.0 / 60.0);
      slowestFrame = std::max(slowestFrame, std::chrono::steady_clock::now() - start);
      // Real time passes only while the server has a request to answer.
      if (runtime->web().pending() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return manager->probesDone() > before;
  }
  void ServeDate(std::string date, int status = 200) {
    server.SetHandler([date, status](const std::string&) {
      return Reply{status, {{"Date", date}, {"Location", "/elsewhere"}}};
    });
  }
  bool BannerShown() {
    engine::GameObject* banner = runtime->Find("Canvas/Banner", true);
    return banner && banner->activeSelf();
  }

  testing_support::TempFolder data;
  LoopbackHttpServer server{[](const std::string&) { return Reply{}; }};
  std::unique_ptr<engine::Runtime> runtime;
  InternetManager* manager = nullptr;
  engine::LogCapture log;
  std::chrono::steady_clock::duration slowestFrame{};
};

TEST_F(InternetManagerTest, NoProbeOnTheLoadingScreenThenOneForTheRun) {
  runtime->LoadScreenNow("Loading");
  runtime->Step(1.0 / 60);
  EXPECT_FALSE(manager->startedChecking);
  EXPECT_EQ(manager->serverTime, InternetManager::kNoServerTime);
  EXPECT_FALSE(manager->TrustedNow().has_value());
  ServeDate("Mon, 03 Jun 2024 09:30:00 GMT");
  runtime->LoadScreenNow("MainMenu");
  runtime->LoadScreenNow("MainMenu");
  ASSERT_TRUE(NextProbe());
  EXPECT_EQ(manager->serverTime, At("2024-06-03T09:30:00Z"));
  EXPECT_EQ(server.paths().size(), 1u) << "two screen loads, one probe routine";
  EXPECT_NE(runtime->Find("Canvas/Banner", true), nullptr) << "each screen gets its own banner";
  EXPECT_FALSE(BannerShown());
}

TEST_F(InternetManagerTest, GoodDatesInEachFormAndFailuresThatKeepTheLastGoodTime) {
  runtime->LoadScreenNow("MainMenu");
  // clang-format off
  const struct { const char* date; const char* instant; } good[] = {
      {"Mon, 03 Jun 2024 09:30:00 GMT", "2024-06-03T09:30:00Z"},
      {"Tuesday, 04-Jun-24 10:00:00 GMT", "2024-06-04T10:00:00Z"},
      {"Wed Jun  5 11:00:00 2024", "2024-06-05T11:00:00Z"},
  };
  // clang-format on
  for (const auto& g : good) {
    ServeDate(g.date);
    ASSERT_TRUE(NextProbe()) << g.date;
    EXPECT_EQ(engine::FormatIso8601(manager->serverTime), g.instant) << g.date;
  }
  const engine::Instant lastGood = manager->serverTime;

  struct Failure {
    std::string name;
    std::function<void()> arrange;
    std::string reason;
  };
  std::vector<Failure> failures = {
      {"no date header", [&] { server.SetHandler([](const std::string&) { return Reply{}; }); },
       "the response has no date header"},
      {"accepted then closed",
       [&] { server.SetHandler([](const std::string&) { return Reply{.closeAtOnce = true}; }); },
       "no response: "},
      {"refused port",
       [&] {
         manager->timeUrl =
             "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::RefusedPort()) + "/";
       },
       "no response: "},
  };
  for (const auto& bad : testing_support::MalformedHttpDates()) {
    // Spaces around a header's value are not part of it (RFC 9110, 5.5).
    const std::string_view value = bad.value;
    if (!value.empty() && (value.front() == ' ' || value.back() == ' ')) continue;
    failures.push_back({std::string("malformed ") + bad.name,
                        [&, value = std::string(bad.value)] { ServeDate(value); },
                        "is not an HTTP date"});
  }
  // Last, as the server answers one request at a time and this one keeps it busy.
  failures.push_back(
      {"slower than the time-out",
       [&] { server.SetHandler([](const std::string&) { return Reply{.delaySeconds = 0.6}; }); },
       "no response: timed out"});

  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    f.arrange();
    log.Clear();
    ASSERT_TRUE(NextProbe());
    EXPECT_EQ(manager->serverTime, lastGood);
    EXPECT_EQ(log.CountContaining("InternetManager: the time probe of"), 1);
    EXPECT_TRUE(log.Contains(f.reason)) << (log.Lines().empty() ? "" : log.Lines().back());
    EXPECT_TRUE(log.Contains("the server time stays 2024-06-05T11:00:00Z"));
    EXPECT_TRUE(BannerShown()) << "the player is told why countdowns are missing";
    manager->timeUrl = server.Url("/");
  }
  EXPECT_GE(manager->failedProbes(), 24);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the late reply is over

  // A redirect is itself the answer: its date counts and it is not followed.
  ServeDate("Thu, 06 Jun 2024 12:00:00 GMT", 302);
  const std::size_t asked = server.paths().size();
  ASSERT_TRUE(NextProbe());
  EXPECT_EQ(manager->serverTime, At("2024-06-06T12:00:00Z"));
  EXPECT_EQ(server.paths().size(), asked + 1);
  EXPECT_FALSE(BannerShown()) << "a good probe hides the banner again";
  EXPECT_EQ(manager->failedProbes(), 0);

  // A slow or silent server never held up a frame.
  EXPECT_LT(slowestFrame, std::chrono::milliseconds(150));
}

TEST_F(InternetManagerTest, TrustedTimeMovesWithTheRunNotWithTheDeviceClock) {
  runtime->LoadScreenNow("MainMenu");
  ServeDate("Mon, 03 Jun 2024 09:30:00 GMT");
  ASSERT_TRUE(NextProbe());
  const double readAt = runtime->unscaledTime();
  // The player sets the device a week ahead: the wall clock jumps, trusted time does not.
  auto& clock = static_cast<engine::SteppedWallClock&>(runtime->wallClock());
  clock.Set(clock.Now() + std::chrono::hours(24 * 7));
  for (int i = 0; i < 60; ++i) runtime->Step(1.0 / 60);
  const auto now = manager->TrustedNow();
  ASSERT_TRUE(now.has_value());
  const auto elapsed = std::chrono::duration<double>(*now - At("2024-06-03T09:30:00Z")).count();
  EXPECT_NEAR(elapsed, runtime->unscaledTime() - readAt, 0.002);
}

TEST_F(InternetManagerTest, ASecondManagerGoesAwayAndTheFirstStays) {
  engine::GameObject* second = runtime->CreateObject("Second");
  second->AddComponent<InternetManager>();
  runtime->Step(1.0 / 60);
  EXPECT_EQ(InternetManager::instance(), manager);
  EXPECT_EQ(runtime->Find("Second", true), nullptr);
}

}  // namespace
}  // namespace velmora

#pragma once
// The real game run in this process by the headless runner on the shipped
// story (SQLite saves in a data folder, the real web client, the desktop
// activity), with a loopback time server whose clock the test sets and a
// device clock set like --clock. The time server answers in real time, so
// the helpers that wait for it wait in real time too.

#include <chrono>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "apps/velmora/game_session.h"
#include "apps/velmora/script_runner.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/http_date.h"
#include "engine/platform/preferences.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/test_runtime.h"

namespace e2e {

inline engine::Instant Utc(const char* iso) { return *engine::ParseIso8601(iso); }

// A time server whose clock the test sets.
class TimeServer {
 public:
  TimeServer()
      : server_([this](const std::string&) {
          testing_support::LoopbackHttpServer::Reply reply;
          reply.headers = {{"Date", date_}};
          return reply;
        }) {}
  void Says(engine::Instant time) { date_ = engine::FormatHttpDate(time); }
  void SaysText(std::string date) { date_ = std::move(date); }
  std::string Url() const { return server_.Url("/"); }

 private:
  std::string date_;
  testing_support::LoopbackHttpServer server_;
};

// One run of `velmora script` in this process, on `data`.
class GameRun {
 public:
  GameRun(const testing_support::TempFolder& data, const std::string& timeUrl, const char* clock,
          std::string timeZone = {}, std::uint32_t seed = 0) {
    screens_test::ResetGameState();
    velmora::app::Options options;
    options.command = "script";
    options.content = testing_support::ShippedContentRoot();
    options.data = data.path();
    options.timeUrl = timeUrl;
    options.clock = Utc(clock);
    options.timeZone = std::move(timeZone);
    options.seed = seed;
    runtime_ = velmora::app::MakeRuntime(options);
    runner_ = std::make_unique<velmora::app::ScriptRunner>(*runtime_, out_);
  }
  ~GameRun() {
    runner_.reset();
    runtime_->prefs().Save();
    runtime_.reset();
    screens_test::ResetGameState();
  }

  engine::Preferences& prefs() { return runtime_->prefs(); }
  engine::Runtime& rt() { return *runtime_; }

  // A returning player who finished chapters 1 and 2 and has seen the coin award.
  void ReturningPlayer() {
    prefs().SetString("choosenLanguage", "_usa");
    prefs().SetInt("isAppStarted", 1);
    prefs().SetString("myname", "Mia");
    prefs().SetInt("LastLaunch", 3);
    prefs().SetString("Finished_1", "End");
    prefs().SetString("Finished_2", "End");
    prefs().Save();
  }
  bool StartMenu() { return Start("MainMenu"); }
  // Opens `screen` as the runner's --start does.
  bool Start(const std::string& screen) {
    std::string why;
    const bool ok = velmora::app::StartGame(*runtime_, screen, why);
    EXPECT_TRUE(ok) << why;
    return ok;
  }

  // A runner command; answers its output (the test fails when it fails).
  std::string Do(const std::string& command) {
    const std::size_t before = out_.str().size();
    const bool ok = runner_->Execute(command) &&
                    (command.rfind("tap ", 0) != 0 || runner_->Execute("frames 1"));
    EXPECT_TRUE(ok) << command << ": " << out_.str().substr(before);
    return out_.str().substr(before);
  }
  std::string Pref(const std::string& key) {
    std::string value = Do("pref " + key);
    if (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }
  // Frames until the log holds `text`; the time server answers in real
  // time, so this waits up to 10 s of it.
  bool UntilLogged(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      log_ += Do("log");
      if (log_.find(text) != std::string::npos) return true;
      Do("frames 2");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "never logged: " << text;
    return false;
  }
  bool Shows(const std::string& text) { return velmora::app::TextIsVisible(*runtime_, text); }
  bool UntilShown(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (Shows(text)) return true;
      Do("frames 2");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ADD_FAILURE() << "never shown: " << text;
    return false;
  }

 private:
  engine::LogCapture quiet_;  // the log stays off the test's output
  std::ostringstream out_;
  std::string log_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<velmora::app::ScriptRunner> runner_;
};

}  // namespace e2e

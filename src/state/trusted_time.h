#pragma once
// TrustedTime: the one clock that chapter waits and the daily quest ask.
// It is the last server time accepted from any probe (the network probe,
// the chapter timers' own) plus the monotonic time elapsed since it was
// read (the wall clock's MonotonicSeconds: the system's steady clock, or the
// frames' time in a stepped run), so neither the device's date, nor the
// game's time scale, nor a front end's shortened or faster frames move it.
// Before the first accepted time there is no trusted time, and nothing that
// waits on it may open.
//
// A probe offers each time it reads. A time is refused, with a log line,
// and the last good one kept, when it is
//   - before `earliestServerTime` (the day this version of the game was
//     made: a server reporting an earlier date has a broken clock), or
//   - more than kMaxStepBackSeconds before the trusted time now (a reply
//     from an older cache, a server that lost its clock).
// A later time is always accepted: the trusted clock follows the server.
//
// Every instant is UTC.

#include <optional>
#include <string_view>

#include "engine/core/handler_list.h"
#include "engine/platform/server_time.h"
#include "engine/platform/wall_clock.h"

namespace velmora {

class TrustedTime {
 public:
  static constexpr double kMaxStepBackSeconds = 5 * 60;
  // The day this version of the game was made (raise it with each release).
  static const engine::Instant kBuildDate;
  // Server times before this one are refused; kBuildDate unless a test or a
  // front end sets another.
  static engine::Instant earliestServerTime;

  // ---- Probes ----------------------------------------------------------------------
  // A server time `source` ("CooldownChecker", "InternetManager") has just
  // read. Answers whether it was accepted; OnAccepted runs after each
  // accepted time.
  static bool Offer(engine::Instant serverTime, std::string_view source);

  // ---- Readers ---------------------------------------------------------------------
  static bool HasTime();
  // The trusted time now; nothing before the first accepted time.
  static std::optional<engine::Instant> Now();

  // Handlers called after every accepted time.
  static engine::HandlerList OnAccepted;

  // No time, no handlers, the default earliest time.
  static void ResetForTests();

 private:
  static double Monotonic();
  static engine::TrustedClock clock_;
};

}  // namespace velmora

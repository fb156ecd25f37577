/*
 * Keeps one static clock that moves on with monotonic seconds from the last accepted server time.
 * Offer filters each reading, first against a fixed floor and then against the clock's present
 * time, before it sets the clock and runs the handlers. Readers get no value until a reading has
 * passed.
 */
#include "src/state/trusted_time.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace velmora {
namespace {

engine::Instant BuildDate() {
  // A fixed, valid text: the reader cannot refuse it.
  return *engine::ParseIso8601("2026-12-01T00:00:00Z");
}

}  // namespace

const engine::Instant TrustedTime::kBuildDate = BuildDate();
// Must stay below kBuildDate: statics in one source file are initialised in order, and this one
// copies it.
engine::Instant TrustedTime::earliestServerTime = TrustedTime::kBuildDate;
engine::TrustedClock TrustedTime::clock_;
engine::HandlerList TrustedTime::OnAccepted;

double TrustedTime::Monotonic() {
  // The world's elapsed time, not the frames' (a front end shortens a stalled
  // frame and may play faster): a countdown follows the real wait.
  return engine::Runtime::HasCurrent() ? engine::Runtime::Current().wallClock().MonotonicSeconds()
                                       : 0;
}

bool TrustedTime::Offer(engine::Instant serverTime, std::string_view source) {
  const std::string offered = engine::FormatIso8601(serverTime);
  const std::string from(source);
  if (serverTime < earliestServerTime) {
    engine::LogWarning(
        "TrustedTime: " + from + " read " + offered + ", before this version of the game (" +
        engine::FormatIso8601(earliestServerTime) + "); refused, the last good time kept");
    return false;
  }
  // The first reading has no present time to compare with, so only the floor applies to it.
  if (const auto now = Now()) {
    const auto limit =
        *now - std::chrono::milliseconds(static_cast<long long>(kMaxStepBackSeconds * 1000));
    // With the clock at 12:00:00 the limit is 11:55:00: a reading of 11:55:00 passes, 11:54:59 is
    // refused.
    if (serverTime < limit) {
      engine::LogWarning("TrustedTime: " + from + " read " + offered +
                         ", more than 5 minutes before the trusted time " +
                         engine::FormatIso8601(*now) + "; refused, the last good time kept");
      return false;
    }
  }
  // The clock is set before the handlers run, so a handler that calls Now sees the new time.
  clock_.Accept(serverTime, Monotonic());
  OnAccepted.Invoke();
  return true;
}

bool TrustedTime::HasTime() { return clock_.hasTime(); }

std::optional<engine::Instant> TrustedTime::Now() { return clock_.Now(Monotonic()); }

void TrustedTime::ResetForTests() {
  clock_ = engine::TrustedClock();
  OnAccepted.Clear();
  earliestServerTime = kBuildDate;
}

}  // namespace velmora

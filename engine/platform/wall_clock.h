#pragma once
// The wall clock: what time it is in the world, as a UTC instant. It stands
// beside the stepped game clock (Runtime::time), which only counts frames.
// Nothing should trust the wall clock for anything a player could gain by
// changing the device's date; timers measure against a server's time plus
// the monotonic time elapsed since it was read.
//
// The real clock is the system's. The stepped clock (tests, the headless
// runner) starts at a given instant, advances with the frames' unscaled
// time, and can be moved on by a script ("clock +SECONDS").
//
// Every instant is UTC; local time exists only for display (device_locale.h).

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Instant = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual Instant Now() const = 0;
  // Seconds on a clock that only runs forward, at the world's pace, whatever
  // is done to the date (a player, a time-zone change, a script's "clock"):
  // what trusted time adds to a server's time.
  virtual double MonotonicSeconds() const = 0;
  // Called by the runtime once a frame with the frame's unscaled time.
  virtual void Advance(double /*seconds*/) {}
};

class SystemWallClock : public WallClock {
 public:
  Instant Now() const override;
  double MonotonicSeconds() const override;  // the system's steady clock
};

class SteppedWallClock : public WallClock {
 public:
  explicit SteppedWallClock(Instant start) : now_(start) {}
  Instant Now() const override { return now_; }
  // The frames' time only: Set and a script's "clock" leave it.
  double MonotonicSeconds() const override { return elapsed_; }
  void Advance(double seconds) override;
  void Set(Instant now) { now_ = now; }

 private:
  Instant now_;
  double elapsed_ = 0;
  double carry_ = 0;  // fractions of a millisecond not yet added
};

// ---- ISO 8601 ------------------------------------------------------------------
// "2024-03-01T10:20:30Z", with milliseconds only when there are some.
std::string FormatIso8601(Instant instant);
// "YYYY-MM-DDTHH:MM:SS" with optional ".fff" fraction, then "Z" or an offset
// "+HH:MM" / "-HH:MM"; nothing else before or after. A date or time out of
// range is refused.
std::optional<Instant> ParseIso8601(std::string_view text);

}  // namespace engine

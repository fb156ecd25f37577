#pragma once
// The handset's vibration motor. Our machines have none, so the service
// keeps a record of every request (how many, how long, when) that front ends
// can show and tests can read. Main thread only.

#include <functional>

namespace engine {

class Vibration {
 public:
  // The length of one buzz of the device's default vibration.
  static constexpr double kDefaultSeconds = 0.4;

  // Starts a buzz now (a running one is replaced).
  static void Vibrate(double seconds = kDefaultSeconds);

  // ---- The record ----------------------------------------------------------
  static int count();
  static double totalSeconds();
  // Runtime time (scaled clock) of the last request; -1 before the first.
  static double lastStartedAt();
  // True while the last buzz is still running on the runtime's clock.
  static bool IsVibrating();

  // Front ends: called on each request with its length.
  static void SetListener(std::function<void(double seconds)> listener);

  // Forgets the record and the listener (start of a test or of a run).
  static void Reset();
};

}  // namespace engine

/*
 * Keeps one process-wide record of vibration requests: Vibrate updates it and then calls the
 * listener, and the readers answer from the same record. Times come from the current runtime, or
 * read 0 when there is none.
 */
#include "engine/media/vibration.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct Record {
  int count = 0;
  double total = 0;
  double startedAt = -1;
  double seconds = 0;
  std::function<void(double)> listener;
};

Record& State() {
  static Record record;
  return record;
}

double Now() { return Runtime::HasCurrent() ? Runtime::Current().time() : 0; }

}  // namespace

void Vibration::Vibrate(double seconds) {
  Record& r = State();
  seconds = std::max(0.0, seconds);
  ++r.count;
  r.total += seconds;
  r.startedAt = Now();
  r.seconds = seconds;
  if (r.listener) r.listener(seconds);
}

int Vibration::count() { return State().count; }
double Vibration::totalSeconds() { return State().total; }
double Vibration::lastStartedAt() { return State().startedAt; }

bool Vibration::IsVibrating() {
  const Record& r = State();
  // A 0.4 s buzz begun at 2.0 counts as running until just before 2.4; a negative start means no
  // request yet.
  return r.startedAt >= 0 && Now() < r.startedAt + r.seconds;
}

void Vibration::SetListener(std::function<void(double)> listener) {
  State().listener = std::move(listener);
}

void Vibration::Reset() { State() = Record{}; }

}  // namespace engine

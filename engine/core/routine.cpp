#include "engine/core/routine.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

void SetWait(Routine::Handle h, RoutineWait::Kind kind, double until = 0,
             std::function<bool()> predicate = {}) {
  Runtime& rt = Runtime::Current();
  RoutineWait& w = h.promise().wait;
  w.kind = kind;
  w.until = until;
  // RoutineReady compares this with the current frame to keep a wait from ending in the frame it
  // began.
  w.frame = rt.frameCount();
  w.predicate = std::move(predicate);
}

}  // namespace

bool Routine::await_suspend(Handle parent) {
  handle_.resume();
  if (handle_.done()) return false;  // finished without waiting: carry on at once
  // This link lets the Runtime resume the innermost routine instead of the parent, which is
  // suspended until the child is done.
  parent.promise().child = handle_;
  return true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  SetWait(h, RoutineWait::Kind::Seconds, Runtime::Current().time() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  SetWait(h, RoutineWait::Kind::RealSeconds, Runtime::Current().unscaledTime() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, RoutineWait::Kind::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const {
  SetWait(h, RoutineWait::Kind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  SetWait(h, RoutineWait::Kind::Until, 0, predicate);
}

}  // namespace engine

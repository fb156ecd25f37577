#pragma once
// Routines: time-sliced work written as C++20 coroutines.
//
//   engine::Routine TextBox::ShowText(std::string text) {
//     for (...) { ...; co_await engine::WaitForSeconds(0.02); }
//   }
//   StartRoutine("ShowText", ShowText(text));   // runs at once up to its first wait
//   StopRoutine("ShowText");
//
// A routine belongs to the component that started it and ends when that
// component is destroyed or its object is deactivated. Awaiting another
// Routine runs it as a nested step: it starts at once and the outer routine
// continues when it has finished.
//
// Resumption (see Runtime::Step for the frame order):
// - WaitForSeconds(n): the first frame at which at least n seconds of scaled
//   time have passed since the wait began, and never the same frame;
// - WaitForSecondsRealtime(n): the same on unscaled time;
// - NextFrame(): the next frame;
// - WaitUntil(pred) / WaitWhile(pred): checked once a frame from the next
//   frame on;
// - EndOfFrame(): after the late updates of the current frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
  enum class Kind { Start, NextFrame, Seconds, RealSeconds, Until, EndOfFrame };
  Kind kind = Kind::Start;
  double until = 0;
  std::uint64_t frame = 0;
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> child;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine over to a scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine from another routine: nested step.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(Handle parent);
  void await_resume() {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// ---- Awaitables ------------------------------------------------------------
// The constructors let `WaitForSeconds(0.5)` compile on every compiler (clang
// 14 has no parenthesised aggregate initialisation).
struct WaitForSeconds {
  explicit WaitForSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitUntil WaitWhile(std::function<bool()> predicate) {
  return WaitUntil{[p = std::move(predicate)] { return !p(); }};
}

}  // namespace engine

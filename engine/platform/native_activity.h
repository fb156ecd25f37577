#pragma once
// The device's native side, as the engine sees it: an activity whose methods
// the game calls by name with a list of arguments, and which answers with
// engine messages posted to a named object (Runtime::PostMessage, delivered
// on the main thread at the start of the next frame). The engine carries the
// calls and knows no method names; the platform side lives in native/.
//
// Calling:
//
//   engine::ActivityHandle activity = runtime.AcquireNativeActivity();
//   bool ok = activity.Call("sendNotification", {text, seconds, id});
//
// An ActivityHandle is a scope-bound reference to the current activity, as
// a platform reference to a native object: taking it keeps the activity
// alive, dropping it (on every path, also when a call throws) releases it.
// NativeActivity::openHandles() counts the references still held.

#include <atomic>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// ---- Arguments -----------------------------------------------------------------

// A platform object the game hands to a native method (held by shared
// reference; the platform side is told nothing of it until the call).
class NativeObject {
 public:
  virtual ~NativeObject() = default;
  // A readable form for logs.
  virtual std::string Describe() const { return "<object>"; }
};
using NativeObjectPtr = std::shared_ptr<NativeObject>;

// One argument of a native call: a string, a 32- or 64-bit integer, a float,
// a double, a bool or an object. Each kind is a distinct signature on the
// platform side ("sendNotification" takes a string and two 32-bit integers).
class NativeArg {
 public:
  enum class Kind { Bool, Int, Long, Float, Double, String, Object };

  NativeArg(std::int32_t v) : value_(v) {}
  NativeArg(std::int64_t v) : value_(v) {}
  NativeArg(float v) : value_(v) {}
  NativeArg(double v) : value_(v) {}
  NativeArg(std::string v) : value_(std::move(v)) {}
  NativeArg(std::string_view v) : value_(std::string(v)) {}
  NativeArg(const char* v) : value_(std::string(v ? v : "")) {}
  NativeArg(NativeObjectPtr v) : value_(std::move(v)) {}
  // Only a real bool: a stray pointer must not turn into one.
  template <class B>
  requires std::same_as<B, bool> NativeArg(B v) : value_(v) {}

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  // The value when it has that type, else null.
  template <class T>
  const T* Get() const {
    return std::get_if<T>(&value_);
  }
  // Strings as they are, numbers in decimal, bools as true/false.
  std::string ToString() const;

 private:
  std::variant<bool, std::int32_t, std::int64_t, float, double, std::string, NativeObjectPtr>
      value_;
};

using NativeArgs = std::vector<NativeArg>;

// Whether `args` has exactly these kinds, in this order.
bool ArgsMatch(std::span<const NativeArg> args, std::span<const NativeArg::Kind> kinds);
bool ArgsMatch(std::span<const NativeArg> args, std::initializer_list<NativeArg::Kind> kinds);
// "a, 3, true" for logs.
std::string ArgsToString(std::span<const NativeArg> args);

// ---- The activity (implemented by the platform side) ----------------------------

class NativeActivity {
 public:
  virtual ~NativeActivity() = default;

  // Runs the named method. Answers false when the activity has no method of
  // that name taking these arguments. An error inside the method may be
  // thrown; ActivityHandle::Call turns it into a failed call.
  virtual bool Invoke(std::string_view method, std::span<const NativeArg> args) = 0;

  // References taken by ActivityHandle and not yet released.
  int openHandles() const { return handles_.load(); }

 private:
  friend class ActivityHandle;
  std::atomic<int> handles_{0};
};

// ---- A scope-bound reference to the activity --------------------------------------

class ActivityHandle {
 public:
  ActivityHandle() = default;  // empty: no activity
  explicit ActivityHandle(std::shared_ptr<NativeActivity> activity);
  ~ActivityHandle() { Release(); }
  ActivityHandle(ActivityHandle&& other) noexcept;
  ActivityHandle& operator=(ActivityHandle&& other) noexcept;
  ActivityHandle(const ActivityHandle&) = delete;
  ActivityHandle& operator=(const ActivityHandle&) = delete;

  explicit operator bool() const { return activity_ != nullptr; }
  NativeActivity* get() const { return activity_.get(); }

  // Calls the activity's method. Answers whether the call went through:
  // false for an empty handle, a method the activity lacks and a method
  // that threw (nothing escapes). `failure`, when given, receives why.
  // Logs nothing: callers that care log their own text.
  bool Call(std::string_view method, const NativeArgs& args = {},
            std::string* failure = nullptr) const;

 private:
  void Release();

  std::shared_ptr<NativeActivity> activity_;
};

}  // namespace engine

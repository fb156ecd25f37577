#pragma once
// RecordingActivity: a native activity for tests. It records every call,
// accepts any method unless told the activity lacks it, can be told to throw
// from a method, and can react to a call (posting an answer message, as the
// device would).

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/platform/native_activity.h"

namespace testing_support {

class RecordingActivity : public engine::NativeActivity {
 public:
  struct Call {
    std::string method;
    engine::NativeArgs args;
    // "method(a, 3)"
    std::string ToString() const { return method + "(" + engine::ArgsToString(args) + ")"; }
  };
  using Reaction = std::function<void(std::span<const engine::NativeArg>)>;

  bool Invoke(std::string_view method, std::span<const engine::NativeArg> args) override;

  // ---- Set-up ------------------------------------------------------------------
  void Lack(std::string method) { lacking_.insert(std::move(method)); }
  void Throw(std::string method, std::string what = "platform error") {
    throwing_[std::move(method)] = std::move(what);
  }
  void OnCall(std::string method, Reaction reaction) {
    reactions_[std::move(method)] = std::move(reaction);
  }

  // ---- What was called -------------------------------------------------------------
  // Every call that reached the activity, also the lacking and throwing ones.
  const std::vector<Call>& calls() const { return calls_; }
  std::vector<std::string> CallTexts() const;
  int Count(std::string_view method) const;
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
  std::set<std::string, std::less<>> lacking_;
  std::map<std::string, std::string, std::less<>> throwing_;
  std::map<std::string, Reaction, std::less<>> reactions_;
};

// Installs a fresh RecordingActivity as the runtime's activity.
RecordingActivity& InstallRecordingActivity(engine::Runtime& runtime);

}  // namespace testing_support

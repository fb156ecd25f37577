/*
 * Keeps a log of native calls and plays back the behaviour a test configured for each method name.
 * Configuration comes first, then Invoke, then the queries over the log.
 */
#include "tests/support/recording_activity.h"

#include <memory>
#include <stdexcept>

namespace testing_support {

bool RecordingActivity::Invoke(std::string_view method, std::span<const engine::NativeArg> args) {
  // Recorded before any outcome is decided, with the arguments copied because the span only views
  // the caller's storage. After that, lacking wins over throwing, and throwing over a reaction.
  calls_.push_back({std::string(method), engine::NativeArgs(args.begin(), args.end())});
  if (lacking_.contains(method)) return false;
  if (auto it = throwing_.find(method); it != throwing_.end()) throw std::runtime_error(it->second);
  if (auto it = reactions_.find(method); it != reactions_.end()) it->second(args);
  return true;
}

std::vector<std::string> RecordingActivity::CallTexts() const {
  std::vector<std::string> out;
  for (const Call& c : calls_) out.push_back(c.ToString());
  return out;
}

int RecordingActivity::Count(std::string_view method) const {
  int n = 0;
  for (const Call& c : calls_) n += c.method == method ? 1 : 0;
  return n;
}

RecordingActivity& InstallRecordingActivity(engine::Runtime& runtime) {
  auto activity = std::make_unique<RecordingActivity>();
  // Taken before the move empties the pointer. The runtime owns the object, so the reference is
  // good only while the runtime keeps it.
  RecordingActivity& ref = *activity;
  runtime.SetNativeActivity(std::move(activity));
  return ref;
}

}  // namespace testing_support

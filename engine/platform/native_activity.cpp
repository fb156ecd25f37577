/*
 * Renders native call arguments as text, compares their kinds with a signature, and carries calls
 * to an activity through a counted handle. Each non-empty ActivityHandle accounts for one in the
 * activity's handles_, from construction until Release. Call turns a refused or throwing Invoke
 * into false plus a reason, built with ArgsToString when no method matched.
 */
#include "engine/platform/native_activity.h"

#include <exception>
#include <sstream>

#include "engine/core/runtime.h"

namespace engine {

std::string NativeArg::ToString() const {
  struct Visitor {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return Number(v); }
    std::string operator()(double v) const { return Number(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const NativeObjectPtr& v) const { return v ? v->Describe() : "null"; }
    // The stream's default precision keeps six significant digits, so 0.5 gives "0.5" but
    // 1234567.0 gives "1.23457e+06".
    static std::string Number(double v) {
      std::ostringstream out;
      out << v;
      return out.str();
    }
  };
  return std::visit(Visitor{}, value_);
}

// Kinds are compared without conversion: an Int does not match a Long, nor a Float a Double.
bool ArgsMatch(std::span<const NativeArg> args, std::span<const NativeArg::Kind> kinds) {
  if (args.size() != kinds.size()) return false;
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (args[i].kind() != kinds[i]) return false;
  return true;
}

bool ArgsMatch(std::span<const NativeArg> args, std::initializer_list<NativeArg::Kind> kinds) {
  return ArgsMatch(args, std::span<const NativeArg::Kind>(kinds.begin(), kinds.size()));
}

std::string ArgsToString(std::span<const NativeArg> args) {
  std::string out;
  for (const NativeArg& a : args) {
    if (!out.empty()) out += ", ";
    out += a.ToString();
  }
  return out;
}

ActivityHandle::ActivityHandle(std::shared_ptr<NativeActivity> activity)
    : activity_(std::move(activity)) {
  if (activity_) ++activity_->handles_;
}

// The count stays as it is, since the reference only changes hands; the moved-from pointer is
// null, so the other handle's Release does nothing.
ActivityHandle::ActivityHandle(ActivityHandle&& other) noexcept
    : activity_(std::move(other.activity_)) {}

ActivityHandle& ActivityHandle::operator=(ActivityHandle&& other) noexcept {
  if (this != &other) {
    // The reference held so far must be given back before it is overwritten, or its count would
    // never drop.
    Release();
    activity_ = std::move(other.activity_);
  }
  return *this;
}

void ActivityHandle::Release() {
  if (!activity_) return;
  // The counter lives inside the activity, so it is lowered before reset(), which may destroy the
  // activity.
  --activity_->handles_;
  activity_.reset();
}

bool ActivityHandle::Call(std::string_view method, const NativeArgs& args,
                          std::string* failure) const {
  auto fail = [&](std::string why) {
    if (failure) *failure = std::move(why);
    return false;
  };
  if (!activity_) return fail("no activity");
  try {
    if (!activity_->Invoke(method, args))
      return fail("no method " + std::string(method) + "(" + ArgsToString(args) + ")");
    return true;
  } catch (const std::exception& e) {
    return fail(std::string(method) + " failed: " + e.what());
  } catch (...) {
    return fail(std::string(method) + " failed");
  }
}

}  // namespace engine

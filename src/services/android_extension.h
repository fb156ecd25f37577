#pragma once
// AndroidExtension: the game's bridge to the device's activity. Each call
// takes the runtime's current activity through a scope-bound handle, calls
// the named method with the given arguments (its result is not read) and
// releases the handle on every path.
//
// The answer says whether the call went through: false when there is no
// runtime or activity, when the activity has no such method for these
// arguments, or when the method failed. The bridge logs nothing; callers
// that care log their own text.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/native_activity.h"

namespace velmora {

class AndroidExtension {
 public:
  // ---- The five call shapes the game uses ----------------------------------------
  static bool CallMethod(std::string_view methodName);
  static bool CallMethod(std::string_view methodName, std::string_view str);
  static bool CallMethod(std::string_view methodName, std::string_view str1, std::string_view str2);
  static bool CallMethod(std::string_view methodName, std::int32_t value);
  static bool CallMethod(std::string_view methodName, const engine::NativeObjectPtr& object);

  // ---- Any argument list -------------------------------------------------------------
  // For callers with other shapes ("sendNotification": text, seconds, id).
  // `failure`, when given, receives why a call did not go through.
  static bool CallMethodWithArgs(std::string_view methodName, const engine::NativeArgs& args,
                                 std::string* failure = nullptr);
};

}  // namespace velmora

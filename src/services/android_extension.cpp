/*
 * Turns each fixed call shape into an argument list and sends it through CallMethodWithArgs, the
 * one place here that touches the runtime and the activity. The short forms pass no failure
 * pointer, so their callers learn only true or false.
 */
#include "src/services/android_extension.h"

#include "engine/core/runtime.h"

namespace velmora {

bool AndroidExtension::CallMethodWithArgs(std::string_view methodName,
                                          const engine::NativeArgs& args, std::string* failure) {
  if (!engine::Runtime::HasCurrent()) {
    if (failure) *failure = "no runtime";
    return false;
  }
  // Kept in a named local so that the handle is held until Call has returned, then released as the
  // function leaves, whether the call went through or not.
  const engine::ActivityHandle activity = engine::Runtime::Current().AcquireNativeActivity();
  return activity.Call(methodName, args, failure);
}

bool AndroidExtension::CallMethod(std::string_view methodName) {
  return CallMethodWithArgs(methodName, {});
}

bool AndroidExtension::CallMethod(std::string_view methodName, std::string_view str) {
  return CallMethodWithArgs(methodName, {engine::NativeArg(str)});
}

bool AndroidExtension::CallMethod(std::string_view methodName, std::string_view str1,
                                  std::string_view str2) {
  return CallMethodWithArgs(methodName, {engine::NativeArg(str1), engine::NativeArg(str2)});
}

bool AndroidExtension::CallMethod(std::string_view methodName, std::int32_t value) {
  return CallMethodWithArgs(methodName, {engine::NativeArg(value)});
}

bool AndroidExtension::CallMethod(std::string_view methodName,
                                  const engine::NativeObjectPtr& object) {
  return CallMethodWithArgs(methodName, {engine::NativeArg(object)});
}

}  // namespace velmora

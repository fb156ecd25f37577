#pragma once
// Messages by method name. Animation events, delayed calls, native-side
// answers and SendMessage call a component's methods by name with at most one
// argument. Each component class lists the methods it accepts in a small
// static table and forwards ReceiveMessage to Dispatch:
//
//   bool TextBox::ReceiveMessage(std::string_view method, const MessageArg& arg) {
//     static constexpr engine::Method<TextBox> kMethods[] = {
//         {"AnimScaleFinish", [](TextBox& self, const engine::MessageArg&) {
//         self.AnimScaleFinish(); }},
//     };
//     return engine::Dispatch(*this, kMethods, method, arg) || Base::ReceiveMessage(method, arg);
//   }

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class GameObject;

// No argument, an integer, a float, a string or an object.
using MessageArg = std::variant<std::monostate, int, float, std::string, GameObject*>;

template <class T>
struct Method {
  std::string_view name;
  void (*call)(T& self, const MessageArg& arg);
};

template <class T, std::size_t N>
bool Dispatch(T& self, const Method<T> (&table)[N], std::string_view name, const MessageArg& arg) {
  for (const Method<T>& m : table) {
    if (m.name == name) {
      m.call(self, arg);
      return true;
    }
  }
  return false;
}

// Reading an argument as a given kind. Numbers convert between int and
// float; a string is parsed when it holds a number; anything else gives the
// fallback. `ok`, when given, tells whether the argument had that kind.
int ArgInt(const MessageArg& arg, int fallback = 0, bool* ok = nullptr);
float ArgFloat(const MessageArg& arg, float fallback = 0, bool* ok = nullptr);
std::string ArgString(const MessageArg& arg);
GameObject* ArgObject(const MessageArg& arg);
bool HasArg(const MessageArg& arg);
// A readable form for logs: "", "3", "0.5", "text", "<object name>".
std::string ArgToString(const MessageArg& arg);

}  // namespace engine

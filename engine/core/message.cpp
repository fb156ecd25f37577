#include "engine/core/message.h"

#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/numbers.h"

namespace engine {
namespace {

bool ParseFloat(const std::string& s, float& out) {
  // Without this test an empty string would pass, because strtof would stop at its start, which is
  // also its end.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size();
}

}  // namespace

int ArgInt(const MessageArg& arg, int fallback, bool* ok) {
  bool good = true;
  int value = fallback;
  if (auto* i = std::get_if<int>(&arg)) {
    value = *i;
  } else if (auto* f = std::get_if<float>(&arg)) {
    value = static_cast<int>(*f);
  } else if (auto* s = std::get_if<std::string>(&arg)) {
    const std::optional<int> parsed = ParseInteger(*s);
    good = parsed.has_value();
    value = parsed.value_or(fallback);
  } else {
    good = false;
  }
  if (ok) *ok = good;
  return value;
}

float ArgFloat(const MessageArg& arg, float fallback, bool* ok) {
  bool good = true;
  float value = fallback;
  if (auto* f = std::get_if<float>(&arg)) {
    value = *f;
  } else if (auto* i = std::get_if<int>(&arg)) {
    value = static_cast<float>(*i);
  } else if (auto* s = std::get_if<std::string>(&arg)) {
    good = ParseFloat(*s, value);
    if (!good) value = fallback;
  } else {
    good = false;
  }
  if (ok) *ok = good;
  return value;
}

std::string ArgString(const MessageArg& arg) {
  if (auto* s = std::get_if<std::string>(&arg)) return *s;
  if (std::holds_alternative<std::monostate>(arg)) return {};
  return ArgToString(arg);
}

GameObject* ArgObject(const MessageArg& arg) {
  if (auto* o = std::get_if<GameObject*>(&arg)) return *o;
  return nullptr;
}

bool HasArg(const MessageArg& arg) { return !std::holds_alternative<std::monostate>(arg); }

std::string ArgToString(const MessageArg& arg) {
  struct Visitor {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const {
      // std::to_string gives six decimals: 0.5 becomes "0.500000" and is cut to "0.5"; 3 becomes
      // "3.000000", then "3." and finally "3".
      std::string s = std::to_string(f);
      while (s.size() > 1 && s.back() == '0') s.pop_back();
      if (!s.empty() && s.back() == '.') s.pop_back();
      return s;
    }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(GameObject* o) const { return o ? "<" + o->name() + ">" : "<null>"; }
  };
  return std::visit(Visitor{}, arg);
}

}  // namespace engine

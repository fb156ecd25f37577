/*
 * Keeps typed values in one ordered map and reports each change to the derived store. A getter
 * answers the fallback both when the key is absent and when the stored value has another type,
 * with no conversion between int and float. The setters and deletes change the map first and call
 * the hook afterwards, so the hook sees the new state.
 */
#include "engine/platform/preferences.h"

namespace engine {

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int Preferences::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* f = std::get_if<float>(&it->second)) return *f;
  return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
  std::string k(key);
  values_[k] = value;
  Changed(k);
}

void Preferences::SetFloat(std::string_view key, float value) {
  std::string k(key);
  values_[k] = value;
  Changed(k);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  std::string k(key);
  values_[k] = std::string(value);
  Changed(k);
}

void Preferences::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  // The key is copied because erasing destroys the node that holds it, and Changed still needs it.
  std::string k = it->first;
  values_.erase(it);
  Changed(k);
}

void Preferences::DeleteAll() {
  values_.clear();
  ClearedAll();
}

}  // namespace engine

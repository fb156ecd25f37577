#pragma once
// The key-value preferences store. A key holds one value, an integer, a
// float or a string; reading it as another kind gives the default. Changes
// live in memory until Save(), which writes them all at once.

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
 public:
  virtual ~Preferences() = default;

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Makes every change since the last save durable. Answers false (and
  // logs) when the store could not be written; the changes stay pending.
  virtual bool Save() = 0;
  // Why the last Save() failed, for the player; empty once a save succeeds.
  const std::string& saveProblem() const { return saveProblem_; }

  using Value = std::variant<int, float, std::string>;
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

 protected:
  // Called for every change, for stores that track what to write.
  virtual void Changed(const std::string& /*key*/) {}
  virtual void ClearedAll() {}

  std::map<std::string, Value, std::less<>> values_;
  std::string saveProblem_;
};

// The test double: everything in memory, Save() always succeeds.
class MemoryPreferences : public Preferences {
 public:
  bool Save() override {
    ++saveCount_;
    saveProblem_ = failSaves ? "the store is read-only (test)" : "";
    return !failSaves;
  }
  int saveCount() const { return saveCount_; }
  // Tests set this to see how the game meets a store that cannot be written.
  bool failSaves = false;

 private:
  int saveCount_ = 0;
};

}  // namespace engine

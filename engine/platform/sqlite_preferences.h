#pragma once
// The real preferences store: an SQLite database file. The whole table is
// read when the store opens; changes are kept in memory and Save() writes
// them in one transaction, so a crash loses at most the unsaved changes and
// never damages what was saved. A file that is not a readable store is set
// aside with a ".damaged" suffix and a fresh store is started.

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/preferences.h"

struct sqlite3;

namespace engine {

class SqlitePreferences : public Preferences {
 public:
  explicit SqlitePreferences(std::filesystem::path file);
  ~SqlitePreferences() override;

  bool Save() override;
  const std::filesystem::path& file() const { return file_; }
  bool isOpen() const { return db_ != nullptr; }

 private:
  void Changed(const std::string& key) override { dirty_.insert(key); }
  void ClearedAll() override {
    clearAll_ = true;
    dirty_.clear();
  }
  bool Open();
  bool Load();
  void Close();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::set<std::string, std::less<>> dirty_;
  bool clearAll_ = false;
};

}  // namespace engine

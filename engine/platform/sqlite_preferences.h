#pragma once
// The real preferences store: an SQLite database file. The whole table is
// read when the store opens; changes are kept in memory and Save() writes
// them in one transaction, so a crash loses at most the unsaved changes and
// never damages what was saved.
//
// Only a file that is not a readable store (not a database, a failed
// integrity check, not our table) is damaged: it is set aside with a
// ".damaged" suffix (beside any earlier damaged copy) and a fresh store is
// started. A store that another program holds is not damaged: opening is
// retried, and if it stays busy the store is left as it is, nothing is read
// and Save() writes nothing, so the saved progress can never be replaced by
// defaults. A store that cannot be opened for another reason (no rights, a
// disk fault) is likewise left untouched.

#include <chrono>
#include <filesystem>
#include <set>
#include <string>

#include "engine/platform/preferences.h"

struct sqlite3;

namespace engine {

class SqlitePreferences : public Preferences {
 public:
  enum class State {
    Open,        // read; Save() writes (unless the file is read-only)
    Busy,        // held by another program: nothing read, nothing written
    Unavailable  // cannot be opened: nothing read, nothing written
  };

  // `busyTimeout` is how long each attempt waits for another program's
  // lock; `attempts` how often opening a busy store is tried.
  explicit SqlitePreferences(std::filesystem::path file,
                             std::chrono::milliseconds busyTimeout = std::chrono::seconds(2),
                             int attempts = 3);
  ~SqlitePreferences() override;

  bool Save() override;
  const std::filesystem::path& file() const { return file_; }
  State state() const { return state_; }
  bool isOpen() const { return state_ == State::Open; }
  // Why the store is not open (empty while it is).
  const std::string& problem() const { return problem_; }

 private:
  enum class Outcome { Ok, Busy, Damaged, Failed };

  void Changed(const std::string& key) override { dirty_.insert(key); }
  void ClearedAll() override {
    clearAll_ = true;
    dirty_.clear();
  }
  Outcome Open();
  Outcome Load();
  Outcome Classify(int code);
  bool SetAside();
  void Close();

  std::filesystem::path file_;
  std::chrono::milliseconds busyTimeout_;
  sqlite3* db_ = nullptr;
  State state_ = State::Unavailable;
  std::string problem_;
  std::set<std::string, std::less<>> dirty_;
  bool clearAll_ = false;
};

}  // namespace engine

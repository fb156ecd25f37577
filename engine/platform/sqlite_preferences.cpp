#include "engine/platform/sqlite_preferences.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/log.h"

namespace engine {
namespace {

// Value kinds as stored in the "kind" column.
constexpr int kInt = 0;
constexpr int kFloat = 1;
constexpr int kString = 2;

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : file_(std::move(file)) {
  if (Open() && Load()) return;
  LogError("Preferences store " + file_.string() + " is damaged; it is kept as " + file_.string() +
           ".damaged and a new store is started");
  Close();
  values_.clear();
  std::error_code ec;
  std::filesystem::path damaged = file_;
  damaged += ".damaged";
  std::filesystem::rename(file_, damaged, ec);
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path side = file_;
    side += suffix;
    std::filesystem::remove(side, ec);
  }
  if (!Open() || !Load()) {
    LogError("Preferences store " + file_.string() +
             " cannot be opened; changes will not be saved");
    Close();
  }
}

SqlitePreferences::~SqlitePreferences() { Close(); }

bool SqlitePreferences::Open() {
  if (sqlite3_open_v2(file_.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK)
    return false;
  sqlite3_busy_timeout(db_, 2000);
  return Exec(db_, "PRAGMA synchronous=FULL;") && Exec(db_,
                                                       "CREATE TABLE IF NOT EXISTS prefs ("
                                                       " key TEXT PRIMARY KEY NOT NULL,"
                                                       " kind INTEGER NOT NULL,"
                                                       " value)");
}

bool SqlitePreferences::Load() {
  Statement select(db_, "SELECT key, kind, value FROM prefs");
  if (!select) return false;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    if (!key) continue;
    switch (sqlite3_column_int(select.get(), 1)) {
      case kInt:
        values_[key] = sqlite3_column_int(select.get(), 2);
        break;
      case kFloat:
        values_[key] = static_cast<float>(sqlite3_column_double(select.get(), 2));
        break;
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
        values_[key] = std::string(text ? text : "");
      }
    }
  }
  return rc == SQLITE_DONE;
}

void SqlitePreferences::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqlitePreferences::Save() {
  if (!db_) return false;
  if (!clearAll_ && dirty_.empty()) return true;
  bool ok = Exec(db_, "BEGIN IMMEDIATE");
  if (ok && clearAll_) ok = Exec(db_, "DELETE FROM prefs");
  {
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    ok = ok && upsert && remove;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
      const std::string& key = *it;
      auto found = values_.find(key);
      sqlite3_stmt* st = found == values_.end() ? remove.get() : upsert.get();
      sqlite3_reset(st);
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (found != values_.end()) {
        if (auto* i = std::get_if<int>(&found->second)) {
          sqlite3_bind_int(st, 2, kInt);
          sqlite3_bind_int(st, 3, *i);
        } else if (auto* f = std::get_if<float>(&found->second)) {
          sqlite3_bind_int(st, 2, kFloat);
          sqlite3_bind_double(st, 3, *f);
        } else {
          const auto& s = std::get<std::string>(found->second);
          sqlite3_bind_int(st, 2, kString);
          sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
      }
      ok = sqlite3_step(st) == SQLITE_DONE;
    }
  }
  if (ok && Exec(db_, "COMMIT")) {
    dirty_.clear();
    clearAll_ = false;
    return true;
  }
  LogError(std::string("Preferences could not be saved: ") + sqlite3_errmsg(db_));
  Exec(db_, "ROLLBACK");
  return false;
}

}  // namespace engine

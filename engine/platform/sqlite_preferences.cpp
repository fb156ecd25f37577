/*
 * Keeps preferences in a SQLite table: the constructor loads every row into values_, and Save
 * writes the pending changes back in one transaction. Open and Load report an Outcome, which the
 * constructor turns into a retry, a fresh store in place of a damaged one, or a state in which
 * Save refuses to write. dirty_ and clearAll_ say what is pending and are emptied only after a
 * commit.
 */
#include "engine/platform/sqlite_preferences.h"

#include <sqlite3.h>

#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"

namespace engine {
namespace {

// Value kinds as stored in the "kind" column.
constexpr int kInt = 0;
constexpr int kFloat = 1;
constexpr int kString = 2;

// Owns one prepared statement. If preparing fails, stmt_ stays null, which the bool conversion
// shows and sqlite3_finalize accepts. It must go out of scope before the connection closes, as
// sqlite3_close refuses while statements are open.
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

SqlitePreferences::SqlitePreferences(std::filesystem::path file,
                                     std::chrono::milliseconds busyTimeout, int attempts)
    : file_(std::move(file)), busyTimeout_(busyTimeout) {
  bool setAside = false;
  // Only a busy store is tried again: with `attempts` at 3, the third busy outcome gives up. Other
  // failures end the loop at once, unless a damaged file can be set aside.
  for (int attempt = 1;; ++attempt) {
    Outcome outcome = Open();
    if (outcome == Outcome::Ok) outcome = Load();
    if (outcome == Outcome::Ok) {
      state_ = State::Open;
      problem_.clear();
      return;
    }
    // A failed open can still leave a connection, and a failed load some rows; both are dropped so
    // that the next attempt, or the final failure, starts from nothing.
    Close();
    values_.clear();
    if (outcome == Outcome::Busy && attempt < attempts) continue;
    if (outcome == Outcome::Busy) {
      state_ = State::Busy;
      LogError("Preferences: the store " + file_.string() + " is in use by another program (" +
               problem_ + "); it is left as it is and nothing is read or saved");
      return;
    }
    // Only one file is set aside per construction, so a new store that also proves damaged ends as
    // Unavailable instead of looping. Attempt 0 becomes 1 at the loop's increment, giving the new
    // store its full number of tries.
    if (outcome == Outcome::Damaged && !setAside && SetAside()) {
      setAside = true;
      attempt = 0;
      continue;
    }
    state_ = State::Unavailable;
    LogError("Preferences: the store " + file_.string() + " cannot be opened (" + problem_ +
             "); it is left as it is and nothing is read or saved");
    return;
  }
}

SqlitePreferences::~SqlitePreferences() { Close(); }

SqlitePreferences::Outcome SqlitePreferences::Classify(int code) {
  // The connection's message describes its latest call, so this has to run before another call on
  // it.
  problem_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  // The low byte is the primary result code; extended codes add detail above it.
  // SQLITE_BUSY_SNAPSHOT, 517, becomes 5, which is SQLITE_BUSY.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Outcome::Busy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return Outcome::Damaged;
    default:
      return Outcome::Failed;
  }
}

SqlitePreferences::Outcome SqlitePreferences::Open() {
  const int rc = sqlite3_open_v2(file_.string().c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Classify(rc);
  // Set before the first query, so that every later statement waits this long for another
  // program's lock before reporting busy.
  sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout_.count()));
  {
    // Opening does not yet read the file, so a file that is no database is first noticed here. The
    // argument 1 stops the check at the first problem, as one is enough to reject the file.
    Statement check(db_, "PRAGMA quick_check(1)");
    if (!check) return Classify(sqlite3_errcode(db_));
    const int step = sqlite3_step(check.get());
    if (step != SQLITE_ROW) return Classify(step);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
      problem_ = std::string("integrity check: ") + (verdict ? verdict : "no answer");
      return Outcome::Damaged;
    }
  }
  // Has commits synced to the disk, so a successful Save does not rest on the system's write cache
  // alone.
  if (!Exec(db_, "PRAGMA synchronous=FULL;")) return Classify(sqlite3_errcode(db_));
  bool hasTable = false;
  {
    Statement table(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    if (!table) return Classify(sqlite3_errcode(db_));
    const int step = sqlite3_step(table.get());
    // A row means the table exists and SQLITE_DONE that it does not; other codes are real errors
    // and must not lead to creating it.
    if (step != SQLITE_ROW && step != SQLITE_DONE) return Classify(step);
    hasTable = step == SQLITE_ROW;
  }
  // `value` has no declared type, so integers, floats and text are stored as they were bound.
  if (!hasTable && !Exec(db_,
                         "CREATE TABLE prefs ("
                         " key TEXT PRIMARY KEY NOT NULL,"
                         " kind INTEGER NOT NULL,"
                         " value)"))
    return Classify(sqlite3_errcode(db_));
  return Outcome::Ok;
}

SqlitePreferences::Outcome SqlitePreferences::Load() {
  Statement select(db_, "SELECT key, kind, value FROM prefs");
  if (!select) {
    // Classify runs even when its outcome is replaced, because it also records problem_. Missing
    // columns give SQLITE_ERROR and count as damage, while a busy store keeps its own outcome and
    // is retried.
    const Outcome outcome = Classify(sqlite3_errcode(db_));
    // A "prefs" table of another shape is not a store this game wrote.
    return (sqlite3_errcode(db_) & 0xff) == SQLITE_ERROR ? Outcome::Damaged : outcome;
  }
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
      // Any kind other than kInt and kFloat is read as text, with NULL becoming an empty string.
      default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
        values_[key] = std::string(text ? text : "");
      }
    }
  }
  // Stopping on anything but SQLITE_DONE means some rows may be missing; the constructor then
  // clears what was loaded.
  return rc == SQLITE_DONE ? Outcome::Ok : Classify(rc);
}

// Moves the damaged file aside, with its journal files beside the copy so
// that it can still be examined.
bool SqlitePreferences::SetAside() {
  std::string why;
  const auto aside = SetAsideDamaged(file_, why);
  if (!aside) {
    problem_ += "; it could not be set aside: " + why;
    return false;
  }
  std::error_code ec;
  // SQLite finds these files by the database's name. Left behind, they would be taken as belonging
  // to the new store created under the same name.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::filesystem::path side = file_, keptSide = *aside;
    side += suffix;
    keptSide += suffix;
    if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, keptSide, ec);
  }
  LogError("Preferences: the store " + file_.string() + " is damaged (" + problem_ +
           "); it is kept as " + aside->filename().string() + " and a new store is started");
  return true;
}

void SqlitePreferences::Close() {
  if (db_) sqlite3_close(db_);
  // Clearing the pointer makes a second Close harmless, as when the destructor follows a failed
  // constructor attempt.
  db_ = nullptr;
}

bool SqlitePreferences::Save() {
  if (state_ != State::Open) {
    saveProblem_ = "the store " + file_.string() + " is not open (" + problem_ + ")";
    LogError("Preferences: could not save: " + saveProblem_);
    return false;
  }
  // With nothing pending, Save succeeds without touching the file.
  if (!clearAll_ && dirty_.empty()) {
    saveProblem_.clear();
    return true;
  }
  // IMMEDIATE takes the write lock at the start, so a store locked by another writer fails here,
  // before any row is changed.
  bool ok = Exec(db_, "BEGIN IMMEDIATE");
  // The clearing comes before the single keys: after DeleteAll and then SetInt("a", 1), the table
  // is emptied and "a" is written into it. The other order would lose "a".
  if (ok && clearAll_) ok = Exec(db_, "DELETE FROM prefs");
  {
    Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    ok = ok && upsert && remove;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
      const std::string& key = *it;
      auto found = values_.find(key);
      // A changed key that is no longer in values_ was deleted, so its row is removed; otherwise
      // its current value is written. A key changed several times is written once, with its last
      // value.
      sqlite3_stmt* st = found == values_.end() ? remove.get() : upsert.get();
      // Both statements are reused across keys, and SQLite accepts new bindings only after a
      // reset.
      sqlite3_reset(st);
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (found != values_.end()) {
        if (auto* i = std::get_if<int>(&found->second)) {
          sqlite3_bind_int(st, 2, kInt);
          sqlite3_bind_int(st, 3, *i);
        } else if (auto* f = std::get_if<float>(&found->second)) {
          sqlite3_bind_int(st, 2, kFloat);
          // The float is widened to a double without loss, so Load's cast back gives the same
          // value.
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
  // The pending marks are dropped only once COMMIT succeeds; after a failure they remain, and the
  // next Save writes the same changes again.
  if (ok && Exec(db_, "COMMIT")) {
    dirty_.clear();
    clearAll_ = false;
    saveProblem_.clear();
    return true;
  }
  // The message is taken before ROLLBACK, which would replace it with its own result.
  saveProblem_ = file_.string() + ": " + sqlite3_errmsg(db_);
  LogError("Preferences: could not save: " + saveProblem_);
  Exec(db_, "ROLLBACK");
  return false;
}

}  // namespace engine

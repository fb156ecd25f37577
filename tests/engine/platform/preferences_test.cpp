// Preferences: value semantics shared by both stores, and the durability of
// the SQLite store (saved values survive a reopen, unsaved ones do not, a
// damaged file is set aside, a busy one is left alone).

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/sqlite_preferences.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::MemoryPreferences;
using engine::Preferences;
using engine::SqlitePreferences;
using testing_support::TempFolder;

// The rules both stores must share, run in one sequence on an empty store. Each step builds on the
// one before: key "a" is missing, then an integer, then a string, then deleted. The defaults
// passed in differ from the stored values, so a returned default cannot be mistaken for a stored
// value.
void CheckValueSemantics(Preferences& p) {
  EXPECT_FALSE(p.HasKey("a"));
  EXPECT_EQ(p.GetInt("a", 7), 7);
  EXPECT_EQ(p.GetString("a", "none"), "none");
  p.SetInt("a", 3);
  EXPECT_TRUE(p.HasKey("a"));
  EXPECT_EQ(p.GetInt("a"), 3);
  EXPECT_EQ(p.GetString("a", "def"), "def") << "reading as the other kind gives the default";
  p.SetString("a", "text");
  // Setting the string replaced the integer 3, so reading the integer gives the default -1 and not
  // the old value.
  EXPECT_EQ(p.GetInt("a", -1), -1) << "a key holds one value";
  EXPECT_EQ(p.GetString("a"), "text");
  p.SetFloat("f", 0.5f);
  EXPECT_FLOAT_EQ(p.GetFloat("f"), 0.5f);
  p.DeleteKey("a");
  EXPECT_FALSE(p.HasKey("a"));
}

TEST(Preferences, MemoryStoreSemantics) {
  MemoryPreferences p;
  CheckValueSemantics(p);
  EXPECT_TRUE(p.Save());
  EXPECT_EQ(p.saveCount(), 1);
}

TEST(Preferences, SqliteStoreSemantics) {
  TempFolder dir;
  SqlitePreferences p(dir.path() / "prefs.db");
  CheckValueSemantics(p);
}

TEST(Preferences, SavedValuesSurviveReopeningUnsavedOnesDoNot) {
  TempFolder dir;
  const auto file = dir.path() / "prefs.db";
  {
    // The inner block destroys the store, so the second one has to read its values from the file
    // and not from memory.
    SqlitePreferences p(file);
    p.SetInt("currentChapter", 2);
    // The quote and the semicolon would break a statement built by joining text, so this value
    // must come back exactly as it was set.
    p.SetString("myname", "Mira ' ; DROP TABLE prefs; --");
    p.SetFloat("volume", 0.25f);
    ASSERT_TRUE(p.Save());
    p.SetInt("currentScene", 5);  // never saved
    // Changes a key that was already saved. After the reopen the saved 2 must be back, which shows
    // that neither setting a value nor destroying the store writes it.
    p.SetInt("currentChapter", 9);
  }
  SqlitePreferences p(file);
  EXPECT_EQ(p.GetInt("currentChapter"), 2);
  EXPECT_EQ(p.GetString("myname"), "Mira ' ; DROP TABLE prefs; --");
  EXPECT_FLOAT_EQ(p.GetFloat("volume"), 0.25f);
  EXPECT_FALSE(p.HasKey("currentScene"));
}

TEST(Preferences, DeletionsAndDeleteAllAreSavedToo) {
  TempFolder dir;
  const auto file = dir.path() / "prefs.db";
  {
    SqlitePreferences p(file);
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    ASSERT_TRUE(p.Save());
    // Removes a key that is already in the file, so the next save has to delete its row and not
    // merely write the remaining values.
    p.DeleteKey("a");
    ASSERT_TRUE(p.Save());
  }
  {
    SqlitePreferences p(file);
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.GetInt("b"), 2);
    // Clears everything and then sets a new key before one save. The order must hold in the file:
    // "b" is gone, but "c", set after the clearing, is kept.
    p.DeleteAll();
    p.SetInt("c", 3);
    ASSERT_TRUE(p.Save());
  }
  SqlitePreferences p(file);
  EXPECT_FALSE(p.HasKey("b"));
  EXPECT_EQ(p.GetInt("c"), 3);
}

TEST(Preferences, DamagedFileIsSetAsideAndAFreshStoreStarts) {
  TempFolder dir;
  const auto file = dir.path() / "prefs.db";
  std::ofstream(file) << "this is not a database, just some bytes that went wrong";
  engine::LogCapture log;
  {
    SqlitePreferences p(file);
    EXPECT_TRUE(p.isOpen());
    // The damage is reported as exactly one error, although the store goes on with a fresh file
    // and can be used and saved at once.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db.damaged"));
    p.SetInt("x", 1);
    EXPECT_TRUE(p.Save());
  }
  // A store damaged again later is kept beside the first copy.
  std::ofstream(file, std::ios::trunc) << "damaged a second time, just as badly as the first";
  // This file has replaced the fresh store that held "x", so the key must be missing and the
  // second damaged file goes to the name numbered 2.
  SqlitePreferences again(file);
  EXPECT_TRUE(again.isOpen());
  EXPECT_FALSE(again.HasKey("x"));
  std::ifstream first(dir.path() / "prefs.db.damaged");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}),
            "this is not a database, just some bytes that went wrong");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db.2.damaged"));
}

TEST(Preferences, AStoreWhosePagesAreDamagedIsSetAside) {
  TempFolder dir;
  const auto file = dir.path() / "prefs.db";
  {
    SqlitePreferences p(file);
    // 400 values of 100 characters make about 40,000 bytes, enough to fill many database pages, so
    // that the overwrite below lands inside stored data.
    for (int i = 0; i < 400; ++i) p.SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(p.Save());
  }
  {
    // Scribble over the table's pages, keeping the file header intact.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // The junk covers 3 x 4096 = 12288 bytes from offset 4112. The first 4096 bytes stay as they
    // were, so the file still looks like a database when opened and the damage is found only by
    // looking further in.
    f.seekp(4096 + 16);
    const std::string junk(3 * 4096, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  engine::LogCapture log;
  SqlitePreferences p(file);
  EXPECT_TRUE(p.isOpen());
  EXPECT_TRUE(log.Contains("is damaged")) << ::testing::PrintToString(log.Lines());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db.damaged"));
  // The new store starts empty. No values are carried over from the damaged file, not even ones on
  // pages that were left whole.
  EXPECT_FALSE(p.HasKey("key1"));
}

TEST(Preferences, ABusyStoreIsLeftAsItIsAndNeverOverwritten) {
  TempFolder dir;
  const auto file = dir.path() / "prefs.db";
  {
    SqlitePreferences p(file);
    p.SetInt("Coins", 500);
    ASSERT_TRUE(p.Save());
  }
  // Another program holds the database for longer than the store waits.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // An exclusive transaction keeps the store from reading the file until the COMMIT further down.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  engine::LogCapture log;
  {
    // The short wait keeps the test quick, because the lock is held for the whole block and
    // waiting longer would not help.
    SqlitePreferences p(file, std::chrono::milliseconds(20), 2);
    EXPECT_EQ(p.state(), SqlitePreferences::State::Busy);
    EXPECT_FALSE(p.problem().empty());
    EXPECT_TRUE(log.Contains("is in use by another program"))
        << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(p.HasKey("Coins"));
    // Tries to put 0 over the saved 500. If Save wrote here, a player's coins would be lost just
    // because the file was locked at start, so the last line of the test checks that 500 is still
    // there.
    p.SetInt("Coins", 0);
    EXPECT_FALSE(p.Save()) << "a store that was not read is never written";
  }
  // The lock has to be released before the final reopen, or that store would be busy too and could
  // not read the coins.
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.db.damaged"));
  SqlitePreferences p(file);
  EXPECT_EQ(p.GetInt("Coins"), 500);
}

TEST(Preferences, ASaveThatFailsSaysWhyAndKeepsItsChangesForTheNextSave) {
  TempFolder dir;
  const auto file = dir.path() / "prefs.db";
  // Opened before the other connection takes its lock, so here reading succeeds and only the save
  // meets the locked file.
  SqlitePreferences p(file, std::chrono::milliseconds(20), 1);
  ASSERT_EQ(p.state(), SqlitePreferences::State::Open);
  p.SetInt("Coins", 70);
  // Another program takes the database while the game runs.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  engine::LogCapture log;
  EXPECT_FALSE(p.Save());
  EXPECT_NE(p.saveProblem().find(file.string()), std::string::npos) << p.saveProblem();
  EXPECT_TRUE(log.Contains("Preferences: could not save")) << ::testing::PrintToString(log.Lines());
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again before this save. It can only succeed in writing 70 if the failed save
  // kept the change as pending, and a success also clears the recorded problem.
  EXPECT_TRUE(p.Save()) << "the change waits for the next save";
  EXPECT_TRUE(p.saveProblem().empty());
  // A separate store reads the file, so the 70 comes from disk and not from the memory of p.
  EXPECT_EQ(SqlitePreferences(file).GetInt("Coins"), 70);
}

TEST(Preferences, AStoreThatCannotBeOpenedIsNotSetAside) {
  TempFolder dir;
  // The parent folder does not exist, so SQLite can neither open nor create the file. That says
  // nothing about the file's content, so it is reported as unavailable and not as damaged.
  const auto file = dir.path() / "missing-folder" / "prefs.db";
  engine::LogCapture log;
  SqlitePreferences p(file);
  EXPECT_EQ(p.state(), SqlitePreferences::State::Unavailable);
  EXPECT_TRUE(log.Contains("cannot be opened"));
  EXPECT_FALSE(p.Save());
  // The failed open and save must not create the missing folder, a database or a damaged copy.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Preferences, RuntimeUsesTheSqliteStoreInTheDataFolderByDefault) {
  TempFolder dir;
  {
    engine::RuntimeConfig config;
    config.dataFolder = dir.path();
    // The block ends the runtime before the file is opened again, and the value is saved
    // explicitly because setting alone does not write it.
    engine::Runtime rt(std::move(config));
    rt.prefs().SetString("k", "v");
    rt.prefs().Save();
  }
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "preferences.db"));
  SqlitePreferences p(dir.path() / "preferences.db");
  EXPECT_EQ(p.GetString("k"), "v");
}

}  // namespace

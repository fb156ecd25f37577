// Preferences: value semantics shared by both stores, and the durability of
// the SQLite store (saved values survive a reopen, unsaved ones do not, a
// damaged file is set aside).

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/sqlite_preferences.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::MemoryPreferences;
using engine::Preferences;
using engine::SqlitePreferences;
using testing_support::TempFolder;

// Expects a store without the key "a". It runs on both implementations, so a rule added here binds
// both of them. It never saves, and it leaves "f" behind.
void CheckValueSemantics(Preferences& p) {
  EXPECT_FALSE(p.HasKey("a"));
  EXPECT_EQ(p.GetInt("a", 7), 7);
  EXPECT_EQ(p.GetString("a", "none"), "none");
  p.SetInt("a", 3);
  EXPECT_TRUE(p.HasKey("a"));
  EXPECT_EQ(p.GetInt("a"), 3);
  // "a" holds the int 3 here; it is not converted to the string "3".
  EXPECT_EQ(p.GetString("a", "def"), "def") << "reading as the other kind gives the default";
  p.SetString("a", "text");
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
  // The shared checks do not save, so the count is from the one call above.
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
    // The inner block destroys this store, so the reads below come from the file and not from
    // memory.
    SqlitePreferences p(file);
    p.SetInt("currentChapter", 2);
    // The quote and the SQL text must come back unchanged, so the value has to be stored as data
    // and not become part of a statement.
    p.SetString("myname", "Mira ' ; DROP TABLE prefs; --");
    p.SetFloat("volume", 0.25f);
    ASSERT_TRUE(p.Save());
    p.SetInt("currentScene", 5);  // never saved
    // Overwrites a saved key without saving: after the reopen the chapter reads 2, not 9.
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
    // A deletion needs its own Save to last, just like a new value.
    p.DeleteKey("a");
    ASSERT_TRUE(p.Save());
  }
  {
    SqlitePreferences p(file);
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.GetInt("b"), 2);
    // DeleteAll and the new key go into the same Save, and order counts: "b" is gone, but "c", set
    // afterwards, stays.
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
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the store opens it.
  std::ofstream(file) << "this is not a database, just some bytes that went wrong";
  // Must exist before the store, because the error is logged while the store is being constructed.
  engine::LogCapture log;
  SqlitePreferences p(file);
  EXPECT_TRUE(p.isOpen());
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db.damaged"));
  p.SetInt("x", 1);
  EXPECT_TRUE(p.Save());
}

TEST(Preferences, RuntimeUsesTheSqliteStoreInTheDataFolderByDefault) {
  TempFolder dir;
  {
    engine::RuntimeConfig config;
    config.dataFolder = dir.path();
    // The block ends the runtime before its file is opened a second time below.
    engine::Runtime rt(std::move(config));
    rt.prefs().SetString("k", "v");
    rt.prefs().Save();
  }
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "preferences.db"));
  SqlitePreferences p(dir.path() / "preferences.db");
  EXPECT_EQ(p.GetString("k"), "v");
}

}  // namespace

// The data folder's save paths: atomic rewrites, damaged copies that are
// never replaced, and the lock that keeps a second game out.

#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "tests/support/test_runtime.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// Binary mode keeps each byte as it is in the file, so a comparison also notices changed line ends
// or an added byte order mark.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Lists only the direct entries, folders included. They are sorted because a directory iterator
// gives them in no set order, and the callers compare against a fixed list.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicWrite, ReplacesTheFileAndLeavesNothingElse) {
  TempFolder dir;
  const fs::path file = dir.Write("Clothes.xml", "old");
  ASSERT_TRUE(engine::WriteFileAtomically(file, "new content"));
  EXPECT_EQ(ReadAll(file), "new content");
  // Empty content is a valid write: it must still create the file. The listing that follows covers
  // both writes, so a temporary left behind by either would show up as an extra name.
  ASSERT_TRUE(engine::WriteFileAtomically(dir.path() / "Unlocks.xml", ""));
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"Clothes.xml", "Unlocks.xml"}));
}

TEST(AtomicWrite, ALinkOrLeftoverWhereTheOldTemporaryNameWasIsNeverWrittenThrough) {
  // A fixed temporary name lets anything already at that name take the
  // write: a link to another file would have that file overwritten.
  TempFolder dir;
  const fs::path victim = dir.Write("victim.txt", "keep me");
  fs::create_symlink(victim, dir.path() / "Clothes.xml.tmp");
  // Takes up one name of the form that the leftover test below treats as a temporary, with a
  // six-character ending. The write has to succeed with this folder and the link both in place.
  fs::create_directory(dir.path() / "Clothes.xml.tmp-AAAAAA");
  ASSERT_TRUE(engine::WriteFileAtomically(dir.path() / "Clothes.xml", "outfit"));
  EXPECT_EQ(ReadAll(victim), "keep me");
  EXPECT_EQ(ReadAll(dir.path() / "Clothes.xml"), "outfit");
}

TEST(AtomicWrite, ANewFileNeverTakesANameThatIsAlreadyThere) {
  TempFolder dir;
  const fs::path file = dir.path() / "capture.png";
  EXPECT_EQ(engine::WriteNewFileAtomically(file, "first"), engine::NewFile::Written);
  // Taken is a result of its own, so a caller can tell an occupied name, where another name may
  // work, from a successful write. The first content must survive the refusal.
  EXPECT_EQ(engine::WriteNewFileAtomically(file, "second"), engine::NewFile::Taken);
  EXPECT_EQ(ReadAll(file), "first");
  // Not even a dangling link at the name is written through or replaced.
  fs::create_symlink(dir.path() / "elsewhere.png", dir.path() / "linked.png");
  // The link's target does not exist, so a check that follows links would report the name as free.
  // The listing afterwards shows that elsewhere.png was not created through the link.
  EXPECT_EQ(engine::WriteNewFileAtomically(dir.path() / "linked.png", "x"), engine::NewFile::Taken);
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"capture.png", "linked.png"}));
}

TEST(AtomicWrite, AFailedReplaceKeepsTheOldFileAndRemovesTheTemporary) {
  TempFolder dir;
  fs::create_directories(dir.path() / "BlogState.xml" / "inside");  // a folder cannot be replaced
  engine::LogCapture log;
  EXPECT_FALSE(engine::WriteFileAtomically(dir.path() / "BlogState.xml", "posts"));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "DataFolder: cannot write"));
  // The folder must be the only entry left, which shows that the temporary for the failed write
  // was removed as well.
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"BlogState.xml"}));
  EXPECT_TRUE(fs::is_directory(dir.path() / "BlogState.xml" / "inside"));

  // Unlike the XML writer tested next, this function does not create the parent folder, so a
  // missing one makes the write fail.
  EXPECT_FALSE(engine::WriteFileAtomically(dir.path() / "missing" / "x.xml", "x"))
      << "no folder to write in";
}

TEST(AtomicWrite, XmlDocumentsAreWrittenIndentedWithoutAByteOrderMark) {
  TempFolder dir;
  pugi::xml_document doc;
  doc.append_child("Root").append_child("Item").text().set("é");
  const fs::path file = dir.path() / "sub" / "doc.xml";
  ASSERT_TRUE(engine::WriteXmlAtomically(file, doc)) << "the folder is created";
  // The whole text is compared, so this fixes the declaration, the two-space indent, the closing
  // line end and the absence of any bytes before the declaration. The é must come out as itself,
  // not as a character reference.
  EXPECT_EQ(ReadAll(file), "<?xml version=\"1.0\"?>\n<Root>\n  <Item>é</Item>\n</Root>\n");
}

TEST(AtomicWrite, LeftoverTemporariesAreRecognisedAndRemoved) {
  TempFolder dir;
  dir.Write("Clothes.xml.tmp-a1B2c3", "half");
  dir.Write("OutfitCapture/7.png.tmp-ZZZZZZ", "half");
  dir.Write("Clothes.xml", "whole");
  dir.Write("notes.tmp-abc", "not ours: too short");
  engine::LogCapture log;
  // The count of 2 includes the file inside OutfitCapture, so the search goes down into
  // subfolders. Both removed names end in six characters after ".tmp-", while notes.tmp-abc has
  // three and stays.
  EXPECT_EQ(engine::RemoveWriteTemporaries(dir.path()), 2);
  EXPECT_EQ(Names(dir.path()),
            (std::vector<std::string>{"Clothes.xml", "OutfitCapture", "notes.tmp-abc"}));
  EXPECT_TRUE(fs::is_empty(dir.path() / "OutfitCapture"));
}

TEST(DamagedCopies, AnEarlierDamagedCopyIsNeverReplaced) {
  TempFolder dir;
  const fs::path file = dir.path() / "preferences.db";
  std::string why;
  // Setting a file aside moves it away, so each round writes a new file at the same path. The
  // first copy gets the plain ".damaged" name and later ones are numbered from 2, which keeps the
  // oldest copy where it was.
  for (const char* content : {"first", "second", "third"}) {
    std::ofstream(file) << content;
    ASSERT_TRUE(engine::SetAsideDamaged(file, why)) << why;
  }
  EXPECT_EQ(ReadAll(dir.path() / "preferences.db.damaged"), "first");
  EXPECT_EQ(ReadAll(dir.path() / "preferences.db.2.damaged"), "second");
  EXPECT_EQ(ReadAll(dir.path() / "preferences.db.3.damaged"), "third");
  EXPECT_FALSE(fs::exists(file));

  // With no file to move, the call fails and must leave a reason in why.
  EXPECT_FALSE(engine::SetAsideDamaged(dir.path() / "missing.xml", why));
  EXPECT_FALSE(why.empty());
}

TEST(DataFolderLock, ASecondHolderIsRefusedAndToldWhoHoldsIt) {
  TempFolder dir;
  std::string why;
  {
    // The block limits how long the locks live: leaving it destroys them, which the acquire after
    // the block depends on.
    engine::DataFolderLock first = engine::DataFolderLock::Acquire(dir.path(), "velmora play", why);
    ASSERT_TRUE(first.held()) << why;
    engine::DataFolderLock second =
        engine::DataFolderLock::Acquire(dir.path(), "velmora script", why);
    EXPECT_FALSE(second.held());
    EXPECT_EQ(second.state(), engine::DataFolderLock::State::InUse);
    EXPECT_NE(why.find("in use by another game"), std::string::npos) << why;
    // Both attempts come from this one process, so the reported holder has the test's own process
    // number. The refusal must therefore work between two locks in one process, not only between
    // two processes.
    EXPECT_NE(why.find("process " + std::to_string(::getpid()) + ", velmora play"),
              std::string::npos)
        << why;

    // Moving passes the hold on without a gap: the new object holds the folder and a further
    // attempt is still refused.
    engine::DataFolderLock moved = std::move(first);
    EXPECT_TRUE(moved.held());
    EXPECT_FALSE(engine::DataFolderLock::Acquire(dir.path(), "again", why).held());
  }
  // Released with its holder; a lock file left by a holder that is gone
  // does not keep the next game out.
  engine::DataFolderLock next = engine::DataFolderLock::Acquire(dir.path(), "velmora play", why);
  EXPECT_TRUE(next.held()) << why;
  // The lock file holds a single line with the current holder's process number and label. The
  // labels of the refused attempts must not appear in it.
  EXPECT_EQ(ReadAll(dir.path() / "velmora.lock"), std::to_string(::getpid()) + " velmora play\n");
}

}  // namespace

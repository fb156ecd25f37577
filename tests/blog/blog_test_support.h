/*
 * Gives blog tests a runtime with known content, a known player and a story book, and a way to
 * write and read the blog state file without the parser under test. A test first stores keys or a
 * state file, then calls the parser and compares `State()` with a list of `StateEntry`. The
 * player's names, the language and the book are static and shared by all tests of a program, so
 * the fixture resets them on both sides of a test.
 */
#pragma once
// The blog's tests: a runtime on the blog fixture posts (or the shipped
// content), a story book with chapters to reach, and the blog state file
// read back as plain numbers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "src/blog/blog_data.h"
#include "src/blog/blog_parser.h"
#include "src/localization/language_manager.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace blog_test {

inline std::filesystem::path BlogFixtures() { return testing_support::FixturesRoot() / "blog"; }

// One `blog` element of the state file. Its place in the file says which post it belongs to, so no
// id is kept here.
struct StateEntry {
  int likes, comments, notif;
  std::string date;
  // Compares all four members, which lets whole vectors of entries be checked in one expectation.
  bool operator==(const StateEntry&) const = default;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside `StateEntry`.
inline void PrintTo(const StateEntry& e, std::ostream* os) {
  *os << "{" << e.likes << ", " << e.comments << ", " << e.notif << ", \"" << e.date << "\"}";
}

class BlogTest : public ::testing::Test {
 protected:
  // A derived fixture can pass another content folder.
  explicit BlogTest(std::filesystem::path content = BlogFixtures()) : rt(std::move(content)) {}

  void SetUp() override {
    velmora::GlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
    velmora::LanguageManager::chosenLanguage = "_usa";
    velmora::GlobalVariables::strMyName = "Ana";
    velmora::GlobalVariables::strDogName = "Biscuit";
    Chapters(4);
  }
  void TearDown() override {
    velmora::GlobalVariables::ResetForTests();
    velmora::LanguageManager::ResetForTests();
  }

  // A book of `n` playable chapters (the player's furthest one is read from the keys).
  void Chapters(int n) {
    // A new book replaces the one before, so calling this again in a test does not add to the old
    // chapters.
    velmora::GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
    for (int i = 0; i < n; ++i) {
      velmora::StoryChapter& c = velmora::GlobalVariables::storyBook->listChapter.emplace_back();
      c.name = std::to_string(i + 1);
      c.state = velmora::ChapterStatus::Unlock;
    }
  }

  std::filesystem::path StateFile() const { return rt.data() / "BlogState.xml"; }

  // A missing element reads as 0 or "". If the file cannot be loaded, the test fails and the list
  // is empty.
  std::vector<StateEntry> State() const {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(StateFile().c_str())) << StateFile();
    std::vector<StateEntry> out;
    for (pugi::xml_node b : doc.child("Blogs").children("blog"))
      out.push_back({b.child("likes").text().as_int(), b.child("comments").text().as_int(),
                     b.child("notif").text().as_int(), b.child("date").text().get()});
    return out;
  }

  // `date` goes into the XML as it stands, so it must hold no markup characters.
  void WriteState(const std::vector<StateEntry>& entries) const {
    std::string xml = "<?xml version=\"1.0\"?>\n<Blogs>\n";
    for (const StateEntry& e : entries)
      xml += "<blog><likes>" + std::to_string(e.likes) + "</likes><comments>" +
             std::to_string(e.comments) + "</comments><notif>" + std::to_string(e.notif) +
             "</notif><date>" + e.date + "</date></blog>\n";
    std::ofstream(StateFile()) << xml << "</Blogs>\n";
  }

  engine::Preferences& prefs() { return rt->prefs(); }

  // Stands before `rt`, so it is built first and destroyed last and covers the runtime's whole
  // life.
  engine::LogCapture log;
  testing_support::TestRuntime rt;
};

}  // namespace blog_test

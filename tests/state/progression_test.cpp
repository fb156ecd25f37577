/*
 * Checks how the story decides where the reader goes: the scene that follows, the scene that opens
 * a chapter, and the stored position, chapter choice and blog posts. The fixture installs an empty
 * book and gives access to in-memory preferences; a test adds a chapter, stores earlier choices as
 * records, then calls GlobalVariables, which combines the two. Two long tables drive parameterized
 * tests, one row per case, and their text also names the tests. The book and the other state are
 * global, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

using Records = std::map<std::string, std::string>;  // scene name -> "NextScene_" record

// This is also the result when no scene is found, one past the last index. It is larger than every
// index a rule gives in the tables (36 at most), so the two cannot be confused.
constexpr int kSceneCount = 40;

class ProgressionTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the runtime already exists. The book is
  // created directly instead of through SetStoryBook, which leaves it without chapters for the
  // tests to fill.
  ProgressionTest() {
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
    GlobalVariables::storyBook = std::make_unique<StoryBook>();
  }
  // The global state is cleared while the runtime and the log capture still exist, because members
  // are destroyed after this body.
  ~ProgressionTest() override { GlobalVariables::ResetForTests(); }

  StoryBook& book() { return *GlobalVariables::storyBook; }
  engine::MemoryPreferences& prefs() { return runtime.prefs(); }

  // One chapter of kSceneCount scenes named "scene_p<i>", with `named`
  // placed at their indexes; the reader at `current`.
  StoryChapter& Chapter(const std::string& name, const std::map<int, std::string>& named,
                        int current) {
    StoryChapter& chapter = book().listChapter.emplace_back();
    chapter.name = name;
    // The filler names run from "scene_p0" to "scene_p39". No rule or lookup in these tests uses
    // such a name, so a filler scene is reached only by its index.
    for (int i = 0; i < kSceneCount; ++i) {
      StoryScene& scene = chapter.listStoryScene.emplace_back();
      scene.nameChapter = name;
      scene.nameScene = "scene_p" + std::to_string(i);
    }
    // The given names replace fillers, so this follows the loop above, and each index must be
    // below kSceneCount.
    for (const auto& [index, sceneName] : named)
      chapter.listStoryScene[static_cast<std::size_t>(index)].nameScene = sceneName;
    // The chapter added last becomes the current one: after a second call the list has size 2 and
    // the index is 1.
    book().currentChapter = static_cast<int>(book().listChapter.size()) - 1;
    book().currentScene = current;
    return chapter;
  }

  // The key joins the prefix to the full scene name, so "scene_21" is stored as
  // "NextScene_scene_21", the key that SetNextScene writes.
  void Store(const Records& records) {
    for (const auto& [scene, value] : records) prefs().SetString("NextScene_" + scene, value);
  }

  testing_support::TestRuntime runtime;
  engine::LogCapture log;
};

// "scene_20=21b scene_24=Check": how a failing case reads.
std::string Describe(const Records& records) {
  // The map is sorted by scene name, so the text does not depend on the order in which a row lists
  // its records.
  std::string out;
  for (const auto& [scene, value] : records) out += (out.empty() ? "" : " ") + scene + "=" + value;
  return out.empty() ? "no records" : out;
}

// A test name from the case number and its text: letters and digits kept, the rest "_".
std::string CaseName(std::size_t index, const std::string& text) {
  // The number keeps names unique when two rows share their text. Rows 1 and 2 of the next-scene
  // table differ only in their targets and become "1_scene_21_scene_21_22b" and
  // "2_scene_21_scene_21_22b".
  std::string name = std::to_string(index) + "_";
  // The cast is needed because std::isalnum is undefined for negative values, which a plain char
  // can hold. GoogleTest accepts only letters, digits and underscores in these names.
  for (char ch : text) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

// ---- Next scene -------------------------------------------------------------------

struct NextCase {
  std::string current;  // the scene that ends, at index 1
  Records records;      // including the current scene's own record
  // An index into the chapter's scenes, or kSceneCount when the lookup finds none.
  int expected;
  // The default lets most rows leave this out. A row fills it when a scene has to be found by
  // name, with the index where that scene is placed.
  std::map<int, std::string> targets = {};  // scenes the generic lookup may find
};

// GoogleTest finds this overload through the namespace of NextCase and uses it to print a failing
// row as a sentence.
void PrintTo(const NextCase& c, std::ostream* os) {
  *os << c.current << " ends with " << Describe(c.records) << " -> scene index " << c.expected;
}

// P(w, x, y, z) paths, as record sets.
Records PA(const std::string& r103a) { return {{"scene_56", "57a"}, {"scene_103a", r103a}}; }
// The choice at scene_56 selects which scene_103 record decides, so the letters go together:
// PB("104b-0") stores "57b" for scene_56 and "104b-0" for scene_103b. In the rows that use these
// sets, a deciding value ending in "-0" gives the first, second or third result for a, b or c.
// Another value, such as "104a-1" or "x", gives the fourth.
Records PB(const std::string& r103b) { return {{"scene_56", "57b"}, {"scene_103b", r103b}}; }
Records PC(const std::string& r103c) { return {{"scene_56", "57c"}, {"scene_103c", r103c}}; }
// The set is taken by value, so the caller's copy stays as it was. A record already present for
// that scene is overwritten.
Records With(Records records, const std::string& scene, const std::string& value) {
  records[scene] = value;
  return records;
}
// "Check" as a scene's own record means that the next scene comes from the rule table, by way of
// earlier records, and not from the value itself.
Records Check(const std::string& scene, Records records = {}) {
  return With(std::move(records), scene, "Check");
}

// The current scene sits at index 1 in each row. Without a record the next index is 2; with "22b"
// the scene named "scene_22b" is looked up, giving 3 where it is placed there and 40 where it is
// absent. With "Check" the row of that scene decides: scene_24 gives 5 if scene_20 holds "21b" and
// 4 if it holds "21a". In Q rows "57a" and "57b" give the first two results and another value the
// third, which is why "57d" gives 7 for scene_70.
const std::vector<NextCase>& NextCases() {
  // A row that cannot decide falls back to the last value read, used as a scene name. For
  // scene_57a, scene_21 gives "22a" but scene_50 is missing, so "scene_22a" is looked up and found
  // at 12. When the first record is already missing, the last value is "Check" itself; no scene is
  // called "scene_Check", so the result is kSceneCount.
  static const std::vector<NextCase> cases = {
      // No record: the next scene in file order; a plain value: the scene of that name.
      {"scene_21", {}, 2},
      {"scene_21", {{"scene_21", "22b"}}, 3, {{3, "scene_22b"}}},
      {"scene_21", {{"scene_21", "22b"}}, kSceneCount},
      {"scene_999", Check("scene_999"), kSceneCount},  // "Check" at a scene no row names
      // Rows read by one record.
      {"scene_24", Check("scene_24", {{"scene_20", "21b"}}), 5},
      {"scene_24", Check("scene_24", {{"scene_20", "21a"}}), 4},
      {"scene_24", Check("scene_24"), kSceneCount},  // record missing: generic lookup of "Check"
      {"scene_27", Check("scene_27", {{"scene_21", "22a"}}), 5},
      {"scene_27", Check("scene_27", {{"scene_21", "22b"}}), 6},
      {"scene_32", Check("scene_32", {{"scene_21", "22a"}}), 4},
      {"scene_32", Check("scene_32", {{"scene_21", "22b"}}), 5},
      {"scene_43", Check("scene_43", {{"scene_21", "22a"}}), 1},
      {"scene_43", Check("scene_43", {{"scene_21", "22b"}}), 2},
      {"scene_53", Check("scene_53", {{"scene_21", "22a"}}), 14},
      {"scene_53", Check("scene_53", {{"scene_21", "22b"}}), 15},
      {"scene_57a", Check("scene_57a", {{"scene_21", "22a"}, {"scene_50", "Check1"}}), 6},
      {"scene_57a", Check("scene_57a", {{"scene_21", "22a"}, {"scene_50", "51"}}), 7},
      {"scene_57b", Check("scene_57b", {{"scene_21", "22b"}, {"scene_50", "Check1"}}), 5},
      {"scene_57c", Check("scene_57c", {{"scene_21", "22b"}, {"scene_50", "51"}}), 7},
      {"scene_57a",
       Check("scene_57a", {{"scene_21", "22a"}}),
       12,
       {{12, "scene_22a"}}},  // last value read
      {"scene_57b", Check("scene_57b", {{"scene_50", "Check1"}}), kSceneCount},
      {"scene_83a", Check("scene_83a", {{"scene_80", "81-0"}}), 7},
      {"scene_83a", Check("scene_83a", {{"scene_80", "81-1"}}), 8},
      {"scene_83b", Check("scene_83b", {{"scene_80", "81-0"}}), 9},
      {"scene_83b", Check("scene_83b", {{"scene_80", "81-1"}}), 10},
      {"scene_83c", Check("scene_83c", {{"scene_80", "81-0"}}), 11},
      {"scene_83c", Check("scene_83c", {{"scene_80", "81-1"}}), 12},
      {"scene_126a", Check("scene_126a", {{"scene_123", "124-0"}}), 9},
      {"scene_126b", Check("scene_126b", {{"scene_123", "124-1"}}), 10},
      {"scene_126c", Check("scene_126c", {{"scene_123", "124-0"}}), 9},
      {"scene_126d", Check("scene_126d", {{"scene_123", "124-1"}}), 10},
      {"scene_128", Check("scene_128", {{"scene_123", "124-0"}}), 12},
      {"scene_128", Check("scene_128", {{"scene_123", "124-1"}}), 13},
      {"scene_137", Check("scene_137", {{"scene_134", "Check4"}}), 11},
      {"scene_137", Check("scene_137", {{"scene_134", "135"}}), 12},
      {"scene_142a", Check("scene_142a", {{"scene_139a", "140-0"}}), 4},
      {"scene_142a", Check("scene_142a", {{"scene_139a", "140-1"}}), 8},
      {"scene_142a", Check("scene_142a", {{"scene_139a", "143x"}}), 20, {{20, "scene_143x"}}},
      {"scene_142b", Check("scene_142b", {{"scene_139b", "140-0"}}), 5},
      {"scene_142b", Check("scene_142b", {{"scene_139b", "140-1"}}), 9},
      {"scene_142c", Check("scene_142c", {{"scene_139c", "140-0"}}), 6},
      {"scene_142c", Check("scene_142c", {{"scene_139c", "140-1"}}), 10},
      {"scene_142d", Check("scene_142d", {{"scene_139d", "140-0"}}), 7},
      {"scene_142d", Check("scene_142d", {{"scene_139d", "140-1"}}), 11},
      {"scene_142d", Check("scene_142d", {{"scene_139d", "143x"}}), kSceneCount},
      {"scene_165a", Check("scene_165a", {{"scene_139a", "140-0"}}), 27},
      {"scene_165a", Check("scene_165a", {{"scene_139a", "140-1"}}), 28},
      {"scene_165b", Check("scene_165b", {{"scene_139b", "140-0"}}), 27},
      {"scene_165b", Check("scene_165b", {{"scene_139b", "140-1"}}), 28},
      {"scene_165c", Check("scene_165c", {{"scene_139c", "140-0"}}), 27},
      {"scene_165c", Check("scene_165c", {{"scene_139c", "140-1"}}), 28},
      {"scene_165d", Check("scene_165d", {{"scene_139d", "140-0"}}), 27},
      {"scene_165d", Check("scene_165d", {{"scene_139d", "140-1"}}), 28},
      // Q(x, y, z) rows.
      {"scene_59", Check("scene_59", {{"scene_56", "57a"}}), 9},
      {"scene_59", Check("scene_59", {{"scene_56", "57b"}}), 10},
      {"scene_59", Check("scene_59", {{"scene_56", "57c"}}), 11},
      {"scene_59", Check("scene_59"), kSceneCount},
      {"scene_62", Check("scene_62", {{"scene_56", "57a"}}), 1},
      {"scene_68", Check("scene_68", {{"scene_56", "57b"}}), 2},
      {"scene_68", Check("scene_68", {{"scene_56", "57c"}}), 3},
      {"scene_70", Check("scene_70", {{"scene_56", "57a"}}), 5},
      {"scene_70", Check("scene_70", {{"scene_56", "57b"}}), 6},
      {"scene_70", Check("scene_70", {{"scene_56", "57d"}}), 7},
      {"scene_74", Check("scene_74", {{"scene_56", "57a"}}), 4},
      {"scene_82", Check("scene_82", {{"scene_56", "57b"}}), 5},
      {"scene_82", Check("scene_82", {{"scene_56", "57c"}}), 6},
      {"scene_78", Check("scene_78", {{"scene_56", "57a"}}), 10},
      {"scene_78", Check("scene_78", {{"scene_56", "57b"}}), 11},
      {"scene_78", Check("scene_78", {{"scene_56", "57c"}}), 12},
      {"scene_92", Check("scene_92", {{"scene_56", "57a"}}), 8},
      {"scene_92", Check("scene_92", {{"scene_56", "57b"}}), 9},
      {"scene_92", Check("scene_92", {{"scene_56", "57c"}}), 10},
      {"scene_95", Check("scene_95", {{"scene_56", "57a"}}), 2},
      {"scene_95", Check("scene_95", {{"scene_56", "57b"}}), 3},
      {"scene_95", Check("scene_95", {{"scene_56", "57c"}}), 4},
      {"scene_98", Check("scene_98", {{"scene_56", "57a"}}), 7},
      {"scene_98", Check("scene_98", {{"scene_56", "57b"}}), 8},
      {"scene_98", Check("scene_98", {{"scene_56", "57c"}}), 9},
      // P(w, x, y, z) rows.
      {"scene_107", Check("scene_107", PA("104a-0")), 2},
      {"scene_107", Check("scene_107", PB("104b-0")), 3},
      {"scene_107", Check("scene_107", PC("104c-0")), 4},
      {"scene_107", Check("scene_107", PA("104a-1")), 5},
      {"scene_107", Check("scene_107", PC("104c-1")), 5},
      {"scene_107",
       Check("scene_107", {{"scene_56", "57b"}}),
       13,
       {{13, "scene_57b"}}},  // deciding record missing
      {"scene_112", Check("scene_112", PA("104a-0")), 5},
      {"scene_112", Check("scene_112", PB("104b-0")), 6},
      {"scene_112", Check("scene_112", PC("104c-0")), 7},
      {"scene_112", Check("scene_112", PB("104b-1")), 8},
      {"scene_116", Check("scene_116", PA("104a-0")), 12},
      {"scene_116", Check("scene_116", PB("104b-0")), 13},
      {"scene_116", Check("scene_116", PC("104c-0")), 14},
      {"scene_116", Check("scene_116", PA("x")), 15},
      {"scene_120", Check("scene_120", PA("104a-0")), 9},
      {"scene_120", Check("scene_120", PB("104b-0")), 10},
      {"scene_120", Check("scene_120", PC("104c-0")), 11},
      {"scene_120", Check("scene_120", PB("104b-1")), 12},
      {"scene_125-0", Check("scene_125-0", PA("104a-0")), 5},
      {"scene_125-0", Check("scene_125-0", PB("104b-0")), 6},
      {"scene_125-0", Check("scene_125-0", PC("104c-0")), 7},
      {"scene_125-0", Check("scene_125-0", PC("x")), 8},
      {"scene_129-0", Check("scene_129-0", PA("104a-0")), 14},
      {"scene_129-1", Check("scene_129-1", PB("104b-0")), 15},
      {"scene_129-0", Check("scene_129-0", PC("104c-0")), 16},
      {"scene_129-1", Check("scene_129-1", PA("x")), 17},
      {"scene_138-0", Check("scene_138-0", PA("104a-0")), 13},
      {"scene_138-1", Check("scene_138-1", PB("104b-0")), 14},
      {"scene_138-0", Check("scene_138-0", PC("104c-0")), 15},
      {"scene_138-1", Check("scene_138-1", PA("x")), 16},
      {"scene_140-0", Check("scene_140-0", PA("104a-0")), 19},
      {"scene_140-1", Check("scene_140-1", PB("104b-0")), 20},
      {"scene_140-0", Check("scene_140-0", PC("104c-0")), 21},
      {"scene_140-1", Check("scene_140-1", PB("x")), 22},
      {"scene_148-1", Check("scene_148-1", PA("104a-0")), 33},
      {"scene_148-1", Check("scene_148-1", PB("104b-0")), 34},
      {"scene_148-1", Check("scene_148-1", PC("104c-0")), 35},
      {"scene_148-1", Check("scene_148-1", PC("x")), 36},
      {"scene_158-0", Check("scene_158-0", PA("104a-0")), 2},
      {"scene_158-1", Check("scene_158-1", PB("104b-0")), 3},
      {"scene_158-0", Check("scene_158-0", PC("104c-0")), 4},
      {"scene_158-1", Check("scene_158-1", PC("x")), 5},
      {"scene_161", Check("scene_161", PA("104a-0")), 11},
      {"scene_161", Check("scene_161", PB("104b-0")), 12},
      {"scene_161", Check("scene_161", PC("104c-0")), 13},
      {"scene_161", Check("scene_161", PA("x")), 14},
      // Numbered markers, whatever the current scene.
      {"scene_1", {{"scene_1", "Check1"}, {"scene_21", "22a"}}, 5},
      {"scene_1", {{"scene_1", "Check1"}, {"scene_21", "22b"}}, 7},
      {"scene_1", {{"scene_1", "Check1"}, {"scene_21", "22c"}}, 9, {{9, "scene_22c"}}},
      {"scene_1", {{"scene_1", "Check1"}}, kSceneCount},
      {"scene_59", {{"scene_59", "Check2"}, {"scene_21", "22a"}}, 6},
      {"scene_1", {{"scene_1", "Check2"}, {"scene_21", "22b"}}, 8},
      {"scene_1", With(PA("104a-0"), "scene_1", "Check3"), 16},
      {"scene_1", With(PB("104b-0"), "scene_1", "Check3"), 17},
      {"scene_1", With(PC("104c-0"), "scene_1", "Check3"), 18},
      {"scene_1", With(PA("x"), "scene_1", "Check3"), 19},
      {"scene_1", With(PA("104a-0"), "scene_1", "Check4"), 1},
      {"scene_1", With(PB("104b-0"), "scene_1", "Check4"), 2},
      {"scene_1", With(PC("104c-0"), "scene_1", "Check4"), 3},
      {"scene_1", With(PB("x"), "scene_1", "Check4"), 4},
      {"scene_1", With(PA("104a-0"), "scene_1", "Check5"), 5},
      {"scene_1", With(PB("104b-0"), "scene_1", "Check5"), 6},
      {"scene_1", With(PC("104c-0"), "scene_1", "Check5"), 7},
      {"scene_1", With(PC("x"), "scene_1", "Check5"), 8},
      {"scene_1",
       {{"scene_1", "Check6"}},
       30,
       {{30, "scene_Check6"}}},  // not a marker: a scene name
  };
  // The numbered markers at the end of the table, "Check1" to "Check5", follow their own rule in
  // whatever scene they are stored. Even scene_59, which has a row of its own, goes to 6 under
  // "Check2" when scene_21 holds "22a". "Check6" is no marker, so it is treated as part of a scene
  // name and found at 30.
  return cases;
}

class NextSceneRuleTest : public ProgressionTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextSceneRuleTest, PicksTheSceneIndex) {
  const NextCase& c = GetParam();
  SCOPED_TRACE(::testing::PrintToString(c));
  std::map<int, std::string> named = c.targets;
  // Set after the targets are copied, so the ending scene takes index 1 even if a target names
  // that index.
  named[1] = c.current;
  // The chapter name is the same for the whole table, so the results can depend only on scene
  // names and records.
  Chapter("30", named, 1);
  Store(c.records);
  EXPECT_EQ(GlobalVariables::GetNextScene(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(RuleTable, NextSceneRuleTest, ::testing::ValuesIn(NextCases()),
                         [](const auto& info) {
                           // The description alone may repeat between rows; the index passed to
                           // CaseName is what makes each test name valid as a unique one.
                           return CaseName(info.index,
                                           info.param.current + " " + Describe(info.param.records));
                         });

TEST_F(ProgressionTest, EveryTableSceneIsCovered) {
  // Each scene the rule table names appears in at least one case above.
  const std::vector<std::string> tableScenes = {
      "scene_24",    "scene_27",    "scene_32",    "scene_43",   "scene_53",    "scene_57a",
      "scene_57b",   "scene_57c",   "scene_59",    "scene_62",   "scene_68",    "scene_70",
      "scene_74",    "scene_82",    "scene_78",    "scene_83a",  "scene_83b",   "scene_83c",
      "scene_92",    "scene_95",    "scene_98",    "scene_107",  "scene_112",   "scene_116",
      "scene_120",   "scene_125-0", "scene_126a",  "scene_126b", "scene_126c",  "scene_126d",
      "scene_128",   "scene_129-0", "scene_129-1", "scene_137",  "scene_138-0", "scene_138-1",
      "scene_140-0", "scene_140-1", "scene_142a",  "scene_142b", "scene_142c",  "scene_142d",
      "scene_148-1", "scene_158-0", "scene_158-1", "scene_161",  "scene_165a",  "scene_165b",
      "scene_165c",  "scene_165d"};
  // The list above is written by hand, so a scene added to the rules has to be added there as well
  // as to the cases. Only a row whose ending scene has that name counts; a mention in its records
  // does not.
  for (const std::string& scene : tableScenes) {
    bool found = false;
    for (const NextCase& c : NextCases()) found = found || c.current == scene;
    // A non-fatal check, so one run reports every scene that has no case.
    EXPECT_TRUE(found) << scene;
  }
}

TEST_F(ProgressionTest, BookMovesToTheRecordedSceneAndEndsTheChapter) {
  Chapter("3", {{1, "scene_21"}, {3, "scene_22b"}}, 1);
  // The three counters get values other than their start values, so that the move to the next
  // scene can be seen to reset them.
  book().currentStoryItem = 4;
  book().currentLine = 2;
  book().currentAnswerIndex = 1;
  // The record is filed under the name of the scene being read, so this has to happen while the
  // book still stands at scene_21.
  GlobalVariables::SetNextScene("22b");
  EXPECT_EQ(prefs().GetString("NextScene_scene_21"), "22b");
  // Unlike GlobalVariables::GetNextScene, which returns an index, this call moves the book and
  // returns the scene itself. It follows the record to index 3 and does not simply step on to 2.
  StoryScene* next = book().GetNextScene();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->nameScene, "scene_22b");
  EXPECT_EQ(book().currentScene, 3);
  EXPECT_EQ(book().currentStoryItem + book().currentLine, 0);
  EXPECT_EQ(book().currentAnswerIndex, -1);

  // From the last index, 39, with no record stored, the step leads to 40. The book keeps that
  // position although no scene is returned, so currentScene may equal the scene count after a
  // chapter ends.
  book().currentScene = kSceneCount - 1;
  EXPECT_EQ(book().GetNextScene(), nullptr);  // past the last scene: end of chapter
  EXPECT_EQ(book().currentScene, kSceneCount);
}

TEST_F(ProgressionTest, RecordsAreKeyedByTheCurrentSceneName) {
  Chapter("3", {{2, "scene_156"}}, 2);
  // The saved-scene record uses the current scene's name but its own prefix, so it does not create
  // or change the "NextScene_" record of that scene.
  GlobalVariables::SetSaveScene("158-1");
  // This key comes from the argument and not from the book: the current chapter is "3", yet
  // "Finished_4" is written.
  GlobalVariables::SetFinished("4");
  EXPECT_EQ(prefs().GetString("SaveScene_scene_156"), "158-1");
  EXPECT_EQ(prefs().GetString("Finished_4"), "End");
  EXPECT_FALSE(prefs().HasKey("NextScene_scene_156"));
}

// ---- Start scene --------------------------------------------------------------------

struct StartCase {
  // The name of the chapter, not its index. Each case runs with a single chapter at index 0, so
  // the rules can only recognize it by name.
  std::string chapter;
  Records records;
  int expected;
  // These are kept apart from the branch records because a rule may read one kind and ignore the
  // other, as chapter 25 does.
  Records saved = {};  // "SaveScene_" records
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << "chapter " << c.chapter << " with " << Describe(c.records);
  // The saved part is printed only when there is one, since most rows have none.
  if (!c.saved.empty()) *os << ", saved " << Describe(c.saved);
  *os << " -> scene index " << c.expected;
}

// A start rule belongs to a chapter name, and 0 is the result when no rule applies or a record is
// missing. Chapter 9 reads two records: scene_21 selects scene_47a or scene_47b, and "48b" there
// gives 1 after "22a" but 2 after "22b". With "22c" neither is selected, so "48b" in scene_47a
// changes nothing and the result is 0.
const std::vector<StartCase>& StartCases() {
  // Chapter 21 first asks scene_123: "124-0" gives 0, while "124-1" goes on to the scene_56 and
  // scene_103 records for 1 to 4. Chapter 25 reads the saved record of scene_156 instead of its
  // branch record. The last row stores records that other chapters react to, and chapter 2 still
  // opens at 0.
  static const std::vector<StartCase> cases = {
      {"4", {{"scene_15", "16b"}}, 1},
      {"4", {{"scene_15", "16a"}}, 0},
      {"5", {{"scene_21", "22b"}}, 1},
      {"6", {{"scene_21", "22b"}}, 1},
      {"7", {{"scene_21", "22b"}}, 1},
      {"7", {{"scene_21", "22a"}}, 0},
      {"9", {{"scene_21", "22a"}, {"scene_47a", "48"}}, 0},
      {"9", {{"scene_21", "22a"}, {"scene_47a", "48b"}}, 1},
      {"9", {{"scene_21", "22a"}}, 0},
      {"9", {{"scene_21", "22b"}, {"scene_47b", "48"}}, 0},
      {"9", {{"scene_21", "22b"}, {"scene_47b", "48b"}}, 2},
      {"9", {{"scene_21", "22c"}, {"scene_47a", "48b"}}, 0},
      {"13", {{"scene_56", "57a"}}, 0},
      {"15", {{"scene_56", "57b"}}, 1},
      {"17", {{"scene_56", "57c"}}, 2},
      {"13", {}, 0},
      {"19", PA("104a-0"), 0},
      {"20", PB("104b-0"), 1},
      {"23", PC("104c-0"), 2},
      {"24", PA("x"), 3},
      {"19", {{"scene_56", "57a"}}, 0},
      {"21", {{"scene_123", "124-0"}}, 0},
      {"21", With(PA("104a-0"), "scene_123", "124-1"), 1},
      {"21", With(PB("104b-0"), "scene_123", "124-1"), 2},
      {"21", With(PC("104c-0"), "scene_123", "124-1"), 3},
      {"21", With(PC("x"), "scene_123", "124-1"), 4},
      {"21", PB("104b-0"), 0},  // without R("scene_123") the rule does not apply
      {"25", {}, 1, {{"scene_156", "158-1"}}},
      {"25", {}, 0, {{"scene_156", "158-0"}}},
      {"25", {{"scene_156", "158-1"}}, 0},  // the branch record is not the saved one
      {"2", With(PA("104a-0"), "scene_15", "16b"), 0},
  };
  return cases;
}

class StartSceneRuleTest : public ProgressionTest,
                           public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartSceneRuleTest, PicksTheFirstScene) {
  const StartCase& c = GetParam();
  SCOPED_TRACE(::testing::PrintToString(c));
  Chapter(c.chapter, {}, 0);
  Store(c.records);
  // Saved records go under the prefix that SetSaveScene writes, so a rule reading "NextScene_"
  // keys does not see them.
  for (const auto& [scene, value] : c.saved) prefs().SetString("SaveScene_" + scene, value);
  EXPECT_EQ(GlobalVariables::GetStartScene(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(RuleTable, StartSceneRuleTest, ::testing::ValuesIn(StartCases()),
                         [](const auto& info) {
                           const StartCase& c = info.param;
                           std::string text = "chapter_" + c.chapter + " " + Describe(c.records);
                           // Both saved rows of chapter 25 would otherwise read "no records", so
                           // the saved part is what tells their names apart.
                           if (!c.saved.empty()) text += " saved " + Describe(c.saved);
                           return CaseName(info.index, text);
                         });

// ---- Position, chapter choice, unlocked chapters ----------------------------------------

TEST_F(ProgressionTest, OneWarningNamesTheBooksNamesTheBuiltInRulesReactTo) {
  // Neither this chapter nor its scene appears in the expected warning, which shows that names
  // without a rule are left out.
  Chapter("3", {{0, "scene_12"}}, 0);
  // One name for each kind of rule: chapter 4 may open at another scene, the records of scene_15
  // and scene_21 are read by rules, and scene_24 has a next-scene table.
  Chapter("4", {{1, "scene_15"}, {2, "scene_24"}, {3, "scene_21"}}, 0);
  GlobalVariables::WarnOfBuiltInRuleNames();
  // One record for the whole book, however many names match. The check is fatal because the lines
  // below read entry 0.
  ASSERT_EQ(log.Records().size(), 1u) << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(log.Records()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Lines()[0],
            "GlobalVariables: the built-in rules react to names in this book (chapters that may "
            "open at another first scene: 4; scenes whose records the rules read: scene_15, "
            "scene_21; scenes with a fixed next-scene table: scene_24); see content/README.md");

  // The first warning and both chapters have to go, otherwise they would still count in the second
  // half.
  log.Clear();
  book().listChapter.clear();
  Chapter("1", {{0, "scene_1"}, {1, "scene_4b"}}, 0);
  GlobalVariables::WarnOfBuiltInRuleNames();
  EXPECT_TRUE(log.Lines().empty()) << "a book clear of the rules' names is not warned about";
}

TEST_F(ProgressionTest, SaveCurrentProgressStoresAndLogsThePosition) {
  Chapter("1", {}, 2);
  book().currentStoryItem = 3;
  book().currentLine = 1;
  book().currentAnswerIndex = 0;
  const int saves = prefs().saveCount();
  GlobalVariables::SaveCurrentProgress();
  // The expected index is 0, so the fallback is -5: a key that was not written cannot pass.
  EXPECT_EQ(prefs().GetInt("currentChapter", -5), 0);
  EXPECT_EQ(prefs().GetInt("currentScene"), 2);
  EXPECT_EQ(prefs().GetInt("currentStoryItem"), 3);
  EXPECT_EQ(prefs().GetInt("currentAnswer"), 0);
  EXPECT_EQ(prefs().GetInt("currentLine"), 1);
  EXPECT_GT(prefs().saveCount(), saves);
  // The logged numbers are chapter, scene, story item and line, in that order; the answer index is
  // not among them. The uneven spacing is part of the expected text.
  EXPECT_EQ(log.Count("- 0- 2 - 3 - 1"), 1);
}

TEST_F(ProgressionTest, ChoosingAChapter) {
  Chapter("1", {}, 2);
  Chapter("2", {}, 0);  // current: chapter index 1
  // Scene 5 and item 3 stand for a reader partway through the chapter, a position that differs
  // from its start.
  book().currentScene = 5;
  book().currentStoryItem = 3;
  // Choosing the chapter that is already current changes nothing and writes nothing, which is why
  // "currentScene" is still missing from the store.
  GlobalVariables::SetChapterStory(1);  // the current chapter: the reader resumes
  EXPECT_EQ(book().currentScene, 5);
  EXPECT_FALSE(prefs().HasKey("currentScene"));

  book().currentAnswerIndex = 1;
  // Another chapter starts from its beginning, and the new position is stored at once. Chapter "1"
  // had been built with the reader at scene 2, but that place is not remembered.
  GlobalVariables::SetChapterStory(0);
  EXPECT_EQ(book().currentChapter, 0);
  EXPECT_EQ(book().currentScene, 0);
  EXPECT_EQ(book().currentStoryItem, 0);
  EXPECT_EQ(book().currentAnswerIndex, -1);
  EXPECT_EQ(prefs().GetInt("currentChapter", -5), 0);
  EXPECT_EQ(prefs().GetInt("currentScene", -5), 0);
  EXPECT_EQ(prefs().GetInt("currentAnswer"), -1);
}

TEST_F(ProgressionTest, LastUnlockedChapter) {
  using S = ChapterStatus;
  // The search runs from the front and stops at the first gap. Lock ends it before that chapter,
  // so Unlock, Unlock, Lock, Unlock gives 1. FreeToUnlock still counts but ends it there, so
  // Unlock, FreeToUnlock, Unlock also gives 1. Promotion is passed over, which is how the next row
  // reaches 2. An empty list or a locked first chapter gives 0.
  const std::vector<std::pair<std::vector<S>, int>> cases = {
      {{}, 0},
      {{S::Lock, S::Unlock}, 0},
      {{S::Unlock, S::Unlock, S::Lock, S::Unlock}, 1},
      {{S::Unlock, S::FreeToUnlock, S::Unlock}, 1},
      {{S::Unlock, S::Promotion, S::Unlock, S::End}, 2},
      {{S::FreeToUnlock, S::Unlock}, 0},
  };
  for (const auto& [states, expected] : cases) {
    // The fixture's book is shared by all rows, so the chapters of the previous row are removed
    // first. Only the state is set, since the search depends on nothing else here.
    book().listChapter.clear();
    for (S s : states) book().listChapter.emplace_back().state = s;
    SCOPED_TRACE(::testing::PrintToString(states));
    EXPECT_EQ(GlobalVariables::GetLastUnlockSceneIndex(), expected);
  }
}

// ---- Blog posts unlocked by the story ----------------------------------------------

TEST_F(ProgressionTest, NewBlogPostPressesTheBlogButton) {
  // The button is found by its object name, "ButtonBlog", so the object has to exist before
  // SetNewBlog is called.
  engine::GameObject* object = runtime->CreateObject("ButtonBlog");
  auto* button = object->AddComponent<engine::Button>();
  int taps = 0;
  button->onClick.AddListener([&] { ++taps; });
  const int saves = prefs().saveCount();
  // The first number is the post and the second its title: post 3 with title 1 is stored as
  // "Blog_3" = 1, and newBlogId becomes 3.
  GlobalVariables::SetNewBlog(3, 1);
  EXPECT_EQ(prefs().GetInt("Blog_3", -1), 1);
  EXPECT_EQ(GlobalVariables::newBlogId, 3);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(prefs().saveCount(), saves);  // saved with the next progress save

  // Only the press depends on this flag. The second post is still recorded as the new one, so
  // newBlogId moves on to 4 while the taps stay at 1.
  button->interactable = false;  // a button that cannot be tapped is not pressed either
  GlobalVariables::SetNewBlog(4, 2);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(GlobalVariables::newBlogId, 4);
}

TEST_F(ProgressionTest, APostUnlockedBeforeTakesTheNewTitleWithoutOpeningTheBlog) {
  // The unlocking line is replayed when the player comes back from the blog.
  engine::GameObject* object = runtime->CreateObject("ButtonBlog");
  int taps = 0;
  object->AddComponent<engine::Button>()->onClick.AddListener([&] { ++taps; });
  GlobalVariables::SetNewBlog(3, 1);
  // Cleared by hand to stand for the blog having shown the post. Without this, the later check
  // could not tell whether the second call had set the id again.
  GlobalVariables::newBlogId = 0;  // the blog opened it
  // "Blog_3" already exists, so this call only replaces the title, from 1 to 2. Pressing the
  // button again would send the player back to the blog each time the line is replayed.
  GlobalVariables::SetNewBlog(3, 2);
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(GlobalVariables::newBlogId, 0);
  EXPECT_EQ(prefs().GetInt("Blog_3", -1), 2);
}

TEST_F(ProgressionTest, NewBlogPostWithoutAButtonIsStillRecorded) {
  // No button object exists in this test. The post is stored all the same, and the missing button
  // is reported as a warning, not an error.
  GlobalVariables::SetNewBlog(2, 5);
  EXPECT_EQ(prefs().GetInt("Blog_2", -1), 5);
  EXPECT_TRUE(
      log.Has(engine::LogLevel::Warning,
              "GlobalVariables: no button \"ButtonBlog\" on this screen for the new blog post"));
}

}  // namespace
}  // namespace velmora

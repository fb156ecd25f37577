// Start-up of the global state, the reading position and the profile.

#include <string>
#include <vector>

#include "src/story/story_book.h"
#include "tests/state/state_test_support.h"

namespace velmora::testing {
namespace {

using GlobalStateTest = StateTest;

TEST_F(GlobalStateTest, FirstRunOnAnEmptyStoreResetsAndStoresDefaults) {
  std::vector<std::string> checked;
  // The hook has to be in place before SetStoryBook, because the name is checked during that call.
  // It records each name it is given, so the comparison at the end covers both the value and the
  // number of calls.
  GlobalVariables::testerNameCheck = [&](const std::string& name) { checked.push_back(name); };

  // SetStoryBook fills the book, the position and the profile. SetStoryShop handles the language,
  // so both calls are needed before "choosenLanguage" can be checked below.
  GlobalVariables::SetStoryBook();
  GeneralGlobalVariables::SetStoryShop();

  // A fatal check, since the next line dereferences the pointer.
  ASSERT_NE(GlobalVariables::storyBook, nullptr);
  const StoryBook& book = *GlobalVariables::storyBook;
  EXPECT_EQ(book.listChapter.size(), 2u);
  EXPECT_EQ(book.dicColorHair.size(), 2u) << "the catalog is read into the new book";
  EXPECT_EQ(book.currentChapter, 0);
  EXPECT_EQ(book.currentScene, 0);
  EXPECT_EQ(book.currentStoryItem, 0);
  // The answer index starts at -1, unlike the other four position values, because 0 is already an
  // index.
  EXPECT_EQ(book.currentAnswerIndex, -1);
  EXPECT_EQ(book.currentLine, 0);

  // The fallback 99 is none of the expected values, so a key that was not written fails here
  // instead of reading as a plausible 0.
  EXPECT_EQ(prefs().GetInt("currentChapter", 99), 0);
  EXPECT_EQ(prefs().GetInt("currentScene", 99), 0);
  EXPECT_EQ(prefs().GetInt("currentStoryItem", 99), 0);
  EXPECT_EQ(prefs().GetInt("currentAnswer", 99), -1);
  EXPECT_EQ(prefs().GetInt("currentLine", 99), 0);

  const std::vector<std::pair<std::string, std::string>> profile = {
      {"myname", "Player"},       {"dogname", "Lady Daredevil"},  {"blogname", "Lady Daredevil"},
      {"babyname", "Alisa"},      {"myclothes", "SchoolUniform"}, {"WeponBowOnMe", "Off"},
      {"choosenLanguage", "_usa"}};
  for (const auto& [key, value] : profile) EXPECT_EQ(prefs().GetString(key), value) << key;
  EXPECT_EQ(GlobalVariables::strMyName, "Player");
  EXPECT_EQ(GlobalVariables::strDogName, "Lady Daredevil");
  EXPECT_EQ(GlobalVariables::strBlogName, "Lady Daredevil");
  EXPECT_EQ(GlobalVariables::strBabyName, "Alisa");
  EXPECT_EQ(GlobalVariables::strMyChlothes, "SchoolUniform");
  EXPECT_EQ(GlobalVariables::strWeponBowOnMe, "Off");
  EXPECT_EQ(GlobalVariables::strAnimActor, "none");
  EXPECT_EQ(GeneralGlobalVariables::strMyLanguage, "_usa");
  EXPECT_EQ(checked, std::vector<std::string>{"Player"}) << "the tester check runs once";
  EXPECT_GT(prefs().saveCount(), 0);
  EXPECT_EQ(log.ErrorCount(), 0) << ::testing::PrintToString(log.Lines());
}

// Everything is put in the store before SetStoryBook, which reads the position, the names and the
// finished chapters in that one call.
TEST_F(GlobalStateTest, RestoresTheSavedPositionAndProfile) {
  prefs().SetInt("currentChapter", 1);
  prefs().SetInt("currentScene", 2);
  prefs().SetInt("currentStoryItem", 3);
  prefs().SetInt("currentAnswer", 1);  // "currentLine" missing: reads as 0
  prefs().SetString("myname", "Mira");
  prefs().SetString("dogname", "Biscuit");
  // This is the same record that SetFinished("4") writes. Start-up derives the bow from it, so
  // "WeponBowOnMe" turns "On" although that key was not stored here.
  prefs().SetString("Finished_4", "End");
  std::vector<std::string> checked;
  GlobalVariables::testerNameCheck = [&](const std::string& name) { checked.push_back(name); };

  GlobalVariables::SetStoryBook();

  const StoryBook& book = *GlobalVariables::storyBook;
  EXPECT_EQ(book.currentChapter, 1);
  EXPECT_EQ(book.currentScene, 2);
  EXPECT_EQ(book.currentStoryItem, 3);
  EXPECT_EQ(book.currentAnswerIndex, 1);
  EXPECT_EQ(book.currentLine, 0);
  // On a first run all five position keys are written. Here the other four exist, so the missing
  // one is read as 0 and stays missing.
  EXPECT_FALSE(prefs().HasKey("currentLine")) << "a restore writes no position";
  EXPECT_EQ(GlobalVariables::strMyName, "Mira");
  EXPECT_EQ(GlobalVariables::strDogName, "Biscuit");
  // Defaults apply key by key: "babyname" was not stored and becomes "Alisa", while the stored
  // names beside it are kept.
  EXPECT_EQ(GlobalVariables::strBabyName, "Alisa");
  EXPECT_EQ(GlobalVariables::strWeponBowOnMe, "On") << "chapter 4 finished: the bow is carried";
  EXPECT_EQ(prefs().GetString("WeponBowOnMe"), "On");
  EXPECT_EQ(checked, std::vector<std::string>{"Mira"});
}

TEST_F(GlobalStateTest, EachStartUpBuildsAFreshBook) {
  GlobalVariables::SetStoryBook();
  // The old book is changed on purpose. If the second start-up reused it, the chapter count would
  // not come back as exactly 2: an emptied list would stay at 0 and the palette could grow to 4.
  GlobalVariables::storyBook->currentScene = 1;
  GlobalVariables::storyBook->listChapter.clear();
  GlobalVariables::SetStoryBook();
  EXPECT_EQ(GlobalVariables::storyBook->listChapter.size(), 2u);
  EXPECT_EQ(GlobalVariables::storyBook->dicColorHair.size(), 2u)
      << "no repeated catalog ids on a rebuild";
  EXPECT_EQ(log.ErrorCount(), 0) << ::testing::PrintToString(log.Lines());
}

TEST_F(GlobalStateTest, ResetStoryMovesToTheStartAndSaves) {
  GlobalVariables::SetStoryBook();
  // The reference is still used after ResetStory, so that call has to reset the existing book in
  // place. Replacing the book there would leave this reference dangling.
  StoryBook& book = *GlobalVariables::storyBook;
  // Each field gets a value other than its start value, so a field that the reset skips shows up
  // below.
  book.currentChapter = 1;
  book.currentScene = 1;
  book.currentStoryItem = 4;
  book.currentAnswerIndex = 2;
  book.currentLine = 3;
  prefs().SetInt("currentScene", 1);
  // The count is taken after the setup, so only a save made by ResetStory itself can raise it.
  const int saves = prefs().saveCount();

  GlobalVariables::ResetStory();

  EXPECT_EQ(book.currentChapter, 0);
  EXPECT_EQ(book.currentScene, 0);
  EXPECT_EQ(book.currentStoryItem, 0);
  EXPECT_EQ(book.currentAnswerIndex, -1);
  EXPECT_EQ(book.currentLine, 0);
  EXPECT_EQ(prefs().GetInt("currentScene", 99), 0);
  EXPECT_EQ(prefs().GetInt("currentAnswer", 99), -1);
  EXPECT_GT(prefs().saveCount(), saves);
}

// No book is created here, so ResetStory has to write the start position to the store without
// touching a book.
TEST_F(GlobalStateTest, ResetStoryWithoutABookStillWritesThePosition) {
  GlobalVariables::ResetStory();
  EXPECT_EQ(prefs().GetInt("currentAnswer", 99), -1);
  EXPECT_TRUE(prefs().HasKey("currentScene"));
}

TEST_F(GlobalStateTest, ProfileSettersRefuseAnEmptyText) {
  // A row holds a setter, the static field it fills and the key it stores under. The field is an
  // ordinary pointer, which works because the fields are static.
  struct Case {
    void (*set)(const std::string&);
    std::string* field;
    const char* key;
  };
  const std::vector<Case> cases = {
      {&GlobalVariables::SetMyName, &GlobalVariables::strMyName, "myname"},
      {&GlobalVariables::SetDogName, &GlobalVariables::strDogName, "dogname"},
      {&GlobalVariables::SetBlogName, &GlobalVariables::strBlogName, "blogname"},
      {&GlobalVariables::SetBabyName, &GlobalVariables::strBabyName, "babyname"},
      {&GlobalVariables::SetMyClothes, &GlobalVariables::strMyChlothes, "myclothes"},
      {&GlobalVariables::SetWeponBowOnMe, &GlobalVariables::strWeponBowOnMe, "WeponBowOnMe"},
  };
  int testerChecks = 0;
  GlobalVariables::testerNameCheck = [&](const std::string&) { ++testerChecks; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int saves = prefs().saveCount();
    // "On" is short and has no outer spaces, so normalizing a name leaves it unchanged and one
    // value serves all the setters.
    c.set("On");
    EXPECT_EQ(*c.field, "On");
    EXPECT_EQ(prefs().GetString(c.key), "On");
    EXPECT_GT(prefs().saveCount(), saves) << "stored at once";

    // The log is emptied before the refused call, so the error found below must come from this row
    // and not from an earlier one.
    log.Clear();
    c.set("");
    EXPECT_EQ(*c.field, "On");
    EXPECT_EQ(prefs().GetString(c.key), "On");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Invalid Format - prazan string"));
  }
  // Only SetMyName runs the tester check. It is called twice, with "On" and with "", and the empty
  // text is refused before the hook, which leaves a count of 1.
  EXPECT_EQ(testerChecks, 1) << "only an accepted name is checked";
}

TEST_F(GlobalStateTest, ChapterStatusIsStoredByListIndex) {
  // A chapter without a stored status reads as -1, which differs from the stored 0 for Unlock and
  // 1 for FreeToUnlock. No book is needed: the index only becomes part of the key, as in
  // "ChapterStatus_3".
  EXPECT_EQ(GlobalVariables::GetChapterStatus(3), -1);
  GlobalVariables::SetChapterStatus(3, ChapterStatus::FreeToUnlock);
  EXPECT_EQ(prefs().GetInt("ChapterStatus_3", 99), 1);
  EXPECT_EQ(GlobalVariables::GetChapterStatus(3), 1);
  GlobalVariables::SetChapterStatus(3, ChapterStatus::Unlock);
  EXPECT_EQ(GlobalVariables::GetChapterStatus(3), 0);
}

TEST_F(GlobalStateTest, TheLanguageChoiceShowsUntilTheFirstRunIsConfirmed) {
  // Asking does not mark the run: a player who leaves before naming the heroine is asked again.
  EXPECT_TRUE(GlobalVariables::ShowStartLanguage());
  // The second call repeats the first to show that asking changes nothing. An answer that marked
  // the run by itself would give false here.
  EXPECT_TRUE(GlobalVariables::ShowStartLanguage());
  EXPECT_FALSE(prefs().HasKey("isAppStarted"));
  // "Player" is also the name start-up stores by default, so finding it in the store does not
  // prove that the player chose a name.
  GlobalVariables::SetMyName("Player");  // the default name is no choice
  EXPECT_TRUE(GlobalVariables::ShowStartLanguage());
  GlobalVariables::FirstRunDone();
  EXPECT_EQ(prefs().GetInt("isAppStarted"), 1);
  EXPECT_FALSE(GlobalVariables::ShowStartLanguage());
}

TEST_F(GlobalStateTest, AStoreWithANameOfItsOwnIsPastTheFirstRun) {
  // "isAppStarted" is not set here: a stored name other than the default is enough to skip the
  // language choice.
  prefs().SetString("myname", "Mila");
  EXPECT_FALSE(GlobalVariables::ShowStartLanguage());
}

// Names are trimmed, cut to 20 characters and trimmed again. 26 letters keep a to t; 19 letters, a
// space and more are cut after the space, which is then dropped, leaving 19. The limit counts
// UTF-8 characters and not bytes: the accented name keeps 20 characters in 24 bytes, and 21
// four-byte ones become 20 in 80 bytes. The third row shows that the no-break space and the
// ideographic space count as blanks too.
TEST_F(GlobalStateTest, TypedNamesAreTrimmedAndCappedInCharacters) {
  // clang-format off
  const struct { const char* typed; const char* kept; } cases[] = {
      {"  Mila  ", "Mila"},
      {"\t Mila Rose\n", "Mila Rose"},
      {"\xC2\xA0Mila\xE3\x80\x80", "Mila"},
      {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmnopqrst"},
      {"Abcdefghijklmnopqrs tuvw", "Abcdefghijklmnopqrs"},          // no space left at the cut
      {"\xC3\xA9l\xC3\xA9onore-\xC3\xA9lisabeth-\xC3\xA9milie", "\xC3\xA9l\xC3\xA9onore-\xC3\xA9lisabeth-\xC3\xA9"},  // 2-byte letters
      {"\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8"
       "\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8",
       "\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8"
       "\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8\xF0\x9F\x8C\xB8"},  // 21 four-byte characters: 20 kept whole
      {"   ", ""},
      {"", ""},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(GlobalVariables::NormalizeName(c.typed), c.kept) << c.typed;

  // This capture hides the fixture's member of the same name, so the check below reads what was
  // logged from here on.
  engine::LogCapture log;
  GlobalVariables::SetMyName("Mila");
  // Four spaces normalize to an empty text, which is refused like "" itself, so the earlier name
  // stays in the field and in the store.
  GlobalVariables::SetMyName("    ");
  EXPECT_EQ(GlobalVariables::strMyName, "Mila");
  EXPECT_EQ(prefs().GetString("myname"), "Mila");
  EXPECT_TRUE(log.Contains("Invalid Format - prazan string"));
  GlobalVariables::SetDogName("  Biscuit ");
  EXPECT_EQ(prefs().GetString("dogname"), "Biscuit");
}

// A quest needs no global state, so this test runs without the fixture. Values 0 to 4 map to their
// types in order, and numbers outside that range, such as 5 and -1, end up as WatchAds.
TEST(QuestTest, SetQuestTypeAcceptsOnlyKnownTypes) {
  const std::vector<std::pair<int, QuestType>> cases = {
      {0, QuestType::BasicRate},   {1, QuestType::OutfitChange}, {2, QuestType::CorrectRate},
      {3, QuestType::PlayChapter}, {4, QuestType::WatchAds},     {5, QuestType::WatchAds},
      {-1, QuestType::WatchAds}};
  Quest quest;
  EXPECT_EQ(quest.type, QuestType::BasicRate);
  for (const auto& [value, expected] : cases) {
    quest.SetQuestType(value);
    EXPECT_EQ(quest.type, expected) << value;
  }
}

}  // namespace
}  // namespace velmora::testing

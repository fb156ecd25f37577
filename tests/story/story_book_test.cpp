#include "src/story/story_book.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/story/story_fixture.h"

namespace velmora::testing {
namespace {

Line MakeLine(const std::string& text) {
  Line line;
  line.textLine = text;
  return line;
}

template <class Item>
std::unique_ptr<Item> MakeLines(std::initializer_list<std::string> texts) {
  auto item = std::make_unique<Item>();
  for (const auto& t : texts) item->listLines.push_back(MakeLine(t));
  return item;
}

// Question "Q?", answers 0 -> response 1 ("r1a", "r1b") and 1 -> response 0 ("r0").
std::unique_ptr<Choices> MakeChoice() {
  auto choices = std::make_unique<Choices>();
  choices->question = MakeLine("Q?");
  choices->listResponses.resize(2);
  choices->listResponses[0].listLines = {MakeLine("r0")};
  choices->listResponses[1].listLines = {MakeLine("r1a"), MakeLine("r1b")};
  choices->listAnswers.resize(2);
  // The ids are crossed on purpose for the checks: answer 0 leads to response 1 and answer 1 to
  // response 0. A lookup that used the answer's own position as the response index would return
  // the wrong lines.
  choices->listAnswers[0].idResponse = 1;
  choices->listAnswers[0].actions.resize(1);
  choices->listAnswers[0].actions[0].SetAction("NextScene_2");
  choices->listAnswers[1].idResponse = 0;
  return choices;
}

// SetUp runs after the StoryTest constructor, so the global book already exists and is empty here.
// Chapter "2" gets no scenes. Chapter names start at "1" while positions start at 0, so the two
// must not be mixed up in expectations.
class StoryBookTest : public StoryTest {
 protected:
  // Chapter "1": scene_1 (narration, a choice, a response), scene_2 (empty).
  void SetUp() override {
    StoryChapter chapter;
    chapter.name = "1";
    // s1 is filled completely before the next emplace_back, because growing the list can
    // invalidate references to its elements.
    StoryScene& s1 = chapter.listStoryScene.emplace_back();
    s1.nameChapter = "1";
    s1.nameScene = "scene_1";
    s1.listStoryItems.push_back(MakeLines<Narator>({"n0", "n1"}));
    s1.listStoryItems.push_back(MakeChoice());
    s1.listStoryItems.push_back(MakeLines<Response>({"resp"}));
    StoryScene& s2 = chapter.listStoryScene.emplace_back();
    s2.nameChapter = "1";
    s2.nameScene = "scene_2";
    book().listChapter.push_back(std::move(chapter));
    StoryChapter second;
    second.name = "2";
    book().listChapter.push_back(std::move(second));
  }
};

// Checks a local book, not the global one. The answer index starts at -1 because 0 is already a
// valid answer.
TEST_F(StoryTest, NewBookStartsAtTheBeginning) {
  StoryBook fresh;
  EXPECT_EQ(fresh.currentChapter, 0);
  EXPECT_EQ(fresh.currentScene, 0);
  EXPECT_EQ(fresh.currentStoryItem, 0);
  EXPECT_EQ(fresh.currentLine, 0);
  EXPECT_EQ(fresh.currentAnswerIndex, -1);
  EXPECT_EQ(fresh.numberOfStoryChapter, 0);
  EXPECT_TRUE(fresh.listChapter.empty());
  EXPECT_TRUE(fresh.dicActorsData.empty());
  EXPECT_TRUE(fresh.dicColorHair.empty());
  EXPECT_EQ(StoryScene().nameScene, "scene");
  EXPECT_EQ(StoryChapter().state, ChapterStatus::Lock);
  EXPECT_EQ(Line().actor, "me");
  EXPECT_EQ(StoryItem().type, StoryItemType::TheEnd);
  EXPECT_EQ(Narator().type, StoryItemType::Narator);
  EXPECT_EQ(Response().type, StoryItemType::Response);
}

TEST_F(StoryTest, OutOfRangePositionsGiveNothingWithTheirLogLines) {
  EXPECT_EQ(book().GetCurrentChapter(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "currentChapter < listChapter.Count"));
  EXPECT_EQ(book().GetCurrentLine(), nullptr);
  EXPECT_EQ(book().GetCurrentType(), StoryItemType::TheEnd);
  book().ReadCurrentScene();
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "THE END OF STORY!!!!"));

  book().listChapter.emplace_back().listStoryScene.emplace_back();
  book().currentScene = 4;
  EXPECT_EQ(book().GetCurrentScene(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "currentScene >= listStoryScene.Count"));
  book().currentScene = 0;
  EXPECT_EQ(book().GetCurrentStoryItem(), nullptr);  // end of scene: a plain log line
  EXPECT_TRUE(
      log.Has(engine::LogLevel::Info, "currentStoryItem >= tempScene.listStoryItems.Count"));
}

TEST_F(StoryBookTest, NarrationLinesAndMovement) {
  // A leftover answer is planted so that the reset to -1 by GetCurrentLine becomes visible.
  book().currentAnswerIndex = 1;
  ASSERT_NE(book().GetCurrentLine(), nullptr);
  EXPECT_EQ(book().GetCurrentLine()->textLine, "n0");
  EXPECT_EQ(book().currentAnswerIndex, -1);  // a narration line closes any earlier choice
  EXPECT_EQ(book().GetNextLine()->textLine, "n1");
  EXPECT_EQ(book().GetNextLine(), nullptr);
  // Running out of lines does not move to the next item by itself; the caller asks for it. That
  // step also puts currentLine back to 0, so the choice is read from its start.
  StoryItem* next = book().GetNextStoryItem();
  EXPECT_EQ(next, book().listChapter[0].listStoryScene[0].listStoryItems[1].get());
  EXPECT_EQ(book().currentLine, 0);
  EXPECT_EQ(book().GetCurrentType(), StoryItemType::Choices);
}

// One Choices item serves two phases, told apart by currentAnswerIndex. At -1 it reports type
// Choices and yields the question; after an answer it reports Response and yields the lines of
// that answer's response.
TEST_F(StoryBookTest, ChoiceShowsTheQuestionThenTheChosenResponse) {
  book().currentStoryItem = 1;
  EXPECT_EQ(book().GetCurrentLine()->textLine, "Q?");
  EXPECT_EQ(book().GetCurrentQuestion()->textLine, "Q?");
  ASSERT_NE(book().GetListAnswer(), nullptr);
  EXPECT_EQ(book().GetListAnswer()->size(), 2u);
  EXPECT_EQ(book().GetNextLine(), nullptr);  // the question is the only line before an answer

  // SetAnswer returns the actions of the chosen answer, here the single "NextScene_2". It also
  // sets currentLine to 0, and as answer 0 has idResponse 1, reading goes on with "r1a".
  const std::vector<ActionStory> actions = book().SetAnswer(0);
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].function, "NextScene");
  EXPECT_EQ(book().currentAnswerIndex, 0);
  EXPECT_EQ(book().currentLine, 0);
  EXPECT_EQ(book().GetCurrentType(), StoryItemType::Response);
  EXPECT_EQ(book().GetCurrentLine()->textLine, "r1a");
  EXPECT_EQ(book().GetNextLine()->textLine, "r1b");
  EXPECT_EQ(book().GetNextLine(), nullptr);
  EXPECT_EQ(book().currentAnswerIndex, 0);  // responses keep the choice
}

TEST_F(StoryBookTest, SavedAnswerIndexRestoresTheChoice) {
  book().currentStoryItem = 1;
  // Only the book's index is set and SetAnswer is not called. Answer 1 has idResponse 0, hence
  // "r0" below.
  book().currentAnswerIndex = 1;  // as restored after a restart
  EXPECT_EQ(book().GetCurrentType(), StoryItemType::Response);
  EXPECT_EQ(book().GetCurrentLine()->textLine, "r0");
  // The cast relies on item 1 being the one built by MakeChoice. The selection it reports was
  // carried over from the book's index during the reads, since nothing here set it on the item.
  auto* choices = static_cast<Choices*>(book().GetCurrentStoryItem());
  EXPECT_EQ(choices->GetAnswerIndex(), 1);
}

TEST_F(StoryBookTest, AnswerOutOfRangeRunsNothing) {
  book().currentStoryItem = 1;
  EXPECT_TRUE(book().SetAnswer(5).empty());
  // Counted before the next SetAnswer call, whose logging is not part of the expectation.
  EXPECT_EQ(log.ErrorCount(), 1);
  book().currentStoryItem = 0;  // no choice
  EXPECT_TRUE(book().SetAnswer(0).empty());
}

// Unlike a narration line, a line of a separate Response item leaves currentAnswerIndex alone, so
// the earlier choice can still be read after it.
TEST_F(StoryBookTest, ResponseItemKeepsTheAnswerIndex) {
  book().currentStoryItem = 2;
  book().currentAnswerIndex = 0;
  EXPECT_EQ(book().GetCurrentLine()->textLine, "resp");
  EXPECT_EQ(book().currentAnswerIndex, 0);
}

TEST_F(StoryBookTest, ChapterIndexBeyondTheCountResetsThePosition) {
  book().currentChapter = 2;  // equal to the count: kept
  EXPECT_EQ(book().GetCurrentNumOfChapter(), 2);
  // With two chapters, index 2 is tolerated and 3 is the first value that triggers the reset.
  // Scene and item are set to nonzero values first so that their return to 0 shows.
  book().currentChapter = 3;
  book().currentScene = 1;
  book().currentStoryItem = 2;
  EXPECT_EQ(book().GetCurrentNumOfChapter(), 0);
  EXPECT_EQ(book().currentScene, 0);
  EXPECT_EQ(book().currentStoryItem, 0);
  // The fallback 9 tells a stored 0 from a missing key, so this proves that the reset position was
  // written to the preferences.
  EXPECT_EQ(runtime.prefs().GetInt("currentChapter", 9), 0);
  EXPECT_TRUE(runtime.prefs().HasKey("currentScene"));
}

TEST_F(StoryBookTest, NextChapterStartsAtItsBeginning) {
  book().currentScene = 1;
  book().currentStoryItem = 2;
  book().currentLine = 3;
  book().currentAnswerIndex = 1;
  EXPECT_EQ(book().GetNextChapter(), &book().listChapter[1]);
  EXPECT_EQ(book().currentChapter, 1);
  // One sum checks three indices: as long as none is negative, a total of 0 means each of them is
  // 0.
  EXPECT_EQ(book().currentScene + book().currentStoryItem + book().currentLine, 0);
  EXPECT_EQ(book().currentAnswerIndex, -1);
  // The book now stands on its last chapter, so there is nothing to move to.
  EXPECT_EQ(book().GetNextChapter(), nullptr);
}

TEST_F(StoryBookTest, ClearAllStoryItemsEmptiesEveryScene) {
  book().ClearAllStoryItems();
  EXPECT_TRUE(book().listChapter[0].listStoryScene[0].listStoryItems.empty());
}

TEST_F(StoryBookTest, ChapterStatusIsSetAndStored) {
  book().SetChapterStatus(1, ChapterStatus::FreeToUnlock);
  EXPECT_EQ(book().listChapter[1].state, ChapterStatus::FreeToUnlock);
  // The key uses the chapter's position, not its name: the chapter at index 1 is named "2". The
  // value is the enum's number, 1 for FreeToUnlock and 0 for Unlock below, and the fallback -1
  // stands for a missing key.
  EXPECT_EQ(runtime.prefs().GetInt("ChapterStatus_1", -1), 1);
  book().SetChapterStatus(2, ChapterStatus::Unlock);  // no such chapter
  EXPECT_FALSE(runtime.prefs().HasKey("ChapterStatus_2"));

  book().SetChapterUnlock(book().listChapter[0]);  // the first chapter is left as it is
  EXPECT_EQ(book().listChapter[0].state, ChapterStatus::Lock);
  // A chapter that is not an element of the book must not be taken for the one at index 0, so no
  // status may be stored for that position.
  StoryChapter outsider;
  book().SetChapterUnlock(outsider);
  EXPECT_FALSE(runtime.prefs().HasKey("ChapterStatus_0"));
  book().SetChapterUnlock(book().listChapter[1]);
  EXPECT_EQ(book().listChapter[1].state, ChapterStatus::Unlock);
  EXPECT_EQ(runtime.prefs().GetInt("ChapterStatus_1", -1), 0);
  // The exception for the first chapter belongs to SetChapterUnlock; the call by index does unlock
  // it.
  book().SetChapterUnlockAtIndex(0);
  EXPECT_EQ(book().listChapter[0].state, ChapterStatus::Unlock);
}

// While currentScene is 0, each GetCurrentScene call looks at the stored choice again. Without the
// preference it stays on scene 0; with "16b" stored it moves to scene 1 and writes that index
// back. With the index at 2 the same preference no longer has an effect.
TEST_F(StoryTest, StartSceneRuleIsConsultedWhileTheSceneIndexIsZero) {
  StoryChapter& chapter = book().listChapter.emplace_back();
  chapter.name = "4";
  chapter.listStoryScene.resize(3);
  EXPECT_EQ(book().GetCurrentScene(), &chapter.listStoryScene[0]);
  runtime.prefs().SetString("NextScene_scene_15", "16b");
  EXPECT_EQ(book().GetCurrentScene(), &chapter.listStoryScene[1]);  // evaluated again
  EXPECT_EQ(book().currentScene, 1);
  book().currentScene = 2;
  EXPECT_EQ(book().GetCurrentScene(), &chapter.listStoryScene[2]);  // not consulted
}

TEST_F(StoryTest, AppearanceTablesAndLookups) {
  MyColor red("0", 255, 0, 0);
  EXPECT_TRUE(book().AddHairColor(red));
  // The second colour differs from the first, so the blue channel read next shows that the first
  // record survived the repeated id.
  EXPECT_FALSE(book().AddHairColor(MyColor("0", 0, 0, 255)));  // repeated id fails
  EXPECT_FLOAT_EQ(book().GetHairColor("0")->col.b, 0.0f);
  EXPECT_TRUE(book().AddHairColor2(red));
  // These comparisons are on addresses, not contents. The same red is stored separately for the
  // two hair tables, while the eyebrow, second eye and shade lookups return the very record of the
  // hair, eye and lips tables.
  EXPECT_NE(book().GetHairColor("0"), book().GetHairColor2("0"));  // two distinct records
  EXPECT_EQ(book().GetEyebrowColor("0"), book().GetHairColor("0"));
  book().AddEyeColor(red);
  EXPECT_EQ(book().GetEyeColor2("0"), book().GetEyeColor("0"));
  book().AddLipsColor(red);
  EXPECT_EQ(book().GetShadeColor("0"), book().GetLipsColor("0"));
  book().AddSkinColor(red);
  book().AddClothesColor(red);
  EXPECT_NE(book().GetSkinColor("0"), nullptr);
  EXPECT_NE(book().GetClothesColor("0"), nullptr);
  EXPECT_EQ(book().GetSkinColor("1"), nullptr);

  HairType braid;
  braid.idHairType = "2";
  EXPECT_TRUE(book().AddHairType(braid));
  // Only the id was set on braid, so this front name is the default of HairType.
  EXPECT_EQ(book().GetHairType("2")->front, "HairFront1");
  EXPECT_TRUE(book().AddClothesType(ClothesType{"1", "Denim"}));
  EXPECT_EQ(book().GetClothesType("1")->name, "Denim");
  EXPECT_TRUE(book().AddEarringType(EarringType("0", "Pearl")));
  EXPECT_EQ(book().GetAvatarEarringType("0")->name, "Pearl");
  EXPECT_TRUE(book().AddHairAccessories(HairAccessories{"0", "Bow"}));
  EXPECT_EQ(book().GetHairAccessories("0")->name, "Bow");
  EXPECT_EQ(book().GetHairAccessories("1"), nullptr);
  EXPECT_EQ(book().GetActorData("Nobody"), nullptr);
}

}  // namespace
}  // namespace velmora::testing

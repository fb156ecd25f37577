// The text box on a small stage: the letter-by-letter reveal on the stepped
// clock, the skip button, the bubbles and colours per kind of line, names,
// and the right-to-left reveal.

#include <string>
#include <vector>

#include "src/localization/text_shaper.h"
#include "tests/playback/story_manager_fixture.h"

namespace velmora::testing {
namespace {

// Follows a line through the text box, from the first letter to the finished state with its
// buttons and bubble. Some tests let the story bring the line on; others hand one to ShowLine and
// then call AnimScaleFinish, which starts the reveal. While letters appear, isShowTextProgress is
// true, and the tests step the clock until it clears. Reading Shown() before that gives a partial
// line.
class TextBoxRevealTest : public StoryStageTest {};

TEST_F(TextBoxRevealTest, RevealIsPartialAfterAFractionOfASecondAndCompleteAfterSkip) {
  const std::string line = "The harbour bell rang twice.";
  AddScene(0, "scene_1",
           "<storyItem type=\"StoryLine\"><line actor=\"Nadia\" emotion=\"Neutral\">" + line +
               "</line></storyItem>");
  BuildStage();

  ASSERT_TRUE(RunUntil([&] { return box()->isShowTextProgress; })) << "the reveal never started";
  // At two frames a letter, 0.2 s shows about 6 of the 28 letters, well away from both ends.
  Run(0.2);
  const std::string partial = Shown();
  EXPECT_FALSE(partial.empty());
  EXPECT_LT(partial.size(), line.size());
  // The line is shorter than the wrapping limit, so no line feed is inserted and the partial text
  // is a plain prefix of the authored one.
  EXPECT_EQ(line.substr(0, partial.size()), partial);
  EXPECT_TRUE(SkipButton()->activeSelf());
  EXPECT_FALSE(NextButton()->activeSelf());

  ASSERT_TRUE(Press("Canvas/Panel/Talk/ButtonEOL"));
  EXPECT_EQ(line, Shown());
  EXPECT_FALSE(box()->isShowTextProgress);
  EXPECT_FALSE(SkipButton()->activeSelf());
  EXPECT_TRUE(NextButton()->activeSelf());
  // The stopped reveal never writes again.
  Run(0.5);
  EXPECT_EQ(line, Shown());
}

TEST_F(TextBoxRevealTest, RevealStepsOneLetterEvery30Milliseconds) {
  const std::string line = "Twelve chars";  // 12 letters: 0.36 s
  AddScene(0, "scene_1",
           "<storyItem type=\"StoryLine\"><line actor=\"Nadia\" emotion=\"Neutral\">" + line +
               "</line></storyItem>");
  BuildStage();
  ASSERT_TRUE(RunUntil([&] { return box()->isShowTextProgress; }));
  // The clock is read once the reveal is seen running, so the opening of the speaker is not part
  // of the measured time.
  const double started = runtime->time();
  ASSERT_TRUE(RunUntilRevealed());
  const double took = runtime->time() - started;
  EXPECT_EQ(line, Shown());
  // Each step waits at least 0.03 s; on 60 frames a second that is two frames.
  EXPECT_GE(took, 12 * TextBox::kLetterSeconds - 1e-9);
  // One frame is about 0.017 s, too short for a letter, so each takes two: 12 × 2/60 = 0.4 s, plus
  // 0.05 s of slack for the frames at either end.
  EXPECT_LE(took, 12 * (2.0 / 60) + 0.05);
  // The arrow is showing once the line is complete.
  EXPECT_TRUE(Obj("Canvas/Panel/Talk/Actor_Text/HolderTexBox/Arrow")->activeSelf());
}

// Which bubble a line gets, its font style and its colour.
struct BubbleCase {
  const char* actor;
  const char* authored;
  const char* shown;
  const char* bubble;  // "" for none
  engine::FontStyle style;
  bool transparent;
};

// The bubble follows the actor's name, except that thought marks around the text bring the cloud
// for an ordinary actor. Both spellings of the narrator are accepted and, like News, use the
// narrator's bubble.
TEST_F(TextBoxRevealTest, BubbleStyleAndColourFollowTheKindOfLine) {
  const BubbleCase cases[] = {
      {"Nadia", "Good morning.", "Good morning.", "Image", engine::FontStyle::Bold, false},
      {"Nadia", "#Is he looking at me?#", "Is he looking at me?", "Cloud",
       engine::FontStyle::BoldAndItalic, false},
      {"Narrator", "The tide came in.", "The tide came in.", "ImageNarator",
       engine::FontStyle::Bold, false},
      {"Narator", "Nine years had passed.", "Nine years had passed.", "ImageNarator",
       engine::FontStyle::Bold, false},
      {"News", "Storm warning.", "Storm warning.", "ImageNarator", engine::FontStyle::Bold, false},
      {"Puppy", "Woof!", "Woof!", "", engine::FontStyle::Normal, true},
  };
  AddScene(0, "scene_1",
           "<storyItem type=\"StoryLine\"><line actor=\"Nadia\" "
           "emotion=\"Neutral\">x</line></storyItem>");
  BuildStage();
  // The staged line has to finish first, or its reveal would still be running when the first case
  // is shown.
  ASSERT_TRUE(RunUntilRevealed());
  for (const BubbleCase& c : cases) {
    SCOPED_TRACE(c.authored);
    // Clears the style left by the case before, so a Bold found afterwards was set for this line.
    box()->GetText()->fontStyle = engine::FontStyle::Normal;
    Line line;
    line.actor = c.actor;
    line.textLine = c.authored;
    box()->ShowLine(line);
    // Stands in for the end of the speaker's opening, which does not run for a line given straight
    // to the box.
    box()->AnimScaleFinish();
    ASSERT_TRUE(RunUntilRevealed());
    // Holds for Puppy too: its text is written in full and only the colour makes it invisible.
    EXPECT_EQ(c.shown, Shown());
    // All three bubbles are checked each time, so one left on from the previous case fails the
    // test.
    for (const char* name : {"Image", "Cloud", "ImageNarator"})
      EXPECT_EQ(std::string(name) == c.bubble, Bubble(name)->activeSelf()) << name;
    EXPECT_EQ(c.style, box()->GetText()->fontStyle);
    EXPECT_EQ(c.transparent ? engine::Color::Clear() : box()->colTextStart,
              box()->GetText()->color);
  }
}

// For the two naming prompts the actor's name holds the button back; for the last line it is the
// text, as Nadia's other lines do get one.
TEST_F(TextBoxRevealTest, NoNextButtonAfterNamingPromptsAndTheLastLine) {
  AddScene(0, "scene_1",
           "<storyItem type=\"StoryLine\"><line actor=\"Nadia\" "
           "emotion=\"Neutral\">x</line></storyItem>");
  BuildStage();
  ASSERT_TRUE(RunUntilRevealed());
  for (const auto& [actor, text] :
       std::vector<std::pair<std::string, std::string>>{{"DogName", "What is your dog called?"},
                                                        {"BabyName", "And the baby?"},
                                                        {"Nadia", "THE END !!!"}}) {
    SCOPED_TRACE(actor + ": " + text);
    Line line;
    line.actor = actor;
    line.textLine = text;
    box()->ShowLine(line);
    box()->AnimScaleFinish();
    ASSERT_TRUE(RunUntil([&] { return !box()->isShowTextProgress; }));
    // Gives a button that comes late the time to appear before its absence is checked.
    Run(0.1);
    EXPECT_EQ(text, Shown());
    EXPECT_FALSE(NextButton()->activeSelf());
    // Skipping does not offer it either.
    box()->AnimScaleFinish();
    box()->EndOfLine();
    EXPECT_FALSE(NextButton()->activeSelf());
  }
}

TEST_F(TextBoxRevealTest, TheEndLineOfTheStoryLeavesNoNextButton) {
  AddScene(0, "scene_1",
           "<storyItem type=\"StoryLine\"><line actor=\"Nadia\" emotion=\"Neutral\">Goodbye.</line>"
           "<line actor=\"Nadia\" emotion=\"Neutral\">THE END !!!</line></storyItem>");
  BuildStage();
  // The same ending as above, but reached through the story manager instead of a direct ShowLine.
  Advance();
  ASSERT_TRUE(RunUntil([&] { return Shown() == "THE END !!!"; }));
  Run(1);
  EXPECT_FALSE(NextButton()->activeSelf());
  // Indexes start at 0, so the reader is still on the second and last line.
  EXPECT_EQ(1, book().currentLine);
}

TEST_F(TextBoxRevealTest, NamesAreReplacedInTheShownLine) {
  AddScene(0, "scene_1",
           "<storyItem type=\"StoryLine\"><line actor=\"Nadia\" emotion=\"Neutral\">****, take "
           "++++ and $$$$ home.</line></storyItem>");
  BuildStage();
  ASSERT_TRUE(RunUntilRevealed());
  // Each mark stands for its own name: four asterisks for the player, four pluses for the dog,
  // four dollar signs for the baby. The result has 32 units, so no line break is added.
  EXPECT_EQ("Ava, take Biscuit and Lily home.", Shown());
}

TEST_F(TextBoxRevealTest, SetTextShowsAtOnceAndDropsThoughtMarks) {
  AddScene(0, "scene_1",
           "<storyItem type=\"StoryLine\"><line actor=\"Nadia\" "
           "emotion=\"Neutral\">x</line></storyItem>");
  BuildStage();
  ASSERT_TRUE(RunUntilRevealed());
  // SetText replaces names and drops thought marks as a revealed line does, but never starts a
  // reveal.
  box()->SetText("#What now, ****?#");
  EXPECT_EQ("What now, Ava?", Shown());
  EXPECT_FALSE(box()->isShowTextProgress);
  box()->SetText("");
  EXPECT_EQ("", Shown());
}

TEST_F(TextBoxRevealTest, RightToLeftRevealGrowsEachLineFromItsRightEdgeAndCompletesItFirst) {
  // Set before the stage is built, so that the first line is already shown and aligned for this
  // language.
  LanguageManager::chosenLanguage = "_ar";
  AddScene(0, "scene_1",
           "<storyItem type=\"StoryLine\"><line actor=\"Nadia\" "
           "emotion=\"Neutral\">x</line></storyItem>");
  BuildStage();
  ASSERT_TRUE(RunUntilRevealed());
  EXPECT_EQ(engine::TextAnchor::UpperRight, box()->GetText()->alignment);

  // Two wrapped lines: more than 42 code units.
  const std::string authored = "مرحبا بك في المكتبة القديمة قرب الميناء الصغير في المدينة";
  // The box reveals the wrapped and shaped text, so the steps must be compared with this form and
  // not with the authored one.
  const std::string prepared = box()->FormatLine(authored);
  const std::size_t feed = prepared.find('\n');
  ASSERT_NE(std::string::npos, feed) << prepared;
  const std::string first = prepared.substr(0, feed);
  const std::string second = prepared.substr(feed + 1);

  Line line;
  line.actor = "Nadia";
  line.textLine = authored;
  box()->ShowLine(line);
  box()->AnimScaleFinish();
  std::vector<std::string> steps;
  while (box()->isShowTextProgress) {
    // A letter lasts more than one frame, so repeated texts are dropped and each entry is a new
    // step.
    if (steps.empty() || steps.back() != Shown()) steps.push_back(Shown());
    Frames(1);
  }
  ASSERT_GT(steps.size(), 4u);
  bool secondStarted = false;
  // Shaped text is stored in visual order, so the letter read first is the last in the string and
  // a growing line is a growing suffix. A step without a line feed belongs to the first line; from
  // the first feed on, that line must be whole and must stay so.
  for (const std::string& s : steps) {
    const std::size_t f = s.find('\n');
    if (f == std::string::npos) {
      ASSERT_FALSE(secondStarted);
      // A growing suffix of the first line.
      ASSERT_LE(s.size(), first.size());
      EXPECT_EQ(first.substr(first.size() - s.size()), s);
    } else {
      secondStarted = true;
      EXPECT_EQ(first, s.substr(0, f));
      const std::string rest = s.substr(f + 1);
      // The extra one allows for the line feed added after the second line.
      ASSERT_LE(rest.size(), second.size() + 1);
      // Left out are the moment when the second line has no letters yet and the finished text,
      // which ends in a line feed and so is no suffix.
      if (!rest.empty() && rest.back() != '\n') {
        EXPECT_EQ(second.substr(second.size() - rest.size()), rest);
      }
    }
  }
  EXPECT_TRUE(secondStarted);
  // The finished text has a line feed after each line, the last included, which the prepared text
  // does not have.
  EXPECT_EQ(first + "\n" + second + "\n", Shown());
}

// Here the marks come through the scene file, which shows that reading the file keeps them for the
// box to interpret.
TEST_F(TextBoxRevealTest, AThoughtFromTheSceneFileShowsInTheCloudWithoutItsMarks) {
  AddScene(0, "scene_1",
           "<storyItem type=\"StoryLine\"><line actor=\"Nadia\" "
           "emotion=\"Neutral\">#Quiet.#</line></storyItem>");
  BuildStage();
  ASSERT_TRUE(RunUntilRevealed());
  EXPECT_EQ("Quiet.", Shown());
  EXPECT_TRUE(Bubble("Cloud")->activeSelf());
  EXPECT_FALSE(Bubble("Image")->activeSelf());
}

}  // namespace
}  // namespace velmora::testing

// The choice flow: the question, the answer buttons, recording the chosen
// answer, playing its response, and the text box riding into the panel.

#include <string>

#include "src/localization/text_shaper.h"
#include "tests/playback/story_manager_fixture.h"

namespace velmora::testing {
namespace {

// Three story items: a line (0), the choice (1) and a line (2). An answer finds its response by
// matching idResponse with the response's index. In the texts **** stands for the heroine's name,
// ++++ for the dog's and $$$$ for the baby's, which the fixture sets to Ava, Biscuit and Lily. The
// second answer carries two actions joined by #.
const char* const kChoiceScene = R"(
  <storyItem type="StoryLine"><line actor="Nadia" emotion="Neutral">Tea or coffee?</line></storyItem>
  <storyItem type="Choices">
    <question actor="Nadia" emotion="Neutral">What will you have, ****?</question>
    <storyItem type="Response" index="0"><line actor="Theo" emotion="Neutral">Tea it is.</line><line actor="Theo" emotion="Neutral">Milk?</line></storyItem>
    <storyItem type="Response" index="1"><line actor="Theo" emotion="Neutral">Coffee, then.</line></storyItem>
    <answer idResponse="0" action="NextScene_t">Tea for ****</answer>
    <answer idResponse="1" action="NextScene_c#AnimationActor_SMSnotif">Coffee with ++++ and $$$$</answer>
  </storyItem>
  <storyItem type="StoryLine"><line actor="Nadia" emotion="Neutral">After the choice.</line></storyItem>)";

class StoryManagerChoiceTest : public StoryStageTest {
 protected:
  std::string Label(const std::string& button) {
    // The button argument is a path below Talk and includes its panel, as in "Choiceser/Answer0",
    // because the two panels have their own sets of buttons.
    return Obj("Canvas/Panel/Talk/" + button + "/Text")->GetComponent<engine::Text>()->text;
  }
  float ActorTextAlpha() { return story()->actorText->GetComponent<engine::CanvasGroup>()->alpha; }
  // The fixture parks this cover at y 3000; it sits at 0 while the ordinary panel is open.
  engine::Vec2 CoverPosition() {
    return Obj("Canvas/Panel/Talk/BlackCoverChoiceser")->transform().anchoredPosition();
  }
  // Plays the first line and the question; the panel is then open.
  void OpenTheChoice() {
    Advance();  // the line before the choice
    // Waits for the question's own text, so that the second Advance acts on the question and not
    // on the line before it.
    ASSERT_TRUE(RunUntil(
        [&] { return Shown() == "What will you have, Ava?" && NextButton()->activeSelf(); }));
    Advance();  // the question has been read: the panel opens
  }
};

TEST_F(StoryManagerChoiceTest, QuestionAndTwoAnswersAreShownTheOtherButtonsHidden) {
  // The scene must be in the book before BuildStage, because the story starts as soon as the
  // screen does.
  AddScene(0, "scene_1", kChoiceScene);
  BuildStage();
  OpenTheChoice();

  EXPECT_TRUE(IsOpen("Canvas/Panel/Talk/Choiceser"));
  EXPECT_FALSE(IsOpen("Canvas/Panel/Talk/ChoiceserQuest"));
  EXPECT_EQ("What will you have, Ava?", Shown());
  EXPECT_FALSE(box()->isShowTextProgress);
  // While the panel waits for an answer no line is pending, though the question's text is still in
  // the box, hidden by the holder's alpha of 0.
  EXPECT_FALSE(box()->_line.has_value());
  EXPECT_FALSE(NextButton()->activeSelf());
  EXPECT_EQ((engine::Vec2{0, 0}), CoverPosition());
  EXPECT_EQ(0.f, ActorTextAlpha());

  EXPECT_TRUE(Obj("Canvas/Panel/Talk/Choiceser/Answer0")->activeSelf());
  EXPECT_TRUE(Obj("Canvas/Panel/Talk/Choiceser/Answer1")->activeSelf());
  EXPECT_FALSE(Obj("Canvas/Panel/Talk/Choiceser/Answer2")->activeSelf());
  EXPECT_FALSE(Obj("Canvas/Panel/Talk/Choiceser/Answer3")->activeSelf());
  EXPECT_EQ("Tea for Ava", Label("Choiceser/Answer0"));
  EXPECT_EQ("Coffee with Biscuit and Lily", Label("Choiceser/Answer1"));
  // The fixture writes no label text, so this comes from filling the panel: a button without an
  // answer is hidden and carries its own name.
  EXPECT_EQ("Answer2", Label("Choiceser/Answer2"));
  EXPECT_EQ("Answer3", Label("Choiceser/Answer3"));
}

TEST_F(StoryManagerChoiceTest, ChosenAnswerIsRecordedItsResponsePlayedThenThePanelIsNotMetAgain) {
  AddScene(0, "scene_1", kChoiceScene);
  BuildStage();
  OpenTheChoice();

  ASSERT_TRUE(Press("Canvas/Panel/Talk/Choiceser/Answer1"));
  EXPECT_EQ(1, book().currentAnswerIndex);
  // The choice is still the current item while its response plays; the response is nested in it
  // and is no story item of its own.
  auto* choice = dynamic_cast<Choices*>(book().GetCurrentStoryItem());
  ASSERT_NE(nullptr, choice);
  EXPECT_EQ(1, choice->GetAnswerIndex());
  EXPECT_FALSE(IsOpen("Canvas/Panel/Talk/Choiceser"));
  EXPECT_EQ((engine::Vec2{0, 3000}), CoverPosition());
  EXPECT_EQ(1.f, ActorTextAlpha());
  // "NextScene_c" stores the part after the underscore under a key that ends in the current
  // scene's name.
  EXPECT_EQ("c", runtime.prefs().GetString("NextScene_scene_1"));
  // The response's first line was on its way before the answer's actions
  // ran: the pending animation met the response's speaker.
  ASSERT_TRUE(box()->_line.has_value());
  // Answer 1 has idResponse 1, so the line comes from the response with index 1 and not from the
  // two-line one at index 0.
  EXPECT_EQ("Coffee, then.", box()->_line->textLine);
  EXPECT_TRUE(log.Contains("za Glumca: Actor_Theo"));

  ASSERT_TRUE(RunUntil([&] { return Shown() == "Coffee, then." && NextButton()->activeSelf(); }));
  Advance();
  ASSERT_TRUE(RunUntil([&] { return Shown() == "After the choice."; }));
  // Index 2 is the line after the choice: once the response has ended, the story moves from item 1
  // to item 2 without opening the panel again.
  EXPECT_EQ(2, book().currentStoryItem);
  EXPECT_FALSE(IsOpen("Canvas/Panel/Talk/Choiceser"));
}

TEST_F(StoryManagerChoiceTest, OnlyTheFirstFourOfFiveAnswersAreShown) {
  AddScene(0, "scene_1", R"(
    <storyItem type="Choices">
      <question actor="Nadia" emotion="Neutral">Pick one.</question>
      <storyItem type="Response" index="0"><line actor="Nadia" emotion="Neutral">Fine.</line></storyItem>
      <answer idResponse="0">A</answer><answer idResponse="0">B</answer><answer idResponse="0">C</answer>
      <answer idResponse="0">D</answer><answer idResponse="0">E</answer>
    </storyItem>)");
  BuildStage();
  // The choice is the first item here, so one Advance is enough to get past the question.
  Advance();  // the question
  ASSERT_TRUE(RunUntil([&] { return IsOpen("Canvas/Panel/Talk/Choiceser"); }));
  // The panel has four buttons. Button i must show the letter 'A' + i, so 0 to 3 give A to D, and
  // E has no button to go to.
  for (int i = 0; i < 4; ++i) {
    const std::string button = "Choiceser/Answer" + std::to_string(i);
    EXPECT_TRUE(Obj("Canvas/Panel/Talk/" + button)->activeSelf()) << button;
    EXPECT_EQ(std::string(1, static_cast<char>('A' + i)), Label(button));
  }
}

TEST_F(StoryManagerChoiceTest, QuestAnswersReplaceOnlyTheHeroinesName) {
  AddScene(0, "scene_1", R"(
    <storyItem type="ChoicesQuest">
      <question actor="Nadia" emotion="Neutral">Who comes along?</question>
      <storyItem type="Response" index="0"><line actor="Nadia" emotion="Neutral">Off we go.</line></storyItem>
      <answer idResponse="0">**** with ++++ and $$$$</answer>
    </storyItem>)");
  BuildStage();
  Advance();
  ASSERT_TRUE(RunUntil([&] { return IsOpen("Canvas/Panel/Talk/ChoiceserQuest"); }));
  EXPECT_FALSE(IsOpen("Canvas/Panel/Talk/Choiceser"));
  // Only **** is filled in on this panel. The same marks in an ordinary choice would give "Ava
  // with Biscuit and Lily".
  EXPECT_EQ("Ava with ++++ and $$$$", Label("ChoiceserQuest/AnswerQuest0"));
  EXPECT_FALSE(Obj("Canvas/Panel/Talk/ChoiceserQuest/AnswerQuest1")->activeSelf());
  EXPECT_EQ(1.f, ActorTextAlpha());  // the quest panel leaves the text holder as it is

  // The fixture wires the buttons of this panel to ChoseAnswerQuest and those of the other one to
  // ChoseAnswer; both record the index in the book.
  ASSERT_TRUE(Press("Canvas/Panel/Talk/ChoiceserQuest/AnswerQuest0"));
  EXPECT_EQ(0, book().currentAnswerIndex);
  EXPECT_FALSE(IsOpen("Canvas/Panel/Talk/ChoiceserQuest"));
  ASSERT_TRUE(RunUntil([&] { return Shown() == "Off we go."; }));
}

TEST_F(StoryManagerChoiceTest, ArabicScriptNamesAreShapedWithTheirAnswer) {
  // The language and the names are set before the stage is built, since the story starts with the
  // screen. They replace the fixture's Latin names, and its destructor resets them.
  LanguageManager::chosenLanguage = "_ar";
  GlobalVariables::strMyName = "ليلى";
  GlobalVariables::strDogName = "بسكويت";
  AddScene(0, "scene_1", R"(
    <storyItem type="Choices">
      <question actor="Nadia" emotion="Neutral">ماذا تريدين؟</question>
      <storyItem type="Response" index="0"><line actor="Nadia" emotion="Neutral">حسنا</line></storyItem>
      <answer idResponse="0">!شاي مع ****</answer>
      <answer idResponse="0">قهوة مع ++++</answer>
    </storyItem>)");
  BuildStage();
  Advance();
  ASSERT_TRUE(RunUntil([&] { return IsOpen("Canvas/Panel/Talk/Choiceser"); }));
  // The name joins the letters around it: it was in the text when it was shaped.
  EXPECT_EQ(TextShaper::Fix("شاي مع ليلى.", false, false), Label("Choiceser/Answer0"));
  // The expected label is the whole sentence shaped in one go with the name already in it. Filling
  // in the name after shaping would leave it unshaped.
  EXPECT_EQ(TextShaper::Fix("قهوة مع بسكويت", false, false), Label("Choiceser/Answer1"));
}

TEST_F(StoryManagerChoiceTest, AnswerButtonsOpenOneAfterAnotherHalfASecondApart) {
  AddScene(0, "scene_1", kChoiceScene);
  BuildStage();
  OpenTheChoice();
  // A button's "IsOpen" flag is separate from its being active: right after the panel opens,
  // Answer0 is active but its own animation has not been opened.
  const auto open = [&](int i) {
    return IsOpen("Canvas/Panel/Talk/Choiceser/Answer" + std::to_string(i));
  };

  // Without an argument the message starts the whole sequence; with a number, as at the end of
  // this test, it concerns that one button.
  Obj("Aplikacija")->SendMessage("AnswerAnimation");
  // The samples fall between the steps. At 0.3 s nothing is open, at 0.6 s the first button is,
  // and at 1.1 s the second is too, which fits openings at 0.5 and 1.0 s.
  Run(0.3);
  EXPECT_FALSE(open(0));
  Run(0.3);
  EXPECT_TRUE(open(0));
  EXPECT_FALSE(open(1));
  Run(0.5);
  EXPECT_TRUE(open(1));
  // This reaches 2.1 s, past the 1.5 and 2.0 s at which a third and a fourth button would have had
  // their turn.
  Run(1);
  EXPECT_FALSE(open(2));  // inactive buttons are passed over
  // The animation event for one button leaves an inactive one closed.
  Obj("Aplikacija")->SendMessage("AnswerAnimation", 3);
  EXPECT_FALSE(open(3));
}

TEST_F(StoryManagerChoiceTest, TextBoxRidesIntoThePanelAndComesBackAfterTheAnswer) {
  AddScene(0, "scene_1", kChoiceScene);
  BuildStage();
  OpenTheChoice();
  // The parent is noted before the box moves, so that the way back can be checked against it.
  engine::GameObject* home = box()->gameObject()->parent();
  engine::GameObject* holder = Obj("Canvas/Panel/Talk/Choiceser/TextHolder/PositionTexBox");
  Obj("Canvas/Panel/Talk/Choiceser")->transform().localPosition.y =
      100;  // the panel is still above the box

  // The fixture's panel animation has no end events, so the test sets this state itself; the story
  // manager reacts to it in the next frame.
  GlobalVariables::isChoserAnima = 1;
  Frames(1);
  EXPECT_EQ(holder, box()->gameObject()->parent());
  EXPECT_EQ(10.f, box()->transform().localPosition.y);
  EXPECT_TRUE(story()->isSetOldValue);
  // The old parent is remembered while the box is in the panel, as it is needed to put the box
  // back.
  EXPECT_EQ(home, story()->oldChoiceserParent.get());

  ASSERT_TRUE(Press("Canvas/Panel/Talk/Choiceser/Answer0"));
  // No frame runs between the press and this check, so the box is put back within the press
  // itself.
  EXPECT_EQ(home, box()->gameObject()->parent());
  EXPECT_EQ((engine::Vec2{0, 0}), box()->transform().anchoredPosition());
  GlobalVariables::isChoserAnima = 2;  // the panel's closing animation
  Frames(1);
  EXPECT_FALSE(story()->isSetOldValue);
}

// The story action that opens the panel, on a line that is no choice (or
// on a reply, whose choice is answered): nothing opens and the story goes on.
TEST_F(StoryManagerChoiceTest, ShowChoiceserOnALineThatIsNoChoiceIsLoggedAndIgnored) {
  // The action stands in both places where it must do nothing: on a plain line, and on the reply
  // inside a choice that has already been answered.
  AddScene(0, "scene_1", R"(
    <storyItem type="StoryLine"><line actor="Nadia" emotion="Neutral" action="ShowChoiceser">Not a question.</line></storyItem>
    <storyItem type="Choices">
      <question actor="Nadia" emotion="Neutral">A real one?</question>
      <storyItem type="Response" index="0"><line actor="Theo" emotion="Neutral" action="ShowChoiceser">Yes.</line></storyItem>
      <answer idResponse="0">Yes</answer>
    </storyItem>
    <storyItem type="StoryLine"><line actor="Nadia" emotion="Neutral">Still going.</line></storyItem>)");
  BuildStage();
  Frames(1);
  EXPECT_FALSE(IsOpen("Canvas/Panel/Talk/Choiceser"));
  EXPECT_EQ(
      1, log.CountContaining(
             "the current item is no choice waiting for its answer; ShowChoiceser opens nothing"));
  Advance();  // Next is offered: the story goes on
  Advance();  // the question, then the panel
  // Waits until the button can be operated and not only until the panel is flagged open, because
  // the press below has to succeed.
  ASSERT_TRUE(RunUntil([&] { return TakesTap("Canvas/Panel/Talk/Choiceser/Answer0"); }));
  ASSERT_TRUE(Press("Canvas/Panel/Talk/Choiceser/Answer0"));
  Frames(1);
  // The count covers the whole test: one message from the plain line and one from the reply.
  // Opening the real choice in between adds none.
  EXPECT_EQ(
      2, log.CountContaining(
             "the current item is no choice waiting for its answer; ShowChoiceser opens nothing"))
      << "the reply's action does not reopen the answered choice";
  Advance();
  // Reaching the last item shows that the ignored action holds up neither the reply nor the story
  // after it.
  EXPECT_TRUE(RunUntil([&] { return Shown() == "Still going."; }));
}

}  // namespace
}  // namespace velmora::testing

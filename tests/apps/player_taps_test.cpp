// A player tapping at the worst moments, on the shipped story through the
// headless runner: the story never loses a line and never shows one again.
// A tap on Next acts only once a line has been revealed with its speaker in
// place; no tap acts while the stage changes (an answer's reply coming on,
// a scene being restaged, the chapter's title card).

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/ui/input_field.h"
#include "src/playback/text_box.h"
#include "tests/apps/playthrough.h"

namespace {

using e2e::Playthrough;

const std::string kNext = "Canvas/Panel/Talk/ButtonNext";
const std::string kSkip = "Canvas/Panel/Talk/ButtonEOL";

// "Choiceser" or "ChoiceserQuest" while the text box rides in a choice panel, else "".
std::string PanelHoldingTheTextBox(Playthrough& play) {
  auto* box = play.rt().FindObjectOfType<velmora::TextBox>(true);
  for (engine::GameObject* o = box ? box->gameObject() : nullptr; o; o = o->parent())
    if (o->name() == "Choiceser" || o->name() == "ChoiceserQuest") return o->name();
  return "";
}

bool CardShows(Playthrough& play) {
  engine::GameObject* card = play.rt().Find("Canvas/Panel/Talk/ChapterName");
  return card && card->activeInHierarchy();
}

TEST(PlayerTaps, NextRightAfterAnAnswerWaitsForTheReply) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 1, 9));  // scene_2: Nadia's question
  ASSERT_TRUE(play.FramesUntilShown("So? How does it feel to be back?"));
  ASSERT_TRUE(play.TapAsSoonAsItTakes(kNext));
  ASSERT_TRUE(play.TapAsSoonAsItTakes("Canvas/Panel/Talk/Choiceser/ButtonAnswer0"));

  const std::string reply = "Like putting on an old sweater. A bit tight in places, but warm.";
  for (int frame = 0; frame < 4 * 60 && !e2e::ShownComplete({play.DialogueText()}, reply);
       ++frame) {
    EXPECT_FALSE(play.TryTap(kNext))
        << "Next took a tap before the reply was shown, at frame " << frame << " after the answer";
    play.Frame();
  }
  EXPECT_TRUE(e2e::ShownComplete({play.DialogueText()}, reply)) << play.DialogueText();
}

TEST(PlayerTaps, TapsWhileTheNextSceneIsStagedNeitherRepeatNorSkipALine) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 0, 18));  // scene_1's last line
  ASSERT_TRUE(play.FramesUntilShown("Deal."));
  ASSERT_TRUE(play.TapAsSoonAsItTakes(kNext));

  const std::string first =
      "The next morning, sunlight spilled through the little round window of the flat above the "
      "shop.";
  const std::size_t from = play.frameTexts().size();
  for (int frame = 0; frame < 6 * 60 && !e2e::ShownComplete({play.DialogueText()}, first);
       ++frame) {
    // An impatient player: skip and next at every frame, whatever they show.
    if (!play.TryTap(kSkip)) play.TryTap(kNext);
    play.Frame();
  }
  EXPECT_TRUE(e2e::ShownComplete({play.DialogueText()}, first))
      << "scene_2's first line was never shown whole: " << play.DialogueText();
  for (std::size_t i = from; i < play.frameTexts().size(); ++i)
    EXPECT_EQ(play.frameTexts()[i].find("Deal"), std::string::npos)
        << "scene_1's last line came back " << (i - from) << " frames after Next";
}

TEST(PlayerTaps, TheTitleCardTakesNoTapAndTheLineAfterItsCaptionIsShown) {
  Playthrough play;
  ASSERT_TRUE(play.StartChapter());
  ASSERT_TRUE(play.FramesUntilShown("Port"));
  ASSERT_TRUE(CardShows(play));
  int taken = 0;
  while (CardShows(play) && play.frameTexts().size() < 10 * 60) {
    taken += play.TryTap(kSkip) + play.TryTap(kNext);
    play.Frame();
  }
  EXPECT_EQ(taken, 0) << "taps acted while the title card showed";
  EXPECT_TRUE(
      play.FramesUntilShown("Nine years had passed since Player last drove down the hill "
                            "to the harbour."))
      << "the card's own press skipped the line after the caption: " << play.DialogueText();
}

TEST(PlayerTaps, ANarratorLineAfterACharacterRevealsOnceWithoutRestarting) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 0, 2));  // the heroine's thought, then narration
  ASSERT_TRUE(play.FramesUntilShown("Same gulls."));
  ASSERT_TRUE(play.TapAsSoonAsItTakes(kNext));
  const std::string line = "From the back seat came a long, impatient whine.";
  const std::size_t from = play.frameTexts().size();
  ASSERT_TRUE(play.FramesUntilShown(line, 3));
  std::string previous;
  for (std::size_t i = from; i < play.frameTexts().size(); ++i) {
    const std::string& now = play.frameTexts()[i];
    EXPECT_EQ(now.rfind(previous, 0), 0u)
        << "the reveal went back from \"" << previous << "\" to \"" << now << "\"";
    previous = now;
  }
}

// Closed panels take no taps: the answer buttons of a choice already
// answered (whose actions record the story's branch) and a naming prompt
// that has been confirmed.
TEST(PlayerTaps, AClosedAnswerButtonTakesNoTapAndTheBranchStands) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 2, 15));  // scene_3: the choice that picks scene_4a or scene_4b
  ASSERT_TRUE(play.FramesUntilShown("Say something normal"));
  ASSERT_TRUE(play.TapAsSoonAsItTakes(kNext));
  const std::string panel = "Canvas/Panel/Talk/Choiceser/";
  ASSERT_TRUE(play.TapAsSoonAsItTakes(panel + "ButtonAnswer1"));  // walk him back: scene_4b
  EXPECT_EQ(play.rt().prefs().GetString("NextScene_scene_3"), "4b");
  for (int frame = 0; frame < 3 * 60; ++frame) {
    EXPECT_FALSE(play.TryTap(panel + "ButtonAnswer0")) << "frame " << frame << " after the answer";
    EXPECT_FALSE(play.TryTap(panel + "ButtonAnswer1"));
    play.Frame();
  }
  EXPECT_EQ(play.rt().prefs().GetString("NextScene_scene_3"), "4b");
}

TEST(PlayerTaps, ANameConfirmedAtOnceMovesOnOneLineAndThePromptTakesNoSecond) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 0, 4));  // scene_1: the dog's name
  ASSERT_TRUE(play.FramesUntilShown("What is your dog's name?"));
  const std::string entry = "Canvas/Panel/Talk/ActorHolder/Actor_DogName/NameEntry/";
  engine::GameObject* field = play.rt().Find(entry + "InputField", true);
  ASSERT_NE(field, nullptr);
  for (int frame = 0; frame < 5 * 60 && !field->GetComponent<engine::InputField>()->CanBeOperated();
       ++frame)
    play.Frame();
  ASSERT_TRUE(play.Do("type " + entry + "InputField Biscuit"));  // submitting confirms the name
  ASSERT_TRUE(play.FramesUntilShown("Woof! Woof!")) << "the line after the prompt was lost";
  for (int frame = 0; frame < 60; ++frame) {
    EXPECT_FALSE(play.TryTap(entry + "ButtonOK")) << "frame " << frame << " after the name";
    play.Frame();
  }
  EXPECT_EQ(e2e::Unwrapped(play.DialogueText()), "Woof! Woof!");
  ASSERT_TRUE(play.TapAsSoonAsItTakes(kNext));
  EXPECT_TRUE(play.FramesUntilShown("Yes, Biscuit, we're here.")) << play.DialogueText();
}

// The quest panel works as the ordinary one: the question rides into the
// quest panel and the quest panel's own clip opens its own answers.
TEST(PlayerTaps, AQuestChoiceShowsItsQuestionAndAnswersInTheQuestPanel) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 5, 13));  // scene_5: what to offer Theo
  ASSERT_TRUE(play.FramesUntilShown("He walked through a storm"));
  ASSERT_TRUE(play.TapAsSoonAsItTakes(kNext));
  const std::string quest = "Canvas/Panel/Talk/ChoiceserQuest/";
  std::string rodeInto;
  for (int frame = 0; frame < 5 * 60 && !play.TryTap(quest + "ButtonAnswer1"); ++frame) {
    if (rodeInto.empty()) rodeInto = PanelHoldingTheTextBox(play);
    play.Frame();
    ASSERT_LT(frame + 1, 5 * 60) << "the quest answers never opened";
  }
  EXPECT_EQ(rodeInto, "ChoiceserQuest") << "the panel the question rode into";
  EXPECT_TRUE(play.FramesUntilShown("Since you're here... would you like the candlelit tour?"));
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* ordinary =
        play.rt().Find("Canvas/Panel/Talk/Choiceser/ButtonAnswer" + std::to_string(i), true);
    ASSERT_NE(ordinary, nullptr);
    EXPECT_FALSE(ordinary->GetComponent<engine::Animator>()->GetBool("IsOpen"))
        << "the quest panel's clip opened ordinary answer " << i;
  }
}

}  // namespace

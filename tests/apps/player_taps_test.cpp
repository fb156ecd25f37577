// A player tapping at the worst moments, on the shipped story through the
// headless runner: the story never loses a line and never shows one again.
// A tap on Next acts only once a line has been revealed with its speaker in
// place; no tap acts while the stage changes (an answer's reply coming on,
// a scene being restaged, the chapter's title card).

#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "tests/apps/playthrough.h"

namespace {

using e2e::Playthrough;

const std::string kNext = "Canvas/Panel/Talk/ButtonNext";
const std::string kSkip = "Canvas/Panel/Talk/ButtonEOL";

// Frames until `path` takes a tap, then taps it.
bool TapAsSoonAsItTakes(Playthrough& play, const std::string& path, double seconds = 10) {
  for (double t = 0; t < seconds; t += 1.0 / 60) {
    if (play.TryTap(path)) return true;
    play.Frame();
  }
  ADD_FAILURE() << path << " never took a tap; the box shows \"" << play.DialogueText() << "\"";
  return false;
}

bool CardShows(Playthrough& play) {
  engine::GameObject* card = play.rt().Find("Canvas/Panel/Talk/ChapterName");
  return card && card->activeInHierarchy();
}

TEST(PlayerTaps, NextRightAfterAnAnswerWaitsForTheReply) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 1, 9));  // scene_2: Nadia's question
  ASSERT_TRUE(play.FramesUntilShown("So? How does it feel to be back?"));
  ASSERT_TRUE(TapAsSoonAsItTakes(play, kNext));
  ASSERT_TRUE(TapAsSoonAsItTakes(play, "Canvas/Panel/Talk/Choiceser/ButtonAnswer0"));

  const std::string reply = "Like putting on an old sweater. A bit tight in places, but warm.";
  for (int frame = 0; frame < 4 * 60 && !e2e::ShownComplete({play.DialogueText()}, reply); ++frame) {
    EXPECT_FALSE(play.TryTap(kNext)) << "Next took a tap before the reply was shown, at frame "
                                     << frame << " after the answer";
    play.Frame();
  }
  EXPECT_TRUE(e2e::ShownComplete({play.DialogueText()}, reply)) << play.DialogueText();
}

TEST(PlayerTaps, TapsWhileTheNextSceneIsStagedNeitherRepeatNorSkipALine) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 0, 18));  // scene_1's last line
  ASSERT_TRUE(play.FramesUntilShown("Deal."));
  ASSERT_TRUE(TapAsSoonAsItTakes(play, kNext));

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
  EXPECT_TRUE(play.FramesUntilShown("Nine years had passed since Player last drove down the hill "
                                    "to the harbour."))
      << "the card's own press skipped the line after the caption: " << play.DialogueText();
}

TEST(PlayerTaps, ANarratorLineAfterACharacterRevealsOnceWithoutRestarting) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 0, 2));  // the heroine's thought, then narration
  ASSERT_TRUE(play.FramesUntilShown("Same gulls."));
  ASSERT_TRUE(TapAsSoonAsItTakes(play, kNext));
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

}  // namespace

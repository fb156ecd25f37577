// Faulty story content played end to end: a copy of the shipped story with
// chapter 1's first scene (and for one case the story book) replaced. The
// story goes on, or goes to the end menu, with one log line that names the
// fault, and never leaves the player stuck.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/apps/playthrough.h"

namespace {

using e2e::Playthrough;

struct BadStory {
  const char* name;
  const char* scene1;      // the items of scene_1 (inside <scene>)
  bool oneSceneChapter;    // chapter 1 holds scene_1 only
  const char* thenShown;   // a line that must come next ("" for none)
  const char* thenScreen;  // the screen to reach ("" for none)
  const char* logLine;     // the one line that names the fault ("" for none)
};

void PrintTo(const BadStory& c, std::ostream* os) { *os << c.name; }

const char* const kNarration =
    R"(<storyItem type="Narator"><line actor="Narator" emotion="Neutral">Rain on the harbour.</line></storyItem>)";

const BadStory kCases[] = {
    {"AnEmptyScene", "", false, "The next morning, sunlight spilled", "",
     "scene scene_1 has no story items"},
    {"ASceneEndingInAChoice",
     R"(<storyItem type="Choices">
          <question actor="Me" emotion="Neutral">Stay or go?</question>
          <storyItem type="Response" index="0"><line actor="Me" emotion="Smile">I'll stay.</line></storyItem>
          <answer idResponse="0">Stay</answer>
        </storyItem>)",
     false, "The next morning, sunlight spilled", "", ""},
    {"AChapterWithOneScene", kNarration, true, "", "EndMenu", ""},
    {"AMomentNumberBeyondTheScenesMoments",
     R"(<storyItem type="Narator"><line actor="Narator" emotion="Neutral" action="MomentAnimStay_7">A moment that is not there.</line></storyItem>
        <storyItem type="Narator"><line actor="Narator" emotion="Neutral">The story goes on.</line></storyItem>)",
     false, "The story goes on.", "", "MomentHolder: the scene has no moment 7"},
    {"OffWithNoMomentInPlay",
     R"(<storyItem type="Narator"><line actor="Narator" emotion="Neutral" action="MomentAnimStay_Off">Nothing to close.</line></storyItem>
        <storyItem type="Narator"><line actor="Narator" emotion="Neutral">The story goes on.</line></storyItem>)",
     false, "The story goes on.", "", "\"Off\" with no moment in play; ignored"},
    {"VideoEndWithNoVideoInPlay",
     R"(<storyItem type="Narator"><line actor="Narator" emotion="Neutral" action="MomentAnimStay_VideoEnd">No video here.</line></storyItem>
        <storyItem type="Narator"><line actor="Narator" emotion="Neutral">The story goes on.</line></storyItem>)",
     false, "The story goes on.", "", "\"VideoEnd\" with no video in play; ignored"},
    {"ShowChoiceserOnALineThatIsNoChoice",
     R"(<storyItem type="Narator"><line actor="Narator" emotion="Neutral" action="ShowChoiceser">A line that asks nothing.</line></storyItem>
        <storyItem type="Narator"><line actor="Narator" emotion="Neutral">The story goes on.</line></storyItem>)",
     false, "The story goes on.", "",
     "the current item is no choice waiting for its answer; ShowChoiceser opens nothing"},
};

class BadStoryTest : public ::testing::TestWithParam<BadStory> {};

TEST_P(BadStoryTest, TheStoryGoesOnWithOneLogLine) {
  const BadStory& c = GetParam();
  e2e::ContentCopy content;
  content.Write(
      "Velmora/XML/1/_usa/scene_1.xml",
      std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<scene>") + c.scene1 + "</scene>\n");
  if (c.oneSceneChapter)
    for (const char* scene : {"scene_2", "scene_3", "scene_4a", "scene_4b", "scene_5", "scene_6"})
      content.Edit("Velmora/XML/StoryBook.xml", std::string("<scene name=\"") + scene + "\"/>", "");
  engine::LogCapture log;
  Playthrough play({}, 1, content.root());
  ASSERT_TRUE(play.StartChapter());

  bool reached = false;
  for (int step = 0; step < 600 && !reached; ++step) {
    play.Step();
    reached = *c.thenShown
                  ? e2e::Unwrapped(play.DialogueText()).find(c.thenShown) != std::string::npos
                  : play.rt().activeScreen() == c.thenScreen;
  }
  EXPECT_TRUE(reached) << "stuck on " << play.rt().activeScreen() << " at \"" << play.DialogueText()
                       << "\"";
  if (*c.logLine) {
    EXPECT_EQ(log.CountContaining(c.logLine), 1) << c.logLine;
  }
}

INSTANTIATE_TEST_SUITE_P(Content, BadStoryTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

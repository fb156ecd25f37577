// A player who taps at every frame, as early as any button takes a tap,
// through every shipped chapter: every line of the branch taken is still
// shown whole at least once, in the order of the scene files.
//
// The expected lines come from the scene files of the scenes actually
// staged, with the answers the player tapped. Left out: a chapter's caption
// (the title card cuts it short by design) and the line that sends the
// heroine to the character editor (the story passes over it on her return).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "src/localization/story_text.h"
#include "src/playback/text_box.h"
#include "src/state/global_variables.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"
#include "tests/apps/playthrough.h"

namespace {

using e2e::Playthrough;
using velmora::GlobalVariables;

const std::string kTalk = "Canvas/Panel/Talk/";

bool Skipped(const velmora::Line& line) {
  for (const auto& a : line.actions)
    if (a.function == "ShowChapterName" || a.function == "ShowEditAvatar") return true;
  return false;
}

std::string Displayed(const velmora::Line& line) {
  const std::string& t = line.textLine;
  return velmora::StoryText::FillNames(
      !t.empty() && t[0] == '#' ? velmora::TextBox::StripThoughtMarks(t) : t);
}

// The lines of `sceneName` as the player must see them, answering its
// choices with `answers` from `next` on.
void ExpectedLines(const std::string& sceneName, const std::vector<int>& answers, std::size_t& next,
                   std::vector<std::string>& out) {
  velmora::StoryBook& book = *GlobalVariables::storyBook;
  for (const velmora::StoryChapter& chapter : book.listChapter) {
    for (const velmora::StoryScene& s : chapter.listStoryScene) {
      if (s.nameScene != sceneName) continue;
      const auto file = testing_support::ShippedContentRoot() / "Velmora/XML" / chapter.name /
                        "_usa" / (sceneName + ".xml");
      std::ifstream in(file, std::ios::binary);
      std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      velmora::StoryScene scene;
      scene.nameChapter = chapter.name;
      scene.nameScene = sceneName;
      velmora::Parser::ReadXMLScene(scene, bytes, file.filename().string());
      for (const auto& item : scene.listStoryItems) {
        std::vector<const velmora::Line*> lines;
        if (auto* choice = dynamic_cast<velmora::Choices*>(item.get())) {
          lines.push_back(&choice->question);
          const int answer = next < answers.size() ? answers[next] : 0;
          ++next;
          const auto& reply =
              choice
                  ->listResponses[static_cast<std::size_t>(choice->listAnswers[answer].idResponse)];
          for (const auto& l : reply.listLines) lines.push_back(&l);
        } else if (auto* plain = dynamic_cast<velmora::StoryLine*>(item.get())) {
          for (const auto& l : plain->listLines) lines.push_back(&l);
        }
        for (const velmora::Line* l : lines)
          if (!Skipped(*l)) out.push_back(Displayed(*l));
      }
      return;
    }
  }
  ADD_FAILURE() << "no scene " << sceneName << " in the book";
}

class ImpatientPlayer : public ::testing::TestWithParam<int> {};

TEST_P(ImpatientPlayer, EveryLineOfTheBranchIsShownWholeInOrder) {
  const int answer = GetParam();  // the same answer at every choice
  Playthrough play;
  play.rt().prefs().SetInt("ChapterStatus_2", static_cast<int>(velmora::ChapterStatus::Unlock));
  ASSERT_TRUE(play.StartChapter());

  std::vector<int> tapped;          // the answer of each choice, in order
  std::vector<std::string> staged;  // the scenes staged, in order
  int frames = 0;
  for (; frames < 60 * 60 * 30; ++frames) {
    const std::string& screen = play.rt().activeScreen();
    if (screen == "MainMenu" && !staged.empty()) break;  // the story's end: chapter 4 is to come
    const std::string scene = play.rt().prefs().GetString("SceneToLoad");
    if (!scene.empty() && (staged.empty() || staged.back() != scene)) staged.push_back(scene);

    if (screen == "EditorCharacter") {
      play.TryTap("Canvas/Panel/ButtonOK");
    } else if (screen == "BlogScene") {
      play.TryTap("Canvas/Panel/ButtonStory");  // the story unlocked a post; read on
    } else if (screen == "EndMenu") {
      play.TryTap("Canvas/MainMenu/ButtonEmptyEnd");
    } else if (screen == "Gameplay") {
      bool done = false;
      for (const std::string panel : {"Choiceser", "ChoiceserQuest"}) {
        if (!done && play.IsOpen(kTalk + panel) &&
            play.TryTap(kTalk + panel + "/ButtonAnswer" + std::to_string(answer))) {
          tapped.push_back(answer);
          done = true;
        }
      }
      const std::string field = kTalk + "ActorHolder/Actor_DogName/NameEntry/InputField";
      if (!done && play.Active(field)) done = play.Do("type " + field + " Biscuit");
      if (!done) done = play.TryTap(kTalk + "ButtonEOL");
      if (!done) play.TryTap(kTalk + "ButtonNext");
    }
    play.Frame();
  }
  ASSERT_EQ(play.rt().activeScreen(), "MainMenu")
      << "stuck at \"" << play.DialogueText() << "\" after " << frames << " frames";

  std::vector<std::string> expected;
  std::size_t next = 0;
  for (const std::string& scene : staged) ExpectedLines(scene, tapped, next, expected);
  EXPECT_EQ(next, tapped.size()) << "every tapped answer belongs to a staged choice";
  ASSERT_GT(expected.size(), 200u);

  std::size_t found = 0;
  for (const std::string& shown : play.frameTexts())
    if (found < expected.size() && e2e::Unwrapped(shown) == expected[found]) ++found;
  EXPECT_EQ(found, expected.size())
      << "never shown whole (after " << (found ? expected[found - 1] : std::string("the start"))
      << "): " << (found < expected.size() ? expected[found] : std::string());
}

INSTANTIATE_TEST_SUITE_P(AnswerAtEveryChoice, ImpatientPlayer, ::testing::Values(0, 1));

}  // namespace

// Every action the shipped scene files carry is one the table knows, with
// the parameters its row needs, and every sound it names exists.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "src/audio/sound_manager.h"
#include "src/playback/action_manager.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"
#include "src/story/story_items.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Stops at the first failed check, so one action adds at most one entry. The order matters:
// listParameter[0] is read only after the row has been found and ParameterProblem has returned an
// empty string.
void CheckAction(const ActionStory& action, const std::string& where,
                 std::vector<std::string>& problems) {
  if (!ActionManager::FindRow(action.function)) {
    problems.push_back(where + ": unknown action " + action.function);
    return;
  }
  if (std::string p = ActionManager::ParameterProblem(action); !p.empty()) {
    problems.push_back(where + ": " + p);
    return;
  }
  const bool play = action.function == "SoundOn";
  if (play || action.function == "SoundOff") {
    const std::string& sound = action.listParameter[0];
    // SoundOn may name an effect or a piece of music, SoundOff only an effect. A name found in
    // MusicTable alone therefore passes with SoundOn and is reported with SoundOff.
    const bool effect = SoundManager::EffectTable().contains(sound);
    const bool music = SoundManager::MusicTable().contains(sound);
    if (!effect && !(play && music))
      problems.push_back(where + ": no sound " + sound + " for " + action.function);
  }
}

void CheckLines(const std::vector<Line>& lines, const std::string& where,
                std::vector<std::string>& problems) {
  for (const Line& line : lines)
    for (const ActionStory& a : line.actions) CheckAction(a, where, problems);
}

TEST(ShippedActions, EveryActionIsKnownAndWellFormed) {
  testing_support::TestRuntime runtime(testing_support::ShippedContentRoot());
  engine::LogCapture quiet;
  std::vector<std::string> problems;
  int files = 0;
  int actions = 0;
  for (const auto& entry :
       fs::recursive_directory_iterator(testing_support::ShippedContentRoot() / "Velmora/XML")) {
    const std::string name = entry.path().filename().string();
    // The walk goes into subfolders, and only the start of the name selects a file; its extension
    // is not looked at.
    if (!entry.is_regular_file() || !name.starts_with("scene_")) continue;
    std::ifstream in(entry.path());
    std::stringstream bytes;
    bytes << in.rdbuf();
    StoryScene scene;
    // For a file named scene_3.xml the scene is called scene_3, while the parser is also handed
    // the full file name.
    scene.nameScene = entry.path().stem().string();
    Parser::ReadXMLScene(scene, bytes.str(), name);
    ++files;
    const std::string where =
        fs::relative(entry.path(), testing_support::ShippedContentRoot()).string();
    for (const auto& item : scene.listStoryItems) {
      if (auto* lines = dynamic_cast<const StoryLine*>(item.get())) {
        CheckLines(lines->listLines, where, problems);
        for (const Line& l : lines->listLines) actions += static_cast<int>(l.actions.size());
      } else if (auto* choice = dynamic_cast<const Choices*>(item.get())) {
        // The question is a single Line, so it is wrapped in a temporary list. Its actions and
        // those of the responses are checked but not added to the count, which makes the count a
        // lower bound.
        CheckLines({choice->question}, where, problems);
        for (const Answer& a : choice->listAnswers)
          for (const ActionStory& action : a.actions)
            CheckAction(action, where, problems), ++actions;
        for (const Response& r : choice->listResponses) CheckLines(r.listLines, where, problems);
      }
    }
  }
  // Without these two floors, a walk that matched no file would leave problems empty and the test
  // would pass. With 12 files, at least 13 counted actions are needed.
  EXPECT_GT(files, 10);
  EXPECT_GT(actions, files) << "every scene carries at least its start action";
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
}  // namespace velmora

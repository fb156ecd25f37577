// Authoring errors in actions: each is logged, only that action is skipped,
// and the line's other actions still run.

#include <string>
#include <vector>

#include "tests/playback/action_manager_fixture.h"

namespace velmora::testing {
namespace {

using engine::LogLevel;

class ActionErrorsTest : public ActionStageTest {};

TEST_F(ActionErrorsTest, AnActionWithoutAFunctionIsLoggedAndDoesNothing) {
  engine::LogCapture log;
  // The empty ActionStory goes straight to DoAction and not through Do, so SetAction adds nothing
  // to the log here. ErrorCount shows that the message is logged below error level.
  manager()->DoAction(ActionStory{});
  EXPECT_EQ(log.Count("Nema akcije za ovaj deo price!!!"), 1);
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ActionErrorsTest, UnknownNamesAreReportedAsErrors) {
  // Near misses of real names: "soundOn" differs from SoundOn only in case, "SoundOnce" only by
  // its ending, and the last name carries a trailing space. None may match, so the lookup has to
  // compare whole names exactly.
  for (const std::string name : {"Teleport", "soundOn", "SoundOnce", "NextScene2",
                                 "MoveBackgroundNow", "ShowChapterName "}) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    ActionStory action;
    action.function = name;
    action.listParameter = {"1"};
    manager()->DoAction(action);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Ne postoji HANDLER za funkciju : " + name));
    EXPECT_EQ(log.ErrorCount(), 1);
  }
}

TEST_F(ActionErrorsTest, MissingAndNonNumericParametersSkipOnlyThatAction) {
  struct Case {
    std::string action;
    std::string diagnostic;
  };
  // Parameters are numbered from 1 after the function name, and the first bad one is named.
  // "SetTitle_3" has only parameter 1, so parameter 2 is missing; "SetTitle_x_1" fails at
  // parameter 1 already. The trailing "_" of "ClockSet_10_" yields an empty second parameter,
  // which counts as present but not numeric.
  const std::vector<Case> cases = {
      {"NextScene", "Action NextScene: parameter 1 of 1 is missing; the action is skipped"},
      {"SetTitle_3", "Action SetTitle_3: parameter 2 of 2 is missing; the action is skipped"},
      {"SetTitle_x_1",
       "Action SetTitle_x_1: parameter 1 \"x\" is not a number; the action is skipped"},
      {"SetTitle_3_1.5",
       "Action SetTitle_3_1.5: parameter 2 \"1.5\" is not a number; the action is skipped"},
      {"ClockSet_10_",
       "Action ClockSet_10_: parameter 2 \"\" is not a number; the action is skipped"},
      {"ClockSet_ten_30",
       "Action ClockSet_ten_30: parameter 1 \"ten\" is not a number; the action is skipped"},
      {"ShowItem_Ring", "Action ShowItem_Ring: parameter 2 of 2 is missing; the action is skipped"},
      {"AnalitcStoryItem_5",
       "Action AnalitcStoryItem_5: parameter 2 of 2 is missing; the action is skipped"},
      {"LightRoom", "Action LightRoom: parameter 1 of 1 is missing; the action is skipped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    engine::LogCapture log;
    Do(c.action);
    Do("NextScene_after");  // the line goes on
    EXPECT_TRUE(log.Has(LogLevel::Error, c.diagnostic)) << ::testing::PrintToString(log.Lines());
    // ErrorCount would not do here: a text without "_", such as "NextScene", also draws the
    // reader's own note, which ActionErrors leaves out.
    EXPECT_EQ(ActionErrors(log), 1);
    EXPECT_EQ(runtime->prefs().GetString("NextScene_scene_3"), "after");
    // Removes the value so that the next case cannot pass on what this one stored.
    runtime->prefs().DeleteKey("NextScene_scene_3");
  }
  // Checked once after the loop: no skipped SetTitle stored a title or pressed the blog button,
  // and the bare LightRoom left the cover as it was built.
  EXPECT_FALSE(runtime->prefs().HasKey("Blog_3"));
  EXPECT_TRUE(Active("CanvasBack/BlackCoverLight"));
  EXPECT_EQ(Clicks("ButtonBlog"), 0);
}

TEST_F(ActionErrorsTest, NegativeNumbersAndExtraParametersAreAccepted) {
  // The third parameter is beyond what the row needs and is ignored, while "-1" is read as a
  // number and stored as it is.
  Do("SetTitle_3_-1_extra");
  EXPECT_EQ(runtime->prefs().GetInt("Blog_3"), -1);
}

TEST(ActionManagerWithoutStage, RowsWhoseCollaboratorIsMissingAreSkippedWithAWarning) {
  GlobalVariables::ResetForTests();
  testing_support::TestRuntime runtime;
  // Only the ActionManager is on the object, and there is no Canvas or CanvasBack, so each action
  // below lacks the component or object it works on.
  auto* manager = runtime->CreateObject("Aplikacija")->AddComponent<ActionManager>();
  engine::LogCapture log;
  for (const char* text : {"ShowChapterName", "ClockSet_1_2", "ShowEditorButton_On", "LightRoom_On",
                           "ShowEditAvatar"}) {
    ActionStory action;
    action.SetAction(text);
    manager->DoAction(action);
  }
  EXPECT_TRUE(log.Has(LogLevel::Warning,
                      "Action ShowChapterName: no StoryManager on \"Aplikacija\" on this screen; "
                      "the action is skipped"));
  EXPECT_TRUE(log.Has(LogLevel::Warning,
                      "Action ClockSet_1_2: no ActorManager on \"Aplikacija\" on this screen; the "
                      "action is skipped"));
  EXPECT_TRUE(log.Has(LogLevel::Warning,
                      "Action ShowEditorButton_On: no ScenaControler on \"Canvas\" on this screen; "
                      "the action is skipped"));
  EXPECT_TRUE(
      log.Has(LogLevel::Warning,
              "ActionManager: no \"CanvasBack/BlackCoverLight\" on this screen for LightRoom"));
  EXPECT_TRUE(log.Has(
      LogLevel::Warning,
      "ActionManager: no button \"Canvas/Panel/ButtonEditor\" on this screen for ShowEditAvatar"));
  // ActionErrors is a static helper of the fixture, so it can be used without building the stage.
  // It is needed because the log is open while SetAction reads texts without "_".
  EXPECT_EQ(ActionStageTest::ActionErrors(log), 0);
}

TEST_F(ActionErrorsTest, DoActionByMessageParsesTheAuthoredText) {
  // The payload is the raw string, so the manager has to split it itself; Do would hand it a
  // parsed ActionStory. Here "4" selects Blog_4 and "2" is the value stored.
  Obj("Aplikacija")->SendMessage("DoAction", std::string("SetTitle_4_2"));
  EXPECT_EQ(runtime->prefs().GetInt("Blog_4"), 2);
}

}  // namespace
}  // namespace velmora::testing

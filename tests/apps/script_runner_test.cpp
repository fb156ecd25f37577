// The headless runner's commands on a small screen of the test's own.

#include "apps/velmora/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/input_gate.h"
#include "engine/ui/text.h"
#include "tests/support/test_runtime.h"

namespace {

using velmora::app::ScriptRunner;

// A button that shows "Hello there" half a second after it is tapped.
class Greeter : public engine::Component {
 public:
  // The routine is suspended at the wait and writes the label only when it is resumed, so a script
  // sees the text just if it lets frames run. The text ends in " 42", which makes `until "Hello
  // there"` match a part of a label and not the whole of it.
  engine::Routine ShowLater() {
    co_await engine::WaitForSeconds(0.5);
    gameObject()->Find("Label")->GetComponent<engine::Text>()->text = "Hello there 42";
  }
};

// Each test gets its own runtime with the Menu screen already built, and a runner that writes into
// `out`. Output piles up there over several Run calls, so a test that needs a fresh page empties
// it with `out.str("")`.
struct ScriptRunnerTest : ::testing::Test {
  ScriptRunnerTest() {
    rt->RegisterScreen("Menu", 1, [this](engine::Runtime& r) {
      engine::GameObject* canvas = r.CreateObject("Canvas");
      auto* greeter = canvas->AddComponent<Greeter>();
      canvas->AddChild("Label")->AddComponent<engine::Text>("");
      auto* play = canvas->AddChild("Play")->AddComponent<engine::Button>();
      play->onClick.AddListener([greeter] { greeter->StartRoutine("Show", greeter->ShowLater()); });
      canvas->AddChild("Locked")->AddComponent<engine::Button>()->interactable = false;
      engine::GameObject* gated = canvas->AddChild("Gated");
      gated->AddComponent<engine::Button>();
      // The gate is asked when it is needed and reads `gateOpen` as it then stands, so a test can
      // open the button after the screen is built.
      gated->AddComponent<engine::InputGate>()->allows = [this] { return gateOpen; };
      canvas->AddChild("Hidden")->SetActive(false);
      auto* field = canvas->AddChild("Name")->AddComponent<engine::InputField>();
      field->onEndEdit.AddListener([this](const std::string& t) { submitted = t; });
      canvas->AddChild("Panel")->AddComponent<engine::Animator>(engine::MakeOpenCloseController());
    });
    // The screen is built without running a frame: frame count and time still stand at zero when a
    // test starts, which the timing checks below count on.
    rt->LoadScreenNow("Menu");
  }
  // Runs the script line by line and gives false at the first command that fails. Execute takes
  // one command and needs no stream.
  bool Run(const std::string& script) {
    std::istringstream in(script);
    return runner.Run(in);
  }
  // `runner` is initialised from `rt` and `out`, so both must stay declared before it.
  testing_support::TestRuntime rt;
  std::ostringstream out;
  ScriptRunner runner{rt.rt(), out};
  std::string submitted;
  bool gateOpen = false;
};

TEST_F(ScriptRunnerTest, TapThenWaitForTheText) {
  EXPECT_TRUE(Run("# a comment\n\nscreen\ntap Canvas/Play\nuntil \"Hello there\" 2\n"));
  EXPECT_EQ(out.str(), "Menu\n");
  EXPECT_NEAR(rt->time(), 0.5, 1e-6) << "the text appears on the frame its wait ends";
}

TEST_F(ScriptRunnerTest, UntilFailsAfterItsTimeout) {
  // Without quotes the last word is the timeout and the rest is the text sought: "Nobody says
  // this", for 1 second.
  EXPECT_FALSE(Run("until Nobody says this 1\nscreen\n"));
  EXPECT_NE(out.str().find("line 1: until: \"Nobody says this\" did not appear within 1 s"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(out.str().find("Menu"), std::string::npos) << "the runner stops at the failing command";
  // A frame is 1/60 s, about 0.017, so the tolerance allows the timeout to be noticed one frame
  // late.
  EXPECT_NEAR(rt->time(), 1.0, 0.02);
}

TEST_F(ScriptRunnerTest, RefusalsSayWhyAndDoNothingElse) {
  // Each command is paired with a part of its message, not the whole, so the wording around it may
  // change.
  const std::pair<const char*, const char*> cases[] = {
      {"tap Canvas/Missing", "no object at Canvas/Missing"},
      {"tap Canvas/Hidden", "object is inactive: Canvas/Hidden"},
      {"tap Canvas/Locked", "not interactable"},
      {"tap Canvas/Gated", "the button takes no tap now: Canvas/Gated"},
      {"tap Canvas/Label", "no button on Canvas/Label"},
      {"jump", "unknown command 'jump'"},
      {"wait soon", "wait needs a number"},
      {"frames 1.5", "frames needs a whole number, not '1.5'"},
      {"frames -2", "frames needs a whole number"},
      {"tilt 1 2 3 4", "tilt needs X Y [Z], not more"},
      {"tilt 1 nan", "tilt needs numbers, not 'nan'"},
      {"back twice", "back takes nothing after it, not 'twice'"},
      {"screen Menu", "screen takes nothing after it"},
      {"pref my name", "pref needs one KEY, not 'my name'"},
  };
  for (const auto& [command, reason] : cases) {
    SCOPED_TRACE(command);
    // Emptied for each case, or a reason printed by an earlier one could satisfy the search.
    out.str("");
    EXPECT_FALSE(runner.Execute(command));
    EXPECT_NE(out.str().find(reason), std::string::npos) << out.str();
  }
  EXPECT_EQ(rt->frameCount(), 0u) << "no refused command ran a frame";
  // In "tilt 1 nan" the first number is good, yet X is still 0 here: the arguments are all checked
  // before the device is touched.
  EXPECT_EQ(rt->accelerometer().acceleration(), (engine::Vec3{0, 0, -1}));
}

TEST_F(ScriptRunnerTest, TryTapReportsARefusalWithoutFailing) {
  EXPECT_TRUE(Run("try-tap Canvas/Gated\ntry-tap Canvas/Missing\n"));
  gateOpen = true;
  EXPECT_TRUE(Run("try-tap Canvas/Gated\n"));
  EXPECT_EQ(out.str(),
            "refused: the button takes no tap now: Canvas/Gated\n"
            "refused: no object at Canvas/Missing\n"
            "tapped\n");
}

TEST_F(ScriptRunnerTest, TypeSubmitsAndPrefAndLogReport) {
  rt->prefs().SetString("myname", "Mira");
  // `type` takes everything after the path as the text, spaces included.
  EXPECT_TRUE(Run("type Canvas/Name Mira Rose\npref myname\npref missing\n"));
  EXPECT_EQ(submitted, "Mira Rose");
  engine::Log("first line");
  // The line appears once in the output although `log` runs twice: a second `log` does not repeat
  // what the first one showed.
  EXPECT_TRUE(Run("log\nlog\n"));
  EXPECT_EQ(out.str(), "Mira\n(none)\nfirst line\n");
}

TEST_F(ScriptRunnerTest, DumpShowsTheVisibleTree) {
  // Children are indented by two spaces, and the inactive Hidden is left out. Gated reads
  // "blocked" because `gateOpen` is still false, while Locked is "disabled" through its own flag.
  EXPECT_TRUE(Run("dump Canvas\n"));
  EXPECT_EQ(out.str(),
            "Canvas\n"
            "  Label \"\"\n"
            "  Play button=interactable\n"
            "  Locked button=disabled\n"
            "  Gated button=blocked\n"
            "  Name\n"
            "  Panel IsOpen=false\n");
}

TEST_F(ScriptRunnerTest, TiltSetsTheDeviceAcceleration) {
  // Z is left out and becomes -1. X and Y are both required, as the two refusals below show.
  EXPECT_TRUE(Run("tilt 0.5 -0.25\n"));
  EXPECT_EQ(rt->accelerometer().acceleration(), (engine::Vec3{0.5f, -0.25f, -1}));
  EXPECT_FALSE(runner.Execute("tilt left"));
  EXPECT_FALSE(runner.Execute("tilt 1"));
}

TEST_F(ScriptRunnerTest, BackKeyIsSeenDuringTheNextFrame) {
  EXPECT_TRUE(Run("back\n"));
  EXPECT_EQ(rt->frameCount(), 1u);
}

}  // namespace

namespace {

TEST_F(ScriptRunnerTest, ClockMovesTheWallClockOnlyWhereItIsStepped) {
  // 60 frames move the clock by one second and +86400 by one day. Stepping back half a second
  // gives 09:00:00.500, and the fraction is printed only when there is one.
  EXPECT_TRUE(Run("clock\nframes 60\nclock\nclock +86400\nclock\nclock -0.5\nclock\n"));
  EXPECT_EQ(out.str(),
            "2024-06-03T09:00:00Z\n2024-06-03T09:00:01Z\n2024-06-04T09:00:01Z\n"
            "2024-06-04T09:00:00.500Z\n");
  out.str("");
  EXPECT_FALSE(Run("clock 5\n"));
  EXPECT_NE(out.str().find("clock needs +SECONDS or -SECONDS, not '5'"), std::string::npos);
}

}  // namespace

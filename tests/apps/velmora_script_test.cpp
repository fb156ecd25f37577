// The velmora program's headless runner, run as a player's tools would run
// it: a script file against the shipped story, its output and exit status.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/media/png_file.h"
#include "engine/platform/sqlite_preferences.h"
#include "tests/apps/run_velmora.h"
#include "tests/support/test_runtime.h"

namespace {

using e2e::CommonArgs;
using e2e::ReadAll;
using e2e::Result;
using e2e::RunVelmora;
using e2e::Velmora;

// The whole output is compared, not searched, so one extra or missing line fails the test. The
// refused tap is printed among the answers and the status is still 0: a refusal reported this way
// does not fail the run, unlike the failed command in the next test.
TEST(VelmoraScript, PlaysTheOpeningFromAScriptFile) {
  testing_support::TempFolder data;
  const auto script = testing_support::FixturesRoot() / "scripts" / "opening.script";
  const Result r =
      RunVelmora("script " + script.string() + " --start Gameplay " + CommonArgs(data));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(r.output,
            "Gameplay\n"
            "refused: the button takes no tap now: Canvas/Panel/Talk/ButtonEOL\n"
            "0\n"
            "ButtonEOL sprite=Button_Skip button=interactable\n"
            "  Text \"Skip\"\n")
      << "the skip button is offered while the next line reveals";
}

TEST(VelmoraScript, AFailingCommandStopsTheRunWithItsReason) {
  testing_support::TempFolder data;
  const auto script = data.Write("bad.script", "screen\ntap Canvas/Nowhere\nscreen\n");
  const Result r = RunVelmora("script " + script.string() + " " + CommonArgs(data));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.output, "Loading\nline 2: cannot tap: no object at Canvas/Nowhere\n");
}

// Status 2 stands for a command line that gives no readable script, and 1 for a run that could not
// do what was asked. An unknown start screen therefore ends with 1.
TEST(VelmoraScript, CommandLineErrors) {
  testing_support::TempFolder data;
  EXPECT_EQ(RunVelmora("script " + CommonArgs(data)).status, 2);
  EXPECT_EQ(RunVelmora("script /no/such/file " + CommonArgs(data)).status, 2);
  EXPECT_EQ(RunVelmora("script " + data.path().string() + " " + CommonArgs(data)).status, 2)
      << "a folder is no script";
  // The "-" takes the script from standard input, which is empty here, so the failure can only
  // come from the start screen.
  const Result r = RunVelmora("script - --start Nowhere " + CommonArgs(data) + " </dev/null");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("there is no screen \"Nowhere\""), std::string::npos);
}

// Both folders are spelled out because the content folder must be the empty one. Standard error
// goes to its own file, which lets the first check demand that the message is the only thing
// written there.
TEST(VelmoraScript, ContentThatCannotBeReadIsSaidOnStandardErrorAndFailsTheRun) {
  testing_support::TempFolder data, empty;
  const auto errors = data.path() / "errors.txt";
  const auto script = data.Write("menu.script", "wait 4\nscreen\n");  // past the loading bars
  const Result r = RunVelmora("script " + script.string() + " --content " + empty.path().string() +
                                  " --data " + data.path().string(),
                              errors);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(ReadAll(errors),
            "velmora: The story cannot be read: Velmora/XML/StoryBook: the file is missing\n");

  // A start straight into the story fails too, and says why.
  const Result start = RunVelmora("script " + script.string() + " --start Gameplay --content " +
                                      empty.path().string() + " --data " + data.path().string(),
                                  errors);
  EXPECT_EQ(start.status, 1);
  EXPECT_NE(ReadAll(errors).find("velmora: The story cannot be read: Velmora/XML/StoryBook"),
            std::string::npos)
      << ReadAll(errors);
}

// The saved place counts from 0 and the content files from 1: currentChapter 0 with currentScene 1
// is scene_2 of chapter 1, exactly the file removed below. Change one of these and the other has
// to follow.
TEST(VelmoraScript, ASceneThatCannotBeReadSendsThePlayerHomeAndKeepsThePlace) {
  testing_support::TempFolder data, content;
  std::filesystem::copy(testing_support::ShippedContentRoot(), content.path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(content.path() / "Velmora/XML/1/_usa/scene_2.xml");
  {
    // The braces matter: they end the life of this store before the game opens the same database,
    // so the game finds the finished place and no second user of the file.
    engine::SqlitePreferences saves(data.path() / "preferences.db");
    for (const char* key : {"currentChapter", "currentStoryItem", "currentLine"})
      saves.SetInt(key, 0);
    saves.SetInt("currentScene", 1);
    saves.SetInt("currentAnswer", -1);
    ASSERT_TRUE(saves.Save());
  }
  const auto errors = data.path() / "errors.txt";
  const auto script = data.Write("scene.script", "wait 3\nscreen\n");
  const Result r = RunVelmora("script " + script.string() + " --start Gameplay --content " +
                                  content.path().string() + " --data " + data.path().string(),
                              errors);
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(ReadAll(errors).find("velmora: The story cannot go on: scene_2 of chapter 1 cannot be "
                                 "read (Velmora/XML/1/_usa/scene_2: the file is missing)"),
            std::string::npos)
      << ReadAll(errors);
  // Opened again only after the game has ended, so the values are what the run left on disk.
  // Chapter 0 and scene 1 are the numbers written above, unchanged by the failure.
  engine::SqlitePreferences saves(data.path() / "preferences.db");
  EXPECT_EQ(saves.GetInt("currentChapter"), 0);
  EXPECT_EQ(saves.GetInt("currentScene"), 1) << "the place stays on the scene";
}

TEST(VelmoraScript, AShotIsWrittenAsEverySaveIsAndNotThroughWhatLiesInItsWay) {
  testing_support::TempFolder data;
  const auto victim = data.Write("victim.txt", "keep me");
  // The link takes the shot's own name with ".tmp" added and points at the victim. A write that
  // opened that name and followed the link would replace "keep me", which is what the check on the
  // victim rules out.
  std::filesystem::create_symlink(victim, data.path() / "frame.png.tmp");
  const auto shot = data.path() / "frame.png";
  const auto script = data.Write("shot.script", "shot " + shot.string() + "\n");
  const Result r = RunVelmora("script " + script.string() + " " + CommonArgs(data));
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(ReadAll(victim), "keep me");
  // A PNG file begins with the byte 0x89 and then the letters PNG. The hex escape ends before the
  // P because P is no hex digit.
  EXPECT_EQ(ReadAll(shot).substr(0, 4), "\x89PNG");
}

// A velmora process fed through a pipe, so that it stays alive (waiting
// for its next command) until the test closes its input or signals it.
class RunningVelmora {
 public:
  // Wires the child's standard input and output to two pipes and keeps the other ends as streams.
  // Its standard error is thrown away, so a test that needs messages from this process has to read
  // them from the log.
  explicit RunningVelmora(const std::vector<std::string>& args) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // File actions run in the order they were added, so these closes come after the two dup2
    // calls. The child must not keep in[1]: while it held a writing end of its own input, it would
    // never see that input end.
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> all = {Velmora()};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of "all", so that vector must stay alive and unchanged
    // until posix_spawn returns. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    // posix_spawn returns an error number instead of setting errno. On failure pid_ goes back to
    // -1, which tells the destructor that there is no child to wait for.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends. With out[1] still open here, a read in Ask would block
    // after the child's exit instead of meeting the end of the output.
    close(in[0]);
    close(out[1]);
    in_ = fdopen(in[1], "w");
    out_ = fdopen(out[0], "r");
  }
  ~RunningVelmora() {
    // Closing the input comes first because it is what lets a waiting child finish. Waiting before
    // that would block both sides for good. After an explicit Wait, pid_ is -1 and the second step
    // is skipped.
    if (in_) std::fclose(in_);
    if (pid_ > 0) Wait();
    if (out_) std::fclose(out_);
  }
  // Sends a command and reads one line of its answer.
  std::string Ask(const std::string& command) {
    std::fputs((command + "\n").c_str(), in_);
    // A stream on a pipe is fully buffered, so without the flush the command would stay in this
    // process while the next line waits for its answer.
    std::fflush(in_);
    std::array<char, 4096> line{};
    // fgets keeps the newline, which is why callers compare with "Loading\n". An ended output
    // gives an empty string, which fails such a comparison.
    return std::fgets(line.data(), line.size(), out_) ? line.data() : "";
  }
  void Signal(int signal) { kill(pid_, signal); }
  // The exit status (-1 when it was killed).
  int Wait() {
    int raw = 0;
    waitpid(pid_, &raw, 0);
    // A child can be waited for only once; clearing the id keeps the destructor from trying again.
    pid_ = -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

 private:
  pid_t pid_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

// One element for each argument, since RunningVelmora starts the program without a shell to split
// a line.
std::vector<std::string> CommonArgList(const testing_support::TempFolder& data) {
  return {"--content", testing_support::ShippedContentRoot().string(), "--data",
          data.path().string()};
}

TEST(VelmoraScript, ASecondGameOnTheSameDataFolderIsRefused) {
  testing_support::TempFolder data;
  std::vector<std::string> args = {"script", "-"};
  for (const std::string& a : CommonArgList(data)) args.push_back(a);
  // Declared after the data folder, so it is destroyed before it: the game has ended by the time
  // the folder object goes.
  RunningVelmora first(args);
  // The answer proves that the first game is up before the second one starts. Its input stays open
  // until the end of the test, so it still runs while the second is refused.
  ASSERT_EQ(first.Ask("screen"), "Loading\n");

  const auto errors = data.path() / "errors.txt";
  const Result second = RunVelmora("play " + CommonArgs(data) + " </dev/null", errors);
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(ReadAll(errors).find("is in use by another game (process "), std::string::npos)
      << ReadAll(errors);
  EXPECT_NE(ReadAll(errors).find("velmora script)"), std::string::npos) << "names the holder";
}

// The expected status is 128 plus the signal number, for example 143 for SIGTERM (15). Wait gives
// -1 for a process the signal killed, so a match means the game caught the signal and exited by
// itself.
TEST(VelmoraScript, TerminatingTheGamePausesItSoItSavesAndThenQuits) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    testing_support::TempFolder data;
    std::vector<std::string> args = {"script", "-", "--start", "Gameplay"};
    for (const std::string& a : CommonArgList(data)) args.push_back(a);
    RunningVelmora game(args);
    // Waiting for this answer makes sure that the game has reached Gameplay before the signal goes
    // out.
    ASSERT_EQ(game.Ask("screen"), "Gameplay\n");
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 128 + signal) << "a quit, not a kill";
    const std::string log = ReadAll(data.path() / "velmora.log");
    const auto pause = log.find("velmora: the game pauses and quits");
    ASSERT_NE(pause, std::string::npos) << log;
    // The search begins at the pause message, so a place logged earlier in the run does not count.
    EXPECT_NE(log.find("- 0- 0 - ", pause), std::string::npos)
        << "the reading position is saved on the way out: " << log;
  }
}

// An empty standard error proves little alone; the two log lines show that messages were written
// during the same run and went to the file.
TEST(VelmoraScript, TheLogGoesToTheDataFolderAndNotToTheTerminal) {
  testing_support::TempFolder data;
  const auto script = data.Write("end.script", "screen\n");
  const auto errors = data.path() / "errors.txt";
  const Result r = RunVelmora(
      "script " + script.string() + " --start Gameplay " + CommonArgs(data) + " </dev/null",
      errors);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(ReadAll(errors), "");
  const std::string log = ReadAll(data.path() / "velmora.log");
  EXPECT_NE(log.find("velmora: script starts"), std::string::npos) << log;
  EXPECT_NE(log.find("velmora: the game pauses and quits"), std::string::npos)
      << "the end of a script is the application going away: " << log;
}

TEST(VelmoraScript, EveryShippedScreenIsShotAtTheAskedSize) {
  for (const char* screen : {"Loading", "MainMenu", "EndMenu", "Gameplay", "EditorCharacter",
                             "RatingScene", "BlogScene"}) {
    SCOPED_TRACE(screen);
    // A fresh folder for each screen keeps one run's saved state from changing what the next one
    // draws.
    testing_support::TempFolder data;
    const auto shot = data.path() / "shot.png";
    const auto script = data.Write("shot.script", "wait 2\nshot " + shot.string() + "\n");
    const Result r = RunVelmora("script " + script.string() + " --start " + screen +
                                " --size 270x480 " + CommonArgs(data));
    ASSERT_EQ(r.status, 0) << r.output;
    engine::RgbaImage image;
    std::string why;
    ASSERT_TRUE(engine::ReadPng(shot, image, why)) << why;
    EXPECT_EQ(image.width, 270);
    EXPECT_EQ(image.height, 480);
    // Not blank: a grid of probes finds more than one colour.
    std::vector<std::uint32_t> seen;
    // The probes sit 8 pixels apart, starting 4 in from the edge: 60 rows of 34, or 2040 in all.
    // Detail smaller than the spacing can be missed, which is enough for telling a drawn screen
    // from a blank one.
    for (int y = 4; y < 480; y += 8)
      for (int x = 4; x < 270; x += 8) {
        const auto* p = image.At(x, y);
        // Packs the first three bytes into one number, so 255, 0, 16 becomes 0xFF0010. The fourth
        // is left out, so pixels that differ only in alpha count as one colour.
        const std::uint32_t c = p[0] << 16 | p[1] << 8 | p[2];
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
      }
    EXPECT_GE(seen.size(), 2u);
  }
}

TEST(VelmoraScript, TheEditorsListIsDraggedToReachItsLastItem) {
  const std::string list = "Canvas/Panel/DonjiHolder/ScrollHair/Content/";
  testing_support::TempFolder data;
  // The click on item 11 without a drag has to fail first; otherwise the second script would not
  // show that the drag is what brings it into reach.
  const auto unreachable = data.Write("far.script", "wait 1\nclick " + list + "11\n");
  Result r =
      RunVelmora("script " + unreachable.string() + " --start EditorCharacter " + CommonArgs(data));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("11 is drawn off the canvas"), std::string::npos) << r.output;

  // A drag that starts on an item scrolls the list and does not pick that item.
  const auto dragged =
      data.Write("drag.script", "wait 1\ndrag " + list + "3 -1500 0\ndump " + list + "3\nclick " +
                                    list + "11\ndump " + list + "11\n");
  r = RunVelmora("script " + dragged.string() + " --start EditorCharacter " + CommonArgs(data));
  EXPECT_EQ(r.status, 0) << r.output;
  // rfind with position 0 can only match at the very start, so this asks whether the output begins
  // with the text. Item 3's dump is followed directly by item 11's, which leaves no room for a
  // "Selected" line under item 3.
  EXPECT_EQ(r.output.rfind("3 button=interactable\n  Picture sprite=Editor_Hair3\n"
                           "11 button=interactable\n  Picture sprite=Editor_Hair11\n  Selected\n",
                           0),
            0u)
      << "item 3 stays unpicked, item 11 is picked: " << r.output;
}

TEST(VelmoraScript, PauseSavesThePlaceAndShotRefusesWhatItCannotWrite) {
  testing_support::TempFolder data;
  const auto script = data.Write("pause.script", "until Port\nlog\npause\nlog\npause\n");
  Result r = RunVelmora("script " + script.string() + " --start Gameplay " + CommonArgs(data));
  EXPECT_EQ(r.status, 1);
  const auto saved = r.output.find("- 0- 0 - ");
  EXPECT_NE(saved, std::string::npos) << "the pause saves the reading position: " << r.output;
  // Searching from the saved place also checks the order: the place comes out first, the refusal
  // after it. If no place was found, this search fails as well.
  EXPECT_NE(r.output.find("line 5: pause: the game is paused already", saved), std::string::npos)
      << r.output;

  const std::pair<const char*, const char*> cases[] = {
      {"shot picture.jpg", "shot needs a file name ending in .png"},
      {"shot /nowhere/at/all/x.png", "shot: there is no folder /nowhere/at/all"},
      {"resume", "resume: the game is not paused"},
  };
  // Each case is a script of one command, run on the data folder of a game that was paused when
  // its script failed. The refused "resume" therefore also shows that a pause does not carry over
  // to the next run.
  for (const auto& [command, reason] : cases) {
    const auto file = data.Write("bad.script", std::string(command) + "\n");
    r = RunVelmora("script " + file.string() + " " + CommonArgs(data));
    EXPECT_EQ(r.status, 1) << command;
    EXPECT_NE(r.output.find(reason), std::string::npos) << r.output;
  }
}

}  // namespace

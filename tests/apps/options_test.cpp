// The velmora command line.

#include "apps/velmora/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks how the command line is turned into Options, and which reason comes back when it is
// refused. Parse puts the program's name in front of the arguments, as argv[0], and hands the
// array to ParseOptions. A good line gives a filled optional; a bad one gives an empty optional
// with the reason in `error`. The first test reads the fields and their defaults, the second goes
// through a table of refused lines.
std::optional<velmora::app::Options> Parse(std::vector<const char*> args, std::string& error) {
  args.insert(args.begin(), "velmora");
  return velmora::app::ParseOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()),
                                    error);
}

TEST(Options, CommonOptions) {
  std::string error;
  auto o = Parse(
      {"play", "--content", "c", "--data", "d", "--seed", "7", "--tty", "--start", "Gameplay"},
      error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->command, "play");
  EXPECT_EQ(o->content, "c");
  EXPECT_EQ(o->data, "d");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_TRUE(o->tty);
  EXPECT_EQ(o->startScreen, "Gameplay");
  o = Parse({"script", "-", "--clock", "2024-06-03T09:00:00Z", "--time-zone", "Europe/Paris",
             "--culture", "fr-FR", "--time-url", "http://127.0.0.1:9/"},
            error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(engine::FormatIso8601(*o->clock), "2024-06-03T09:00:00Z");
  EXPECT_EQ(o->timeZone, "Europe/Paris");
  EXPECT_EQ(o->culture, "fr-FR");
  EXPECT_EQ(o->timeUrl, "http://127.0.0.1:9/");
  EXPECT_FALSE(o->unlockAllName) << "the tester names keep the game's defaults unless given";
  // Not given and given as empty are kept apart: there is no value here, while the empty word
  // passed below yields a value that is an empty string.
  EXPECT_FALSE(o->testerWord);
  o = Parse({"--unlock-all-name", "Zed", "--tester-word", ""}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->unlockAllName, "Zed");
  EXPECT_EQ(o->testerWord, "") << "an empty word switches the testers' menu off";
  o = Parse({}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->command, "play") << "play is the default command";
  EXPECT_EQ(o->width, 540);
  EXPECT_EQ(o->height, 960);
  o = Parse({"script", "-", "--size", "1080x1920"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->width, 1080);
  EXPECT_EQ(o->height, 1920);
  EXPECT_TRUE(o->sizeGiven);
  // --fly alone is refused in the next test, so a filled result here shows that nothing after
  // --help was looked at.
  o = Parse({"--help", "--fly"}, error);  // help stops at once
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->help);
}

TEST(Options, BadCommandLinesSayWhy) {
  // Each reason is searched for as a part of the error, so the --fly case fixes only the start of
  // the option list. A size with no x, a zero width and a height of 9999999 must all give the same
  // reason.
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"--seed", "x7"}, "--seed needs a whole number"},
      {{"--data"}, "--data needs a value"},
      {{"--fly"}, "unknown option --fly; the options are --content"},
      {{"--size", "540"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "0x960"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "540x9999999"}, "--size needs WIDTHxHEIGHT"},
      {{"dance"}, "unknown command 'dance'"},
      {{"--clock", "2024-06-03 09:00"}, "--clock needs an ISO 8601 instant"},
      {{"--time-zone", "Mars/Olympus"}, "--time-zone: unknown time zone 'Mars/Olympus'"},
  };
  for (const auto& [args, reason] : cases) {
    std::string error;
    EXPECT_FALSE(Parse(args, error));
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

}  // namespace

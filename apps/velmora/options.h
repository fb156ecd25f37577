#pragma once
// Command line of the velmora program: a command and the common options.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/wall_clock.h"

namespace velmora::app {

struct Options {
  std::string command = "play";          // play | script | lint
  std::vector<std::string> args;         // what follows the command (a script file, ...)
  std::filesystem::path content;         // --content DIR
  std::filesystem::path data;            // --data DIR (empty: the default data folder)
  std::string timeUrl;                   // --time-url URL (the time server probed for its "date")
  std::optional<engine::Instant> clock;  // --clock ISO8601: the wall clock starts there
  std::string timeZone;                  // --time-zone NAME (empty: the system's)
  std::string culture;                   // --culture NAME (empty: en-US)
  std::string startScreen;               // --start SCREEN
  // --unlock-all-name NAME, --tester-word WORD: the tester names (unset: the
  // game's defaults; empty: that check off).
  std::optional<std::string> unlockAllName;
  std::optional<std::string> testerWord;
  std::uint32_t seed = 0;  // --seed N
  bool tty = false;        // --tty
  bool verbose = false;    // --verbose: info log lines on standard error too
  bool help = false;       // --help / -h: print the usage and stop
  // --size WxH: the output of the runner's shots and the window's first size.
  int width = 540;
  int height = 960;
  bool sizeGiven = false;
  // --speed N: how many seconds of game time a second of play is (window and
  // terminal; 1 unless set), for checking a chapter quickly.
  double speed = 1;
};

// The largest --size side.
inline constexpr int kMaxOutputSide = 8192;

// Parses argv; on a bad command line writes the reason to `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
std::string Usage();

// The shipped content folder: --content, else ./content, else the folder
// the program was built from.
std::filesystem::path ContentRoot(const Options& options);

}  // namespace velmora::app

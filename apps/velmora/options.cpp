/*
 * Turns the command line into an Options value and finds the content folder. ParseOptions walks
 * argv once: a table maps each option that takes a value to a small function that stores it,
 * checking it where needed, while flags are matched by name and bare words become the command and
 * its arguments. The first failure ends the walk with the reason in error and no Options at all,
 * so a half-filled value does not reach the caller.
 */
#include "apps/velmora/options.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/platform/device_locale.h"

namespace velmora::app {

// Main prints this for --help, and ParseOptions appends it to two of its errors. The text is kept
// by hand: a new option needs a line here, an entry in the table or the flag checks, and a place
// in the unknown-option message.
std::string Usage() {
  return "usage: velmora [play | script FILE|-] [options]\n"
         "  play            the game in a window (in the terminal with --tty or without a "
         "display)\n"
         "  script FILE|-   the headless runner: one command a line from FILE or standard input\n"
         "options:\n"
         "  --content DIR   the story content (default: the shipped content/)\n"
         "  --data DIR      where the saves live (default: ~/.local/share/velmora)\n"
         "  --size WxH      the window's first size and the runner's shots (default 540x960)\n"
         "  --tty           play in the terminal\n"
         "  --speed N       play N times as fast (0.1 to 20)\n"
         "  --start SCREEN  a script run starts on SCREEN as if the menus had been passed\n"
         "  --seed N        the random seed\n"
         "  --time-url URL  the web server whose clock unlocks chapters\n"
         "  --clock ISO8601 the wall clock starts at that instant\n"
         "  --time-zone NAME  the time zone dates are shown in (default: the system's)\n"
         "  --culture NAME  how dates are shown (default: en-US)\n"
         "  --unlock-all-name NAME  the heroine's name that opens every chapter at once "
         "(testers; empty: none)\n"
         "  --tester-word WORD  a heroine's name with this word gets the testers' menu "
         "(empty: none)\n"
         "  --verbose       the log on standard error too\n"
         "  --help          this text\n";
}

namespace {

// "WxH" with both sides whole numbers from 1 to kMaxOutputSide.
bool ParseSize(const std::string& v, int& width, int& height) {
  // "540x960" splits at index 3 into "540" and "960". A bad width stops the check before height is
  // written; ParseOptions then drops the whole Options, so the mixed pair is not used.
  const auto x = v.find('x');
  if (x == std::string::npos) return false;
  auto side = [](std::string_view s, int& out) {
    const std::optional<int> n = engine::ParseInteger(s);
    out = n.value_or(0);
    return n && *n >= 1 && *n <= kMaxOutputSide;
  };
  return side(std::string_view(v).substr(0, x), width) &&
         side(std::string_view(v).substr(x + 1), height);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  // Options that take a value, and where the value goes.
  const std::pair<std::string_view, std::function<bool(const std::string&)>> valued[] = {
      {"--content",
       [&](const std::string& v) {
         o.content = v;
         return true;
       }},
      {"--data",
       [&](const std::string& v) {
         o.data = v;
         return true;
       }},
      {"--time-url",
       [&](const std::string& v) {
         o.timeUrl = v;
         return true;
       }},
      {"--clock",
       [&](const std::string& v) {
         o.clock = engine::ParseIso8601(v);
         if (o.clock) return true;
         error = "--clock needs an ISO 8601 instant such as 2024-06-03T09:00:00Z, not '" + v + "'";
         return false;
       }},
      {"--time-zone",
       [&](const std::string& v) {
         // Stored before it is checked, which is fine because a refused name makes ParseOptions
         // return nothing.
         o.timeZone = v;
         if (engine::IsKnownTimeZone(v)) return true;
         error = "--time-zone: unknown time zone '" + v + "'";
         return false;
       }},
      {"--culture",
       [&](const std::string& v) {
         // Any name is taken here; MakeRuntime hands it on only when it is not empty.
         o.culture = v;
         return true;
       }},
      {"--unlock-all-name",
       [&](const std::string& v) {
         // An empty value still sets the optional. MakeRuntime replaces the game's default
         // whenever the optional is set, so passing "" differs from leaving the option out.
         o.unlockAllName = v;
         return true;
       }},
      {"--tester-word",
       [&](const std::string& v) {
         o.testerWord = v;
         return true;
       }},
      {"--start",
       [&](const std::string& v) {
         o.startScreen = v;
         return true;
       }},
      {"--size",
       [&](const std::string& v) {
         // The assignment yields true, so one statement records that a size was given and reports
         // success.
         if (ParseSize(v, o.width, o.height)) return o.sizeGiven = true;
         error = "--size needs WIDTHxHEIGHT in pixels (1 to " + std::to_string(kMaxOutputSide) +
                 " each), such as 540x960, not '" + v + "'";
         return false;
       }},
      {"--speed",
       [&](const std::string& v) {
         char* end = nullptr;
         o.speed = std::strtod(v.c_str(), &end);
         // The number must use up the whole value: "2x" stops at the x and is refused. An empty
         // value would also end where it starts, hence the separate test. NaN fails both range
         // comparisons.
         if (end == v.c_str() + v.size() && !v.empty() && o.speed >= 0.1 && o.speed <= 20)
           return true;
         error = "--speed needs a number from 0.1 to 20, not '" + v + "'";
         return false;
       }},
      {"--seed",
       [&](const std::string& v) {
         if (const auto seed = engine::ParseInteger<std::uint32_t>(v)) {
           o.seed = *seed;
           return true;
         }
         error = "--seed needs a whole number, not '" + v + "'";
         return false;
       }},
  };
  bool commandSeen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Only the exact name matches, so "--size=540x960" is not found here and ends as an unknown
    // option.
    const auto option = std::find_if(std::begin(valued), std::end(valued),
                                     [&](const auto& v) { return v.first == a; });
    if (option != std::end(valued)) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return std::nullopt;
      }
      // The next argument is the value whatever it looks like: "--data --tty" makes "--tty" the
      // folder and leaves the flag off.
      if (!option->second(argv[++i])) return std::nullopt;
    } else if (a == "--tty") {
      o.tty = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "-h" || a == "--help") {
      o.help = true;
      // Returns at once, so neither the command nor anything after --help is checked.
      return o;
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      // A lone "-" is let through as a bare word, since the script command takes it to mean
      // standard input.
      error = "unknown option " + a +
              "; the options are --content, --data, --size, --tty, --speed, --start, --seed, " +
              "--time-url, " +
              "--clock, --time-zone, --culture, --unlock-all-name, --tester-word, " +
              "--verbose and --help\n" + Usage();
      return std::nullopt;
    } else if (!commandSeen) {
      // The first bare word is the command and later ones its arguments: "script run.txt" gives
      // command "script" and args {"run.txt"}.
      o.command = a;
      commandSeen = true;
    } else {
      o.args.push_back(a);
    }
  }
  // With no bare word the command is still the default "play", which passes.
  if (o.command != "play" && o.command != "script") {
    error = "unknown command '" + o.command + "'\n" + Usage();
    return std::nullopt;
  }
  return o;
}

std::filesystem::path ContentRoot(const Options& options) {
  if (!options.content.empty()) return options.content;
  std::error_code ec;
  // Looks for the Velmora folder inside, so some other folder named content in the working
  // directory is not taken. The error_code form answers false instead of throwing.
  if (std::filesystem::is_directory("content/Velmora", ec)) return "content";
  return std::filesystem::path(VELMORA_SOURCE_DIR) / "content";
}

}  // namespace velmora::app

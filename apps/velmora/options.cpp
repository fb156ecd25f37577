#include "apps/velmora/options.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/platform/device_locale.h"

namespace velmora::app {

std::string Usage() {
  return "usage: velmora [play | script FILE|-] [--content DIR] [--data DIR] [--start SCREEN] "
         "[--seed N]\n"
         "               [--time-url URL] [--clock ISO8601] [--time-zone NAME] [--culture NAME]\n"
         "               [--tty] [--verbose]\n";
}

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
         o.timeZone = v;
         if (engine::IsKnownTimeZone(v)) return true;
         error = "--time-zone: unknown time zone '" + v + "'";
         return false;
       }},
      {"--culture",
       [&](const std::string& v) {
         o.culture = v;
         return true;
       }},
      {"--start",
       [&](const std::string& v) {
         o.startScreen = v;
         return true;
       }},
      {"--seed",
       [&](const std::string& v) {
         auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), o.seed);
         if (ec == std::errc() && ptr == v.data() + v.size()) return true;
         error = "--seed needs a whole number, not '" + v + "'";
         return false;
       }},
  };
  bool commandSeen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto option = std::find_if(std::begin(valued), std::end(valued),
                                     [&](const auto& v) { return v.first == a; });
    if (option != std::end(valued)) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return std::nullopt;
      }
      if (!option->second(argv[++i])) return std::nullopt;
    } else if (a == "--tty") {
      o.tty = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "-h" || a == "--help") {
      error = Usage();
      return std::nullopt;
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      error = "unknown option " + a;
      return std::nullopt;
    } else if (!commandSeen) {
      o.command = a;
      commandSeen = true;
    } else {
      o.args.push_back(a);
    }
  }
  if (o.command != "play" && o.command != "script") {
    error = "unknown command '" + o.command + "'\n" + Usage();
    return std::nullopt;
  }
  return o;
}

std::filesystem::path ContentRoot(const Options& options) {
  if (!options.content.empty()) return options.content;
  std::error_code ec;
  if (std::filesystem::is_directory("content/Velmora", ec)) return "content";
  return std::filesystem::path(VELMORA_SOURCE_DIR) / "content";
}

}  // namespace velmora::app

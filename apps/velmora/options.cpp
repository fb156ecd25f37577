#include "apps/velmora/options.h"

#include <charconv>
#include <system_error>

namespace velmora::app {

std::string Usage() {
  return "usage: velmora [play] [--tty] [--content DIR] [--data DIR] [--seed N] [--time-url URL] [--verbose]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  bool commandSeen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](const char* name) -> std::optional<std::string> {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    if (a == "--content") {
      auto v = value("--content");
      if (!v) return std::nullopt;
      o.content = *v;
    } else if (a == "--data") {
      auto v = value("--data");
      if (!v) return std::nullopt;
      o.data = *v;
    } else if (a == "--time-url") {
      auto v = value("--time-url");
      if (!v) return std::nullopt;
      o.timeUrl = *v;
    } else if (a == "--start") {
      auto v = value("--start");
      if (!v) return std::nullopt;
      o.startScreen = *v;
    } else if (a == "--seed") {
      auto v = value("--seed");
      if (!v) return std::nullopt;
      auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), o.seed);
      if (ec != std::errc() || ptr != v->data() + v->size()) {
        error = "--seed needs a whole number, not '" + *v + "'";
        return std::nullopt;
      }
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
  if (o.command != "play") {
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

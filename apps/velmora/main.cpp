// velmora: the game's command-line entry point.
//
//   velmora play              the story as text in the terminal
//   velmora script FILE|-     the headless runner (see script_runner.h)

#include <fstream>
#include <iostream>
#include <memory>

#include "apps/velmora/game_session.h"
#include "apps/velmora/options.h"
#include "apps/velmora/script_runner.h"
#include "apps/velmora/text_reader.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"

namespace {

int Play(engine::Runtime& runtime, const velmora::app::Options& options) {
  // The reader's terminal is the player's page: the log goes to a file in
  // the data folder instead (and to standard error too with --verbose).
  engine::FileLogSink logFile((runtime.dataFolder() / "velmora.log").string());
  engine::AddLogSink(&logFile);
  if (!options.verbose) engine::SetStderrSinkEnabled(false);
  velmora::GeneralGlobalVariables::SetStoryShop();
  velmora::GlobalVariables::SetStoryBook();
  velmora::app::TextReader reader(std::cin, std::cout);
  reader.Run();
  engine::RemoveLogSink(&logFile);
  return 0;
}

int Script(engine::Runtime& runtime, const velmora::app::Options& options) {
  if (options.args.size() != 1) {
    std::cerr << "velmora script needs one script file, or - for standard input\n";
    return 2;
  }
  std::ifstream file;
  std::istream* in = &std::cin;
  if (options.args[0] != "-") {
    file.open(options.args[0]);
    if (!file) {
      std::cerr << "cannot open the script " << options.args[0] << "\n";
      return 2;
    }
    in = &file;
  }
  std::string why;
  if (!velmora::app::StartGame(runtime, options.startScreen, why)) {
    std::cout << why << "\n";
    return 1;
  }
  velmora::app::ScriptRunner runner(runtime, std::cout);
  return runner.Run(*in) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = velmora::app::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << error << (error.empty() || error.back() == '\n' ? "" : "\n");
    return 2;
  }
  engine::SetStderrVerbose(options->verbose);
  auto runtime = velmora::app::MakeRuntime(*options);
  if (options->command == "script") return Script(*runtime, *options);
  return Play(*runtime, *options);
}

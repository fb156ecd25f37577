// velmora: the game's command-line entry point.
//
//   velmora play              the game in a window (in the terminal with --tty or
//                             without a display)
//   velmora script FILE|-     the headless runner (see script_runner.h)

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>

#include "apps/velmora/game_session.h"
#include "apps/velmora/options.h"
#include "apps/velmora/quit_signals.h"
#include "apps/velmora/script_runner.h"
#include "apps/velmora/terminal_front_end.h"
#include "apps/velmora/window_front_end.h"
#include "engine/core/runtime.h"
#include "src/app/internet_manager.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/read_problems.h"

namespace {

using velmora::app::GameSession;

// Says so on standard error when the last save did not reach the disk
// (a read-only store, a full disk): the player must not believe it saved.
bool SaveFailed(engine::Runtime& runtime) {
  const std::string& problem = runtime.prefs().saveProblem();
  if (problem.empty()) return false;
  std::cerr << "velmora: the game could not be saved: " << problem << "\n";
  return true;
}

int Play(GameSession& session, const velmora::app::Options& options) {
  int status = 0;
  bool noDisplay = options.tty;
  if (!options.tty) status = velmora::app::PlayInWindow(session, options, noDisplay);
  if (noDisplay) status = velmora::app::PlayInTerminal(session, options);
  // The front ends have ended their screens, so the message stays readable.
  if (SaveFailed(session.runtime()) && status == 0) return 1;
  return status;
}

// The next line of standard input, read straight from the descriptor: a
// quit signal that arrives between two lines (not only during a read)
// ends the wait, since the wait looks at the signal every tenth of a second.
// Like std::cin, it flushes standard output before it waits.
bool StandardInputLine(std::string& line) {
  static std::string buffered;
  static bool ended = false;
  for (;;) {
    if (const auto end = buffered.find('\n'); end != std::string::npos) {
      line = buffered.substr(0, end);
      buffered.erase(0, end + 1);
      return true;
    }
    if (ended || velmora::app::QuitSignal()) break;
    std::cout.flush();  // answers are out before the next command is awaited
    pollfd in{0, POLLIN, 0};
    if (poll(&in, 1, 100) <= 0) continue;
    char chunk[4096];
    const ssize_t n = read(0, chunk, sizeof chunk);
    if (n > 0)
      buffered.append(chunk, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR)
      ended = true;
  }
  if (ended && !buffered.empty() && !velmora::app::QuitSignal()) {
    line = std::move(buffered);  // a last line without its newline
    buffered.clear();
    return true;
  }
  return false;
}

int Script(GameSession& session, const velmora::app::Options& options, std::istream& in) {
  engine::Runtime& runtime = session.runtime();
  std::string why;
  if (!velmora::app::StartGame(runtime, options.startScreen, why)) {
    // A start that fails on a story that cannot be read says why.
    while (const auto notice = velmora::ReadProblems::Take())
      std::cerr << "velmora: " << *notice << "\n";
    std::cout << why << "\n";
    return 1;
  }
  velmora::app::ScriptRunner runner(runtime, std::cout);
  runner.SetShotSize(options.width, options.height);
  const bool ok = &in == &std::cin ? runner.Run(StandardInputLine) : runner.Run(in);
  // The end of the script, like a quit signal, is the application going
  // away: it pauses first, so the game saves its place.
  velmora::app::PauseAndQuit(runtime);
  if (const int signal = velmora::app::QuitSignal()) return velmora::app::QuitStatus(signal);
  if (!ok) return 1;
  return SaveFailed(runtime) ? 1 : 0;
}

// The script to run: standard input for "-", else the named file. Null,
// with the reason on standard error, when there is none to read.
std::istream* OpenScript(const velmora::app::Options& options, std::ifstream& file) {
  if (options.args.size() != 1) {
    std::cerr << "velmora script needs one script file, or - for standard input\n";
    return nullptr;
  }
  const std::string& name = options.args[0];
  if (name == "-") return &std::cin;
  std::error_code ec;
  if (std::filesystem::is_directory(name, ec)) {
    std::cerr << "cannot run the script " << name << ": it is a folder\n";
    return nullptr;
  }
  file.open(name);
  if (!file) {
    std::cerr << "cannot open the script " << name << "\n";
    return nullptr;
  }
  return &file;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = velmora::app::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << error << (error.empty() || error.back() == '\n' ? "" : "\n");
    return 2;
  }
  if (options->help) {
    std::cout << velmora::app::Usage();
    return 0;
  }
  std::ifstream scriptFile;
  std::istream* script = nullptr;
  if (options->command == "script" && !(script = OpenScript(*options, scriptFile))) return 2;

  // A player's game asks a public web server for the time unless told
  // another; a script probes only the server it is given.
  if (options->command == "play" && options->timeUrl.empty())
    options->timeUrl = velmora::InternetManager::kPublicTimeUrl;

  velmora::app::CatchQuitSignals();
  std::string why;
  auto session = GameSession::Open(*options, why);
  if (!session) {
    std::cerr << "velmora: " << why << "\n";
    return 1;
  }
  if (options->command == "script") return Script(*session, *options, *script);
  return Play(*session, *options);
}

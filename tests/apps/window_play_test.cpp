// The real window under a virtual X server: velmora play on a fresh data
// folder, a click where Next is drawn advances the dialogue (the window's
// own screenshots before and after differ), and a terminate request ends
// the game with its place saved.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/canvas_view.h"
#include "tests/support/test_runtime.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Starts `argv` with `env` added to this process's environment; -1 when it cannot.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<std::string> all = env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string key = entry.substr(0, entry.find('=') + 1);
    if (std::none_of(env.begin(), env.end(),
                     [&](const std::string& v) { return v.rfind(key, 0) == 0; }))
      all.push_back(entry);
  }
  std::vector<char*> envp, args;
  for (std::string& e : all) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> copy = argv;
  for (std::string& a : copy) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), envp.data()) != 0) return -1;
  return pid;
}

// The game's window on `display`, drawn by SDL's software renderer, with no sound device. Under
// the leak checker, the X and D-Bus client libraries the window loads keep a few allocations to
// the end of the process, some in modules they have already unloaded (beyond any suppression):
// their report would replace the game's exit status, so leaks are not checked in this process.
// Every other test checks the game's own.
std::vector<std::string> WindowEnvironment(const std::string& display) {
  std::vector<std::string> env = {"DISPLAY=" + display, "SDL_RENDER_DRIVER=software",
                                  "SDL_AUDIODRIVER=dummy"};
  if (const char* asan = std::getenv("ASAN_OPTIONS"))
    env.push_back(std::string("ASAN_OPTIONS=") + asan + ":detect_leaks=0");
  return env;
}

int Wait(pid_t pid) {
  int raw = 0;
  if (waitpid(pid, &raw, 0) != pid) return -1;
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A virtual X server. It starts on a display number of its own, far from
// the low ones other programs pick (a few tries, in case one is taken), and
// tells through -displayfd when it is ready.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    const int first = 200 + static_cast<int>(getpid() % 500);
    for (int n = first; n < first + 5 && display_.empty(); ++n) Start(n);
  }
  ~VirtualDisplay() { Stop(); }
  // Empty when the server did not start.
  const std::string& display() const { return display_; }

 private:
  void Start(int number) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_ = Spawn({"Xvfb", ":" + std::to_string(number), "-displayfd", std::to_string(fds[1]),
                  "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                 {}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    char reply[32] = {};
    if (pid_ > 0 && poll(&p, 1, 15000) > 0 && read(fds[0], reply, sizeof reply - 1) > 0)
      display_ = ":" + std::string(reply, strcspn(reply, "\n"));
    close(fds[0]);
    if (display_.empty()) Stop();
  }
  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      Wait(pid_);
    }
    pid_ = -1;
  }

  pid_t pid_ = -1;
  std::string display_;
};

// Runs a command on the display; answers its output.
std::string OnDisplay(const std::string& display, const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(("DISPLAY=" + display + " " + command + " 2>/dev/null").c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

std::vector<std::filesystem::path> Screenshots(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().rfind("Screenshot-", 0) == 0) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// F12, then the new screenshot's bytes (a second apart, so the names differ).
std::string Shot(const std::string& display, const std::string& window,
                 const std::filesystem::path& folder) {
  std::this_thread::sleep_for(1100ms);
  const size_t before = Screenshots(folder).size();
  OnDisplay(display, "xdotool key --window " + window + " F12");
  // A slow machine (a loaded one, the sanitizer build) may take its time over a frame.
  for (int i = 0; i < 300 && Screenshots(folder).size() == before; ++i)
    std::this_thread::sleep_for(100ms);
  const auto all = Screenshots(folder);
  return all.size() > before ? ReadAll(all.back()) : std::string();
}

// Screenshots until two in a row are the same (the line has fully appeared).
std::string SettledShot(const std::string& display, const std::string& window,
                        const std::filesystem::path& folder) {
  std::string last = Shot(display, window, folder);
  for (int i = 0; i < 10; ++i) {
    std::string next = Shot(display, window, folder);
    if (!next.empty() && next == last) return next;
    if (!next.empty()) last = std::move(next);
  }
  return last;
}

TEST(WindowPlay, AClickOnNextAdvancesTheDialogueAndTerminatingSavesThePlace) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0 ||
      std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "Xvfb or xdotool is not installed (bash scripts/setup.sh --tests installs "
                    "them): the real window is not tested";
  VirtualDisplay x;
  if (x.display().empty()) GTEST_SKIP() << "Xvfb did not start: the real window is not tested";

  testing_support::TempFolder data;
  const std::string velmora = std::string(VELMORA_BINARY_DIR) + "/apps/velmora";
  struct Game {
    pid_t pid;
    ~Game() {  // a failed check leaves no game behind
      if (pid > 0) kill(pid, SIGKILL), Wait(pid);
    }
  } game{Spawn({velmora, "play", "--start", "Gameplay", "--content",
                testing_support::ShippedContentRoot().string(), "--data", data.path().string()},
               WindowEnvironment(x.display()))};
  ASSERT_GT(game.pid, 0);
  std::string window;
  for (int i = 0; i < 300 && window.empty(); ++i) {
    std::this_thread::sleep_for(100ms);
    window = OnDisplay(x.display(), "xdotool search --pid " + std::to_string(game.pid));
    window = window.substr(0, window.find('\n'));
  }
  ASSERT_FALSE(window.empty()) << "no window appeared on " << x.display() << " ("
                               << OnDisplay(x.display(), "xdotool getdisplaygeometry")
                               << "): " << ReadAll(data.path() / "velmora.log");

  // Past the chapter's title card, on a line that has fully appeared.
  std::this_thread::sleep_for(4s);
  const std::string before = SettledShot(x.display(), window, data.path());
  ASSERT_FALSE(before.empty()) << "F12 saved no screenshot";
  // Where Next is drawn: (380, -880) on the canvas, in the window's own size.
  const std::string geometry = OnDisplay(x.display(), "xdotool getwindowgeometry " + window);
  int width = 0, height = 0;
  const auto at = geometry.find("Geometry: ");
  ASSERT_NE(at, std::string::npos) << geometry;
  ASSERT_EQ(std::sscanf(geometry.c_str() + at, "Geometry: %dx%d", &width, &height), 2) << geometry;
  const engine::Vec2 next = engine::CanvasView::Fit(width, height).ToPixels({380, -880});
  OnDisplay(x.display(), "xdotool mousemove --window " + window + " " +
                             std::to_string(static_cast<int>(next.x)) + " " +
                             std::to_string(static_cast<int>(next.y)) + " click 1");
  const std::string after = SettledShot(x.display(), window, data.path());
  EXPECT_NE(before, after) << "the click did not move the dialogue on";

  kill(game.pid, SIGTERM);
  EXPECT_EQ(Wait(game.pid), 128 + SIGTERM) << "a quit, not a kill";
  game.pid = -1;
  const std::string log = ReadAll(data.path() / "velmora.log");
  const auto pause = log.find("pauses and quits");
  ASSERT_NE(pause, std::string::npos) << log;
  const auto saved = log.find("- 0- 0 - ", pause);
  ASSERT_NE(saved, std::string::npos) << "the place is saved on the way out: " << log;
  EXPECT_EQ(log.find("- 0- 0 - 0 - 0", pause), std::string::npos)
      << "the saved place is past the first line: " << log.substr(saved, 40);
}

}  // namespace

#include "apps/velmora/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace velmora::app {
namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free state");

// A signal can arrive after the reader last asked QuitSignal() and before it
// blocks in read(): the interrupted call never happens, and the game would
// wait for a line forever. So the handler also puts /dev/null in place of
// standard input (open, dup2 and close are async-signal-safe): a read that
// starts after the signal sees the end of the input at once.
extern "C" void NoteQuitSignal(int signal) {
  g_signal.store(signal);
  const int empty = open("/dev/null", O_RDONLY);
  if (empty >= 0) {
    dup2(empty, STDIN_FILENO);
    close(empty);
  }
}

}  // namespace

void CatchQuitSignals() {
  struct sigaction action = {};
  action.sa_handler = &NoteQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocking read returns
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int QuitSignal() { return g_signal.load(); }

int QuitStatus(int signal) { return 128 + signal; }

void ClearQuitSignalForTests() { g_signal.store(0); }

void PauseAndQuit(engine::Runtime& runtime) {
  engine::Log("velmora: the game pauses and quits");
  runtime.SetPaused(true);
  runtime.Quit();
}

}  // namespace velmora::app

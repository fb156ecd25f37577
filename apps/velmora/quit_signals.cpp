#include "apps/velmora/quit_signals.h"

#include <signal.h>

#include <atomic>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace velmora::app {
namespace {

std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free state");

extern "C" void NoteQuitSignal(int signal) { g_signal.store(signal); }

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
  engine::Log("The game pauses and quits");
  runtime.SetPaused(true);
  runtime.Quit();
}

}  // namespace velmora::app

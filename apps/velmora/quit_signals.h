#pragma once
// Ending the game from outside: an interrupt (Ctrl-C), a terminate request
// or a hang-up (the terminal closed) ends it the way a phone ends an app.
// The application pauses first, so everything that saves on pause saves,
// and then it quits. Every front end shares this: the terminal ones catch
// the signals, a window's close button goes straight to PauseAndQuit.
//
// The handler only notes the signal. It is installed without restarting
// interrupted calls, and it replaces standard input with /dev/null, so a
// front end blocked in (or about to start) reading standard input gets the
// end of its input at once and can ask QuitSignal() why.

namespace engine {
class Runtime;
}

namespace velmora::app {

// Catches SIGINT, SIGTERM and SIGHUP from now on.
void CatchQuitSignals();
// The signal that asked the game to quit, or 0 while none has.
int QuitSignal();
// The exit status of a run ended by `signal`: 128 + its number, as a shell reports it.
int QuitStatus(int signal);
// Forgets a noted signal (tests).
void ClearQuitSignalForTests();

// Pauses the application (Runtime::SetPaused(true): the game saves its
// place) and asks the runtime to quit.
void PauseAndQuit(engine::Runtime& runtime);

}  // namespace velmora::app

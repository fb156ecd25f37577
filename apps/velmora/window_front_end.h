#pragma once
// The game in a window: the real runtime on the real clock at 60 frames a
// second, drawn by the engine's renderer, with the player's input, sound,
// the vibration's shake and the desktop activity's reminders.
//
// Input: a click (or a touch) is a tap on the topmost visible widget under
// the pointer, pressed where it was released on the same one; a press that
// moves drags the list under it instead (the wheel scrolls it); Enter or
// Space press the skip or Next button, whichever takes a tap; 1 to 4 the
// shown answers; Esc (and Backspace outside a text field) the device's back
// key; F11 toggles full screen; F12 saves a screenshot into the data
// folder. A click on a text field types into it (Enter submits).
//
// Closing the window, like a quit signal, is the application pausing (the
// game saves its place) and then quitting; minimising it pauses the game
// until it comes back.

#include <string>

namespace velmora::app {

class GameSession;
struct Options;

// Plays until the player leaves; answers the exit status. When no window can
// be opened (no display), answers at once with `noDisplay` set and nothing
// started, so the caller can play in the terminal instead.
int PlayInWindow(GameSession& session, const Options& options, bool& noDisplay);

}  // namespace velmora::app

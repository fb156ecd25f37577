#pragma once
// The game in the terminal (velmora play --tty, and whenever there is no
// display): the same runtime and screens as the window, on the real clock,
// presented with ncurses. The screen shows what the frame shows: its texts
// in drawing order (the speaker's name plate, the bubble's text revealing
// letter by letter, titles), right-to-left lines set on the right, then the
// visible buttons as numbered choices (the items a list shows in its
// viewport, then a choice that scrolls it on to its next items), and a line
// of keys:
//
//   Enter / Space   the skip or Next button, whichever takes a tap
//   1 - 9, a ...    the numbered buttons (the answers of a choice first; after
//                   9 come the letters that are no other key)
//   t               type into the shown text field (Enter submits, Esc leaves)
//   b               the device's back key
//   q               quit: the game pauses (saving its place) and ends
//
// A reminder that comes due shows on the bottom line for a few seconds.

#include <string>
#include <vector>

#include "apps/velmora/player_buttons.h"
#include "engine/render/draw_list.h"

namespace engine {
class InputField;
}

namespace velmora::app {

class GameSession;
struct Options;

// What the terminal shows of one frame.
struct TerminalView {
  std::vector<std::string> texts;  // shown labels that are not on a button
  std::vector<ShownButton> keyed;  // buttons on the keys 1..9, a.., answers first
  ShownButton enter;               // the skip or Next button (null button when neither)
  engine::InputField* field = nullptr;
};

TerminalView ComposeTerminalView(const engine::DrawList& list);
// The screen's lines for a terminal `width` columns wide (at least 20):
// `title` on top, the texts wrapped, the buttons, the keys, and `toast`
// (when not empty) last.
std::vector<std::string> TerminalLines(const TerminalView& view, const std::string& title,
                                       const std::string& toast, const std::string& typing,
                                       bool isTyping, int width);

// Plays in the terminal until the player quits; answers the exit status.
int PlayInTerminal(GameSession& session, const Options& options);

}  // namespace velmora::app

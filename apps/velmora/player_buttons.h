#pragma once
// What the front ends' keys press: the buttons a player can see and tap
// now, read off the frame's draw list (so a key never presses what the
// screen does not show, and the window and the terminal agree).

#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {
class Button;
}

namespace velmora::app {

struct ShownButton {
  engine::Button* button = nullptr;
  std::string label;  // its text, or its object's name when it has none
};

// Whether an item lies wholly outside the reference canvas (parked away).
bool OffCanvas(const engine::DrawItem& item);
// Every operable button drawn in the frame, in drawing order, once each.
std::vector<ShownButton> ShownButtons(const engine::DrawList& list);
// The skip button while a line reveals, else the Next button, whichever
// takes a tap now (Enter, Space).
engine::Button* SkipOrNext(const engine::DrawList& list);
// The answers of the open choice, in order (keys 1 to 4).
std::vector<engine::Button*> ShownAnswers(const engine::DrawList& list);

}  // namespace velmora::app

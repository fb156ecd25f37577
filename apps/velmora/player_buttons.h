#pragma once
// What the front ends' keys press: the buttons a player can see and tap
// now, read off the frame's draw list (so a key never presses what the
// screen does not show, and the window and the terminal agree).

#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {
class Button;
class ScrollRect;
}  // namespace engine

namespace velmora::app {

struct ShownButton {
  engine::Button* button = nullptr;
  // Its text, or its object's name when it has none (after its list's name
  // when it lies in one: "ScrollHair 3").
  std::string label;
  engine::ScrollRect* list = nullptr;  // the list it lies in, if any
  // Set, with no button, on the entry that shows a list's next items.
  engine::ScrollRect* pages = nullptr;
};

// Whether an item lies wholly outside the reference canvas (parked away).
bool OffCanvas(const engine::DrawItem& item);
// Whether an item of a list lies outside the list's viewport (scrolled away).
bool ScrolledAway(const engine::DrawItem& item);
// Every operable button drawn in the frame (on the canvas, not scrolled
// away), in drawing order, once each.
std::vector<ShownButton> ShownButtons(const engine::DrawList& list);
// The entry for `scroll` when the list shows only some of its buttons and
// can be scrolled now ("more of NAME (5 of 12 shown)"); no entry otherwise.
std::optional<ShownButton> NextItemsOf(const engine::DrawList& list, engine::ScrollRect* scroll);
// What choosing an entry does: presses its button, or scrolls its list on
// by a viewport (back to the start from the end).
void Choose(const ShownButton& shown);
// The skip button while a line reveals, else the Next button, whichever
// takes a tap now (Enter, Space).
engine::Button* SkipOrNext(const engine::DrawList& list);
// The answers of the open choice, in order (keys 1 to 4).
std::vector<engine::Button*> ShownAnswers(const engine::DrawList& list);

}  // namespace velmora::app

/*
 * Reads the buttons a player can use out of one frame's draw list and acts on the chosen one.
 * Shown decides whether a drawn item counts as visible, and ShownButtons gathers the operable
 * buttons behind such items; SkipOrNext and ShownAnswers pick from that result by object name.
 * NextItemsOf makes an entry for a partly shown list, and Choose carries out either kind of entry.
 */
#include "apps/velmora/player_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/canvas_view.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace velmora::app {
namespace {

// These are compared with the names of the buttons' objects, so renaming such an object means
// changing it here too.
constexpr const char* kSkip = "ButtonEOL";
constexpr const char* kNext = "ButtonNext";
constexpr const char* kAnswerPrefix = "ButtonAnswer";

}  // namespace

// Positions are measured from the canvas centre. With a half width of 400, an item 100 wide at x
// 460 has its near edge at 410 and is off; at 200 wide the edge is at 360 and it is on.
bool OffCanvas(const engine::DrawItem& item) {
  return std::abs(item.centre.x) - std::abs(item.size.x) / 2 > engine::CanvasView::kWidth / 2 ||
         std::abs(item.centre.y) - std::abs(item.size.y) / 2 > engine::CanvasView::kHeight / 2;
}

// Goes by the item's centre, not its edges, so an item more than half cut off is scrolled away.
// The list's own object is exempt.
bool ScrolledAway(const engine::DrawItem& item) {
  if (!item.scroll || item.object == item.scroll->gameObject()) return false;
  return item.centre.x < item.viewMin.x || item.centre.x > item.viewMax.x ||
         item.centre.y < item.viewMin.y || item.centre.y > item.viewMax.y;
}

namespace {

bool Shown(const engine::DrawItem& item) {
  return item.ui && item.object && item.size.x != 0 && item.size.y != 0 && !OffCanvas(item) &&
         !ScrolledAway(item);
}

}  // namespace

std::vector<ShownButton> ShownButtons(const engine::DrawList& list) {
  std::vector<ShownButton> out;
  for (const engine::DrawItem& item : list.items) {
    if (!Shown(item)) continue;
    engine::Button* button = item.object->GetComponentInParent<engine::Button>();
    if (!button || !button->CanBeOperated()) continue;
    // A button is often drawn as several items, such as a picture and its text; the first visible
    // one fixes its place in the order.
    if (std::any_of(out.begin(), out.end(),
                    [&](const ShownButton& b) { return b.button == button; }))
      continue;
    ShownButton shown{button, button->gameObject()->name()};
    if (item.scroll && item.scroll->gameObject() != button->gameObject()) {
      shown.list = item.scroll;
      shown.label = item.scroll->gameObject()->name() + " " + shown.label;
    }
    // A text that is not empty replaces the name built above, list name included.
    if (const auto* text = button->gameObject()->GetComponentInChildren<engine::Text>();
        text && !text->text.empty())
      shown.label = text->text;
    out.push_back(std::move(shown));
  }
  return out;
}

std::optional<ShownButton> NextItemsOf(const engine::DrawList& list, engine::ScrollRect* scroll) {
  if (!scroll || !scroll->CanBeScrolled()) return std::nullopt;
  const engine::Vec2 range = scroll->ScrollableSize();
  if (!(scroll->horizontal && range.x > 0) && !(scroll->vertical && range.y > 0))
    return std::nullopt;
  // Counts buttons whether or not they can be operated, unlike ShownButtons. A button is shown
  // once one of its items is.
  std::vector<const engine::Button*> all, shown;
  for (const engine::DrawItem& item : list.items) {
    if (item.scroll != scroll || !item.object || item.object == scroll->gameObject()) continue;
    const engine::Button* button = item.object->GetComponentInParent<engine::Button>();
    if (!button || button->gameObject() == scroll->gameObject()) continue;
    if (std::find(all.begin(), all.end(), button) == all.end()) all.push_back(button);
    if (Shown(item) && std::find(shown.begin(), shown.end(), button) == shown.end())
      shown.push_back(button);
  }
  if (shown.size() >= all.size()) return std::nullopt;
  // The button stays null in this entry, so code that gets one must test it before use.
  ShownButton entry;
  entry.pages = scroll;
  entry.label = "more of " + scroll->gameObject()->name() + " (" + std::to_string(shown.size()) +
                " of " + std::to_string(all.size()) + " shown)";
  return entry;
}

void Choose(const ShownButton& shown) {
  if (engine::ScrollRect* scroll = shown.pages) {
    // Asked again because the list may have changed since the entry was made.
    if (!scroll->CanBeScrolled()) return;
    const engine::Vec2 page = scroll->gameObject()->transform().size;
    if (!scroll->ScrollBy({scroll->horizontal ? page.x : 0, scroll->vertical ? page.y : 0}))
      scroll->SetNormalizedPosition({0, 1});  // from the end back to the first items
  } else if (shown.button) {
    shown.button->Press();
  }
}

// Skip wins wherever it stands in the drawing order, so Next is only remembered until the loop
// ends. Null when neither is shown.
engine::Button* SkipOrNext(const engine::DrawList& list) {
  engine::Button* next = nullptr;
  for (const ShownButton& b : ShownButtons(list)) {
    const std::string& name = b.button->gameObject()->name();
    if (name == kSkip) return b.button;
    if (name == kNext) next = b.button;
  }
  return next;
}

std::vector<engine::Button*> ShownAnswers(const engine::DrawList& list) {
  std::vector<engine::Button*> out;
  for (const ShownButton& b : ShownButtons(list))
    if (b.button->gameObject()->name().rfind(kAnswerPrefix, 0) == 0) out.push_back(b.button);
  return out;
}

}  // namespace velmora::app

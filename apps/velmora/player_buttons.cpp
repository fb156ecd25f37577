#include "apps/velmora/player_buttons.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/canvas_view.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace velmora::app {
namespace {

constexpr const char* kSkip = "ButtonEOL";
constexpr const char* kNext = "ButtonNext";
constexpr const char* kAnswerPrefix = "ButtonAnswer";

}  // namespace

bool OffCanvas(const engine::DrawItem& item) {
  return std::abs(item.centre.x) - std::abs(item.size.x) / 2 > engine::CanvasView::kWidth / 2 ||
         std::abs(item.centre.y) - std::abs(item.size.y) / 2 > engine::CanvasView::kHeight / 2;
}

std::vector<ShownButton> ShownButtons(const engine::DrawList& list) {
  std::vector<ShownButton> out;
  for (const engine::DrawItem& item : list.items) {
    if (!item.ui || !item.object || item.size.x == 0 || item.size.y == 0 || OffCanvas(item))
      continue;
    engine::Button* button = item.object->GetComponentInParent<engine::Button>();
    if (!button || !button->CanBeOperated()) continue;
    if (std::any_of(out.begin(), out.end(),
                    [&](const ShownButton& b) { return b.button == button; }))
      continue;
    ShownButton shown{button, button->gameObject()->name()};
    if (const auto* text = button->gameObject()->GetComponentInChildren<engine::Text>();
        text && !text->text.empty())
      shown.label = text->text;
    out.push_back(std::move(shown));
  }
  return out;
}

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

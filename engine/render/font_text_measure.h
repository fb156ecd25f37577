#pragma once
// FontTextMeasure: the runtime's text measure (ui/text_measure.h) on the
// fonts the renderer draws with, so a label sized by it holds its text at
// full size when drawn. Needs no display and no SDL renderer.

#include "engine/render/text_drawer.h"
#include "engine/ui/text_measure.h"

namespace engine {

class FontTextMeasure : public TextMeasure {
 public:
  FontTextMeasure() : drawer_(nullptr) {}
  float Height(const Text& label, float width) override { return drawer_.Height(label, width); }

 private:
  TextDrawer drawer_;
};

}  // namespace engine

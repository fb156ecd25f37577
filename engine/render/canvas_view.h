#pragma once
// CanvasView: where the 1080 x 1920 reference canvas lands in an output of
// some pixel size. The canvas keeps its aspect: it is scaled to fit and
// centred, and the rest of the output is letterbox. Canvas coordinates have
// their origin at the canvas centre with y growing upwards; output pixels
// start at the top-left corner with y growing downwards.

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct CanvasView {
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 1920;

  int outputWidth = 0;
  int outputHeight = 0;
  float scale = 1;  // output pixels per canvas unit
  float left = 0;   // the canvas's top-left corner in output pixels
  float top = 0;

  static CanvasView Fit(int width, int height) {
    CanvasView v;
    v.outputWidth = std::max(width, 1);
    v.outputHeight = std::max(height, 1);
    v.scale = std::min(v.outputWidth / kWidth, v.outputHeight / kHeight);
    v.left = (v.outputWidth - kWidth * v.scale) / 2;
    v.top = (v.outputHeight - kHeight * v.scale) / 2;
    return v;
  }

  Vec2 ToPixels(Vec2 canvas) const {
    return {left + (canvas.x + kWidth / 2) * scale, top + (kHeight / 2 - canvas.y) * scale};
  }
  Vec2 ToCanvas(Vec2 pixels) const {
    return {(pixels.x - left) / scale - kWidth / 2, kHeight / 2 - (pixels.y - top) / scale};
  }
};

}  // namespace engine

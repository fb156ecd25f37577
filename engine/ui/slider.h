#pragma once
// Slider: a value between minValue and maxValue (volume, a colour pick).
// Setting a value clamps it (and rounds it with wholeNumbers) and notifies
// onValueChanged when it changed, whether code or the player set it.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Slider : public Selectable {
 public:
  // ---- Range -------------------------------------------------------------------
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // A reversed range is swapped; the value is clamped into the new range.
  void SetRange(float min, float max);
  bool wholeNumbers = false;

  // ---- Value -------------------------------------------------------------------
  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  // 0..1 within the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float t);
  // The player dragging the handle: needs the slider to be operable.
  bool Drag(float value);

  // ---- Notification ------------------------------------------------------------
  UiEvent<float> onValueChanged;

 private:
  float Fit(float value) const;
  bool Assign(float value);

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace engine

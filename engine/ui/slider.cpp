/*
 * Each write to the value ends in Assign, which fits it to the range and reports a change;
 * SetValue turns that report into a notification.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

float Slider::Fit(float value) const {
  // NaN has to go first: std::clamp would let it through.
  if (std::isnan(value)) value = min_;
  value = std::clamp(value, min_, max_);
  return wholeNumbers ? std::round(value) : value;
}

bool Slider::Assign(float value) {
  value = Fit(value);
  if (value == value_) return false;
  value_ = value;
  return true;
}

void Slider::SetRange(float min, float max) {
  // std::clamp needs its bounds in order, so Fit relies on this swap.
  if (min > max) std::swap(min, max);
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  if (Assign(value)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) { Assign(value); }

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::SetNormalizedValue(float t) {
  SetValue(min_ + std::clamp(t, 0.0f, 1.0f) * (max_ - min_));
}

bool Slider::Drag(float value) {
  if (!CanBeOperated()) return false;
  onHeld.Invoke(true);
  SetValue(value);
  onHeld.Invoke(false);
  return true;
}

}  // namespace engine

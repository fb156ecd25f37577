#pragma once
// The device's accelerometer: the acceleration the handset feels, in units
// of g along the screen's axes (x right, y up, z out of the screen). A phone
// lying flat and still, face up, reads (0, 0, -1). Our machines have no
// sensor, so the runtime holds the reading: a front end sets it from the
// mouse or keys, a headless script sets it by command, tests set it
// directly. Each Runtime starts lying still. Main thread only.

#include "engine/core/math.h"

namespace engine {

class Accelerometer {
 public:
  static constexpr Vec3 kLyingStill{0, 0, -1};

  Vec3 acceleration() const { return acceleration_; }
  void SetAcceleration(Vec3 value) { acceleration_ = value; }
  void Reset() { acceleration_ = kLyingStill; }

 private:
  Vec3 acceleration_ = kLyingStill;
};

}  // namespace engine

#pragma once
// SimulatedRewardedVideo: the desktop stand-in for a rewarded video. It
// lives on the persistent object "DesktopActivity" that the desktop activity
// creates on first use; Play waits the video's length in game time and then
// tells CorvennaCMS the reward was earned ("RewardFinished" with "1"), or,
// for a video that fails, that it ended without one ("RewardFailed"). One
// video plays at a time.

#include "engine/core/component.h"

namespace velmora {

class SimulatedRewardedVideo : public engine::Component {
 public:
  // Answers false (and starts nothing) while a video is playing.
  bool Play(double seconds, bool fails = false);
  bool isPlaying() const { return IsRoutineRunning("RewardedVideo"); }

 private:
  engine::Routine Run(double seconds, bool fails);
};

}  // namespace velmora

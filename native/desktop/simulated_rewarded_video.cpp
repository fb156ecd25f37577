/*
 * Runs the pretend video as a routine that waits and then posts the reward message. The routine's
 * name doubles as the playing flag, so Play and isPlaying must use the same one.
 */
#include "native/desktop/simulated_rewarded_video.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace velmora {

bool SimulatedRewardedVideo::Play(double seconds) {
  if (isPlaying()) return false;
  StartRoutine("RewardedVideo", Run(seconds));
  return true;
}

engine::Routine SimulatedRewardedVideo::Run(double seconds) {
  co_await engine::WaitForSeconds{seconds};
  engine::Log("DesktopActivity: the rewarded video has finished");
  runtime().PostMessage("CorvennaCMS", "RewardFinished", std::string("1"));
}

}  // namespace velmora

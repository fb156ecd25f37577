/*
 * Runs each simulated video as one named coroutine: Play starts it unless it is already running,
 * and the coroutine posts a single outcome message when its wait ends.
 */
#include "native/desktop/simulated_rewarded_video.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace velmora {

bool SimulatedRewardedVideo::Play(double seconds, bool fails) {
  if (isPlaying()) return false;
  // isPlaying looks for this same routine name, so the two must match.
  StartRoutine("RewardedVideo", Run(seconds, fails));
  return true;
}

engine::Routine SimulatedRewardedVideo::Run(double seconds, bool fails) {
  co_await engine::WaitForSeconds{seconds};
  if (fails) {
    engine::Log("DesktopActivity: the rewarded video failed before its end");
    runtime().PostMessage("CorvennaCMS", "RewardFailed");
    co_return;
  }
  engine::Log("DesktopActivity: the rewarded video has finished");
  runtime().PostMessage("CorvennaCMS", "RewardFinished", std::string("1"));
}

}  // namespace velmora

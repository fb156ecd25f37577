#pragma once
// RewardUnlockTarget: what a rewarded video can unlock. The editor's list
// item derives from it; CorvennaCMS::PlayVideoRewardFor remembers one and,
// when the reward is granted, records the unlock and closes the unlock panel;
// when the video ends without a reward, it is told so.

#include "engine/core/component.h"

namespace velmora {

class RewardUnlockTarget : public engine::Component {
 public:
  // Records the item as unlocked.
  virtual void UpdateUnlocks() = 0;
  // Hides the panel that offered the unlock.
  virtual void DeactivateUnlockPanel() = 0;
  // The video ended without a reward (not watched to the end, none to show).
  virtual void RewardNotGranted() {}
};

}  // namespace velmora

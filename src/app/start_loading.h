#pragma once
// The loading screen ("Loading", build index 0).
//
// StartLoading fills two timed bars while the language table and the
// start-up services get their time, switches advertising off, then loads
// the main menu (build index 1) in the background with its switch-in held
// back, shows the load's progress on the third bar, and lets it in once it
// is ready (OpenStartAd → EnableSceneActivation). The screen does not sleep
// while it loads.
//
// A bar counts its steps, not the clock: each step waits 0.01 s (at least
// a frame) and adds 0.01 to a single-precision count, and the bar ends when
// the count reaches its time, so a one-second bar takes 101 steps (a
// hundred additions of 0.01 stay just below 1).
//
// The end of the start-up ad (CorvennaCMS::OnStartAdFinished) also calls
// EnableSceneActivation; when it comes before the background load exists
// it only hides startAdObject and restores the sleep time-out, and the
// switch-in still happens through OpenStartAd.
//
// LogoStart shows the logo only to a returning player (a language is
// stored); a first run sees the language chooser on the main menu instead.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class Slider;
struct AsyncScreenLoad;
}  // namespace engine

namespace velmora {

class StartLoading : public engine::Component {
 public:
  void EnableSceneActivation();
  void OpenStartAd();

  // ---- Editor fields ------------------------------------------------------------------
  engine::Ref<engine::Slider> loadingBarFirst;
  engine::Ref<engine::Slider> loadingBarStartAd;
  engine::Ref<engine::Slider> loadingBarScene;
  float firstBarTime = 1;
  float startAdTimeShort = 0.5f;
  engine::Ref<engine::GameObject> startAdObject;

  // ---- State ----------------------------------------------------------------------------
  std::shared_ptr<engine::AsyncScreenLoad> asyncOperation;
  int oldTimeout = 0;
  bool callOnce = false;
  // Steps the first bar took (for the record).
  int firstBarSteps = 0;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Sequence();
  engine::Routine FillBar(engine::Ref<engine::Slider> bar, float seconds, int* steps);

  int adHandler_ = 0;
};

class LogoStart : public engine::Component {
 public:
  engine::Ref<engine::GameObject> logo;

 protected:
  void Awake() override;
};

}  // namespace velmora

/*
 * Runs the start-up as one routine named "Loading": Start saves the sleep time-out, and Sequence
 * awaits the two timed bars before polling the background load once a frame. asyncOperation stays
 * null until both bars are done, so EnableSceneActivation has to test it.
 */
#include "src/app/start_loading.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/slider.h"
#include "src/services/corvenna_cms.h"
#include "src/state/global_variables.h"

namespace velmora {

void StartLoading::Start() {
  GlobalVariables::isFirstSceneLoaded = true;
  oldTimeout = runtime().sleepTimeout();
  runtime().SetSleepTimeout(engine::Runtime::kNeverSleep);
  for (auto* bar : {&loadingBarFirst, &loadingBarStartAd, &loadingBarScene})
    if (*bar) (*bar)->SetValue(0);
  // The handler keeps a Ref and tests it, so an ad event that arrives once this component is gone
  // does nothing.
  engine::Ref<StartLoading> self = this;
  adHandler_ = CorvennaCMS::OnStartAdFinished.Add([self] {
    if (self) self->EnableSceneActivation();
  });
  StartRoutine("Loading", Sequence());
}

void StartLoading::OnDestroy() {
  if (adHandler_) CorvennaCMS::OnStartAdFinished.Remove(adHandler_);
  adHandler_ = 0;
}

engine::Routine StartLoading::FillBar(engine::Ref<engine::Slider> bar, float seconds, int* steps) {
  float count = 0;
  // With 0.5 seconds this is about 1 / 50, so each step moves the bar by about 0.02.
  const float increment = 1 / (seconds / 0.01f);
  while (count < seconds) {
    co_await engine::WaitForSeconds(0.01);
    count += 0.01f;
    if (steps) ++*steps;
    if (engine::Slider* b = bar.get()) b->SetValue(b->value() + increment);
  }
}

engine::Routine StartLoading::Sequence() {
  co_await FillBar(loadingBarFirst, firstBarTime, &firstBarSteps);
  if (CorvennaCMS* cms = CorvennaCMS::Instance()) cms->EnableAds("disable");
  co_await FillBar(loadingBarStartAd, startAdTimeShort, nullptr);

  asyncOperation = runtime().LoadScreenAsync(1);
  asyncOperation->allowSceneActivation = false;
  while (!asyncOperation->isDone) {
    if (loadingBarScene) loadingBarScene->SetValue(asyncOperation->progress);
    // Progress can stay at 0.9 or more for several frames; callOnce lets only the first of them
    // open the way.
    if (asyncOperation->progress >= 0.9f && !callOnce) {
      callOnce = true;
      OpenStartAd();
    }
    co_await engine::NextFrame();
  }
}

void StartLoading::OpenStartAd() { EnableSceneActivation(); }

void StartLoading::EnableSceneActivation() {
  if (startAdObject) startAdObject->SetActive(false);
  runtime().SetSleepTimeout(oldTimeout);
  if (asyncOperation) asyncOperation->allowSceneActivation = true;
}

void LogoStart::Awake() {
  if (logo) logo->SetActive(runtime().prefs().HasKey("choosenLanguage"));
}

}  // namespace velmora

/*
 * Polls a time server and passes the result on through serverTime, TrustedTime and the connection
 * panel. Awake settles which component is the manager, OnEnable registers it for screen loads, and
 * each load renews the panel; the first suitable one also starts Probe. The failure count links
 * the two, so a panel built during an outage opens already shown.
 */
#include "src/app/internet_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/state/trusted_time.h"

namespace velmora {
namespace {

engine::Ref<InternetManager>& Current() {
  static engine::Ref<InternetManager> current;
  return current;
}

}  // namespace

const engine::Instant InternetManager::kNoServerTime =
    *engine::ParseIso8601("1999-01-01T00:00:00Z");
std::string InternetManager::defaultTimeUrl;

InternetManager* InternetManager::instance() {
  InternetManager* current = Current().get();
  // A manager about to be destroyed counts as none, so that a new one can take its place in Awake.
  return current && !current->IsDestroyRequested() ? current : nullptr;
}

void InternetManager::ResetForTests() {
  Current() = nullptr;
  defaultTimeUrl.clear();
}

void InternetManager::Awake() {
  if (InternetManager* other = instance(); other && other != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  Current() = this;
  serverTime = kNoServerTime;
}

void InternetManager::OnDestroy() {
  // A duplicate that Awake turned away must not clear the entry of the one that stays.
  if (Current().get() == this) Current() = nullptr;
}

void InternetManager::OnEnable() {
  // Prevents a second registration, and keeps a duplicate from listening while it waits to be
  // destroyed.
  if (screenListener_ != 0 || instance() != this) return;
  screenListener_ = runtime().AddScreenLoadedListener(
      [this](const std::string& screen) { OnScreenLoaded(screen); });
}

void InternetManager::OnDisable() {
  if (screenListener_ == 0) return;
  runtime().RemoveScreenLoadedListener(screenListener_);
  screenListener_ = 0;
}

void InternetManager::OnScreenLoaded(const std::string& screen) {
  refNI = nullptr;
  canvasInScene = runtime().Find("Canvas", true);
  if (canvasInScene && noInternetPanel) {
    refNI = noInternetPanel(canvasInScene.get());
    if (refNI) refNI->SetActive(failedProbes_ > 0);
  }
  if (screen != "Loading" && !startedChecking) {
    startedChecking = true;
    StartRoutine("Probe", Probe());
  }
}

void InternetManager::EnableNoInternetPanel(bool enable) {
  if (refNI) refNI->SetActive(enable);
}

std::optional<engine::Instant> InternetManager::TrustedNow() const { return TrustedTime::Now(); }

engine::Routine InternetManager::Probe() {
  // Checked once, before the loop: startedChecking stays set, so an address supplied after this
  // exit does not start the probe.
  if (timeUrl.empty() && defaultTimeUrl.empty()) {
    engine::Log("InternetManager: no time server is set; the server time is not probed");
    co_return;
  }
  for (;;) {
    const std::string url = timeUrl.empty() ? defaultTimeUrl : timeUrl;
    engine::ServerTimeRequest probe(runtime().web(), url, runtime().Now());
    // The request lives in the routine's own frame, so the captured reference stays valid while
    // the routine is suspended.
    co_await engine::WaitUntil([&probe] { return probe.isDone(); });
    if (const auto& time = probe.time()) {
      serverTime = *time;
      TrustedTime::Offer(*time, "InternetManager");
      failedProbes_ = 0;
      EnableNoInternetPanel(false);
    } else {
      ++failedProbes_;
      engine::LogWarning("InternetManager: the time probe of " + url + " failed (" + probe.error() +
                         "); the server time stays " + engine::FormatIso8601(serverTime));
      EnableNoInternetPanel(true);
    }
    ++probesDone_;
    co_await engine::WaitForSecondsRealtime(kProbePauseSeconds);
  }
}

}  // namespace velmora

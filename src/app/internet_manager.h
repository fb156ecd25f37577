#pragma once
// InternetManager: the network probe that keeps a server time for the
// chapter timers, and the connection panel of each screen. One lives for
// the whole run (a second destroys itself).
//
// On every screen load it puts a copy of the connection panel under the
// screen's "Canvas" (none without a Canvas), hidden. From the first screen
// after "Loading" on, one probe routine runs for the rest of the run: a GET
// of the time server (the `timeUrl` setting), whose "date" header is read
// by the one strict reader; a good date becomes `serverTime`; then 5
// seconds' pause and again.
//
// A probe never hangs the loop: the request has its time-outs (web_request.h).
// A probe that fails (no answer, no date header, a date that does not
// read) keeps the last good server time and writes one log line saying
// why. While the time server cannot be reached the connection panel is
// shown, as a banner that never blocks play; the next good probe hides it.
//
// Every good date is offered to TrustedTime, the one clock the chapter
// timers and the daily quest ask. Other components read `serverTime`
// (1 January 1999 until a probe has answered) or TrustedNow (the trusted
// time: the last accepted server time plus the monotonic time elapsed
// since, so changing the device's clock changes nothing).

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/platform/server_time.h"
#include "engine/platform/wall_clock.h"

namespace engine {
class GameObject;
}

namespace velmora {

class InternetManager : public engine::Component {
 public:
  static constexpr double kProbePauseSeconds = 5;
  // A public web site whose replies carry the standard "date" header.
  static constexpr const char* kPublicTimeUrl = "https://example.com/";
  static const engine::Instant kNoServerTime;  // 1999-01-01T00:00:00Z

  // The live manager, or null.
  static InternetManager* instance();

  // Shows or hides the current screen's connection panel, if there is one.
  void EnableNoInternetPanel(bool enable);
  // The server time now (see the file comment); nothing before a probe answered.
  std::optional<engine::Instant> TrustedNow() const;
  // Probes that have failed in a row, and probes ended in all.
  int failedProbes() const { return failedProbes_; }
  int probesDone() const { return probesDone_; }

  // ---- Settings ---------------------------------------------------------------------
  // The time server: the process-wide default (set from --time-url) unless
  // the component's own is set. Empty: no probe runs.
  static std::string defaultTimeUrl;
  std::string timeUrl;

  // ---- Editor fields ------------------------------------------------------------------
  // Builds the connection panel under a screen's canvas (a prefab of the editor).
  std::function<engine::GameObject*(engine::GameObject* canvas)> noInternetPanel;
  engine::Ref<engine::GameObject> refNI;
  engine::Ref<engine::GameObject> canvasInScene;

  // ---- State ----------------------------------------------------------------------------
  engine::Instant serverTime = kNoServerTime;
  bool startedChecking = false;

  static void ResetForTests();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnScreenLoaded(const std::string& screen);
  engine::Routine Probe();

  int failedProbes_ = 0;
  int probesDone_ = 0;
  int screenListener_ = 0;
};

}  // namespace velmora

#pragma once
// Runtime: owns the active screen's objects, the objects that survive screen
// loads, the clock, the routines and delayed calls, and the platform
// services. One Runtime exists at a time; Runtime::Current() reaches it.
//
// One frame, Step(dt):
//   1. the wall clock moves on by the frame's unscaled time, messages posted
//      from the native side are delivered, and web requests are polled;
//   2. Start of components that have not started yet;
//   3. Update;
//   4. routines waiting for a frame, for elapsed time or for a condition
//      resume; then due delayed calls run;
//   5. animators and other engine media advance (Component::AnimationStep)
//      and fire their events;
//   6. LateUpdate;
//   7. routines waiting for the end of the frame resume;
//   8. deferred destroys;
//   9. a requested screen load: every object of the old screen is destroyed
//      except the persistent ones, the new screen is built inside an
//      activation batch (so its components wake up after the whole tree
//      exists), and the screen-loaded listeners run.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/message.h"
#include "engine/core/routine.h"
#include "engine/platform/accelerometer.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/device_locale.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/web_request.h"

namespace engine {

class Resources;
class NativeActivity;
class ActivityHandle;
class FrameRenderer;
class TextMeasure;

struct RuntimeConfig {
  std::filesystem::path contentRoot = "content";
  // Empty: DefaultDataFolder().
  std::filesystem::path dataFolder;
  // Null: the real store, an SQLite database in the data folder.
  std::unique_ptr<Preferences> preferences;
  std::uint32_t seed = 0;
  // Null: the real web client (libcurl).
  std::unique_ptr<WebClient> web;
  // Null: the system's clock.
  std::unique_ptr<WallClock> wallClock;
  // Null: the desktop's link opener program.
  std::unique_ptr<LinkOpener> links;
  DeviceLocale locale;

  // In-memory preferences, the given content root and data folder, a
  // scripted web client, a stepped wall clock at kTestEpoch, links recorded
  // instead of opened, UTC and en-US.
  static RuntimeConfig ForTests(std::filesystem::path contentRoot,
                                std::filesystem::path dataFolder);
  static constexpr std::string_view kTestEpoch = "2024-06-03T09:00:00Z";
};

using ScreenBuilder = std::function<void(Runtime&)>;

// A screen load started in the background: progress climbs to 0.9 while the
// load is held back, and the switch happens at the end of the first frame in
// which allowSceneActivation is true.
struct AsyncScreenLoad {
  std::string screen;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // ---- Frames and time -------------------------------------------------------
  void Step(double dt);
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double deltaTime() const { return deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double timeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  std::uint64_t frameCount() const { return frame_; }

  // ---- Objects ---------------------------------------------------------------
  // A new root object of the active screen.
  GameObject* CreateObject(std::string name);
  // Global lookup of an active object: a plain name searches every object;
  // a path ("Canvas/Panel/Talk") starts at a root.
  GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
  std::vector<GameObject*> Roots() const;  // persistent roots first
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* root : Roots())
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  // ---- Screens ---------------------------------------------------------------
  void RegisterScreen(std::string name, int buildIndex, ScreenBuilder builder);
  bool HasScreen(std::string_view name) const;
  // The load happens at the end of the current frame (or of the next Step).
  void LoadScreen(std::string_view name);
  void LoadScreen(int buildIndex);
  std::shared_ptr<AsyncScreenLoad> LoadScreenAsync(std::string_view name);
  std::shared_ptr<AsyncScreenLoad> LoadScreenAsync(int buildIndex);
  // The name of the screen with that build index, or "".
  std::string ScreenName(int buildIndex) const;
  // Builds the screen at once (start-up, tests): same steps as a frame's load.
  void LoadScreenNow(std::string_view name);
  const std::string& activeScreen() const { return activeScreen_; }
  int activeScreenIndex() const { return activeScreenIndex_; }
  int AddScreenLoadedListener(std::function<void(const std::string&)> listener);
  void RemoveScreenLoadedListener(int id);

  // ---- Application -------------------------------------------------------------
  void SetPaused(bool paused);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  std::mt19937& random() { return random_; }

  // Touch and key input can be switched off by the game (while an ad plays).
  bool userInteractionEnabled() const { return userInteraction_; }
  void SetUserInteractionEnabled(bool on) { userInteraction_ = on; }
  // The device's back key: pressed by a front end, seen during the next
  // frame; dropped while user interaction is off.
  void PressBackKey() { backKeyQueued_ = true; }
  bool BackKeyDown() const { return backKeyDown_; }

  // Thread-safe: delivered to the named object by SendMessage at the start
  // of the next frame, on the main thread.
  void PostMessage(std::string objectName, std::string method, MessageArg arg = {});

  // ---- Services ----------------------------------------------------------------
  Preferences& prefs() const { return *prefs_; }
  Resources& resources() const { return *resources_; }
  const std::filesystem::path& dataFolder() const { return dataFolder_; }
  // The device's activity (null when there is none). Calls go through a
  // scope-bound handle (engine/platform/native_activity.h).
  NativeActivity* nativeActivity() const { return native_.get(); }
  ActivityHandle AcquireNativeActivity() const;  // empty handle without one
  void SetNativeActivity(std::unique_ptr<NativeActivity> activity);
  // The device's tilt sensor (engine/platform/accelerometer.h).
  Accelerometer& accelerometer() { return accelerometer_; }
  const Accelerometer& accelerometer() const { return accelerometer_; }
  // Web requests, polled at the start of every frame (web_request.h).
  WebClient& web() const { return *web_; }
  // The wall clock beside the stepped game clock (wall_clock.h); it
  // advances with the frames' unscaled time.
  WallClock& wallClock() const { return *wallClock_; }
  Instant Now() const;
  // The device's time zone and culture (device_locale.h).
  DeviceLocale& locale() { return locale_; }
  const DeviceLocale& locale() const { return locale_; }
  // Opens an https: or mailto: link; any other is refused with a warning.
  bool OpenURL(std::string_view url);
  LinkOpener& links() const { return *links_; }
  Clipboard& clipboard() const { return *clipboard_; }
  void SetClipboard(std::unique_ptr<Clipboard> clipboard);
  // The screen-sleep time-out in seconds, or one of the two special values.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  int sleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
  // The screen's size in pixels (the window, or a headless run's --size);
  // the reference canvas size until a front end says otherwise.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  // Sizes below 1 are taken as 1.
  void SetScreenSize(int width, int height);
  // The renderer that reads pictures back (engine/media/frame_renderer.h);
  // null when the front end installed none.
  FrameRenderer* frameRenderer() const { return frameRenderer_.get(); }
  void SetFrameRenderer(std::unique_ptr<FrameRenderer> renderer);
  // How tall texts are when drawn (engine/ui/text_measure.h); null when the
  // front end installed none.
  TextMeasure* textMeasure() const { return textMeasure_.get(); }
  void SetTextMeasure(std::unique_ptr<TextMeasure> measure);

 private:
  friend class Component;
  friend class GameObject;
  friend class ActivationBatch;

  struct RoutineSlot {
    Component* owner = nullptr;
    std::string name;
    Routine::Handle handle;
    bool stopped = false;
    bool running = false;
  };
  struct InvokeSlot {
    Ref<Component> owner;
    std::string method;
    double due = 0;
    double rate = -1;  // below zero: once
    std::uint64_t frame = 0;
    bool cancelled = false;
  };
  struct Screen {
    int buildIndex = -1;
    ScreenBuilder builder;
  };
  struct Posted {
    std::string object;
    std::string method;
    MessageArg arg;
  };

  // Lifecycle plumbing used by GameObject and Component.
  void ComponentAttached(Component* c);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void PropagateActivate(GameObject* o);
  void PropagateDeactivate(GameObject* o);
  void ForgetComponent(Component* c);
  void RequestDestroy(GameObject* o);
  void RequestDestroy(Component* c);
  void DestroyNow(GameObject* o);
  void DestroyComponentNow(Component* c);
  void CallOnDestroy(GameObject* o);
  std::vector<std::unique_ptr<GameObject>>& RootList(const GameObject* o);
  void MakePersistent(GameObject* o);

  // Routines.
  void StartRoutine(Component* owner, std::string name, Routine routine);
  void StopRoutine(Component* owner, std::string_view name);
  void StopRoutines(Component* owner);
  bool IsRoutineRunning(const Component* owner, std::string_view name) const;
  bool RoutineReady(const Routine::Handle& h, bool endOfFrame) const;
  void ResumeSlot(RoutineSlot& slot);
  void ResumeRoutines(bool endOfFrame);
  void CompactRoutines();

  // Delayed calls.
  void AddInvoke(Component* owner, std::string method, double delay, double rate);
  void CancelInvoke(const Component* owner, std::string_view method);
  bool IsInvoking(const Component* owner, std::string_view method) const;
  void RunDueInvokes();

  void CollectComponents(std::vector<Component*>& out) const;
  void DeliverPosted();
  void RunDestroys();
  void DoScreenLoad(const std::string& name);
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  // Services and settings.
  std::filesystem::path dataFolder_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<Resources> resources_;
  std::shared_ptr<NativeActivity> native_;  // shared with live ActivityHandles
  std::mt19937 random_;
  Accelerometer accelerometer_;
  std::unique_ptr<WebClient> web_;
  std::unique_ptr<WallClock> wallClock_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<Clipboard> clipboard_;
  DeviceLocale locale_;
  int sleepTimeout_ = kSystemSetting;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
  std::unique_ptr<FrameRenderer> frameRenderer_;
  std::unique_ptr<TextMeasure> textMeasure_;

  // Objects.
  std::vector<std::unique_ptr<GameObject>> persistentRoots_;
  std::vector<std::unique_ptr<GameObject>> screenRoots_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  int batchDepth_ = 0;
  bool inFrame_ = false;         // inside Step
  bool buildingScreen_ = false;  // inside DoScreenLoad, up to the listeners
  std::vector<Ref<Component>> pendingActivation_;

  // Routines and calls.
  std::vector<std::unique_ptr<RoutineSlot>> routines_;
  std::vector<InvokeSlot> invokes_;

  // Screens.
  std::vector<std::pair<std::string, Screen>> screens_;
  std::string activeScreen_;
  int activeScreenIndex_ = -1;
  std::string requestedScreen_;
  std::vector<std::shared_ptr<AsyncScreenLoad>> asyncLoads_;
  std::vector<std::pair<int, std::function<void(const std::string&)>>> screenListeners_;
  int nextListenerId_ = 1;

  // Clock.
  double time_ = 0;
  double unscaledTime_ = 0;
  double deltaTime_ = 0;
  double unscaledDeltaTime_ = 0;
  double timeScale_ = 1;
  std::uint64_t frame_ = 0;

  // Input and application.
  bool userInteraction_ = true;
  bool backKeyQueued_ = false;
  bool backKeyDown_ = false;
  bool quitRequested_ = false;
  mutable std::mutex postedMutex_;
  std::vector<Posted> posted_;
};

// While one exists, components added to active objects wake up (Awake,
// OnEnable) only when the outermost batch ends, in the order they were added.
// Screen builds run inside one; prefab builders open one so that a template's
// components see the whole template.
class ActivationBatch {
 public:
  ActivationBatch() : runtime_(Runtime::Current()) { runtime_.BeginBatch(); }
  explicit ActivationBatch(Runtime& runtime) : runtime_(runtime) { runtime_.BeginBatch(); }
  ~ActivationBatch() { runtime_.EndBatch(); }
  ActivationBatch(const ActivationBatch&) = delete;
  ActivationBatch& operator=(const ActivationBatch&) = delete;

 private:
  Runtime& runtime_;
};

}  // namespace engine

#include "engine/core/runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/media/frame_renderer.h"
#include "engine/platform/clipboard.h"
#include "engine/platform/curl_web_client.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/native_activity.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/platform/sqlite_preferences.h"
#include "engine/ui/text_measure.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;
// Slack for rounding in the summed clock. Ten steps of 0.1 add up to slightly less than 1.0, so
// without it a one-second wait begun at 0 would need an eleventh step.
constexpr double kTimeEpsilon = 1e-9;

template <class T>
void PruneExpired(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

}  // namespace

RuntimeConfig RuntimeConfig::ForTests(std::filesystem::path contentRoot,
                                      std::filesystem::path dataFolder) {
  RuntimeConfig config;
  config.contentRoot = std::move(contentRoot);
  config.dataFolder = std::move(dataFolder);
  config.preferences = std::make_unique<MemoryPreferences>();
  config.web = std::make_unique<ScriptedWebClient>();
  config.wallClock = std::make_unique<SteppedWallClock>(*ParseIso8601(kTestEpoch));
  config.links = std::make_unique<RecordingLinkOpener>();
  config.locale = DeviceLocale{"UTC", "en-US"};
  return config;
}

Runtime::Runtime(RuntimeConfig config) : random_(config.seed) {
  assert(!g_current && "only one Runtime at a time");
  g_current = this;
  dataFolder_ = config.dataFolder.empty() ? DefaultDataFolder() : config.dataFolder;
  EnsureFolder(dataFolder_);
  prefs_ = config.preferences ? std::move(config.preferences)
                              : std::make_unique<SqlitePreferences>(dataFolder_ / "preferences.db");
  resources_ = std::make_unique<Resources>(config.contentRoot);
  web_ = config.web ? std::move(config.web) : std::make_unique<CurlWebClient>();
  wallClock_ = config.wallClock ? std::move(config.wallClock) : std::make_unique<SystemWallClock>();
  links_ = config.links ? std::move(config.links) : std::make_unique<SystemLinkOpener>();
  clipboard_ = std::make_unique<Clipboard>();
  locale_ = std::move(config.locale);
}

Runtime::~Runtime() {
  // A batch still open would end on a freed Runtime.
  assert(batchDepth_ == 0 && "an ActivationBatch outlives its Runtime");
  // Tear the trees down with their OnDisable/OnDestroy steps while the
  // services still exist.
  for (auto* roots : {&screenRoots_, &persistentRoots_}) {
    while (!roots->empty()) DestroyNow(roots->back().get());
  }
  for (auto& slot : routines_)
    if (slot->handle) slot->handle.destroy();
  routines_.clear();
  if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::Current() {
  assert(g_current && "no Runtime exists");
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::SetNativeActivity(std::unique_ptr<NativeActivity> activity) {
  native_ = std::move(activity);
}

ActivityHandle Runtime::AcquireNativeActivity() const { return ActivityHandle(native_); }

Instant Runtime::Now() const { return wallClock_->Now(); }

bool Runtime::OpenURL(std::string_view url) {
  std::string why;
  if (!IsAcceptedLink(url, &why)) {
    LogWarning("Runtime: a link is refused (" + why + "): " + std::string(url));
    return false;
  }
  return links_->Open(std::string(url));
}

void Runtime::SetClipboard(std::unique_ptr<Clipboard> clipboard) {
  if (clipboard) clipboard_ = std::move(clipboard);
}

void Runtime::SetScreenSize(int width, int height) {
  screenWidth_ = width < 1 ? 1 : width;
  screenHeight_ = height < 1 ? 1 : height;
}

void Runtime::SetFrameRenderer(std::unique_ptr<FrameRenderer> renderer) {
  frameRenderer_ = std::move(renderer);
}

void Runtime::SetTextMeasure(std::unique_ptr<TextMeasure> measure) {
  textMeasure_ = std::move(measure);
}

// ---- Frame -------------------------------------------------------------------

void Runtime::Step(double dt) {
  // A frame run from inside a frame would resume routines that are running
  // and destroy objects whose methods are on the stack.
  assert(!inFrame_ && "Step called from inside a frame");
  inFrame_ = true;
  if (dt < 0) dt = 0;
  ++frame_;
  unscaledDeltaTime_ = dt;
  deltaTime_ = dt * timeScale_;
  unscaledTime_ += dt;
  time_ += deltaTime_;
  // While the game has switched input off, a pressed back key is dropped.
  backKeyDown_ = backKeyQueued_ && userInteraction_;
  backKeyQueued_ = false;
  wallClock_->Advance(dt);

  DeliverPosted();
  web_->Poll(unscaledTime_);

  std::vector<Component*> list;
  CollectComponents(list);
  for (Component* c : list) {
    if (c->started_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->Start();
  }
  list.clear();
  CollectComponents(list);
  for (Component* c : list)
    if (c->started_ && c->isActiveAndEnabled()) c->Update();

  ResumeRoutines(false);
  RunDueInvokes();

  list.clear();
  CollectComponents(list);
  for (Component* c : list)
    if (c->isActiveAndEnabled()) c->AnimationStep(deltaTime_);
  for (Component* c : list)
    if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate();

  ResumeRoutines(true);
  CompactRoutines();
  RunDestroys();

  for (auto& load : asyncLoads_) {
    if (load->isDone) continue;
    load->progress = 0.9f;
    if (load->allowSceneActivation && requestedScreen_.empty()) requestedScreen_ = load->screen;
  }
  if (!requestedScreen_.empty()) {
    const std::string name = std::exchange(requestedScreen_, {});
    DoScreenLoad(name);
    for (auto& load : asyncLoads_) {
      if (load->screen == name && load->allowSceneActivation) {
        load->progress = 1;
        load->isDone = true;
      }
    }
    std::erase_if(asyncLoads_, [](const auto& l) { return l->isDone; });
  }
  inFrame_ = false;
}

void Runtime::CollectComponents(std::vector<Component*>& out) const {
  // Depth first over active objects; persistent roots first.
  std::vector<GameObject*> stack;
  for (auto* roots : {&persistentRoots_, &screenRoots_})
    for (auto it = roots->rbegin(); it != roots->rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (!o->activeSelf_ || o->IsDestroyRequested()) continue;
    for (const auto& c : o->components_)
      if (!c->IsDestroyRequested()) out.push_back(c.get());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
}

void Runtime::PostMessage(std::string objectName, std::string method, MessageArg arg) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back({std::move(objectName), std::move(method), std::move(arg)});
}

void Runtime::DeliverPosted() {
  std::vector<Posted> batch;
  {
    std::lock_guard lock(postedMutex_);
    batch.swap(posted_);
  }
  for (auto& p : batch) {
    GameObject* target = Find(p.object, true);
    if (!target) {
      LogWarning("Runtime: message " + p.method + " for a missing object: " + p.object);
      continue;
    }
    if (!target->SendMessage(p.method, p.arg))
      LogWarning("Runtime: no receiver for message " + p.method + " on " + p.object);
  }
}

// ---- Objects -----------------------------------------------------------------

GameObject* Runtime::CreateObject(std::string name) {
  auto object = std::unique_ptr<GameObject>(new GameObject(this, std::move(name)));
  GameObject* raw = object.get();
  screenRoots_.push_back(std::move(object));
  return raw;
}

std::vector<std::unique_ptr<GameObject>>& Runtime::RootList(const GameObject* o) {
  return o->persistent_ ? persistentRoots_ : screenRoots_;
}

std::vector<GameObject*> Runtime::Roots() const {
  std::vector<GameObject*> out;
  for (auto* roots : {&persistentRoots_, &screenRoots_})
    for (const auto& r : *roots)
      if (!r->IsDestroyRequested()) out.push_back(r.get());
  return out;
}

// For "Canvas/Panel/Talk", each root named Canvas is asked for "Panel/Talk" until one has it, so
// several roots may share a name. A plain name is looked for root by root: a match deep inside the
// first root wins over a later root that has the name itself.
GameObject* Runtime::Find(std::string_view path, bool includeInactive) const {
  const auto slash = path.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view first = path.substr(0, slash);
    for (GameObject* root : Roots()) {
      if (root->name() != first || (!includeInactive && !root->activeSelf())) continue;
      if (GameObject* found = root->Find(path.substr(slash + 1), includeInactive)) return found;
    }
    return nullptr;
  }
  for (GameObject* root : Roots()) {
    if (!includeInactive && !root->activeSelf()) continue;
    if (root->name() == path) return root;
    if (GameObject* found = root->FindDescendant(path, includeInactive)) return found;
  }
  return nullptr;
}

void Runtime::MakePersistent(GameObject* o) {
  if (o->parent_) {
    LogWarning("Runtime: DontDestroyOnLoad only works on root objects: " + o->Path());
    return;
  }
  if (o->persistent_) return;
  auto it = std::find_if(screenRoots_.begin(), screenRoots_.end(),
                         [&](const auto& p) { return p.get() == o; });
  if (it == screenRoots_.end()) return;
  persistentRoots_.push_back(std::move(*it));
  screenRoots_.erase(it);
  std::vector<GameObject*> stack{o};
  while (!stack.empty()) {
    GameObject* x = stack.back();
    stack.pop_back();
    x->persistent_ = true;
    for (auto& c : x->children_) stack.push_back(c.get());
  }
}

// ---- Lifecycle ---------------------------------------------------------------

void Runtime::ComponentAttached(Component* c) {
  // Inside a batch the component is only noted down. The flag also makes ActivateComponent ignore
  // it if its object is activated before the batch ends.
  if (batchDepth_ > 0) {
    c->pendingActivation_ = true;
    pendingActivation_.emplace_back(c);
    return;
  }
  if (c->owner_->activeInHierarchy()) ActivateComponent(c);
}

void Runtime::EndBatch() {
  assert(batchDepth_ > 0);
  if (--batchDepth_ > 0) return;
  // Wake-ups may add components (and so more pending ones): index loop.
  for (std::size_t i = 0; i < pendingActivation_.size(); ++i) {
    Component* c = pendingActivation_[i].get();
    // The reference reads null if the component was freed while it waited.
    if (!c) continue;
    // Must be cleared before the call below, which returns at once while it is set. If the object
    // is inactive now, clearing it lets a later PropagateActivate wake the component.
    c->pendingActivation_ = false;
    if (c->owner_->activeInHierarchy() && !c->IsDestroyRequested()) ActivateComponent(c);
  }
  pendingActivation_.clear();
}

void Runtime::ActivateComponent(Component* c) {
  if (c->pendingActivation_) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (c->enabled_ && !c->enableCalled_ && c->owner_->activeInHierarchy() &&
      !c->IsDestroyRequested()) {
    c->enableCalled_ = true;
    c->OnEnable();
  }
}

void Runtime::DeactivateComponent(Component* c) {
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  // Comes after OnDisable so that a routine started there is stopped as well. Delayed calls are
  // not cancelled here and keep firing while the object is inactive.
  StopRoutines(c);
}

void Runtime::PropagateActivate(GameObject* o) {
  // Indexed because Awake and OnEnable may add components and reallocate the vector. Activity is
  // tested on each round, since a callback may switch the object off again.
  for (std::size_t i = 0; i < o->components_.size(); ++i) {
    if (!o->activeInHierarchy()) return;
    ActivateComponent(o->components_[i].get());
  }
  for (std::size_t i = 0; i < o->children_.size(); ++i) {
    GameObject* child = o->children_[i].get();
    if (child->activeSelf_ && o->activeInHierarchy()) PropagateActivate(child);
  }
}

void Runtime::PropagateDeactivate(GameObject* o) {
  for (std::size_t i = 0; i < o->components_.size(); ++i)
    DeactivateComponent(o->components_[i].get());
  for (std::size_t i = 0; i < o->children_.size(); ++i) {
    GameObject* child = o->children_[i].get();
    if (child->activeSelf_) PropagateDeactivate(child);
  }
}

void Runtime::ForgetComponent(Component* c) {
  StopRoutines(c);
  CancelInvoke(c, {});
}

void Runtime::RequestDestroy(GameObject* o) {
  // A repeated request is dropped, which keeps the object from being queued twice.
  if (o->IsDestroyRequested()) return;
  o->MarkDestroyRequested();
  destroyObjects_.emplace_back(o);
}

void Runtime::RequestDestroy(Component* c) {
  if (c->IsDestroyRequested()) return;
  c->MarkDestroyRequested();
  destroyComponents_.emplace_back(c);
}

void Runtime::RunDestroys() {
  // Destroys requested while destroying (from OnDestroy) run in the same pass.
  while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
    // Moved into a local list because OnDisable and OnDestroy may queue more while it is walked;
    // the outer loop then picks those up.
    auto components = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.get()) DestroyComponentNow(c);
    auto objects = std::move(destroyObjects_);
    destroyObjects_.clear();
    // If a parent and its child are both queued and the parent comes first, the child is freed
    // with it and its reference reads null here.
    for (auto& ref : objects)
      if (GameObject* o = ref.get()) DestroyNow(o);
  }
}

void Runtime::CallOnDestroy(GameObject* o) {
  for (std::size_t i = 0; i < o->components_.size(); ++i) {
    Component* c = o->components_[i].get();
    StopRoutines(c);
    CancelInvoke(c, {});
    // A component that was never awake gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
  }
  for (std::size_t i = 0; i < o->children_.size(); ++i) CallOnDestroy(o->children_[i].get());
}

void Runtime::DestroyNow(GameObject* o) {
  // Marked first, so a callback that requests this destroy again has no effect and tree walks
  // already leave the object out.
  o->MarkDestroyRequested();
  // Runs over the whole subtree before CallOnDestroy, so every OnDisable comes before the first
  // OnDestroy, while parents and children still exist.
  if (o->activeInHierarchy()) PropagateDeactivate(o);
  CallOnDestroy(o);
  // Looked up after the callbacks, as they may have changed the list and would leave an earlier
  // iterator dangling.
  auto& list = o->parent_ ? o->parent_->children_ : RootList(o);
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == o; });
  if (it != list.end()) list.erase(it);  // frees the subtree
}

void Runtime::DestroyComponentNow(Component* c) {
  GameObject* o = c->owner_;
  if (c->enableCalled_) {
    c->enableCalled_ = false;
    c->OnDisable();
  }
  StopRoutines(c);
  CancelInvoke(c, {});
  if (c->awoken_) c->OnDestroy();
  auto& list = o->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void Runtime::SetPaused(bool paused) {
  std::vector<Component*> list;
  CollectComponents(list);
  // Reaches components of active objects even when they are disabled themselves, because just
  // awoken_ is tested.
  for (Component* c : list)
    if (c->awoken_) c->OnApplicationPause(paused);
}

// ---- Routines ----------------------------------------------------------------

void Runtime::StartRoutine(Component* owner, std::string name, Routine routine) {
  if (!routine.valid()) return;
  if (!owner->owner_->activeInHierarchy()) {
    LogWarning("Runtime: routine " + (name.empty() ? std::string("(unnamed)") : name) +
               " could not start: object is inactive: " + owner->owner_->Path());
    return;
  }
  if (!name.empty()) StopRoutine(owner, name);
  auto slot = std::make_unique<RoutineSlot>();
  slot->owner = owner;
  slot->name = std::move(name);
  slot->handle = routine.Release();
  RoutineSlot* raw = slot.get();
  routines_.push_back(std::move(slot));
  ResumeSlot(*raw);
}

void Runtime::StopRoutine(Component* owner, std::string_view name) {
  for (auto& slot : routines_) {
    if (slot->owner != owner || slot->stopped || slot->name != name || name.empty()) continue;
    slot->stopped = true;
    // A routine that stops itself is still executing, and its frame cannot be destroyed under it.
    // It is just flagged, and ResumeSlot destroys it once control returns. Destroying the outer
    // frame also frees nested ones, since the awaited Routine objects live inside it.
    if (!slot->running && slot->handle) {
      slot->handle.destroy();
      slot->handle = {};
    }
  }
}

void Runtime::StopRoutines(Component* owner) {
  for (auto& slot : routines_) {
    if (slot->owner != owner || slot->stopped) continue;
    slot->stopped = true;
    if (!slot->running && slot->handle) {
      slot->handle.destroy();
      slot->handle = {};
    }
  }
}

bool Runtime::IsRoutineRunning(const Component* owner, std::string_view name) const {
  return std::any_of(routines_.begin(), routines_.end(), [&](const auto& s) {
    return s->owner == owner && !s->stopped && s->name == name && s->handle && !s->handle.done();
  });
}

bool Runtime::RoutineReady(const Routine::Handle& h, bool endOfFrame) const {
  const RoutineWait& w = h.promise().wait;
  using K = RoutineWait::Kind;
  if (endOfFrame) return w.kind == K::EndOfFrame;
  if (w.kind == K::EndOfFrame || w.kind == K::Start) return false;
  if (frame_ <= w.frame) return false;
  switch (w.kind) {
    case K::NextFrame:
      return true;
    case K::Seconds:
      return time_ + kTimeEpsilon >= w.until;
    case K::RealSeconds:
      return unscaledTime_ + kTimeEpsilon >= w.until;
    case K::Until:
      return !w.predicate || w.predicate();
    default:
      return false;
  }
}

void Runtime::ResumeSlot(RoutineSlot& slot) {
  // Resume the innermost awaited routine; when one finishes, its parent
  // carries on at once.
  std::vector<Routine::Handle> chain{slot.handle};
  while (chain.back().promise().child) chain.push_back(chain.back().promise().child);
  slot.running = true;
  while (!chain.empty() && !slot.stopped) {
    Routine::Handle h = chain.back();
    h.resume();
    if (h.promise().error) {
      LogError("Runtime: routine " + slot.name + " of " + slot.owner->owner_->Path() +
               " ended with an exception");
      slot.stopped = true;
      break;
    }
    if (!h.done()) break;
    chain.pop_back();
    if (!chain.empty())
      chain.back().promise().child = {};
    else
      slot.stopped = true;  // the outer routine finished
  }
  slot.running = false;
  if (slot.stopped && slot.handle) {
    slot.handle.destroy();
    slot.handle = {};
  }
}

void Runtime::ResumeRoutines(bool endOfFrame) {
  // The count is fixed up front: routines started during this pass have already run to their first
  // wait and are not visited again.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineSlot& slot = *routines_[i];
    if (slot.stopped || !slot.handle) continue;
    Routine::Handle inner = slot.handle;
    while (inner.promise().child) inner = inner.promise().child;
    if (RoutineReady(inner, endOfFrame)) ResumeSlot(slot);
  }
}

void Runtime::CompactRoutines() {
  // Erasing is left to this sweep, outside the resume passes, so that stopping a routine in
  // mid-pass does not shift the indices they use.
  std::erase_if(routines_, [](const auto& s) { return s->stopped && !s->running && !s->handle; });
}

// ---- Delayed calls -------------------------------------------------------------

void Runtime::AddInvoke(Component* owner, std::string method, double delay, double rate) {
  invokes_.push_back({Ref<Component>(owner), std::move(method), time_ + std::max(0.0, delay), rate,
                      frame_, false});
}

void Runtime::CancelInvoke(const Component* owner, std::string_view method) {
  // Marks without erasing, since the call may come from a method that RunDueInvokes is running. An
  // empty method name matches all calls of the owner.
  for (auto& inv : invokes_)
    if (inv.owner.get() == owner && (method.empty() || inv.method == method)) inv.cancelled = true;
}

bool Runtime::IsInvoking(const Component* owner, std::string_view method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeSlot& inv) {
    return !inv.cancelled && inv.owner.get() == owner && (method.empty() || inv.method == method);
  });
}

void Runtime::RunDueInvokes() {
  const std::size_t count = invokes_.size();
  for (std::size_t i = 0; i < count; ++i) {
    InvokeSlot& inv = invokes_[i];
    if (inv.cancelled) continue;
    Component* c = inv.owner.get();
    if (!c) {
      inv.cancelled = true;
      continue;
    }
    if (frame_ <= inv.frame || time_ + kTimeEpsilon < inv.due) continue;
    const std::string method = inv.method;
    if (inv.rate < 0)
      inv.cancelled = true;
    else
      inv.due += std::max(inv.rate, 1e-6);
    if (!c->ReceiveMessage(method, {}))
      LogWarning("Runtime: no method " + method + " for a delayed call on " + c->owner_->Path());
  }
  std::erase_if(invokes_, [](const InvokeSlot& inv) { return inv.cancelled; });
}

// ---- Screens -----------------------------------------------------------------

void Runtime::RegisterScreen(std::string name, int buildIndex, ScreenBuilder builder) {
  for (auto& [n, s] : screens_) {
    if (n == name) {
      // Registering a known name again replaces its index and builder in place.
      s = {buildIndex, std::move(builder)};
      return;
    }
  }
  screens_.push_back({std::move(name), {buildIndex, std::move(builder)}});
}

bool Runtime::HasScreen(std::string_view name) const {
  return std::any_of(screens_.begin(), screens_.end(),
                     [&](const auto& s) { return s.first == name; });
}

void Runtime::LoadScreen(std::string_view name) {
  if (!HasScreen(name)) {
    LogError("Runtime: screen '" + std::string(name) + "' is not registered");
    return;
  }
  requestedScreen_ = std::string(name);
}

void Runtime::LoadScreen(int buildIndex) {
  for (const auto& [n, s] : screens_) {
    if (s.buildIndex == buildIndex) {
      requestedScreen_ = n;
      return;
    }
  }
  LogError("Runtime: no screen with build index " + std::to_string(buildIndex));
}

std::shared_ptr<AsyncScreenLoad> Runtime::LoadScreenAsync(std::string_view name) {
  auto load = std::make_shared<AsyncScreenLoad>();
  load->screen = std::string(name);
  if (!HasScreen(name)) {
    LogError("Runtime: screen '" + std::string(name) + "' is not registered");
    load->isDone = true;
    return load;
  }
  asyncLoads_.push_back(load);
  return load;
}

std::shared_ptr<AsyncScreenLoad> Runtime::LoadScreenAsync(int buildIndex) {
  const std::string name = ScreenName(buildIndex);
  if (name.empty()) LogError("Runtime: no screen with build index " + std::to_string(buildIndex));
  return LoadScreenAsync(name);
}

std::string Runtime::ScreenName(int buildIndex) const {
  for (const auto& [n, s] : screens_)
    if (s.buildIndex == buildIndex) return n;
  return {};
}

void Runtime::LoadScreenNow(std::string_view name) {
  if (!HasScreen(name)) {
    LogError("Runtime: screen '" + std::string(name) + "' is not registered");
    return;
  }
  DoScreenLoad(std::string(name));
}

void Runtime::DoScreenLoad(const std::string& name) {
  auto it = std::find_if(screens_.begin(), screens_.end(),
                         [&](const auto& s) { return s.first == name; });
  if (it == screens_.end()) return;
  // A load from inside a screen build would destroy the tree being built.
  assert(!buildingScreen_ && "screen loaded while a screen is being built");
  buildingScreen_ = true;
  while (!screenRoots_.empty()) DestroyNow(screenRoots_.back().get());
  RunDestroys();
  PruneExpired(pendingActivation_);
  activeScreen_ = name;
  activeScreenIndex_ = it->second.buildIndex;
  {
    ActivationBatch batch(*this);
    ScreenBuilder builder = it->second.builder;  // the builder may register screens
    if (builder) builder(*this);
  }
  buildingScreen_ = false;
  auto listeners = screenListeners_;
  for (auto& [id, fn] : listeners) fn(name);
}

int Runtime::AddScreenLoadedListener(std::function<void(const std::string&)> listener) {
  const int id = nextListenerId_++;
  screenListeners_.push_back({id, std::move(listener)});
  return id;
}

void Runtime::RemoveScreenLoadedListener(int id) {
  std::erase_if(screenListeners_, [&](const auto& l) { return l.first == id; });
}

}  // namespace engine

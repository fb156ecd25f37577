/*
 * Sends ad, analytics and topic requests to the device and acts on the messages that come back.
 * Requests go out through Request, which logs a failed call and returns nothing; answers arrive
 * later through ReceiveMessage, which picks the handler by name. What ties a rewarded video to its
 * answer is rewardFor_ and itemToUnlock: PlayVideoRewardFor sets them before the request, and
 * RewardFinished or RewardFailed reads and clears them. The messaging topic follows its own path,
 * from Start, a token or the test switch into ChangeTopic.
 */
#include "src/services/corvenna_cms.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "src/services/android_extension.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

// Set by Awake, or by Instance when it is asked first, and cleared by OnDestroy of the same
// object. Start and OnDestroy compare against it, so a surplus copy neither subscribes nor clears
// the real one.
engine::Ref<CorvennaCMS> g_instance;

std::string Lower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && Lower(std::string(a)) == Lower(std::string(b));
}

// "a=1&b=2" into a map; pieces without "=" are skipped.
std::map<std::string, std::string> ParseData(std::string_view text) {
  std::map<std::string, std::string> out;
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view piece = text.substr(0, amp);
    // Splits at the first "=", so "k=a=b" gives k the value "a=b". A key that comes twice keeps
    // its last value, and nothing is unescaped.
    if (const std::size_t eq = piece.find('='); eq != std::string_view::npos)
      out[std::string(piece.substr(0, eq))] = std::string(piece.substr(eq + 1));
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
  return out;
}

}  // namespace

// ---- Static state --------------------------------------------------------------

CorvennaCMS::HandlerList CorvennaCMS::OnStartAdFinished;
std::function<void()> CorvennaCMS::addQuestScore;
std::function<void()> CorvennaCMS::refreshQuestPreview;
std::function<void()> CorvennaCMS::showUpdatePopUp;
std::shared_ptr<PushMessaging> CorvennaCMS::messaging;

// Ids start at 1 and only grow. Clear leaves nextId_ alone, so an id kept from before a Clear
// cannot remove a handler added later.
int CorvennaCMS::HandlerList::Add(std::function<void()> handler) {
  handlers_.emplace_back(nextId_, std::move(handler));
  return nextId_++;
}

void CorvennaCMS::HandlerList::Remove(int id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void CorvennaCMS::HandlerList::Invoke() const {
  // Working on a copy keeps the loop valid when a handler adds or removes entries. A handler
  // removed during the round still runs in it, and one added waits for the next Invoke.
  const auto snapshot = handlers_;
  for (const auto& [id, handler] : snapshot)
    if (handler) handler();
}

CorvennaCMS* CorvennaCMS::Instance() {
  if (!g_instance && engine::Runtime::HasCurrent()) {
    if (auto* found = engine::Runtime::Current().FindObjectOfType<CorvennaCMS>(true))
      g_instance = found;
  }
  return g_instance.get();
}

void CorvennaCMS::ResetForTests() {
  g_instance = nullptr;
  OnStartAdFinished.Clear();
  addQuestScore = nullptr;
  refreshQuestPreview = nullptr;
  showUpdatePopUp = nullptr;
  messaging = nullptr;
}

// ---- Lifecycle -------------------------------------------------------------------

void CorvennaCMS::Awake() {
  // An instance already marked for destruction does not count, so its successor can take over
  // instead of removing itself.
  if (g_instance && g_instance.get() != this && !g_instance->IsDestroyRequested()) {
    engine::Log("CorvennaCMS: one already exists; the copy on " + gameObject()->Path() +
                " removes itself");
    engine::GameObject::Destroy(gameObject());
    return;
  }
  g_instance = this;
  gameObject()->DontDestroyOnLoad();
}

void CorvennaCMS::Start() {
  if (g_instance.get() != this) return;
  ChangeTopic(GeneralGlobalVariables::GetFireBaseTopic());
}

void CorvennaCMS::OnDestroy() {
  // A copy that removed itself in Awake also ends up here and must leave the surviving instance
  // registered.
  if (g_instance.get() == this) g_instance = nullptr;
}

// ---- Requests ------------------------------------------------------------------------

void CorvennaCMS::Request(std::string_view method, const std::string* arg) {
  std::string why;
  const bool ok =
      arg ? AndroidExtension::CallMethodWithArgs(method, {engine::NativeArg(*arg)}, &why)
          : AndroidExtension::CallMethodWithArgs(method, {}, &why);
  if (!ok)
    engine::LogWarning("CorvennaCMS: " + std::string(method) + " did not reach the device (" + why +
                       ")");
}

void CorvennaCMS::ShowAd(const std::string& akcija) { StartCMSAction(akcija); }

void CorvennaCMS::StartCMSAction(const std::string& actionName) {
  // The lowered text is also what the device receives: "Reward" goes out as "reward".
  // IsActionLoaded, by contrast, passes its name on unchanged.
  const std::string action = Lower(actionName);
  if (action != "reward") return;
  Request("startAction", &action);
}

void CorvennaCMS::PlayVideoRewardFor(RewardUnlockTarget* esi) {
  // Both fields are set before the request goes out, so an answer that comes during the call
  // already finds its purpose. A null target is stored as Quest, which lets RewardFinished tell a
  // quest video from an item that has since disappeared.
  itemToUnlock = esi;
  rewardFor_ = esi ? RewardFor::Item : RewardFor::Quest;
  StartCMSAction("Reward");
}

void CorvennaCMS::IsActionLoaded(const std::string& actionName) {
  Request("isActionLoaded", &actionName);
}

void CorvennaCMS::FlurryEvent(const std::string& logEvent) {
  Request("flurryAnalytics", &logEvent);
}

void CorvennaCMS::LoadFbVideo(const std::string& logEvent) {
  engine::Log("LoadFbVideo: " + logEvent);
  Request("LoadFbVideo");
}

void CorvennaCMS::EnableAds(const std::string& enable) { Request("enableAds", &enable); }

void CorvennaCMS::GetNativeId() { Request("getNativeId"); }

void CorvennaCMS::StartAdFinishedEvent() { OnStartAdFinished.Invoke(); }

// ---- Messages from the device ---------------------------------------------------------

bool CorvennaCMS::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<CorvennaCMS> kMethods[] = {
      {"isActionLoadedResult",
       [](CorvennaCMS& s, const engine::MessageArg& a) {
         s.isActionLoadedResult(engine::ArgString(a));
       }},
      {"RewardFinished", [](CorvennaCMS& s, const engine::MessageArg& a) { s.RewardFinished(a); }},
      {"RewardFailed", [](CorvennaCMS& s, const engine::MessageArg&) { s.RewardFailed(); }},
      {"OnStartAdCallback",
       [](CorvennaCMS& s, const engine::MessageArg&) { s.OnStartAdCallback(); }},
      {"TurnOffUserInteraction",
       [](CorvennaCMS& s, const engine::MessageArg&) { s.TurnOffUserInteraction(); }},
      {"TurnOnUserInteraction",
       [](CorvennaCMS& s, const engine::MessageArg&) { s.TurnOnUserInteraction(); }},
      {"OnTokenReceived",
       [](CorvennaCMS& s, const engine::MessageArg& a) {
         s.OnTokenReceived(engine::ArgString(a));
       }},
      {"OnMessageReceived",
       [](CorvennaCMS& s, const engine::MessageArg& a) {
         s.OnMessageReceived(ParseData(engine::ArgString(a)));
       }},
      {"OnDynamicLinkReceived",
       [](CorvennaCMS& s, const engine::MessageArg& a) {
         s.OnDynamicLinkReceived(engine::ArgString(a));
       }},
  };
  // Names outside the table go on to the base class. The strings in the table are the contract
  // with the device, so renaming a C++ method must not change them.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

void CorvennaCMS::isActionLoadedResult(const std::string& result) {
  const std::size_t hash = result.find('#');
  if (hash == std::string::npos) {
    engine::LogWarning("CorvennaCMS: isActionLoadedResult without \"#\" ignored: \"" + result +
                       "\"");
    return;
  }
  // "Ready#Reward" has its "#" at 5, which gives the status "Ready" and the action "Reward". The
  // action is compared without regard to case, the status exactly.
  const std::string status = result.substr(0, hash);
  const std::string action = result.substr(hash + 1);
  if (!EqualsIgnoreCase(action, "Reward")) {
    engine::Log("CorvennaCMS: isActionLoadedResult for " + action + " ignored");
    return;
  }
  if (status == "Ready") {
    // The button stays remembered after "Ready", so a later "NotReady" can still hide it. After
    // "NotReady" it is forgotten, and further answers change nothing until a caller sets it again.
    if (buttonToDisable) buttonToDisable->SetActive(true);
  } else if (status == "NotReady") {
    if (buttonToDisable) buttonToDisable->SetActive(false);
    buttonToDisable = nullptr;
  } else {
    engine::LogWarning("CorvennaCMS: isActionLoadedResult with unknown status ignored: \"" +
                       result + "\"");
  }
}

void CorvennaCMS::RewardFinished(const engine::MessageArg& amount) {
  const std::string text = engine::ArgString(amount);
  // A missing or empty amount is dropped without a log line, a non-number with a warning. Both
  // leave before rewardFor_ is cleared, so the video stays pending. The amount only has to be a
  // number; its size does not change what is granted.
  if (!engine::HasArg(amount) || (std::holds_alternative<std::string>(amount) && text.empty()))
    return;
  bool isNumber = false;
  engine::ArgFloat(amount, 0, &isNumber);
  if (!isNumber) {
    engine::LogWarning("CorvennaCMS: RewardFinished with a non-number ignored: \"" +
                       engine::ArgToString(amount) + "\"");
    return;
  }
  // Taken and cleared before anything is granted, so a second RewardFinished for the same video
  // finds Nothing and gives no second unlock or quest step.
  const RewardFor rewardFor = rewardFor_;
  rewardFor_ = RewardFor::Nothing;
  if (rewardFor == RewardFor::Item) {
    // The reward belongs to the item even when it is gone: never to the quest.
    RewardUnlockTarget* item = itemToUnlock.get();
    // Forgotten before the item is called, so a new video started from within those calls keeps
    // its own target.
    itemToUnlock = nullptr;
    if (!item) {
      engine::LogWarning("CorvennaCMS: the rewarded item is gone; nothing unlocked");
      return;
    }
    item->UpdateUnlocks();
    item->DeactivateUnlockPanel();
    return;
  }
  if (rewardFor != RewardFor::Quest) {
    // Another video (a chapter's reward): the quest counts only its own videos.
    engine::Log("CorvennaCMS: the rewarded video was not for the quest; no quest step");
    return;
  }
  if (addQuestScore) addQuestScore();
  if (refreshQuestPreview) refreshQuestPreview();
}

void CorvennaCMS::RewardFailed() {
  // Both values are copied out before the reset and the item is told last. RewardNotGranted can
  // therefore start another video without having its state wiped here.
  const bool forItem = rewardFor_ == RewardFor::Item;
  RewardUnlockTarget* item = itemToUnlock.get();
  rewardFor_ = RewardFor::Nothing;
  itemToUnlock = nullptr;
  engine::Log("CorvennaCMS: the rewarded video ended without a reward; nothing is granted");
  if (forItem && item) item->RewardNotGranted();
}

void CorvennaCMS::OnStartAdCallback() { StartAdFinishedEvent(); }

void CorvennaCMS::TurnOffUserInteraction() { runtime().SetUserInteractionEnabled(false); }

void CorvennaCMS::TurnOnUserInteraction() { runtime().SetUserInteractionEnabled(true); }

// ---- Messaging topic ---------------------------------------------------------------------

void CorvennaCMS::ChangeTopic(const std::string& topic) {
  // Asking for the current topic again does nothing, which keeps a token that repeats the stored
  // topic from causing a needless unsubscribe and subscribe. The old topic is left before the new
  // one is joined; at first there is none to leave.
  if (topic == subscribedTopic_) return;
  if (messaging && !subscribedTopic_.empty()) messaging->Unsubscribe(subscribedTopic_);
  subscribedTopic_ = topic;
  if (messaging) messaging->Subscribe(topic);
  engine::Log("CorvennaCMS: messaging topic " + topic);
}

void CorvennaCMS::OnTokenReceived(const std::string& /*token*/) {
  const std::string topic = topicPrefix + GeneralGlobalVariables::strMyLanguage;
  ChangeTopic(topic);
  // Stored where Start reads it, so a gateway started later begins with this topic.
  GeneralGlobalVariables::SetFireBaseTopic(topic);
}

void CorvennaCMS::TestChangeFireBaseSubscribe() {
  const std::string topic = topicPrefix + "_Test";
  ChangeTopic(topic);
  GeneralGlobalVariables::SetFireBaseTopic(topic);
}

void CorvennaCMS::OnMessageReceived(const std::map<std::string, std::string>& data) {
  const auto it = data.find("update");
  if (it == data.end()) return;
  const auto version = engine::ParseInteger<long long>(it->second);
  if (!version) {
    engine::LogWarning("CorvennaCMS: message with a non-number \"update\" ignored: \"" +
                       it->second + "\"");
    return;
  }
  // Without a story book the count is 0, so any positive "update" is announced. With 11 chapters,
  // "update=12" is announced and "update=11" is not.
  const long long chapters =
      GlobalVariables::storyBook ? GlobalVariables::storyBook->numberOfStoryChapter : 0;
  if (*version <= chapters) return;
  // Outside the main menu, or while no hook is set, the announcement is kept as a preference
  // instead of being lost.
  if (runtime().activeScreen() == "MainMenu" && showUpdatePopUp) {
    showUpdatePopUp();
    return;
  }
  runtime().prefs().SetInt("ShowPopUpUpdate", 1);
  runtime().prefs().Save();
}

void CorvennaCMS::OnDynamicLinkReceived(const std::string& link) {
  FlurryEvent("FirebaseDynamic|" + link);
}

}  // namespace velmora

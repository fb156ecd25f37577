/*
 * Runs story actions through a constant table that ties a function name to a target, a parameter
 * signature and a lambda. DoAction finds the row in a name map, Check tests the parameters and
 * then the target, and after that the lambda runs with a Call, whose accessors read without
 * testing. Some rows use this class's own methods, others go straight to a manager or the global
 * state. Two collaborators are cached at Awake and sought again by Check while empty.
 * ReceiveMessage is a second way in, by method name, and three of its four entries bypass the
 * table and Check.
 */
#include "src/playback/action_manager.h"

#include <optional>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "src/actors/actor_manager.h"
#include "src/audio/sound_manager.h"
#include "src/playback/scena_controler.h"
#include "src/playback/story_manager.h"
#include "src/services/corvenna_cms.h"
#include "src/state/global_variables.h"
#include "src/story/story_items.h"

namespace velmora {

namespace {

using Call = ActionManager::Call;
using P = ActionManager::Param;
using T = ActionManager::Target;

// ---- The action table -------------------------------------------------------------
//
// One row per function name an author may write: the name, what the row acts
// on, the parameters it needs (Text: any text, Number: a whole number), and
// what it does. "On" parameters mean on; any other text means off.
// clang-format off
constexpr ActionManager::Row kActions[] = {
    // Stage hooks of the story manager
    {"ShowChapterName",      T::Story,      {},                 [](const Call& c) { c.story().ShowChapterName(); }},
    {"MoveBackground",       T::None,       {},                 [](const Call&) {}},  // accepted; does nothing
    {"PaperAnim",            T::Story,      {},                 [](const Call& c) { c.story().PaperAnimation(); }},
    {"PhotoAnim",            T::Story,      {},                 [](const Call& c) { c.story().PhotoAnimation(); }},
    {"FoundItem",            T::Story,      {},                 [](const Call& c) { c.story().FoundItem(); }},
    {"FoundItem2",           T::Story,      {},                 [](const Call& c) { c.story().FoundItem2(); }},
    {"Unconscios",           T::Story,      {},                 [](const Call& c) { c.story().UnconsciousAnimation(); }},
    {"MomentAnimStay",       T::Story,      {P::Text},          [](const Call& c) { c.story().MomentAnimationStay(c.text(0)); }},
    {"MomentAnim",           T::Story,      {},                 [](const Call& c) { c.story().MomentAnimation(); }},
    {"MomentAnimShare",      T::Story,      {},                 [](const Call& c) { c.story().MomentAnimationShare(); }},
    {"Particle",             T::Story,      {P::Text},          [](const Call& c) { c.story().ParticleOn(c.text(0)); }},
    {"MiniGame",             T::Story,      {P::Text},          [](const Call& c) { c.story().MiniGame(c.text(0));
                                                                                    SoundManager::SoundAction("MainTheme"); }},
    {"Sentinel",             T::Story,      {P::Text},          [](const Call& c) { c.story().Sentinel(c.text(0)); }},
    {"ShowItem",             T::Story,      {P::Text, P::Text}, [](const Call& c) { c.story().ShowItem(c.text(0), c.text(1)); }},
    {"ShowChoiceser",        T::Story,      {},                 [](const Call& c) { c.story().ShowChoiceser(); }},

    // The editor, the real name and the light of the room
    {"ShowEditAvatar",       T::None,       {},                 [](const Call& c) { c.manager().ShowEditAvatar(); }},
    {"ShowEditorButton",     T::Navigation, {P::Text},          [](const Call& c) { c.navigation().ShowEditorButton(c.text(0)); }},
    {"RealName",             T::None,       {P::Text},          [](const Call& c) { c.manager().RealName(c.text(0)); }},
    {"LightRoom",            T::None,       {P::Text},          [](const Call& c) { ActionManager::LightRoom(c.on(0)); }},

    // Sound and vibration
    {"SoundOn",              T::None,       {P::Text},          [](const Call& c) { SoundManager::SoundAction(c.text(0)); }},
    {"SoundOff",             T::None,       {P::Text},          [](const Call& c) { SoundManager::SoundStopAction(c.text(0)); }},
    {"SoundMaster",          T::None,       {P::Text},          [](const Call& c) { SoundManager::MasterVolume(c.text(0)); }},
    {"Vibrate",              T::None,       {},                 [](const Call&) { SoundManager::Vibrate(); }},

    // Analytics
    {"AnalitcStoryItem",     T::None,       {P::Text, P::Text}, [](const Call& c) { ActionManager::Analytics("StortyItem|scene|" + c.text(0) +
                                                                                                     "|item|" + c.text(1)); }},
    {"LoadFBVideo",          T::None,       {P::Text},          [](const Call& c) { ActionManager::LoadFbVideo(c.text(0)); }},

    // Branch records, chapters and the blog
    {"NextScene",            T::None,       {P::Text},          [](const Call& c) { GlobalVariables::SetNextScene(c.text(0)); }},
    {"SaveScene",            T::None,       {P::Text},          [](const Call& c) { GlobalVariables::SetSaveScene(c.text(0)); }},
    {"Finished",             T::None,       {P::Text},          [](const Call& c) { GlobalVariables::SetFinished(c.text(0)); }},
    {"SetTitle",             T::None,       {P::Number, P::Number}, [](const Call& c) { GlobalVariables::SetNewBlog(c.number(0), c.number(1)); }},

    // The cast: clothes, hair, props, per-actor animations, the clock
    {"ChangeClothes",        T::Actors,     {P::Text},          [](const Call& c) { c.manager().ChangeClothes(c.text(0)); }},
    {"AddRemoveClothes",     T::Actors,     {P::Text, P::Text}, [](const Call& c) { c.manager().AddRemoveClothes(c.text(0), c.text(1)); }},
    {"ChangeClothesOther",   T::Actors,     {P::Text, P::Text}, [](const Call& c) { c.manager().ChangeClothesOther(c.text(0), c.text(1)); }},
    {"ChangeHairstyle",      T::Actors,     {P::Text},          [](const Call& c) { c.actors().ChangeHairStyle(c.text(0), "Me"); }},
    {"ChangeHairstyleOther", T::Actors,     {P::Text, P::Text}, [](const Call& c) { c.actors().ChangeHairStyle(c.text(0), c.text(1)); }},
    {"SetMeBowWepon",        T::Actors,     {P::Text},          [](const Call& c) { c.actors().SetBowMe(c.text(0)); }},
    {"SetHiroHelmet",        T::Actors,     {P::Text},          [](const Call& c) { c.actors().SetHelmetHiro(c.text(0)); }},
    {"AnimationActor",       T::Actors,     {P::Text},          [](const Call& c) { c.manager().AnimationActor(c.text(0)); }},
    {"AnimationActorStop",   T::Actors,     {P::Text},          [](const Call& c) { c.manager().AnimationActor(c.text(0));
                                                                                    c.actors().AnimationActorCurrActor(); }},
    {"ClockSet",             T::Actors,     {P::Number, P::Number}, [](const Call& c) { c.actors().ClockSet(c.number(0), c.number(1)); }},
    {"ClockAnima",           T::Actors,     {P::Text},          [](const Call& c) { c.actors().AnimationClock(c.on(0)); }},
};
// clang-format on

// The shared name map, built on first use and kept for the process.
const std::unordered_map<std::string_view, const ActionManager::Row*>& NameMap() {
  // A function-local static, so the map is built once, on the first lookup, even if several
  // threads arrive together. Its string_view keys and row pointers refer to kActions, which lives
  // as long as the process, so neither can dangle.
  static const auto map = [] {
    std::unordered_map<std::string_view, const ActionManager::Row*> m;
    // Matches the 40 rows of the table, which avoids rehashing during the fill. A larger table
    // would still work, at the cost of a rehash.
    m.reserve(40);
    // emplace keeps the first entry for a key, so a second row with the same function name would
    // never be reached.
    for (const ActionManager::Row& row : kActions) m.emplace(row.function, &row);
    return m;
  }();
  return map;
}

// The action as an author wrote it, for log lines.
std::string Written(const ActionStory& action) {
  // Rebuilds the text from its pieces: function "SetTitle" with parameters "3" and "1" gives
  // "SetTitle_3_1".
  std::string text = action.function;
  for (const std::string& p : action.listParameter) text += "_" + p;
  return text;
}

// Gives null when the root, the path below it or the Button component is not found, so callers
// test one pointer instead of three.
engine::Button* ButtonAt(std::string_view root, std::string_view path) {
  engine::GameObject* base = engine::Runtime::Current().Find(root, true);
  engine::GameObject* object = base ? base->Find(path, true) : nullptr;
  return object ? object->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

// ---- Dispatch ---------------------------------------------------------------------------

void ActionManager::DoAction(const ActionStory& action) {
  // Handled before the lookup so that an empty action gets its own plain log line and not the
  // error for an unknown name.
  if (action.function.empty()) {
    engine::Log("Nema akcije za ovaj deo price!!!");
    return;
  }
  const Row* row = FindRow(action.function);
  if (row == nullptr) {
    engine::LogError("Ne postoji HANDLER za funkciju : " + action.function);
    return;
  }
  // Must come before perform: the lambdas index parameters and dereference collaborators without
  // tests of their own, relying on what Check has established.
  if (!Check(*row, action)) return;
  // The Call is a temporary that holds references to this manager and to the action's parameter
  // list, so a row must not keep it, or a reference from text(), beyond the call.
  row->perform(Call(*this, action.listParameter));
}

// Walks the row's signature by position and reports the first problem it meets. SetTitle with the
// single parameter "3" passes at position 0, then fails at position 1 with "parameter 2 of 2 is
// missing". Parameters beyond the signature are ignored. An unknown name gives an empty result
// here because DoAction logs that case itself.
std::string ActionManager::ParameterProblem(const ActionStory& action) {
  const Row* row = FindRow(action.function);
  if (row == nullptr) return {};
  const std::vector<std::string>& p = action.listParameter;
  for (std::size_t i = 0; i < row->parameters.count; ++i) {
    // This test guards the p[i] below, which would otherwise read past the end of a short list.
    if (i >= p.size())
      return "Action " + Written(action) + ": parameter " + std::to_string(i + 1) + " of " +
             std::to_string(row->parameters.count) + " is missing; the action is skipped";
    // Text parameters accept any content, even an empty string; a Number must parse, so that
    // Call::number later has a value to return.
    if (row->parameters.kinds[i] == Param::Number && !engine::ParseInteger(p[i]))
      return "Action " + Written(action) + ": parameter " + std::to_string(i + 1) + " \"" + p[i] +
             "\" is not a number; the action is skipped";
  }
  return {};
}

// Parameters are tested first, so a malformed action is reported as an error even on a screen that
// lacks the target. A target that is not there is just a warning.
bool ActionManager::Check(const Row& row, const ActionStory& action) {
  if (const std::string problem = ParameterProblem(action); !problem.empty()) {
    engine::LogError(problem);
    return false;
  }
  // Searches again if the cached reference this row needs is empty, which picks up a manager that
  // was not there at Awake. Rows with other targets skip the search.
  if ((row.target == Target::Story && !_storyManager) ||
      (row.target == Target::Actors && !_actorManager))
    FindCollaborators();
  // A row has one target, so at most one of the tests below sets this. For Target::None it stays
  // null and the row runs on any screen.
  const char* missing = nullptr;
  if (row.target == Target::Story && !_storyManager) missing = "StoryManager on \"Aplikacija\"";
  if (row.target == Target::Actors && !_actorManager) missing = "ActorManager on \"Aplikacija\"";
  // The navigation is not cached: it is looked up here and again in Call::navigation().
  if (row.target == Target::Navigation && !ScenaControler::Find())
    missing = "ScenaControler on \"Canvas\"";
  if (missing) {
    engine::LogWarning("Action " + Written(action) + ": no " + missing +
                       " on this screen; the action is skipped");
    return false;
  }
  return true;
}

// A view of the static table itself; nothing is copied, and the span stays valid for the life of
// the process.
std::span<const ActionManager::Row> ActionManager::Table() { return kActions; }

// The match is exact and case-sensitive. The returned pointer leads into kActions, so callers may
// keep it.
const ActionManager::Row* ActionManager::FindRow(std::string_view function) {
  const auto& map = NameMap();
  auto it = map.find(function);
  return it == map.end() ? nullptr : it->second;
}

// These three accessors dereference without a test. A row whose lambda uses one must declare the
// matching Target, since that is what makes Check confirm the object exists first.
StoryManager& ActionManager::Call::story() const { return *manager_._storyManager; }
ActorManager& ActionManager::Call::actors() const { return *manager_._actorManager; }
ScenaControler& ActionManager::Call::navigation() const { return *ScenaControler::Find(); }
// Parses the text again, as Check keeps no parsed value. For a parameter declared Number the parse
// has already succeeded once, so the fallback 0 would show up only where a row reads a Text
// parameter as a number.
int ActionManager::Call::number(std::size_t i) const {
  return engine::ParseInteger(parameters_[i]).value_or(0);
}

// ---- The dispatcher's own bodies ------------------------------------------------------------

void ActionManager::ShowEditAvatar() {
  // Works as a toggle on whether the key exists; its value is not read. The first call finds no
  // key, picks ButtonEditor and stores 1; the second finds it, picks ButtonNext and deletes it; a
  // third behaves like the first.
  engine::Preferences& prefs = runtime().prefs();
  const bool returning = prefs.HasKey("ShowEditAvatar");
  // Chosen from the state read above, before the key is changed below.
  const std::string_view path = returning ? "Panel/Talk/ButtonNext" : "Panel/ButtonEditor";
  if (returning)
    prefs.DeleteKey("ShowEditAvatar");
  else
    prefs.SetInt("ShowEditAvatar", 1);
  prefs.Save();
  // Pressed after the save, so whatever the click handlers do, they run with the new state already
  // stored.
  if (engine::Button* button = ButtonAt("Canvas", path))
    button->onClick.Invoke();
  else
    engine::LogWarning("ActionManager: no button \"Canvas/" + std::string(path) +
                       "\" on this screen for ShowEditAvatar");
}

void ActionManager::RealName(const std::string& isOn) {
  engine::Preferences& prefs = runtime().prefs();
  // The comparison is exact: "On" stores 1, while "on", "1" or an empty text store 0.
  prefs.SetInt("RealName", isOn == "On" ? 1 : 0);
  prefs.Save();
}

// Rows reach this after Check has found the actor manager; the test covers callers that use the
// public method directly. The fixed "Me" is the actor name that ChangeClothesOther lets the author
// choose.
void ActionManager::ChangeClothes(const std::string& typeClothe) {
  if (_actorManager) _actorManager->ChangeClothes(typeClothe, "Me");
}

void ActionManager::AddRemoveClothes(const std::string& typeClothe, const std::string& add) {
  // The author's text becomes a flag here: "On" passes true, any other text false.
  if (_actorManager) _actorManager->AddRemoveClothes(typeClothe, add == "On");
}

void ActionManager::ChangeClothesOther(const std::string& typeClothe, const std::string& actor) {
  if (_actorManager) _actorManager->ChangeClothes(typeClothe, actor);
}

void ActionManager::AnimationActor(const std::string& anima) {
  // Set before the call below, which takes no animation argument. The global is stored even when
  // there is no actor manager.
  GlobalVariables::strAnimActor = anima;
  if (_actorManager) _actorManager->AnimationActorCurrActor();
}

// Static and without cached objects: the cover is looked up on each call, so it belongs to the
// current screen.
void ActionManager::LightRoom(bool on) {
  engine::GameObject* back = engine::Runtime::Current().Find("CanvasBack", true);
  engine::GameObject* cover = back ? back->Find("BlackCoverLight", true) : nullptr;
  if (cover == nullptr) {
    engine::LogWarning(
        "ActionManager: no \"CanvasBack/BlackCoverLight\" on this screen for LightRoom");
    return;
  }
  // Inverted because the object is a cover: light on (true) makes it inactive, light off makes it
  // active.
  cover->SetActive(!on);
}

// Takes the event as one ready string. The AnalitcStoryItem row, given "4a" and "Ring", passes
// "StortyItem|scene|4a|item|Ring".
void ActionManager::Analytics(const std::string& event) {
  if (CorvennaCMS* cms = CorvennaCMS::Instance())
    cms->FlurryEvent(event);
  else
    engine::LogWarning("ActionManager: no gateway for the analytics event " + event);
}

// As with Analytics, the gateway is fetched at the time of the call, and without one the id goes
// to the log and nothing is loaded.
void ActionManager::LoadFbVideo(const std::string& videoId) {
  if (CorvennaCMS* cms = CorvennaCMS::Instance())
    cms->LoadFbVideo(videoId);
  else
    engine::LogWarning("ActionManager: no gateway to load the video " + videoId);
}

// ---- Collaborators and messages -----------------------------------------------------------

void ActionManager::Awake() { FindCollaborators(); }

// Can be called repeatedly: it fills empty references and leaves set ones alone. A component that
// is not found leaves its reference empty, which Check then reports.
void ActionManager::FindCollaborators() {
  engine::GameObject* aplikacija = engine::Runtime::Current().Find("Aplikacija", true);
  // Without an object named "Aplikacija" the search falls back to the object this component sits
  // on.
  if (aplikacija == nullptr) aplikacija = gameObject();
  if (!_storyManager) _storyManager = aplikacija->GetComponent<StoryManager>();
  if (!_actorManager) _actorManager = aplikacija->GetComponent<ActorManager>();
}

// "DoAction" parses its string into an ActionStory and takes the full path through the table and
// Check. The other three names call their methods directly, with no parameter or target check, so
// those bodies must cope with a missing collaborator themselves.
bool ActionManager::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  static constexpr engine::Method<ActionManager> kMethods[] = {
      {"DoAction",
       [](ActionManager& self, const engine::MessageArg& a) {
         // A fresh action for each message, so no parameters carry over from an earlier one.
         ActionStory action;
         action.SetAction(engine::ArgString(a));
         self.DoAction(action);
       }},
      {"ShowEditAvatar",
       [](ActionManager& self, const engine::MessageArg&) { self.ShowEditAvatar(); }},
      {"RealName", [](ActionManager& self,
                      const engine::MessageArg& a) { self.RealName(engine::ArgString(a)); }},
      {"AnimationActor",
       [](ActionManager& self, const engine::MessageArg& a) {
         self.AnimationActor(engine::ArgString(a));
       }},
  };
  // The own table is tried first; the base class sees the message only when Dispatch returns
  // false.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora

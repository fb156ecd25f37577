// Scene progression: the branch records written by story actions, the rules
// that read them to pick the next scene and a chapter's first scene, the
// saving of the reading position and the choice of a chapter.
//
// The rules are data: a Decision reads one branch record and, by its value,
// gives a scene index, asks a further record, or gives no answer. The two
// recurring shapes, Q and P, are functions that build Decisions, so each
// table row reads as the author wrote it.

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

engine::Preferences& Prefs() { return engine::Runtime::Current().prefs(); }

constexpr std::string_view kNextScenePrefix = "NextScene_";
constexpr std::string_view kSaveScenePrefix = "SaveScene_";

// ---- Decisions ----------------------------------------------------------------

struct NoAnswerTag {};
constexpr NoAnswerTag NoAnswer{};

struct Decision;

// What a record value leads to: a scene index, a further decision, or no
// answer (the caller then falls back to the generic lookup).
struct Branch {
  Branch(NoAnswerTag) {}
  Branch(int sceneIndex) : index(sceneIndex) {}
  Branch(Decision decision);

  std::optional<int> index;
  std::shared_ptr<const Decision> next;
};

struct Decision {
  std::string_view prefix;  // key prefix of the record: "NextScene_" or "SaveScene_"
  std::string_view scene;   // full scene name whose record decides
  std::vector<std::pair<std::string_view, Branch>> cases;
  Branch otherwise = NoAnswer;  // any other value of the record
};

Branch::Branch(Decision decision) : next(std::make_shared<const Decision>(std::move(decision))) {}

// R(scene): cases by value, else `otherwise`; no answer when R(scene) is missing.
Decision Ask(std::string_view scene, std::vector<std::pair<std::string_view, Branch>> cases,
             Branch otherwise = NoAnswer) {
  return Decision{kNextScenePrefix, scene, std::move(cases), std::move(otherwise)};
}

// The same on the second record of a scene ("SaveScene_").
Decision AskSaved(std::string_view scene, std::vector<std::pair<std::string_view, Branch>> cases,
                  Branch otherwise = NoAnswer) {
  return Decision{kSaveScenePrefix, scene, std::move(cases), std::move(otherwise)};
}

// Q(x, y, z): R("scene_56") "57a" gives x, "57b" gives y, any other value z.
Decision Q(int x, int y, int z) { return Ask("scene_56", {{"57a", x}, {"57b", y}}, z); }

// P(w, x, y, z): R("scene_56") picks which of R("scene_103a"), R("scene_103b")
// or R("scene_103c") decides between its own value and z.
Decision P(int w, int x, int y, int z) {
  return Ask("scene_56",
             {{"57a", Ask("scene_103a", {{"104a-0", w}}, z)},
              {"57b", Ask("scene_103b", {{"104b-0", x}}, z)}},
             Ask("scene_103c", {{"104c-0", y}}, z));
}

// A record's value, or nothing when its key is missing.
std::optional<std::string> Record(std::string_view prefix, std::string_view scene) {
  std::string key(prefix);
  key.append(scene);
  if (!Prefs().HasKey(key)) return std::nullopt;
  return Prefs().GetString(key);
}

// Walks a decision; `lastValue` ends as the value of the last record read.
std::optional<int> Evaluate(const Decision& decision, std::string& lastValue) {
  std::optional<std::string> value = Record(decision.prefix, decision.scene);
  if (!value) return std::nullopt;
  lastValue = *value;
  const Branch* branch = &decision.otherwise;
  for (const auto& [match, leadsTo] : decision.cases) {
    if (match == *value) {
      branch = &leadsTo;
      break;
    }
  }
  if (branch->next) return Evaluate(*branch->next, lastValue);
  return branch->index;
}

// ---- Next scene: the rows for the record "Check" -----------------------------------

struct CheckRow {
  std::vector<std::string_view> scenes;  // current scenes the row applies to
  Decision rule;
};

const std::vector<CheckRow>& CheckTable() {
  static const std::vector<CheckRow> table = {
      {{"scene_24"}, Ask("scene_20", {{"21b", 5}}, 4)},
      {{"scene_27"}, Ask("scene_21", {{"22a", 5}}, 6)},
      {{"scene_32"}, Ask("scene_21", {{"22a", 4}}, 5)},
      {{"scene_43"}, Ask("scene_21", {{"22a", 1}}, 2)},
      {{"scene_53"}, Ask("scene_21", {{"22a", 14}}, 15)},
      {{"scene_57a", "scene_57b", "scene_57c"},
       Ask("scene_21", {{"22a", Ask("scene_50", {{"Check1", 6}}, 7)}},
           Ask("scene_50", {{"Check1", 5}}, 7))},
      {{"scene_59"}, Q(9, 10, 11)},
      {{"scene_62", "scene_68"}, Q(1, 2, 3)},
      {{"scene_70"}, Q(5, 6, 7)},
      {{"scene_74", "scene_82"}, Q(4, 5, 6)},
      {{"scene_78"}, Q(10, 11, 12)},
      {{"scene_83a"}, Ask("scene_80", {{"81-0", 7}}, 8)},
      {{"scene_83b"}, Ask("scene_80", {{"81-0", 9}}, 10)},
      {{"scene_83c"}, Ask("scene_80", {{"81-0", 11}}, 12)},
      {{"scene_92"}, Q(8, 9, 10)},
      {{"scene_95"}, Q(2, 3, 4)},
      {{"scene_98"}, Q(7, 8, 9)},
      {{"scene_107"}, P(2, 3, 4, 5)},
      {{"scene_112"}, P(5, 6, 7, 8)},
      {{"scene_116"}, P(12, 13, 14, 15)},
      {{"scene_120"}, P(9, 10, 11, 12)},
      {{"scene_125-0"}, P(5, 6, 7, 8)},
      {{"scene_126a", "scene_126b", "scene_126c", "scene_126d"},
       Ask("scene_123", {{"124-0", 9}}, 10)},
      {{"scene_128"}, Ask("scene_123", {{"124-0", 12}}, 13)},
      {{"scene_129-0", "scene_129-1"}, P(14, 15, 16, 17)},
      {{"scene_137"}, Ask("scene_134", {{"Check4", 11}}, 12)},
      {{"scene_138-0", "scene_138-1"}, P(13, 14, 15, 16)},
      {{"scene_140-0", "scene_140-1"}, P(19, 20, 21, 22)},
      {{"scene_142a"}, Ask("scene_139a", {{"140-0", 4}, {"140-1", 8}})},
      {{"scene_142b"}, Ask("scene_139b", {{"140-0", 5}, {"140-1", 9}})},
      {{"scene_142c"}, Ask("scene_139c", {{"140-0", 6}, {"140-1", 10}})},
      {{"scene_142d"}, Ask("scene_139d", {{"140-0", 7}, {"140-1", 11}})},
      {{"scene_148-1"}, P(33, 34, 35, 36)},
      {{"scene_158-0", "scene_158-1"}, P(2, 3, 4, 5)},
      {{"scene_161"}, P(11, 12, 13, 14)},
      {{"scene_165a"}, Ask("scene_139a", {{"140-0", 27}}, 28)},
      {{"scene_165b"}, Ask("scene_139b", {{"140-0", 27}}, 28)},
      {{"scene_165c"}, Ask("scene_139c", {{"140-0", 27}}, 28)},
      {{"scene_165d"}, Ask("scene_139d", {{"140-0", 27}}, 28)},
  };
  return table;
}

// ---- Next scene: the numbered markers, whatever the current scene -------------------

struct Marker {
  std::string_view value;
  Decision rule;
};

const std::vector<Marker>& Markers() {
  static const std::vector<Marker> markers = {
      {"Check1", Ask("scene_21", {{"22a", 5}, {"22b", 7}})},
      {"Check2", Ask("scene_21", {{"22a", 6}, {"22b", 8}})},
      {"Check3", P(16, 17, 18, 19)},
      {"Check4", P(1, 2, 3, 4)},
      {"Check5", P(5, 6, 7, 8)},
  };
  return markers;
}

// ---- Start scene: rows by chapter name, tried in order --------------------------------

struct StartRow {
  std::vector<std::string_view> chapters;
  Decision rule;
};

const std::vector<StartRow>& StartTable() {
  static const std::vector<StartRow> table = {
      {{"4"}, Ask("scene_15", {{"16b", 1}})},
      {{"5", "6", "7"}, Ask("scene_21", {{"22b", 1}})},
      {{"9"},
       Ask("scene_21",
           {{"22a", Ask("scene_47a", {{"48", 0}}, 1)}, {"22b", Ask("scene_47b", {{"48", 0}}, 2)}})},
      {{"13", "15", "17"}, Q(0, 1, 2)},
      {{"19", "20", "23", "24"}, P(0, 1, 2, 3)},
      {{"21"}, Ask("scene_123", {{"124-0", 0}}, P(1, 2, 3, 4))},
      {{"25"}, AskSaved("scene_156", {{"158-1", 1}})},
  };
  return table;
}

bool Names(const std::vector<std::string_view>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A record written for the current scene.
void StoreForCurrentScene(std::string_view prefix, const std::string& value) {
  StoryScene* scene =
      GlobalVariables::storyBook ? GlobalVariables::storyBook->GetCurrentScene() : nullptr;
  if (scene == nullptr) {
    engine::LogError(std::string(prefix) + value + ": there is no current scene to record it for");
    return;
  }
  Prefs().SetString(std::string(prefix) + scene->nameScene, value);
  Prefs().Save();
}

}  // namespace

// ---- Branch records ------------------------------------------------------------------

void GlobalVariables::SetNextScene(const std::string& toScene) {
  StoreForCurrentScene(kNextScenePrefix, toScene);
}

void GlobalVariables::SetSaveScene(const std::string& toScene) {
  StoreForCurrentScene(kSaveScenePrefix, toScene);
}

void GlobalVariables::SetFinished(const std::string& chapNumber) {
  Prefs().SetString("Finished_" + chapNumber, "End");
  Prefs().Save();
}

void GlobalVariables::SetNewBlog(int i, int j) {
  const std::string key = "Blog_" + std::to_string(i);
  // The line that unlocks a post is still the reading position while the
  // blog is open, so coming back replays it: a post unlocked before only
  // takes the title chosen now, and the blog does not open again.
  const bool unlockedBefore = Prefs().HasKey(key);
  Prefs().SetInt(key, j);  // saved with the next progress save
  if (unlockedBefore) return;
  newBlogId = i;
  engine::GameObject* object = engine::Runtime::Current().Find("ButtonBlog");
  engine::Button* button = object == nullptr ? nullptr : object->GetComponent<engine::Button>();
  if (button == nullptr) {
    engine::LogWarning(
        "GlobalVariables: no button \"ButtonBlog\" on this screen for the new blog post");
    return;
  }
  button->Press();
}

// ---- Reading position -----------------------------------------------------------------

bool GlobalVariables::SaveCurrentProgress() {
  if (!storyBook) {
    engine::LogError("GlobalVariables: no story book; the position is not saved");
    return false;
  }
  const int chapter = storyBook->GetCurrentNumOfChapter();
  engine::Preferences& prefs = Prefs();
  prefs.SetInt("currentChapter", chapter);
  prefs.SetInt("currentScene", storyBook->currentScene);
  prefs.SetInt("currentStoryItem", storyBook->currentStoryItem);
  prefs.SetInt("currentAnswer", storyBook->currentAnswerIndex);
  prefs.SetInt("currentLine", storyBook->currentLine);
  const bool saved = prefs.Save();
  engine::Log("- " + std::to_string(chapter) + "- " + std::to_string(storyBook->currentScene) +
              " - " + std::to_string(storyBook->currentStoryItem) + " - " +
              std::to_string(storyBook->currentLine));
  return saved;
}

void GlobalVariables::SetChapterStory(int index) {
  if (!storyBook) {
    engine::LogError("GlobalVariables: no story book to choose a chapter in");
    return;
  }
  if (index == storyBook->GetCurrentNumOfChapter()) return;  // resume where the reader left off
  ResetStory();
  storyBook->SetCurrentChapter(index);
  SaveCurrentProgress();
}

int GlobalVariables::GetLastUnlockSceneIndex() {
  if (!storyBook) return 0;
  int last = 0;
  for (std::size_t i = 0; i < storyBook->listChapter.size(); ++i) {
    const ChapterStatus state = storyBook->listChapter[i].state;
    if (state == ChapterStatus::Lock || state == ChapterStatus::End) break;
    last = static_cast<int>(i);
    if (state == ChapterStatus::FreeToUnlock) break;
  }
  return last;
}

// ---- Names the built-in rules react to ------------------------------------------------

namespace {

void CollectScenes(const Decision& decision, std::set<std::string_view>& out) {
  out.insert(decision.scene);
  for (const auto& [value, branch] : decision.cases)
    if (branch.next) CollectScenes(*branch.next, out);
  if (decision.otherwise.next) CollectScenes(*decision.otherwise.next, out);
}

// "a, b, c" of the names in `book` that are in `names`.
template <class Names>
std::string Listed(const Names& names, const std::vector<std::string>& book) {
  std::string out;
  for (const std::string& name : book) {
    if (!names.contains(name)) continue;
    if (!out.empty()) out += ", ";
    out += name;
  }
  return out;
}

}  // namespace

void GlobalVariables::WarnOfBuiltInRuleNames() {
  if (!storyBook) return;
  std::set<std::string_view> startChapters, recordScenes, checkScenes;
  for (const StartRow& row : StartTable()) {
    startChapters.insert(row.chapters.begin(), row.chapters.end());
    CollectScenes(row.rule, recordScenes);
  }
  for (const CheckRow& row : CheckTable()) {
    checkScenes.insert(row.scenes.begin(), row.scenes.end());
    CollectScenes(row.rule, recordScenes);
  }
  for (const Marker& marker : Markers()) CollectScenes(marker.rule, recordScenes);

  std::vector<std::string> chapters, scenes;
  for (const StoryChapter& chapter : storyBook->listChapter) {
    chapters.push_back(chapter.name);
    for (const StoryScene& scene : chapter.listStoryScene) scenes.push_back(scene.nameScene);
  }
  std::string found;
  const auto add = [&](const std::string& what, const std::string& names) {
    if (names.empty()) return;
    found += (found.empty() ? "" : "; ") + what + names;
  };
  add("chapters that may open at another first scene: ", Listed(startChapters, chapters));
  add("scenes whose records the rules read: ", Listed(recordScenes, scenes));
  add("scenes with a fixed next-scene table: ", Listed(checkScenes, scenes));
  if (!found.empty())
    engine::LogWarning("GlobalVariables: the built-in rules react to names in this book (" + found +
                       "); see content/README.md");
}

// ---- Next and start scene --------------------------------------------------------------

int GlobalVariables::GetNextScene() {
  if (!storyBook) return 0;
  StoryChapter* chapter = storyBook->GetCurrentChapter();
  if (chapter == nullptr) return storyBook->currentScene + 1;
  StoryScene* scene = storyBook->GetCurrentScene();
  const int sceneCount = static_cast<int>(chapter->listStoryScene.size());
  if (scene == nullptr) return sceneCount;

  const int current = storyBook->currentScene;
  const std::optional<std::string> value = Record(kNextScenePrefix, scene->nameScene);
  if (!value) return current + 1;

  std::string lastValue = *value;
  const Decision* rule = nullptr;
  if (*value == "Check") {
    const auto& table = CheckTable();
    auto row = std::find_if(table.begin(), table.end(),
                            [&](const CheckRow& r) { return Names(r.scenes, scene->nameScene); });
    if (row != table.end()) rule = &row->rule;
  } else {
    const auto& markers = Markers();
    auto marker = std::find_if(markers.begin(), markers.end(),
                               [&](const Marker& m) { return m.value == *value; });
    if (marker != markers.end()) rule = &marker->rule;
  }
  if (rule != nullptr) {
    if (std::optional<int> index = Evaluate(*rule, lastValue)) return *index;
  }

  // Generic lookup: the scene of this chapter named after the last value read.
  const std::string target = "scene_" + lastValue;
  for (int i = 0; i < sceneCount; ++i) {
    if (chapter->listStoryScene[static_cast<std::size_t>(i)].nameScene == target) return i;
  }
  return sceneCount;
}

int GlobalVariables::GetStartScene() {
  // The chapter only: the current scene would ask for the start scene again.
  StoryChapter* chapter = storyBook ? storyBook->GetCurrentChapter() : nullptr;
  if (chapter == nullptr) return 0;
  for (const StartRow& row : StartTable()) {
    if (!Names(row.chapters, chapter->name)) continue;
    std::string lastValue;
    if (std::optional<int> index = Evaluate(row.rule, lastValue)) return *index;
  }
  return 0;
}

}  // namespace velmora

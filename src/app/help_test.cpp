/*
 * Drives the tester menu: it picks a chapter, scene and story item, writes that position to the
 * story book and the preferences, and offers tools for resetting, screenshots, clipboard snippets
 * and rig reports. A chapter change relabels the scene buttons and refreshes the stored item
 * counts; choosing a scene then uses those counts to show the right item buttons. The selected
 * chapter is static, so it outlives the component and is still there when the menu is built again.
 * Choose the scene before the item, because a scene jump puts the item back to 0.
 */
#include "src/app/help_test.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/media/frame_renderer.h"
#include "engine/media/png_file.h"
#include "engine/media/renderer.h"
#include "engine/media/texture.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/chapters/notification_logic.h"
#include "src/services/corvenna_cms.h"
#include "src/services/picture_files.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/state/tester_names.h"
#include "src/story/story_book.h"

namespace velmora {

// Counts from 0; -1 means that no chapter has been chosen yet, which Start looks for.
int HelpTest::chapNum = -1;

namespace {

using engine::GameObject;

constexpr std::string_view kTestOn = "Canvas/MainMenu/TestON";
constexpr std::string_view kChapterLabel = "Canvas/MainMenu/TestChapter/Text";
constexpr std::string_view kSceneButtons = "Canvas/MainMenu/TestCoshka";
constexpr std::string_view kItemButtons = "Canvas/MainMenu/TestCoshkaItems";

// Menu buttons carry their index as their object name. A missing button and a name that does not
// parse both give -1, so callers need only test for a negative number.
int NameAsNumber(const GameObject* button) {
  if (!button) return -1;
  return engine::ParseInteger(button->name()).value_or(-1);
}

// The scene name without its "scene_" prefix.
std::string ShortName(const std::string& scene) {
  // Six is the length of the prefix: "scene_forest" gives "forest". The prefix itself is not
  // compared, and a name of six characters or fewer gives an empty string.
  return scene.size() > 6 ? scene.substr(6) : std::string();
}

// Every object under `root`, depth first in child order, `root` first.
void Walk(GameObject* root, std::vector<GameObject*>& out) {
  // A null root leaves the list empty, so callers can pass on the result of a failed lookup.
  if (!root) return;
  out.push_back(root);
  for (int i = 0; i < root->childCount(); ++i) Walk(root->GetChild(i), out);
}

// Climbs from the object to its topmost parent and puts each name in front, as in
// "Canvas/MainMenu/TestON". The object must not be null.
std::string PathOf(const GameObject* o) {
  std::string path = o->name();
  for (const GameObject* p = o->parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// What a rig has: its pieces, meshes and renderers, and the span of the
// meshes' centres in world units.
std::string RigReport(GameObject* root) {
  std::vector<GameObject*> all;
  Walk(root, all);
  int meshes = 0, renderers = 0;
  // The span starts inside out, so the first centre sets both of its ends.
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (GameObject* o : all) {
    for (auto* m : o->GetComponents<engine::SkinnedSpriteMesh>()) {
      (void)m;
      ++meshes;
      const engine::Vec3 p = o->transform().position();
      // The running value is the first argument of min and max. A NaN coordinate compares false
      // and so leaves the span unchanged instead of spoiling it.
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
      y1 = std::max(y1, p.y);
    }
    renderers += static_cast<int>(o->GetComponents<engine::SpriteRenderer>().size());
  }
  std::string out = std::to_string(all.size()) + " objects, " + std::to_string(meshes) +
                    " meshes, " + std::to_string(renderers) + " sprite renderers";
  // Without a mesh the span is still infinite at both ends, so it is left out of the report.
  if (meshes > 0)
    out += ", mesh centres x " + std::to_string(x0) + " .. " + std::to_string(x1) + ", y " +
           std::to_string(y0) + " .. " + std::to_string(y1);
  return out;
}

}  // namespace

// ---- The switch --------------------------------------------------------------------------------

void HelpTest::CheckTestOnBtn() {
  // Being static, this can be called with no component and even with no runtime, in which case
  // there is nothing to switch.
  if (!engine::Runtime::HasCurrent()) return;
  if (GameObject* on = engine::Runtime::Current().Find(kTestOn, true))
    on->SetActive(TesterNames::IsTesterName(GlobalVariables::strMyName));
}

// ---- Chapter, scene and story item
// ----------------------------------------------------------------

void HelpTest::Start() {
  // With 12 chapters this selects index 11, shown as "Chapter 12". Without a book the count is 0,
  // the value stays -1, and the next Start tries again.
  if (chapNum == -1) chapNum = ChapterCount() - 1;
  if (runtime().activeScreen() != "MainMenu") return;
  AddScirptToGuiELements(runtime().Find("Canvas", true));
  if (GameObject* label = runtime().Find(kChapterLabel, true))
    chapBtn = label->GetComponent<engine::Text>();
  ShowChapter();
  RefereshTestBtnName();
}

// Gives the book's own figure, not the size of its list; code that indexes listChapter checks
// against the list itself.
int HelpTest::ChapterCount() const {
  const StoryBook* book = GlobalVariables::storyBook.get();
  return book ? book->numberOfStoryChapter : 0;
}

void HelpTest::ShowChapter() {
  if (chapBtn) chapBtn->text = "Chapter " + std::to_string(chapNum + 1);
}

void HelpTest::SetChapNum() {
  const int count = ChapterCount();
  // Wraps after the last chapter: with 12 chapters, index 11 goes to 12 % 12 = 0. A count of 0
  // cannot be used with %, so the number then just steps on.
  chapNum = count > 0 ? (chapNum + 1) % count : chapNum + 1;
  ShowChapter();
  RefereshTestBtnName();
}

void HelpTest::ReverseChapNum() {
  const int count = ChapterCount();
  // Adding the count keeps the left side of % from going negative: with 12 chapters, index 0 goes
  // to (0 - 1 + 12) % 12 = 11. Without a count the number can fall below 0, which the range checks
  // before each list access catch.
  chapNum = count > 0 ? (chapNum - 1 + count) % count : chapNum - 1;
  ShowChapter();
  RefereshTestBtnName();
}

// Moves the position in both places that hold it, the book in memory and the preferences, which
// must agree. Item, answer and line go back to their starting values, because the old ones belong
// to the scene being left. No screen is loaded here.
void HelpTest::Jump(int chapter, int scene) {
  StoryBook* book = GlobalVariables::storyBook.get();
  if (!book) {
    engine::LogWarning("HelpTest: no story book to jump in");
    return;
  }
  book->SetCurrentChapter(chapter);
  book->SetCurrentScene(scene);
  book->SetCurrentStoryItem(0);
  book->SetCurrentAnswerIndex(-1);
  book->SetCurrentLine(0);
  engine::Preferences& prefs = runtime().prefs();
  prefs.SetInt("currentChapter", chapter);
  prefs.SetInt("currentScene", scene);
  prefs.SetInt("currentStoryItem", 0);
  prefs.SetInt("currentAnswer", -1);
  prefs.SetInt("currentLine", 0);
  prefs.Save();
}

void HelpTest::SetNextSceneParam(GameObject* btnSceneIndex) {
  const int scene = NameAsNumber(btnSceneIndex);
  if (scene < 0) {
    engine::LogWarning("HelpTest: a scene button without a number");
    return;
  }
  Jump(chapNum, scene);
  RefereshTestStoryItemBtn(scene);
}

// Goes to the first chapter whatever chapNum holds, and leaves the item buttons as they are.
void HelpTest::SetNextSceneIndex(int index) { Jump(0, index); }

// Changes the story item alone; answer and line keep their values, so the scene jump that resets
// them has to come first.
void HelpTest::SetNextStoryItemIndex(GameObject* btnSceneIndex) {
  const int item = NameAsNumber(btnSceneIndex);
  StoryBook* book = GlobalVariables::storyBook.get();
  if (item < 0 || !book) return;
  book->SetCurrentStoryItem(item);
  runtime().prefs().SetInt("currentStoryItem", item);  // saved with the next save
}

int HelpTest::CountStoryItems(int sceneNum) {
  StoryBook* book = GlobalVariables::storyBook.get();
  if (!book || chapNum < 0 || chapNum >= static_cast<int>(book->listChapter.size())) return -1;
  const StoryChapter& chapter = book->listChapter[static_cast<size_t>(chapNum)];
  if (sceneNum < 0 || sceneNum >= static_cast<int>(chapter.listStoryScene.size())) return -1;
  const StoryScene& scene = chapter.listStoryScene[static_cast<size_t>(sceneNum)];
  // The file is read into a temporary scene that carries just the two names, so counting does not
  // fill or change the scene held by the book.
  StoryScene copy;
  copy.nameChapter = scene.nameChapter;
  copy.nameScene = scene.nameScene;
  if (!StoryFiles::ReadXMLScene(copy)) return -1;
  return static_cast<int>(copy.listStoryItems.size());
}

void HelpTest::RefereshTestBtnName() {
  GameObject* buttons = runtime().Find(kSceneButtons, true);
  StoryBook* book = GlobalVariables::storyBook.get();
  if (!buttons || !book) return;
  // An out-of-range chapter counts as having no scenes. Every button is then hidden, and the list
  // is not indexed in the loop below.
  const bool known = chapNum >= 0 && chapNum < static_cast<int>(book->listChapter.size());
  const int scenes =
      known
          ? static_cast<int>(book->listChapter[static_cast<size_t>(chapNum)].listStoryScene.size())
          : 0;
  // Child i stands for scene i: with 5 scenes and 8 children, children 0 to 4 are shown and 5 to 7
  // hidden. Scenes beyond the last child get no button.
  for (int i = 0; i < buttons->childCount(); ++i) {
    GameObject* p = buttons->GetChild(i);
    if (i >= scenes) {
      p->SetActive(false);
      continue;
    }
    p->SetActive(true);
    const std::string& name = book->listChapter[static_cast<size_t>(chapNum)]
                                  .listStoryScene[static_cast<size_t>(i)]
                                  .nameScene;
    if (p->childCount() > 0)
      if (auto* label = p->GetChild(0)->GetComponent<engine::Text>()) label->text = ShortName(name);
    // Reads the scene's file, so a refresh costs one read for each button shown. The key does not
    // include the chapter; writing it anew on every chapter change keeps a scene name used in two
    // chapters from showing the other chapter's count.
    dicsShowStoryItem[ShortName(name)] = CountStoryItems(i);
    if (auto* button = p->GetComponent<engine::Button>()) {
      // Listeners are addressed by position, so this depends on the order in which they sit on the
      // button: 1 and 2 are turned off, 3 is turned on, and 0 is left alone.
      button->onClick.SetListenerState(1, engine::ListenerState::Off);
      button->onClick.SetListenerState(2, engine::ListenerState::Off);
      button->onClick.SetListenerState(3, engine::ListenerState::RuntimeOnly);
    }
  }
}

void HelpTest::RefereshTestStoryItemBtn(int sceneNum) {
  GameObject* buttons = runtime().Find(kItemButtons, true);
  StoryBook* book = GlobalVariables::storyBook.get();
  if (!buttons || !book || chapNum < 0 || chapNum >= static_cast<int>(book->listChapter.size()))
    return;
  const auto& scenes = book->listChapter[static_cast<size_t>(chapNum)].listStoryScene;
  if (sceneNum < 0 || sceneNum >= static_cast<int>(scenes.size())) return;
  const std::string name = ShortName(scenes[static_cast<size_t>(sceneNum)].nameScene);
  // The file is read here only if the refresh of the scene buttons has not stored a count already.
  if (!dicsShowStoryItem.contains(name)) dicsShowStoryItem[name] = CountStoryItems(sceneNum);
  const int count = dicsShowStoryItem[name];
  for (int i = 0; i < buttons->childCount(); ++i) {
    GameObject* b = buttons->GetChild(i);
    const int n = NameAsNumber(b);
    // Goes by the button's name, not its position: a count of 3 shows "0", "1" and "2". A count of
    // 0, or -1 for a scene that could not be read, hides them all, as does a name without a
    // number.
    b->SetActive(n >= 0 && n < count);
  }
}

// ---- Tools
// -------------------------------------------------------------------------------------------

void HelpTest::ResetPreferences() {
  engine::Log("HelpTest: ResetPreferences: every saved key, the save files and the reminders go");
  // The reminders first: their ids come from the book's chapters.
  if (NotificationLogic* reminders = NotificationLogic::Find())
    if (const StoryBook* book = GlobalVariables::storyBook.get())
      for (const StoryChapter& chapter : book->listChapter)
        reminders->CloseNotification("chapter" + chapter.name);
  engine::Preferences& prefs = runtime().prefs();
  prefs.DeleteAll();
  prefs.Save();
  const std::filesystem::path folder = GeneralGlobalVariables::GetDataPath();
  for (const char* file : {"Clothes.xml", "Unlocks.xml", "BlogState.xml"}) {
    // With an error code, remove does not throw. It returns false with no error when the file does
    // not exist, so a save that was never written passes without a log line.
    std::error_code ec;
    if (std::filesystem::remove(folder / file, ec))
      engine::Log("HelpTest: removed " + (folder / file).string());
    else if (ec)
      engine::LogWarning("HelpTest: could not remove " + (folder / file).string() + ": " +
                         ec.message());
  }
  // The position in memory would be saved back when the game pauses: the
  // book goes, and the main menu builds a new one from the empty store.
  GlobalVariables::storyBook.reset();
  runtime().LoadScreen("MainMenu");
}

void HelpTest::SaveScreenShoot() {
  engine::FrameRenderer* renderer = runtime().frameRenderer();
  engine::Texture shot;
  // Holds the reason for the first check; the render and encode steps are handed the same string
  // for theirs.
  std::string why = "there is no renderer to take it";
  std::string png;
  if (!renderer ||
      !renderer->RenderScreen(runtime(), runtime().screenWidth(), runtime().screenHeight(), shot,
                              why) ||
      !engine::EncodePng(shot, png, why)) {
    engine::LogWarning("HelpTest: no screenshot (" + why + ")");
    return;
  }
  // The picture is complete in memory by now, so a failed render or encoding leaves no file
  // behind.
  const auto file = PictureFiles::WriteNew(
      runtime().dataFolder() / "DataSave",
      PictureFiles::TimeStem("scr_", engine::ToLocalTime(runtime().Now(), runtime().locale())),
      png);
  if (file) engine::Log("--- TakeScreenShot : " + file->string());
}

void HelpTest::TestNotification() {
  if (CorvennaCMS* cms = CorvennaCMS::Instance()) cms->TestChangeFireBaseSubscribe();
}

void HelpTest::ActionToClipBoard(const std::string& action, const std::string& param) {
  // Action "move" with "left" copies move="move_left", with a space in front so that it can be
  // pasted after another attribute.
  runtime().clipboard().SetText(" " + action + "=\"" + action + "_" + param + "\"");
}

void HelpTest::ActionToClipBoard(const std::string& action, const std::string& param,
                                 const std::string& action2, const std::string& param2) {
  // Both actions share one attribute, named after the first and joined by "#": "show", "a",
  // "hide", "b" give show="show_a#hide_b".
  runtime().clipboard().SetText(" " + action + "=\"" + action + "_" + param + "#" + action2 + "_" +
                                param2 + "\"");
}

void HelpTest::ActionToClipBoardEmpty(const std::string& action, const std::string& param) {
  // Copies a whole line element instead of a single attribute; here the attribute is called
  // "action" whatever the action is.
  runtime().clipboard().SetText("<line actor=\"Empty\" emotion=\"Neutral\" action=\"" + action +
                                "_" + param + "\"></line>");
}

void HelpTest::ActionToClipBoardEmpty(const std::string& action, const std::string& param,
                                      const std::string& action2, const std::string& param2) {
  runtime().clipboard().SetText("<line actor=\"Empty\" emotion=\"Neutral\" action=\"" + action +
                                "_" + param + "#" + action2 + "_" + param2 + "\"></line>");
}

void HelpTest::DailyRewardAllFinished() { engine::Log("!!! DailyRewardsAll !!!"); }

// ---- Rig tools
// -----------------------------------------------------------------------------------------

GameObject* HelpTest::CheckInfinityError(GameObject* root) {
  std::vector<GameObject*> all;
  Walk(root, all);
  GameObject* found = nullptr;
  // The loop runs on after a hit, but the test of found keeps the first one in walk order. Only x
  // is tested, and only for NaN: an infinite x does not count.
  for (GameObject* o : all)
    if (!found && o->GetComponent<engine::SkinnedSpriteMesh>() &&
        std::isnan(o->transform().position().x))
      found = o;
  // The root is tested before PathOf, which reads through its pointer at once.
  engine::Log("HelpTest.CheckInfinityError: " + (root ? PathOf(root) : std::string("nothing")) +
              ": " + (root ? RigReport(root) : std::string("no rig")) + "; " +
              (found ? "a mesh centre that is not a number at " + PathOf(found)
                     : std::string("every mesh centre is a number")));
  return found;
}

GameObject* HelpTest::CheckSpringManager(GameObject* root) {
  engine::Log("HelpTest.CheckSpringManager: our rigs have no spring managers; " +
              (root ? PathOf(root) + ": " + RigReport(root) : std::string("no rig")));
  return nullptr;
}

void HelpTest::DeleteSpringManager(GameObject* root) {
  engine::Log("HelpTest.DeleteSpringManager: no spring bones to remove; " +
              (root ? PathOf(root) + ": " + RigReport(root) : std::string("no rig")));
}

void HelpTest::ChangeStiffnessForce(GameObject* root) {
  engine::Log("HelpTest.ChangeStiffnessForce: no spring bones to change; " +
              (root ? PathOf(root) + ": " + RigReport(root) : std::string("no rig")));
}

// Skipping objects that already have the component makes repeated calls harmless; a second copy
// would add its listeners to the same widget again. The objects are gathered before the first
// component is added.
void HelpTest::AddScirptToGuiELements(GameObject* root) {
  std::vector<GameObject*> all;
  Walk(root, all);
  for (GameObject* o : all)
    if (o->GetComponent<engine::Selectable>() || o->GetComponent<engine::ScrollRect>())
      if (!o->GetComponent<ScrollBarDisableRotOfModel>())
        o->AddComponent<ScrollBarDisableRotOfModel>();
}

// ---- The small components
// ---------------------------------------------------------------------------------

void DeleteIfNotPlumvoke::Awake() {
  // The name is looked at only on waking, so a name entered later does not remove an object that
  // is already awake.
  const std::string& name = GlobalVariables::strMyName;
  const bool nameSet = !name.empty() && name != GlobalVariables::kDefaultName;
  if (nameSet && !TesterNames::IsTesterName(name)) GameObject::Destroy(gameObject());
}

void ScrollBarDisableRotOfModel::Awake() {
  // The function captures nothing, so it does not depend on this component's lifetime. All widgets
  // write the same flag, so the latest press or release decides its value.
  const auto held = [](bool on) { GeneralGlobalVariables::disableGUI = on; };
  if (auto* widget = gameObject()->GetComponent<engine::Selectable>())
    widget->onHeld.AddListener(held, engine::ListenerState::RuntimeOnly,
                               "ScrollBarDisableRotOfModel");
  if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>())
    scroll->onHeld.AddListener(held, engine::ListenerState::RuntimeOnly,
                               "ScrollBarDisableRotOfModel");
}

void TestStrt::Start() { startScreen = runtime().activeScreen(); }

void TextChangerToDirtyCanvas::Update() {
  // Runs from 1 to 9 and round again: 0 gives 1, 8 gives 9, and 9 gives 9 % 9 + 1 = 1. The text
  // therefore differs on every frame while staying one digit long.
  counter = counter % 9 + 1;
  if (auto* label = gameObject()->GetComponent<engine::Text>())
    label->text = std::to_string(counter);
}

}  // namespace velmora

/*
 * Puts a fresh gameplay stage under each test and lets the test run authored action texts on it.
 * The constructor resets the static state, fills the story book and installs the recording
 * activity before it loads the screen, whose builder creates the object tree. A test passes a text
 * to Do, which parses it and hands it to the ActionManager. The effect is then read from object
 * visibility, preferences, the activity's recorded calls, the log or the click counters that the
 * button listeners fill.
 */
#pragma once
// A small gameplay stage for the action tests: the objects the action rows
// and the animation events reach, at the paths the gameplay screen uses.
//
//   Aplikacija      StoryManager, ActorManager, ActionManager
//   Canvas          MenuManager, ScenaControler
//     Panel/ButtonEditor, Panel/Talk/ButtonNext     buttons that count clicks
//     Panel/Talk/{PrologHolder/BackgroundProlog, ChapterName/Holder/Text,
//                 PaperFlaying, FoundPhoto, FoundItem, FoundItem2, Unconscious,
//                 MomentShare, Particle (a particle system), ActorHolder/ShowItem_Ring}
//   CanvasBack/BlackCoverLight, CanvasBack/Panel/Background/Image1/Sentinel1..2
//   Moment, ButtonBlog (counts clicks)
//   Actors/Me/Me    the heroine prefab
//   CorvennaCMS     the analytics gateway on a recording activity
//   SoundManager    the sound manager prefab
//
// The book has one chapter with the scene "scene_3" as the current scene.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/media/particle_system.h"
#include "engine/media/vibration.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/actors/actor_manager.h"
#include "src/app/menu_manager.h"
#include "src/audio/sound_manager.h"
#include "src/audio/sound_manager_prefab.h"
#include "src/playback/action_manager.h"
#include "src/playback/mini_game_in_scene.h"
#include "src/playback/scena_controler.h"
#include "src/playback/story_manager.h"
#include "src/screens/actor_prefabs.h"
#include "src/services/corvenna_cms.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "src/story/story_items.h"
#include "tests/support/recording_activity.h"
#include "tests/support/test_runtime.h"

namespace velmora::testing {

// The stage is complete when the constructor returns, so a derived fixture can look up and extend
// objects in its own constructor, as MiniGameTest does.
class ActionStageTest : public ::testing::Test {
 public:
  ActionStageTest() {
    // These values are static and outlive a single test, so they are reset before anything is
    // built from them.
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
    SoundManager::ResetForTests();
    CorvennaCMS::ResetForTests();
    engine::Vibration::Reset();
    MiniGameInScene::ResetForTests();
    GlobalVariables::isFirstSceneLoaded = true;
    GlobalVariables::storyBook = std::make_unique<StoryBook>();
    StoryChapter chapter;
    chapter.name = "1";
    chapter.dicNameLanguages["_usa"] = "The Lantern";
    StoryScene scene;
    scene.nameChapter = "1";
    // This name ends up in preference keys: the action NextScene_4a is stored under
    // "NextScene_scene_3".
    scene.nameScene = "scene_3";
    chapter.listStoryScene.push_back(std::move(scene));
    GlobalVariables::storyBook->listChapter.push_back(std::move(chapter));
    // Kept in step with listChapter by hand; a second chapter would need 2 here.
    GlobalVariables::storyBook->numberOfStoryChapter = 1;
    // Points at an object reached through the runtime, so it must not be used once the runtime is
    // gone.
    activity = &testing_support::InstallRecordingActivity(runtime.rt());
    runtime->RegisterScreen("Gameplay", 2, [this](engine::Runtime& rt) { BuildTree(rt); });
    runtime->LoadScreenNow("Gameplay");
    runtime.Frames(1);  // the screen starts
  }
  // The body runs before the members are destroyed, so the static state is reset while the runtime
  // and its objects still exist.
  ~ActionStageTest() override {
    GlobalVariables::ResetForTests();
    GeneralGlobalVariables::ResetForTests();
    SoundManager::ResetForTests();
    CorvennaCMS::ResetForTests();
  }

  // ---- Running actions -------------------------------------------------------------
  void Do(const std::string& text) {
    // SetAction splits the text at "_": "SetTitle_3_1" becomes the function SetTitle with the
    // parameters "3" and "1".
    ActionStory action;
    action.SetAction(text);
    manager()->DoAction(action);
  }

  // Errors besides the reader's note on an action written without "_".
  static int ActionErrors(const engine::LogCapture& log) {
    int n = 0;
    // rfind with position 0 can match only at the very start, so this is a prefix test; the same
    // words later in a message still count as an error.
    for (const engine::LogRecord& r : log.Records())
      n += r.level == engine::LogLevel::Error && r.text.rfind("Action bez parametara: ", 0) != 0;
    return n;
  }

  // ---- Lookups -----------------------------------------------------------------------
  engine::GameObject* Obj(const std::string& path) { return runtime->Find(path, true); }
  // The lookup result is used unchecked, so the path has to exist. Hidden objects are found too,
  // because Obj passes true.
  bool Active(const std::string& path) { return Obj(path)->activeSelf(); }
  ActionManager* manager() { return Obj("Aplikacija")->GetComponent<ActionManager>(); }
  // A key that was never clicked is inserted with 0, so a misspelt key also reads as no clicks.
  int Clicks(const std::string& path) { return clicks[path]; }
  engine::Preferences& prefs() { return runtime->prefs(); }
  engine::ParticleSystem* Particle() {
    return Obj("Canvas/Panel/Talk/Particle")->GetComponent<engine::ParticleSystem>();
  }

  // Declared first and so destroyed last. The click map is gone by then, so no counted button may
  // be pressed during the runtime's teardown.
  testing_support::TestRuntime runtime;
  testing_support::RecordingActivity* activity = nullptr;
  std::map<std::string, int> clicks;

 private:
  // Hides only the last object of the path: for "PrologHolder/BackgroundProlog" the holder stays
  // active.
  engine::GameObject* Hidden(engine::GameObject* parent, const std::string& path) {
    engine::GameObject* o = Child(parent, path);
    o->SetActive(false);
    return o;
  }
  // Creates the objects of `path` below `parent` that do not exist yet.
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& path) {
    engine::GameObject* at = parent;
    std::size_t start = 0;
    // Trace for "Panel/Talk", length 10: end is 5 and start moves to 6, then find fails, min gives
    // 10 and start becomes 11, which ends the loop.
    while (start <= path.size()) {
      const std::size_t end = std::min(path.find('/', start), path.size());
      const std::string name = path.substr(start, end - start);
      // Hidden children have to be found as well, or a second object of the same name would be
      // added beside them.
      engine::GameObject* next = at->Find(name, true);
      at = next ? next : at->AddChild(name);
      start = end + 1;
    }
    return at;
  }
  void CountingButton(engine::GameObject* parent, const std::string& path, const std::string& key) {
    auto* button = Child(parent, path)->AddComponent<engine::Button>();
    // The key is copied into the listener, since the argument does not outlive this call. Tests
    // ask Clicks for this short key, not for the object's path.
    button->onClick.AddListener([this, key] { ++clicks[key]; });
  }

  void BuildTree(engine::Runtime& rt) {
    engine::GameObject* app = rt.CreateObject("Aplikacija");
    app->AddComponent<StoryManager>();
    app->AddComponent<ActorManager>();
    app->AddComponent<ActionManager>();

    engine::GameObject* canvas = rt.CreateObject("Canvas");
    canvas->AddComponent<MenuManager>();
    auto* nav = canvas->AddComponent<ScenaControler>();
    CountingButton(canvas, "Panel/ButtonEditor", "ButtonEditor");
    // Obj searches from the root of the running stage, so the button must have been created before
    // this line.
    nav->editorButton = Obj("Canvas/Panel/ButtonEditor");
    CountingButton(canvas, "Panel/Talk/ButtonNext", "ButtonNext");
    engine::GameObject* talk = Obj("Canvas/Panel/Talk");
    for (const char* path :
         {"PrologHolder/BackgroundProlog", "ChapterName", "PaperFlaying", "FoundPhoto", "FoundItem",
          "FoundItem2", "Unconscious", "MomentShare", "ActorHolder/ShowItem_Ring"})
      Hidden(talk, path);
    // ChapterName was created hidden just above; Child reuses it and adds the holder and the text
    // below it.
    Child(talk, "ChapterName/Holder/Text")->AddComponent<engine::Text>();
    auto* particle = Hidden(talk, "Particle")->AddComponent<engine::ParticleSystem>();
    // Keeps emission off until something starts it, so emission seen in a test comes from the
    // action.
    particle->playOnAwake = false;

    engine::GameObject* back = rt.CreateObject("CanvasBack");
    Child(back, "BlackCoverLight");
    Hidden(back, "Panel/Background/Image1/Sentinel1");
    Hidden(back, "Panel/Background/Image1/Sentinel2");
    rt.CreateObject("Moment")->SetActive(false);
    rt.CreateObject("ButtonBlog")->AddComponent<engine::Button>()->onClick.AddListener([this] {
      ++clicks["ButtonBlog"];
    });
    // The prefab is built inside the inner "Me", which is why body parts are found below
    // Actors/Me/Me.
    ActorPrefabs::Build(Child(rt.CreateObject("Actors"), "Me"), "Me");
    rt.CreateObject("CorvennaCMS")->AddComponent<CorvennaCMS>();
    CreateSoundManagerObject(rt);
  }
};

}  // namespace velmora::testing

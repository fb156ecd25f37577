/*
 * Moves the player between screens in two steps. A request stores its target in
 * GlobalVariables::isNextScene and pendingTarget_, then closes the cover; the completion clears
 * the pending target and loads a screen, or restages the gameplay screen in place. Awake must run
 * before Start, because it decides whether this screen is being left for "Loading" and finds the
 * cover that Start opens. The story's own moves check pendingTarget_ first and give way to a
 * player who is already leaving.
 */
#include "src/playback/scena_controler.h"

#include "engine/anim/animator.h"
#include "engine/anim/open_close.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"
#include "engine/ui/canvas_group.h"
#include "src/app/aplikacija.h"
#include "src/app/menu_manager.h"
#include "src/audio/sound_manager.h"
#include "src/playback/action_manager.h"
#include "src/playback/scene_creator.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"
#include "src/story/story_items.h"

namespace velmora {

// The hooks start empty, and calling an empty std::function throws, so each use here tests its
// hook first.
ChapterListHooks ScenaControler::chapterListHooks;

namespace {

using engine::GameObject;

constexpr std::string_view kChapterScroll = "Chapters/Holder_Chapters/ChapterScroll/Scroll";
constexpr std::string_view kEndMenuCard = "MainMenu/ButtonEmptyEnd";

// Passes null through, so callers can hand over a failed lookup and test only the animator.
engine::Animator* AnimatorOf(GameObject* o) {
  return o ? o->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

ScenaControler* ScenaControler::Find() {
  if (!engine::Runtime::HasCurrent()) return nullptr;
  GameObject* canvas = engine::Runtime::Current().Find("Canvas");
  return canvas ? canvas->GetComponent<ScenaControler>() : nullptr;
}

ScenaControler* ScenaControler::FindOrGoHome(std::string_view who) {
  if (ScenaControler* navigation = Find()) return navigation;
  engine::LogError(std::string(who) + ": no ScenaControler on \"Canvas\"; back to the main menu");
  if (engine::Runtime::HasCurrent()) {
    engine::Runtime& rt = engine::Runtime::Current();
    // The active-screen check keeps the main menu from reloading itself when it is the screen that
    // lacks the navigation.
    if (rt.activeScreen() != "MainMenu" && rt.HasScreen("MainMenu")) rt.LoadScreen("MainMenu");
  }
  return nullptr;
}

// ---- Arrival ---------------------------------------------------------------------------------

void ScenaControler::Awake() {
  runtime().resources().UnloadUnusedAssets();
  const std::string& screen = runtime().activeScreen();
  // A run that starts on "Gameplay" finds the flag false, sets it and leaves for "Loading". The
  // flag is set before the load so that the next screen's Awake does not redirect again. A run
  // that starts on "Loading" skips this branch and sets the flag at the end of Awake.
  if (!GlobalVariables::isFirstSceneLoaded && screen != "Loading") {
    GlobalVariables::isFirstSceneLoaded = true;
    redirectedToLoading_ = true;
    Load("Loading");
    return;
  }
  _menuManager = gameObject()->GetComponent<MenuManager>();
  if (screen != "MainMenu") {
    // Awake looks for the cover only off the main menu; there blackCover is left as it was, and
    // OpenCover, CloseCover and IsCoverOpen all accept a null cover.
    blackCover = gameObject()->Find("Panel/TransitionCover", true);
  } else if (GlobalVariables::ShowStartLanguage()) {
    if (GameObject* chooser = gameObject()->Find("StartLanguage", true); chooser && _menuManager)
      _menuManager->PlayOpenAnimation(AnimatorOf(chooser));
    if (GameObject* play = gameObject()->Find("MainMenu/PlayBtn", true)) {
      // An existing group is reused; one is added only when the play button has none to carry the
      // alpha.
      auto* group = play->GetComponent<engine::CanvasGroup>();
      if (!group) group = play->AddComponent<engine::CanvasGroup>();
      group->alpha = 0.1f;
    }
    if (GameObject* ads = gameObject()->Find("MainMenu/NativeAdsHolder", true))
      ads->SetActive(false);
  }
  GlobalVariables::isFirstSceneLoaded = true;
}

void ScenaControler::Start() {
  // After a redirect this screen must not start the theme, unlock a chapter or open its cover.
  if (redirectedToLoading_) return;
  const std::string& screen = runtime().activeScreen();
  if (screen == "MainMenu") {
    SoundManager::SoundAction("MainTheme");
  } else if (screen == "EndMenu") {
    if (StoryBook* book = GlobalVariables::storyBook.get()) {
      const int n = book->GetCurrentNumOfChapter();
      // Only chapter number 1 unlocks anything here; with n = 2 the card is still filled in, but
      // no unlock is made.
      if (n == 1) book->SetChapterUnlockAtIndex(1);
      if (GameObject* card = gameObject()->Find(kEndMenuCard, true);
          card && chapterListHooks.setChapterData)
        chapterListHooks.setChapterData(card, n);
    }
    OpenCover();
  } else if (screen == "EditorCharacter" || screen == "RatingScene") {
    OpenCover();
  }
}

// ---- Requests ----------------------------------------------------------------------------------

void ScenaControler::GoToNextScene() {
  // The main menu skips Request, so isNextScene and pendingTarget_ keep their values and the
  // completion runs directly.
  if (runtime().activeScreen() == "MainMenu") {
    GoToNextSceneAfterAnima();
    return;
  }
  if (YieldToThePlayerLeaving("the next scene")) return;
  Request(Target::kNextScene);
}

void ScenaControler::GoToHome() {
  Request(Target::kHome);
  Aplikacija::SaveProgress();
}

void ScenaControler::GoToEditorCharacter() {
  Request(Target::kEditorCharacter);
  Aplikacija::SaveProgress();
}

void ScenaControler::GoToBlog() {
  Request(Target::kBlog);
  Aplikacija::SaveProgress();
}

void ScenaControler::GoToRating() {
  Request(Target::kRating);
  Aplikacija::SaveProgress();
}

// The position (already moved to the next chapter) is saved before the
// menu loads: the main menu rebuilds the book from the saved position, and
// a stale one would start the finished chapter again.
void ScenaControler::GoToEndMenu() {
  Aplikacija::SaveProgress();
  if (YieldToThePlayerLeaving("the end menu")) return;
  Request(Target::kEndMenu);
}

// Both values are written before CloseCover, which may complete the request within the same call:
// CompleteRequest then reads the new target and resets pendingTarget_ to -1. In the other order,
// the old target would be completed and the new one would stay pending. A later request overwrites
// an earlier one.
void ScenaControler::Request(int target) {
  GlobalVariables::isNextScene = target;
  pendingTarget_ = target;
  CloseCover();
}

// The story's own moves (at the end of a scene or a chapter) come while the
// player may already be leaving through the cover (Home in the 0.2 s after
// a scene's last line). The player's request stands; the story's move is
// kept in the saved position, so the player comes back to a valid item.
bool ScenaControler::YieldToThePlayerLeaving(const char* storyTarget) {
  // A true answer means the caller must drop its move. A pending next scene, a pending end menu or
  // -1 falls to the default, so the story never gives way to its own requests.
  switch (pendingTarget_) {
    case Target::kHome:
    case Target::kEditorCharacter:
    case Target::kBlog:
    case Target::kRating:
      engine::Log(std::string("ScenaControler: the player is leaving; ") + storyTarget +
                  " is kept in the saved position");
      Aplikacija::SaveProgress();
      return true;
    default:
      return false;
  }
}

// The cover's closing animation completes the request. A screen without a
// cover, or with a cover that is not open (a scene still being built), has
// no animation to wait for: the request completes at once.
void ScenaControler::CloseCover() {
  engine::Animator* cover = AnimatorOf(blackCover.get());
  if (!cover || !cover->gameObject()->activeInHierarchy() || !cover->GetBool(engine::kIsOpen)) {
    CompleteRequest(GlobalVariables::isNextScene);
    return;
  }
  engine::ClosePanel(cover);
}

// Unlike CloseCover, which tests only the kIsOpen flag, this asks IsPanelFullyOpen, so a cover
// still opening is not yet open here. An inactive cover counts as open, just like a missing one.
bool ScenaControler::IsCoverOpen() const {
  const engine::Animator* cover = AnimatorOf(blackCover.get());
  return !cover || !cover->gameObject()->activeInHierarchy() || engine::IsPanelFullyOpen(cover);
}

void ScenaControler::OpenCover() {
  if (engine::Animator* cover = AnimatorOf(blackCover.get())) cover->SetBool(engine::kIsOpen, true);
}

// ---- Completions -------------------------------------------------------------------------------

void ScenaControler::CompleteRequest(int targetCode) {
  // Cleared before the completion runs, because Load can refuse a missing screen and leave this
  // object in place. A player's target left pending would then make every later story move give
  // way.
  pendingTarget_ = -1;
  switch (targetCode) {
    case Target::kNextScene:
      GoToNextSceneAfterAnima();
      break;
    case Target::kEndMenu:
      GoToEndMenuAfterAnim();
      break;
    case Target::kEditorCharacter:
      GoToEditorCharacterAfterAnim();
      break;
    case Target::kBlog:
      GoToBlogAfterAnim();
      break;
    case Target::kRating:
      GoToRatingAfterAnim();
      break;
    // Covers kHome as well as unknown codes: both 0 and 9, for example, end on the main menu.
    default:
      GoToHomeAfterAnim();
      break;
  }
}

void ScenaControler::GoToNextSceneAfterAnima() {
  StoryBook* book = GlobalVariables::storyBook.get();
  StoryScene* scene = book ? book->GetCurrentScene() : nullptr;
  if (!scene) {
    engine::LogError("ScenaControler: there is no current scene to play; back to the main menu");
    // On the main menu the error is only logged, since the player is already at the fallback
    // screen.
    if (runtime().activeScreen() != "MainMenu") GoToHomeAfterAnim();
    return;
  }
  const std::string name = scene->nameScene;
  // Load passes on nothing but the screen's name, so the scene's name is written and saved before
  // "Gameplay" is loaded. When "Gameplay" is already active, CreateScene also gets the name
  // directly.
  runtime().prefs().SetString("SceneToLoad", name);
  runtime().prefs().Save();
  if (runtime().activeScreen() != "Gameplay") {
    Load("Gameplay");
  } else if (SceneCreator* creator = SceneCreator::instance) {
    creator->CreateScene(name);
  } else {
    engine::LogError(
        "ScenaControler: no SceneCreator on the gameplay screen; back to the main menu");
    GoToHomeAfterAnim();
  }
}

void ScenaControler::GoToHomeAfterAnim() { Load("MainMenu"); }
void ScenaControler::GoToEditorCharacterAfterAnim() { Load("EditorCharacter"); }
void ScenaControler::GoToRatingAfterAnim() { Load("RatingScene"); }

void ScenaControler::GoToBlogAfterAnim() {
  engine::Log("Idem na Blog");
  Load("BlogScene");
}

void ScenaControler::GoToEndMenuAfterAnim() {
  StoryBook* book = GlobalVariables::storyBook.get();
  StoryChapter* chapter = book ? book->GetCurrentChapter() : nullptr;
  // The book's last chapter finished: there is no chapter to announce.
  if (!chapter || chapter->state == ChapterStatus::End) {
    Load("MainMenu");
    return;
  }
  Load("EndMenu");
}

void ScenaControler::Load(std::string_view screen) {
  // A missing screen leaves the player on the current one with a log line; callers get no answer
  // telling them the load was refused.
  if (!runtime().HasScreen(screen)) {
    engine::LogError("ScenaControler: no screen \"" + std::string(screen) + "\"");
    return;
  }
  runtime().LoadScreen(screen);
}

// ---- Panels and the chapter list ---------------------------------------------------------------

void ScenaControler::ShowInsertName() {
  GameObject* panel = gameObject()->Find("InsertName", true);
  if (!panel) {
    engine::LogError("ScenaControler: no \"InsertName\" panel");
    return;
  }
  // The menu manager opens the panel where the canvas has one; otherwise the engine shows and
  // opens it directly.
  if (_menuManager)
    _menuManager->PlayOpenAnimation(AnimatorOf(panel));
  else
    engine::ShowAndOpenPanel(AnimatorOf(panel));
}

void ScenaControler::SetScrollChapters() {
  if (!scrollManager) scrollManager = gameObject()->Find(kChapterScroll, true);
  // The order of the tests matters: openScroll runs only when both the object and the hook exist.
  // Any failure clears the cached object, so the next call searches again instead of reusing one
  // that held no list.
  if (!scrollManager || !chapterListHooks.openScroll ||
      !chapterListHooks.openScroll(scrollManager.get(), "Chapter")) {
    engine::LogError("Ne mogu da pronadjem objekat Chapters/ChapterScroll/Scroll");
    scrollManager = nullptr;
  }
}

// The main menu reopens its whole list, the end menu updates just its card, and other screens do
// nothing.
void ScenaControler::RefreshChapterInterface() {
  const std::string& screen = runtime().activeScreen();
  if (screen == "MainMenu") {
    SetScrollChapters();
  } else if (screen == "EndMenu") {
    if (GameObject* card = gameObject()->Find(kEndMenuCard, true);
        card && chapterListHooks.onStatusChange)
      chapterListHooks.onStatusChange(card);
  }
}

void ScenaControler::ShowEditorButton(const std::string& isOn) {
  // The comparison is exact: "Off", "on" and an empty string all hide the button.
  if (GameObject* button = editorButton.get())
    button->SetActive(isOn == "On");
  else
    engine::LogWarning("ScenaControler: no editor button on this screen");
}

void ScenaControler::TestForce() {
  GameObject* app = runtime().Find("Aplikacija");
  ActionManager* actions = app ? app->GetComponent<ActionManager>() : nullptr;
  if (!actions) {
    engine::LogError(
        "ScenaControler: no ActionManager on \"Aplikacija\" for the tester's forced action");
    return;
  }
  ActionStory action;
  action.SetAction("SetTitle_3_1");
  actions->DoAction(action);
}

bool ScenaControler::ReceiveMessage(std::string_view method, const engine::MessageArg& arg) {
  using engine::MessageArg;
  using Self = ScenaControler;
  // CompleteRequest has no entry, so a message can reach a completion only by that completion's
  // own name. Handlers other than ShowEditorButton ignore the argument.
  static constexpr engine::Method<Self> kMethods[] = {
      {"GoToNextScene", [](Self& s, const MessageArg&) { s.GoToNextScene(); }},
      {"GoToHome", [](Self& s, const MessageArg&) { s.GoToHome(); }},
      {"GoToEditorCharacter", [](Self& s, const MessageArg&) { s.GoToEditorCharacter(); }},
      {"GoToBlog", [](Self& s, const MessageArg&) { s.GoToBlog(); }},
      {"GoToRating", [](Self& s, const MessageArg&) { s.GoToRating(); }},
      {"GoToEndMenu", [](Self& s, const MessageArg&) { s.GoToEndMenu(); }},
      {"GoToNextSceneAfterAnima", [](Self& s, const MessageArg&) { s.GoToNextSceneAfterAnima(); }},
      {"GoToHomeAfterAnim", [](Self& s, const MessageArg&) { s.GoToHomeAfterAnim(); }},
      {"GoToEditorCharacterAfterAnim",
       [](Self& s, const MessageArg&) { s.GoToEditorCharacterAfterAnim(); }},
      {"GoToRatingAfterAnim", [](Self& s, const MessageArg&) { s.GoToRatingAfterAnim(); }},
      {"GoToBlogAfterAnim", [](Self& s, const MessageArg&) { s.GoToBlogAfterAnim(); }},
      {"GoToEndMenuAfterAnim", [](Self& s, const MessageArg&) { s.GoToEndMenuAfterAnim(); }},
      {"ShowInsertName", [](Self& s, const MessageArg&) { s.ShowInsertName(); }},
      {"SetScrollChapters", [](Self& s, const MessageArg&) { s.SetScrollChapters(); }},
      {"RefreshChapterInterface", [](Self& s, const MessageArg&) { s.RefreshChapterInterface(); }},
      {"ShowEditorButton",
       [](Self& s, const MessageArg& a) { s.ShowEditorButton(engine::ArgString(a)); }},
      {"TestForce", [](Self& s, const MessageArg&) { s.TestForce(); }},
  };
  // The base class is asked only when Dispatch answers false.
  return engine::Dispatch(*this, kMethods, method, arg) || Component::ReceiveMessage(method, arg);
}

}  // namespace velmora

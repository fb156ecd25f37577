#pragma once
// ScenaControler: the screen-to-screen navigation on every main screen's
// "Canvas". A request closes the screen's transition cover
// ("Panel/TransitionCover") after writing the target to
// GlobalVariables::isNextScene; the cover's closing animation ends with the
// event GoToNextScene, which calls the matching completion here. Moving to
// the next story scene while on "Gameplay" restages the screen through
// SceneCreator::instance instead of reloading it.
//
// It also sends a cold start on any screen through "Loading" (once per run,
// GlobalVariables::isFirstSceneLoaded), opens the cover when a screen
// arrives, and refreshes the chapter list.
//
// Target codes (ScenaControler::Target): 0 home, 1 next scene, 2 end menu,
// 3 editor, 4 blog, 5 rating; anything else goes home.
//
// Messages by method name: every request and completion below, plus
// "ShowInsertName", "SetScrollChapters", "RefreshChapterInterface",
// "ShowEditorButton" (string), "TestForce".

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace velmora {

class MenuManager;

// The chapter list of the main menu and the chapter card of the end menu
// belong to a later screen; they join the navigation through these hooks.
// Unset hooks: the list is reported missing (see SetScrollChapters) and the
// card is left alone.
struct ChapterListHooks {
  // Opens the list below `scroll` ("Chapters/Holder_Chapters/ChapterScroll/Scroll");
  // answers false when that object holds no list.
  std::function<bool(engine::GameObject* scroll, const std::string& kind)> openScroll;
  // The end menu's card ("MainMenu/ButtonEmptyEnd") shows chapter `chapterIndex`.
  std::function<void(engine::GameObject* card, int chapterIndex)> setChapterData;
  std::function<void(engine::GameObject* card)> onStatusChange;
};

class ScenaControler : public engine::Component {
 public:
  // ---- Target codes (written to GlobalVariables::isNextScene) -------------------------
  struct Target {
    static constexpr int kHome = 0;
    static constexpr int kNextScene = 1;
    static constexpr int kEndMenu = 2;
    static constexpr int kEditorCharacter = 3;
    static constexpr int kBlog = 4;
    static constexpr int kRating = 5;
  };

  // ---- Requests ------------------------------------------------------------------
  // Only one request is in flight: while the player's way out (home,
  // editor, blog, rating) closes the cover, the story's own requests (next
  // scene, end menu) only save the position they moved to.
  // On "MainMenu" at once (no cover); elsewhere target 1 and the cover closes.
  void GoToNextScene();
  void GoToHome();             // 0, cover, then the position is saved
  void GoToEditorCharacter();  // 3, cover, save
  void GoToBlog();             // 4, cover, save
  void GoToRating();           // 5, cover, save
  void GoToEndMenu();          // save, 2, cover

  // ---- Completions (the cover's closing event) ------------------------------------------
  // "SceneToLoad" = the current scene's name (saved); "Gameplay" is loaded,
  // or restaged when it is the active screen.
  void GoToNextSceneAfterAnima();
  void GoToHomeAfterAnim();
  void GoToEditorCharacterAfterAnim();
  void GoToRatingAfterAnim();
  void GoToBlogAfterAnim();  // logs "Idem na Blog"
  // "MainMenu" when the current chapter has the status End, else "EndMenu".
  void GoToEndMenuAfterAnim();
  // The completion for a target code (the cover's event): unknown codes go home.
  void CompleteRequest(int targetCode);

  // ---- Panels and the chapter list ----------------------------------------------------
  void ShowInsertName();  // opens "InsertName" under "Canvas"
  // "Ne mogu da pronadjem objekat Chapters/ChapterScroll/Scroll" when the
  // main menu has no chapter list.
  void SetScrollChapters();
  void RefreshChapterInterface();
  // The gameplay screen's editor button shown exactly when `isOn` is "On".
  void ShowEditorButton(const std::string& isOn);
  // Runs the story action "SetTitle_3_1".
  void TestForce();

  // The navigation on the active screen's "Canvas"; null when none.
  static ScenaControler* Find();
  // The same, for callers that must send the player somewhere: without a
  // navigation the error names `who`, the main menu is loaded (unless it is
  // the active screen) and null is answered.
  static ScenaControler* FindOrGoHome(std::string_view who);
  // The transition cover stands fully open (its opening clip has ended and
  // no request is closing it). A screen without a cover counts as open.
  bool IsCoverOpen() const;
  // This screen was a cold start and is on its way to "Loading": nothing
  // else should send the player anywhere.
  bool redirectedToLoading() const { return redirectedToLoading_; }
  static ChapterListHooks chapterListHooks;

  bool ReceiveMessage(std::string_view method, const engine::MessageArg& arg) override;

  // ---- Fields ----------------------------------------------------------------------------
  engine::Ref<MenuManager> _menuManager;
  engine::Ref<engine::GameObject> blackCover;     // "Panel/TransitionCover"; none on "MainMenu"
  engine::Ref<engine::GameObject> scrollManager;  // the chapter list's object, found on first use
  engine::Ref<engine::GameObject> editorButton;   // set by the gameplay screen

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Writes the target, remembers it as pending and closes the cover.
  void Request(int target);
  bool YieldToThePlayerLeaving(const char* storyTarget);
  void CloseCover();
  void OpenCover();
  void Load(std::string_view screen);
  bool redirectedToLoading_ = false;
  int pendingTarget_ = -1;  // the request whose cover is closing; -1 none
};

}  // namespace velmora

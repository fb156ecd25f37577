// The screens around the story, as far as the story flow needs them: the
// loading screen that passes straight on to the main menu, the main menu
// with its Play button, the end-of-chapter menu, and the rating and blog
// screens with their way back home. The editor has its own file.

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/app/menu_manager.h"
#include "src/playback/scena_controler.h"
#include "src/screens/screen_parts.h"
#include "src/screens/screens.h"
#include "src/state/global_variables.h"
#include "src/story/read_problems.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using screens::Label;
using screens::MakeButton;
using screens::Rect;

constexpr Vec2 kScreen{1080, 1920};

// Whether the book's current chapter can be played now.
bool CurrentChapterOpen() {
  StoryBook* book = GlobalVariables::storyBook.get();
  StoryChapter* chapter = book ? book->GetCurrentChapter() : nullptr;
  return chapter &&
         (chapter->state == ChapterStatus::Unlock || chapter->state == ChapterStatus::FreeToUnlock);
}

// The main menu's Play button and the end menu's next-chapter card: make
// the book's current chapter current (the reader resumes where they left
// off) and ask the navigation for the next scene. A chapter that is still
// locked, or the "coming soon" card, is not started.
class PlayCurrentChapter : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  std::string openText = "Play";

  void Play() {
    StoryBook* book = GlobalVariables::storyBook.get();
    if (!book || !CurrentChapterOpen()) {
      engine::LogWarning("The current chapter cannot be played yet");
      return;
    }
    GlobalVariables::SetChapterStory(book->GetCurrentNumOfChapter());
    if (ScenaControler* navigation = ScenaControler::Find()) navigation->GoToNextScene();
  }

 protected:
  void Start() override {
    if (!label) return;
    StoryBook* book = GlobalVariables::storyBook.get();
    StoryChapter* chapter = book ? book->GetCurrentChapter() : nullptr;
    if (!chapter)
      label->text = "The End";
    else if (chapter->state == ChapterStatus::End)
      label->text = "Coming soon";
    else if (!CurrentChapterOpen())
      label->text = "Chapter " + chapter->name + " is locked";
    else
      label->text = openText + " - Chapter " + chapter->name;
  }
};

// Says on the menu what of the story could not be read (the file and the
// reason), so broken content does not look like the end of the story.
class ReadProblemNotice : public engine::Component {
 public:
  engine::Ref<engine::Text> label;

 protected:
  void Start() override {
    const std::string& notice = ReadProblems::Latest();
    if (label) label->text = notice;
    gameObject()->SetActive(!notice.empty());
  }
};

engine::Button* PlayButton(GameObject* parent, std::string name, Vec2 at, std::string openText) {
  engine::Button* button =
      MakeButton(parent, std::move(name), at, {700, 160}, openText, nullptr, {});
  auto* play = button->gameObject()->AddComponent<PlayCurrentChapter>();
  play->openText = std::move(openText);
  play->label = button->gameObject()->Find("Text", true)->GetComponent<engine::Text>();
  Ref<PlayCurrentChapter> ref = play;
  button->onClick.AddListener(
      [ref] {
        if (ref) ref->Play();
      },
      engine::ListenerState::RuntimeOnly, "PlayCurrentChapter.Play");
  return button;
}

// A screen that only says what it is and leads back home.
void PlaceholderScreen(engine::Runtime& runtime, const std::string& title, bool openCoverItself) {
  screens::EnsureServices(runtime);
  screens::ApplicationObject(runtime);
  GameObject* canvas = screens::NavigationCanvas(runtime);
  GameObject* panel = canvas->Find("Panel", true);
  Label(panel, "Title", {0, 500}, {1000, 200}, title, 64)->alignment =
      engine::TextAnchor::MiddleCenter;
  engine::Button* home = screens::AddHomeButton(canvas);
  home->transform().SetAnchoredPosition({0, -300});
  home->transform().size = {500, 160};
  screens::AddTransitionCover(canvas);
  if (openCoverItself) canvas->AddComponent<screens::OpenCoverOnStart>();
}

}  // namespace

void BuildLoadingScreen(engine::Runtime& runtime) {
  screens::EnsureServices(runtime);
  GameObject* loading = runtime.CreateObject("Loading");
  loading->transform().size = kScreen;
  Label(loading, "Text", {}, {1000, 200}, "Loading...", 56)->alignment =
      engine::TextAnchor::MiddleCenter;
  loading->AddComponent<screens::PassToMainMenu>();
}

void BuildMainMenuScreen(engine::Runtime& runtime) {
  screens::EnsureServices(runtime);
  screens::ApplicationObject(runtime);  // builds the story book when it wakes
  GameObject* canvas = screens::NavigationCanvas(runtime);
  GameObject* menu = Rect(canvas, "MainMenu", {}, kScreen);
  Label(menu, "Title", {0, 600}, {1000, 240}, "Velmora", 96)->alignment =
      engine::TextAnchor::MiddleCenter;
  PlayButton(menu, "PlayBtn", {0, -200}, "Play");
  engine::Text* notice = Label(menu, "ReadProblem", {0, 200}, {1000, 360}, "", 36);
  notice->alignment = engine::TextAnchor::MiddleCenter;
  notice->color = {0.6f, 0.05f, 0.05f, 1};
  notice->gameObject()->AddComponent<ReadProblemNotice>()->label = notice;
  Rect(menu, "NativeAdsHolder", {0, -700}, {1000, 300});

  // The first run's language choice: the language tables' own chooser
  // comes with the options; until then it is confirmed as it is.
  GameObject* chooser =
      screens::Picture(canvas, "StartLanguage", {}, kScreen, {1, 1, 1, 0.95f})->gameObject();
  engine::OpenCloseOptions fade;
  fade.look = engine::OpenCloseLook::Fade();
  screens::AddPanelAnimator(chooser, engine::MakeOpenCloseController(fade));
  MenuManager::TakeInputOnlyWhenOpen(chooser);
  Label(chooser, "Title", {0, 300}, {1000, 200}, "Language: English", 56)->alignment =
      engine::TextAnchor::MiddleCenter;
  Ref<GameObject> chooserRef = chooser;
  Ref<MenuManager> menus = canvas->GetComponent<MenuManager>();
  Ref<GameObject> playRef = menu->Find("PlayBtn", true);
  MakeButton(
      chooser, "ButtonOK", {0, -100}, {400, 140}, "OK",
      [chooserRef, menus, playRef] {
        if (chooserRef && menus)
          menus->PlayStopAnimation(chooserRef->GetComponent<engine::Animator>());
        if (chooserRef) chooserRef->SetActive(false);
        if (playRef)
          if (auto* group = playRef->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
      },
      "StartLanguage.Close");
  chooser->SetActive(false);
}

void BuildEndMenuScreen(engine::Runtime& runtime) {
  screens::EnsureServices(runtime);
  screens::ApplicationObject(runtime);
  GameObject* canvas = screens::NavigationCanvas(runtime);
  GameObject* panel = canvas->Find("Panel", true);
  Label(panel, "Title", {0, 600}, {1000, 240}, "To be continue...", 72)->alignment =
      engine::TextAnchor::MiddleCenter;
  // The navigation finds the chapter card at "MainMenu/ButtonEmptyEnd" under "Canvas".
  GameObject* cards = Rect(canvas, "MainMenu", {}, kScreen);
  PlayButton(cards, "ButtonEmptyEnd", {0, 0}, "Next");
  engine::Button* home = screens::AddHomeButton(canvas);
  home->transform().SetAnchoredPosition({0, -400});
  home->transform().size = {500, 160};
  screens::AddTransitionCover(canvas);
}

void BuildRatingScreen(engine::Runtime& runtime) {
  PlaceholderScreen(runtime, "Rate the outfit", false);
}

void BuildBlogScreen(engine::Runtime& runtime) { PlaceholderScreen(runtime, "Blog", true); }

}  // namespace velmora

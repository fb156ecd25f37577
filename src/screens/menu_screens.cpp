// The screens around the story: the loading screen with its bars, the main
// menu with its chapter list and the application shell (options, first-run
// chooser and name entry, shop, pop-up, back key) and the end-of-chapter
// menu. The editor, the blog and the rating game have their own files.

#include <algorithm>
#include <functional>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/app/aplikacija.h"
#include "src/app/menu.h"
#include "src/app/menu_manager.h"
#include "src/app/start_loading.h"
#include "src/localization/language_controllers.h"
#include "src/localization/language_manager.h"
#include "src/playback/scena_controler.h"
#include "src/screens/chapter_list.h"
#include "src/screens/quest_panel.h"
#include "src/screens/screen_parts.h"
#include "src/screens/screens.h"
#include "src/screens/shell.h"
#include "src/screens/tester_menu.h"
#include "src/state/global_variables.h"
#include "src/story/read_problems.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using screens::kScreen;
using screens::Label;
using screens::MakeButton;
using screens::Rect;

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

}  // namespace

// A bar's fill: grows from the left with its slider's value.
class BarFill : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<GameObject> fill;

 protected:
  void LateUpdate() override {
    if (!slider || !fill) return;
    const float width = gameObject()->transform().size.x;
    const float shown = width * std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
    fill->transform().size = {shown, gameObject()->transform().size.y};
    fill->transform().SetAnchoredPosition({(shown - width) / 2, 0});
  }
};

void BuildLoadingScreen(engine::Runtime& runtime) {
  screens::EnsureServices(runtime);
  GameObject* loading = screens::Dress(screens::Picture(runtime.CreateObject("Canvas"), "Loading",
                                                        {}, kScreen, {0.99f, 0.97f, 0.93f, 1}),
                                       "Loading")
                            ->gameObject();
  auto* start = loading->AddComponent<StartLoading>();
  auto* logo = loading->AddComponent<LogoStart>();
  logo->logo =
      screens::Dress(screens::Picture(loading, "Logo", {0, 500}, {900, 360}), "Logo")->gameObject();
  // The start-up ad's place: hidden once the main menu may come in.
  start->startAdObject = Rect(loading, "StartAd", {0, -200}, {900, 300});
  const std::pair<const char*, engine::Ref<engine::Slider>*> bars[] = {
      {"LoadingBarFirst", &start->loadingBarFirst},
      {"LoadingBarStartAd", &start->loadingBarStartAd},
      {"LoadingBarScene", &start->loadingBarScene}};
  float y = -520;
  for (const auto& [name, field] : bars) {
    GameObject* bar =
        screens::Picture(loading, name, {0, y}, {800, 36}, {0.85f, 0.8f, 0.78f, 1})->gameObject();
    *field = bar->AddComponent<engine::Slider>();
    auto* fill = bar->AddComponent<BarFill>();
    fill->slider = *field;
    fill->fill = screens::Picture(bar, "Fill", {}, {0, 36}, {0.36f, 0.16f, 0.3f, 1})->gameObject();
    y -= 70;
  }
  screens::AddScreenFonts(loading);
}

void BuildMainMenuScreen(engine::Runtime& runtime) {
  screens::EnsureServices(runtime);
  screens::ApplicationObject(runtime);  // builds the story book when it wakes
  GameObject* canvas = screens::NavigationCanvas(runtime);
  screens::AddEscapeButton(canvas, "exit");
  GameObject* menu =
      screens::Dress(screens::Picture(canvas, "MainMenu", {}, kScreen, {0.99f, 0.97f, 0.93f, 1}),
                     "Menu_Background")
          ->gameObject();
  screens::AddPanelAnimator(menu, engine::MakeOpenCloseController({}));
  menu->AddComponent<Menu>();
  canvas->GetComponent<MenuManager>()->CurrentMenu = menu->GetComponent<Menu>();
  // The logo stands small in the header; the chapter list has the screen.
  screens::Dress(screens::Picture(menu, "Title", {-40, 868}, {320, 128}, {0.99f, 0.97f, 0.93f, 1}),
                 "Logo")
      ->preserveAspect = true;
  screens::AddChapterList(canvas, menu);
  // On a light card of its own, so it reads on any background.
  GameObject* card =
      screens::Picture(menu, "ReadProblem", {0, 200}, {1000, 320}, {1, 0.94f, 0.9f, 0.96f})
          ->gameObject();
  engine::Text* notice = Label(card, "Text", {}, {940, 280}, "", 36);
  notice->alignment = engine::TextAnchor::MiddleCenter;
  notice->color = {0.55f, 0.05f, 0.05f, 1};
  card->AddComponent<ReadProblemNotice>()->label = notice;
  Rect(menu, "NativeAdsHolder", {0, -700}, {1000, 300});
  screens::ScreenTexts* texts = screens::AddMainMenuShell(runtime, canvas, menu);
  screens::FollowLanguage(texts, canvas);
  screens::AddQuestPanel(canvas, menu, texts);
  // Beside the daily task: the heroine's blog, and her wardrobe (the editor,
  // which then returns here as it does for the daily task's outfit).
  auto shortcut = [menu](const char* name, engine::Vec2 at, const char* icon,
                         std::function<void()> go, const char* listener) {
    engine::Button* button = MakeButton(menu, name, at, {150, 120}, "", std::move(go), listener);
    screens::Dress(screens::Picture(button->gameObject(), "Icon", {}, {84, 84}), icon)
        ->raycastTarget = false;
  };
  shortcut(
      "ButtonMenuBlog", {-420, -250}, "Icon_Blog",
      [] {
        if (ScenaControler* navigation = ScenaControler::Find()) navigation->GoToBlog();
      },
      "ScenaControler.GoToBlog");
  shortcut(
      "ButtonMenuEditor", {420, -250}, "Icon_Dress",
      [] {
        ScenaControler* navigation = ScenaControler::Find();
        if (!navigation) return;
        GlobalVariables::shouldGoBackToHome = true;
        navigation->GoToEditorCharacter();
      },
      "ScenaControler.GoToEditorCharacter");
  screens::AddTesterMenu(menu);
  screens::AddPopUp(canvas);
}

void BuildEndMenuScreen(engine::Runtime& runtime) {
  screens::EnsureServices(runtime);
  screens::ApplicationObject(runtime);
  GameObject* canvas = screens::NavigationCanvas(runtime);
  GameObject* panel = canvas->Find("Panel", true);
  screens::Backdrop(panel);
  Label(panel, "end", {0, 700}, {1000, 160}, LanguageManager::end, 80)->alignment =
      engine::TextAnchor::MiddleCenter;
  engine::Text* title =
      Label(panel, "Title", {0, 560}, {1000, 120}, LanguageManager::toBeContinue, 56);
  title->alignment = engine::TextAnchor::MiddleCenter;
  // The navigation finds the chapter card at "MainMenu/ButtonEmptyEnd" under "Canvas".
  GameObject* cards = Rect(canvas, "MainMenu", {}, kScreen);
  screens::AddEndMenuChapter(canvas, cards);
  MakeButton(
      panel, "ButtonMoreGames", {-240, -620}, {440, 130}, "",
      [] {
        if (Aplikacija* app = Aplikacija::instance()) app->MoreGames();
      },
      "Aplikacija.MoreGames");
  Label(panel->Find("ButtonMoreGames"), "moreGames", {}, {440, 130}, LanguageManager::moreGames, 40)
      ->alignment = engine::TextAnchor::MiddleCenter;
  MakeButton(
      panel, "ButtonWatchVideo", {240, -620}, {440, 130}, "",
      [] {
        if (Aplikacija* app = Aplikacija::instance()) app->PlayVideo();
      },
      "Aplikacija.PlayVideo");
  Label(panel->Find("ButtonWatchVideo"), "watchVideo", {}, {440, 130}, LanguageManager::watchVideo,
        40)
      ->alignment = engine::TextAnchor::MiddleCenter;
  panel->AddComponent<Language_EndMenu>();
  LanguageManager::AddMenu(panel);
  engine::Button* home = screens::AddHomeButton(canvas);
  home->transform().SetAnchoredPosition({0, -400});
  home->transform().size = {500, 160};
  screens::AddTransitionCover(canvas);
  screens::AddEscapeButton(canvas);
  screens::ScreenTexts* texts = screens::AddScreenFonts(canvas);
  texts->Show(title, &LanguageManager::toBeContinue);
  screens::FollowLanguage(texts, canvas);
  screens::AddPopUp(canvas);
}

}  // namespace velmora

// The application shell on the real main menu: the queued message pop-up,
// the options panel, the first run's language and name, and the back key.

#include <gtest/gtest.h>

#include "engine/media/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "src/app/escape_button.h"
#include "src/app/pop_up_manager.h"
#include "src/localization/interface_words.h"
#include "src/localization/text_shaper.h"
#include "src/story/story_book.h"
#include "tests/screens/screen_fixture.h"

namespace {

using velmora::GlobalVariables;
using velmora::LanguageManager;
using velmora::PopUpManager;
using Message = PopUpManager::Message;

// Ends in a slash so that a widget's name can be appended directly.
const std::string kPopUp = "Canvas/PopUp/Card/";

class ShellTest : public screens_test::ScreenTest {
 protected:
  // The main menu of a returning player (the first run is done).
  void OpenMainMenu(bool firstRun = false) {
    // The store is filled before the screen is loaded, since the menu decides while opening
    // whether to ask for language and name. With `firstRun` the store is left as the test set it.
    if (!firstRun) {
      rt.prefs().SetInt("isAppStarted", 1);
      rt.prefs().SetString("choosenLanguage", "_usa");
    }
    GlobalVariables::isFirstSceneLoaded = true;
    rt->LoadScreenNow("MainMenu");
    rt.Frames(2);
  }
  PopUpManager* PopUp() { return PopUpManager::OnScreen(); }
  // False for a hidden object and for one that does not exist alike. TextAt, in contrast, also
  // reads objects that are inactive.
  bool Shown(std::string_view path) {
    engine::GameObject* o = rt->Find(path);
    return o && o->activeInHierarchy();
  }
  // A missing object or text gives "(none)" and not an empty string, so it cannot pass for a text
  // that is there but blank.
  std::string TextAt(std::string_view path) {
    engine::GameObject* o = rt->Find(path, true);
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "(none)";
  }
  void Back() {
    rt->PressBackKey();
    rt.Frames(1);
  }
};

TEST_F(ShellTest, MessagesWaitTheirTurnAndEachIsSeen) {
  OpenMainMenu();
  PopUpManager* popUp = PopUp();
  ASSERT_NE(popUp, nullptr);
  EXPECT_FALSE(popUp->gameObject()->activeSelf()) << "hidden until a message comes";
  // All three calls come before any frame runs. The first message takes the card, the award queues
  // behind it, and the repeated update is dropped, which leaves exactly one message waiting.
  popUp->ShowUpdate();
  popUp->ShowCoinAward();
  popUp->ShowUpdate();  // already shown: not queued again
  rt.Frames(30);
  EXPECT_EQ(popUp->shown(), Message::Update);
  EXPECT_EQ(popUp->waiting().size(), 1u);
  EXPECT_EQ(TextAt(kPopUp + "Message"), LanguageManager::updatePopUp);
  EXPECT_TRUE(Shown(kPopUp + "BtnUpdate"));
  EXPECT_FALSE(Shown(kPopUp + "BtnCoinsClaim"));

  // The close button only starts the closing. The card stays up for some frames and refuses
  // presses, and the next message takes over when it has gone.
  ASSERT_TRUE(Tap(kPopUp + "BtnUpdateClose"));
  EXPECT_FALSE(Tap(kPopUp + "BtnUpdate")) << "a closing pop-up takes no taps";
  rt.Frames(30);
  EXPECT_EQ(popUp->shown(), Message::CoinAward) << "the award follows once the notice closed";
  EXPECT_TRUE(IsOpen("Canvas/PopUp"));
  EXPECT_EQ(TextAt(kPopUp + "Message"), LanguageManager::rewardText);
  EXPECT_EQ(TextAt(kPopUp + "LoyaltyTitle"), LanguageManager::loyalty);
  EXPECT_TRUE(Shown(kPopUp + "LoyaltyTitle"));
  EXPECT_FALSE(Shown(kPopUp + "BtnUpdate"));

  // Two taps on the claim button in one frame pay once.
  ASSERT_TRUE(Tap(kPopUp + "BtnCoinsClaim"));
  // The result is left unchecked, because what counts is the payment: the store starts without
  // coins, so one claim makes 20 and a second would make 40.
  Tap(kPopUp + "BtnCoinsClaim");
  rt.Frames(30);
  EXPECT_EQ(rt.prefs().GetInt("Coins"), 20);
  // The claim stores the book's chapter count under LastLaunch. Other tests here preset that key
  // to 99 to keep the award from opening.
  EXPECT_EQ(rt.prefs().GetInt("LastLaunch"), GlobalVariables::storyBook->numberOfStoryChapter);
  EXPECT_EQ(TextAt("Canvas/MainMenu/Header/CoinsHolder/Coins"), "20");
  EXPECT_FALSE(popUp->gameObject()->activeSelf());
  EXPECT_FALSE(popUp->shown().has_value());
}

TEST_F(ShellTest, AnAnnouncedUpdateAndTheCoinAwardOpenOneAfterTheOther) {
  // Set before the menu opens, which uses the key up: it is gone as soon as the notice shows, so
  // the same announcement does not open twice.
  rt.prefs().SetInt("ShowPopUpUpdate", 1);
  OpenMainMenu();
  EXPECT_FALSE(rt.prefs().HasKey("ShowPopUpUpdate"));
  EXPECT_EQ(PopUp()->shown(), Message::Update);
  // Just past the half second after which the menu raises the award, and with the notice still on
  // the card the award has to queue.
  rt.Run(0.6);
  ASSERT_EQ(PopUp()->waiting().size(), 1u) << "the award came half a second later and waits";
  EXPECT_EQ(PopUp()->waiting().front(), Message::CoinAward);
  // Back acts on this message as its close button would. The half second after it covers both the
  // closing and the opening of the next message.
  Back();  // the back key closes the notice
  rt.Run(0.5);
  EXPECT_EQ(PopUp()->shown(), Message::CoinAward);
  Back();  // the award has no close button: the back key leaves it
  rt.Run(0.5);
  EXPECT_EQ(PopUp()->shown(), Message::CoinAward);
}

TEST_F(ShellTest, TheFixNoticeShowsOncePerInstallation) {
  rt.prefs().SetInt("LastLaunch", 99);  // no award in the way
  OpenMainMenu();
  PopUp()->ShowBugFixed();
  EXPECT_EQ(PopUp()->shown(), Message::BugFixed);
  // The mark is stored when the notice is shown, not when it is confirmed, so the second call
  // below finds it already set.
  EXPECT_EQ(rt.prefs().GetInt("BugFixedNew"), 1);
  // The press is tried again each frame until the button accepts it. RunUntil stops at the first
  // success, so the notice is confirmed only once.
  ASSERT_TRUE(RunUntil([&] { return Tap(kPopUp + "BtnConfirm"); }, 1));
  rt.Run(0.5);
  PopUp()->ShowBugFixed();
  EXPECT_FALSE(PopUp()->shown().has_value());
}

TEST_F(ShellTest, OptionsSwitchSoundAndLanguageAndRereadTheStory) {
  rt.prefs().SetInt("LastLaunch", 99);  // no award pop-up to close the options
  OpenMainMenu();
  ASSERT_TRUE(Tap("Canvas/MainMenu/Header/ButtonOptions"));
  rt.Run(0.5);
  ASSERT_TRUE(IsOpen("Canvas/Options"));
  const std::string card = "Canvas/Options/Card/";
  EXPECT_EQ(TextAt(card + "ButtonSound/sound"), LanguageManager::soundOn);
  ASSERT_TRUE(Tap(card + "ButtonSound"));
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(rt.prefs().GetInt("SoundOn", -1), 0);
  EXPECT_EQ(TextAt(card + "ButtonSound/sound"), LanguageManager::soundOff);
  EXPECT_EQ(rt->Find(card + "ButtonSound/Icon")->GetComponent<engine::Image>()->spriteName(),
            "Icon_SoundOff");
  ASSERT_TRUE(Tap(card + "ButtonSound"));
  EXPECT_EQ(rt.prefs().GetInt("SoundOn", -1), 1);

  // The story's items read so far are read again in the new language.
  velmora::StoryBook& book = *GlobalVariables::storyBook;
  velmora::StoryScene& scene = book.listChapter[0].listStoryScene[0];
  book.GetCurrentScene();
  // The added item makes sure the list is not empty before the switch, so finding it empty
  // afterwards proves that the language change dropped what had been read.
  scene.listStoryItems.emplace_back();
  ASSERT_TRUE(Tap(card + "LanguageHolder/_fr"));
  EXPECT_EQ(rt.prefs().GetString("choosenLanguage"), "_fr");
  EXPECT_TRUE(scene.listStoryItems.empty());
  // No screen is loaded again between the tap and these checks: the texts of the open panel and of
  // the menu behind it change in place.
  EXPECT_EQ(TextAt(card + "settings"), "Paramètres");
  EXPECT_EQ(TextAt("Canvas/MainMenu/Header/ButtonOptions/settings"), "Paramètres");
  EXPECT_EQ(TextAt("Canvas/MainMenu/Preview/ChapterNumber"), "Chapitre 1");
  EXPECT_EQ(TextAt("Canvas/MainMenu/PlayBtn/Text"), "JOUER");
  EXPECT_TRUE(Shown(card + "LanguageHolder/_fr/Selected"));
  EXPECT_FALSE(Shown(card + "LanguageHolder/_usa/Selected"));

  Back();
  rt.Run(0.5);
  EXPECT_FALSE(IsOpen("Canvas/Options")) << "the back key closed the options";
}

TEST_F(ShellTest, ButtonsClickWhenPressedWhileSoundIsOn) {
  rt.prefs().SetInt("LastLaunch", 99);  // no award pop-up
  OpenMainMenu();
  ASSERT_TRUE(velmora::SoundManager::instance);
  engine::GameObject* sounds = velmora::SoundManager::instance->gameObject();
  // The click sounds are children of the sound manager's own object, so they are looked up there
  // and not on the menu's canvas.
  auto* click = sounds->Find("Click_Interface", true)->GetComponent<engine::AudioSource>();
  auto* next = sounds->Find("Click_Next", true)->GetComponent<engine::AudioSource>();
  ASSERT_FALSE(click->isPlaying());
  ASSERT_TRUE(Tap("Canvas/MainMenu/Header/ButtonOptions"));
  EXPECT_TRUE(click->isPlaying()) << "the interface click";
  EXPECT_FALSE(next->isPlaying());
  rt.Run(0.5);
  // Stopped by hand so that a later isPlaying speaks for a later tap and not for the tail of this
  // one.
  click->Stop();
  ASSERT_TRUE(Tap("Canvas/Options/Card/ButtonSound"));  // sound off: this tap clicks no more
  ASSERT_EQ(rt.prefs().GetInt("SoundOn", -1), 0);
  // Clears the source once more after the sound switch itself was tapped. If it plays after the
  // next tap, that tap alone can have started it.
  click->Stop();
  ASSERT_TRUE(Tap("Canvas/Options/Card/ButtonVibration"));
  EXPECT_FALSE(click->isPlaying());
}

TEST_F(ShellTest, TheMenusShortcutsOpenTheBlogAndTheWardrobeWhichComesBackHome) {
  rt.prefs().SetInt("LastLaunch", 99);  // no award pop-up
  OpenMainMenu();
  // Needed for the test to mean anything: with no current scene, coming back to the menu would not
  // show that the menu was preferred to the story.
  ASSERT_NE(GlobalVariables::storyBook->GetCurrentScene(), nullptr) << "a story to go back to";
  ASSERT_TRUE(Tap("Canvas/MainMenu/ButtonMenuEditor"));
  ASSERT_TRUE(RunUntil([&] { return rt->activeScreen() == "EditorCharacter"; }));
  rt.Run(1);
  ASSERT_TRUE(Tap("Canvas/Panel/ButtonOK"));
  ASSERT_TRUE(RunUntil([&] { return rt->activeScreen() == "MainMenu"; }))
      << "the wardrobe opened from the menu comes back to it, not into the story";
  rt.Run(1);
  ASSERT_TRUE(Tap("Canvas/MainMenu/ButtonMenuBlog"));
  EXPECT_TRUE(RunUntil([&] { return rt->activeScreen() == "BlogScene"; }));
}

TEST_F(ShellTest, TheFirstRunIsDoneOnlyWhenANameIsConfirmed) {
  OpenMainMenu(true);
  ASSERT_TRUE(IsOpen("Canvas/StartLanguage"));
  auto* play = rt->Find("Canvas/MainMenu/PlayBtn")->GetComponent<engine::CanvasGroup>();
  // The play button is dimmed to 0.1 while the first run is open and returns to 1 only after a
  // name is accepted.
  EXPECT_FLOAT_EQ(play->alpha, 0.1f);
  rt.Run(0.3);
  ASSERT_TRUE(Tap("Canvas/StartLanguage/LanguageHolder/_fr"));
  ASSERT_TRUE(Tap("Canvas/StartLanguage/ButtonOK"));
  rt.Run(0.5);
  EXPECT_TRUE(IsOpen("Canvas/InsertName"));
  EXPECT_FALSE(IsOpen("Canvas/StartLanguage"));
  EXPECT_EQ(TextAt("Canvas/InsertName/Card/insertName"), "Saisissez un nom :");
  EXPECT_FALSE(rt.prefs().HasKey("isAppStarted")) << "not done before a name is confirmed";

  auto* input = rt->Find("Canvas/InsertName/Card/NameInput")->GetComponent<engine::InputField>();
  // Spaces around a name are cut before it is judged. Four spaces leave nothing, so the panel
  // stays open and nothing is stored, while "  Mila  " further down is kept as "Mila".
  input->SetText("    ");
  ASSERT_TRUE(Tap("Canvas/InsertName/Card/ButtonOK"));
  EXPECT_TRUE(IsOpen("Canvas/InsertName")) << "a name of spaces is no name";
  EXPECT_FALSE(rt.prefs().HasKey("isAppStarted"));

  input->SetText("  Mila  ");
  ASSERT_TRUE(Tap("Canvas/InsertName/Card/ButtonOK"));
  EXPECT_EQ(rt.prefs().GetString("myname"), "Mila");
  EXPECT_EQ(rt.prefs().GetInt("isAppStarted"), 1);
  EXPECT_FLOAT_EQ(play->alpha, 1);
  // Long enough for the award, which follows the confirmed name after a delay as it follows the
  // opening of the menu for a returning player.
  rt.Run(0.6);
  EXPECT_EQ(PopUp()->shown(), Message::CoinAward) << "the first run gets its award";

  // Coming back to the menu asks nothing again.
  rt->LoadScreenNow("MainMenu");
  rt.Frames(2);
  EXPECT_FALSE(IsOpen("Canvas/StartLanguage"));
}

TEST_F(ShellTest, ANameTypedInArabicShowsJoinedInReadingOrderAndIsKeptAsTyped) {
  OpenMainMenu(true);
  rt.Run(0.3);
  ASSERT_TRUE(Tap("Canvas/StartLanguage/LanguageHolder/_ar"));
  ASSERT_TRUE(Tap("Canvas/StartLanguage/ButtonOK"));
  rt.Run(0.5);
  // The menu was built in English before the language was chosen: its own
  // words follow the choice as its table texts do.
  const std::string ok = TextAt("Canvas/InsertName/Card/ButtonOK/Text");
  // Checked apart from the next line, which would also hold if the word table had no translation
  // and gave "OK" back.
  EXPECT_NE(ok, "OK");
  EXPECT_EQ(ok, velmora::InterfaceWords::Of("OK"));
  auto* input = rt->Find("Canvas/InsertName/Card/NameInput")->GetComponent<engine::InputField>();
  const std::string kField = "Canvas/InsertName/Card/NameInput/Text";
  const std::string mira = "\u0645\u064A\u0631\u0627";  // as typed, first letter first
  for (const char* letter : {"\u0645", "\u064A", "\u0631", "\u0627"})
    ASSERT_TRUE(input->Type(letter));
  EXPECT_EQ(input->text(), mira);
  // Shown: alef, reh (final), yeh (medial), meem (initial), left to right.
  EXPECT_EQ(TextAt(kField), "\uFE8D\uFEAE\uFEF4\uFEE3");
  // Reh does not join to the letter after it, so the alef keeps its isolated form. The literal
  // above pins the exact glyphs, and this line ties the field to the shaper.
  EXPECT_EQ(TextAt(kField), velmora::TextShaper::Fix(mira, true, false));

  // Typing goes on at the end of what was typed: the caret and a deleted
  // letter are at the word's end, on its left.
  input->SetFocused(true);
  EXPECT_EQ(TextAt(kField), "|" + velmora::TextShaper::Fix(mira, true, false));
  // Removes the letter typed last, the alef, which is drawn leftmost. The reh keeps its final
  // form, because it still joins the yeh before it.
  ASSERT_TRUE(input->Backspace());
  EXPECT_EQ(input->text(), "\u0645\u064A\u0631");
  EXPECT_EQ(TextAt(kField), "|\uFEAE\uFEF4\uFEE3");
  input->SetFocused(false);
  input->SetText("Mila");
  EXPECT_EQ(TextAt(kField), "Mila") << "a name without right-to-left letters shows as typed";

  input->SetText(mira);
  ASSERT_TRUE(Tap("Canvas/InsertName/Card/ButtonOK"));
  // The store gets the four letters in typing order, without joined forms or caret, so the shaping
  // belongs to the display alone.
  EXPECT_EQ(rt.prefs().GetString("myname"), mira) << "the name is kept as typed";
}

TEST_F(ShellTest, APlayerWhoLeavesBeforeNamingTheHeroineIsAskedAgain) {
  OpenMainMenu(true);
  rt.Run(0.3);
  ASSERT_TRUE(Tap("Canvas/StartLanguage/ButtonOK"));
  rt.Run(0.5);
  ASSERT_TRUE(IsOpen("Canvas/InsertName"));
  // Leaving the name entry this way stores no name and does not mark the first run as done, so
  // loading the menu again starts over with the language.
  Back();  // the back key closes the name entry
  rt.Run(0.5);
  EXPECT_FALSE(IsOpen("Canvas/InsertName"));
  rt->LoadScreenNow("MainMenu");
  rt.Frames(2);
  EXPECT_TRUE(IsOpen("Canvas/StartLanguage"));
}

}  // namespace

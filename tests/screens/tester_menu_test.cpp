// The hidden test menu on the shipped main menu: shown for a tester's name
// only, chapters that wrap, scene and story-item buttons from the scene
// files (at most 18 items), the jump, the authors' snippets, the rig
// reports and the pressed-widget flag.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/media/frame_renderer.h"
#include "engine/media/png_file.h"
#include "engine/media/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/app/help_test.h"
#include "src/state/tester_names.h"
#include "src/story/story_book.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/recording_activity.h"

namespace {

using velmora::GlobalVariables;

// A screen of one colour, at the asked size.
class FlatRenderer : public engine::FrameRenderer {
 public:
  // Fills four channels with the value 90, which the screenshot test later looks for in the saved
  // file. The width is widened to size_t before multiplying, so the product is not computed in
  // int.
  bool RenderScreen(engine::Runtime&, int width, int height, engine::Texture& out,
                    std::string&) override {
    out.width = width;
    out.height = height;
    out.channels = 4;
    out.pixels.assign(static_cast<size_t>(width) * height * 4, 90);
    return true;
  }
  // The camera and sprite calls fail with a reason, so a screenshot taken through either of them
  // could not succeed here.
  bool RenderCamera(engine::Runtime&, const engine::Camera&, engine::Texture&,
                    std::string& why) override {
    why = "no cameras here";
    return false;
  }
  bool RenderSprite(engine::Runtime&, const engine::Sprite&, int, int, engine::Texture&,
                    std::string& why) override {
    why = "no sprites here";
    return false;
  }
};
using velmora::HelpTest;

class TesterMenuTest : public screens_test::ScreenTest {
 protected:
  // HelpTest is not among the types ResetGameState covers, so this fixture resets it on both sides
  // of each test. The base runs first here and last in TearDown.
  void SetUp() override {
    ScreenTest::SetUp();
    HelpTest::ResetForTests();
    velmora::TesterNames::ResetForTests();
  }
  void TearDown() override {
    HelpTest::ResetForTests();
    ScreenTest::TearDown();
  }
  // The main menu for a heroine named `name` ("" for none yet).
  void OpenMenu(const std::string& name) {
    // An empty name writes nothing, so the game falls back on its default name. The first run is
    // marked as done in either case, which keeps its panels from opening over the menu.
    if (!name.empty()) rt.prefs().SetString("myname", name);
    rt.prefs().SetInt("isAppStarted", 1);
    GlobalVariables::isFirstSceneLoaded = true;
    rt->LoadScreenNow("MainMenu");
    rt.Frames(2);
  }
  HelpTest* Help() { return At("Canvas/MainMenu/TestChapter")->GetComponent<HelpTest>(); }
  std::string Label(const std::string& path) {
    return At(path)->GetComponent<engine::Text>()->text;
  }
  // Counts direct children by their own active flag, added as 0 or 1. A hidden parent does not
  // change the result.
  int ShownChildren(const std::string& path) {
    int n = 0;
    engine::GameObject* o = At(path);
    for (int i = 0; i < o->childCount(); ++i) n += o->GetChild(i)->activeSelf();
    return n;
  }
};

TEST_F(TesterMenuTest, TheSwitchShowsForATesterNameOnly) {
  const struct {
    const char* name;
    bool shown;
  } cases[] = {
      {"Plumvoke", true},
      {"MissPlumvokeRiva2", true},  // the word among other letters
      {"Ava", false},
      {"", false},  // no name yet: the default name
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the case with no name would still find "Ava" from the case before it, since
    // OpenMenu does not overwrite the name with an empty one.
    rt.prefs().DeleteAll();
    OpenMenu(c.name);
    engine::GameObject* on = rt->Find("Canvas/MainMenu/TestON", true);
    EXPECT_EQ(on && on->activeSelf(), c.shown);
  }
  // Renaming the heroine in the options asks again.
  GlobalVariables::SetMyName("Plumvoke Tester");
  // Looked up on the menu that is already open: setting the name updates the switch without
  // loading the screen again.
  EXPECT_TRUE(At("Canvas/MainMenu/TestON")->activeSelf());
  GlobalVariables::SetMyName("Mila");
  EXPECT_FALSE(At("Canvas/MainMenu/TestON")->activeSelf());
}

TEST_F(TesterMenuTest, TesterObjectsGoWhenTheyWakeForAPlayerWhoIsNoTester) {
  OpenMenu("");
  const struct {
    const char* name;
    bool kept;
  } cases[] = {{"Plumvoke", true}, {"Ava", false}, {"", true}, {"Player", true}};
  // An empty name and "Player" keep the object, because no name has been chosen yet. The switch in
  // the test above is stricter and stays hidden for a player without a name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GlobalVariables::strMyName = c.name;
    engine::GameObject* o = rt->CreateObject("ForTesters");
    // The Ref turns empty when its object is destroyed, while the plain pointer would dangle. That
    // is why it is asked before the cleanup touches `o`.
    engine::Ref<engine::GameObject> ref = o;
    o->AddComponent<velmora::DeleteIfNotPlumvoke>();
    rt.Frames(1);
    EXPECT_EQ(static_cast<bool>(ref), c.kept);
    if (ref) engine::GameObject::Destroy(o);
    rt.Frames(1);
  }
}

TEST_F(TesterMenuTest, ChaptersWrapAndScenesShowTheirStoryItemsUpTo18) {
  OpenMenu("Plumvoke");
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestON"));
  rt.Frames(1);
  const int chapters = GlobalVariables::storyBook->numberOfStoryChapter;
  // Makes the wrap visible as a real jump. With three chapters the index goes 2, 0, 2 and 0 again
  // through the presses below.
  ASSERT_GE(chapters, 3);
  // It starts on the last chapter; one up wraps to the first, one down back.
  EXPECT_EQ(HelpTest::chapNum, chapters - 1);
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestChapter/Next"));
  EXPECT_EQ(HelpTest::chapNum, 0);
  EXPECT_EQ(Label("Canvas/MainMenu/TestChapter/Text"), "Chapter 1");
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestChapter/Previous"));
  EXPECT_EQ(HelpTest::chapNum, chapters - 1);
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestChapter/Next"));

  // Chapter 1's seven scenes, by their short names.
  EXPECT_EQ(ShownChildren("Canvas/MainMenu/TestCoshka"), 7);
  // Buttons are named by position from 0 and labelled by scene. As 4a and 4b take two places,
  // button 3 is 4a, button 4 is 4b and button 5 is scene 5; button 7 has no scene left and stays
  // hidden.
  EXPECT_EQ(Label("Canvas/MainMenu/TestCoshka/3/Text"), "4a");
  EXPECT_FALSE(At("Canvas/MainMenu/TestCoshka/7")->activeSelf());
  for (const char* scene : {"1", "2", "3", "4a", "4b", "5", "6"})
    EXPECT_TRUE(Help()->dicsShowStoryItem.contains(scene)) << scene;
  // scene_5 has more than 18 items: 18 buttons; scene_4b fewer.
  ASSERT_GT(Help()->dicsShowStoryItem["5"], HelpTest::kStoryItemButtons);
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestCoshka/5"));
  // The scene's true item count stays in the map, and only the row of buttons is capped.
  EXPECT_EQ(ShownChildren("Canvas/MainMenu/TestCoshkaItems"), HelpTest::kStoryItemButtons);
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestCoshka/4"));
  EXPECT_EQ(ShownChildren("Canvas/MainMenu/TestCoshkaItems"), Help()->dicsShowStoryItem["4b"]);
  // The jump: the book and the store at chapter 1, scene 4, from its start.
  velmora::StoryBook& book = *GlobalVariables::storyBook;
  EXPECT_EQ(book.GetCurrentNumOfChapter(), 0);
  EXPECT_EQ(book.GetCurrentNumOfScene(), 4);
  EXPECT_EQ(rt.prefs().GetInt("currentScene"), 4);
  EXPECT_EQ(rt.prefs().GetInt("currentAnswer"), -1);
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestCoshkaItems/3"));
  // An item button moves the position within the scene already jumped to, and it does so in memory
  // and in the store together.
  EXPECT_EQ(book.GetCurrentNumOfStoryItem(), 3);
  EXPECT_EQ(rt.prefs().GetInt("currentStoryItem"), 3);
}

TEST_F(TesterMenuTest, AuthorsSnippetsGoToTheClipboard) {
  OpenMenu("Plumvoke");
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestON"));
  rt.Frames(1);
  HelpTest& help = *Help();
  const auto copied = [&] { return rt->clipboard().GetText(); };
  // The first name serves twice, as the attribute and as the prefix of its value. Further pairs
  // are joined inside the same value with '#', and the leading space lets the snippet follow
  // another attribute directly.
  help.ActionToClipBoard("SoundOn", "Waves");
  EXPECT_EQ(copied(), " SoundOn=\"SoundOn_Waves\"");
  help.ActionToClipBoard("SoundOn", "Waves", "Vibrate", "1");
  EXPECT_EQ(copied(), " SoundOn=\"SoundOn_Waves#Vibrate_1\"");
  // This form gives a whole line element for an action without a speaker, ready to stand on its
  // own in a scene file.
  help.ActionToClipBoardEmpty("MomentAnimStay", "Off");
  EXPECT_EQ(copied(),
            "<line actor=\"Empty\" emotion=\"Neutral\" action=\"MomentAnimStay_Off\"></line>");
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestTools/CopyLine"));
  EXPECT_NE(copied().find("action=\"SoundOn_Waves\""), std::string::npos);
}

TEST_F(TesterMenuTest, RigToolsReportTheRigAndWidgetsFlagWhilePressed) {
  OpenMenu("Plumvoke");
  engine::GameObject* rig = rt->CreateObject("Rig");
  rig->AddChild("Head")->AddComponent<engine::SkinnedSpriteMesh>();
  engine::GameObject* broken = rig->AddChild("Arm");
  broken->AddComponent<engine::SkinnedSpriteMesh>();
  // A null result means that no bad number was found. The report counts the root as well: Rig,
  // Head and Arm make three objects, two of them with meshes.
  EXPECT_EQ(HelpTest::CheckInfinityError(rig), nullptr);
  EXPECT_TRUE(log.Contains("Rig: 3 objects, 2 meshes"));
  // One coordinate that is not a number is enough. The check returns the object that holds it and
  // logs its path from the root.
  broken->transform().localPosition.x = std::nanf("");
  EXPECT_EQ(HelpTest::CheckInfinityError(rig), broken);
  EXPECT_TRUE(log.Contains("not a number at Rig/Arm"));
  // The rig has no springs, so the check finds none, and the three spring calls together leave
  // three lines in the log.
  EXPECT_EQ(HelpTest::CheckSpringManager(rig), nullptr);
  HelpTest::DeleteSpringManager(rig);
  HelpTest::ChangeStiffnessForce(rig);
  EXPECT_EQ(log.CountContaining("spring"), 3);

  // The menu marks every widget: a press holds the flag for its action only.
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestON"));
  rt.Frames(1);
  auto* reset = At("Canvas/MainMenu/TestTools/Topic")->GetComponent<engine::Button>();
  bool heldDuringClick = false;
  // The flag has to be read from inside the click, since it is already lowered again when Press
  // returns.
  reset->onClick.AddListener(
      [&] { heldDuringClick = velmora::GeneralGlobalVariables::disableGUI; });
  ASSERT_TRUE(reset->Press());
  EXPECT_TRUE(heldDuringClick);
  EXPECT_FALSE(velmora::GeneralGlobalVariables::disableGUI);
}

TEST_F(TesterMenuTest, TheResetWipesKeysFilesAndRemindersAndSavesNoOldPositionBack) {
  OpenMenu("Plumvoke");
  engine::Preferences& prefs = rt.prefs();
  // What the files hold does not matter here, only that they exist before the reset and are gone
  // after it.
  for (const char* file : {"Clothes.xml", "Unlocks.xml", "BlogState.xml"})
    std::ofstream(rt.data() / file) << "<saved/>";
  prefs.SetInt("Coins", 250);
  prefs.SetString("Finished_1", "End");
  // The reader is deep in chapter 2, in memory and in the store.
  velmora::StoryBook& book = *GlobalVariables::storyBook;
  book.SetCurrentChapter(1);
  book.SetCurrentScene(3);
  book.SetCurrentStoryItem(5);
  // Saving has to succeed first, otherwise an empty store after the reset would prove nothing. The
  // indices count from 0: second chapter, fourth scene, sixth item.
  ASSERT_TRUE(GlobalVariables::SaveCurrentProgress());
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestON"));
  rt.Frames(1);

  // Put in place only now, so that the count below holds the cancellations made by the reset and
  // none from opening the menu.
  testing_support::RecordingActivity& device = testing_support::InstallRecordingActivity(rt.rt());
  // Taken before the reset, which replaces the story book; `book` is not used again after that.
  const int chapters = static_cast<int>(book.listChapter.size());
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestTools/Reset"));
  // Every chapter's reminder is called off.
  EXPECT_EQ(device.Count("cancelNotification"), chapters);
  for (const char* file : {"Clothes.xml", "Unlocks.xml", "BlogState.xml"})
    EXPECT_FALSE(std::filesystem::exists(rt.data() / file)) << file;
  EXPECT_FALSE(prefs.HasKey("Coins"));
  EXPECT_FALSE(prefs.HasKey("Finished_1"));
  // The game pauses before the menu is back: nothing of the old place is written.
  rt->SetPaused(true);
  rt->SetPaused(false);
  EXPECT_NE(prefs.GetInt("currentChapter", 0), 1);
  rt.Frames(3);
  ASSERT_EQ(rt->activeScreen(), "MainMenu");
  ASSERT_NE(GlobalVariables::storyBook, nullptr);
  EXPECT_EQ(GlobalVariables::storyBook->GetCurrentNumOfChapter(), 0);
  EXPECT_EQ(GlobalVariables::storyBook->currentScene, 0);
  // The same pause once the new book is in: the stored place has to be the very beginning, chapter
  // 0 and scene 0.
  rt->SetPaused(true);
  EXPECT_EQ(prefs.GetInt("currentChapter", 0), 0);
  EXPECT_EQ(prefs.GetInt("currentScene", 0), 0);
  // A new install's player is no tester: the switch is gone.
  EXPECT_FALSE(rt->Find("Canvas/MainMenu/TestON"));
}

TEST_F(TesterMenuTest, ScreenshotsInOneSecondEachKeepTheirOwnFile) {
  OpenMenu("Plumvoke");
  ASSERT_TRUE(Tap("Canvas/MainMenu/TestON"));
  rt.Frames(1);
  auto* help = Help();
  // Without a renderer even the DataSave folder is not created, so the listing further down sees
  // only the two pictures taken later.
  help->SaveScreenShoot();
  EXPECT_TRUE(log.Contains("no screenshot"));  // no renderer: said, nothing written
  EXPECT_FALSE(std::filesystem::exists(rt.data() / "DataSave"));

  rt->SetFrameRenderer(std::make_unique<FlatRenderer>());
  // Two shots in direct succession fall on the same time-based name, and the second has to step
  // aside instead of overwriting the first.
  help->SaveScreenShoot();
  help->SaveScreenShoot();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(rt.data() / "DataSave"))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order. Sorted, the plain name comes first, because '.' ranks
  // before '_' where "scr_….png" and "scr_…_2.png" part.
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].rfind("scr_", 0), 0u);
  // Cuts the four characters of ".png" from the first name before adding the suffix.
  EXPECT_EQ(names[1], names[0].substr(0, names[0].size() - 4) + "_2.png");
  EXPECT_EQ(log.CountContaining("--- TakeScreenShot : "), 2);
  engine::RgbaImage shot;
  std::string why;
  ASSERT_TRUE(engine::ReadPng(rt.data() / "DataSave" / names[0], shot, why)) << why;
  // The picture is read back from disk, so its size shows that the screen's own width and height
  // were asked for, and the 90 that it came from FlatRenderer.
  EXPECT_EQ(shot.width, rt->screenWidth());
  EXPECT_EQ(shot.height, rt->screenHeight());
  EXPECT_EQ(shot.At(3, 3)[0], 90);
}

}  // namespace

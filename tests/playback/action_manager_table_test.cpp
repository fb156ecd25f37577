// Each row of the action table reaches the operation it names, with its
// parameters in order.

#include <functional>
#include <string>
#include <vector>

#include "engine/media/audio_source.h"
#include "engine/media/vibration.h"
#include "src/playback/mini_game_in_scene.h"
#include "tests/playback/action_manager_fixture.h"

namespace velmora::testing {
namespace {

// Returns null for a name without an object below SoundManager. The cases use the result directly,
// so they may only pass sounds that the prefab contains.
engine::AudioSource* Effect(engine::Runtime& rt, const std::string& name) {
  engine::GameObject* o = rt.Find("SoundManager/" + name, true);
  return o ? o->GetComponent<engine::AudioSource>() : nullptr;
}

// One row of a test table. before may be left empty, but check is called unconditionally and has
// to be set.
struct Case {
  std::string actions;  // as authored, "#" between actions
  std::function<void(ActionStageTest&)> before;
  std::function<void(ActionStageTest&, engine::LogCapture&)> check;
};

class ActionTableTest : public ActionStageTest {
 public:
  void RunCase(const Case& c) {
    SCOPED_TRACE(c.actions);
    // Runs before the log is opened, so messages from the preparation do not reach check.
    if (c.before) c.before(*this);
    engine::LogCapture log;
    std::string rest = c.actions;
    // Runs each action that is followed by "#" and cuts it off; the last one is left for the call
    // after the loop. For "A#B" the mark is at 1, "A" runs, two characters are erased and "B"
    // remains. A text without "#" skips the loop.
    for (std::size_t at; (at = rest.find('#')) != std::string::npos; rest.erase(0, at + 1))
      Do(rest.substr(0, at));
    Do(rest);
    c.check(*this, log);
    EXPECT_FALSE(log.Contains("Ne postoji HANDLER")) << "every row of this table is known";
  }
};

// The cases share one stage and run in order, so each starts from what the earlier ones left
// behind. RealName_Off reads with the default -1, which tells a stored 0 from a missing key.
TEST_F(ActionTableTest, StoryRecordsBlogAndAnalytics) {
  const std::vector<Case> cases = {
      {"NextScene_4a",
       {},
       [](auto& t, auto&) { EXPECT_EQ(t.prefs().GetString("NextScene_scene_3"), "4a"); }},
      {"SaveScene_7",
       {},
       [](auto& t, auto&) { EXPECT_EQ(t.prefs().GetString("SaveScene_scene_3"), "7"); }},
      {"Finished_1",
       {},
       [](auto& t, auto&) { EXPECT_EQ(t.prefs().GetString("Finished_1"), "End"); }},
      {"SetTitle_3_1",
       {},
       [](auto& t, auto&) {
         // Shows the order of the parameters: 3 is the blog id, used in the key and in newBlogId,
         // and 1 is the value stored. The row also presses the blog button once.
         EXPECT_EQ(t.prefs().GetInt("Blog_3"), 1);
         EXPECT_EQ(GlobalVariables::newBlogId, 3);
         EXPECT_EQ(t.Clicks("ButtonBlog"), 1);
       }},
      {"AnalitcStoryItem_5_12",
       {},
       [](auto& t, auto&) {
         // Looks at the most recent call only, since the activity may have recorded others before
         // it.
         EXPECT_EQ(t.activity->CallTexts().back(), "flurryAnalytics(StortyItem|scene|5|item|12)");
       }},
      {"LoadFBVideo_77",
       {},
       [](auto& t, auto& log) {
         // The action is spelt LoadFBVideo, but the log text and the activity's call use
         // LoadFbVideo.
         EXPECT_TRUE(log.Contains("LoadFbVideo: 77"));
         EXPECT_EQ(t.activity->Count("LoadFbVideo"), 1);
       }},
      {"RealName_On", {}, [](auto& t, auto&) { EXPECT_EQ(t.prefs().GetInt("RealName"), 1); }},
      {"RealName_Off", {}, [](auto& t, auto&) { EXPECT_EQ(t.prefs().GetInt("RealName", -1), 0); }},
  };
  for (const Case& c : cases) RunCase(c);
}

TEST_F(ActionTableTest, SoundAndVibration) {
  const std::vector<Case> cases = {
      {"SoundOn_Bell",
       {},
       [](auto& t, auto&) { EXPECT_TRUE(Effect(t.runtime.rt(), "Bell")->isPlaying()); }},
      {"SoundOn_Bell#SoundOff_Bell",
       {},
       [](auto& t, auto&) { EXPECT_FALSE(Effect(t.runtime.rt(), "Bell")->isPlaying()); }},
      {"SoundOn_NoSuchSound",
       {},
       [](auto&, auto& log) {
         // The row itself is known, so this message is about the sound name and differs from the
         // "HANDLER" one that RunCase rules out for all cases.
         EXPECT_TRUE(log.Contains("Ne postoji akcija za SoundAction_NoSuchSound"));
       }},
      {"Vibrate", {}, [](auto&, auto&) { EXPECT_EQ(engine::Vibration::count(), 1); }},
  };
  for (const Case& c : cases) RunCase(c);
}

TEST_F(ActionTableTest, LightRoomHidesTheDarkCoverOnlyForOn) {
  // The cover is visible when the stage is built, so On goes first to have an effect that can be
  // seen.
  Do("LightRoom_On");
  EXPECT_FALSE(Active("CanvasBack/BlackCoverLight"));
  Do("LightRoom_Off");
  EXPECT_TRUE(Active("CanvasBack/BlackCoverLight"));
  // Hides the cover again. After the Off above it is visible, and the check on "on" would pass
  // even if that action did nothing.
  Do("LightRoom_On");
  Do("LightRoom_on");  // case matters: anything but "On" is off
  EXPECT_TRUE(Active("CanvasBack/BlackCoverLight"));
}

TEST_F(ActionTableTest, StageHooksOfTheStoryManager) {
  // The order of rows matters where On and Off form a pair. The sentinels are built hidden and the
  // particle system is built silent, so the Off rows prove something only after their On rows have
  // run.
  const std::vector<Case> cases = {
      {"ShowChapterName",
       {},
       [](auto& t, auto&) {
         EXPECT_TRUE(t.Active("Canvas/Panel/Talk/PrologHolder/BackgroundProlog"));
         EXPECT_TRUE(t.Active("Canvas/Panel/Talk/ChapterName"));
       }},
      {"PaperAnim#PhotoAnim#FoundItem#FoundItem2#Unconscios#MomentAnimShare",
       {},
       [](auto& t, auto&) {
         // Several objects are named differently from their actions: PaperAnim shows PaperFlaying,
         // PhotoAnim shows FoundPhoto, Unconscios shows Unconscious and MomentAnimShare shows
         // MomentShare.
         for (const char* p : {"PaperFlaying", "FoundPhoto", "FoundItem", "FoundItem2",
                               "Unconscious", "MomentShare"})
           EXPECT_TRUE(t.Active(std::string("Canvas/Panel/Talk/") + p)) << p;
       }},
      {"MomentAnim", {}, [](auto& t, auto&) { EXPECT_TRUE(t.Active("Moment")); }},
      {"Sentinel_On",
       {},
       [](auto& t, auto&) {
         EXPECT_TRUE(t.Active("CanvasBack/Panel/Background/Image1/Sentinel1"));
         EXPECT_TRUE(t.Active("CanvasBack/Panel/Background/Image1/Sentinel2"));
       }},
      {"Sentinel_Off",
       {},
       [](auto& t, auto&) {
         EXPECT_FALSE(t.Active("CanvasBack/Panel/Background/Image1/Sentinel1"));
       }},
      {"ShowItem_Ring_On",
       {},
       [](auto& t, auto&) {
         // The first parameter, Ring, selects the object ShowItem_Ring and the second one switches
         // it on.
         EXPECT_TRUE(t.Active("Canvas/Panel/Talk/ActorHolder/ShowItem_Ring"));
       }},
      {"Particle_On",
       {},
       [](auto& t, auto&) {
         EXPECT_TRUE(t.Active("Canvas/Panel/Talk/Particle"));
         EXPECT_TRUE(t.Particle()->isEmitting());
       }},
      {"Particle_Off",
       {},
       [](auto& t, auto&) {
         EXPECT_TRUE(t.Active("Canvas/Panel/Talk/Particle"));  // the object stays; emission ends
         EXPECT_FALSE(t.Particle()->isEmitting());
       }},
      {"MoveBackground",
       {},
       [](auto&, auto& log) { EXPECT_EQ(ActionStageTest::ActionErrors(log), 0); }},
  };
  for (const Case& c : cases) RunCase(c);
}

TEST_F(ActionTableTest, CastRowsReachTheActorManager) {
  // Lies inside the heroine prefab. The lambdas below capture the string by value, so each case
  // keeps its own copy.
  const std::string bow = "Actors/Me/Me/SpriteMeshes/Body/SPRITE_Me_Weapon";
  // ChangeClothesOther has to come before ChangeClothes_3. Once the heroine wears "3", the check
  // that the other action did not set it would fail for the wrong reason.
  const std::vector<Case> cases = {
      {"SetMeBowWepon_On", {}, [bow](auto& t, auto&) { EXPECT_TRUE(t.Active(bow)); }},
      {"SetMeBowWepon_Off", {}, [bow](auto& t, auto&) { EXPECT_FALSE(t.Active(bow)); }},
      {"AddRemoveClothes_Scarf_On",
       {},
       [](auto& t, auto&) {
         EXPECT_EQ(t.prefs().GetString("addedClothes"), "Scarf");
         EXPECT_EQ(t.prefs().GetInt("hasAddedClothes"), 1);
       }},
      {"AddRemoveClothes_Scarf_Off",
       {},
       [](auto& t, auto&) { EXPECT_EQ(t.prefs().GetInt("hasAddedClothes", -1), 0); }},
      // Only the heroine changes clothes.
      {"ChangeClothesOther_3_Theo",
       {},
       [](auto&, auto&) { EXPECT_NE(GlobalVariables::strMyChlothes, "3"); }},
      {"ChangeClothes_3", {}, [](auto&, auto&) { EXPECT_EQ(GlobalVariables::strMyChlothes, "3"); }},
      {"AnimationActor_SMSopen",
       {},
       [](auto&, auto&) { EXPECT_EQ(GlobalVariables::strAnimActor, "none"); }},
      // The second run finds nothing pending.
      {"AnimationActorStop_Phone",
       {},
       [](auto&, auto& log) {
         EXPECT_EQ(log.Count("Neman dodatnih animacija."), 1);
         EXPECT_EQ(GlobalVariables::strAnimActor, "none");
       }},
      {"ClockSet_10_30#ClockAnima_On#ClockAnima_Off",
       {},
       [](auto&, auto& log) { EXPECT_EQ(ActionStageTest::ActionErrors(log), 0); }},
  };
  for (const Case& c : cases) RunCase(c);
}

TEST_F(ActionTableTest, ShowEditorButtonFollowsOn) {
  // The button is built visible, so Off goes first; starting with On would show no change.
  Do("ShowEditorButton_Off");
  EXPECT_FALSE(Active("Canvas/Panel/ButtonEditor"));
  Do("ShowEditorButton_On");
  EXPECT_TRUE(Active("Canvas/Panel/ButtonEditor"));
}

TEST_F(ActionTableTest, ShowEditAvatarOpensTheEditorFirstThenContinuesTheStory) {
  // The preference ShowEditAvatar remembers between two runs how far the action got. The first run
  // finds no key, presses the editor button and stores 1; the second finds the key, presses the
  // next button and deletes it, so a third run would open the editor again.
  Do("ShowEditAvatar");
  EXPECT_EQ(Clicks("ButtonEditor"), 1);
  EXPECT_EQ(Clicks("ButtonNext"), 0);
  EXPECT_EQ(runtime->prefs().GetInt("ShowEditAvatar"), 1);

  Do("ShowEditAvatar");  // back from the editor
  EXPECT_EQ(Clicks("ButtonEditor"), 1);
  EXPECT_EQ(Clicks("ButtonNext"), 1);
  EXPECT_FALSE(runtime->prefs().HasKey("ShowEditAvatar"));
}

TEST_F(ActionTableTest, ShowEditAvatarPressesButtonsThatAreHiddenAtThatMoment) {
  // The next button is hidden while the line's text is being revealed.
  Obj("Canvas/Panel/Talk/ButtonNext")->SetActive(false);
  // Stores the mark by hand, so the action goes straight to its second stage and presses the
  // hidden next button.
  runtime->prefs().SetInt("ShowEditAvatar", 1);
  Do("ShowEditAvatar");
  EXPECT_EQ(Clicks("ButtonNext"), 1);
}

TEST_F(ActionTableTest, MiniGameShowsTheGameWithItsAnimalAndPlaysTheMainTheme) {
  // A bare object without the MiniGameInScene component is enough: the row shows it by name and
  // passes the animal through the static animalName.
  engine::GameObject* game = Obj("Canvas/Panel/Talk")->AddChild("MiniGame");
  game->SetActive(false);
  engine::LogCapture log;
  Do("MiniGame_Bear");
  EXPECT_TRUE(game->activeSelf());
  EXPECT_EQ(MiniGameInScene::animalName, "Bear");
  // The theme's playback is not inspected; the missing complaint only shows that the sound manager
  // knows the name.
  EXPECT_FALSE(log.Contains("Ne postoji akcija za SoundAction_MainTheme"));
}

TEST(ActionTable, EveryRowIsFoundByItsExactName) {
  // Adding or removing a row means changing this number as well.
  EXPECT_EQ(ActionManager::Table().size(), 40u);
  // Compares addresses, not contents. If two rows had the same name, the lookup would return one
  // of them for both and the other would fail here.
  for (const ActionManager::Row& row : ActionManager::Table())
    EXPECT_EQ(ActionManager::FindRow(row.function), &row);
  EXPECT_EQ(ActionManager::FindRow("soundon"), nullptr);
  EXPECT_EQ(ActionManager::FindRow("SoundOnce"), nullptr);
}

}  // namespace
}  // namespace velmora::testing

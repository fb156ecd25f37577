// The moment player: a moment shown after its mask, "Off" at once or held
// until the animation's end, the dream snapshot, videos that end by
// themselves, are asked to end, or cannot play, and the faults the player
// mends (a moment that is not there, "Off" or "VideoEnd" with nothing in
// play, a second moment over the first). Beside it: the moment's sounds and
// glitch, and the heroine's look painted onto its figures.

#include "src/playback/moment_holder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/audio_source.h"
#include "engine/media/camera.h"
#include "engine/media/frame_renderer.h"
#include "engine/media/renderer.h"
#include "engine/media/vibration.h"
#include "engine/media/video_player.h"
#include "engine/ui/raw_image.h"
#include "src/actors/actor_control.h"
#include "src/actors/actor_skin_control.h"
#include "src/audio/sound_manager.h"
#include "src/playback/moment_customization.h"
#include "src/playback/moments_sounds.h"
#include "src/state/global_variables.h"
#include "src/story/appearance.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::GameObject;
using velmora::MomentHolder;

// Counts the camera pictures asked for.
class CountingRenderer : public engine::FrameRenderer {
 public:
  // Raised on the shared path of every camera picture, so a test can tell how many snapshots the
  // player took.
  int cameraPictures = 0;
  // Returning false marks the picture as not drawn, and only RenderCamera succeeds in this
  // renderer. A player that took its snapshot by another path would leave cameraPictures at 0.
  bool RenderScreen(engine::Runtime&, int, int, engine::Texture&, std::string&) override {
    return false;
  }
  bool RenderCamera(engine::Runtime&, const engine::Camera&, engine::Texture& out,
                    std::string&) override {
    ++cameraPictures;
    // Four bytes a pixel, all set to 200: a 90 by 160 texture becomes 57600 bytes. The cast comes
    // first so that the whole product is worked out in size_t.
    out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 200);
    return true;
  }
  bool RenderSprite(engine::Runtime&, const engine::Sprite&, int, int, engine::Texture&,
                    std::string&) override {
    return false;
  }
};

// A moment player with two moments (the second a dream), its mask, tap
// area, continue overlay, snapshot image, cameras and a video of four frames
// at 4 a second.
class MomentHolderTest : public ::testing::Test {
 protected:
  // The runtime is given the folder's path while it is being built, so `content` has to be
  // declared before `rt`: members are constructed in the order they are declared, and destroyed in
  // reverse.
  MomentHolderTest() : rt(content.path()) {
    std::string index = "<pictureIndex><sheet name=\"Clip\">";
    for (int i = 0; i < 4; ++i) {
      // Each frame of the clip is an empty drawing with its own name, f0 to f3, so a test can tell
      // from a texture's path which frame is showing.
      content.Write("Videos/art/f" + std::to_string(i) + ".svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 16"/>)");
      index += "<sprite name=\"f" + std::to_string(i) + "\" svg=\"art/f" + std::to_string(i) +
               ".svg\"/>";
    }
    content.Write("Videos/PictureIndex.xml", index + "</sheet></pictureIndex>");
    auto renderer = std::make_unique<CountingRenderer>();
    // The raw pointer has to be taken before the move empties the unique_ptr. It does not own the
    // renderer and is good only while the runtime keeps it.
    counting = renderer.get();
    rt->SetFrameRenderer(std::move(renderer));
    // The size is set before InitializeMoments runs, because the dream test expects the snapshot
    // texture to measure 90 by 160 as well.
    rt->SetScreenSize(90, 160);
    // The vibration count is static and outlives a test. Without the reset, the dream test's
    // expected count of 1 would depend on what ran before it.
    engine::Vibration::Reset();

    GameObject* root = rt->CreateObject("MomentHolder");
    player = root->AddComponent<MomentHolder>();
    player->maskObject = root->AddChild("Mask");
    GameObject* holder = root->AddChild("Holder");
    player->moment = {holder->AddChild("Kiss"), holder->AddChild("Dream")};
    // Runs parallel to `moment`, index by index: moment 0, "Kiss", is no dream and moment 1,
    // "Dream", is one. A moment added above needs its entry here.
    player->momentIsDream = {false, true};
    player->hasRenderTexture = true;
    GameObject* snapshot = root->AddChild("PreMomentImage");
    player->preMomentImage = snapshot->AddComponent<engine::RawImage>();
    // One second of snapshot. The dream test's waits of 0.95 and 0.1 seconds are chosen around
    // this value.
    player->timeForPreMomentImage = 1;
    player->enableNextLine = root->AddChild("EnableNextLine");
    player->continueStory = root->AddChild("ContinueStory");
    player->actorCamera = rt->CreateObject("Actor Camera")->AddComponent<engine::Camera>();
    player->mainCamera = root->AddChild("Moment Camera")->AddComponent<engine::Camera>();
    player->videoMoment = root->AddChild("VideoMoment");
    player->videoPlayer = player->videoMoment->AddComponent<engine::VideoPlayer>();
    // Names the sheet "Clip" of the index written above, not a file. With four frames at 4 a
    // second it lasts one second, which the video tests' waits rely on.
    player->videoPlayer->url = "Videos/Clip";
    player->videoPlayer->frameRate = 4;
    player->videoPlayer->targetTexture = std::make_shared<engine::Texture>();
    player->hasVideo = true;
    // Comes last, once the fields are filled in: it prepares the player from them, and the tests
    // start from its result, with the moments hidden, the tap area shown and the snapshot texture
    // made.
    player->InitializeMoments();
  }

  // Looks at the object's own switch alone, so an object under a hidden parent still counts as
  // shown. An empty reference counts as hidden.
  bool Shown(const engine::Ref<GameObject>& o) const { return o && o->activeSelf(); }
  bool Shown(int moment) const { return Shown(player->moment[static_cast<size_t>(moment)]); }
  // The player's resting state: nothing started, nothing ended, no "Off" or "VideoEnd" waiting and
  // the taps free. A flag left over here would be carried into the next moment or video.
  bool FlagsReset() const {
    return !player->startedAnimation && !player->stoppedAnimation && !player->momentEndCalled &&
           !player->startedVideo && !player->stoppedVideo && !player->videoEndCalled &&
           !player->disableTouch;
  }
  // Plays moment `n` and waits until it shows.
  void Play(const std::string& n, double wait = 0.6) {
    // The default wait of 0.6 seconds just outlasts the mask: the first test finds the moment
    // still hidden at 0.5 seconds and shown at 0.6. A dream needs longer, as its snapshot comes
    // first.
    player->Toggle(n);
    rt.Run(wait);
  }

  testing_support::TempFolder content;
  testing_support::TestRuntime rt;
  engine::LogCapture log;
  MomentHolder* player = nullptr;
  CountingRenderer* counting = nullptr;
};

TEST_F(MomentHolderTest, AMomentShowsAfterItsMaskAndOffClosesItOnceItsAnimationHasEnded) {
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(player->enableNextLine));
  player->Toggle("0");
  EXPECT_TRUE(Shown(player->maskObject));
  rt.Run(0.5);
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(player->startedAnimation);
  rt.Run(0.1);
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(player->startedAnimation);

  // The fixture's moments are bare objects with no animation to run out, so the test reports the
  // end itself.
  player->AnimationEndedEvent();
  EXPECT_TRUE(player->stoppedAnimation);
  EXPECT_TRUE(Shown(0));  // the last pose stays until "Off"
  // The animation has already ended, so "Off" has nothing to wait for: it closes the moment and
  // its mask in the same call, with no frame run in between.
  player->Toggle("Off");
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(player->maskObject));
  EXPECT_TRUE(Shown(player->enableNextLine));
  EXPECT_TRUE(FlagsReset());
}

TEST_F(MomentHolderTest, OffBeforeTheEndHoldsTheTapsUntilTheEndEventShowsTheContinueOverlay) {
  Play("0");
  // Has to come before the end event, so that the overlay has two things to wait for: the
  // animation's end and the line's last character.
  player->TextWritting(true);
  player->Toggle("Off");
  // The early "Off" is remembered rather than carried out. The moment stays on show, and the tap
  // area is hidden until the end event arrives.
  EXPECT_TRUE(player->momentEndCalled);
  EXPECT_TRUE(player->disableTouch);
  EXPECT_FALSE(Shown(player->enableNextLine));
  EXPECT_TRUE(Shown(0));

  // The line is still being written: the overlay waits for it.
  player->AnimationEndedEvent();
  EXPECT_FALSE(Shown(player->continueStory));
  player->TextWritting(false);
  EXPECT_TRUE(Shown(player->continueStory));
  EXPECT_TRUE(Shown(player->enableNextLine));

  player->CloseMoment();  // the player's tap (TextBox::Next)
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(Shown(player->continueStory));
  EXPECT_TRUE(FlagsReset());
}

TEST_F(MomentHolderTest, OffWhileTheMomentIsStillStartingHoldsItToo) {
  player->Toggle("0");
  // 0.2 seconds falls inside the mask's delay, so "Off" arrives while startedAnimation is still
  // false. The 0.5 seconds below bring the total to 0.7, past the point where the moment shows.
  rt.Run(0.2);
  player->Toggle("Off");
  EXPECT_TRUE(player->momentEndCalled);
  rt.Run(0.5);
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(player->startedAnimation);
  EXPECT_TRUE(player->momentEndCalled);  // not forgotten when the moment shows
  EXPECT_TRUE(player->disableTouch);
}

TEST_F(MomentHolderTest, ADreamShowsTheStageSnapshotThenTheMaskThenTheMoment) {
  // Made by InitializeMoments because the fixture set hasRenderTexture. The checks below would
  // dereference a null pointer without it, hence the ASSERT.
  ASSERT_TRUE(player->renderTexure);
  EXPECT_EQ(player->renderTexure->width, 90);
  EXPECT_EQ(player->renderTexure->height, 160);
  EXPECT_EQ(player->preMomentImage->texture, player->renderTexure);
  player->Toggle("1");
  // No frame has run since Toggle, so the picture is taken inside the call, while the stage still
  // looks as it did before the dream.
  EXPECT_EQ(counting->cameraPictures, 1);
  EXPECT_EQ(player->renderTexure->pixels.size(), 90u * 160 * 4);
  EXPECT_FALSE(player->actorCamera->targetTexture);  // back to the screen
  EXPECT_EQ(engine::Vibration::count(), 1);
  EXPECT_FALSE(player->mainCamera->enabled());  // off for one frame
  rt.Frames(1);
  EXPECT_TRUE(player->mainCamera->enabled());
  EXPECT_TRUE(Shown(player->preMomentImage->gameObject()));
  // One frame and 0.95 seconds are still short of the snapshot's one second. The next 0.1 carries
  // it over, and only then does the mask appear, with its own delay to run before the moment.
  rt.Run(0.95);
  EXPECT_TRUE(Shown(player->preMomentImage->gameObject()));
  EXPECT_FALSE(Shown(player->maskObject));
  rt.Run(0.1);
  EXPECT_FALSE(Shown(player->preMomentImage->gameObject()));
  EXPECT_TRUE(Shown(player->maskObject));
  EXPECT_FALSE(Shown(1));
  rt.Run(0.6);
  EXPECT_TRUE(Shown(1));
}

// The faults: each ends with the story able to go on and one log line.
TEST_F(MomentHolderTest, WhatRefersToNoMomentIsIgnoredAndANewMomentClosesTheLastOne) {
  // Only moments 0 and 1 exist, so 7 is out of range. The request must leave no mask behind, since
  // no moment would follow to close it.
  Play("7");
  EXPECT_FALSE(player->startedAnimation);
  EXPECT_FALSE(Shown(player->maskObject));
  EXPECT_EQ(log.CountContaining("the scene has no moment 7"), 1);

  // With nothing in play no end event will come. An "Off" that was remembered here would hold the
  // taps for good.
  player->Toggle("Off");
  EXPECT_FALSE(player->momentEndCalled);
  EXPECT_EQ(log.CountContaining("\"Off\" with no moment in play"), 1);
  player->Toggle("VideoEnd");
  EXPECT_FALSE(player->videoEndCalled);
  EXPECT_TRUE(FlagsReset());
  // Unlike plain "Kiss" below, this word is not taken as a request to play moment 0. With nothing
  // in play it starts nothing and is logged.
  player->Toggle("KissAction");
  EXPECT_EQ(log.CountContaining("reaches no moment in play"), 1);

  // A name that is no number plays moment 0.
  Play("Kiss");
  EXPECT_TRUE(Shown(0));
  EXPECT_EQ(log.CountContaining("is no number; moment 0 plays"), 1);
  // Held, then replaced: the first closes, the new one starts with the flags reset.
  player->Toggle("Off");
  // Makes sure the first moment really is being held before the second replaces it; otherwise the
  // reset checked below would prove nothing.
  ASSERT_TRUE(player->disableTouch);
  player->Toggle("1");
  EXPECT_FALSE(Shown(0));
  EXPECT_FALSE(player->momentEndCalled);
  EXPECT_TRUE(Shown(player->enableNextLine));
  // Moment 1 is the dream, so the wait has to cover one second of snapshot and then the mask's
  // delay of up to 0.6 seconds.
  rt.Run(2);
  EXPECT_TRUE(Shown(1));
  EXPECT_EQ(player->counter, 1);
}

TEST_F(MomentHolderTest, AVideoThatEndsByItselfLetsTheStoryGoOnAndALaterVideoEndChangesNothing) {
  player->Toggle("Video");
  EXPECT_TRUE(player->startedVideo);
  EXPECT_TRUE(Shown(player->videoMoment));
  // The stage camera is off while the video shows and has to come back afterwards, or the story
  // would go on without a picture of its actors.
  EXPECT_FALSE(player->actorCamera->enabled());
  // The first frame is in the texture as soon as Toggle returns, before any time has passed.
  EXPECT_EQ(player->videoPlayer->targetTexture->path, "Videos/art/f0.svg");
  rt.Run(1.2);  // four frames at 4 a second, and the cameras' two frames
  EXPECT_FALSE(Shown(player->videoMoment));
  EXPECT_TRUE(player->actorCamera->enabled());
  EXPECT_TRUE(FlagsReset());

  player->Toggle("VideoEnd");  // used to hide the tap area for good
  EXPECT_TRUE(Shown(player->enableNextLine));
  EXPECT_FALSE(player->disableTouch);
  EXPECT_EQ(log.CountContaining("\"VideoEnd\" with no video in play"), 1);
}

TEST_F(MomentHolderTest, VideoEndBeforeTheEndHoldsTheTapsUntilTheVideoHasEnded) {
  player->Toggle("Video");
  // 0.3 seconds into a clip of one second, so "VideoEnd" comes early and is held. The further
  // second brings the total to 1.3, past the clip's end.
  rt.Run(0.3);
  player->Toggle("VideoEnd");
  EXPECT_TRUE(player->disableTouch);
  EXPECT_FALSE(Shown(player->enableNextLine));
  rt.Run(1.0);
  EXPECT_TRUE(player->stoppedVideo);
  EXPECT_TRUE(Shown(player->continueStory));
  EXPECT_TRUE(Shown(player->enableNextLine));
  // After a held "VideoEnd", stoppedVideo stays set and the overlay stays up until this call. A
  // video that ends with no request waiting resets its flags by itself.
  player->ContinueAfterVideo();
  EXPECT_FALSE(Shown(player->continueStory));
  EXPECT_TRUE(FlagsReset());
}

TEST_F(MomentHolderTest, AVideoThatCannotPlayOrNeverEndsLetsTheStoryGoOn) {
  // The index has no sheet of this name, so there is nothing to play.
  player->videoPlayer->url = "Videos/Missing";
  player->Toggle("Video");
  // The request is already waiting when the failure is noticed, so the failure has to count as the
  // video's end. Otherwise the held taps would never be given back.
  player->Toggle("VideoEnd");
  rt.Run(0.2);
  EXPECT_TRUE(player->stoppedVideo);
  EXPECT_FALSE(Shown(player->videoMoment));
  EXPECT_EQ(log.CountContaining("the video cannot play"), 1);
  player->ContinueAfterVideo();
  EXPECT_TRUE(FlagsReset());

  // A video that plays on and on is taken as ended after its length and the slack.
  player->videoPlayer->url = "Videos/Clip";
  // Looping keeps the clip from ending by itself, which leaves the time limit as the only way out.
  player->videoPlayer->isLooping = true;
  player->Toggle("Video");
  // The limit is the clip's one second plus the slack. This stops 0.2 seconds before it, with the
  // video still in play; the 0.4 below ends 0.2 seconds after it.
  rt.Run(1 + MomentHolder::kVideoSlackSeconds - 0.2);
  EXPECT_TRUE(player->startedVideo);
  rt.Run(0.4);
  EXPECT_TRUE(FlagsReset());
  EXPECT_EQ(log.CountContaining("has not ended in time"), 1);

  // No video in the scene: "Video" is ignored.
  player->hasVideo = false;
  player->Toggle("Video");
  EXPECT_FALSE(player->startedVideo);
}

TEST_F(MomentHolderTest, AMomentsSoundsPlayInOrderSilentlyWithSoundOffAndTheGlitchSwapsMaterials) {
  GameObject* kiss = player->moment[0].get();
  auto* sounds = kiss->AddComponent<velmora::MomentsSounds>();
  sounds->audioInOrder = {engine::AudioClip::Silent("Kiss", 1.0),
                          engine::AudioClip::Silent("Sigh", 1.0)};
  Play("0");
  // The switch is static, so it is turned off for a single call and back on at once. With sound
  // off the clip is still used up: the first source holds "Kiss" unplayed, and the next call moves
  // on to "Sigh".
  velmora::SoundManager::soundOn = false;
  kiss->SendMessage("PlayNextSound");
  velmora::SoundManager::soundOn = true;
  kiss->SendMessage("PlayNextSound");
  kiss->SendMessage("PlayNextSound");  // no clip left
  const auto sources = kiss->GetComponents<engine::AudioSource>();
  // Each of the three calls added a source, even the last one, which had no clip to give it. An
  // ASSERT, because the lines below index the list up to 2.
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_EQ(sources[0]->clip->name, "Kiss");
  EXPECT_FALSE(sources[0]->isPlaying());
  EXPECT_EQ(sources[1]->clip->name, "Sigh");
  EXPECT_TRUE(sources[1]->isPlaying());
  EXPECT_FALSE(sources[2]->clip);
  // Counts the clips used, not the calls: it stops at 2, the length of the list, after three
  // calls.
  EXPECT_EQ(sounds->counter, 2);

  auto* piece = kiss->AddChild("Piece")->AddComponent<engine::SpriteRenderer>();
  sounds->spriteRenderer = {piece};
  sounds->normal = std::make_shared<engine::Material>("Normal");
  sounds->glitch = std::make_shared<engine::Material>("Glitch");
  kiss->SendMessage("GlitchOn");
  // Compares pointers, so the piece must hold the very material given above and not a copy of it.
  EXPECT_EQ(piece->sharedMaterial(), sounds->glitch);
  kiss->SendMessage("GlitchOff");
  EXPECT_EQ(piece->sharedMaterial(), sounds->normal);

  // Sent to the moment's own object, as an animation event would be, and has to reach the player
  // that holds the moment.
  kiss->SendMessage("AnimationEndEvent");
  EXPECT_TRUE(player->stoppedAnimation);
}

TEST(MomentCustomization, TheHeroinesSavedLookIsPaintedOntoTheMomentsFigure) {
  testing_support::TestRuntime rt;
  // The book and the chosen colours are global. They are cleared here so that no earlier test's
  // look shows through, and again at the end so that this one leaves nothing behind.
  velmora::GlobalVariables::ResetForTests();
  velmora::GlobalVariables::storyBook = std::make_unique<velmora::StoryBook>();
  velmora::StoryBook& book = *velmora::GlobalVariables::storyBook;
  // The shader is text, and its default is the word "null", not a missing value. Only the first
  // hair colour below asks for "hard".
  const auto colour = [](const char* id, int r, int g, int b, const char* shader = "null") {
    velmora::MyColor c(id, r, g, b);
    c.shader = std::string(shader);
    return c;
  };
  book.dicActorsData.emplace("Me", velmora::ActorData("Me", "actor_me", 1, 1));
  // Each list gets one colour, and no id or colour is used twice. A colour looked up in the wrong
  // list or painted on the wrong piece therefore fails a comparison below.
  book.AddSkinColor(colour("2", 200, 150, 120));
  book.AddLipsColor(colour("3", 180, 40, 60));
  book.AddHairColor(colour("4", 90, 50, 20, "hard"));
  book.AddHairColor2(colour("5", 250, 200, 80));
  book.AddEyeColor(colour("6", 20, 120, 40));
  velmora::GlobalVariables::SetAvatartSkinColor("2");
  velmora::GlobalVariables::SetAvatartLipsColor("3");
  velmora::GlobalVariables::SetAvatartHairColor("4");
  velmora::GlobalVariables::SetAvatartHairColor2("5");
  velmora::GlobalVariables::SetAvatartEyeColor("6");

  GameObject* momentObject = rt->CreateObject("Moment");
  // Kept inactive while it is put together, so that the customization starts only when the figure,
  // its colours' targets and meHairs are all in place.
  momentObject->SetActive(false);
  GameObject* figure = momentObject->AddChild("Me_Moment");
  auto* skin = figure->AddComponent<velmora::ActorSkinControl>();
  auto* face = figure->AddChild("Face")->AddComponent<engine::SpriteRenderer>();
  auto* lips = figure->AddChild("Lips")->AddComponent<engine::SpriteRenderer>();
  skin->skinFace = {face};
  skin->lips = {lips};
  auto* control = figure->AddComponent<velmora::ActorControl>();
  control->eyeLeft = figure->AddChild("EyeL")->AddComponent<engine::SpriteRenderer>();
  control->hairHard = std::make_shared<engine::Material>("HairHard");
  GameObject* hair = figure->AddChild("Hair");
  GameObject* ombre = figure->AddChild("Hair_Ombre");
  // The two hair pieces use different kinds of renderer, so the test covers painting both a
  // skinned mesh and a plain sprite.
  auto* hairPiece = hair->AddComponent<engine::SkinnedSpriteMesh>();
  auto* ombrePiece = ombre->AddComponent<engine::SpriteRenderer>();
  auto* custom = momentObject->AddComponent<velmora::MomentCustomization>();
  custom->meHairs = {hair, ombre};

  momentObject->SetActive(true);  // the moment starts
  // The test never fills `skins`: the customization finds the figure's skin control by itself when
  // it starts.
  EXPECT_EQ(custom->skins.size(), 1u);
  EXPECT_EQ(face->color, (velmora::MyColor("2", 200, 150, 120).col));
  EXPECT_EQ(lips->color, (velmora::MyColor("3", 180, 40, 60).col));
  // The eye's colour is read from its material, while the other pieces carry theirs on the
  // renderer.
  EXPECT_EQ(control->eyeLeft->material()->color, (velmora::MyColor("6", 20, 120, 40).col));
  EXPECT_EQ(hairPiece->color, (velmora::MyColor("4", 90, 50, 20).col));
  EXPECT_EQ(hairPiece->sharedMaterial(), control->hairHard);  // the "hard" shader
  EXPECT_EQ(ombrePiece->color, (velmora::MyColor("5", 250, 200, 80).col));
  // Colour 5 was made with the default "null" shader, so its piece must not end up with the hard
  // material.
  EXPECT_NE(ombrePiece->sharedMaterial(), control->hairHard);
  velmora::GlobalVariables::ResetForTests();
}

}  // namespace

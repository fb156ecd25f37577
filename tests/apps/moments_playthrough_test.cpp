// Chapter 1's moments and phones, played by the real game through the
// headless runner: the candlelight moment holds the story when its "Off"
// comes before its animation's end and lets it go on through the continue
// overlay, then its card shares the still; a video that cannot play lets the
// story go on; Nadia's chat keeps every bubble's line, in order, after skips
// and the narration that follows, also in Arabic; Theo's call switches the
// phone from ringing to talking.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/png_file.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/localization/story_text.h"
#include "src/playback/moment_holder.h"
#include "src/playback/sms_manager.h"
#include "tests/apps/playthrough.h"

namespace {

using e2e::Playthrough;

const std::string kNext = "Canvas/Panel/Talk/ButtonNext";
const std::string kSkip = "Canvas/Panel/Talk/ButtonEOL";

bool Shown(Playthrough& play, const std::string& path) {
  engine::GameObject* o = play.rt().Find(path, true);
  return o && o->activeInHierarchy();
}

// Skips the line being revealed (once a few letters show) and taps Next.
void ReadOn(Playthrough& play) {
  play.Do("wait 0.2");
  play.TryTap(kSkip);
  play.TapAsSoonAsItTakes(kNext);
}

// The text of every bubble of the chat `actor`, oldest first.
std::vector<std::string> Bubbles(Playthrough& play, const std::string& actor) {
  std::vector<std::string> out;
  engine::GameObject* phone =
      play.rt().Find("Canvas/Panel/Talk/ActorHolder/Actor_" + actor + "/Phone", true);
  auto* chat = phone ? phone->GetComponent<velmora::SMSManager>() : nullptr;
  if (!chat) return out;
  for (const auto& bubble : chat->messages)
    if (engine::GameObject* text = bubble ? bubble->Find("Text", true) : nullptr)
      out.push_back(text->GetComponent<engine::Text>()->text);
  return out;
}

TEST(ShippedMoments, OffBeforeTheEndHoldsTheStoryThenTheContinueOverlayAndTheCardSharesTheStill) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 5, 14));  // scene_5: "They sat on the floor..."
  ASSERT_TRUE(play.FramesUntilShown("They sat on the floor"));
  const double started = play.rt().time();
  ASSERT_TRUE(play.Do("wait 0.7"));
  const std::string moment = "MomentHolder/Holder/Moment_Candlelight(Clone)";
  ASSERT_TRUE(Shown(play, moment));

  // Two lines read quickly: "Off" comes while the animation still plays.
  for (const char* next : {"Can I tell you something?", "Me too, Theo.", "Then, as suddenly"}) {
    ReadOn(play);
    ASSERT_TRUE(play.FramesUntilShown(next)) << play.DialogueText();
  }
  play.Do("wait 0.3");
  play.TryTap(kSkip);
  ASSERT_LT(play.rt().time() - started, 6.0) << "the moment's animation must still play";
  const velmora::MomentHolder* player = velmora::MomentHolder::instance;
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->momentEndCalled);
  EXPECT_TRUE(Shown(play, moment));
  EXPECT_FALSE(Shown(play, "MomentHolder/EnableNextLine"));
  EXPECT_FALSE(Shown(play, "MomentHolder/ContinueStory"));
  play.TryTap(kNext);
  play.Do("wait 0.5");
  EXPECT_NE(play.DialogueText().find("Then, as suddenly"), std::string::npos)
      << "Next waits for the moment's end";

  // The animation ends: the overlay invites the tap that goes on.
  ASSERT_TRUE(play.Do("wait 4"));
  EXPECT_TRUE(Shown(play, "MomentHolder/ContinueStory"));
  ASSERT_TRUE(play.Do("tap MomentHolder/EnableNextLine"));
  ASSERT_TRUE(play.FramesUntilShown("That's a shame."));
  EXPECT_FALSE(Shown(play, moment));
  EXPECT_FALSE(Shown(play, "MomentHolder/ContinueStory"));

  // "A terrible shame." brings the card with the moment's still to share.
  ReadOn(play);
  ASSERT_TRUE(play.FramesUntilShown("A terrible shame."));
  const std::string card = "Canvas/Panel/Talk/MomentShare";
  ASSERT_TRUE(Shown(play, card));
  auto* pic = play.rt().Find(card + "/Pic")->GetComponent<engine::Image>();
  ASSERT_TRUE(pic->sprite);
  EXPECT_EQ(pic->sprite->name, "Candlelight_Still");
  ASSERT_TRUE(play.Do("tap " + card + "/ButtonShare"));
  ASSERT_TRUE(play.Do("wait 0.5"));
  // Read back upright at the still's own size, the night window above the floor.
  engine::RgbaImage shared;
  std::string why;
  ASSERT_TRUE(engine::ReadPng(play.rt().dataFolder() / "ShareScreenShoot.png", shared, why)) << why;
  EXPECT_EQ(shared.width, 1080);
  EXPECT_EQ(shared.height, 1920);
  const std::uint8_t* moon = shared.At(670, 448);
  const std::uint8_t* sky = shared.At(670, 330);
  EXPECT_GT(moon[0], sky[0] + 60) << "the moon in the window, near the top";
  EXPECT_GT(sky[2], sky[0]) << "a blue night sky";
}

TEST(ShippedMoments, AVideoThatCannotPlayLetsTheStoryGoOn) {
  e2e::ContentCopy content;
  content.Edit("Velmora/SceneContainers/SceneContainer_1.xml", "video=\"HarbourMorning\"",
               "video=\"NoSuchClip\"");
  Playthrough play({}, 1, content.root());
  ASSERT_TRUE(play.StartAt(0, 6, 0));  // scene_6 opens on the harbour video
  // (its first line also brings a new blog post, which the player closes)
  const auto playUntil = [&](const std::string& text) {
    for (int i = 0; i < 300 && play.DialogueText().find(text) == std::string::npos; ++i)
      play.Step();
    return play.DialogueText().find(text) != std::string::npos;
  };
  ASSERT_TRUE(playUntil("On Sunday the storm was gone")) << play.DialogueText();
  EXPECT_TRUE(playUntil("old blue bench")) << play.DialogueText();
  EXPECT_FALSE(Shown(play, "MomentHolder/VideoMoment"));
  EXPECT_TRUE(Shown(play, "MomentHolder/EnableNextLine"));
}

TEST(ShippedPhones, TheChatKeepsEveryBubblesLineInOrderAfterSkipsAndNarration) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 5, 5));  // "Her phone buzzed on the counter."
  ASSERT_TRUE(play.FramesUntilShown("Her phone buzzed"));
  // Each line skipped as soon as it starts, then the knock at the door.
  for (const char* next : {"Power's out", "Alive. In the dark.", "The vet just ran",
                           "Nadia. It's a", "In this town?", "A moment later"}) {
    ReadOn(play);
    ASSERT_TRUE(play.FramesUntilShown(next)) << play.DialogueText();
  }
  play.Do("wait 1");
  EXPECT_EQ(Bubbles(play, "Chat_Nadia"),
            (std::vector<std::string>{
                "Power's out on the whole street! Are you alive?",
                "Alive. In the dark. Biscuit is hiding under the counter.",
                "The vet just ran past my window with a torch. Towards YOUR door.",
                "Nadia. It's a blackout, not a romance novel.",
                "In this town? Same thing. Light a candle and fix your hair!",
            }));
}

TEST(ShippedPhones, AnArabicBubbleIsItsWholeLineShapedInReadingOrder) {
  Playthrough play;
  play.rt().prefs().SetString("choosenLanguage", "_ar");
  ASSERT_TRUE(play.StartAt(0, 5, 5));
  const std::string first = "الكهرباء مقطوعة في الشارع كله! هل ما زلت على قيد الحياة؟";
  const std::string second =
      "الطبيب البيطري مر للتو أمام نافذتي ركضا ومعه مصباح يدوي. نحو بابك أنت!";
  for (int i = 0; i < 3; ++i) {
    ReadOn(play);
    play.Do("wait 0.5");
  }
  ReadOn(play);
  play.Do("wait 1");
  const std::vector<std::string> bubbles = Bubbles(play, "Chat_Nadia");
  ASSERT_GE(bubbles.size(), 3u);
  EXPECT_EQ(bubbles[0], velmora::StoryText::Prepare(first));
  // Longer than a line of the box: still the one shaped line, never its lines swapped.
  EXPECT_EQ(bubbles[2], velmora::StoryText::Prepare(second));
}

TEST(ShippedPhones, TheCallRingsThenTalks) {
  Playthrough play;
  ASSERT_TRUE(play.StartAt(0, 6, 14));  // "...'s phone rang in her pocket."
  const std::string phone = "Canvas/Panel/Talk/ActorHolder/Actor_Phone_Theo/Phone";
  ReadOn(play);
  ASSERT_TRUE(play.FramesUntilShown("Ring... ring..."));
  play.Do("wait 0.5");
  EXPECT_TRUE(Shown(play, phone + "/Ringing"));
  EXPECT_FALSE(Shown(play, phone + "/InCall"));
  ReadOn(play);
  ASSERT_TRUE(play.FramesUntilShown("Hello?"));
  ReadOn(play);
  ASSERT_TRUE(play.FramesUntilShown("Hi, it's Theo."));
  play.Do("wait 0.5");
  EXPECT_TRUE(Shown(play, phone + "/InCall"));
  EXPECT_FALSE(Shown(play, phone + "/Ringing"));
}

}  // namespace

// The video player on a clip of pictures: frames at the frame rate into the
// target texture, one end signal, looping, and a clip that cannot play.

#include "engine/media/video_player.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "tests/support/test_runtime.h"

namespace {

// Each test starts from a content folder with two sheets: Clip lists four 40 by 20 pictures, and
// Broken lists f0 and then a picture whose file is not written. At 10 frames a second, Clip lasts
// 4 / 10 = 0.4 s, the length that the timings in the tests are worked out from. The listeners only
// count and collect, so a test can check both that a signal came and that it came no more often
// than expected.
class VideoPlayerTest : public ::testing::Test {
 protected:
  VideoPlayerTest() : rt(content.path()) {
    std::string index = "<pictureIndex><sheet name=\"Clip\">";
    for (int i = 0; i < 4; ++i) {
      content.Write("Videos/art/f" + std::to_string(i) + ".svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20"/>)");
      index += "<sprite name=\"f" + std::to_string(i) + "\" svg=\"art/f" + std::to_string(i) +
               ".svg\"/>";
    }
    index +=
        "</sheet><sheet name=\"Broken\"><sprite name=\"f0\" svg=\"art/f0.svg\"/>"
        "<sprite name=\"gone\" svg=\"art/gone.svg\"/></sheet></pictureIndex>";
    content.Write("Videos/PictureIndex.xml", index);
    player = rt->CreateObject("Video")->AddComponent<engine::VideoPlayer>();
    player->url = "Videos/Clip";
    player->frameRate = 10;
    player->targetTexture = std::make_shared<engine::Texture>();
    player->loopPointReached.AddListener([this] { ++ends; });
    player->errorReceived.AddListener([this](std::string why) { errors.push_back(why); });
  }

  // Declared before rt because members are constructed in declaration order and rt is built from
  // content.path().
  testing_support::TempFolder content;
  testing_support::TestRuntime rt;
  engine::VideoPlayer* player = nullptr;
  int ends = 0;
  std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, FramesFollowTheRateIntoTheTargetAndTheEndSignalsOnce) {
  EXPECT_EQ(player->frame(), -1);
  player->Play();
  EXPECT_EQ(player->frameCount(), 4u);
  EXPECT_DOUBLE_EQ(player->length(), 0.4);
  EXPECT_EQ(player->frame(), 0);
  EXPECT_EQ(player->targetTexture->path, "Videos/art/f0.svg");
  EXPECT_EQ(player->targetTexture->width, 40);
  // 0.25 s at 10 frames a second is 2.5 frame times, so frame 2 is showing. Stopping halfway
  // through a frame keeps the check clear of rounding at a frame boundary.
  rt.Run(0.25, 0.05);
  EXPECT_EQ(player->frame(), 2);
  EXPECT_EQ(player->targetTexture->path, "Videos/art/f2.svg");
  EXPECT_EQ(ends, 0);
  // The running total is now 0.55 s, past the 0.4 s length, so the clip ends within this run.
  rt.Run(0.3, 0.05);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 3);  // stops on its last frame
  EXPECT_EQ(ends, 1);
  rt.Run(0.2, 0.05);
  EXPECT_EQ(ends, 1);
  // Playing again starts over; Stop goes back before the first frame.
  player->Play();
  EXPECT_EQ(player->frame(), 0);
  player->Stop();
  EXPECT_EQ(player->frame(), -1);
  EXPECT_TRUE(player->targetTexture->path.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, ALoopingClipWrapsWithoutEnding) {
  player->isLooping = true;
  player->Play();
  // 0.55 s is 5.5 frame times. Frame number 5 wraps past the four frames to 5 - 4 = 1.
  rt.Run(0.55, 0.05);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frame(), 1);
  EXPECT_EQ(ends, 0);
}

TEST_F(VideoPlayerTest, AClipThatCannotPlaySignalsItsErrorOnTheNextFrame) {
  engine::LogCapture log;
  const struct {
    const char* url;
    double rate;
    const char* says;
  } cases[] = {
      {"Videos/Nothing", 10, "no clip at Videos/Nothing"},
      {"Videos/Broken", 10, "frame 1 of Videos/Broken is not shipped"},
      {"Videos/Clip", 0, "frame rate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    // The cases share one player and one list, so the list is emptied to make the count of one
    // below belong to this case alone.
    errors.clear();
    player->url = c.url;
    player->frameRate = c.rate;
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(errors.empty());  // never inside Play
    rt.Frames(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.says), std::string::npos) << errors[0];
    EXPECT_EQ(ends, 0);
  }
}

}  // namespace

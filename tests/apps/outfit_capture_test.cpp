// The editor's camera button, pressed in the real game on a 1080 x 1920
// screen: the capture is 1024 x 1820, shows what the screen shows where no
// control covers the room (same colours, top row first), and its copy is in
// the gallery album.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/media/png_file.h"
#include "tests/apps/run_velmora.h"

namespace {

namespace fs = std::filesystem;
using e2e::CommonArgs;
using e2e::Result;
using e2e::RunVelmora;

std::vector<fs::path> Pictures(const fs::path& folder) {
  std::vector<fs::path> out;
  if (fs::exists(folder))
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path());
  return out;
}

TEST(OutfitCapture, TheGalleryGetsTheRoomAndTheHeroineAsTheScreenShowsThem) {
  testing_support::TempFolder data;
  const fs::path shot = data.path() / "screen.png";
  const fs::path script = data.Write("capture.script",
                                     "wait 2\n"
                                     "tap Canvas/Panel/ButtonCapture\n"
                                     "wait 1\n"
                                     "shot " +
                                         shot.string() + "\n");
  const Result r = RunVelmora("script " + script.string() +
                              " --start EditorCharacter --size 1080x1920 " + CommonArgs(data));
  ASSERT_EQ(r.status, 0) << r.output;

  const std::vector<fs::path> captures = Pictures(data.path() / "OutfitCapture");
  ASSERT_EQ(captures.size(), 1u);
  const fs::path gallery = data.path() / "Gallery" / "Velmora" / captures[0].filename();
  ASSERT_TRUE(fs::exists(gallery));
  EXPECT_EQ(e2e::ReadAll(gallery), e2e::ReadAll(captures[0]));

  engine::RgbaImage capture, screen;
  std::string why;
  ASSERT_TRUE(engine::ReadPng(captures[0], capture, why)) << why;
  ASSERT_TRUE(engine::ReadPng(shot, screen, why)) << why;
  EXPECT_EQ(capture.width, 1024);
  EXPECT_EQ(capture.height, 1820);
  // Where the room shows between the controls: the wall, the sky, a
  // curtain, the sofa, the plant pot.
  const struct {
    int x, y;
  } probes[] = {{700, 60}, {700, 300}, {180, 600}, {60, 1160}, {630, 1320}};
  for (const auto& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    const std::uint8_t* seen = screen.At(p.x, p.y);
    const std::uint8_t* kept = capture.At(p.x * 1024 / 1080, p.y * 1024 / 1080);
    for (int c = 0; c < 3; ++c) EXPECT_LE(std::abs(seen[c] - kept[c]), 12) << "channel " << c;
  }
}

}  // namespace

// Sharing a picture and capturing the outfit, on a renderer that paints
// patterns whose pixels say where they came from: the share picture upright
// for "Pic" and turned a quarter otherwise, at its sprite's size; nothing
// shared without a picture or after a failed write; captures 1024 wide, top
// row first, one at a time, under names that are never reused, copied into
// the gallery album.

#include "src/services/share_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/camera.h"
#include "engine/media/frame_renderer.h"
#include "engine/media/png_file.h"
#include "engine/media/texture.h"
#include "engine/ui/image.h"
#include "native/desktop/desktop_activity.h"
#include "tests/support/recording_activity.h"
#include "tests/support/test_runtime.h"

namespace {

namespace fs = std::filesystem;
using velmora::CaptureCam;
using velmora::ShareManager;

// A sprite's pixel (x, y) is (10x, 10y, 7); a camera's upper half is red and
// its lower half blue.
class PatternRenderer : public engine::FrameRenderer {
 public:
  // Makes the camera and sprite pictures fail. RenderScreen refuses whatever this says, so nothing
  // can pass a test by reading the screen instead.
  bool fail = false;
  // Counts attempts, not successes: it goes up before fail is looked at.
  int cameraPictures = 0;

  bool RenderScreen(engine::Runtime&, int, int, engine::Texture&, std::string& why) override {
    why = "no screen here";
    return false;
  }
  // The size is read from out, so the caller has to set width and height beforehand. RenderSprite
  // differs: it writes the size it was asked for into out.
  bool RenderCamera(engine::Runtime&, const engine::Camera&, engine::Texture& out,
                    std::string& why) override {
    ++cameraPictures;
    if (fail) return (why = "the camera failed", false);
    out.channels = 4;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) {
        std::uint8_t* p = &out.pixels[(static_cast<size_t>(y) * out.width + x) * 4];
        // Row 0 is the top. At a height of 1820, rows 0 to 909 are red and rows from 910 on are
        // blue.
        const bool upper = y < out.height / 2;
        p[0] = upper ? 220 : 10, p[1] = 20, p[2] = upper ? 10 : 230, p[3] = 255;
      }
    return true;
  }
  bool RenderSprite(engine::Runtime&, const engine::Sprite&, int width, int height,
                    engine::Texture& out, std::string& why) override {
    if (fail) return (why = "the sprite failed", false);
    out.width = width, out.height = height, out.channels = 4;
    out.pixels.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint8_t* p = &out.pixels[(static_cast<size_t>(y) * width + x) * 4];
        // A byte holds 10 * x only up to x = 25. The 6 by 4 sprites used here reach 50 and 30, so
        // each pixel still names its source.
        p[0] = static_cast<std::uint8_t>(10 * x), p[1] = static_cast<std::uint8_t>(10 * y);
        p[2] = 7, p[3] = 255;
      }
    return true;
  }
};

// The rect gives the size that the shared picture is expected to have. PatternRenderer ignores the
// sprite itself and never opens the picture path.
engine::SpritePtr ShippedSprite(float width, float height) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "Prop_Moment";
  sprite->picture = "Velmora/UI/art/prop_moment.svg";
  sprite->rect = {0, 0, width, height};
  return sprite;
}

// Binary mode keeps the bytes unchanged for an exact comparison. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A failed read marks the test as failed but does not stop it, so the size should be checked
// before pixels are read from the result.
engine::RgbaImage ReadBack(const fs::path& file) {
  engine::RgbaImage image;
  std::string why;
  EXPECT_TRUE(engine::ReadPng(file, image, why)) << file << ": " << why;
  return image;
}

struct Sharing : ::testing::Test {
  testing_support::TestRuntime rt;
  engine::LogCapture log;
  PatternRenderer* renderer = nullptr;

  void SetUp() override {
    auto owned = std::make_unique<PatternRenderer>();
    // The plain pointer is taken before ownership moves to the runtime, so that tests can still
    // switch fail and read the count.
    renderer = owned.get();
    rt->SetFrameRenderer(std::move(owned));
  }
  // An image element `name` showing `sprite`, and a share manager beside it.
  engine::Image* Element(const std::string& name, engine::SpritePtr sprite) {
    engine::GameObject* o = rt->CreateObject(name);
    return o->AddComponent<engine::Image>(std::move(sprite));
  }
  // Created on first use and then kept, so repeated shares in a test go through the same manager.
  ShareManager* Manager() {
    if (!manager) manager = rt->CreateObject("Share")->AddComponent<ShareManager>();
    return manager;
  }
  void Share(engine::Image* image) {
    Manager()->SetShareDesign(image);
    // Sharing is not expected to be finished when SetShareDesign returns; the frames give it time
    // before the results are checked.
    rt.Frames(6);
  }
  ShareManager* manager = nullptr;
};

TEST_F(Sharing, PicStaysUprightAnyOtherElementIsTurnedAQuarterCounterClockwise) {
  auto& device = testing_support::InstallRecordingActivity(rt.rt());
  Share(Element("Pic", ShippedSprite(6, 4)));
  const fs::path file = rt.data() / "ShareScreenShoot.png";
  engine::RgbaImage upright = ReadBack(file);
  ASSERT_EQ(upright.width, 6);
  ASSERT_EQ(upright.height, 4);
  // Pixel (5, 1) was painted as (50, 10), so finding it in the same place proves that the picture
  // was neither turned nor mirrored.
  EXPECT_EQ(upright.At(5, 1)[0], 50);
  EXPECT_EQ(upright.At(5, 1)[1], 10);
  ASSERT_EQ(device.Count("ShareToAll"), 1);
  // rfind with position 0 asks whether the text begins with the path, so the file is the first
  // argument. What follows it is left open.
  EXPECT_EQ(engine::ArgsToString(device.calls().back().args).rfind(file.string(), 0), 0u);

  // Sharing again replaces the file: turned, the sprite's top-right corner
  // is the picture's top-left, its top-left the bottom-left.
  Share(Element("Card", ShippedSprite(6, 4)));
  engine::RgbaImage turned = ReadBack(file);
  ASSERT_EQ(turned.width, 4);
  ASSERT_EQ(turned.height, 6);
  // A turned pixel (x, y) comes from the sprite's (5 - y, x). For example (1, 2) comes from (3, 1)
  // and must read 30 and 10. The four corners and one inner point rule out a turn the other way or
  // a mirror image.
  const struct {
    int x, y, sourceX, sourceY;
  } probes[] = {{0, 0, 5, 0}, {0, 5, 0, 0}, {3, 0, 5, 3}, {3, 5, 0, 3}, {1, 2, 3, 1}};
  for (const auto& p : probes) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    EXPECT_EQ(turned.At(p.x, p.y)[0], 10 * p.sourceX);
    EXPECT_EQ(turned.At(p.x, p.y)[1], 10 * p.sourceY);
  }
  EXPECT_EQ(device.Count("ShareToAll"), 2);
}

TEST_F(Sharing, WithoutAPictureOrAfterAFailedWriteNothingIsShared) {
  auto& device = testing_support::InstallRecordingActivity(rt.rt());
  Share(Element("Pic", ShippedSprite(6, 4)));
  ASSERT_EQ(device.Count("ShareToAll"), 1);
  // The bytes of a good share are kept, so that the failing cases below can be shown to leave the
  // file untouched.
  const std::string earlier = ReadAll(rt.data() / "ShareScreenShoot.png");

  Manager()->SetShareDesign(nullptr);
  EXPECT_TRUE(log.Contains("SetShareDesign get null for Image UI"));
  const struct {
    const char* what;
    engine::SpritePtr sprite;
    bool renderFails;
  } cases[] = {
      {"no sprite", nullptr, false},
      {"a placeholder", engine::Sprite::Placeholder("Prop_Missing"), false},
      {"a picture that cannot be read back", ShippedSprite(6, 4), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Rendering works in the first two cases, so there the missing picture alone has to stop the
    // share.
    renderer->fail = c.renderFails;
    // Without clearing, the lines from an earlier case would satisfy the checks of the next one.
    log.Clear();
    Share(Element("Pic", c.sprite));
    EXPECT_TRUE(log.Contains("Textura screen shoot shared je prazna - null"));
    EXPECT_TRUE(log.Contains("nothing to share"));
  }
  EXPECT_EQ(device.Count("ShareToAll"), 1) << "the earlier picture is not shared again";
  EXPECT_EQ(ReadAll(rt.data() / "ShareScreenShoot.png"), earlier);

  // The file cannot be written (its name is taken by a folder).
  renderer->fail = false;
  fs::remove(rt.data() / "ShareScreenShoot.png");
  // A folder now has the file's name, and the folder inside keeps it from being empty, so a plain
  // remove cannot clear the way either.
  fs::create_directories(rt.data() / "ShareScreenShoot.png" / "inside");
  Share(Element("Pic", ShippedSprite(6, 4)));
  EXPECT_TRUE(log.Contains("could not be written"));
  EXPECT_EQ(device.Count("ShareToAll"), 1);
}

// Uses the desktop activity in place of the recording one, so the gallery copy ends up as a real
// file under the runtime's data folder.
struct Capturing : Sharing {
  CaptureCam* capture = nullptr;
  engine::Camera* camera = nullptr;
  velmora::DesktopActivity* desktop = nullptr;

  void SetUp() override {
    // The test framework calls just the most derived SetUp. Without this line no renderer is
    // installed and renderer stays null.
    Sharing::SetUp();
    auto owned = std::make_unique<velmora::DesktopActivity>(rt.rt());
    desktop = owned.get();
    rt->SetNativeActivity(std::move(owned));
  }
  void Build(int width, int height) {
    // The screen size is set before the camera and the capture component exist, as the capture's
    // height follows from it.
    rt->SetScreenSize(width, height);
    engine::GameObject* lens = rt->CreateObject("Lens");
    camera = lens->AddComponent<engine::Camera>();
    capture = lens->AddComponent<CaptureCam>();
    rt.Frames(1);
  }
  std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    // Iterating over a missing folder would throw, so one that was never created counts as empty.
    // The names are sorted because directory order is unspecified.
    if (fs::exists(folder))
      for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(Capturing, TheCaptureIs1024WideTopRowFirstAndGoesIntoTheGalleryAlbum) {
  Build(1080, 1920);
  capture->CaptureScreen();
  // No frame has run since the first call, so that capture is still under way. This one is refused
  // with a log line, and one camera picture is taken.
  capture->CaptureScreen();  // a second tap while the first runs
  rt.Run(0.5);
  EXPECT_EQ(renderer->cameraPictures, 1);
  EXPECT_TRUE(log.Contains("a capture is being taken"));
  EXPECT_EQ(camera->targetTexture, nullptr) << "the camera draws to the screen again";

  const std::vector<std::string> files = Files(rt.data() / "OutfitCapture");
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files, Files(rt.data() / "Gallery" / "Velmora"));
  engine::RgbaImage picture = ReadBack(rt.data() / "OutfitCapture" / files[0]);
  EXPECT_EQ(picture.width, 1024);
  // 1920 * 1024 / 1080 is 1820.4, cut to 1820.
  EXPECT_EQ(picture.height, 1820);
  // Row 10 lies in the red upper half and row 1810 in the blue lower half. A picture written
  // bottom row first would fail both checks.
  EXPECT_GT(picture.At(500, 10)[0], 200) << "the camera's top is the picture's top";
  EXPECT_GT(picture.At(500, 1810)[2], 200);

  // Another capture in the same second keeps the first file.
  capture->CaptureScreen();
  rt.Run(0.5);
  const std::vector<std::string> both = Files(rt.data() / "OutfitCapture");
  ASSERT_EQ(both.size(), 2u);
  // The list is sorted, so this also requires the new name to sort after the first one.
  EXPECT_EQ(both[0], files[0]);
  EXPECT_EQ(both, Files(rt.data() / "Gallery" / "Velmora"));
}

TEST_F(Capturing, AnOddScreenKeepsItsAspectAndAFailedPictureWritesNothing) {
  Build(12, 20);
  capture->CaptureScreen();
  rt.Run(0.5);
  const std::vector<std::string> files = Files(rt.data() / "OutfitCapture");
  ASSERT_EQ(files.size(), 1u);
  // Multiplying first matters: 20 * 1024 / 12 gives 1706, while 1024 / 12 * 20 would give 1700.
  EXPECT_EQ(ReadBack(rt.data() / "OutfitCapture" / files[0]).height, 20 * 1024 / 12);

  renderer->fail = true;
  capture->CaptureScreen();
  rt.Run(0.5);
  EXPECT_TRUE(log.Contains("CaptureCam: nothing was captured"));
  // The one file in each folder is from the successful capture above, so the failed one left
  // neither a picture nor a gallery copy.
  EXPECT_EQ(Files(rt.data() / "OutfitCapture").size(), 1u);
  EXPECT_EQ(Files(rt.data() / "Gallery" / "Velmora").size(), 1u);
}

}  // namespace

// The game's pictures of itself: a canvas that draws its own world pieces
// through its camera, a camera's picture (what it alone sees), the screen,
// and a sprite read back.

#include <gtest/gtest.h>

#include <string>

#include "engine/media/camera.h"
#include "engine/media/renderer.h"
#include "engine/media/texture.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen.h"
#include "engine/render/offscreen_frame_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::Color;
using engine::GameObject;

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

Rgb At(const engine::Texture& t, int x, int y) {
  const auto* p = t.pixels.data() + (static_cast<size_t>(y) * t.width + x) * t.channels;
  return {p[0], p[1], p[2]};
}

// A stage with one red piece framed by its camera, behind it a grey back
// canvas, and over it an overlay canvas: a blue cover, then a green world
// piece drawn through the overlay's own camera, then a small white box.
class FrameRendererTest : public ::testing::Test {
 protected:
  FrameRendererTest() : rt(content.path()) {
    content.Write("white.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                               R"(<rect width="10" height="10" fill="#ffffff"/></svg>)");
    content.Write("halves.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)"
                  R"(<rect x="0" y="0" width="100" height="100" fill="#ff0000"/>)"
                  R"(<rect x="100" y="0" width="100" height="100" fill="#0000ff"/></svg>)");
    rt->SetFrameRenderer(std::make_unique<engine::OffscreenFrameRenderer>(rt->resources()));

    GameObject* back = Root("Back", {0.5f, 0.5f, 0.5f, 1});
    back->GetComponent<engine::Canvas>()->sortingOrder = -1;
    Piece(rt->CreateObject("Stage"), "Red", {1, 0, 0, 1}, {-3, 0});
    stageCamera = CameraAt(rt->CreateObject("Stage Camera"));

    overlay = rt->CreateObject("Overlay");
    overlay->transform().size = {1080, 1920};
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    Box(overlay, "Cover", {0, 480}, {1080, 960}, {0, 0, 1, 1});  // the upper half
    Piece(overlay, "Green", {0, 1, 0, 1}, {0, 2});
    Box(overlay, "Dot", {0, 200}, {100, 100}, {1, 1, 1, 1});
    overlayCamera = CameraAt(overlay->AddChild("Overlay Camera"));
    overlayCamera->depth = 1;
    canvas->worldCamera = overlayCamera;
  }

  GameObject* Root(const std::string& name, Color color) {
    GameObject* c = rt->CreateObject(name);
    c->transform().size = {1080, 1920};
    c->AddComponent<engine::Canvas>();
    c->AddComponent<engine::Image>()->color = color;
    return c;
  }
  static void Box(GameObject* parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                  Color color) {
    GameObject* o = parent->AddChild(name);
    o->transform().SetAnchoredPosition(at);
    o->transform().size = size;
    o->AddComponent<engine::Image>()->color = color;
  }
  // A 4 x 4 unit (400 reference pixels) white piece tinted `color`, its centre at `at` units.
  void Piece(GameObject* parent, const std::string& name, Color color, engine::Vec2 at) {
    GameObject* o = parent->AddChild(name);
    o->transform().localPosition = {at.x, at.y, 0};
    o->transform().size = {4, 4};
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->picture = "white.svg";
    sprite->rect = {0, 0, 10, 10};
    r->sprite = sprite;
    r->color = color;
  }
  static engine::Camera* CameraAt(GameObject* o) {
    o->transform().localPosition = {0, 0, -engine::Camera::OneToOneDistance(60)};
    return o->AddComponent<engine::Camera>();
  }
  engine::Texture Screen() {
    engine::Texture t;
    std::string why;
    EXPECT_TRUE(rt->frameRenderer()->RenderScreen(rt.rt(), 108, 192, t, why)) << why;
    return t;
  }

  testing_support::TempFolder content;
  testing_support::TestRuntime rt;
  GameObject* overlay = nullptr;
  engine::Camera* stageCamera = nullptr;
  engine::Camera* overlayCamera = nullptr;
};

// Pixel (x, y) of a 108 x 192 picture is canvas point (10x - 540, 960 - 10y),
// of a 54 x 96 one (20x - 540, 960 - 20y).
TEST_F(FrameRendererTest, ACanvasDrawsItsWorldPiecesThroughItsCameraInTreeOrder) {
  engine::Texture shot = Screen();
  EXPECT_EQ(At(shot, 24, 106), (Rgb{255, 0, 0}));      // the stage piece's lower half
  EXPECT_EQ(At(shot, 24, 86), (Rgb{0, 0, 255}));       // the cover hides its upper half
  EXPECT_EQ(At(shot, 70, 60), (Rgb{0, 255, 0}));       // the overlay's piece over its cover
  EXPECT_EQ(At(shot, 54, 76), (Rgb{255, 255, 255}));   // the box after it, over the piece
  EXPECT_EQ(At(shot, 90, 150), (Rgb{128, 128, 128}));  // the back canvas elsewhere

  // The stage camera moves; the overlay's pieces stay with their own camera.
  stageCamera->transform().localPosition.x = 6;
  shot = Screen();
  EXPECT_EQ(At(shot, 24, 106), (Rgb{128, 128, 128}));
  EXPECT_EQ(At(shot, 70, 60), (Rgb{0, 255, 0}));

  // Without its camera the overlay's pieces are not drawn; its pictures are.
  overlayCamera->SetEnabled(false);
  shot = Screen();
  EXPECT_EQ(At(shot, 70, 60), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(shot, 54, 76), (Rgb{255, 255, 255}));
}

TEST_F(FrameRendererTest, ACameraPictureShowsWhatThatCameraAloneSees) {
  auto target = std::make_shared<engine::Texture>();
  target->width = 54;
  target->height = 96;
  stageCamera->targetTexture = target;
  stageCamera->backgroundColor = {0, 0, 0, 1};
  ASSERT_TRUE(stageCamera->Render());
  ASSERT_EQ(target->pixels.size(), 54u * 96 * 4);
  // The back canvas and the stage, no overlay over them.
  EXPECT_EQ(At(*target, 12, 15), (Rgb{128, 128, 128}));
  EXPECT_EQ(At(*target, 12, 45), (Rgb{255, 0, 0}));

  // The overlay's camera sees its canvas alone, on its background colour.
  overlayCamera->targetTexture = target;
  overlayCamera->backgroundColor = {1, 1, 0, 1};
  ASSERT_TRUE(overlayCamera->Render());
  EXPECT_EQ(At(*target, 35, 35), (Rgb{0, 255, 0}));
  EXPECT_EQ(At(*target, 12, 75), (Rgb{255, 255, 0}));  // no stage, no back canvas
}

TEST_F(FrameRendererTest, ASpriteIsReadBackAtTheSizeAskedAndMissingPicturesAreRefused) {
  auto halves = std::make_shared<engine::Sprite>();
  halves->name = "Halves";
  halves->picture = "halves.svg";
  halves->rect = {0, 0, 200, 100};
  engine::Texture out;
  std::string why;
  ASSERT_TRUE(rt->frameRenderer()->RenderSprite(rt.rt(), *halves, 40, 20, out, why)) << why;
  EXPECT_EQ(out.width, 40);
  EXPECT_EQ(out.height, 20);
  EXPECT_EQ(At(out, 5, 10), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(out, 35, 10), (Rgb{0, 0, 255}));

  EXPECT_FALSE(rt->frameRenderer()->RenderSprite(rt.rt(), *engine::Sprite::Placeholder("Gone"), 40,
                                                 20, out, why));
  EXPECT_NE(why.find("Gone"), std::string::npos);

  // A camera without a renderer or without a target says so and draws nothing.
  engine::LogCapture log;
  EXPECT_FALSE(stageCamera->Render());
  EXPECT_TRUE(log.Contains("no target texture"));
  rt->SetFrameRenderer(nullptr);
  stageCamera->targetTexture = std::make_shared<engine::Texture>(out);
  EXPECT_FALSE(stageCamera->Render());
  EXPECT_TRUE(log.Contains("no frame renderer"));
}

TEST_F(FrameRendererTest, ARectMaskClipsWhatLiesBelowItAndTheTapsThere) {
  // A viewport over the lower left quarter; its content reaches far above it.
  GameObject* viewport = overlay->AddChild("Viewport");
  viewport->transform().SetAnchoredPosition({-270, -480});
  viewport->transform().size = {540, 960};
  viewport->AddComponent<engine::RectMask>();
  Box(viewport, "Content", {0, 480}, {540, 1920}, {1, 0, 1, 1});
  viewport->Find("Content")->AddComponent<engine::Button>();
  engine::Texture shot = Screen();
  EXPECT_EQ(At(shot, 24, 150), (Rgb{255, 0, 255}));  // inside the viewport
  EXPECT_EQ(At(shot, 24, 86), (Rgb{0, 0, 255}));     // above it: the cover, not the content
  const engine::DrawList list = engine::BuildDrawList(rt.rt());
  auto* content = viewport->Find("Content")->GetComponent<engine::Button>();
  EXPECT_EQ(engine::ButtonAt(list, {-300, -540}), content);
  EXPECT_EQ(engine::ButtonAt(list, {-300, 300}), nullptr);
}

}  // namespace

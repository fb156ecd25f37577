// The renderer on small authored trees, drawn offscreen: colours at known
// points, canvas groups, the stage's draw order, material colours and
// camera, open and closed panels, text inside its rectangle, right-to-left
// text, letterboxing, pictures (PNG, SVG regions) and their placeholders,
// and which button a tap reaches.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/media/camera.h"
#include "engine/media/particle_system.h"
#include "engine/media/renderer.h"
#include "engine/render/font_text_measure.h"
#include "engine/render/offscreen.h"
#include "engine/render/text_drawer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  }
};

bool Near(Rgb a, Rgb b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

// A white 4 x 4 picture, a left-red / right-blue SVG and two damaged pictures.
class RenderTest : public ::testing::Test {
 protected:
  RenderTest() : rt(content.path()) {
    engine::RgbaImage white{4, 4, std::vector<std::uint8_t>(64, 255)};
    std::string why;
    EXPECT_TRUE(engine::WritePng(content.path() / "white.png", white, why)) << why;
    content.Write("halves.svg",
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)"
                  R"(<rect x="0" y="0" width="100" height="100" fill="#ff0000"/>)"
                  R"(<rect x="100" y="0" width="100" height="100" fill="#0000ff"/></svg>)");
    content.Write("broken.svg", "<svg viewBox='0 0 10 10'><rect width='10'");
    content.Write("empty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)");
    content.Write("broken.png", "not a picture at all");
  }

  // A root canvas filling the reference canvas with a plain colour.
  GameObject* Canvas(const std::string& name, Color background, int order = 0) {
    GameObject* c = rt->CreateObject(name);
    c->transform().size = {1080, 1920};
    c->AddComponent<engine::Canvas>()->sortingOrder = order;
    c->AddComponent<engine::Image>()->color = background;
    return c;
  }
  static engine::Image* Box(GameObject* parent, const std::string& name, Vec2 at, Vec2 size,
                            Color color) {
    GameObject* o = parent->AddChild(name);
    o->transform().SetAnchoredPosition(at);
    o->transform().size = size;
    auto* image = o->AddComponent<engine::Image>();
    image->color = color;
    return image;
  }
  static engine::SpritePtr Picture(const std::string& path, engine::Rect rect = {}) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = path;
    s->picture = path;
    s->rect = rect;
    return s;
  }
  // Draws at 108 x 192 (a tenth of the canvas) unless told otherwise.
  engine::RgbaImage Draw(int w = 108, int h = 192) {
    engine::Offscreen shot(w, h, rt->resources());
    shot.Draw(rt.rt());
    culled = shot.lastList().culled;
    return shot.Pixels();
  }
  static Rgb At(const engine::RgbaImage& image, int x, int y) {
    const auto* p = image.At(x, y);
    return {p[0], p[1], p[2]};
  }
  // Pixels of `image` inside [x0, x1) x [y0, y1) that differ from `background`.
  static int Ink(const engine::RgbaImage& image, int x0, int y0, int x1, int y1, Rgb background) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += !Near(At(image, x, y), background, 24);
    return n;
  }

  // Which pixels hold ink, cropped to the ink's bounding box (row by row).
  static std::vector<std::string> InkShape(const engine::RgbaImage& image, Rgb background) {
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (!Near(At(image, x, y), background, 120)) {
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    std::vector<std::string> rows;
    for (int y = y0; y <= y1; ++y) {
      std::string row;
      for (int x = x0; x <= x1; ++x) row += Near(At(image, x, y), background, 120) ? '.' : '#';
      rows.push_back(row);
    }
    return rows;
  }

  testing_support::TempFolder content;
  testing_support::TestRuntime rt;
  int culled = 0;
};

TEST_F(RenderTest, ImagesFillTheirRectanglesAndTheCanvasIsLetterboxed) {
  GameObject* canvas = Canvas("Canvas", {0, 1, 0, 1});
  Box(canvas, "TopLeft", {-270, 480}, {540, 960}, {1, 0, 0, 1});
  engine::RgbaImage image = Draw();
  EXPECT_EQ(At(image, 10, 10), (Rgb{255, 0, 0}));    // the top-left quarter
  EXPECT_EQ(At(image, 60, 10), (Rgb{0, 255, 0}));    // beside it
  EXPECT_EQ(At(image, 10, 150), (Rgb{0, 255, 0}));   // below it
  EXPECT_EQ(At(image, 107, 191), (Rgb{0, 255, 0}));  // the canvas reaches the corner

  // A square output: the canvas is 108 wide in the middle, black bars beside it.
  image = Draw(192, 192);
  EXPECT_EQ(At(image, 20, 96), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(image, 171, 96), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(image, 44, 10), (Rgb{255, 0, 0}));
  EXPECT_EQ(At(image, 140, 10), (Rgb{0, 255, 0}));
}

TEST_F(RenderTest, CanvasGroupsFadeTheirSubtreeAndCanvasesDrawInOrder) {
  GameObject* over = Canvas("Over", {0, 0, 0, 0}, 1);
  GameObject* panel = Box(over, "Panel", {}, {1080, 960}, {1, 0, 0, 1})->gameObject();
  panel->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  Canvas("Under", {1, 1, 1, 1});  // created later, drawn first (lower order)
  const engine::RgbaImage image = Draw();
  EXPECT_TRUE(Near(At(image, 54, 96), {255, 128, 128})) << At(image, 54, 96);
  EXPECT_EQ(At(image, 54, 10), (Rgb{255, 255, 255}));
}

TEST_F(RenderTest, StagePiecesDrawInOrderWithMaterialColoursThroughTheCamera) {
  Canvas("Back", {0, 0, 0, 1}, -1);
  GameObject* actor = rt->CreateObject("Actor");
  auto piece = [&](const std::string& name, Vec2 at, int order, Color color) {
    GameObject* o = actor->AddChild(name);
    o->transform().localPosition = {at.x, at.y, 0};
    o->transform().size = {2, 2};  // 200 reference pixels at one to one
    auto* mesh = o->AddComponent<engine::SkinnedSpriteMesh>(name);
    mesh->sprite = Picture("white.png");
    mesh->sortingOrder = order;
    mesh->color = color;
    return mesh;
  };
  // The front piece is built first: the order, not the tree, puts it on top.
  auto* hair = piece("Hair", {0.5f, 0}, 70, Color::White());
  auto material = std::make_shared<engine::Material>("Hair");
  material->color = {0, 0, 1, 1};
  hair->SetSharedMaterial(material);
  piece("Skin", {-0.5f, 0}, 10, {1, 0, 0, 1});
  GameObject* camera = rt->CreateObject("Camera");
  auto* lens = camera->AddComponent<engine::Camera>();
  camera->transform().localPosition = {0, 0, -engine::Camera::OneToOneDistance(60)};

  engine::RgbaImage image = Draw();
  EXPECT_EQ(At(image, 45, 96), (Rgb{255, 0, 0}));  // the skin alone
  EXPECT_EQ(At(image, 55, 96), (Rgb{0, 0, 255}));  // the hair over the skin
  EXPECT_EQ(At(image, 63, 96), (Rgb{0, 0, 255}));  // the hair alone
  EXPECT_EQ(At(image, 54, 80), (Rgb{0, 0, 0}));    // above both (200 px tall at 1:1)

  // The camera moves right by one unit (100 reference pixels): the stage moves left.
  camera->transform().localPosition.x = 1;
  image = Draw();
  EXPECT_EQ(At(image, 45, 96), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(image, 30, 96), (Rgb{255, 0, 0}));
  // A narrower view magnifies: 20 degrees shows the pieces about 3.3 times as tall.
  camera->transform().localPosition.x = 0;
  lens->SetFieldOfView(20);
  image = Draw();
  EXPECT_EQ(At(image, 54, 70), (Rgb{0, 0, 255}));
  // Far out of frame, the pieces are culled.
  actor->transform().localPosition.y = 50;
  image = Draw();
  EXPECT_EQ(culled, 2);
  EXPECT_EQ(At(image, 54, 96), (Rgb{0, 0, 0}));
}

TEST_F(RenderTest, APanelDrawsItsOpenAndClosedStatesDifferently) {
  GameObject* canvas = Canvas("Canvas", {1, 1, 1, 1});
  GameObject* panel = Box(canvas, "Panel", {}, {800, 800}, {0, 0, 1, 1})->gameObject();
  engine::OpenCloseOptions options;
  options.openDuration = options.closeDuration = 0.2f;
  options.look = engine::OpenCloseLook::Grow();
  auto* animator = panel->AddComponent<engine::Animator>(engine::MakeOpenCloseController(options));
  rt.Frames(1);
  EXPECT_EQ(At(Draw(), 54, 96), (Rgb{255, 255, 255})) << "closed: not shown";
  animator->SetBool("IsOpen", true);
  rt.Frames(6, 0.05);
  engine::RgbaImage open = Draw();
  EXPECT_EQ(At(open, 54, 96), (Rgb{0, 0, 255}));
  EXPECT_EQ(At(open, 16, 96), (Rgb{0, 0, 255}));  // its full width
}

TEST_F(RenderTest, TextStaysInsideItsRectangle) {
  GameObject* canvas = Canvas("Canvas", {1, 1, 1, 1});
  GameObject* o = canvas->AddChild("Label");
  o->transform().SetAnchoredPosition({0, 200});
  o->transform().size = {600, 400};
  auto* text = o->AddComponent<engine::Text>(
      "A long line that has to wrap several times to stay inside the box it was given.");
  text->fontSize = 60;
  text->color = Color::Black();
  const engine::RgbaImage image = Draw(540, 960);
  // The rectangle: x 120..420, y 280..480 at this size.
  const Rgb white{255, 255, 255};
  EXPECT_GT(Ink(image, 120, 280, 420, 480, white), 500);
  EXPECT_EQ(Ink(image, 0, 0, 540, 278, white), 0);
  EXPECT_EQ(Ink(image, 0, 482, 540, 960, white), 0);
  EXPECT_EQ(Ink(image, 0, 0, 118, 960, white), 0);
  EXPECT_EQ(Ink(image, 422, 0, 540, 960, white), 0);
}

TEST_F(RenderTest, ABestFitLabelShrinksRatherThanCutAWord) {
  GameObject* canvas = Canvas("Canvas", {1, 1, 1, 1});
  GameObject* o = canvas->AddChild("Tab");
  o->transform().size = {110, 110};
  auto* text = o->AddComponent<engine::Text>("Clothes");
  text->fontSize = 44;  // two lines of it would fit the height, "Clothe" and "s"
  text->resizeTextForBestFit = true;
  text->resizeTextMinSize = 12;
  text->color = Color::Black();
  const auto ink = InkShape(Draw(1080, 1920), {255, 255, 255});
  EXPECT_LT(ink.size(), 44u) << "one line";
  ASSERT_FALSE(ink.empty());
  EXPECT_LE(ink.front().size(), 110u);
}

TEST_F(RenderTest, RightToLeftTextLinesUpOnTheRightAndWrapsInReadingOrder) {
  // Visual order, as the shaper gives it: the first word read is the rightmost.
  const std::string visual = "\uFE9D\uFE9D\uFE9D \uFE8F\uFE8F\uFE8F \uFE8D\uFE8D\uFE8D Mila";
  GameObject* canvas = Canvas("Canvas", {1, 1, 1, 1});
  GameObject* o = canvas->AddChild("Label");
  o->transform().size = {1000, 300};
  auto* text = o->AddComponent<engine::Text>(visual);
  text->font = "Noto Sans Arabic";
  text->fontSize = 80;
  text->color = Color::Black();
  const engine::RgbaImage image = Draw(540, 960);
  const Rgb white{255, 255, 255};
  // Left-aligned by the label, but a right-to-left line starts at the right.
  EXPECT_GT(Ink(image, 400, 405, 520, 560, white), 100);
  EXPECT_EQ(Ink(image, 20, 405, 60, 560, white), 0);

  // The Latin name has no glyphs in Noto Sans Arabic: it is drawn with DejaVu Sans.
  text->text = "Mila?";
  const auto fallback = InkShape(Draw(540, 960), white);
  text->font = "DejaVu Sans";
  const auto dejavu = InkShape(Draw(540, 960), white);
  EXPECT_FALSE(fallback.empty());
  EXPECT_EQ(fallback, dejavu);
  // A font that is not installed: DejaVu Sans, said once.
  engine::LogCapture log;
  text->font = "Comic Nowhere";
  EXPECT_EQ(InkShape(Draw(540, 960), white), dejavu);
  Draw(540, 960);
  EXPECT_EQ(log.CountContaining("no font \"Comic Nowhere\""), 1);

  // Narrow enough for two words a line: the words read first are on top.
  text->text = visual;
  text->font = "Noto Sans Arabic";
  engine::TextDrawer drawer(nullptr);
  const auto lines = drawer.Lines(*text, 400, 1);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines.front().find("\uFE8D"), std::string::npos) << "first word read, top line";
  EXPECT_NE(lines.front().find("Mila"), std::string::npos);
  EXPECT_NE(lines.back().find("\uFE9D"), std::string::npos) << "last word read, bottom line";

  // A Latin name of two words at the end of the reading: at any width, it is
  // read after the Arabic words and in its own order, on one line or two.
  text->text = "Lady Daredevil \uFE8F\uFE8F\uFE8F \uFE8D\uFE8D\uFE8D";
  text->fontSize = 40;
  for (float width = 120; width <= 1000; width += 40) {
    const auto wrapped = drawer.Lines(*text, width, 1);
    auto lineOf = [&](const char* word) {
      for (size_t i = 0; i < wrapped.size(); ++i)
        if (wrapped[i].find(word) != std::string::npos) return static_cast<int>(i);
      return -1;
    };
    const int lady = lineOf("Lady"), daredevil = lineOf("Daredevil");
    ASSERT_GE(lady, 0);
    ASSERT_GE(daredevil, lady) << width;
    EXPECT_GE(lady, lineOf("\uFE8F")) << width;
    EXPECT_GE(lineOf("\uFE8F"), lineOf("\uFE8D")) << width;
    if (lady == daredevil) {
      EXPECT_LT(wrapped[lady].find("Lady"), wrapped[lady].find("Daredevil")) << width;
    }
  }
}

TEST_F(RenderTest, ALabelAsTallAsTheTextMeasureSaysKeepsItsSizeUnderBestFit) {
  // An Arabic chat line and an English one, wrapped to a bubble's width.
  GameObject* canvas = Canvas("Canvas", {1, 1, 1, 1});
  GameObject* o = canvas->AddChild("Label");
  auto* text = o->AddComponent<engine::Text>();
  text->fontSize = 34;
  text->color = Color::Black();
  engine::FontTextMeasure measure;
  const Rgb white{255, 255, 255};
  for (const char* line : {"\uFEEB\uFEE0\uFEDB \uFE8D\uFEDF\uFEB8\uFE8E\uFEAD\uFE8E\uFECB "
                           "\uFEF2\uFED3 \uFE94\uFECB\uFEEE\uFEC4\uFED8\uFEE3 "
                           "\uFE80\uFE8E\uFE91\uFEAE\uFEEC\uFEDC\uFEDF\uFE8D "
                           "\uFE94\uFE8E\uFEF4\uFEA4\uFEDF\uFE8D \uFEAA\uFEF4\uFED7",
                           "Power's out on the whole street! Are you alive over there, Maya?"}) {
    text->text = line;
    text->font = engine::TextDrawer::IsRightToLeft(line) ? "Noto Sans Arabic" : "Arial";
    text->resizeTextForBestFit = false;
    o->transform().size = {496, 1000};
    const auto whole = InkShape(Draw(1080, 1920), white);
    const float height = measure.Height(*text, 496);
    ASSERT_GT(height, 80) << "more than one line: " << line;
    o->transform().size = {496, height};
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 12;
    EXPECT_EQ(InkShape(Draw(1080, 1920), white), whole) << line;
  }
  text->text = "";
  EXPECT_EQ(measure.Height(*text, 496), 0);
}

TEST_F(RenderTest, PicturesDrawTheirRegionAndBadPicturesArePlaceholders) {
  GameObject* canvas = Canvas("Canvas", {0, 0, 0, 1});
  auto* left = Box(canvas, "Left", {-270, 0}, {540, 960}, Color::White());
  left->sprite = Picture("halves.svg", {0, 0, 100, 100});
  auto* right = Box(canvas, "Right", {270, 0}, {540, 960}, Color::White());
  right->sprite = Picture("halves.svg", {100, 0, 100, 100});
  engine::RgbaImage image = Draw();
  EXPECT_TRUE(Near(At(image, 27, 96), {255, 0, 0})) << At(image, 27, 96);
  EXPECT_TRUE(Near(At(image, 81, 96), {0, 0, 255})) << At(image, 81, 96);

  engine::LogCapture log;
  for (const char* bad : {"missing.png", "broken.png", "broken.svg", "empty.svg"}) {
    SCOPED_TRACE(bad);
    left->sprite = Picture(bad);
    const Color expected = left->sprite->placeholderColor();
    image = Draw();
    const Rgb placeholder{static_cast<int>(std::lround(expected.r * 255)),
                          static_cast<int>(std::lround(expected.g * 255)),
                          static_cast<int>(std::lround(expected.b * 255))};
    EXPECT_TRUE(Near(At(image, 12, 60), placeholder)) << At(image, 12, 60);
  }
  for (const char* bad : {"missing.png", "broken.png", "broken.svg", "empty.svg"})
    EXPECT_EQ(log.CountContaining(std::string("Pictures: ") + bad), 1) << bad;
}

// Counts the pixels of `image` near `colour`.
int CountNear(const engine::RgbaImage& image, Rgb colour) {
  int n = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const auto* p = image.At(x, y);
      n += Near({p[0], p[1], p[2]}, colour, 40);
    }
  return n;
}

TEST_F(RenderTest, ParticlesDrawTheirPictureInTheirColourElseSquaresOfIt) {
  GameObject* canvas = Canvas("Canvas", {0, 0, 0, 1});
  GameObject* area = Box(canvas, "Sparks", {}, {1080, 1920}, {0, 0, 0, 0})->gameObject();
  auto* sparks = area->AddComponent<engine::ParticleSystem>();
  sparks->emission.rateOverTime = 40;
  sparks->startLifetime = 10;
  sparks->startSize = 120;
  sparks->startColor = Color{0, 1, 0, 1};
  rt.Frames(10, 0.1);
  ASSERT_GT(sparks->particleCount(), 0);
  engine::RgbaImage squares = Draw();
  EXPECT_GT(CountNear(squares, {0, 255, 0}), 0) << "squares in the start colour";

  // A picture (the blue half of the SVG) in white: blue particles, no green.
  sparks->sprite = Picture("halves.svg", {100, 0, 100, 100});
  sparks->startColor = Color::White();
  engine::RgbaImage pictures = Draw();
  EXPECT_GT(CountNear(pictures, {0, 0, 255}), 0);
  EXPECT_EQ(CountNear(pictures, {255, 0, 0}), 0) << "only the sprite's region";
  EXPECT_EQ(CountNear(pictures, {255, 255, 255}), 0) << "no squares beside the pictures";

  // A picture that does not load is no placeholder on every particle: squares again.
  sparks->sprite = Picture("missing.png");
  sparks->startColor = Color{0, 1, 0, 1};
  EXPECT_GT(CountNear(Draw(), {0, 255, 0}), 0);
}

TEST_F(RenderTest, ATapReachesTheTopmostElementsButton) {
  GameObject* canvas = Canvas("Canvas", {1, 1, 1, 1});
  canvas->GetComponent<engine::Image>()->raycastTarget = false;
  auto* under = Box(canvas, "Under", {}, {400, 400}, Color::White())
                    ->gameObject()
                    ->AddComponent<engine::Button>();
  GameObject* top = Box(canvas, "Top", {100, 0}, {200, 200}, Color::White())->gameObject();
  auto* topButton = top->AddComponent<engine::Button>();
  engine::Offscreen shot(108, 192, rt->resources());
  shot.Draw(rt.rt());
  EXPECT_EQ(engine::ButtonAt(shot.lastList(), {150, 0}), topButton);
  EXPECT_EQ(engine::ButtonAt(shot.lastList(), {-150, 0}), under);
  EXPECT_EQ(engine::ButtonAt(shot.lastList(), {0, 500}), nullptr);

  // A disabled button on top takes the tap and does nothing; a group that
  // lets touches through leaves the element below in charge.
  topButton->interactable = false;
  EXPECT_EQ(engine::ButtonAt(shot.lastList(), {150, 0}), nullptr);
  top->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(engine::ButtonAt(shot.lastList(), {150, 0}), under);
  // The game's input switch turns every button off.
  rt->SetUserInteractionEnabled(false);
  EXPECT_EQ(engine::ButtonAt(shot.lastList(), {-150, 0}), nullptr);
}

}  // namespace

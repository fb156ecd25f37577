/*
 * Recovers a character's transparency by drawing it twice in the same pose, over black and then
 * over white, and comparing the two pictures pixel by pixel. DrawCharacter borrows the actor's
 * slot to fit the wanted view onto the canvas and puts the slot's transform back before it reads
 * any pixel. Both shots go through the one Offscreen that Stage keeps for that size, so Shoot
 * hands its image back by value.
 */
#include "apps/art/doll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/media/camera.h"
#include "engine/media/renderer.h"
#include "engine/render/offscreen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace art {
namespace {

constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

engine::RgbaImage Shoot(Stage& stage, int width, int height) {
  engine::Offscreen& shot = stage.Offscreen(width, height);
  shot.Draw(stage.runtime());
  return shot.Pixels();
}

}  // namespace

// Dividing by the actor's world scale turns the head's offset into the character's own units. A
// head 400 high centred at 1500 gives a view from 1080 to 1840. The first matching piece wins, and
// a character without one gets the fixed Face frame.
View View::FaceOf(const engine::GameObject& actor, float scale) {
  for (const auto* r : actor.GetComponentsInChildren<engine::Renderer>(true)) {
    const engine::GameObject* piece = r->gameObject();
    if (!piece->name().ends_with("_Head")) continue;
    const engine::Vec3 at = piece->transform().position() - actor.transform().position();
    const engine::Vec3 s = actor.transform().lossyScale();
    const float cy = at.y / s.y, h = piece->transform().size.y;
    return {-h * 0.5f, h * 0.5f, cy - 1.05f * h, cy + 0.85f * h, scale};
  }
  return Face(scale);
}

Pixels DrawCharacter(Stage& stage, engine::GameObject& actor, const View& view) {
  engine::Runtime& runtime = stage.runtime();
  const float height = view.top - view.bottom;
  const float cx = (view.left + view.right) / 2, cy = (view.bottom + view.top) / 2;
  const float k = kCanvasHeight / height;  // canvas pixels per unit of the character
  engine::GameObject* slot = actor.parent();
  const engine::Transform before = slot->transform();
  const float s = k / engine::Camera::kPixelsPerUnit;
  slot->transform().localScale = {s, s, s};
  // The offset is scaled too, so that the middle of the view, not the feet, lands on the slot's
  // parent origin.
  slot->transform().localPosition = {-cx * s, -cy * s, 0};

  // A backdrop behind the stage, black then white.
  engine::GameObject* backdrop = runtime.CreateObject("Backdrop");
  backdrop->AddComponent<engine::Canvas>()->sortingOrder = -1;
  backdrop->transform().size = {kCanvasWidth, kCanvasHeight};
  auto* fill = backdrop->AddChild("Fill")->AddComponent<engine::Image>();
  fill->transform().size = {kCanvasWidth, kCanvasHeight};
  // Only the middle of left and right counts; the width follows from the height. The default view
  // is 1810 high, so scale 0.5 gives 509 by 905 pixels.
  const int w = std::max(1, int(std::lround(height * 9 / 16 * view.scale)));
  const int h = std::max(1, int(std::lround(height * view.scale)));
  fill->color = engine::Color::Black();
  runtime.Step(0);
  // No Step comes between the two shots, because any movement would differ between them and be
  // read as transparency.
  const engine::RgbaImage black = Shoot(stage, w, h);
  fill->color = engine::Color::White();
  const engine::RgbaImage white = Shoot(stage, w, h);
  engine::GameObject::Destroy(backdrop);
  slot->transform() = before;
  runtime.Step(0);

  // Outside the canvas (the letterbox of a size not quite 9:16) nothing is drawn.
  const float fit = std::min(w / kCanvasWidth, h / kCanvasHeight);
  // Bars look alike in both shots and would come out opaque, so they are skipped, with partly
  // covered edges rounded up into them. At 509 by 905 the canvas fills 904.9 rows, so y0 is 1.
  const int x0 = int(std::ceil((w - kCanvasWidth * fit) / 2));
  const int y0 = int(std::ceil((h - kCanvasHeight * fit) / 2));
  Pixels out(w, h);
  for (int y = y0; y < h - y0; ++y)
    for (int x = x0; x < w - x0; ++x) {
      const std::uint8_t* b = black.At(x, y);
      const std::uint8_t* wh = white.At(x, y);
      // Over white a pixel gains 255 times its missing opacity: 100 over black and 155 over white
      // differ by 55, so alpha is 200.
      int diff = 0;
      for (int c = 0; c < 3; ++c) diff = std::max(diff, int(wh[c]) - int(b[c]));
      const int alpha = std::clamp(255 - diff, 0, 255);
      Rgba& p = out.at(x, y);
      p.a = static_cast<std::uint8_t>(alpha);
      if (alpha == 0) continue;
      // The shot over black holds colour already multiplied by alpha, so it is divided out: 100 at
      // alpha 200 becomes 127. Alpha 0 has left the loop by now, which keeps the division valid.
      auto un = [&](std::uint8_t v) {
        return static_cast<std::uint8_t>(std::min(255, v * 255 / alpha));
      };
      p.r = un(b[0]);
      p.g = un(b[1]);
      p.b = un(b[2]);
    }
  return out;
}

}  // namespace art

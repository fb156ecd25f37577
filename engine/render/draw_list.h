#pragma once
// DrawList: what one frame shows, in drawing order and in reference canvas
// units, built from the runtime's object tree without any game knowledge:
//
//   1. canvases of sortingOrder below 0 (engine/ui/canvas.h);
//   2. the stage: every visible sprite renderer and skinned sprite mesh,
//      projected through the stage camera (engine/media/camera.h), culled
//      when outside the canvas, in sortingOrder (ties in tree order);
//   3. the other canvases and plain roots (a canvas with a world camera
//      draws its own world pieces among them, engine/ui/canvas.h).
//
// Within an interface tree an object draws before its children, children in
// order. An interface element is drawn when its graphic IsVisible, its
// alpha multiplied by the canvas groups above it (which reach renderers as
// well), its tint by its material's colour.
//
// The same list answers which button a tap at a canvas point reaches
// (ButtonAt), so what the player sees is what the player can press.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/media/sprite.h"

namespace engine {

class Button;
class Camera;
class GameObject;
class Selectable;
class ParticleSystem;
class RawImage;
class Runtime;
class ScrollRect;
class Text;

struct DrawItem {
  enum class Kind {
    Fill,       // a plain rectangle of `tint`
    Sprite,     // `sprite` (its picture or, without one, its placeholder)
    Texture,    // a raw image's texture
    Text,       // a label
    Particles,  // a particle system's live particles
  };
  Kind kind = Kind::Fill;
  GameObject* object = nullptr;
  // Rectangle: centre and size in canvas units, turned by `rotation`
  // degrees (counter-clockwise) about its centre. A negative width flips.
  Vec2 centre;
  Vec2 size;
  float rotation = 0;
  float scale = 1;              // the object's own scale on the canvas (text sizes follow it)
  Color tint = Color::White();  // alpha included
  SpritePtr sprite;
  // Filled images: the shown part from the left edge, 0..1.
  float fill = 1;
  bool preserveAspect = false;
  const RawImage* rawImage = nullptr;
  const Text* text = nullptr;
  const ParticleSystem* particles = nullptr;
  // Interface elements only: whether a tap stops here.
  bool raycastTarget = false;
  bool ui = false;
  // Below a RectMask: only the part inside [clipMin, clipMax] (canvas
  // units) shows and takes taps.
  bool clipped = false;
  Vec2 clipMin;
  Vec2 clipMax;
  // Inside a scroll view (engine/ui/scroll_rect.h): the nearest one (the
  // viewport's own graphic included) and its viewport's rectangle.
  ScrollRect* scroll = nullptr;
  Vec2 viewMin;
  Vec2 viewMax;
};

struct DrawList {
  std::vector<DrawItem> items;
  int culled = 0;  // stage pieces left out because they are out of frame
};

// The visible tree of `runtime`'s active screen.
DrawList BuildDrawList(Runtime& runtime);
void BuildDrawList(Runtime& runtime, DrawList& out);  // reuses out's storage
// What `camera` alone sees, whether or not it renders now: a canvas's world
// camera its canvas's tree; any other camera, as the stage camera, the
// canvases behind the stage and the stage's world pieces through it (no
// interface over them).
void BuildCameraDrawList(Runtime& runtime, const Camera& camera, DrawList& out);

// The topmost interface element under `canvasPoint` that takes taps (in
// its clip, under canvas groups that let taps through); null when none.
const DrawItem* TargetAt(const DrawList& list, Vec2 canvasPoint);
// The button a tap at `canvasPoint` reaches: the topmost interface element
// under it that takes taps decides, and its object's (or nearest
// ancestor's) button gets the tap when it can be operated. Null when the
// tap reaches no operable button.
Button* ButtonAt(const DrawList& list, Vec2 canvasPoint);
// The same for any widget (a button, an input field, a slider).
Selectable* SelectableAt(const DrawList& list, Vec2 canvasPoint);

}  // namespace engine

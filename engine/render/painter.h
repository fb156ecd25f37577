#pragma once
// Painter: draws a DrawList into one SDL renderer's output (a window or an
// offscreen surface) through the CanvasView that fits the reference canvas
// into it. Everything outside the canvas is letterbox (black). Pictures and
// line pictures are cached per renderer; a sprite whose picture is not
// shipped or cannot be read is drawn as its placeholder: a colour derived
// from its name, with the name as a caption.

#include <map>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/canvas_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_cache.h"
#include "engine/render/text_drawer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Resources;
class Texture;

class Painter {
 public:
  Painter(SDL_Renderer* renderer, const Resources& resources);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Draws `list`; `shake` moves the whole canvas by that many canvas units.
  void Paint(const DrawList& list, const CanvasView& view, Vec2 shake = {});

  SDL_Renderer* renderer() const { return renderer_; }
  PictureCache& pictures() { return pictures_; }

 private:
  void DrawSprite(const DrawItem& item, const PixelRect& rect, const CanvasView& view);
  void DrawPlaceholder(const DrawItem& item, const PixelRect& rect, const CanvasView& view);
  void DrawTexture(const DrawItem& item, const PixelRect& rect);
  void DrawParticles(const DrawItem& item, const PixelRect& rect, const CanvasView& view);
  void Fill(const PixelRect& rect, float rotation, Color color);

  struct RawTexture {
    std::weak_ptr<const Texture> source;
    const void* pixels = nullptr;
    SDL_Texture* texture = nullptr;
  };

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextDrawer text_;
  std::map<const Texture*, RawTexture> raw_;
};

}  // namespace engine

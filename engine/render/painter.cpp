/*
 * Turns draw items into SDL calls for one frame. Paint() clears the output, then walks the list
 * once: it sets the clip, maps an item's rectangle to pixels and passes the item on by kind.
 * Sprites, textures and particles fall back to plain shapes from Fill() when their picture cannot
 * be had. Cached textures carry their colour and alpha settings from one draw to the next, so
 * these are set again before a copy. The end of Paint() ages the picture cache and the text drawer
 * by one frame.
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/media/particle_system.h"
#include "engine/media/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

SDL_FRect ToSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

Painter::Painter(SDL_Renderer* renderer, const Resources& resources)
    : renderer_(renderer), pictures_(renderer, resources), text_(renderer) {
  // SDL reads this hint when a texture is created, so textures made from here on are scaled with
  // linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

Painter::~Painter() {
  for (auto& [key, raw] : raw_)
    if (raw.texture) SDL_DestroyTexture(raw.texture);
}

void Painter::Paint(const DrawList& list, const CanvasView& baseView, Vec2 shake) {
  CanvasView view = baseView;
  // Pixel y grows downwards, so top is reduced for an upward shake: at scale 2 a shake of (3, 5)
  // moves the canvas 6 pixels right and 10 up.
  view.left += shake.x * view.scale;
  view.top -= shake.y * view.scale;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect canvas{static_cast<int>(std::lround(view.left)),
                        static_cast<int>(std::lround(view.top)),
                        static_cast<int>(std::lround(CanvasView::kWidth * view.scale)),
                        static_cast<int>(std::lround(CanvasView::kHeight * view.scale))};
  SDL_RenderSetClipRect(renderer_, &canvas);
  // True while the renderer's clip is a mask's, so the first unmasked item afterwards restores the
  // canvas clip and runs of unmasked items skip the call.
  bool clipping = false;
  for (const DrawItem& item : list.items) {
    // Items below a mask draw inside its rectangle (and the canvas).
    if (item.clipped || clipping) {
      SDL_Rect clip = canvas;
      if (item.clipped) {
        const Vec2 topLeft = view.ToPixels({item.clipMin.x, item.clipMax.y});
        const Vec2 bottomRight = view.ToPixels({item.clipMax.x, item.clipMin.y});
        const SDL_Rect mask{static_cast<int>(std::lround(topLeft.x)),
                            static_cast<int>(std::lround(topLeft.y)),
                            static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                            static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
        // An item whose mask misses the canvas is skipped before the clip changes, so `clipping`
        // still describes the clip in force.
        if (!SDL_IntersectRect(&canvas, &mask, &clip)) continue;
      }
      SDL_RenderSetClipRect(renderer_, &clip);
      clipping = item.clipped;
    }
    const Vec2 centre = view.ToPixels(item.centre);
    // The sign of the width is dropped here; DrawSprite() reads it again from the item to mirror
    // the picture.
    const float w = std::abs(item.size.x) * view.scale;
    const float h = std::abs(item.size.y) * view.scale;
    if (w <= 0 || h <= 0) continue;
    const PixelRect rect{centre.x - w / 2, centre.y - h / 2, w, h};
    switch (item.kind) {
      case DrawItem::Kind::Fill: {
        PixelRect shown = rect;
        shown.w *= std::clamp(item.fill, 0.0f, 1.0f);
        Fill(shown, item.rotation, item.tint);
        break;
      }
      case DrawItem::Kind::Sprite:
        DrawSprite(item, rect, view);
        break;
      case DrawItem::Kind::Texture:
        DrawTexture(item, rect);
        break;
      case DrawItem::Kind::Text:
        text_.Draw(*item.text, rect, view.scale * item.scale, item.tint);
        break;
      case DrawItem::Kind::Particles:
        DrawParticles(item, rect, view);
        break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  pictures_.EndFrame();
  text_.EndFrame();
}

void Painter::Fill(const PixelRect& rect, float rotation, Color color) {
  if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
  const SDL_Color c{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
  if (rotation == 0) {
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect r = ToSdl(rect);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  // A turned rectangle: two triangles about its centre (y grows downwards,
  // so a counter-clockwise turn on the canvas is clockwise here).
  const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
  // At rotation 90 the cosine is 0 and the sine -1, so in a 4 x 2 rectangle the top right corner
  // (2, -1) goes to (-1, -2), the top left on screen.
  const float a = -rotation * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
  SDL_Vertex v[4];
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (int i = 0; i < 4; ++i) {
    const float dx = corners[i][0] * rect.w / 2, dy = corners[i][1] * rect.h / 2;
    v[i].position = {cx + dx * cs - dy * sn, cy + dx * sn + dy * cs};
    v[i].color = c;
    v[i].tex_coord = {0, 0};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void Painter::DrawSprite(const DrawItem& item, const PixelRect& rect, const CanvasView& view) {
  const Sprite& sprite = *item.sprite;
  if (sprite.isPlaceholder()) return DrawPlaceholder(item, rect, view);
  float unitsW = sprite.rect.width, unitsH = sprite.rect.height;
  float x0 = sprite.rect.x, y0 = sprite.rect.y;
  if (unitsW <= 0 || unitsH <= 0) {
    x0 = y0 = 0;
    if (!pictures_.UnitSize(sprite.picture, unitsW, unitsH))
      return DrawPlaceholder(item, rect, view);
  }
  PixelRect to = rect;
  if (item.preserveAspect) {
    // The smaller ratio fits both sides and the rest is split evenly: a 50 x 50 sprite in 200 x
    // 100 gets fit 2, so it draws 100 x 100 with 50 pixels free left and right.
    const float fit = std::min(rect.w / unitsW, rect.h / unitsH);
    to = {rect.x + (rect.w - unitsW * fit) / 2, rect.y + (rect.h - unitsH * fit) / 2, unitsW * fit,
          unitsH * fit};
  }
  const PictureCache::Picture* picture = pictures_.Get(sprite.picture, to.w / unitsW);
  if (!picture) return DrawPlaceholder(item, rect, view);
  const float k = picture->texelsPerUnit;
  const float fill = std::clamp(item.fill, 0.0f, 1.0f);
  // Source and target shrink by the same `fill`, so the picture is cut, not squeezed: 40 units at
  // 2 texels per unit and fill 0.5 read 40 texels into half the width. One texel is the least
  // read, as an empty source rectangle would copy nothing.
  const SDL_Rect from{static_cast<int>(std::lround(x0 * k)), static_cast<int>(std::lround(y0 * k)),
                      std::max(1, static_cast<int>(std::lround(unitsW * k * fill))),
                      std::max(1, static_cast<int>(std::lround(unitsH * k)))};
  to.w *= fill;
  SDL_Texture* t = picture->texture;
  const Uint8 alpha = Byte(item.tint.a);
  // The cached texture is shared by the items showing this picture, so the tint is set on each
  // draw and nothing is left from the last one.
  SDL_SetTextureColorMod(t, Byte(item.tint.r), Byte(item.tint.g), Byte(item.tint.b));
  SDL_SetTextureAlphaMod(t, alpha);
  SDL_SetTextureBlendMode(
      t, picture->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_FRect dst = ToSdl(to);
  const auto flip = item.size.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (item.rotation == 0 && flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(renderer_, t, &from, &dst);
  else
    SDL_RenderCopyExF(renderer_, t, &from, &dst, -item.rotation, nullptr, flip);
}

void Painter::DrawPlaceholder(const DrawItem& item, const PixelRect& rect, const CanvasView& view) {
  const Color base = item.sprite->placeholderColor();
  const Color fill{base.r * item.tint.r, base.g * item.tint.g, base.b * item.tint.b, item.tint.a};
  Fill(rect, item.rotation, fill);
  // The border strips below are axis-aligned and would not follow a turned rectangle, so it stays
  // without border or caption.
  if (item.rotation != 0) return;
  const float edge = std::max(1.0f, 2 * view.scale);
  const Color line{fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a};
  Fill({rect.x, rect.y, rect.w, edge}, 0, line);
  Fill({rect.x, rect.y + rect.h - edge, rect.w, edge}, 0, line);
  Fill({rect.x, rect.y, edge, rect.h}, 0, line);
  Fill({rect.x + rect.w - edge, rect.y, edge, rect.h}, 0, line);
  const PixelRect inner{rect.x + 4 * edge, rect.y + 2 * edge, rect.w - 8 * edge, rect.h - 4 * edge};
  text_.DrawCaption(item.sprite->name, inner, 30 * view.scale,
                    {0.12f, 0.12f, 0.14f, item.tint.a * 0.8f});
}

void Painter::DrawTexture(const DrawItem& item, const PixelRect& rect) {
  const RawImage& raw = *item.rawImage;
  const TexturePtr& source = raw.texture;
  SDL_Texture* texture = nullptr;
  int w = source->width, h = source->height;
  // A buffer shorter than the dimensions claim is not uploaded (4 x 4 with 4 channels needs 64
  // bytes); such a texture goes on to its path, if it has one.
  if (!source->pixels.empty() && w > 0 && h > 0 &&
      source->pixels.size() >= static_cast<size_t>(w) * h * source->channels) {
    RawTexture& entry = raw_[source.get()];
    // Entries are keyed by address, which a new Texture can reuse after the old one is freed; the
    // weak pointer tells them apart. A moved pixel buffer also calls for a new upload.
    if (entry.source.lock() != source || entry.pixels != source->pixels.data()) {
      if (entry.texture) SDL_DestroyTexture(entry.texture);
      const Uint32 format = source->channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
      entry.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, w, h);
      if (entry.texture) {
        SDL_UpdateTexture(entry.texture, nullptr, source->pixels.data(), w * source->channels);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      }
      entry.source = source;
      entry.pixels = source->pixels.data();
    }
    texture = entry.texture;
  } else if (!source->path.empty()) {
    if (const auto* p = pictures_.Get(source->path, 1)) {
      texture = p->texture;
      w = p->width;
      h = p->height;
    }
  }
  if (!texture) return Fill(rect, item.rotation, item.tint);
  // uvRect starts at the bottom while texel rows start at the top: y 0 and height 0.25 on 100 rows
  // give row 75, the start of the lowest quarter.
  const SDL_Rect from{static_cast<int>(raw.uvRect.x * w),
                      static_cast<int>((1 - raw.uvRect.y - raw.uvRect.height) * h),
                      std::max(1, static_cast<int>(raw.uvRect.width * w)),
                      std::max(1, static_cast<int>(raw.uvRect.height * h))};
  SDL_SetTextureColorMod(texture, Byte(item.tint.r), Byte(item.tint.g), Byte(item.tint.b));
  SDL_SetTextureAlphaMod(texture, Byte(item.tint.a));
  const SDL_FRect dst = ToSdl(rect);
  SDL_RenderCopyExF(renderer_, texture, &from, &dst, -item.rotation, nullptr, SDL_FLIP_NONE);
}

// No particle is stored: place and fade are recomputed from the index, the play count and the
// system's time, so the same inputs give the same picture. At most 200 are drawn.
void Painter::DrawParticles(const DrawItem& item, const PixelRect& rect, const CanvasView& view) {
  const ParticleSystem& ps = *item.particles;
  const int count = std::min(ps.particleCount(), 200);
  const float size = std::max(2.0f, ps.startSize * view.scale);
  const double t = ps.time();
  DrawItem picture = item;  // each particle as a sprite item of its own place
  picture.kind = DrawItem::Kind::Sprite;
  picture.sprite = ps.sprite;
  picture.rotation = 0;
  picture.preserveAspect = true;
  // A picture that does not load gives plain squares, not a placeholder per particle.
  float unitsW = 0, unitsH = 0;
  const bool drawsPicture = ps.sprite && !ps.sprite->isPlaceholder() &&
                            pictures_.UnitSize(ps.sprite->picture, unitsW, unitsH);
  for (int i = 0; i < count; ++i) {
    // A fixed spot per particle, drifting upwards through its lifetime.
    std::uint32_t hsh = static_cast<std::uint32_t>(i + 1) * 2654435761u ^
                        static_cast<std::uint32_t>(ps.playCount()) * 40503u;
    const float u = (hsh & 0xFFFF) / 65535.0f;
    const float v0 = ((hsh >> 16) & 0xFFFF) / 65535.0f;
    // Runs from 0 to 1 and wraps, with v0 staggering the particles: time 3, lifetime 2 and v0 0.7
    // give 2.2, so 0.2. The lower limit of 0.1 keeps a zero lifetime from dividing by zero.
    const float life = static_cast<float>(std::fmod(t / std::max(ps.startLifetime, 0.1) + v0, 1.0));
    Color c = ps.startColor;
    // Fading out towards life 1 hides the jump from the top edge back to the bottom.
    c.a *= item.tint.a * (1 - life);
    const PixelRect at{rect.x + u * (rect.w - size), rect.y + (1 - life) * (rect.h - size), size,
                       size};
    if (drawsPicture) {
      picture.tint = c;
      DrawSprite(picture, at, view);
    } else {
      Fill(at, 0, c);
    }
  }
}

}  // namespace engine

#pragma once
// Animation tracks: what a state shows. A track drives one property of the
// animator's object or of a descendant named by a relative path
// ("SpriteMeshes/Head/SPRITE_Me_Face"), through keyframes on the state's
// own clock (seconds from the state's start).
//
//   state.AddTrack(TrackProperty::Alpha).Key(0, 0).Key(0.3f, 1);
//   state.AddTrack(TrackProperty::Sprite, "Head/Face").Key(0, smileSprite);
//
// Properties:
// - Alpha: the object's canvas group alpha when it has one; else, for an
//   object without children, the colour alpha of its interface graphics or
//   of its renderers; any other object gets a canvas group when the track
//   binds, so the whole subtree fades.
// - PositionX / PositionY: the local (anchored) position, one axis each, so
//   a component may move the other axis freely.
// - ScaleX / ScaleY: the local scale, one axis each (Scale() adds both).
// - Active: the object's own active flag (a value above 0.5 is on).
// - Sprite: the sprite of its image, sprite renderer or skinned mesh.
//
// Sampling: numeric values are interpolated linearly between keys and hold
// the first / last key's value before / after them; Active and Sprite step
// (the last key at or before the time). A key marked FromEntry takes the
// value the property had when the state was entered, so a move can start
// wherever the object stood.

#include <string>
#include <vector>

#include "engine/media/sprite.h"

namespace engine {

enum class TrackProperty { Alpha, PositionX, PositionY, ScaleX, ScaleY, Active, Sprite };

// Whether the property takes interpolated numbers (else it steps).
bool IsNumeric(TrackProperty property);
const char* TrackPropertyName(TrackProperty property);

struct Keyframe {
  float time = 0;
  float value = 0;
  SpritePtr sprite;        // Sprite tracks
  bool fromEntry = false;  // the value at the state's entry instead of `value`
};

struct AnimationTrack {
  std::string path;  // "" = the animator's own object
  TrackProperty property = TrackProperty::Alpha;
  std::vector<Keyframe> keys;  // kept in time order

  // Builders; each returns *this. Keys may be added in any order.
  AnimationTrack& Key(float time, float value);
  AnimationTrack& Key(float time, SpritePtr sprite);
  AnimationTrack& KeyFromEntry(float time);

  // The value at `time`; `entry` stands in for FromEntry keys. A track
  // without keys answers `entry`.
  float Sample(float time, float entry) const;
  // The sprite of the last key at or before `time` (the first key before it).
  const SpritePtr& SampleSprite(float time) const;
};

}  // namespace engine

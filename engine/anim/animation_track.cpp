/*
 * Builds keyframe tracks and reads values from them at a given time. The builders insert through
 * one helper that keeps the keys sorted by time, and both samplers rely on that order instead of
 * sorting or checking it. Numbers are blended between neighbouring keys, while flags and sprites
 * jump from key to key.
 */
#include "engine/anim/animation_track.h"

#include <algorithm>

namespace engine {

bool IsNumeric(TrackProperty property) {
  return property != TrackProperty::Active && property != TrackProperty::Sprite;
}

const char* TrackPropertyName(TrackProperty property) {
  switch (property) {
    case TrackProperty::Alpha:
      return "alpha";
    case TrackProperty::PositionX:
      return "position x";
    case TrackProperty::PositionY:
      return "position y";
    case TrackProperty::ScaleX:
      return "scale x";
    case TrackProperty::ScaleY:
      return "scale y";
    case TrackProperty::Active:
      return "active";
    case TrackProperty::Sprite:
      return "sprite";
  }
  return "?";
}

namespace {

// upper_bound puts a key after those of equal time, so keys sharing a time keep the order they
// were added in.
void Insert(std::vector<Keyframe>& keys, Keyframe key) {
  const auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                                   [](float t, const Keyframe& k) { return t < k.time; });
  keys.insert(at, std::move(key));
}

}  // namespace

AnimationTrack& AnimationTrack::Key(float time, float value) {
  Insert(keys, {time, value, nullptr, false});
  return *this;
}

AnimationTrack& AnimationTrack::Key(float time, SpritePtr sprite) {
  Insert(keys, {time, 0, std::move(sprite), false});
  return *this;
}

AnimationTrack& AnimationTrack::KeyFromEntry(float time) {
  Insert(keys, {time, 0, nullptr, true});
  return *this;
}

float AnimationTrack::Sample(float time, float entry) const {
  if (keys.empty()) return entry;
  auto valueOf = [&](const Keyframe& k) { return k.fromEntry ? entry : k.value; };
  if (!IsNumeric(property)) {
    // Starting from the first key makes it hold before its own time as well; among equal times the
    // last key wins.
    const Keyframe* current = &keys.front();
    for (const Keyframe& k : keys)
      if (k.time <= time) current = &k;
    return valueOf(*current);
  }
  if (time <= keys.front().time) return valueOf(keys.front());
  for (size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& b = keys[i];
    // Finds the first key not before `time`. With keys (0, 0) and (0.3, 1), time 0.15 gives t =
    // 0.5 and the value 0.5.
    if (time > b.time) continue;
    const Keyframe& a = keys[i - 1];
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1.0f;
    return valueOf(a) + (valueOf(b) - valueOf(a)) * t;
  }
  return valueOf(keys.back());
}

const SpritePtr& AnimationTrack::SampleSprite(float time) const {
  // The result is a reference, so the empty case needs an object that outlives the call.
  static const SpritePtr kNone;
  if (keys.empty()) return kNone;
  const Keyframe* current = &keys.front();
  for (const Keyframe& k : keys)
    if (k.time <= time) current = &k;
  return current->sprite;
}

}  // namespace engine

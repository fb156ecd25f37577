#pragma once
// Building blocks of the character prefabs: placed mesh pieces, the emotion
// animator of a skinned character, and the actor colours of the paper doll.
//
// Coordinates: a character's pieces sit in its own space, in reference
// pixels, with the origin between the feet and y growing upwards; a piece's
// local position is its centre and its size the box it covers. A character
// stands about 1700 units tall. sortingOrder gives the drawing order (back
// to front).

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/media/renderer.h"
#include "engine/media/sprite.h"

namespace velmora::rig {

// A group object (no renderer) at a local position.
engine::GameObject* Group(engine::GameObject* parent, std::string name, engine::Vec3 at = {});

// A skinned mesh piece: its mesh and sprite are named `name` (the sprite
// comes from the character's sheet "Velmora/Texture/" + texture when it has
// one, else a placeholder).
engine::SkinnedSpriteMesh* Mesh(engine::GameObject* parent, std::string name, engine::Vec2 centre,
                                engine::Vec2 size, int order,
                                engine::Color color = engine::Color::White(), bool active = true);
// A flat sprite piece (face parts: eyes, lips, brows, eye shadow).
engine::SpriteRenderer* Flat(engine::GameObject* parent, std::string name, engine::Vec2 centre,
                             engine::Vec2 size, int order,
                             engine::Color color = engine::Color::White(), bool active = true);

// The texture sheet that the pieces built next look their sprites up in.
void SetSheet(std::string_view texture);

// The emotions a character's face rig can show, each as the layer names
// that make it up: "Face_" + emotion and "Mouth_" + emotion.
std::vector<std::string> EmotionLayers(std::string_view emotion);

// The face pieces the emotion and talk layers drive: paths below the
// character's object.
struct FacePieces {
  std::string face;   // e.g. "SpriteMeshes/Head/SPRITE_Me_Face"
  std::string mouth;  // e.g. "SpriteMeshes/Head/SPRITE_Me_Lips"
};

// The animator controller of a skinned character:
// - "Base Layer": open / close on "IsOpen" ("Closed", "Open", "Close"), and
//   a trigger named after every ActorEmotion member;
// - one layer per emotion layer L (weight 0): "Idle", and state L entered
//   on the trigger "Trigger_" + L. A "Face_" layer shows the face piece's
//   sprite <piece>_<emotion> ("SPRITE_Me_Face_Smile"), a "Mouth_" layer the
//   mouth piece's ("SPRITE_Me_Lips_Smile"), both from the current sheet;
// - "Talk" (weight 0): the looping mouth "Talk", which opens and closes the
//   mouth piece (its height);
// - for men, "HandInPocket" (weight 0).
engine::ControllerPtr MakeActorController(const std::vector<std::string>& emotions, bool isMan,
                                          const FacePieces& pieces);
// The sprite of the current sheet named `name` (a placeholder when the
// sheet has none).
engine::SpritePtr SheetSprite(const std::string& name);

engine::Color Rgb(int r, int g, int b);

}  // namespace velmora::rig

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

// Where a piece of the current sheet is drawn: its box in the character's
// space, as the art lays it out (src/screens/doll_layout.inc, written by the
// art scripts with the pictures). A piece's key is its name, or
// "<holder>/<name>" where one name serves several holders (the ready-made
// outfits' "Top" and "Bottom", a cast member's outfit variants); a
// qualified key without a box of its own has its piece's.
struct PieceBox {
  engine::Vec2 centre;
  engine::Vec2 size;
};
// The box of `key` in the current sheet; a zero box (logged) when the art
// has no such piece.
PieceBox BoxOf(std::string_view key);

// A skinned mesh piece: its mesh is named `name`, its sprite is the current
// sheet's sprite `key` ("" = `name`; a placeholder when the sheet has
// none), and it covers the art's box of that key, taken relative to
// `parentAt` (where `parent` sits in the character's space).
engine::SkinnedSpriteMesh* Mesh(engine::GameObject* parent, std::string name, int order,
                                engine::Color color = engine::Color::White(), bool active = true,
                                std::string_view key = {}, engine::Vec2 parentAt = {});
// A flat sprite piece (face parts: eyes, lips, brows, eye shadow), the same way.
engine::SpriteRenderer* Flat(engine::GameObject* parent, std::string name, int order,
                             engine::Color color = engine::Color::White(), bool active = true,
                             engine::Vec2 parentAt = {});

// The texture sheet that the pieces built next look their sprites up in.
void SetSheet(std::string_view texture);

// The emotions a character's face rig can show, each as the layer names
// that make it up: "Face_" + emotion and "Mouth_" + emotion.
std::vector<std::string> EmotionLayers(std::string_view emotion);

// The face pieces the emotion and talk layers drive: paths below the
// character's object.
struct FacePieces {
  std::vector<std::string> face;   // e.g. "SpriteMeshes/Head/SPRITE_Me_EyebrowL"
  std::vector<std::string> mouth;  // e.g. "SpriteMeshes/Head/Mouth/SPRITE_Me_Lips"
  std::string talk;                // what talking opens and closes: "SpriteMeshes/Head/Mouth"
  std::string body;                // what a pose moves: "SpriteMeshes" ("" for none)
  std::string blinkLayer;          // "Me_Blink": a layer that blinks `eyes` ("" for none)
  std::vector<std::string> eyes;
};

// The emotion whose face a pose wears: "PoseHappy" Joy, "PoseSad" Sad,
// "Pose1" to "Pose4" Smile, Shy, Laugh, Determined; any other emotion its own.
std::string_view FaceOf(std::string_view emotion);

// The animator controller of a skinned character:
// - "Base Layer": open / close on "IsOpen" ("Closed", "Open", "Close"), and
//   a trigger named after every ActorEmotion member;
// - one layer per emotion layer L (weight 0): "Idle", and state L entered
//   on the trigger "Trigger_" + L. A "Face_" layer shows on each face piece
//   its sprite <piece>_<emotion> ("SPRITE_Me_EyebrowL_Smile"), a "Mouth_"
//   layer on each mouth piece ("SPRITE_Me_Lips_Smile"), where the current
//   sheet has one (a piece without keeps its own sprite); a pose shows the
//   face of FaceOf(pose), and "PoseHappy" (a hop) and "PoseSad" (a slump)
//   move the body;
// - with a blink layer (weight 1): the eyes shut for a tenth of a second
//   every four seconds;
// - "Talk" (weight 0): the looping mouth "Talk", which opens and closes the
//   talking piece (its height);
// - for men, "HandInPocket" (weight 0).
engine::ControllerPtr MakeActorController(const std::vector<std::string>& emotions, bool isMan,
                                          const FacePieces& pieces);
// The sprite of the current sheet named `name` (a placeholder when the
// sheet has none).
engine::SpritePtr SheetSprite(const std::string& name);
// The same, or null when the sheet has none.
engine::SpritePtr FindSheetSprite(std::string_view name);

engine::Color Rgb(int r, int g, int b);

}  // namespace velmora::rig

#pragma once
// The templates the scene builder stages from (what the engine's editor
// would hold as prefabs), registered by name with Prefabs:
//
// - backgrounds "Background_" + place: a full-screen "Panel" whose
//   "Background" carries the picture and the animator the actor manager
//   moves ("goCenter" / "goLeftCenter" / "goRightCenter": states "Center",
//   "CenterToLeft", "CenterToRight"), and a child "Image1" for the props
//   the story shows on the picture;
// - prologues "Prolog_Chapter" + n: the chapter's title picture, hidden
//   until the title card shows it; its clip ends with PrologFinished;
// - canvas actors "Actor_" + key: flat actors drawn on the interface
//   ("Actor_Narator", "Actor_Narator_Clock", "Actor_Narator_SchoolBell",
//   "Actor_News", "Actor_DogName", "Actor_Puppy"), each opening through
//   "IsOpen" with a clip that ends with ActorFinishRightToLeft, and an
//   "emotion" picture;
// - "Actor_Text": the name plate and the three bubbles the text box uses;
// - "EmptyObject": an empty stage slot;
// - every character prefab of ActorPrefabs under its own name.
//
// Picture names are the prefab names; pictures that are not shipped show
// as placeholders.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace velmora {

class StagePrefabs {
 public:
  // Registers every stage prefab (and the character prefabs) with Prefabs.
  static void RegisterAll();

  static std::vector<std::string> BackgroundNames();
  static std::vector<std::string> PrologNames();
  static std::vector<std::string> CanvasActorNames();  // without "Actor_Text"

  static engine::GameObject* BuildBackground(engine::GameObject* parent, const std::string& name);
  static engine::GameObject* BuildProlog(engine::GameObject* parent, const std::string& name);
  static engine::GameObject* BuildCanvasActor(engine::GameObject* parent, const std::string& name);
  static engine::GameObject* BuildActorText(engine::GameObject* parent);

  // A full-screen flat actor `name` that fades in and out through "IsOpen"
  // (its opening ends with ActorFinishRightToLeft), with its "emotion"
  // picture (disabled until a line shows one).
  static engine::GameObject* CanvasActorRoot(engine::GameObject* parent, const std::string& name);
  // "HolderTexBox" at `at` with its "PositionTexBox" (where the text box
  // parks) and the hidden "Arrow".
  static engine::GameObject* TextHolder(engine::GameObject* actor, engine::Vec2 at);

  // Open and close of a canvas actor, in seconds.
  static constexpr float kActorOpenSeconds = 0.3f;
  static constexpr float kActorCloseSeconds = 0.2f;
  // How long a chapter's title card stays.
  static constexpr float kPrologSeconds = 3.0f;
};

}  // namespace velmora

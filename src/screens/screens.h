#pragma once
// The seven screens of the game, authored in code as the engine's editor
// would hold them, and their registration with the runtime:
//
//   0 "Loading"  1 "MainMenu"  2 "EndMenu"  3 "Gameplay"
//   4 "EditorCharacter"  5 "RatingScene"  6 "BlogScene"
//
// Every screen but "Loading" carries the navigation on "Canvas" and (but
// the main menu) the transition cover "Canvas/Panel/TransitionCover".
// The screens other than "Gameplay" are the least the story flow needs
// (a way back home, the main menu's Play button); their own features
// come with their screens.

namespace engine {
class Runtime;
}

namespace velmora {

// Registers the seven screens with their build indexes, and the stage
// prefabs the scene builder instantiates.
void RegisterScreens(engine::Runtime& runtime);

// ---- Screen builders (run by the runtime inside an activation batch) ----------------
void BuildLoadingScreen(engine::Runtime& runtime);
void BuildMainMenuScreen(engine::Runtime& runtime);
void BuildEndMenuScreen(engine::Runtime& runtime);
void BuildGameplayScreen(engine::Runtime& runtime);
void BuildEditorCharacterScreen(engine::Runtime& runtime);
void BuildRatingScreen(engine::Runtime& runtime);
void BuildBlogScreen(engine::Runtime& runtime);

}  // namespace velmora

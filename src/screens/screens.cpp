/*
 * Makes three registrations first, then gives the runtime the seven screen builders under build
 * indexes 0 to 6. Each builder is wrapped so that the click sounds are added after it returns,
 * when its buttons exist to be found.
 */
#include "src/screens/screens.h"

#include "engine/core/runtime.h"
#include "src/blog/quests.h"
#include "src/chapters/scroll_manager.h"
#include "src/screens/screen_parts.h"
#include "src/screens/stage_prefabs.h"

namespace velmora {

void RegisterScreens(engine::Runtime& runtime) {
  StagePrefabs::RegisterAll();
  ScrollManager::RegisterWithNavigation();
  Quests::Register();
  // Each screen's buttons click once it is built.
  auto clicking = [](void (*build)(engine::Runtime&)) {
    // Keeps the builder's function pointer by value, since the runtime calls this wrapper after
    // clicking has returned.
    return [build](engine::Runtime& rt) {
      build(rt);
      screens::AddClickSounds(rt);
    };
  };
  runtime.RegisterScreen("Loading", 0, clicking(BuildLoadingScreen));
  runtime.RegisterScreen("MainMenu", 1, clicking(BuildMainMenuScreen));
  runtime.RegisterScreen("EndMenu", 2, clicking(BuildEndMenuScreen));
  runtime.RegisterScreen("Gameplay", 3, clicking(BuildGameplayScreen));
  runtime.RegisterScreen("EditorCharacter", 4, clicking(BuildEditorCharacterScreen));
  runtime.RegisterScreen("RatingScene", 5, clicking(BuildRatingScreen));
  runtime.RegisterScreen("BlogScene", 6, clicking(BuildBlogScreen));
}

}  // namespace velmora

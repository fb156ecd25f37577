#include "src/screens/screens.h"

#include "engine/core/runtime.h"
#include "src/blog/quests.h"
#include "src/chapters/scroll_manager.h"
#include "src/screens/stage_prefabs.h"

namespace velmora {

void RegisterScreens(engine::Runtime& runtime) {
  StagePrefabs::RegisterAll();
  ScrollManager::RegisterWithNavigation();
  Quests::Register();
  runtime.RegisterScreen("Loading", 0, BuildLoadingScreen);
  runtime.RegisterScreen("MainMenu", 1, BuildMainMenuScreen);
  runtime.RegisterScreen("EndMenu", 2, BuildEndMenuScreen);
  runtime.RegisterScreen("Gameplay", 3, BuildGameplayScreen);
  runtime.RegisterScreen("EditorCharacter", 4, BuildEditorCharacterScreen);
  runtime.RegisterScreen("RatingScene", 5, BuildRatingScreen);
  runtime.RegisterScreen("BlogScene", 6, BuildBlogScreen);
}

}  // namespace velmora

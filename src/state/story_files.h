#pragma once
// The story readers (src/story/parser.h) on the game's own files: thin
// wrappers that look up the global state the pure readers are handed — the
// runtime's content, GlobalVariables::projectName and storyBook, the story
// language GeneralGlobalVariables::strMyLanguage, the saved chapter statuses
// and the data folder.

#include <memory>

#include "src/story/parser.h"

namespace velmora {

class StoryFiles {
 public:
  // The game's content, project folder, story language and saved statuses.
  static StorySource Source();

  // Into GlobalVariables::storyBook, which must exist.
  static void ReadXMLBook();
  static bool ReadXMLScene(StoryScene& scene);
  // Into GlobalVariables::storyBook, created when there is none.
  static void ReadEditorCharacter();
  static void LoadClothesColors();
  static std::unique_ptr<ActorData> ReadTestActor();

  // "Clothes.xml" in the data folder (GeneralGlobalVariables::GetDataPath).
  static void GenerateClothesState();
  static ClothesData LoadClothes();
  static void SaveOutfit(const ClothesData& cd);
  static void SetOutfitOption(int option);
};

}  // namespace velmora

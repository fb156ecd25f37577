#pragma once
// Readers of the story content: the story book, the scene files, the
// appearance catalog and the saved outfit. All operations are static.
//
// Bad content never throws: an authoring error is logged with the file's
// name and ends the read; what was read before the fault stays.

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "src/story/actor_data.h"
#include "src/story/appearance.h"
#include "src/story/story_book.h"
#include "src/story/story_items.h"

namespace velmora {

class Parser {
 public:
  // ---- Story book ("Velmora/XML/StoryBook") ---------------------------------
  // Reads the book into GlobalVariables::storyBook (which must exist). When
  // it cannot be read to its end, `bookProblem` says why and the player is
  // told (ReadProblems).
  static void ReadXMLBook();
  // Reads book XML `bytes` into `book`; `fileName` names the source in logs.
  static void ReadXMLBook(StoryBook& book, std::string bytes, std::string_view fileName);

  // ---- Scene files (project/XML/chapter/language/scene) -----------------------
  // Fills tempScene.listStoryItems from its file in the current language. A
  // scene that cannot be read in it (missing, or an authoring error) is read
  // in "_usa" instead, with one log line. Answers false when the scene
  // cannot be read at all: nothing is in it, `sceneProblem` says why and the
  // player is told (ReadProblems). Blog scenes and scenes already read are
  // left as they are and answer true.
  static bool ReadXMLScene(StoryScene& tempScene);
  // Reads scene XML `bytes` into `tempScene` (same checks and logs; no other
  // language, no notice).
  static bool ReadXMLScene(StoryScene& tempScene, std::string bytes, std::string_view fileName);

  // ---- Builders (one record from one element; null/empty on an authoring error)
  static std::optional<Line> GetLine(const pugi::xml_node& xmlLine);
  static std::optional<Answer> GetAnswer(const pugi::xml_node& xmlAnswer);
  static std::unique_ptr<Response> GetResponse(const pugi::xml_node& xmlResponse);
  static std::unique_ptr<Narator> GetNarator(const pugi::xml_node& xmlNarator);
  static std::unique_ptr<StoryLine> GetStoryLine(const pugi::xml_node& xmlStoryLine);
  static std::unique_ptr<Choices> GetChoices(const pugi::xml_node& xmlChoices);

  // ---- Appearance catalog ("Velmora/XML/EditorCharacter") -----------------------
  static void ReadEditorCharacter();
  static MyColor GetMyColor(const pugi::xml_node& xmlColor);
  static HairType GetHairType(const pugi::xml_node& xmlHair);
  static ClothesType GetClothesType(const pugi::xml_node& xmlClothes);
  static EarringType GetEarringType(const pugi::xml_node& xmlEarrings);
  static HairAccessories GetHairAccessories(const pugi::xml_node& xmlAccessories);
  static void LoadClothesColors();

  // ---- Test actor ("Velmora/XML/CharacterEmotions") ---------------------------------
  // The file's first actor, read as the book reads its cast (an authoring
  // error refuses it), without translations. Without an actor (or a file)
  // the book's counts are logged and nothing is answered.
  static std::unique_ptr<ActorData> ReadTestActor();

  // ---- Saved outfit (data folder + "/Clothes.xml") --------------------------------
  static void GenerateClothesState();
  static ClothesData LoadClothes();
  static void SaveOutfit(const ClothesData& cd);
  static void SetOutfitOption(int option);

  // ---- What could not be read ("file: what is wrong"; empty when all was read) ----
  static std::string bookProblem;   // the last ReadXMLBook()
  static std::string sceneProblem;  // the last ReadXMLScene()

  // ---- Reader state while a scene is read ----------------------------------------
  static std::string sceneName;  // scene name without its first six characters
  static int storyItemNum;       // items added so far to the scene
  static int test_sceneNumWord;  // word count, for the log only
};

}  // namespace velmora

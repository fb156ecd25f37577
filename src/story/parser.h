#pragma once
// Readers of the story content: the story book, the scene files, the
// appearance catalog and the saved outfit. All operations are static.
//
// The readers are pure: what they read from (the content, the project
// folder, the story language, the saved chapter statuses, the data folder)
// is handed to them; they look up no global state. The game reads its own
// files through the thin wrappers of StoryFiles (src/state/story_files.h).
//
// Bad content never throws: an authoring error is logged with the file's
// name and ends the read; what was read before the fault stays.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "src/story/actor_data.h"
#include "src/story/appearance.h"
#include "src/story/story_book.h"
#include "src/story/story_items.h"

namespace engine {
class Resources;
}

namespace velmora {

// The status saved for the chapter at an index, or -1 when none is saved.
using SavedChapterStatus = std::function<int(int index)>;

// Where the readers read from.
struct StorySource {
  const engine::Resources* resources = nullptr;  // the content; without it nothing is read
  std::string projectName = "Velmora";           // the folder every resource path starts with
  std::string language = "_usa";                 // the story language of the scene files
  SavedChapterStatus savedChapterStatus;         // none: the book's own statuses stand
};

class Parser {
 public:
  // ---- Story book (project + "/XML/StoryBook") ---------------------------------
  // Reads the book of `source` into `book`, saved chapter statuses over the
  // book's own. When it cannot be read to its end, `bookProblem` says why
  // and the player is told (ReadProblems).
  static void ReadXMLBook(StoryBook& book, const StorySource& source);
  // Reads book XML `bytes` into `book`; `fileName` names the source in logs.
  static void ReadXMLBook(StoryBook& book, std::string bytes, std::string_view fileName,
                          const SavedChapterStatus& savedChapterStatus = {});

  // ---- Scene files (project/XML/chapter/language/scene) -----------------------
  // Fills tempScene.listStoryItems from its file in the source's language. A
  // scene that cannot be read in it (missing, or an authoring error) is read
  // in "_usa" instead, with one log line. Answers false when the scene
  // cannot be read at all: nothing is in it, `sceneProblem` says why and the
  // player is told (ReadProblems). Blog scenes and scenes already read are
  // left as they are and answer true.
  static bool ReadXMLScene(StoryScene& tempScene, const StorySource& source);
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

  // ---- Appearance catalog (project + "/XML/EditorCharacter"), into `book` ------------
  static void ReadEditorCharacter(StoryBook& book, const StorySource& source);
  static MyColor GetMyColor(const pugi::xml_node& xmlColor);
  static HairType GetHairType(const pugi::xml_node& xmlHair);
  static ClothesType GetClothesType(const pugi::xml_node& xmlClothes);
  static EarringType GetEarringType(const pugi::xml_node& xmlEarrings);
  static HairAccessories GetHairAccessories(const pugi::xml_node& xmlAccessories);
  static void LoadClothesColors(StoryBook& book, const StorySource& source);

  // ---- Test actor (project + "/XML/CharacterEmotions") ---------------------------------
  // The file's first actor, read as the book reads its cast (an authoring
  // error refuses it), without translations. Without an actor (or a file)
  // the counts of `book` (none: zero) are logged and nothing is answered.
  static std::unique_ptr<ActorData> ReadTestActor(const StorySource& source, const StoryBook* book);

  // ---- Saved outfit (dataFolder + "/Clothes.xml") --------------------------------
  static void GenerateClothesState(const std::filesystem::path& dataFolder);
  static ClothesData LoadClothes(const std::filesystem::path& dataFolder);
  static void SaveOutfit(const std::filesystem::path& dataFolder, const ClothesData& cd);
  static void SetOutfitOption(const std::filesystem::path& dataFolder, int option);

  // ---- What could not be read ("file: what is wrong"; empty when all was read) ----
  static std::string bookProblem;   // the last ReadXMLBook from a source
  static std::string sceneProblem;  // the last ReadXMLScene

  // ---- Reader state while a scene is read ----------------------------------------
  static std::string sceneName;  // scene name without its first six characters
  static int storyItemNum;       // items added so far to the scene
  static int test_sceneNumWord;  // word count, for the log only
};

}  // namespace velmora

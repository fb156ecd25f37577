#pragma once
// The story book: chapters of scenes of story items, the cast, the
// heroine's appearance catalog, and the reader's position.
//
// "Nothing" results are null pointers; pointers stay valid until the book's
// lists change (the chapter and scene lists are filled once by the reader).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/story/actor_data.h"
#include "src/story/appearance.h"
#include "src/story/story_enums.h"
#include "src/story/story_items.h"

namespace velmora {

class StoryScene {
 public:
  std::string nameChapter = "0";    // owning chapter's name: the folder of the scene file
  std::string nameScene = "scene";  // "scene_21": file name and suffix of the progress keys
  std::vector<std::unique_ptr<StoryItem>> listStoryItems;  // empty until read
  bool isLast = false;  // ends its chapter (alternative endings a..d)
  bool isFirst = false;
};

class StoryChapter {
 public:
  std::vector<StoryScene> listStoryScene;
  std::map<std::string, std::string> dicNameLanguages;  // language code -> title
  std::string name = "0";  // chapter number as text, its 1-based position
  ChapterStatus state = ChapterStatus::Lock;
  std::string linkios;  // store links of a Promotion chapter
  std::string linkgp;
};

class StoryBook {
 public:
  // ---- Position accessors --------------------------------------------------
  StoryChapter* GetCurrentChapter();
  // Applies CheckStartScene first (on every call while the scene index is 0).
  StoryScene* GetCurrentScene();
  StoryItem* GetCurrentStoryItem();
  // TheEnd when there is no current item; Response for a choice whose answer
  // is selected; otherwise the item's type.
  StoryItemType GetCurrentType();
  Line* GetCurrentLine();
  // The current choice's answers and question; null when the current item
  // is no choice.
  std::vector<Answer>* GetListAnswer();
  Line* GetCurrentQuestion();

  // currentChapter; an index beyond the chapter count first resets the whole
  // position (GlobalVariables::ResetStory), so 0 is returned.
  int GetCurrentNumOfChapter();
  int GetCurrentNumOfScene() const { return currentScene; }
  int GetCurrentNumOfStoryItem() const { return currentStoryItem; }
  int GetCurrentNumOfLine() const { return currentLine; }
  int GetCurrentAnswerIndex() const { return currentAnswerIndex; }

  void SetCurrentChapter(int i) { currentChapter = i; }
  void SetCurrentScene(int i) { currentScene = i; }
  void SetCurrentStoryItem(int i) { currentStoryItem = i; }
  void SetCurrentLine(int i) { currentLine = i; }
  void SetCurrentAnswerIndex(int i) { currentAnswerIndex = i; }

  // ---- Movement -------------------------------------------------------------
  StoryChapter* GetNextChapter();
  // Moves to the scene the progression rules pick (GlobalVariables::
  // GetNextScene); null at the end of the chapter.
  StoryScene* GetNextScene();
  StoryItem* GetNextStoryItem();
  Line* GetNextLine();
  // Selects answer `index` of the current choice and returns its actions for
  // the caller to run (empty when there is no such answer).
  std::vector<ActionStory> SetAnswer(int index);
  // When currentScene is 0 it becomes GlobalVariables::GetStartScene().
  void CheckStartScene();
  // Reads the current scene's items; logs "THE END OF STORY!!!!" when there
  // is no current scene. Answers false when the current scene cannot be
  // read at all (Parser::sceneProblem says why).
  bool ReadCurrentScene();
  void ClearAllStoryItems();

  // ---- Chapter status ---------------------------------------------------------
  // Sets and stores the status of the chapter at `index` (nothing when out of range).
  void SetChapterStatus(int index, ChapterStatus status);
  // Unlocks `chapter` when it is in the book at a list index above 0.
  void SetChapterUnlock(const StoryChapter& chapter);
  void SetChapterUnlockAtIndex(int index);
  // Called whenever a chapter's status becomes Unlock from another one
  // (the chapter timers cancel its reminder). Unset: nothing.
  static std::function<void(const StoryChapter& chapter)> onChapterUnlocked;

  // ---- Cast ---------------------------------------------------------------------
  ActorData* GetActorData(const std::string& name);

  // ---- Appearance tables --------------------------------------------------------
  // Each Add inserts under the record's id; an id already present fails the
  // insertion (false, table unchanged).
  bool AddHairColor(const MyColor& color);
  bool AddHairColor2(const MyColor& color);
  bool AddSkinColor(const MyColor& color);
  bool AddClothesColor(const MyColor& color);
  bool AddEyeColor(const MyColor& color);
  bool AddLipsColor(const MyColor& color);
  bool AddHairType(const HairType& hair);
  bool AddClothesType(const ClothesType& clothes);
  bool AddEarringType(const EarringType& earring);
  bool AddHairAccessories(const HairAccessories& accessories);

  // Each getter returns the record with that id, or null.
  MyColor* GetHairColor(const std::string& id);
  MyColor* GetEyebrowColor(const std::string& id);  // the hair palette
  MyColor* GetHairColor2(const std::string& id);
  MyColor* GetSkinColor(const std::string& id);
  MyColor* GetEyeColor(const std::string& id);
  MyColor* GetEyeColor2(const std::string& id);  // the eye palette
  MyColor* GetLipsColor(const std::string& id);
  MyColor* GetShadeColor(const std::string& id);  // the lip palette
  MyColor* GetClothesColor(const std::string& id);
  HairType* GetHairType(const std::string& id);
  ClothesType* GetClothesType(const std::string& id);
  EarringType* GetAvatarEarringType(const std::string& id);
  HairAccessories* GetHairAccessories(const std::string& id);

  // ---- Content ------------------------------------------------------------------
  std::vector<StoryChapter> listChapter;
  std::map<std::string, ActorData> dicActorsData;
  std::int32_t numberOfStoryChapter = 0;

  // ---- Reading position -----------------------------------------------------------
  std::int32_t currentChapter = 0;
  std::int32_t currentScene = 0;
  std::int32_t currentStoryItem = 0;
  std::int32_t currentLine = 0;
  std::int32_t currentAnswerIndex = -1;

  // ---- Appearance catalog -----------------------------------------------------------
  std::map<std::string, MyColor> dicColorHair;   // also the eyebrow palette
  std::map<std::string, MyColor> dicColorHair2;  // own copies of the hair colours
  std::map<std::string, MyColor> dicColorSkin;
  std::map<std::string, MyColor> dicColorEye;
  std::map<std::string, MyColor> dicColorLips;  // also the eye-shadow palette
  std::map<std::string, HairType> dicHairType;
  std::map<std::string, ClothesType> dicClothesType;
  std::map<std::string, EarringType> dicEarringType;
  std::map<std::string, HairAccessories> dicHairAccessories;
  std::map<std::string, MyColor> dicColorClothes;
};

}  // namespace velmora

/*
 * Walks a reader through chapters, scenes, items and lines by index, and resolves the indexes to
 * pointers on demand. The lookups nest, so a bad chapter index makes the scene, item and line null
 * as well. Moving on at one level resets the indexes below it before the new place is looked up.
 * The choice of scene and the storing of chapter status go through GlobalVariables. The cast and
 * the appearance tables are maps keyed by name or id and do not depend on the position.
 */
#include "src/story/story_book.h"

#include "engine/core/log.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"

namespace velmora {

namespace {

template <class Record>
bool Insert(std::map<std::string, Record>& table, const std::string& id, const Record& record) {
  // emplace keeps a record already stored under the id, so the first one added wins.
  return table.emplace(id, record).second;
}

template <class Record>
Record* Find(std::map<std::string, Record>& table, const std::string& id) {
  auto it = table.find(id);
  return it == table.end() ? nullptr : &it->second;
}

template <class List>
bool InRange(int index, const List& list) {
  return index >= 0 && index < static_cast<int>(list.size());
}

// Line `index` of a run of lines, or null past its end.
Line* LineAt(std::vector<Line>& lines, int index) {
  return InRange(index, lines) ? &lines[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// ---- Position accessors ------------------------------------------------------

StoryChapter* StoryBook::GetCurrentChapter() {
  if (!InRange(currentChapter, listChapter)) {
    engine::LogError("currentChapter < listChapter.Count");
    return nullptr;
  }
  return &listChapter[static_cast<std::size_t>(currentChapter)];
}

StoryScene* StoryBook::GetCurrentScene() {
  StoryChapter* chapter = GetCurrentChapter();
  if (chapter == nullptr) return nullptr;
  // This may replace index 0 with the start scene, so it has to run before the range check and the
  // lookup below.
  CheckStartScene();
  if (!InRange(currentScene, chapter->listStoryScene)) {
    engine::LogError("currentScene >= listStoryScene.Count");
    return nullptr;
  }
  return &chapter->listStoryScene[static_cast<std::size_t>(currentScene)];
}

StoryItem* StoryBook::GetCurrentStoryItem() {
  StoryScene* scene = GetCurrentScene();
  if (scene == nullptr) return nullptr;
  if (!InRange(currentStoryItem, scene->listStoryItems)) {
    // The normal way the end of a scene is detected, hence not an error.
    engine::Log("currentStoryItem >= tempScene.listStoryItems.Count");
    return nullptr;
  }
  return scene->listStoryItems[static_cast<std::size_t>(currentStoryItem)].get();
}

StoryItemType StoryBook::GetCurrentType() {
  StoryItem* item = GetCurrentStoryItem();
  if (item == nullptr) return StoryItemType::TheEnd;
  // Once an answer is selected the current item is still the Choices object, so Response is
  // derived from its state rather than from item->type.
  if (auto* choices = dynamic_cast<Choices*>(item);
      choices != nullptr && choices->GetAnswerSelected() != nullptr) {
    return StoryItemType::Response;
  }
  return item->type;
}

Line* StoryBook::GetCurrentLine() {
  StoryItem* item = GetCurrentStoryItem();
  if (item == nullptr) return nullptr;
  if (auto* choices = dynamic_cast<Choices*>(item)) {
    // After the answer, currentLine counts through the response's lines; before it, the question
    // is the only line, at index 0. With a response of two lines, indexes 0 and 1 give lines and 2
    // gives null.
    if (choices->GetAnswerSelected() != nullptr) {
      Response* response = choices->GetResponse();
      return response == nullptr ? nullptr : LineAt(response->listLines, currentLine);
    }
    return currentLine == 0 ? &choices->question : nullptr;
  }
  auto* lines = dynamic_cast<StoryLine*>(item);
  if (lines == nullptr) return nullptr;
  // Reading a line has a side effect here: it clears the answer index of the book in
  // GlobalVariables::storyBook, which is not reached through this object. A StoryLine whose type
  // is Response leaves that index alone.
  if (item->type != StoryItemType::Response) {
    // A narration or dialogue line closes any choice before it.
    if (GlobalVariables::storyBook) GlobalVariables::storyBook->currentAnswerIndex = -1;
  }
  return LineAt(lines->listLines, currentLine);
}

std::vector<Answer>* StoryBook::GetListAnswer() {
  auto* choices = dynamic_cast<Choices*>(GetCurrentStoryItem());
  return choices == nullptr ? nullptr : &choices->listAnswers;
}

Line* StoryBook::GetCurrentQuestion() {
  auto* choices = dynamic_cast<Choices*>(GetCurrentStoryItem());
  return choices == nullptr ? nullptr : &choices->question;
}

int StoryBook::GetCurrentNumOfChapter() {
  // An index equal to the count passes, since GetNextChapter leaves it there after the last
  // chapter. With 10 chapters, 10 is returned as it is and 11 enters this branch.
  if (currentChapter > static_cast<int>(listChapter.size())) {
    // Past the end of a book that could not be read to its end, the place
    // may be good in the whole book: it is kept, not reset and saved.
    if (!Parser::bookProblem.empty()) {
      engine::LogWarning("StoryBook: chapter index " + std::to_string(currentChapter) +
                         " is past the chapters read; the book was not read to its end, so the "
                         "place is kept");
      return currentChapter;
    }
    GlobalVariables::ResetStory();
  }
  return currentChapter;
}

// ---- Movement ------------------------------------------------------------------

StoryChapter* StoryBook::GetNextChapter() {
  // Scene 0 makes the next GetCurrentScene ask for the start scene. The chapter index advances
  // even when no chapter follows, and the result is then null.
  currentScene = 0;
  currentStoryItem = 0;
  currentLine = 0;
  currentAnswerIndex = -1;
  currentChapter += 1;
  return GetCurrentChapter();
}

StoryScene* StoryBook::GetNextScene() {
  currentAnswerIndex = -1;
  currentStoryItem = 0;
  currentLine = 0;
  // The rules still see the scene that ends.
  currentScene = GlobalVariables::GetNextScene();
  return GetCurrentScene();
}

StoryItem* StoryBook::GetNextStoryItem() {
  currentStoryItem += 1;
  currentLine = 0;
  currentAnswerIndex = -1;
  return GetCurrentStoryItem();
}

Line* StoryBook::GetNextLine() {
  // Never moves to the next item: past the last line the result is null, and GetNextStoryItem has
  // to be called to go on.
  currentLine += 1;
  return GetCurrentLine();
}

std::vector<ActionStory> StoryBook::SetAnswer(int index) {
  currentLine = 0;
  currentAnswerIndex = index;
  auto* choices = dynamic_cast<Choices*>(GetCurrentStoryItem());
  if (choices == nullptr) {
    engine::LogError("StoryBook: the current story item is no choice; no answer is set");
    return {};
  }
  choices->SetAnswer(index);
  if (!InRange(index, choices->listAnswers)) return {};
  // Returned as a copy, so the actions stay valid if running them moves the position or clears the
  // items.
  return choices->listAnswers[static_cast<std::size_t>(index)].actions;
}

void StoryBook::CheckStartScene() {
  // 0 doubles as "start scene not chosen yet". Any other index is kept, so a scene in progress is
  // not overwritten.
  if (currentScene == 0) currentScene = GlobalVariables::GetStartScene();
}

bool StoryBook::ReadCurrentScene() {
  StoryScene* scene = GetCurrentScene();
  if (scene == nullptr) {
    engine::LogError("THE END OF STORY!!!!");
    // Having no current scene does not count as a read failure, so the answer is still true.
    return true;
  }
  return StoryFiles::ReadXMLScene(*scene);
}

void StoryBook::ClearAllStoryItems() {
  // This destroys the items, so pointers from GetCurrentStoryItem, GetCurrentLine or GetListAnswer
  // become invalid. The position is left as it is, and item lookups give null until the scene is
  // read again.
  for (StoryChapter& chapter : listChapter) {
    for (StoryScene& scene : chapter.listStoryScene) scene.listStoryItems.clear();
  }
}

// ---- Chapter status ----------------------------------------------------------------

std::function<void(const StoryChapter&)> StoryBook::onChapterUnlocked;

void StoryBook::SetChapterStatus(int index, ChapterStatus status) {
  if (!InRange(index, listChapter)) return;
  StoryChapter& chapter = listChapter[static_cast<std::size_t>(index)];
  // Worked out before the state is overwritten. Lock to Unlock triggers the callback, Unlock to
  // Unlock does not, and it runs last, when the new status is already set and passed on for
  // storing.
  const bool unlocked = chapter.state != ChapterStatus::Unlock && status == ChapterStatus::Unlock;
  chapter.state = status;
  GlobalVariables::SetChapterStatus(index, status);
  if (unlocked && onChapterUnlocked) onChapterUnlocked(chapter);
}

// Finds the chapter by address, so a copy of a chapter matches nothing. The first chapter is found
// but left unchanged, whereas SetChapterUnlockAtIndex does accept index 0.
void StoryBook::SetChapterUnlock(const StoryChapter& chapter) {
  for (std::size_t i = 0; i < listChapter.size(); ++i) {
    if (&listChapter[i] == &chapter) {
      if (i > 0) SetChapterStatus(static_cast<int>(i), ChapterStatus::Unlock);
      return;
    }
  }
}

void StoryBook::SetChapterUnlockAtIndex(int index) {
  SetChapterStatus(index, ChapterStatus::Unlock);
}

// ---- Cast ------------------------------------------------------------------------------

ActorData* StoryBook::GetActorData(const std::string& name) { return Find(dicActorsData, name); }

// ---- Appearance tables -------------------------------------------------------------------

bool StoryBook::AddHairColor(const MyColor& color) {
  return Insert(dicColorHair, color.idCol, color);
}
bool StoryBook::AddHairColor2(const MyColor& color) {
  return Insert(dicColorHair2, color.idCol, color);
}
bool StoryBook::AddSkinColor(const MyColor& color) {
  return Insert(dicColorSkin, color.idCol, color);
}
bool StoryBook::AddClothesColor(const MyColor& color) {
  return Insert(dicColorClothes, color.idCol, color);
}
bool StoryBook::AddEyeColor(const MyColor& color) {
  return Insert(dicColorEye, color.idCol, color);
}
bool StoryBook::AddLipsColor(const MyColor& color) {
  return Insert(dicColorLips, color.idCol, color);
}
bool StoryBook::AddHairType(const HairType& hair) {
  return Insert(dicHairType, hair.idHairType, hair);
}
bool StoryBook::AddClothesType(const ClothesType& clothes) {
  return Insert(dicClothesType, clothes.idClothes, clothes);
}
bool StoryBook::AddEarringType(const EarringType& earring) {
  return Insert(dicEarringType, earring.idEarring, earring);
}
bool StoryBook::AddHairAccessories(const HairAccessories& accessories) {
  return Insert(dicHairAccessories, accessories.idAccessories, accessories);
}

MyColor* StoryBook::GetHairColor(const std::string& id) { return Find(dicColorHair, id); }
// Same table as GetHairColor: a change made through either pointer shows in both.
MyColor* StoryBook::GetEyebrowColor(const std::string& id) { return Find(dicColorHair, id); }
MyColor* StoryBook::GetHairColor2(const std::string& id) { return Find(dicColorHair2, id); }
MyColor* StoryBook::GetSkinColor(const std::string& id) { return Find(dicColorSkin, id); }
MyColor* StoryBook::GetEyeColor(const std::string& id) { return Find(dicColorEye, id); }
MyColor* StoryBook::GetEyeColor2(const std::string& id) { return Find(dicColorEye, id); }
MyColor* StoryBook::GetLipsColor(const std::string& id) { return Find(dicColorLips, id); }
MyColor* StoryBook::GetShadeColor(const std::string& id) { return Find(dicColorLips, id); }
MyColor* StoryBook::GetClothesColor(const std::string& id) { return Find(dicColorClothes, id); }
HairType* StoryBook::GetHairType(const std::string& id) { return Find(dicHairType, id); }
ClothesType* StoryBook::GetClothesType(const std::string& id) { return Find(dicClothesType, id); }
EarringType* StoryBook::GetAvatarEarringType(const std::string& id) {
  return Find(dicEarringType, id);
}
HairAccessories* StoryBook::GetHairAccessories(const std::string& id) {
  return Find(dicHairAccessories, id);
}

}  // namespace velmora

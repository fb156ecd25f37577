/*
 * Gathers the game's global state for each call and hands it to the Parser functions, which do the
 * reading and saving. Story reads go through Source, while the outfit calls pass only the data
 * folder. Nothing is cached here, so a changed project name or language counts from the next call.
 */
#include "src/state/story_files.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"

namespace velmora {
namespace {

// Creates the book on first use; later calls return the same one, so what it already holds stays.
StoryBook& EnsureBook() {
  if (!GlobalVariables::storyBook) GlobalVariables::storyBook = std::make_unique<StoryBook>();
  return *GlobalVariables::storyBook;
}

}  // namespace

StorySource StoryFiles::Source() {
  StorySource source;
  if (engine::Runtime::HasCurrent()) source.resources = &engine::Runtime::Current().resources();
  source.projectName = GlobalVariables::projectName;
  source.language = GeneralGlobalVariables::strMyLanguage;
  // The parser calls this with the chapter's number less one: chapter "3" asks for 2. An answer of
  // -1 keeps the state written in the book file.
  source.savedChapterStatus = &GlobalVariables::GetChapterStatus;
  return source;
}

void StoryFiles::ReadXMLBook() {
  // Unlike the character and colour readers, this one creates no book: without one it logs an
  // error and returns.
  if (!GlobalVariables::storyBook) {
    engine::LogError("Parser: no story book to read " + GlobalVariables::projectName +
                     "/XML/StoryBook into");
    return;
  }
  Parser::ReadXMLBook(*GlobalVariables::storyBook, Source());
}

bool StoryFiles::ReadXMLScene(StoryScene& scene) { return Parser::ReadXMLScene(scene, Source()); }

void StoryFiles::ReadEditorCharacter() { Parser::ReadEditorCharacter(EnsureBook(), Source()); }

void StoryFiles::LoadClothesColors() { Parser::LoadClothesColors(EnsureBook(), Source()); }

std::unique_ptr<ActorData> StoryFiles::ReadTestActor() {
  // The book may be null here; the reader takes only counts for its log from it.
  return Parser::ReadTestActor(Source(), GlobalVariables::storyBook.get());
}

void StoryFiles::GenerateClothesState() {
  Parser::GenerateClothesState(GeneralGlobalVariables::GetDataPath());
}

ClothesData StoryFiles::LoadClothes() {
  return Parser::LoadClothes(GeneralGlobalVariables::GetDataPath());
}

void StoryFiles::SaveOutfit(const ClothesData& cd) {
  Parser::SaveOutfit(GeneralGlobalVariables::GetDataPath(), cd);
}

void StoryFiles::SetOutfitOption(int option) {
  Parser::SetOutfitOption(GeneralGlobalVariables::GetDataPath(), option);
}

}  // namespace velmora

/*
 * Turns an authored story text into what is shown: Prepare hands the result of FillNames to
 * ShapeForLanguage, which returns it untouched unless the chosen language runs right to left.
 */
#include "src/localization/story_text.h"

#include "src/localization/language_manager.h"
#include "src/localization/text_shaper.h"
#include "src/state/global_variables.h"
#include "src/story/placeholders.h"

namespace velmora {

std::string StoryText::FillNames(std::string text, bool dogAndBaby) {
  StoryNames names{GlobalVariables::strMyName};
  if (dogAndBaby) {
    names.dog = GlobalVariables::strDogName;
    names.baby = GlobalVariables::strBabyName;
  }
  // The qualifier is needed: a bare FillNames would find this member first.
  return velmora::FillNames(std::move(text), names);
}

std::string StoryText::ShapeForLanguage(std::string text) {
  if (!LanguageManager::IsRightToLeft(LanguageManager::chosenLanguage)) return text;
  // Edits in place, before Fix puts the line into visual order.
  GlobalVariables::SetTackaForArabian(text);
  return TextShaper::Fix(text, /*keepVowelMarks=*/false, /*useIndicDigits=*/false);
}

std::string StoryText::Prepare(std::string text, bool dogAndBaby) {
  return ShapeForLanguage(FillNames(std::move(text), dogAndBaby));
}

}  // namespace velmora

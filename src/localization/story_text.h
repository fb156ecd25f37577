#pragma once
// Story texts as the player sees them: the player's names filled into the
// placeholders (src/story/placeholders.h), then, for the right-to-left
// languages, the text prepared and shaped. Names always go in before the
// shaping, so a name in Arabic script joins and reads like the rest.

#include <string>

namespace velmora {

class StoryText {
 public:
  // The heroine's, the dog's and the baby's names (GlobalVariables) in place
  // of "****", "++++" and "$$$$"; with `dogAndBaby` false only "****".
  static std::string FillNames(std::string text, bool dogAndBaby = true);

  // For "_ar" and "_ir" (LanguageManager::chosenLanguage): leading stops moved
  // to the end (GlobalVariables::SetTackaForArabian), then shaped without vowel
  // marks or native digits. Other languages: unchanged.
  static std::string ShapeForLanguage(std::string text);

  // FillNames, then ShapeForLanguage: an answer or a line that is not wrapped.
  static std::string Prepare(std::string text, bool dogAndBaby = true);
};

}  // namespace velmora

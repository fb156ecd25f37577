#pragma once
// InterfaceWords: the words the screens write on their own buttons and
// captions ("Home", "Next", the editor's tabs), in the chosen language. The
// language tables hold the texts of their fixed positions only; these words
// are looked up by their English text in
// "<project>/XML/Language/Words<code>.xml":
//
//   <words>
//     <word en="Home">Accueil</word>
//   </words>
//
// A language without the file, or without a word, shows the English word;
// a file that cannot be read is said in the log. Right-to-left
// languages get their words shaped, as the tables' texts are.

#include <string>
#include <string_view>

namespace velmora {

class InterfaceWords {
 public:
  // `english` in LanguageManager::chosenLanguage.
  static std::string Of(std::string_view english);
};

}  // namespace velmora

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

#include "engine/core/component.h"

namespace engine {
class Runtime;
}

namespace velmora {

class InterfaceWords {
 public:
  // `english` in LanguageManager::chosenLanguage.
  static std::string Of(std::string_view english);
};

// The interface word a label was made with, on the label's object, so the
// label shows it in the new language when the player changes it
// (LanguageManager::SetChangeLanguageSceneMenu, before the screens' own
// controllers write their table texts). A label whose text the game has
// since replaced (a count, a name) is left as it is.
class InterfaceWord : public engine::Component {
 public:
  std::string english;
  std::string shown;  // what the label was last given for the word

  // Writes the word in the chosen language into the label on this object.
  void FollowLanguage();
  // Every interface word of the live objects, inactive ones too.
  static void FollowLanguage(engine::Runtime& runtime);
};

}  // namespace velmora

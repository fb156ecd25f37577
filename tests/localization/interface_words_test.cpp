// The screens' own words in the chosen language: found by their English
// text, shaped for right-to-left languages, English wherever a language
// has no word or no readable file.

#include "src/localization/interface_words.h"

#include <gtest/gtest.h>

#include "src/localization/text_shaper.h"
#include "tests/localization/language_fixture.h"

namespace velmora::localization_test {
namespace {

class InterfaceWordsTest : public LanguageTest {
 protected:
  // Takes the entries as raw XML, so a test can write an empty word as easily as a full one.
  void WriteWords(const std::string& code, const std::string& words) {
    content.Write("Velmora/XML/Language/Words" + code + ".xml",
                  "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<words>\n" + words + "</words>\n");
  }
};

TEST_F(InterfaceWordsTest, AWordIsShownInTheChosenLanguageAndElseInEnglish) {
  // The file has an entry without text for Skip and no entry at all for Next; both must end in
  // English.
  WriteWords("_fr", "  <word en=\"Home\">Accueil</word>\n  <word en=\"Skip\"></word>\n");
  WriteWords("_ar",
             "  <word en=\"Home\">\u0627\u0644\u0631\u0626\u064A\u0633\u064A\u0629</word>\n");
  // Assigning the code is the whole switch: Of must follow it at the next lookup, with no refresh
  // call.
  LanguageManager::chosenLanguage = "_fr";
  EXPECT_EQ(InterfaceWords::Of("Home"), "Accueil");
  EXPECT_EQ(InterfaceWords::Of("Next"), "Next") << "no word: English";
  EXPECT_EQ(InterfaceWords::Of("Skip"), "Skip") << "an empty word: English";
  LanguageManager::chosenLanguage = "_ar";
  // The file holds the unshaped letters, so returning them as read would fail here.
  EXPECT_EQ(InterfaceWords::Of("Home"),
            TextShaper::Fix("\u0627\u0644\u0631\u0626\u064A\u0633\u064A\u0629", false, false))
      << "shaped, as the tables' texts are";
  LanguageManager::chosenLanguage = "_de";
  EXPECT_EQ(InterfaceWords::Of("Home"), "Home") << "no file: English";
}

TEST_F(InterfaceWordsTest, AFileThatCannotBeReadShowsEnglishAndIsSaid) {
  // Home's text is complete but its closing tag is cut off, so the file yields no words at all.
  content.Write("Velmora/XML/Language/Words_fr.xml", "<words><word en=\"Home\">Accueil</wo");
  LanguageManager::chosenLanguage = "_fr";
  engine::LogCapture log;
  EXPECT_EQ(InterfaceWords::Of("Home"), "Home");
  EXPECT_EQ(InterfaceWords::Of("Next"), "Next");
  // Two lookups give one message: the failure is not reported again for each word.
  EXPECT_EQ(log.CountContaining("InterfaceWords: Velmora/XML/Language/Words_fr"), 1);
}

}  // namespace
}  // namespace velmora::localization_test

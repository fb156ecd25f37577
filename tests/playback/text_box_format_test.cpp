// The display form of a line: names, wrapping by UTF-16 code units at 37
// (42 for right-to-left languages), and the one-line shadow.

#include <gtest/gtest.h>

#include <string>

#include "src/localization/language_manager.h"
#include "src/localization/text_shaper.h"
#include "src/playback/text_box.h"
#include "src/playback/text_box_shadow.h"
#include "src/state/global_variables.h"
#include "tests/playback/story_manager_fixture.h"

namespace velmora::testing {
namespace {

// Checks how a line is turned into its display form, from counting to wrapping to the finished
// text. The plain tests call the static Utf16Length and WrapLine with their own limits. The
// fixture tests go through FormatLine on a staged box, where names are filled in first, then the
// length is measured against LineLimit, then right-to-left text is shaped. Repeat builds words of
// an exact length, so that cases sit right on a limit.
std::string Repeat(const std::string& unit, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += unit;
  return out;
}

// The three ways of counting differ on these inputs: "café" is 5 bytes but 4 units, and the last
// character is 4 bytes and one code point but 2 units.
TEST(TextBoxUtf16, CountsCodeUnitsNotBytesOrCodePoints) {
  EXPECT_EQ(0, TextBox::Utf16Length(""));
  EXPECT_EQ(5, TextBox::Utf16Length("hello"));
  EXPECT_EQ(4, TextBox::Utf16Length("café"));  // é: two bytes, one unit
  EXPECT_EQ(3, TextBox::Utf16Length("مرح"));   // Arabic: two bytes, one unit each
  EXPECT_EQ(2,
            TextBox::Utf16Length("\xF0\x9F\x98\x80"));  // beyond the basic plane: a surrogate pair
}

struct WrapCase {
  const char* name;
  std::string text;
  // Given to WrapLine directly, so these cases do not depend on the chosen language.
  int limit;
  std::string wrapped;
};

// A word moves down when the running length plus the word reaches the limit. With "aa bb cc dd"
// and 6, "aa " is 3 and "bb" makes 5, which fits; after its space the length is 6 and "cc" makes
// 8, so it moves. The space before a break stays at the end of the upper line. Even a first word
// breaks if it reaches the limit, which leaves an empty first line.
TEST(TextBoxWrap, WrapsBeforeTheWordThatDoesNotFit) {
  const WrapCase cases[] = {
      {"fits", "aaa bbb", 37, "aaa bbb"},
      {"second word starts a line", "aaaa bbbb", 8, "aaaa \nbbbb"},
      {"running length counts the spaces", "aa bb cc dd", 6, "aa bb \ncc dd"},
      {"first word as long as the limit", Repeat("x", 8) + " y", 8, "\n" + Repeat("x", 8) + " \ny"},
      {"double space keeps an empty word", "aa  bb", 37, "aa  bb"},
      {"multi-byte letters count once", Repeat("é", 5) + " " + Repeat("é", 5), 10,
       Repeat("é", 5) + " \n" + Repeat("é", 5)},
      {"surrogate pairs count twice", Repeat("\xF0\x9F\x98\x80", 3) + " ab", 8,
       Repeat("\xF0\x9F\x98\x80", 3) + " \nab"},
  };
  for (const WrapCase& c : cases)
    EXPECT_EQ(c.wrapped, TextBox::WrapLine(c.text, c.limit)) << c.name;
}

class TextBoxFormatTest : public StoryStageTest {
 protected:
  void SetUp() override {
    AddScene(0, "scene_1",
             "<storyItem type=\"StoryLine\"><line actor=\"Nadia\" "
             "emotion=\"Neutral\">x</line></storyItem>");
    BuildStage();
  }
};

// FormatLine wraps only a text longer than the limit. WrapLine alone would break the 37-unit text,
// since 19 + 18 already reaches 37.
TEST_F(TextBoxFormatTest, ThirtySevenUnitsStayOnOneLineThirtyEightWrap) {
  const std::string fits = Repeat("a", 18) + " " + Repeat("b", 18);   // 37
  const std::string wraps = Repeat("a", 18) + " " + Repeat("b", 19);  // 38
  EXPECT_EQ(37, TextBox::LineLimit());
  EXPECT_EQ(fits, box()->FormatLine(fits));
  EXPECT_EQ(Repeat("a", 18) + " \n" + Repeat("b", 19), box()->FormatLine(wraps));
  // Thirty-seven units written with multi-byte letters are not wrapped either.
  const std::string accented = Repeat("é", 18) + " " + Repeat("é", 18);
  EXPECT_EQ(accented, box()->FormatLine(accented));
}

TEST_F(TextBoxFormatTest, NamesAreReplacedBeforeTheLengthIsMeasured) {
  GlobalVariables::strMyName = "Alexandrina-Maximiliana";  // 23 units for 4
  const std::string text = "**** looked at the sea.";      // 23 as written, 42 once replaced
  // Once the name is in, "Alexandrina-Maximiliana looked at " takes 34 units, and "the" brings it
  // to 37, which reaches the limit and moves down.
  EXPECT_EQ("Alexandrina-Maximiliana looked at \nthe sea.", box()->FormatLine(text));
}

TEST_F(TextBoxFormatTest, RightToLeftLinesWrapAtFortyTwoAndAreShaped) {
  LanguageManager::chosenLanguage = "_ar";
  EXPECT_EQ(42, TextBox::LineLimit());
  const std::string latin = Repeat("a", 20) + " " + Repeat("b", 21);  // 42: not wrapped
  // Latin text goes through the shaper too in this language, so the expected value is the shaper's
  // own result and not the input.
  EXPECT_EQ(TextShaper::Fix(latin, false, false), box()->FormatLine(latin));
  const std::string arabic = "مرحبا";
  const std::string shaped = box()->FormatLine(arabic);
  EXPECT_NE(arabic, shaped);  // presentation forms, visual order
  EXPECT_EQ(TextShaper::Fix(arabic, false, false), shaped);
}

TEST_F(TextBoxFormatTest, ShadowMirrorsTheBoxOnOneLine) {
  engine::GameObject* shadowObject = Obj("Canvas/Panel/Talk")->AddChild("Shadow");
  shadowObject->AddComponent<engine::Text>();
  auto* shadow = shadowObject->AddComponent<TextBoxShadow>();
  box()->SetText(Repeat("a", 18) + " " + Repeat("b", 19));
  box()->GetText()->alignment = engine::TextAnchor::UpperRight;
  // The shadow copies on a frame, so both text and alignment must be set before this one runs.
  Frames(1);
  // The box wraps these 38 units, while the shadow shows them without the line feed and with the
  // single space kept.
  EXPECT_EQ(Repeat("a", 18) + " " + Repeat("b", 19), shadow->myText->text);
  EXPECT_EQ(engine::TextAnchor::UpperRight, shadow->myText->alignment);
}

}  // namespace
}  // namespace velmora::testing

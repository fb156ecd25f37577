#include "src/localization/text_shaper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace velmora {
namespace {

// Expected output is written as code points, in visual order (left to right as
// drawn). Presentation forms: isolated, final, initial, medial where a letter
// has them, e.g. beh FE8F FE90 FE91 FE92; lam-alef FEFB isolated, FEFC final.

// Strict decoder for the checks: anything ill-formed fails the test.
std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    if ((b & 0xC0) == 0x80 || b >= 0xF8 || (extra > 0 && i + extra >= s.size())) {
      ADD_FAILURE() << "ill-formed UTF-8 at byte " << i;
      return out;
    }
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) {
        ADD_FAILURE() << "ill-formed UTF-8 at byte " << i + k;
        return out;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string Hex(const std::u32string& s) {
  std::string out;
  char buf[16];
  for (char32_t c : s) {
    std::snprintf(buf, sizeof buf, c < 0x80 && c >= 0x20 ? "'%c' " : "%04X ",
                  static_cast<unsigned>(c));
    out += buf;
  }
  return out;
}

struct ShapeCase {
  const char* name;
  std::string input;
  bool keepVowelMarks;
  bool useIndicDigits;
  std::u32string expected;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class TextShaperCases : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TextShaperCases, GivesVisualPresentationForms) {
  const ShapeCase& c = GetParam();
  engine::LogCapture log;  // the bad-input rows warn
  const std::u32string got = Decode(TextShaper::Fix(c.input, c.keepVowelMarks, c.useIndicDigits));
  EXPECT_EQ(Hex(got), Hex(c.expected));
  EXPECT_EQ(got.find(U'\uFEFF'), std::u32string::npos) << "lam-alef filler left in the output";
}

// Visual forms of words used in several rows.
const std::u32string kSalam = U"\uFEE1\uFEFC\uFEB3";                // سلام
const std::u32string kMarhaba = U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3";  // مرحبا
const std::u32string kFasl = U"\uFEDE\uFEBC\uFED4\uFEDF\uFE8D";     // الفصل

INSTANTIATE_TEST_SUITE_P(
    Words, TextShaperCases,
    ::testing::Values(ShapeCase{"SingleLetterIsolated", "ب", false, false, U"\uFE8F"},
                      // Seen initial, lam-alef final ligature, meem isolated after the alef.
                      ShapeCase{"Salam", "سلام", false, false, kSalam},
                      ShapeCase{"LamAlefAlone", "لا", false, false, U"\uFEFB"},
                      ShapeCase{"LamAlefHamza", "لأن", false, false, U"\uFEE5\uFEF7"},
                      // Reh joins only to its right, so hah after it starts a new group.
                      ShapeCase{"Marhaba", "مرحبا", false, false, kMarhaba},
                      ShapeCase{"Kitab", "كتاب", false, false, U"\uFE8F\uFE8E\uFE98\uFEDB"},
                      ShapeCase{"PersianPeh", "پدر", false, false, U"\uFEAD\uFEAA\uFB58"},
                      // The zero-width non-joiner keeps farsi yeh final and khah initial,
                      // and is itself dropped.
                      ShapeCase{"PersianNonJoiner", "می\u200Cخواهم", false, false,
                                U"\uFEE2\uFEEB\uFE8D\uFEEE\uFEA7\uFBFD\uFEE3"},
                      ShapeCase{"TwoWordsReversed", "أهلا وسهلا", false, false,
                                U"\uFEFC\uFEEC\uFEB3\uFEED \uFEFC\uFEEB\uFE83"},
                      ShapeCase{"BracketsMirrored", "(مرحبا)", false, false,
                                U"(" + kMarhaba + U")"},
                      ShapeCase{"FinalPunctuationAtLeft", "مرحبا!", false, false, U"!" + kMarhaba}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    MixedRuns, TextShaperCases,
    ::testing::Values(ShapeCase{"LatinWordInside", "أحب Velmora كثيرا", false, false,
                                U"\uFE8D\uFEAE\uFEF4\uFE9C\uFEDB Velmora \uFE90\uFEA3\uFE83"},
                      ShapeCase{"LatinWordAndNumberFirst", "Velmora 2 هي الأفضل", false, false,
                                U"\uFEDE\uFEC0\uFED3\uFEF7\uFE8D \uFEF2\uFEEB Velmora 2"},
                      ShapeCase{"NumberAtEnd", "الفصل 12", false, false, U"12 " + kFasl},
                      ShapeCase{"NumberInside", "لدي 150 قطعة", false, false,
                                U"\uFE94\uFECC\uFEC4\uFED7 150 \uFEF1\uFEAA\uFEDF"},
                      ShapeCase{"PureLatinUnchanged", "Hello, world! (Chapter 3.)", false, false,
                                U"Hello, world! (Chapter 3.)"},
                      ShapeCase{"PureLatinKeepsMarksOption", "Hello, world!", true, false,
                                U"Hello, world!"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Options, TextShaperCases,
    ::testing::Values(
        ShapeCase{"IndicDigitsKeepOrder", "الفصل 12", false, true, U"\u0661\u0662 " + kFasl},
        ShapeCase{"IndicDigitsInside", "لدي 150 قطعة", false, true,
                  U"\uFE94\uFECC\uFEC4\uFED7 \u0661\u0665\u0660 \uFEF1\uFEAA\uFEDF"},
        ShapeCase{"IndicDigitsInLatinLine", "Level 12", false, true, U"Level \u0661\u0662"},
        ShapeCase{"VowelMarksDropped", "مَرْحَبًا", false, false, kMarhaba},
        ShapeCase{"OnlyVowelMarks", "\u064E\u0651", false, false, U""},
        ShapeCase{"ShaddaDropped", "محمّد", false, false, U"\uFEAA\uFEE4\uFEA4\uFEE3"},
        ShapeCase{"SuperscriptAlefDropped", "هٰذا", false, false, U"\uFE8D\uFEAC\uFEEB"},
        // Kept marks follow their letters, and do not break the joining.
        ShapeCase{"VowelMarksKept", "مَرْحَبًا", true, false,
                  U"\uFE8E\uFE92\u064B\uFEA3\u064E\uFEAE\u0652\uFEE3\u064E"},
        // A mark between lam and alef keeps their ligature; it follows the ligature.
        ShapeCase{"LamAlefKeepsItsLigatureWithAMarkOnLam", "لَا", true, false, U"\uFEFB\u064E"},
        ShapeCase{"LamAlefKeepsItsLigatureWithAMarkOnAlef", "لاً", true, false, U"\uFEFB\u064B"},
        ShapeCase{"SalamWithMarks", "سَلَام", true, false, U"\uFEE1\uFEFC\u064E\uFEB3\u064E"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Lines, TextShaperCases,
    ::testing::Values(
        ShapeCase{"Empty", "", false, false, U""},
        ShapeCase{"TwoLinesKeepTheirOrder", "سلام\nمرحبا", false, false, kSalam + U"\n" + kMarhaba},
        ShapeCase{"CrLfKept", "سلام\r\nHello.", false, false, kSalam + U"\r\nHello."},
        ShapeCase{"LatinLineBeforeArabic", "Velmora!\nلا", false, false, U"Velmora!\n\uFEFB"},
        ShapeCase{"EmptyLinesKept", "\nلا\n\n", false, false, U"\n\uFEFB\n\n"},
        // Each line is its own paragraph: no joining across the break.
        ShapeCase{"NoJoiningAcrossLines", "ب\nب", false, false, U"\uFE8F\n\uFE8F"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    BadInput, TextShaperCases,
    ::testing::Values(
        // A truncated sequence at the very end must not be read past.
        ShapeCase{"TruncatedAtEnd", "مرحب\xD8", false, false, U"\uFFFD\uFE90\uFEA3\uFEAE\uFEE3"},
        ShapeCase{"StrayBytesInLatin",
                  "ab\xFF\x80"
                  "cd",
                  false, false, U"ab\uFFFD\uFFFDcd"},
        ShapeCase{"OverlongSlash", "a\xC0\xAF", false, false, U"a\uFFFD\uFFFD"},
        ShapeCase{"DirectionalMarksDropped", "\u200Fسلام\u202B!\u202C", false, false,
                  U"!" + kSalam}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextShaper, OneArgumentFormDropsMarksAndUsesIndicDigits) {
  const std::string line = "قرأتُ الفصل 12 من Velmora";
  EXPECT_EQ(TextShaper::Fix(line), TextShaper::Fix(line, false, true));
  EXPECT_NE(TextShaper::Fix(line), TextShaper::Fix(line, false, false));
  EXPECT_EQ(Decode(TextShaper::Fix(line)).find(U'\u064F'), std::u32string::npos);
}

TEST(TextShaper, IllFormedUtf8IsLoggedOncePerText) {
  engine::LogCapture log;
  TextShaper::Fix("سلام \uFFFD", false, false);  // a genuine U+FFFD is well-formed
  EXPECT_TRUE(log.Records().empty());
  TextShaper::Fix(
      "ab\xFF\x80"
      "cd\xD8",
      false, false);
  const auto records = log.Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].level, engine::LogLevel::Warning);
  EXPECT_NE(records[0].text.find("byte 2 of 7"), std::string::npos) << records[0].text;
}

TEST(TextShaper, BuffersServeTextsOfAnyLength) {
  // Work buffers are reused between calls: a long text after a short one, and
  // a short one after it, must both come out whole.
  std::string longText;
  std::u32string expected;
  for (int i = 0; i < 500; ++i) {
    longText += i ? "\nسلام" : "سلام";
    expected += i ? U"\n" + kSalam : kSalam;
  }
  EXPECT_EQ(Decode(TextShaper::Fix("لا", false, false)), U"\uFEFB");
  EXPECT_EQ(Decode(TextShaper::Fix(longText, false, false)), expected);
  EXPECT_EQ(Decode(TextShaper::Fix("لا", false, false)), U"\uFEFB");
}

}  // namespace
}  // namespace velmora

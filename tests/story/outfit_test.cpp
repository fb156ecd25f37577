// The saved outfit file "Clothes.xml" in the data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

// The exact bytes that the tests expect in a default file: mode 1 and five parts, each with index
// 0 and white. Tests compare it with the whole file, so a change in indentation, line ends or the
// XML declaration fails them even when the values still agree.
constexpr const char* kDefaultFile =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<OutfitInformation>\n"
    "  <OutfitMode>1</OutfitMode>\n"
    "  <Outfit>\n"
    "    <OutfitPart>\n      <Index>0</Index>\n      <Color>#FFFFFF</Color>\n    </OutfitPart>\n"
    "    <OutfitPart>\n      <Index>0</Index>\n      <Color>#FFFFFF</Color>\n    </OutfitPart>\n"
    "    <OutfitPart>\n      <Index>0</Index>\n      <Color>#FFFFFF</Color>\n    </OutfitPart>\n"
    "    <OutfitPart>\n      <Index>0</Index>\n      <Color>#FFFFFF</Color>\n    </OutfitPart>\n"
    "    <OutfitPart>\n      <Index>0</Index>\n      <Color>#FFFFFF</Color>\n    </OutfitPart>\n"
    "  </Outfit>\n"
    "</OutfitInformation>\n";

// Both values go in as raw text, so a test can write an index that is no number, a colour without
// "#", or blanks around a value.
std::string Part(const std::string& index, const std::string& color) {
  return "<OutfitPart><Index>" + index + "</Index><Color>" + color + "</Color></OutfitPart>";
}

// Writes as many parts as the caller hands over, on one line and without an XML declaration. The
// mode is a string so that a test can also write one that is no number.
std::string Outfit(const std::string& mode, const std::vector<std::string>& parts) {
  std::string text = "<OutfitInformation><OutfitMode>" + mode + "</OutfitMode><Outfit>";
  for (const std::string& p : parts) text += p;
  return text + "</Outfit></OutfitInformation>";
}

class OutfitTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return runtime.data() / "Clothes.xml"; }
  std::filesystem::path damaged() const { return runtime.data() / "Clothes.xml.damaged"; }
  // Binary mode keeps line ends as they are on disk, which the comparisons with kDefaultFile need.
  // A file that cannot be opened gives an empty string, the same as an empty file.
  static std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next call reads it. Earlier content is replaced.
  void WriteFile(const std::string& text) const { std::ofstream(file(), std::ios::binary) << text; }

  // A failed ASSERT leaves only this helper, not the test that called it; the checks after the
  // call still run.
  static void ExpectDefault(const ClothesData& cd) {
    EXPECT_EQ(cd.outfitOption, 1);
    EXPECT_EQ(cd.indexes, std::vector<int>(5, 0));
    ASSERT_EQ(cd.colors.size(), 5u);
    for (const engine::Color& c : cd.colors) EXPECT_EQ(c, engine::Color::White());
  }

  // Declared before log, so it is set up first and torn down last. Each test gets a new pair.
  testing_support::TestRuntime runtime;
  engine::LogCapture log;
};

TEST_F(OutfitTest, AMissingFileIsCreatedWithTheDefaultOutfit) {
  ASSERT_FALSE(std::filesystem::exists(file()));
  ExpectDefault(StoryFiles::LoadClothes());
  // A byte-order mark would put three more bytes at the front and fail this comparison.
  EXPECT_EQ(ReadAll(file()), kDefaultFile) << "UTF-8 without a byte-order mark";
  EXPECT_EQ(log.ErrorCount(), 0);
}

// Starts from a one-part file with other values, so a match shows that the whole file was replaced
// and nothing was merged.
TEST_F(OutfitTest, GenerateClothesStateRewritesTheDefault) {
  WriteFile(Outfit("0", {Part("1", "#000000")}));
  StoryFiles::GenerateClothesState();
  EXPECT_EQ(ReadAll(file()), kDefaultFile);
}

TEST_F(OutfitTest, SavedOutfitRoundTripsWithoutAlpha) {
  // Creates the file first, so that the save below meets an existing one.
  StoryFiles::LoadClothes();
  ClothesData cd;
  cd.outfitOption = 0;
  cd.indexes = {3, 0, 2, 1, 4};
  cd.colors = {
      {0.2f, 0.4f, 0.6f, 0.5f}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0}, {0.5f, 0.5f, 0.5f, 1}};
  StoryFiles::SaveOutfit(cd);

  const std::string text = ReadAll(file());
  // 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153, in hex 33, 66 and 99. The alpha of 0.5 leaves
  // no trace in the text.
  EXPECT_NE(text.find("<Color>#336699</Color>"), std::string::npos) << text;
  // 0.5 times 255 is 127.5, which rounds up to 128, hex 80. Cutting the fraction off would give
  // 7F.
  EXPECT_NE(text.find("<Color>#808080</Color>"), std::string::npos) << "upper-case hex, rounded";
  EXPECT_NE(text.find("<OutfitMode>0</OutfitMode>"), std::string::npos);

  const ClothesData loaded = StoryFiles::LoadClothes();
  EXPECT_EQ(loaded.outfitOption, 0);
  EXPECT_EQ(loaded.indexes, cd.indexes);
  ASSERT_EQ(loaded.colors.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Rounding to a byte moves a channel by at most half a step, 0.5 / 255. The worst case here is
    // 0.5, read back as 128 / 255; the extra 0.001 leaves room for float error.
    EXPECT_NEAR(loaded.colors[i].r, cd.colors[i].r, 0.501 / 255);
    EXPECT_NEAR(loaded.colors[i].g, cd.colors[i].g, 0.501 / 255);
    EXPECT_NEAR(loaded.colors[i].b, cd.colors[i].b, 0.501 / 255);
    // Alpha comes back as 1 for all five colours, also for those saved with 0.5 and 0.
    EXPECT_EQ(loaded.colors[i].a, 1.0f);
  }
  // No temporary file may stay beside the saved one.
  EXPECT_FALSE(std::filesystem::exists(runtime.data() / "Clothes.xml.tmp"));
  EXPECT_EQ(log.ErrorCount(), 0);
}

// The five indexes all differ, so a reset to the default or a change of order would show.
TEST_F(OutfitTest, SetOutfitOptionChangesOnlyTheMode) {
  WriteFile(Outfit("1", {Part("1", "#102030"), Part("2", "#102030"), Part("3", "#102030"),
                         Part("4", "#102030"), Part("5", "#102030")}));
  StoryFiles::SetOutfitOption(0);
  const ClothesData cd = StoryFiles::LoadClothes();
  EXPECT_EQ(cd.outfitOption, 0);
  EXPECT_EQ(cd.indexes, (std::vector<int>{1, 2, 3, 4, 5}));
}

// Unlike the round trip, nothing is loaded beforehand, so the save itself has to cope with the
// missing file.
TEST_F(OutfitTest, SavingWithoutAFileCreatesIt) {
  ClothesData cd;
  cd.outfitOption = 1;
  cd.indexes = {1, 1, 1, 1, 1};
  cd.colors.assign(5, engine::Color::Black());
  StoryFiles::SaveOutfit(cd);
  const ClothesData loaded = StoryFiles::LoadClothes();
  EXPECT_EQ(loaded.indexes, cd.indexes);
  EXPECT_EQ(loaded.colors[4], engine::Color::Black());
}

// Two of five parts are given: they replace the first two, and the other three keep the 0 they had
// in the file, which gives 7, 7, 0, 0, 0.
TEST_F(OutfitTest, AShortRecordKeepsTheOtherPartsAndIsReported) {
  StoryFiles::LoadClothes();
  ClothesData cd;
  cd.outfitOption = 1;
  cd.indexes = {7, 7};
  cd.colors.assign(2, engine::Color::Black());
  StoryFiles::SaveOutfit(cd);
  EXPECT_EQ(StoryFiles::LoadClothes().indexes, (std::vector<int>{7, 7, 0, 0, 0}));
  // One error for the whole test, so the file written from the short record loads without a
  // further one.
  EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(OutfitTest, ADamagedFileIsKeptAsideAndTheDefaultIsUsed) {
  // A single valid part, despite its name; it is repeated to build the five.
  const std::string five = Part("0", "#FFFFFF");
  const std::string good = Outfit("1", {five, five, five, five, five});
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"empty", ""},
      {"not XML", "these are my clothes"},
      {"truncated", good.substr(0, good.size() / 2)},
      {"wrong root", "<Outfit/>"},
      {"four parts", Outfit("1", {five, five, five, five})},
      {"bad colour", Outfit("1", {five, five, Part("0", "#GG0000"), five, five})},
      {"colour without #", Outfit("1", {five, five, Part("0", "FFFFFF"), five, five})},
      {"bad index", Outfit("1", {five, Part("one", "#FFFFFF"), five, five, five})},
      {"missing index",
       Outfit("1", {five, five, five, five, "<OutfitPart><Color>#FFFFFF</Color></OutfitPart>"})},
      {"bad mode", Outfit("custom", {five, five, five, five, five})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the log and the copy set aside are cleared, so that a case cannot pass on what the case
    // before it left behind.
    log.Clear();
    std::filesystem::remove(damaged());
    WriteFile(c.text);

    ExpectDefault(StoryFiles::LoadClothes());
    EXPECT_EQ(log.ErrorCount(), 1) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains("Clothes.xml is damaged")) << ::testing::PrintToString(log.Lines());
    // The copy must hold the damaged bytes unchanged, while the original path already has a fresh
    // default.
    EXPECT_EQ(ReadAll(damaged()), c.text);
    EXPECT_EQ(ReadAll(file()), kDefaultFile);
  }
}

// Here the save meets the damage, with no load before it. The old bytes are set aside and the new
// outfit is written, not the default.
TEST_F(OutfitTest, SavingOverADamagedFileKeepsItAsideAndSaves) {
  WriteFile("<OutfitInformation><Outfit>");
  ClothesData cd;
  cd.outfitOption = 0;
  cd.indexes = {1, 2, 3, 4, 5};
  cd.colors.assign(5, engine::Color::Black());
  StoryFiles::SaveOutfit(cd);
  EXPECT_EQ(ReadAll(damaged()), "<OutfitInformation><Outfit>");
  const ClothesData loaded = StoryFiles::LoadClothes();
  EXPECT_EQ(loaded.outfitOption, 0);
  EXPECT_EQ(loaded.indexes, cd.indexes);
}

TEST_F(OutfitTest, BlanksAroundTheSavedValuesAreNoDamage) {
  const std::string five = Part(" 2 ", "\n      #FF0000  \n    ");
  WriteFile(Outfit("0", {five, five, five, five, five}));
  const ClothesData cd = StoryFiles::LoadClothes();
  EXPECT_EQ(cd.indexes, (std::vector<int>{2, 2, 2, 2, 2}));
  ASSERT_EQ(cd.colors.size(), 5u);
  // Red with no green sets the colour apart from the default white, whose green is 1.
  EXPECT_EQ(cd.colors[4].r, 1.0f);
  EXPECT_EQ(cd.colors[4].g, 0.0f);
  EXPECT_EQ(cd.outfitOption, 0) << "not reset to the default outfit";
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_FALSE(std::filesystem::exists(damaged()));
}

// Five parts are the minimum, not a fixed size: a sixth is read as well, whereas four count as
// damage in the test above.
TEST_F(OutfitTest, ExtraPartsAreReadInOrder) {
  const std::string five = Part("0", "#FFFFFF");
  WriteFile(Outfit("1", {five, five, five, five, five, Part("9", "#000000")}));
  const ClothesData cd = StoryFiles::LoadClothes();
  EXPECT_EQ(cd.indexes.size(), 6u);
  EXPECT_EQ(cd.indexes.back(), 9);
  EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace velmora

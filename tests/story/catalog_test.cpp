// The appearance catalog and the test actor.

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "src/state/global_variables.h"
#include "src/state/story_files.h"
#include "src/story/parser.h"
#include "src/story/story_book.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

// A runtime whose content is written by the test.
class CatalogTest : public ::testing::Test {
 protected:
  // The book is static state that outlives a test, so it is cleared on both sides. This body runs
  // after the members are built, and the destructor's body runs before they are destroyed, so both
  // resets happen while the runtime exists.
  CatalogTest() { GlobalVariables::ResetForTests(); }
  ~CatalogTest() override { GlobalVariables::ResetForTests(); }

  void WriteCatalog(const std::string& body) {
    content.Write("Velmora/XML/EditorCharacter.xml",
                  "<?xml version=\"1.0\"?>\n<catalog>\n" + body + "</catalog>\n");
  }
  // Goes through the real file lookup rather than handing text to the parser. The returned
  // reference points into the global book and is valid only until that book is reset or replaced.
  StoryBook& Read(const std::string& body) {
    WriteCatalog(body);
    StoryFiles::ReadEditorCharacter();
    return *GlobalVariables::storyBook;
  }

  // Declared before the runtime because the runtime is constructed from its path. Members are
  // destroyed in reverse order, so the folder also outlives the runtime that reads from it.
  testing_support::TempFolder content;
  testing_support::TestRuntime runtime{content.path()};
  engine::LogCapture log;
};

// Parses a single element directly, with no catalog file and no book, so a test can look at one
// colour in isolation.
MyColor ColorOf(const std::string& element) {
  pugi::xml_document doc;
  doc.load_string(element.c_str());
  return Parser::GetMyColor(doc.first_child());
}

// Takes the channels as 0 to 255, while the colour stores them as fractions: 128 is expected as
// 128/255, about 0.502. Alpha must be 1 in every case, which is how the tests see that a given
// alpha was ignored.
void ExpectChannels(const MyColor& c, int r, int g, int b) {
  EXPECT_FLOAT_EQ(c.col.r, r / 255.0f);
  EXPECT_FLOAT_EQ(c.col.g, g / 255.0f);
  EXPECT_FLOAT_EQ(c.col.b, b / 255.0f);
  EXPECT_FLOAT_EQ(c.col.a, 1.0f);
}

TEST_F(CatalogTest, BothColourNotations) {
  struct Case {
    const char* element;
    int r, g, b;
  };
  // A short notation doubles each digit: F80 becomes FF, 88, 00, which is 255, 136, 0, whereas
  // FF8000 gives 128 for green. Letter case does not matter, and a decimal channel may carry
  // surrounding spaces or a plus sign.
  const std::vector<Case> cases = {
      {R"(<color id="3" color="FF8000"/>)", 255, 128, 0},
      {R"(<color id="3" color="ff8000"/>)", 255, 128, 0},
      {R"(<color id="3" color="F80"/>)", 255, 136, 0},
      {R"(<color id="3" color="F80C"/>)", 255, 136, 0},      // alpha dropped
      {R"(<color id="3" color="FF800040"/>)", 255, 128, 0},  // alpha dropped
      {R"(<color id="3" red="255" green="128" blue="0"/>)", 255, 128, 0},
      {R"(<color id="3" red=" 7 " green="+8" blue="9"/>)", 7, 8, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    const MyColor color = ColorOf(c.element);
    EXPECT_EQ(color.idCol, "3");
    ExpectChannels(color, c.r, c.g, c.b);
    // Without a shader attribute the field stays unset, which differs from holding an empty name.
    EXPECT_FALSE(color.shader.has_value());
  }
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CatalogTest, ShaderNameIsKeptWhenGiven) {
  EXPECT_EQ(ColorOf(R"(<color id="0" red="1" green="2" blue="3" shader="vivid"/>)").shader,
            "vivid");
  EXPECT_EQ(ColorOf(R"(<color id="0" color="010203" shader="hard"/>)").shader, "hard");
}

// The three bad values fail for different reasons: G is no hex digit, a leading # is not accepted,
// and five digits match none of the accepted lengths of 3, 4, 6 and 8.
TEST_F(CatalogTest, AHexColourThatDoesNotParseGivesBlack) {
  StoryBook& book = Read(R"(<colorSkin>
    <color id="0" color="GG0000"/>
    <color id="1" color="#FF0000"/>
    <color id="2" color="FFFFF"/>
    <color id="3" color="FFFFFF"/>
  </colorSkin>)");
  // An unreadable hex value keeps its entry, with black as the colour, so all four ids exist. This
  // differs from a missing or non-integer attribute, where the whole entry is skipped.
  ASSERT_EQ(book.dicColorSkin.size(), 4u);
  for (const char* id : {"0", "1", "2"}) ExpectChannels(*book.GetSkinColor(id), 0, 0, 0);
  ExpectChannels(*book.GetSkinColor("3"), 255, 255, 255);
  EXPECT_EQ(log.ErrorCount(), 3);
  EXPECT_TRUE(log.Contains("Velmora/XML/EditorCharacter: colour \"GG0000\" is no hex colour"));
}

TEST_F(CatalogTest, EverySectionFillsItsTables) {
  // Each colour section uses a different red value, 1 to 5, so a section stored in the wrong table
  // would show up as a wrong channel.
  StoryBook& book = Read(R"(
  <colorHair><color id="0" red="1" green="0" blue="0" shader="vivid"/></colorHair>
  <colorSkin><color id="0" red="2" green="0" blue="0"/></colorSkin>
  <colorClothes><color id="0" red="3" green="0" blue="0"/></colorClothes>
  <colorEye><color id="0" red="4" green="0" blue="0"/></colorEye>
  <colorLips><color id="0" red="5" green="0" blue="0"/></colorLips>
  <hairType><hair id="0" back="B" front="F" side="null" headWear="Hat"/></hairType>
  <clothesType><clothes id="0" name="Uniform"/></clothesType>
  <earringsType><earrings id="0" name="Pearl"/></earringsType>
  <hairAccessories><accessories id="0" name="Clip"/></hairAccessories>
  )");
  EXPECT_EQ(log.ErrorCount(), 0) << ::testing::PrintToString(log.Lines());
  ExpectChannels(*book.GetHairColor("0"), 1, 0, 0);
  ExpectChannels(*book.GetSkinColor("0"), 2, 0, 0);
  ExpectChannels(*book.GetClothesColor("0"), 3, 0, 0);
  ExpectChannels(*book.GetEyeColor("0"), 4, 0, 0);
  ExpectChannels(*book.GetLipsColor("0"), 5, 0, 0);
  const HairType* hair = book.GetHairType("0");
  ASSERT_NE(hair, nullptr);
  EXPECT_EQ(hair->back, "B");
  EXPECT_EQ(hair->front, "F");
  // The word null is kept as ordinary text in the record; reading does not turn it into an empty
  // string.
  EXPECT_EQ(hair->side, "null");
  EXPECT_EQ(hair->headWear, "Hat");
  EXPECT_EQ(book.GetClothesType("0")->name, "Uniform");
  EXPECT_EQ(book.GetAvatarEarringType("0")->name, "Pearl");
  EXPECT_EQ(book.GetHairAccessories("0")->name, "Clip");

  // The second hair colour is a record of its own.
  MyColor* first = book.GetHairColor("0");
  MyColor* second = book.GetHairColor2("0");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->shader, "vivid");
  // Changing the first record must not show in the second. If both tables shared one record, the
  // red channel checked below would be 0.9 instead of 1/255.
  first->col.r = 0.9f;
  ExpectChannels(*second, 1, 0, 0);
}

// Two sections with the same name add to one table, even with another section between them.
// Reading only the first would leave one skin colour instead of two.
TEST_F(CatalogTest, RepeatedSectionsAreReadInDocumentOrder) {
  StoryBook& book = Read(R"(
  <colorSkin><color id="0" red="1" green="0" blue="0"/></colorSkin>
  <hairType><hair id="0" back="B" front="F" side="null" headWear="null"/></hairType>
  <colorSkin><color id="1" red="2" green="0" blue="0"/></colorSkin>
  )");
  EXPECT_EQ(log.ErrorCount(), 0);
  ASSERT_EQ(book.dicColorSkin.size(), 2u);
  ExpectChannels(*book.GetSkinColor("1"), 2, 0, 0);
}

TEST_F(CatalogTest, ARepeatedIdIsReportedAndTheRestIsStillRead) {
  StoryBook& book = Read(R"(
  <colorHair>
    <color id="0" red="1" green="0" blue="0"/>
    <color id="0" red="2" green="0" blue="0"/>
    <color id="1" red="3" green="0" blue="0"/>
  </colorHair>
  <clothesType>
    <clothes id="0" name="A"/>
    <clothes id="0" name="B"/>
  </clothesType>
  <earringsType><earrings id="0" name="Pearl"/></earringsType>
  )");
  // One error per repeated entry: the hair colour feeds two tables but its duplicate is reported
  // once, and the repeated clothes entry gives the second error.
  EXPECT_EQ(log.ErrorCount(), 2);
  EXPECT_TRUE(
      log.Contains("Parser: Velmora/XML/EditorCharacter: repeated id; the entry is skipped (<color "
                   "id=\"0\"> at line 6)"))
      << ::testing::PrintToString(log.Lines());
  EXPECT_TRUE(log.Contains("(<clothes id=\"0\"> at line 11)"));
  ExpectChannels(*book.GetHairColor("0"), 1, 0, 0);
  ExpectChannels(*book.GetHairColor2("0"), 1, 0, 0);
  ASSERT_NE(book.GetHairColor("1"), nullptr);
  ASSERT_NE(book.GetHairColor2("1"), nullptr);
  EXPECT_EQ(book.GetClothesType("0")->name, "A");
  EXPECT_NE(book.GetAvatarEarringType("0"), nullptr);
}

TEST_F(CatalogTest, FaultsNameTheirLinesInWhateverOrderTheSectionsAreRead) {
  // Hair accessories come after the colours in reading order, not in the file.
  Read(
      "<hairAccessories><accessories id=\"0\"/></hairAccessories>\n"
      "\n"
      "<colorSkin>\n"
      "  <color id=\"0\"/>\n"
      "</colorSkin>\n"
      "<colorEye><color id=\"0\"/><color id=\"1\"/>\n<color id=\"2\"/></colorEye>");
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 5u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("(<color id=\"0\"> at line 6)"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("(<color id=\"0\"> at line 8)"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("(<color id=\"1\"> at line 8)"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("(<color id=\"2\"> at line 9)"), std::string::npos) << lines[3];
  EXPECT_NE(lines[4].find("(<accessories id=\"0\"> at line 3)"), std::string::npos) << lines[4];
}

TEST_F(CatalogTest, FaultyEntriesAreReportedAndSkipped) {
  struct Case {
    const char* section;
    const char* entry;
    const char* message;
  };
  // Each entry has one fault. A colour with neither notation gets a single message naming both red
  // and color, instead of one for each absent channel.
  const std::vector<Case> cases = {
      {"colorSkin", R"(<color red="1" green="2" blue="3"/>)", "missing attribute \"id\""},
      {"colorSkin", R"(<color id="0" red="1" blue="3"/>)", "missing attribute \"green\""},
      {"colorSkin", R"(<color id="0" red="1" green="two" blue="3"/>)",
       "attribute \"green\" is no integer: \"two\""},
      {"colorSkin", R"(<color id="0"/>)", "missing attribute \"red\" or \"color\""},
      {"hairType", R"(<hair id="0" back="B" front="F" headWear="null"/>)",
       "missing attribute \"side\""},
      {"clothesType", R"(<clothes id="0"/>)", "missing attribute \"name\""},
      {"earringsType", R"(<earrings name="Pearl"/>)", "missing attribute \"id\""},
      {"hairAccessories", R"(<accessories id="0"/>)", "missing attribute \"name\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Drops the previous case's book, so the empty tables checked below reflect only the entry of
    // this pass.
    GlobalVariables::storyBook.reset();
    log.Clear();
    const std::string section = c.section;
    StoryBook& book =
        Read("<" + section + ">" + c.entry + "</" + section + ">\n" +
             R"(<hairAccessories><accessories id="9" name="Later"/></hairAccessories>)");
    EXPECT_EQ(log.ErrorCount(), 1) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains(std::string("Velmora/XML/EditorCharacter: ") + c.message));
    EXPECT_TRUE(log.Contains("at line 3"));
    // A faulty entry is left out as a whole; no half-filled record reaches a table, even when its
    // other attributes were readable.
    EXPECT_TRUE(book.dicColorSkin.empty());
    EXPECT_TRUE(book.dicHairType.empty());
    EXPECT_TRUE(book.dicClothesType.empty());
    EXPECT_TRUE(book.dicEarringType.empty());
    EXPECT_NE(book.GetHairAccessories("9"), nullptr) << "the rest of the catalog is read";
  }
}

TEST_F(CatalogTest, AChannelOutsideItsRangeIsClamped) {
  StoryBook& book = Read(R"(<colorSkin><color id="0" red="300" green="-4" blue="7"/></colorSkin>)");
  // Out-of-range numbers are pulled to the nearest limit and the entry is kept: 300 becomes 255,
  // -4 becomes 0, and 7 stays. Each clamped channel is reported, hence two errors.
  ExpectChannels(*book.GetSkinColor("0"), 255, 0, 7);
  EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(CatalogTest, AMissingOrBrokenCatalogLeavesEmptyTables) {
  // No catalog has been written yet, so the first call meets a missing file. The book must exist
  // even then, because callers go on to use its tables.
  StoryFiles::ReadEditorCharacter();
  ASSERT_NE(GlobalVariables::storyBook, nullptr) << "the book is created first";
  EXPECT_TRUE(log.Contains("Parser: Velmora/XML/EditorCharacter: the file is missing"));

  // The text breaks off inside a colour element. The id was already complete, yet nothing of the
  // broken file may end up in the table.
  content.Write("Velmora/XML/EditorCharacter.xml", "<catalog><colorSkin><color id=\"0\"");
  log.Clear();
  StoryFiles::ReadEditorCharacter();
  EXPECT_TRUE(GlobalVariables::storyBook->dicColorSkin.empty());
  EXPECT_TRUE(log.Contains("Parser: Velmora/XML/EditorCharacter: not valid XML"));
}

TEST_F(CatalogTest, LoadClothesColorsReadsTheFirstClothesSectionOnly) {
  WriteCatalog(R"(
  <colorSkin><color id="0" red="1" green="0" blue="0"/></colorSkin>
  <colorClothes><color id="0" red="2" green="0" blue="0"/><color id="1" red="3" green="0" blue="0"/></colorClothes>
  <colorClothes><color id="2" red="4" green="0" blue="0"/></colorClothes>
  )");
  StoryFiles::LoadClothesColors();
  const StoryBook& book = *GlobalVariables::storyBook;
  // Two entries means ids 0 and 1 from the first clothes section. Id 2 in the second section is
  // ignored, unlike in the full catalog read, which merges repeated sections.
  EXPECT_EQ(book.dicColorClothes.size(), 2u);
  EXPECT_TRUE(book.dicColorSkin.empty());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(CatalogTest, TestActorIsTheFirstActorOfItsFile) {
  content.Write("Velmora/XML/CharacterEmotions.xml", R"(<actors>
    <actor name="Me" texture="actor_me" isAnima2D="1" isTextOnMe="0">
      <emotion name="Smile"><layer name="Face_Smile"/><layer name="Mouth_Smile"/></emotion>
      <emotion name="Sad"/>
      <lang langauge="_usa">Ignored</lang>
    </actor>
    <actor name="Other" texture="actor_other" isAnima2D="0" isTextOnMe="0"/>
  </actors>)");
  // Reading stops at the first actor, so Other plays no part in the result. The caller owns the
  // returned actor; it is not looked up in the book.
  const std::unique_ptr<ActorData> actor = StoryFiles::ReadTestActor();
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->name, "Me");
  EXPECT_EQ(actor->texture, "actor_me");
  EXPECT_TRUE(actor->isAnima2D);
  EXPECT_FALSE(actor->isTextOnMe);
  // Layers keep their document order under the emotion's name.
  EXPECT_EQ(actor->dicEmoParameter.at("Smile"),
            (std::vector<std::string>{"Face_Smile", "Mouth_Smile"}));
  // An emotion without layers still gets its key, with an empty list; at() would throw if the key
  // were absent.
  EXPECT_TRUE(actor->dicEmoParameter.at("Sad").empty());
  // The lang element is passed over without an effect on the names table.
  EXPECT_TRUE(actor->dicNames.empty());
}

TEST_F(CatalogTest, TestActorFileWithoutAnActorLogsTheBookCounts) {
  content.Write("Velmora/XML/CharacterEmotions.xml", "<actors/>");
  GlobalVariables::storyBook = std::make_unique<StoryBook>();
  // The three numbers differ so that each can be recognised in the log: 2 is the stored chapter
  // number, 3 the size of the chapter list and 1 the number of actors. The stored number is
  // reported as it stands, even where it disagrees with the list.
  GlobalVariables::storyBook->numberOfStoryChapter = 2;
  GlobalVariables::storyBook->listChapter.resize(3);
  GlobalVariables::storyBook->dicActorsData["Me"] = ActorData();
  EXPECT_EQ(StoryFiles::ReadTestActor(), nullptr);
  EXPECT_EQ(log.Count("+ Number of Story chapter + 2"), 1) << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(log.Count("+ Finished ReadXMLBook + 3 : 1"), 1);
}

TEST_F(CatalogTest, AMissingTestActorFileLogsTheBookCountsToo) {
  GlobalVariables::storyBook = std::make_unique<StoryBook>();
  // Only the stored chapter number is set, so the summary shows 1 for it and 0 : 0 for the empty
  // chapter list and cast.
  GlobalVariables::storyBook->numberOfStoryChapter = 1;
  EXPECT_EQ(StoryFiles::ReadTestActor(), nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "CharacterEmotions: the file is missing"));
  EXPECT_EQ(log.Count("+ Number of Story chapter + 1"), 1) << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(log.Count("+ Finished ReadXMLBook + 0 : 0"), 1);
}

// The test actor is held to the rules of the book's cast.
TEST_F(CatalogTest, TestActorWithAnAuthoringErrorIsRefusedAsTheBookRefusesIt) {
  // The cases cover a flag that is no number, an emotion given twice and a missing name. For the
  // duplicate the whole actor is refused, not just the second emotion.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<actor name="Me" texture="actor_me" isAnima2D="yes" isTextOnMe="0"/>)",
       "attribute \"isAnima2D\" is no integer"},
      {R"(<actor name="Me" texture="actor_me" isAnima2D="1" isTextOnMe="0">
            <emotion name="Smile"><layer name="A"/></emotion>
            <emotion name="Smile"><layer name="B"/></emotion>
          </actor>)",
       "actor \"Me\" repeats emotion \"Smile\""},
      {R"(<actor texture="actor_me" isAnima2D="1" isTextOnMe="0"/>)", "missing attribute \"name\""},
  };
  for (const auto& [actor, error] : cases) {
    SCOPED_TRACE(error);
    log.Clear();
    content.Write("Velmora/XML/CharacterEmotions.xml",
                  std::string("<actors>") + actor + "</actors>");
    EXPECT_EQ(StoryFiles::ReadTestActor(), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, error)) << ::testing::PrintToString(log.Lines());

    // A fresh book on each pass, filled from the same actor text under a book root, compares the
    // two readers directly. An empty cast shows that the entry was refused there as well.
    StoryBook book;
    Parser::ReadXMLBook(book, std::string("<book>") + actor + "</book>", "book");
    EXPECT_TRUE(book.dicActorsData.empty()) << "the book refuses the same entry";
  }
}

// The shipped catalog is read without a fault, and every table's ids are
// 0 .. n-1, as the editor enumerates them.
TEST(ShippedCatalogTest, ReadsCleanlyWithConsecutiveIds) {
  // This test uses no fixture, so it clears the global book itself before reading and again at the
  // end.
  GlobalVariables::ResetForTests();
  testing_support::TestRuntime runtime{testing_support::ShippedContentRoot()};
  engine::LogCapture log;
  StoryFiles::ReadEditorCharacter();
  const StoryBook& book = *GlobalVariables::storyBook;
  EXPECT_EQ(log.ErrorCount(), 0) << ::testing::PrintToString(log.Lines());

  // The keys are unique, so a table of n entries that contains 0 to n-1 can contain nothing else.
  // With keys 0, 1 and 3 the size is 3 and the check fails at 2. Emptiness is tested separately,
  // because the loop would pass without a single step.
  auto expectConsecutive = [](const auto& table, const char* name) {
    EXPECT_FALSE(table.empty()) << name;
    for (std::size_t i = 0; i < table.size(); ++i)
      EXPECT_TRUE(table.count(std::to_string(i))) << name << " " << i;
  };
  expectConsecutive(book.dicColorHair, "hair");
  // Both hair tables are filled from the same section, so they are checked alike.
  expectConsecutive(book.dicColorHair2, "hair2");
  expectConsecutive(book.dicColorSkin, "skin");
  expectConsecutive(book.dicColorClothes, "clothes colours");
  expectConsecutive(book.dicColorEye, "eyes");
  expectConsecutive(book.dicColorLips, "lips");
  expectConsecutive(book.dicHairType, "hair types");
  expectConsecutive(book.dicClothesType, "clothes");
  expectConsecutive(book.dicEarringType, "earrings");
  expectConsecutive(book.dicHairAccessories, "accessories");

  const auto actor = StoryFiles::ReadTestActor();
  ASSERT_NE(actor, nullptr);
  EXPECT_EQ(actor->name, "Me");
  EXPECT_TRUE(actor->dicEmoParameter.count("Neutral"));
  GlobalVariables::ResetForTests();
}

}  // namespace
}  // namespace velmora

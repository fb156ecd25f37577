// The editor's unlock record "Unlocks.xml": the starter record written on
// the first opening, its extension by later game versions, damaged records
// set aside, and an unlock recorded in the item's own list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/editor/editor_fixture.h"

namespace editor_test {
namespace {

class UnlockRecordTest : public EditorTest {
 protected:
  static std::string Fixture(const char* name) {
    std::ifstream in(testing_support::FixturesRoot() / "editor" / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void WriteRecord(const std::string& text) {
    std::ofstream(rt.data() / "Unlocks.xml", std::ios::binary) << text;
  }
  static void Replace(std::string& text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  }
  bool AnyLockShown() {
    for (const char* list :
         {"ScrollHair", "ScrollSkin", "ScrollLips", "ScrollEyebrows", "ScrollShades",
          "ScrollOutfits", "ScrollEarrings", "ScrollGlasses", "ScrollNecklaces",
          "ScrollClothes/ScrollDresses", "ScrollClothes/ScrollTops", "ScrollClothes/ScrollBottoms",
          "ScrollClothes/ScrollJackets", "ScrollClothes/ScrollScarfs"}) {
      engine::GameObject* holder = At(std::string(kLists) + list + "/Content");
      for (EditorScrollItem* item : EditorChapterManager::RealItems(holder))
        if (item->IsLocked()) return true;
    }
    return false;
  }
};

// Hair styles 0 to 9 unlocked and 10, 11 locked; every skin tone, lipstick,
// eyebrow colour and eye shadow unlocked; dress 1, tops and bottoms 0 and
// 1, jacket 0, scarf 0, earrings, glasses and necklaces 0 and 1 unlocked;
// each clothing list extended once by the count that includes its template.
TEST_F(UnlockRecordTest, TheFirstOpeningWritesTheStarterRecordAndLaterOnesKeepIt) {
  const std::string starter = Fixture("unlocks_first_opening.xml");
  ASSERT_FALSE(starter.empty());
  Open();
  EXPECT_EQ(UnlocksXml(), starter);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(rt->prefs().GetInt("Clothes_" + std::to_string(i), 0), 1);
  EXPECT_FALSE(AnyLockShown());

  Open();
  EXPECT_EQ(UnlocksXml(), starter) << "unchanged lists append nothing";
}

TEST_F(UnlockRecordTest, ANewerGameAppendsItsNewPiecesLockedAndKeepsWhatWasUnlocked) {
  // A record from a version with three tops, the third one bought.
  std::string older = Fixture("unlocks_first_opening.xml");
  Replace(older, "\t\t\t<Tops id=\"2\">0</Tops>\n", "\t\t\t<Tops id=\"2\">1</Tops>\n");
  for (const char* id : {"3", "4", "5"})
    Replace(older, std::string("\t\t\t<Tops id=\"") + id + "\">0</Tops>\n", "");
  WriteRecord(older);
  Open();

  std::string expected = Fixture("unlocks_first_opening.xml");
  Replace(expected, "\t\t\t<Tops id=\"2\">0</Tops>\n", "\t\t\t<Tops id=\"2\">1</Tops>\n");
  EXPECT_EQ(UnlocksXml(), expected);
}

struct Damage {
  const char* name;
  std::string text;
  const char* fault;
};
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedRecordTest : public UnlockRecordTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecordTest, IsSetAsideAndTheStarterRecordTakesItsPlace) {
  WriteRecord(GetParam().text);
  Open();
  EXPECT_EQ(File("Unlocks.xml.damaged"), GetParam().text);
  EXPECT_EQ(UnlocksXml(), Fixture("unlocks_first_opening.xml"));
  EXPECT_TRUE(log.Contains("Unlocks.xml is damaged (" + std::string(GetParam().fault)))
      << ::testing::PrintToString(log.Lines());
  // The first frame ran to its end.
  EXPECT_FALSE(AnyLockShown());
  EXPECT_FALSE(At("Canvas/Panel/UnlockPanel")->activeSelf());

  Open();
  EXPECT_EQ(UnlocksXml(), Fixture("unlocks_first_opening.xml"));
  EXPECT_EQ(log.CountContaining("is damaged"), 1) << "repaired for good";
}

std::string WithBadValue() {
  std::ifstream in(testing_support::FixturesRoot() / "editor" / "unlocks_first_opening.xml");
  std::ostringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  s.replace(s.find("<Hair id=\"4\">1</Hair>"), 21, "<Hair id=\"4\">yes</Hair>");
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedRecordTest,
    ::testing::Values(
        Damage{"Truncated", "<?xml version=\"1.0\"?>\n<Root>\n\t<Basic>\n\t\t<Sk", "not valid XML"},
        Damage{"OtherRoot", "<Unlocks/>", "no <Root>"},
        Damage{"MissingList", "<Root><Basic><Skin/></Basic></Root>", "no <Basic/HairType>"},
        Damage{"ValueNoNumber", WithBadValue(), "a <Hair> with id \"4\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnlockRecordTest, AnUnlockIsRecordedInTheItemsOwnListEvenAfterAnotherPick) {
  Open();
  EditorScrollItem* dress = Item("ScrollClothes/ScrollDresses", "4");
  Lock(dress);
  TapPiece("ScrollDresses", 1, "4");
  Item("ScrollHair", "11")->SelectItem();  // the last pick's address is now the hair styles
  ASSERT_EQ(editor->GetSelectedSubCat(), "HairType");

  dress->UpdateUnlocks();  // as a rewarded video granted late
  std::string expected = Fixture("unlocks_first_opening.xml");
  for (int duplicate = 0; duplicate < 2; ++duplicate)
    Replace(expected, "<Dresses id=\"4\">0</Dresses>", "<Dresses id=\"4\">1</Dresses>");
  EXPECT_EQ(UnlocksXml(), expected) << "both dress 4 elements, and no hair style";
  EXPECT_FALSE(dress->IsLocked());
  EXPECT_EQ(editor->lastUnlockedSelected.get(), dress);
}

}  // namespace
}  // namespace editor_test

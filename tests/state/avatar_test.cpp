// The heroine's appearance: catalog ids under fixed keys, records from the book.

#include <string>
#include <vector>

#include "src/story/story_book.h"
#include "tests/state/state_test_support.h"

namespace velmora::testing {
namespace {

using AvatarTest = StateTest;

// One row ties a stored key to the setter and getter of its id, so the loops below can put every
// row through the same checks. The members are plain function pointers, so they take static
// functions and no object is needed.
struct AvatarKey {
  const char* key;  // the stored spelling
  void (*set)(const std::string&);
  std::string (*get)();
};

// The list is built on the first call and shared afterwards. Key spelling is not uniform: some
// start with "Avatart", others with "Avatar", and the shade color's key differs from its function
// names. The literals are what the store is checked against, so matching them to the function
// names would break the tests.
const std::vector<AvatarKey>& AvatarKeys() {
  static const std::vector<AvatarKey> keys = {
      {"AvatartHairType", &GlobalVariables::SetAvatartHairType,
       &GlobalVariables::GetAvatartHairTypeKey},
      {"AvatartHairColor", &GlobalVariables::SetAvatartHairColor,
       &GlobalVariables::GetAvatartHairColorKey},
      {"AvatartHairColor2", &GlobalVariables::SetAvatartHairColor2,
       &GlobalVariables::GetAvatartHairColorKey2},
      {"AvatartEyeColor", &GlobalVariables::SetAvatartEyeColor,
       &GlobalVariables::GetAvatartEyeColorKey},
      {"AvatarEyeColor2", &GlobalVariables::SetAvatarEyeColor2,
       &GlobalVariables::GetAvatarEyeColorKey2},
      {"AvatarEyebrowColor", &GlobalVariables::SetAvatarEyebrowColor,
       &GlobalVariables::GetAvatarEyebrowColorKey},
      {"AvatartShadeColor", &GlobalVariables::SetAvatarShadeColor,
       &GlobalVariables::GetAvatarShadeColorKey},
      {"AvatarClothesColor", &GlobalVariables::SetAvatarClothesColor,
       &GlobalVariables::GetAvatarClothesColorKey},
      {"AvatartSkinColor", &GlobalVariables::SetAvatartSkinColor,
       &GlobalVariables::GetAvatartSkinColorKey},
      {"AvatartLipsColor", &GlobalVariables::SetAvatartLipsColor,
       &GlobalVariables::GetAvatartLipsColorKey},
      {"AvatartClothesType", &GlobalVariables::SetAvatartClothesType,
       &GlobalVariables::GetAvatartClothesTypeKey},
      {"AvatarEarringType", &GlobalVariables::SetAvatarEarringType,
       &GlobalVariables::GetAvatarEarringTypeKey},
      {"AvatartHairAccessories", &GlobalVariables::SetAvatartHairAccessories,
       &GlobalVariables::GetAvatartHairAccessoriesKey},
      {"AvatarGlassesType", &GlobalVariables::SetAvatarGlassesType,
       &GlobalVariables::GetAvatarGlassesTypeKey},
      {"AvatarNecklaceType", &GlobalVariables::SetAvatarNecklaceType,
       &GlobalVariables::GetAvatarNecklaceTypeKey},
  };
  return keys;
}

TEST_F(AvatarTest, AKeyNeverSetReadsAsZeroAndIsCreated) {
  for (const AvatarKey& k : AvatarKeys()) {
    SCOPED_TRACE(k.key);
    // This has to come before the getter runs, because reading a missing key creates it. It also
    // stops on a key listed twice, since the earlier row's read would already have created it.
    ASSERT_FALSE(prefs().HasKey(k.key));
    EXPECT_EQ(k.get(), "0");
    EXPECT_EQ(prefs().GetString(k.key), "0");
  }
  // A key outside the table gets the same treatment, so the "0" default does not depend on a list
  // of known names.
  EXPECT_EQ(GlobalVariables::GetAvatarParameter("AnyOtherKey"), "0");
  EXPECT_EQ(prefs().GetString("AnyOtherKey"), "0");
}

TEST_F(AvatarTest, SettersStoreUnderTheirExactKeys) {
  int n = 0;
  for (const AvatarKey& k : AvatarKeys()) {
    SCOPED_TRACE(k.key);
    // The ids run "1", "2", "3" and so on, one per row, so a value left by another row cannot pass
    // for this one.
    const std::string id = std::to_string(++n);
    const int saves = prefs().saveCount();
    k.set(id);
    EXPECT_EQ(prefs().GetString(k.key), id);
    EXPECT_EQ(k.get(), id);
    EXPECT_GT(prefs().saveCount(), saves);
  }
}

TEST_F(AvatarTest, RecordGettersLookTheIdUpInTheirPalette) {
  // The record getters look ids up in the book, so it has to be built first; without one they
  // return null, as the last test shows.
  GlobalVariables::SetStoryBook();
  for (const AvatarKey& k : AvatarKeys()) k.set("1");
  // The fixture's palettes differ in their red channel: hair 1x, skin 2x,
  // clothes 3x, eyes 4x, lips 5x (x = id).
  const std::vector<std::pair<const MyColor* (*)(), int>> colors = {
      {&GlobalVariables::GetAvatartHairColor, 11},   {&GlobalVariables::GetAvatartHairColor2, 11},
      {&GlobalVariables::GetAvatarEyebrowColor, 11}, {&GlobalVariables::GetAvatartSkinColor, 21},
      {&GlobalVariables::GetAvatarClothesColor, 31}, {&GlobalVariables::GetAvatartEyeColor, 41},
      {&GlobalVariables::GetAvatarEyeColor2, 41},    {&GlobalVariables::GetAvatartLipsColor, 51},
      {&GlobalVariables::GetAvatarShadeColor, 51}};
  // The expected red holds palette and id: 41 is the eye palette (4x) with id 1. The eyebrows
  // share the hair palette, hence 11, and the shade color shares the lips palette, hence 51.
  for (const auto& [get, red] : colors) {
    const MyColor* color = get();
    ASSERT_NE(color, nullptr) << red;
    EXPECT_EQ(color->idCol, "1");
    // Channels are floats from 0 to 1, so red 21 is expected as 21/255, about 0.082. The float
    // divisor matters: an integer division would give 0.
    EXPECT_FLOAT_EQ(color->col.r, red / 255.0f);
  }
  ASSERT_NE(GlobalVariables::GetAvatartHairType(), nullptr);
  EXPECT_EQ(GlobalVariables::GetAvatartHairType()->back, "HairBack02");
  ASSERT_NE(GlobalVariables::GetAvatartClothesType(), nullptr);
  EXPECT_EQ(GlobalVariables::GetAvatartClothesType()->name, "Casual");
  ASSERT_NE(GlobalVariables::GetAvatarEarringType(), nullptr);
  EXPECT_EQ(GlobalVariables::GetAvatarEarringType()->name, "Pearl");
  ASSERT_NE(GlobalVariables::GetAvatartHairAccessories(), nullptr);
  EXPECT_EQ(GlobalVariables::GetAvatartHairAccessories()->name, "Clip");
}

TEST_F(AvatarTest, AnUnknownIdOrNoBookGivesNothing) {
  // Null is expected twice for different reasons: first there is no book to search, then the
  // book's hair palette has no id "7".
  GlobalVariables::SetAvatartHairColor("7");
  EXPECT_EQ(GlobalVariables::GetAvatartHairColor(), nullptr) << "no book yet";
  GlobalVariables::SetStoryBook();
  EXPECT_EQ(GlobalVariables::GetAvatartHairColor(), nullptr);
  // The skin key was not set in this test, so reading it yields "0", which is a valid id and finds
  // a record.
  EXPECT_EQ(GlobalVariables::GetAvatartSkinColor()->idCol, "0")
      << "a new key starts at the first entry";
}

}  // namespace
}  // namespace velmora::testing

// The language code, the messaging topic and the data folder.

#include <string>
#include <vector>

#include "tests/state/state_test_support.h"

namespace velmora::testing {
namespace {

using LanguageTest = StateTest;

TEST_F(LanguageTest, StartsFromTheStoredLanguage) {
  // One start-up: what the store holds beforehand and the code expected both in memory and in the
  // store afterwards.
  struct Case {
    const char* stored;  // nullptr: nothing stored
    const char* expected;
  };
  const std::vector<Case> cases = {{nullptr, "_usa"},
                                   {"_fr", "_fr"},
                                   {"_ar", "_ar"},
                                   {"_el", "_usa"},
                                   {"_hol", "_usa"},
                                   // Damaged values would become a folder of the scene paths.
                                   {"", "_usa"},
                                   {"../x", "_usa"},
                                   {"_usa/..", "_usa"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    // The order matters. Store and state are cleared first, then the field is set to "_de", which
    // no row expects, so a value left untouched by SetStoryShop cannot pass.
    prefs().DeleteAll();
    GeneralGlobalVariables::ResetForTests();
    GeneralGlobalVariables::strMyLanguage = "_de";
    if (c.stored) prefs().SetString("choosenLanguage", c.stored);
    GeneralGlobalVariables::SetStoryShop();
    EXPECT_EQ(GeneralGlobalVariables::strMyLanguage, c.expected);
    // A code that is not accepted is also replaced in the store: after "../x" the key itself reads
    // "_usa".
    EXPECT_EQ(prefs().GetString("choosenLanguage"), c.expected);
  }
}

TEST_F(LanguageTest, SetMyLangugeAcceptsCodesOfTheList) {
  for (const char* code : {"_ko", "_usa", "_ch", "_ir", "_pt"}) {
    GeneralGlobalVariables::SetMyLanguge(code);
    EXPECT_EQ(GeneralGlobalVariables::strMyLanguage, code);
    EXPECT_EQ(prefs().GetString("choosenLanguage"), code);
  }
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(LanguageTest, SetMyLangugeRefusesOtherCodes) {
  // The starting code differs from the default "_usa", so a refusal that fell back to the default
  // would be noticed.
  GeneralGlobalVariables::SetMyLanguge("_fr");
  // Codes must match a list entry exactly: "_usa/" fails on its extra character and "_USA" on its
  // case. The loop variable is a std::string so that it can be joined to the literals of the
  // expected message.
  for (const std::string code : {"xx", "_gr", "", "_usa/", "../_usa", "_USA"}) {
    SCOPED_TRACE(code);
    // Each refusal has to log its own error, so the errors of earlier codes are removed first.
    log.Clear();
    GeneralGlobalVariables::SetMyLanguge(code);
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Error, "Jezik --" + code + "-- ne postoji u listi jezika!!!"))
        << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(GeneralGlobalVariables::strMyLanguage, "_fr");
    EXPECT_EQ(prefs().GetString("choosenLanguage"), "_fr");
  }
}

TEST_F(LanguageTest, FireBaseTopicDefaultsAndIsStored) {
  // With nothing stored, the getter supplies a default topic. Once set, the topic is kept under
  // "FirebaseTessaroTopic", a spelling that cannot be derived from the function names.
  EXPECT_EQ(GeneralGlobalVariables::GetFireBaseTopic(), "Velmora_gp_usa");
  GeneralGlobalVariables::SetFireBaseTopic("Velmora_gp_fr");
  EXPECT_EQ(prefs().GetString("FirebaseTessaroTopic"), "Velmora_gp_fr");
  EXPECT_EQ(GeneralGlobalVariables::GetFireBaseTopic(), "Velmora_gp_fr");
}

TEST_F(LanguageTest, DataPathIsTheRuntimesDataFolder) {
  EXPECT_EQ(GeneralGlobalVariables::GetDataPath(), runtime.data());
}

}  // namespace
}  // namespace velmora::testing

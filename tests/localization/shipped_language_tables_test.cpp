// The shipped language tables against the reader: every table is
// well-formed, has all positions, and loads without a log line; the
// languages other than English have the screens' own words.

#include <gtest/gtest.h>

#include "engine/platform/resources.h"
#include "src/localization/interface_words.h"
#include "src/localization/language_manager.h"
#include "src/state/general_global_variables.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

class ShippedLanguageTablesTest : public ::testing::TestWithParam<const char*> {
 protected:
  // The texts are static and outlive each test, so they are reset on both sides to keep one
  // language from leaking into the next.
  void SetUp() override { LanguageManager::ResetForTests(); }
  void TearDown() override { LanguageManager::ResetForTests(); }
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
};

TEST_P(ShippedLanguageTablesTest, LoadsCompletelyAndCleanly) {
  ASSERT_TRUE(rt->resources().Exists("Velmora/XML/Language/Language" + std::string(GetParam())));
  engine::LogCapture log;
  LanguageManager::chosenLanguage = GetParam();
  LanguageManager::RefreshTexts();
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
  EXPECT_TRUE(GeneralGlobalVariables::IsKnownLanguage(GetParam()));
  for (int i = 0; i < LanguageManager::kPositions; ++i)
    if (const std::string* field = LanguageManager::Fields()[i]) {
      EXPECT_FALSE(field->empty()) << i;
    }
  // The screens' own words: the other languages have theirs, read without a log line.
  if (std::string(GetParam()) != "_usa") {
    EXPECT_NE(InterfaceWords::Of("Home"), "Home");
  }
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageTablesTest,
                         ::testing::Values("_usa", "_ar", "_fr"));

// The English wording exists twice, in the "_usa" table and in the built-in defaults, so a change
// to one must be made in the other.
TEST(ShippedEnglishTableTest, MatchesTheBuiltInDefaults) {
  LanguageManager::ResetForTests();
  testing_support::TestRuntime rt{testing_support::ShippedContentRoot()};
  LanguageManager::chosenLanguage = "_usa";
  LanguageManager::RefreshTexts();
  for (int i = 0; i < LanguageManager::kPositions; ++i)
    if (const std::string* field = LanguageManager::Fields()[i]) {
      EXPECT_EQ(*field, LanguageManager::Defaults()[i]) << i;
    }
  LanguageManager::ResetForTests();
}

}  // namespace
}  // namespace velmora

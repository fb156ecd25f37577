/*
 * Checks two helpers for right-to-left text: one moves leading stops to the end of a string in
 * place, the other is a component that replaces its label's text with the shaped form on its first
 * frame and then leaves it alone.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "src/localization/arabic_text_fixer.h"
#include "src/localization/text_shaper.h"
#include "src/state/global_variables.h"
#include "tests/support/test_runtime.h"

namespace velmora {
namespace {

TEST(SetTackaForArabianTest, LeadingStopsMoveToTheEnd) {
  // At most three stops move, and a "!" arrives as ".": "....Hi" keeps its fourth stop in front,
  // and ".!.Hi!" becomes "Hi!...".
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},           {".", "."},           {"!Hi", "Hi."},
      {"...Hi", "Hi..."}, {"....Hi", ".Hi..."}, {".!.Hi!", "Hi!..."},
      {"Hi.", "Hi."},     {"مرحبا", "مرحبا"},   {"!مرحبا", "مرحبا."},
  };
  for (const auto& [in, out] : cases) {
    std::string text = in;
    GlobalVariables::SetTackaForArabian(text);
    EXPECT_EQ(text, out) << in;
  }
}

TEST(ArabicTextFixerTest, ShapesItsLabelWhenItStarts) {
  testing_support::TestRuntime rt;
  engine::GameObject* button = rt->CreateObject("_ar");
  auto* label = button->AddComponent<engine::Text>("العربية 12");
  button->AddComponent<ArabicTextFixer>();
  EXPECT_EQ(label->text, "العربية 12");
  rt.Frames(1);
  EXPECT_EQ(label->text, TextShaper::Fix("العربية 12"));
  EXPECT_NE(label->text.find("\xD9\xA1\xD9\xA2"), std::string::npos);  // Arabic-Indic 1 2
  rt.Frames(1);
  EXPECT_EQ(label->text, TextShaper::Fix("العربية 12"));  // once only

  engine::GameObject* bare = rt->CreateObject("NoLabel");
  bare->AddComponent<ArabicTextFixer>();
  rt.Frames(1);  // nothing to fix, nothing breaks
}

}  // namespace
}  // namespace velmora

/*
 * Covers the story items apart from any book: parsing an action text, selecting an answer and
 * finding its response, then the colour and clothes records. The items are built by hand, and log
 * captures confirm which inputs are reported as errors.
 */
#include "src/story/story_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "src/story/appearance.h"

namespace velmora {
namespace {

struct ActionCase {
  std::string text;
  std::string function;
  std::vector<std::string> parameters;
  std::string error;  // expected error line, "" for none
};

// The first piece is the function and the rest are parameters, with empty pieces kept:
// "SetTitle__" has two underscores and so two empty parameters, and logs no error. A text without
// an underscore still sets the function but is logged.
TEST(ActionStoryTest, SplitsOnEveryUnderscore) {
  const std::vector<ActionCase> cases = {
      {"NextScene_22a", "NextScene", {"22a"}, ""},
      {"AnalitcStoryItem_21_0", "AnalitcStoryItem", {"21", "0"}, ""},
      {"Vibrate", "Vibrate", {}, "Action bez parametara: Vibrate"},
      {"SetTitle__", "SetTitle", {"", ""}, ""},
      {"", "", {}, "Action prazana string."},
  };
  for (const ActionCase& c : cases) {
    // A new capture for each case keeps errors of earlier rows out of this row's count.
    engine::LogCapture log;
    ActionStory action;
    action.SetAction(c.text);
    EXPECT_EQ(action.function, c.function) << c.text;
    EXPECT_EQ(action.listParameter, c.parameters) << c.text;
    if (c.error.empty()) {
      EXPECT_EQ(log.ErrorCount(), 0) << c.text;
    } else {
      EXPECT_TRUE(log.Has(engine::LogLevel::Error, c.error)) << c.text;
    }
  }
}

TEST(ChoicesTest, SelectionByIndexAndPosition) {
  Choices choices;
  choices.listAnswers.resize(3);
  EXPECT_EQ(choices.GetAnswerIndex(), -1);
  choices.SetAnswer(2);
  EXPECT_EQ(choices.GetAnswerIndex(), 2);
  {
    engine::LogCapture log;
    choices.SetAnswer(3);  // out of range: logged, selection kept
    EXPECT_EQ(log.ErrorCount(), 1);
  }
  EXPECT_EQ(choices.GetAnswerIndex(), 2);
  // The stranger has the same default contents as the three answers in the list, so -1 shows that
  // matching goes by object and not by value. An unknown object clears the selection, whereas a
  // bad index keeps it.
  Answer stranger;
  choices.SetAnswer(stranger);
  EXPECT_EQ(choices.GetAnswerIndex(), -1);
}

// GetResponse goes from the selected answer through idResponse to the response list. It gives null
// both without a selection and when the id is outside the list, as 5 is for two responses.
TEST(ChoicesTest, ResponseOfTheSelectedAnswer) {
  Choices choices;
  choices.listResponses.resize(2);
  choices.listAnswers.resize(2);
  choices.listAnswers[0].idResponse = 1;
  choices.listAnswers[1].idResponse = 5;  // authoring error: no such response
  EXPECT_EQ(choices.GetResponse(), nullptr);
  choices.SetAnswer(0);
  EXPECT_EQ(choices.GetResponse(), &choices.listResponses[1]);
  choices.SetAnswer(1);
  EXPECT_EQ(choices.GetResponse(), nullptr);
}

TEST(AppearanceTest, ColourFromChannelsAndDefaults) {
  const MyColor c("3", 255, 128, 0);
  EXPECT_EQ(c.idCol, "3");
  EXPECT_FLOAT_EQ(c.col.r, 1.0f);
  EXPECT_FLOAT_EQ(c.col.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.col.b, 0.0f);
  EXPECT_FLOAT_EQ(c.col.a, 1.0f);
  // The two constructors differ: building from channels leaves shader unset, while the default one
  // holds the text "null".
  EXPECT_FALSE(c.shader.has_value());
  EXPECT_EQ(MyColor().shader, std::string("null"));
  EXPECT_EQ(HairType().back, "HairBack01");
}

TEST(AppearanceTest, ClothesCopyAppendsPairs) {
  ClothesData a;
  a.outfitOption = 0;
  a.indexes = {9};
  a.colors = {engine::Color::Black()};
  ClothesData b;
  b.outfitOption = 1;
  b.indexes = {1, 2};
  b.colors = {engine::Color::White(), engine::Color::Clear()};
  // Copy replaces outfitOption but appends both lists: {9} and {1, 2} become {9, 1, 2}, and the
  // colours grow from one to three. Index and colour at the same position stay paired.
  a.Copy(b);
  EXPECT_EQ(a.outfitOption, 1);
  EXPECT_EQ(a.indexes, (std::vector<int>{9, 1, 2}));
  ASSERT_EQ(a.colors.size(), 3u);
  EXPECT_EQ(a.colors[2], engine::Color::Clear());
}

}  // namespace
}  // namespace velmora

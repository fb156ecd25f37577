#pragma once
// The story items of a scene: narration, dialogue, choices and responses,
// with their lines, answers and actions.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/story/story_enums.h"

namespace velmora {

// One action of a line or an answer: a function name and its parameters,
// authored as one text joined by "_" ("NextScene_22a").
class ActionStory {
 public:
  std::string function;
  std::vector<std::string> listParameter;

  // Splits `actionFormat` on every "_": the first piece is the function,
  // the others the parameters. An empty text logs "Action prazana string."
  // and leaves the action empty; a text without "_" logs
  // "Action bez parametara: " + text and gives a function with no parameters.
  void SetAction(std::string_view actionFormat);
};

struct Line {
  std::string textLine;      // as authored; placeholders are replaced when shown
  std::string actor = "me";  // name of the speaking actor
  ActorEmotion emotion = ActorEmotion::Neutral;  // may hold 27 ("unknown") from the reader
  std::vector<ActionStory> actions;              // run when the line is shown
};

struct Answer {
  std::string textAnswer;
  int idResponse = 0;                // position in the owning Choices::listResponses
  std::vector<ActionStory> actions;  // run when the answer is chosen
};

// Base of every story item. Items are held by pointer (a scene's
// listStoryItems) and told apart by `type`.
class StoryItem {
 public:
  StoryItem() = default;
  explicit StoryItem(StoryItemType t) : type(t) {}
  virtual ~StoryItem() = default;
  StoryItem(const StoryItem&) = default;
  StoryItem(StoryItem&&) = default;
  StoryItem& operator=(const StoryItem&) = default;
  StoryItem& operator=(StoryItem&&) = default;

  StoryItemType type = StoryItemType::TheEnd;
};

class StoryLine : public StoryItem {
 public:
  StoryLine() : StoryItem(StoryItemType::StoryLine) {}
  std::vector<Line> listLines;

 protected:
  explicit StoryLine(StoryItemType t) : StoryItem(t) {}
};

// Narration lines.
class Narator : public StoryLine {
 public:
  Narator() : StoryLine(StoryItemType::Narator) {}
};

// The lines said after an answer is chosen.
class Response : public StoryLine {
 public:
  Response() : StoryLine(StoryItemType::Response) {}
  int index = 0;  // read from the file, used by no operation
};

// A choice point (type Choices, or ChoicesQuest for the second answer panel).
// Held by pointer only: selectedAnswer points into listAnswers.
class Choices : public StoryItem {
 public:
  Choices() : StoryItem(StoryItemType::Choices) {}
  Choices(const Choices&) = delete;
  Choices& operator=(const Choices&) = delete;

  // ---- Selection -----------------------------------------------------------
  // Selects answer `index`; an index outside listAnswers logs an error and
  // leaves the selection unchanged.
  void SetAnswer(int index);
  // Selects `answer` (normally an element of listAnswers).
  void SetAnswer(const Answer& answer);
  // When nothing is selected yet and the global book's currentAnswerIndex is
  // 0 or more, first selects that answer (restores a choice made before a
  // restart). Null when no answer is selected.
  const Answer* GetAnswerSelected();
  // Position of the selected answer in listAnswers; -1 when none.
  int GetAnswerIndex() const;
  // listResponses[selectedAnswer.idResponse]; null when nothing is selected
  // or the id is out of range.
  Response* GetResponse();
  Line& GetQuestion() { return question; }

  // ---- Content -------------------------------------------------------------
  const Answer* selectedAnswer = nullptr;  // none until chosen
  Line question;
  std::vector<Answer> listAnswers;
  std::vector<Response> listResponses;
};

}  // namespace velmora

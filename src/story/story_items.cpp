/*
 * Splits an authored action text into a function name with parameters, and keeps track of which
 * answer of a choice point is taken. The selection is a bare pointer to an answer, and both the
 * index and the response are worked out from it on demand. Only GetAnswerSelected falls back on
 * the index held by the global book, so it has to run before GetAnswerIndex or GetResponse when an
 * earlier choice is to be restored.
 */
#include "src/story/story_items.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {

void ActionStory::SetAction(std::string_view actionFormat) {
  if (actionFormat.empty()) {
    engine::LogError("Action prazana string.");
    return;
  }
  function.clear();
  listParameter.clear();
  listParameter.reserve(
      static_cast<std::size_t>(std::count(actionFormat.begin(), actionFormat.end(), '_')));
  std::size_t start = 0;
  bool first = true;
  while (true) {
    const std::size_t end = actionFormat.find('_', start);
    const std::string_view piece = actionFormat.substr(
        start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (first) {
      function.assign(piece);
      first = false;
    } else {
      listParameter.emplace_back(piece);
    }
    // Tested after the piece is stored, so a trailing "_" still counts: "Wait_" gives one empty
    // parameter and does not reach the error below.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (listParameter.empty()) {
    std::string message = "Action bez parametara: ";
    message.append(actionFormat);
    engine::LogError(message);
  }
}

void Choices::SetAnswer(int index) {
  if (index < 0 || index >= static_cast<int>(listAnswers.size())) {
    engine::LogError("Choices: no answer " + std::to_string(index) + " (of " +
                     std::to_string(listAnswers.size()) + ")");
    return;
  }
  selectedAnswer = &listAnswers[static_cast<std::size_t>(index)];
}

void Choices::SetAnswer(const Answer& answer) { selectedAnswer = &answer; }

const Answer* Choices::GetAnswerSelected() {
  if (selectedAnswer == nullptr && GlobalVariables::storyBook) {
    const int saved = GlobalVariables::storyBook->currentAnswerIndex;
    if (saved >= 0) SetAnswer(saved);
  }
  return selectedAnswer;
}

int Choices::GetAnswerIndex() const {
  if (selectedAnswer == nullptr) return -1;
  for (std::size_t i = 0; i < listAnswers.size(); ++i) {
    // Compared by address, so an equal answer held outside the list gives -1.
    if (&listAnswers[i] == selectedAnswer) return static_cast<int>(i);
  }
  return -1;
}

Response* Choices::GetResponse() {
  if (selectedAnswer == nullptr) return nullptr;
  const int id = selectedAnswer->idResponse;
  if (id < 0 || id >= static_cast<int>(listResponses.size())) return nullptr;
  return &listResponses[static_cast<std::size_t>(id)];
}

}  // namespace velmora

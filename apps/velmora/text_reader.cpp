/*
 * Plays the story as a read-and-print loop: Run calls Advance until it answers Stop, and each
 * Advance does one thing, such as showing a line, asking a choice or moving to the next scene. The
 * reading position lives in the shared GlobalVariables::storyBook, not in the reader, so Advance
 * looks up chapter, scene, item and line afresh each time. Actions attached to lines and answers
 * can steer the story between steps. Whatever caused the stop, Run saves the place last.
 */
#include "apps/velmora/text_reader.h"

#include <istream>
#include <ostream>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/platform/preferences.h"
#include "src/localization/story_text.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/read_problems.h"
#include "src/story/story_book.h"

namespace velmora::app {
namespace {

// A prefix test: rfind from position 0 can match at the start alone, so "Narator" with anything
// after it counts too.
bool IsNarrator(const std::string& actor) { return actor.rfind("Narator", 0) == 0; }

}  // namespace

bool TextReader::Run() {
  while (Advance() == Step::Continue) {
  }
  const bool saved = SavePlace();
  if (saved) out_ << "\n(Your place in the story is saved.)\n";
  return saved && !storyUnreadable_;
}

bool TextReader::SavePlace() {
  if (GlobalVariables::SaveCurrentProgress()) return true;
  out_ << "\n(Your place in the story could not be saved: "
       << engine::Runtime::Current().prefs().saveProblem() << ")\n";
  return false;
}

bool TextReader::ShowReadProblems() {
  bool shown = false;
  // Take is called until it has nothing left, so a notice printed here is not printed again by a
  // later call.
  while (const auto notice = ReadProblems::Take()) {
    out_ << "\n" << *notice << "\n";
    shown = true;
  }
  // Once set, the flag stays set: a later call that finds no notices must not turn Run's answer
  // back to true.
  storyUnreadable_ = storyUnreadable_ || shown;
  return shown;
}

TextReader::Step TextReader::Advance() {
  StoryBook& book = *GlobalVariables::storyBook;
  StoryChapter* chapter = book.GetCurrentChapter();
  if (!chapter) {
    // A missing chapter means either that reading failed or that the book is finished; pending
    // notices tell the two apart.
    if (!ShowReadProblems()) out_ << "\nThe story ends here for now.\n";
    return Step::Stop;
  }
  // Entered once per chapter, as shownChapter_ starts at -1 and then follows the book. The check
  // for a closed chapter therefore runs on entry, before any of its scenes is touched.
  if (shownChapter_ != book.currentChapter) {
    shownChapter_ = book.currentChapter;
    if (chapter->state == ChapterStatus::Lock || chapter->state == ChapterStatus::End ||
        chapter->state == ChapterStatus::Promotion) {
      out_ << "\nChapter " << chapter->name << " is not open yet. To be continued...\n";
      return Step::Stop;
    }
    // Looked up with find, since operator[] would add an empty title for a missing language; the
    // heading then shows the chapter's name alone.
    const auto title = chapter->dicNameLanguages.find(GeneralGlobalVariables::strMyLanguage);
    out_ << "\n=== Chapter " << chapter->name;
    if (title != chapter->dicNameLanguages.end()) out_ << ": " << title->second;
    out_ << " ===\n\n";
  }
  StoryScene* scene = book.GetCurrentScene();
  if (!scene) return EndOfChapter();
  // Scenes are read on first need: an empty item list means not read yet. A scene that already has
  // its items is neither read nor saved again here.
  if (scene->listStoryItems.empty()) {
    if (!book.ReadCurrentScene()) {
      // The place stays on this scene, so nothing is skipped once it is mended.
      ShowReadProblems();
      out_ << "Your place in the story is kept.\n";
      return Step::Stop;
    }
    // A scene starts: at most this scene is lost if the reader is killed.
    if (!scene->listStoryItems.empty() && !saveFailed_) saveFailed_ = !SavePlace();
  }
  // Past the last item, or in a scene that was read but holds none, the book moves to the next
  // scene; when there is none, the chapter is over.
  if (!book.GetCurrentStoryItem()) {
    if (!book.GetNextScene()) return EndOfChapter();
    return Step::Continue;
  }
  const StoryItemType type = book.GetCurrentType();
  if ((type == StoryItemType::Choices || type == StoryItemType::ChoicesQuest) &&
      book.currentLine == 0)
    return AskChoice();
  Line* line = book.GetCurrentLine();
  // No line left means the item is used up, so the book moves to the next item and the following
  // Advance shows it.
  if (!line) {
    book.GetNextStoryItem();
    return Step::Continue;
  }
  const Step step = ShowLine(*line);
  // The actions run even when the player stops at this line, and before GetNextLine, so what they
  // set is in place when the book moves.
  RunActions(line->actions);
  if (step == Step::Stop) return Step::Stop;
  book.GetNextLine();
  return Step::Continue;
}

// A leading '#' marks a thought, and the marks at both ends are dropped: "#Where am I?#" spoken by
// Ann prints as "(Ann, thinking) Where am I?". Names are filled in first, so the test sees the
// final text.
TextReader::Step TextReader::ShowLine(const Line& line) {
  std::string text = StoryText::FillNames(line.textLine);
  const std::string name = SpeakerName(line.actor);
  if (!text.empty() && text.front() == '#') {
    while (!text.empty() && text.front() == '#') text.erase(0, 1);
    while (!text.empty() && text.back() == '#') text.pop_back();
    out_ << "  (" << (name.empty() ? "thought" : name + ", thinking") << ") " << text;
  } else if (name.empty()) {
    out_ << "  " << text;
  } else {
    out_ << "  " << name << ": " << text;
  }
  out_ << "\n";
  out_.flush();
  return WaitForEnter() ? Step::Continue : Step::Stop;
}

TextReader::Step TextReader::AskChoice() {
  StoryBook& book = *GlobalVariables::storyBook;
  if (Line* question = book.GetCurrentLine()) {
    const std::string name = SpeakerName(question->actor);
    out_ << "\n  " << (name.empty() ? "" : name + ": ") << StoryText::FillNames(question->textLine)
         << "\n";
    RunActions(question->actions);
  }
  std::vector<Answer>* answers = book.GetListAnswer();
  // Without answers no reply could be in range and the loop below would ask forever, so the item
  // is passed over.
  if (!answers || answers->empty()) {
    book.GetNextStoryItem();
    return Step::Continue;
  }
  for (std::size_t i = 0; i < answers->size(); ++i)
    out_ << "    " << (i + 1) << ") " << StoryText::FillNames((*answers)[i].textAnswer) << "\n";
  for (;;) {
    out_ << "  Your answer (1-" << answers->size() << ", q to stop): ";
    out_.flush();
    std::string reply;
    // The end of the input counts as a stop; otherwise a closed input would repeat the prompt
    // endlessly.
    if (!std::getline(in_, reply) || reply == "q") return Step::Stop;
    // A reply that is no number becomes 0, which is out of range, so the question is asked again.
    // With three answers, "3" is accepted and becomes index 2.
    const int choice = engine::ParseInteger(reply).value_or(0);
    if (choice >= 1 && choice <= static_cast<int>(answers->size())) {
      RunActions(book.SetAnswer(choice - 1));
      out_ << "\n";
      return Step::Continue;
    }
  }
}

// Answers Continue, not Stop: the next Advance finds the new chapter, or none, and decides there
// whether the story goes on. Saving after the move records the new chapter as the place.
TextReader::Step TextReader::EndOfChapter() {
  StoryBook& book = *GlobalVariables::storyBook;
  out_ << "\n--- End of chapter ---\n";
  book.GetNextChapter();
  GlobalVariables::SaveCurrentProgress();
  return Step::Continue;
}

void TextReader::RunActions(const std::vector<ActionStory>& actions) {
  // Only the actions that steer the story matter to a text reading; the
  // stage, sound and service actions belong to the gameplay screen.
  for (const ActionStory& action : actions) {
    const std::string first =
        action.listParameter.empty() ? std::string() : action.listParameter.front();
    if (action.function == "NextScene" && !first.empty())
      GlobalVariables::SetNextScene(first);
    else if (action.function == "SaveScene" && !first.empty())
      GlobalVariables::SetSaveScene(first);
    else if (action.function == "Finished" && !first.empty())
      GlobalVariables::SetFinished(first);
  }
}

// Falls back step by step: a narrator has no name, an actor without data shows its raw id, and one
// without a name in the current language shows its id with names filled in.
std::string TextReader::SpeakerName(const std::string& actor) const {
  if (IsNarrator(actor)) return {};
  const ActorData* data = GlobalVariables::storyBook->GetActorData(actor);
  if (!data) return actor;
  const auto name = data->dicNames.find(GeneralGlobalVariables::strMyLanguage);
  return StoryText::FillNames(name != data->dicNames.end() ? name->second : actor);
}

bool TextReader::WaitForEnter() {
  ShowReminders();
  std::string reply;
  if (!std::getline(in_, reply)) {
    out_ << "\n";
    return false;
  }
  // Anything but "q" goes on, an empty line included.
  return reply != "q";
}

void TextReader::ShowReminders() {
  // Calling an unset std::function would throw, so this check makes the callback optional.
  if (!dueReminders) return;
  for (const std::string& reminder : dueReminders()) out_ << "\n  (Reminder: " << reminder << ")\n";
}

}  // namespace velmora::app
